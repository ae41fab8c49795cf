// TdmMensais::GerarXML: the checks, the documents in their fixed order, the descriptor rows.
#include "monthly/generator/tdmmensais.h"

#include "monthly/generator/construtoresmensais.h"
#include "monthly/generator/tabelasdetalhe.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "io/gravaarquivo.h"
#include "shell/dialogservice.h"
#include "shell/falhaarquivo.h"
#include "shell/fimexecucao.h"
#include "shell/frmprincipaltreska.h"
#include "shell/generalfunctions.h"
#include "shell/gravaxmlformatado.h"
#include "shell/reservageracao.h"
#include "shell/servicosbanco.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

const QString Atencao = QStringLiteral("Atenção");

db::Connection &conexao()
{
    return DM->Conexao;
}

// True as soon as the query yields a single row; the callers' SELECT FIRST 1 1 keeps the server
// from reading further. An empty map suits a text without parameters. A database error is not
// turned into false: it leaves as an exception.
bool existe(const QString &sql, const QVariantMap &params)
{
    db::Query q(conexao(), sql);
    q.bindAll(params);
    q.open();
    return !q.eof();
}

// Digit texts compared as numbers of any length.
bool digitosMenores(QString a, QString b)
{
    // Leading zeros go first so that the lengths can be compared: "007" and "12" become "7" and
    // "12". A text without digits, or of zeros alone, ends up empty and so counts as smaller than
    // any other number.
    while (a.startsWith(QLatin1Char('0')))
        a.remove(0, 1);
    while (b.startsWith(QLatin1Char('0')))
        b.remove(0, 1);
    // With the zeros gone, the longer text is the larger number, and texts of equal length order
    // character by character as numbers do. "92515273" (8 digits) is therefore less than
    // "925152652" (9 digits).
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

QString quebra2()
{
    return QuebraLinha() + QuebraLinha();
}

// Yes is the one answer that lets the caller go on; every other result counts as a refusal.
bool confirma(const QString &texto)
{
    return PerguntaDlg(texto, Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::Yes) == Dlg::ResultYes;
}

void informa(const QString &texto)
{
    MensagemDlg(texto, Dlg::Information, Dlg::Ok);
}

// Tables asked for rows whose REENVIO is the month being generated. The names are spliced into the
// SQL, since a table name cannot be a bound parameter, so they must stay fixed literals, and a
// table added here needs a REENVIO column.
const char *const TabelasReenvio[] = { "DESFOR", "DESCON", "VINCODIGO", "CONTRATOS", "CADCONV",
    "CONTRATOSADITAMENTO", "CADCONVADITAMENTO", "DESPES" };

} // namespace

// Last day of the reference month as text. The closings 13 and 14 both give 31 December; month 2
// of 2024 gives "29.02.2024". verificaOutrasEntidades parses this text back with the same
// dd.MM.yyyy pattern, so the format must change in both places together.
QString TdmMensais::DataExecucao() const
{
    const int ano = exercicio();
    if (mes() >= 13)
        return QStringLiteral("31.12.%1").arg(ano);
    const int m = qBound(1, mes(), 12);
    return QDate(ano, m, UltimoDiaMes(m, ano)).toString(QStringLiteral("dd.MM.yyyy"));
}

// The entities sharing one code, in ascending order. A blank code gives an empty list without a
// query. Text that is not a number converts to 0 and is looked up as code 0.
QList<int> TdmMensais::entidadesDoCodigo(const QString &codtreska) const
{
    QList<int> r;
    if (codtreska.trimmed().isEmpty())
        return r;
    db::Query q(
        conexao(), QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE CODTRESKA = :COD ORDER BY EMPRESA"));
    q.bind(QStringLiteral("COD"), codtreska.trimmed().toLongLong());
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asInt();
    return r;
}

void TdmMensais::GerarXML()
{
    // The run's end: an exception that leaves the run tells itself (a lost connection, once, by the
    // application) and drops the boxes left for it.
    FimExecucao fim;
    // Declared after fim, so it is destroyed before it: when an exception unwinds this method,
    // m_fim is already null by the time the object it pointed to goes away.
    struct Solta
    {
        TdmMensais *dm;
        ~Solta() { dm->m_fim = nullptr; }
    } solta { this };
    m_fim = &fim;
    executaGeracao();
    // Cleared before the boxes are shown: a box that itself calls aoFim then runs its callback at
    // once instead of adding to the list being emptied.
    m_fim = nullptr;
    // The claim, the run's shared read and its units of work are gone: the user may leave these open.
    fim.encerra();
}

// During a run the box is queued for the end; outside one, with m_fim null, it opens immediately.
// A queued callback runs after the locals of the method that left it are gone, so it must capture
// them by value.
void TdmMensais::aoFim(std::function<void()> caixa)
{
    if (m_fim)
        m_fim->aoFim(std::move(caixa));
    else
        caixa();
}

// Leaves the closing message for the end of the run. It does not stop anything by itself: the
// caller still has to return. The texts are captured as copies because the box opens after that
// return.
void TdmMensais::encerraCom(const QString &Msg, const QString &Titulo, int Tipo)
{
    aoFim([this, Msg, Titulo, Tipo] { MsgDialog(Msg, Titulo, Tipo); });
}

// Runs the checks from the cheapest to those that read the journal, and ends at the first that
// fails, each having left its own message. Only when all pass does fase20 produce documents.
// Several members set here (Ano, CAM, TCE, CODTRESKA) are read by the later steps, so their order
// matters.
void TdmMensais::executaGeracao()
{
    // However the run ends, its log is whole in the memo.
    struct Descarrega
    {
        // The first local declared is the last destroyed, so the memo is flushed after the
        // reservation has been released, on early returns and exceptions too.
        const TdmMensais *dm;
        ~Descarrega() { dm->descarregaMemo(); }
    } descarrega { this };
    // The run reads the same rows over and over (the client row, the entities): each text once prepared.
    db::StatementReuse reuso(DM->Conexao);
    DM->CADCLI->Abre();
    if (ENTIDADE.trimmed().isEmpty()) {
        encerraCom(QStringLiteral("Selecione a Entidade para Gerar o Movimento Isolado!!!"), Atencao,
            MB_ICONWARNING);
        return;
    }
    // Before anything is written: a second workstation on the same entity and month stops here.
    std::optional<ReservaGeracao> reserva;
    // The optional lets the reservation be built inside the try and still live until this method
    // returns. Only the "already being generated" case becomes a message; any other failure to
    // reserve passes on to the caller.
    try {
        const LoginBanco &login = DM->configuracao().login;
        reserva.emplace(DM->BaseDados(conexao()), login.usuario, login.senha, ENTIDADE.toInt(), MM(),
            QString::number(exercicio()));
    } catch (const EntidadeEmGeracao &e) {
        encerraCom(QString::fromStdString(e.what()), Atencao, MB_ICONWARNING);
        return;
    }
    CAMPO_ENTIDADE_TRESKA = QStringLiteral(" CONDIA_TCE.UG ");
    // "G" widens the scope of the run from the chosen entity to all entities of TABEMPRESA with
    // the same CODTRESKA. limpaEncerramentos, verificaArmazenados and verificaOutrasEntidades each
    // build their filter from this flag.
    GERA_CODIGO_TRESKA = cadcli("ADP_TIPOBALANC") == QLatin1String("G");
    // The member outlives the run, so the previous code is dropped first. If the entity has no row
    // or no code it stays empty, and the later queries bind null for it; a comparison with null
    // matches no row.
    CODTRESKA.clear();
    if (GERA_CODIGO_TRESKA) {
        CAMPO_ENTIDADE_TRESKA = QStringLiteral(" TABEMPRESA.CODTRESKA ");
        db::Query q(conexao(), QStringLiteral("SELECT CODTRESKA FROM TABEMPRESA WHERE EMPRESA = :E"));
        q.bind(QStringLiteral("E"), ENTIDADE.toInt());
        q.open();
        if (!q.eof() && !q.field(0).isNull())
            CODTRESKA = QString::number(q.field(0).asInt64());
    }
    // Asked before limpaEncerramentos, so a user who declines to continue with an outdated version
    // leaves the journal rows as they were.
    if (!verificaVersoes())
        return;
    limpaEncerramentos();
    CARREGA_XML = cadcli("CARREGA_XML") == QLatin1String("S");

    tela.Progtotal.setTotal(1);
    tela.Progtotal.setCompleto(0);
    // Runs parallel to tipos below: the same index pairs a box with its kind. A new kind needs an
    // entry in both arrays and a higher loop bound.
    const bool marcados[] = { ckCadContabeisChecked, ckContaContabilChecked, ckContaCorrenteChecked,
        ckConciBancariaChecked, ckFundoInvestChecked };
    const char *const tipos[] = { "CADASTRO", "CONTABIL", "CORRENTE", "CONCILIA", "FUNDOINV" };
    for (int item = 0; item < 5; ++item)
        if (marcados[item])
            incrementaProgressBar(tela.Progtotal, AvancoExecucao::Peso(QLatin1String(tipos[item])));
    decrementaProgressBar(tela.Progtotal, 1);
    iniciaAvanco();
    ControlaAba(0);

    // An empty exercise is thrown so that it shares one path with a failed read: status, memo line
    // and closing box. Ano must be filled from here on, as it names the output directory and keys
    // the DESCRITOR rows.
    try {
        Ano = cadcli("MEXER");
        if (Ano.isEmpty())
            throw std::runtime_error("O exercício (CADCLI.MEXER) não está preenchido.");
    } catch (const std::exception &e) {
        alteraStatusXML(StatusProblema);
        adicionaLinhaMemo(QStringLiteral("ERRO: ") + TextoErroUsuario(e));
        encerraCom(TextoErroUsuario(e), Atencao, MB_ICONWARNING);
        return;
    }
    if (!verificaCodigosTreska())
        return;

    // The directory is configured per exercise: for 2024 the setting looked up is "DIR2024".
    CAM = CAMINHO(CNPJ_CLI, QStringLiteral("DIR") + Ano);
    // Takes four characters from zero-based position 29. A setting of 29 characters or fewer gives
    // an empty text, which the next check reports as an undefined code.
    SIAFI = CAMINHO(CNPJ_CLI, QStringLiteral("SIAFI_CODIGO")).mid(29, 4);
    if (SIAFI.trimmed().isEmpty()) {
        encerraCom(QStringLiteral(
                       "O código SIAFI não foi definido! Entre nas configurações iniciais e informe o código "
                       "SIAFI do município!"),
            Atencao, MB_ICONWARNING);
        return;
    }
    ANULAREPNUM = cadcli("ANULAREPNUM") == QLatin1String("S");
    if (cadcli("EMPRESA").isEmpty()) {
        encerraCom(QStringLiteral(
                       "A entidade contábil não foi definida! Entre no módulo Orçamento ou Contas no menu "
                       "\"Parametros\" \"Informações da Entidade\" e especifique a Entidade Contábil "
                       "referente a este controle contábil!"),
            Atencao, MB_ICONWARNING);
        return;
    }
    TCE = QString::number(RETORNA_ENTIDADE(ENTIDADE));
    if (CAM.trimmed().isEmpty()) {
        encerraCom(QStringLiteral(
                       "O diretório  onde serão salvos os arquivos XML não foi especificado! Entre na opção "
                       "\"Configurações Iniciais\" e  especifique!"),
            Atencao, MB_ICONWARNING);
        return;
    }
    // The directory is created only on a Yes; any other answer ends the run with nothing
    // generated.
    if (!QDir(CAM.trimmed()).exists()) {
        if (PerguntaDialog(QStringLiteral("O diretório ") + CAM
                    + QStringLiteral(" onde serão salvos os arquivos XML não existe! Deseja criar?"),
                Atencao, MB_YESNO_NAO)
            != IDYES) {
            encerraCom(QStringLiteral(
                           "Operação cancelada, devido o diretório onde serão salvos os arquivos xml, não "
                           "existir!"),
                Atencao, MB_ICONWARNING);
            return;
        }
        VerificaDiretorio(CAM.trimmed(), true);
    }
    limpaTela();
    // -1 means nothing is chosen in the list. Index 0 is the type verificaVersoes checks, and
    // index 1 the joint one, for which the other entities must have been generated first.
    if (ComboTipoIndex == -1) {
        encerraCom(QStringLiteral("Informe o tipo de pacote a ser gerado!"), Atencao, MB_ICONWARNING);
        return;
    }
    // December needs a closing entry, IE 33 or 34, dated 31 December. limpaEncerramentos has just
    // removed closings with other dates but spares those of that day, so it does not remove what
    // is looked for here.
    if (mes() == 12
        && !existe(QStringLiteral("SELECT FIRST 1 1 FROM CONDIA_TCE WHERE IE IN (33, 34) AND DATAE = :D"),
            { { QStringLiteral("D"), QDate(exercicio(), 12, 31) } })) {
        encerraCom(
            QStringLiteral("Efetue a Finalização do Diário antes de efetuar o envio do mês de dezembro!"),
            Atencao, MB_ICONWARNING);
        return;
    }
    FILTRO_DETALHAMENTO.clear();
    VERIFICA_DETALHAMENTO = mes() > 12;
    // Only these two documents call for the journal checks. The order also counts: if
    // verificaDiario fails, the user is not asked about a stored month in verificaArmazenados.
    if (ckContaContabilChecked || ckContaCorrenteChecked) {
        if (!verificaDiario() || !verificaArmazenados())
            return;
    }
    fase20();
}

// True means go on. The test applies only to type 0 with the contábil or corrente box ticked, from
// July to December. The questions come one after another, and the first one declined ends the run.
bool TdmMensais::verificaVersoes()
{
    if (ComboTipoIndex != 0 || !(ckContaCorrenteChecked || ckContaContabilChecked) || mes() < 7 || mes() > 12)
        return true;
    int evento = 0;
    QString versao;
    // The highest SEQ is the latest routine entry of the month. With no such row evento stays 0
    // and versao empty: the first question is then asked with version 0, while both
    // program-version tests below are skipped.
    db::Query q(conexao(),
        QStringLiteral("SELECT FIRST 1 VRS_EVENTO, VRS_EXE FROM PCASP_LOG WHERE REF = :MM AND "
                       "TIPO_LANC = 'ROTINA' ORDER BY SEQ DESC"));
    q.bind(QStringLiteral("MM"), MM());
    q.open();
    if (!q.eof()) {
        evento = q.field(0).asString().trimmed().toInt();
        versao = q.field(1).asString().trimmed();
    }
    const QString pergunta = quebra2() + QStringLiteral("Deseja continuar mesmo assim?");
    // The && opens the box only when the version is too old, so an up-to-date month passes without
    // a question.
    if (evento < 2117
        && !confirma(
            QStringLiteral("Lançamento de Rotina do Mês efetuada com uma versão desatualizada dos Eventos "
                           "Contábeis (vrs. lançada %1)!!!")
                .arg(evento)
            + quebra2()
            + QStringLiteral("Atualização dos Eventos Contábeis necessária é a vrs 2117 ou superior.")
            + pergunta))
        return false;
    const QString digitos = SoNumeros(versao);
    const QString desatualizada = QStringLiteral("Lançamento de Rotina do Mês efetuada com uma versão "
                                                 "desatualizada do Lomvira Web (vrs. lançada ")
        + versao + QStringLiteral(")!!!") + quebra2();
    // Compared by digits alone: "8.21.25.1900" becomes 821251900, below 821251944, and is asked
    // about. The test on the first character keeps other major versions out, as their numbers
    // follow another scale.
    if (versao.startsWith(QLatin1Char('8')) && digitosMenores(digitos, QStringLiteral("821251944"))
        && !confirma(desatualizada
            + QStringLiteral("Atualização do Lomvira Web necessária é a vrs 8.21.25.1944 ou superior.")
            + pergunta))
        return false;
    // The third group is tested by itself because its successor may have a shorter last group.
    // "9.25.1527.3" gives 92515273, eight digits and so smaller than 925152652, but mid(3, 4)
    // reads 1527, above 1526, and no question is asked.
    if (versao.startsWith(QLatin1Char('9')) && digitos.mid(3, 4).toInt() <= 1526
        && digitosMenores(digitos, QStringLiteral("925152652"))
        && !confirma(desatualizada
            + QStringLiteral("Atualização do Lomvira Web necessária é a vrs 9.25.1526.52 ou superior.")
            + pergunta))
        return false;
    return true;
}

// Deletes the closing entries (IE 33 and 34) not dated 31 December of the exercise, for the entity
// or for its whole code group. Entries of that day stay, since the December check and the closings
// rely on them.
void TdmMensais::limpaEncerramentos()
{
    const int entidade = ENTIDADE.toInt();
    QString sqlTexto = QStringLiteral("DELETE FROM CONDIA_TCE WHERE IE IN (33, 34) AND DATAE <> :D AND ");
    QVariantMap p { { QStringLiteral("D"), QDate(exercicio(), 12, 31) } };
    if (GERA_CODIGO_TRESKA) {
        sqlTexto += QStringLiteral("UG IN (SELECT EMPRESA FROM TABEMPRESA WHERE CODTRESKA = :COD)");
        // An empty code is bound as null, not 0: the subquery then finds no entity and nothing is
        // deleted.
        p.insert(QStringLiteral("COD"), CODTRESKA.isEmpty() ? QVariant() : QVariant(CODTRESKA.toLongLong()));
    } else {
        sqlTexto += QStringLiteral("UG = :E");
        p.insert(QStringLiteral("E"), entidade);
    }
    // Lift, clean-up and restore in one transaction: a row another user holds ends the wait with an
    // error and a rollback, another run's commit on the entity's row is tried again, and the journal
    // is never left unlocked.
    SemTravaDiario(conexao(), entidade, CONJUNTO, [&] { conexao().exec(sqlTexto, p); });
}

// Three checks in turn: entities, budget units, executing units. The first gap found leaves its
// message and returns false, so the user hears about one kind at a time.
bool TdmMensais::verificaCodigosTreska()
{
    const QString fim
        = QStringLiteral(" sem especificação do codigo treska fornecido pelo TCE. Entre na opção "
                         "\"Configurações Iniciais\" e informe o codigo Treska de cada uma das ");
    // The LEFT JOIN makes an entity that is used in the movement but absent from TABEMPRESA count
    // as one without a code: its T.CODTRESKA is null as well.
    if (existe(QStringLiteral(
                   "SELECT FIRST 1 1 FROM (SELECT EMPRESA FROM DESORC UNION SELECT EMPRESA FROM DESDIS "
                   "UNION SELECT EMPRESA FROM DESCON) X LEFT JOIN TABEMPRESA T ON T.EMPRESA = X.EMPRESA "
                   "WHERE X.EMPRESA IS NOT NULL AND T.CODTRESKA IS NULL"),
            {})) {
        encerraCom(QStringLiteral("Existem empresas") + fim + QStringLiteral("entidades existentes!"),
            Atencao, MB_ICONWARNING);
        return false;
    }
    // The organs and units really in use, shared by the next two queries. EXTRA = 'N' filters only
    // the DESDIS half of the union, and the closing X is the alias both joins refer to.
    const QString usadas
        = QStringLiteral("(SELECT PODER, ORGAO, UNIDADE FROM DESORC UNION SELECT PODER, ORGAO, UNIDADE "
                         "FROM DESDIS WHERE EXTRA = 'N') X ");
    if (existe(QStringLiteral("SELECT FIRST 1 1 FROM ") + usadas
                + QStringLiteral("LEFT JOIN TABORGAO O ON O.PODER = X.PODER AND O.ORGAO = X.ORGAO "
                                 "WHERE X.PODER IS NOT NULL AND O.CODTRESKA IS NULL"),
            {})) {
        encerraCom(QStringLiteral("Existem Unidades Orçamentárias") + fim
                + QStringLiteral("Unidades Orçamentárias existentes!"),
            Atencao, MB_ICONWARNING);
        return false;
    }
    if (existe(QStringLiteral("SELECT FIRST 1 1 FROM ") + usadas
                + QStringLiteral("LEFT JOIN TABUNIDADE U ON U.PODER = X.PODER AND U.ORGAO = X.ORGAO AND "
                                 "U.UNIDADE = X.UNIDADE WHERE X.PODER IS NOT NULL AND U.CODTRESKA IS NULL"),
            {})) {
        encerraCom(QStringLiteral("Existem Unidades Executoras") + fim
                + QStringLiteral("Unidades Executoras existentes!"),
            Atencao, MB_ICONWARNING);
        return false;
    }
    return true;
}

// Two passes over the entity's entries: first those with no detail code at all, then those whose
// detail code differs from the expected one. Either finding leaves a message saying which entry
// routine to run again, and ends the run.
bool TdmMensais::verificaDiario()
{
    const int m = mes();
    const QVariantMap base { { QStringLiteral("E"), ENTIDADE.toInt() } };
    // The month as a date range, which the journal's date index serves (each exercise has its own file).
    const QDate inicio(exercicio(), std::clamp(m, 1, 12), 1);
    // First to last day of the month: February 2024 gives 1 to 29 February. For 13 and 14 the
    // clamp merely keeps the date valid; their conditions select by IE and do not use the range.
    const QVariantMap periodo { { QStringLiteral("DI"), inicio },
        { QStringLiteral("DF"), inicio.addMonths(1).addDays(-1) } };
    const QString semDetalhe
        = QStringLiteral("SELECT FIRST 1 1 FROM CONDIA_TCE WHERE UG = :E AND VINCODIGO IS NOT NULL "
                         "AND (VINCODIGO_DET IS NULL OR VINCODIGO_DET = '') AND ");
    // One rule: whether it applies to this month, the condition appended to semDetalhe, and the
    // message when a row is found.
    struct Regra
    {
        bool aplica;
        QString condicao;
        QString texto;
    };
    const QString finalizacao = QStringLiteral("Efetue novamente o lançamento de finalização!!!");
    // Several rules can apply at once: January tests the two openings and then the monthly
    // routine. They are tried in this order, and the first hit decides the message.
    const Regra regras[] = {
        { m == 1, QStringLiteral("IE = 1"),
            QStringLiteral("Carrega o XML e efetue novamente o lançamento de abertura patrimonial!!!") },
        { m == 1, QStringLiteral("IE = 2"),
            QStringLiteral("Efetue novamente o lançamento de abertura orçamentário!!!") },
        { m >= 1 && m <= 12, QStringLiteral("IE > 2 AND IE < 30 AND DATAE BETWEEN :DI AND :DF"),
            QStringLiteral("Efetue novamente o lançamento de rotina para o Mês!!!") },
        { m == 13, QStringLiteral("IE IN (32, 33)"), finalizacao },
        { m == 14, QStringLiteral("IE = 34"), finalizacao },
    };
    for (const Regra &r : regras) {
        if (!r.aplica)
            continue;
        QVariantMap p = base;
        // Dates are added only where the condition names them; the rules that go by IE alone have
        // no such parameters.
        if (r.condicao.contains(QLatin1String(":DI")))
            p.insert(periodo);
        if (existe(semDetalhe + r.condicao, p)) {
            // The text is copied into the callback because the regras array is gone when the box
            // opens.
            aoFim([t = r.texto] { informa(t); });
            return false;
        }
    }

    // Detail codes of the entries against the register's DETALHA_TRESKA.
    QString sqlTexto = QStringLiteral(
        "SELECT C.VINGRUPO, C.VINCODIGO, C.VINCODIGO_DET, V.DETALHA_TRESKA FROM CONDIA_TCE C "
        "LEFT JOIN VINCODIGO V ON V.VINGRUPO = C.VINGRUPO AND V.VINCODIGO = C.VINCODIGO "
        "WHERE C.UG = :E AND C.VINCODIGO IS NOT NULL AND C.VINCODIGO_DET IS NOT NULL "
        "AND C.VINCODIGO_DET <> '' AND ");
    QVariantMap p = base;
    // Months up to 12 go by date. Both closings take every entry from IE 32 up, so 13 and 14 check
    // the same rows.
    if (m < 13) {
        sqlTexto += QStringLiteral("C.DATAE BETWEEN :DI AND :DF");
        p.insert(periodo);
    } else {
        sqlTexto += QStringLiteral("C.IE >= 32");
    }
    db::Query q(conexao(), sqlTexto);
    q.bindAll(p);
    const auto inteiro = [](const QString &t) { return t.trimmed().toInt(); };
    for (q.open(); !q.eof(); q.next()) {
        const int grupo = inteiro(q.field(0).asString());
        const QString codigo = q.field(1).asString().trimmed();
        const QString detalhe = q.field(2).asString().trimmed();
        // Null is kept apart from empty text. Null, from a missing register row or an unfilled
        // column, falls back to the entry's own code, while an empty text is used as the expected
        // value.
        const bool semDetalhaTreska = q.field(3).isNull();
        const QString detalhaTreska = q.field(3).asString().trimmed();
        bool erro = false;
        // In groups 264 to 269 the comparison is between texts, so leading zeros count. Without a
        // register value, code "015" expects "2015". A code and a detail that are both numerically
        // zero are accepted as they are.
        if (grupo >= 264 && grupo <= 269) {
            const QString esperado = semDetalhaTreska ? QStringLiteral("2") + codigo : detalhaTreska;
            erro = detalhe != esperado && !(inteiro(codigo) == 0 && inteiro(detalhe) == 0);
        } else if (grupo == 260 && (inteiro(codigo) == 701 || inteiro(codigo) == 702)) {
            // These two codes have a fixed detail whatever the register says: 701 expects 7001 and
            // 702 expects 7002.
            erro = detalhe != (inteiro(codigo) == 701 ? QLatin1String("7001") : QLatin1String("7002"));
        } else {
            // Everywhere else the values are compared as numbers, so "05" matches "5".
            erro = inteiro(detalhe) != inteiro(semDetalhaTreska ? codigo : detalhaTreska);
        }
        if (erro) {
            aoFim([] { informa(QStringLiteral("Efetue novamente o lançamento de rotina para o Mês!!!")); });
            return false;
        }
    }
    return true;
}

// Asks before regenerating a stored month, offers earlier descriptor rows through abreArmazenado,
// and lastly looks for entries lacking the counterpart nature. Only a No to the question or a
// finding in the last step returns false.
bool TdmMensais::verificaArmazenados()
{
    QString escopo;
    QVariantMap p { { QStringLiteral("ANO"), Ano }, { QStringLiteral("MM"), MM() } };
    if (GERA_CODIGO_TRESKA) {
        escopo = QStringLiteral("D.ENTIDADE_PLAV IN (SELECT EMPRESA FROM TABEMPRESA WHERE CODTRESKA = :COD)");
        p.insert(QStringLiteral("COD"), CODTRESKA.isEmpty() ? QVariant() : QVariant(CODTRESKA.toLongLong()));
    } else {
        escopo = QStringLiteral("D.ENTIDADE_PLAV = :E");
        p.insert(QStringLiteral("E"), ENTIDADE.toInt());
    }
    const QString linhas
        = QStringLiteral(" FROM DESCRITOR D LEFT JOIN TABEMPRESA T ON T.EMPRESA = D.ENTIDADE_PLAV WHERE ")
        + escopo + QStringLiteral(" AND D.EXERC = :ANO AND D.TIPO IN ('CONTABIL', 'CORRENTE') ");
    if (existe(QStringLiteral("SELECT FIRST 1 1") + linhas
                + QStringLiteral("AND D.MES = :MM AND D.ARMAZENADO = 'S'"),
            p)
        && !confirma(QStringLiteral("O Mês selecionado esta com o treska armazenado, deseja continuar?")))
        return false;

    QVariantMap pa = p;
    // A group run looks for earlier months marked stored, a single-entity run for those not
    // stored. In the query below, a null or blank ARMAZENADO counts as 'N'.
    pa.insert(QStringLiteral("ALVO"), GERA_CODIGO_TRESKA ? QStringLiteral("S") : QStringLiteral("N"));
    db::Query q(conexao(),
        QStringLiteral("SELECT FIRST 1 T.CODTRESKA") + linhas
            + QStringLiteral("AND D.MES < :MM AND COALESCE(NULLIF(TRIM(D.ARMAZENADO), ''), 'N') = "
                             ":ALVO ORDER BY D.MES, D.ENTIDADE_PLAV"));
    q.bindAll(pa);
    q.open();
    if (!q.eof()) {
        // The code is copied out and the query closed first, so no cursor is open while
        // abreArmazenado runs. The callback is optional, and its outcome does not stop the check.
        const QString codigo = q.field(0).isNull() ? QString() : QString::number(q.field(0).asInt64());
        q.close();
        if (abreArmazenado)
            abreArmazenado(MM(), codigo, CONJUNTO);
    }

    // A journal row counts only through a chart account carrying either marker: without one, the walk
    // over the earlier months' rows below (a chart lookup per row) would count none.
    if (!existe(QStringLiteral("SELECT FIRST 1 1 FROM CONPLA_TCE P WHERE P.ESPECIFIC CONTAINING '(30)' OR "
                               "P.ESPECIFIC CONTAINING '(36)'"),
            {}))
        return true;

    QString escopoDiario;
    // Rows dated before the month (all of the exercise for the closings).
    const QDate inicioMes = mes() <= 12 ? QDate(exercicio(), mes(), 1) : QDate(exercicio() + 1, 1, 1);
    // For March the limit is 1 March, so January and February are examined; for 13 and 14 it is 1
    // January of the next year, which takes in the whole exercise.
    QVariantMap pd { { QStringLiteral("DI"), inicioMes } };
    if (GERA_CODIGO_TRESKA) {
        escopoDiario = QStringLiteral("C.UG IN (SELECT EMPRESA FROM TABEMPRESA WHERE CODTRESKA = :COD)");
        pd.insert(QStringLiteral("COD"), p.value(QStringLiteral("COD")));
    } else {
        escopoDiario = QStringLiteral("C.UG = :E");
        pd.insert(QStringLiteral("E"), ENTIDADE.toInt());
    }
    // COUNT(*) returns exactly one row even when nothing matches, so the field is read below
    // without testing eof.
    db::Query c(conexao(),
        QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE C LEFT JOIN CONPLA_TCE P ON P.BALCO = C.BALCO "
                       "WHERE (C.BALCO STARTING WITH '3' OR C.BALCO STARTING WITH '4') AND "
                       "(P.ESPECIFIC CONTAINING '(30)' OR P.ESPECIFIC CONTAINING '(36)') AND "
                       "C.NATCONTRAPARTIDA IS NULL AND C.IE < 30 AND C.DATAE < :DI "
                       "AND ")
            + escopoDiario);
    c.bindAll(pd);
    c.open();
    if (c.field(0).asInt64() >= 1) {
        // Reported in the memo, with its tab brought forward, instead of in a closing box.
        adicionaLinhaMemo(
            QStringLiteral("Erro: Existe informações de natureza de contrapartida de VP não preenchidas "));
        ControlaAba(1);
        return false;
    }
    return true;
}

// The generating phase: resets what a previous run left in the members, runs the documents, then
// commits rows and files together in fimDaFase. Any new member that collects results during a run
// has to be cleared here too.
void TdmMensais::fase20()
{
    TimerAtivo(true);
    if (FrmPrincipalTreska)
        FrmPrincipalTreska->habilitaBotoesModulo(false);
    mostraBotaoGerar(false);
    // Undoes the three changes above on every way out, exceptions included, so the buttons never
    // stay disabled after a run. The main form is tested again because it may be absent.
    struct FimDaFase
    {
        TdmMensais *dm;
        ~FimDaFase()
        {
            dm->TimerAtivo(false);
            dm->mostraBotaoGerar(true);
            if (FrmPrincipalTreska)
                FrmPrincipalTreska->habilitaBotoesModulo(true);
        }
    } fim { this };

    m_refeitos.clear();
    m_substituidos.clear();
    m_arquivosDoTipo.clear();
    // Taken before any document runs, so it describes the month as it was before this run.
    m_tiposAnteriores = tiposComDescritor();
    m_sujos.clear();
    m_logsPCASP.clear();
    m_documentos = {};
    // The files wait under temporary names until their rows are committed; a run that fails on the
    // way leaves none of them, and the month's old files and rows stay as they were.
    LoteArquivos arquivos;
    // The lot must already exist at this point: code called by the documents, such as
    // GravaLogPCASPArquivo, finds it through LoteArquivos::atual().
    try {
        fase20Documentos();
        terminaAvanco();
        // The elapsed time is the work's: it stops before the final box is left for the user.
        TimerAtivo(false);
        fimDaFase(arquivos);
    } catch (const db::ConnectionLost &) {
        // No end box: the application's handler tells the loss once. The lot takes back the files
        // not put in place, and their rows stop saying they were generated.
        arquivos.descarta();
        marcaNaoGravados(QStringLiteral("a conexão com a base de dados foi perdida"));
        // Passed on so that the guards of the outer methods still run: buttons restored,
        // reservation released, memo flushed. Other exceptions do not enter this block.
        throw;
    }
}

// Closes the run in a fixed order: cancel and log state, rows and files, journal lock, final box,
// then the notice about the lock. Each step depends on the result of the one before it.
void TdmMensais::fimDaFase(LoteArquivos &arquivos)
{
    // Asked once and kept, so that the verdict and the final box act on the same answer.
    const bool cancelou = CANCELA();
    const bool limpo = !cancelou && MemoVazio();
    // A run whose rows cannot be written or committed ends on that box alone: none of its files
    // took its place.
    if (!fechaLote(limpo, arquivos))
        return;
    // A file that could not be put in place logged its line: the run is not good then.
    const bool sucesso = limpo && MemoVazio();
    // The lock moves before the box: a server lost while the box is open must not leave the month
    // generated with its lock unmoved, unnoticed. The user reads about the lock after the box.
    std::optional<MovimentoTravaDiario> trava;
    // A document the user kept for another entity was not generated: it moves no lock.
    const QStringList mantidos = tiposMantidosOutraEntidade();
    // One generated document of the two is enough: if CONTABIL was kept for another entity but
    // CORRENTE was generated, the lock still moves.
    if (sucesso
        && ((ckContaContabilChecked && !mantidos.contains(QStringLiteral("CONTABIL")))
            || (ckContaCorrenteChecked && !mantidos.contains(QStringLiteral("CORRENTE")))))
        trava = moveTravaDiario(ENTIDADE);
    if (!sucesso)
        LIBERA_TRAVA();
    mostraFim(cancelou);
    // The optional is a local, so its value is copied into the callback, which runs after this
    // method has returned.
    if (trava)
        aoFim([this, movimento = *trava] { avisaTrava(movimento); });
}

// Runs the ticked documents in order and asks for a cancel before each, so a cancelled run starts
// no further document. Errors are not returned: they go to the memo, which the following steps
// consult.
void TdmMensais::fase20Documentos()
{
    const int m = mes();
    if (ckCadContabeisChecked && !CANCELA()) {
        refaz(QStringLiteral("CADASTRO"), QStringLiteral("CADASTROS-CONTABEIS"),
            [this] { return cadastros(QStringLiteral("N")); });
        bool reenvio = false;
        for (const char *tabela : TabelasReenvio) {
            if (existe(
                    QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE REENVIO = :M").arg(QLatin1String(tabela)),
                    { { QStringLiteral("M"), m } })) {
                reenvio = true;
                break;
            }
        }
        // A run already ended by a failure is tested first, so the user is not asked about a file
        // that would not be produced. On Yes the same document is built again with "S" in place of
        // "N".
        if (reenvio && !ExecucaoEncerradaPorFalha()
            && PerguntaDialog(
                   QStringLiteral(
                       "Deseja Gerar o Arquivo de Reenvio dos Cadastros Contábeis referente ao Mês "
                       "de ")
                       + ComboMesText + QStringLiteral("?"),
                   Atencao, MB_YESNO_NAO)
                == IDYES)
            refaz(QStringLiteral("CADASTRO"), QStringLiteral("CADASTROS-CONTABEIS"),
                [this] { return cadastros(QStringLiteral("S")); });
    }
    DM->CADCLI->Abre();
    // For 14 the corrente comes before the contábil. The order has an effect, since a step does
    // not start once the memo has a line: an error in the first document skips the second.
    if (m == 14) {
        if (ckContaCorrenteChecked && !CANCELA())
            geraContaCorrente();
        if (ckContaContabilChecked && !CANCELA())
            geraContaContabil();
    } else {
        if (ckContaContabilChecked && !CANCELA())
            geraContaContabil();
        if (ckContaCorrenteChecked && !CANCELA())
            geraContaCorrente();
    }
    if (ckConciBancariaChecked && !CANCELA())
        geraConciliacao();
    if (ckFundoInvestChecked && !CANCELA())
        geraPrevidencia();
    if (ckContaContabilChecked || ckContaCorrenteChecked)
        verificaDetalhamento13();
}

// True tells the caller to stop. Any line in the memo counts, whether from the check just made or
// from an earlier document, and the documents given are recorded as skipped.
bool TdmMensais::logAntesDoPasso(const QStringList &documentos)
{
    if (MemoVazio())
        return false;
    for (const QString &d : documentos)
        m_documentos.pula(d);
    ControlaAba(1);
    return true;
}

// Has no result of its own: it writes one memo line for each entity still without a descriptor of
// this kind for the month. The caller must follow it with logAntesDoPasso, which sees those lines
// and stops the document.
void TdmMensais::verificaOutrasEntidades(
    const QString &tipo, const QString &texto, bool codigoVazioConta, const QString &documento)
{
    // Left out are entities of TIPO 1 (a null type counts as 0), the client's own entity, and
    // those closed before the execution date. An entity with DATA_EXT of 15 March is still
    // required for February, but no longer for March, whose date is the 31st.
    QString sqlTexto = QStringLiteral(
        "SELECT T.EMPRESA, T.NOME FROM TABEMPRESA T WHERE COALESCE(T.TIPO, 0) <> 1 AND T.EMPRESA <> :CADCLI "
        "AND (T.DATA_EXT IS NULL OR T.DATA_EXT >= :D) AND NOT EXISTS (SELECT 1 FROM DESCRITOR D WHERE "
        "D.ENTIDADE_PLAV = T.EMPRESA AND D.EXERC = :ANO AND D.MES = :MM AND D.TIPO = :TIPO) ");
    QVariantMap p { { QStringLiteral("CADCLI"), cadcli("EMPRESA").toInt() },
        { QStringLiteral("D"), QDate::fromString(DataExecucao(), QStringLiteral("dd.MM.yyyy")) },
        { QStringLiteral("ANO"), Ano }, { QStringLiteral("MM"), MM() }, { QStringLiteral("TIPO"), tipo } };
    // Entities with the run's own code need no separate document. In SQL a null code also fails
    // the <> test, so entities without a code drop out unless codigoVazioConta brings them back.
    if (GERA_CODIGO_TRESKA) {
        sqlTexto += codigoVazioConta ? QStringLiteral("AND (T.CODTRESKA <> :COD OR T.CODTRESKA IS NULL) ")
                                     : QStringLiteral("AND T.CODTRESKA <> :COD ");
        p.insert(QStringLiteral("COD"), CODTRESKA.isEmpty() ? QVariant() : QVariant(CODTRESKA.toLongLong()));
    }
    db::Query q(conexao(), sqlTexto + QStringLiteral("ORDER BY T.EMPRESA"));
    q.bindAll(p);
    bool faltou = false;
    for (q.open(); !q.eof(); q.next()) {
        adicionaLinhaMemo(texto + QString::number(q.field(0).asInt64()) + QLatin1Char('-')
            + q.field(1).asString().trimmed() + QStringLiteral(" não foi gerado para o Mês de Referencia"));
        faltou = true;
    }
    // The run stops before this document: the log says that nothing of it was written, and what to do.
    if (faltou)
        adicionaLinhaMemo(QStringLiteral("O ") + documento
            + QStringLiteral(" Conjunto não foi gerado: gere antes o ") + documento
            + QStringLiteral(" Isolado do Mês de ") + ComboMesText
            + QStringLiteral(" de cada entidade acima, ou carregue o arquivo dela."));
}

void TdmMensais::desconectaPCASP()
{
    DM->ConexaoPCASP.close();
    CdsLocDespesa->close();
    CdsLocReceita->close();
}

void TdmMensais::geraContaContabil()
{
    DM->CADCLI->Abre();
    if (ComboTipoIndex == 1)
        verificaOutrasEntidades(QStringLiteral("CONTABIL"),
            QStringLiteral("XML Conta-Contábil Isolado da Entidade "), false,
            QStringLiteral("XML Conta-Contábil"));
    if (logAntesDoPasso({ QStringLiteral("CONTA-CONTABIL") }))
        return;
    refaz(QStringLiteral("CONTABIL"), QStringLiteral("CONTA-CONTABIL"), [this] { return ContasContabeis(); });
}

// Needs the previous exercise to have been closed. Without it, and with CONSIDERA_ANOANT at "N",
// the loading window is offered and the document is not generated; any other setting goes on
// without the earlier data.
void TdmMensais::geraContaCorrente()
{
    struct Desconecta
    {
        TdmMensais *dm;
        ~Desconecta() { dm->desconectaPCASP(); }
    } desconecta { this };
    DM->CADCLI->Abre();
    // Looks for closing 14 of the previous year: a run for 2024 searches EXERC 2023 with MES '14'.
    const bool achou
        = existe(QStringLiteral("SELECT FIRST 1 1 FROM DESCRITOR WHERE EXERC = :ANO AND ENTIDADE_PLAV = :E "
                                "AND MES = '14' AND TIPO = 'CORRENTE'"),
            { { QStringLiteral("ANO"), QString::number(exercicio() - 1) },
                { QStringLiteral("E"), ENTIDADE.toInt() } });
    if (!achou && cadcli("CONSIDERA_ANOANT") == QLatin1String("N")) {
        const QString aviso
            = QStringLiteral("Existem XMLs (Conta-Corrente) da Entidade referente ao exercício anterior "
                             "que não foram carregados!");
        // Shown at once rather than through encerraCom, because the loading window it explains
        // opens right after it.
        MsgDialog(aviso, Atencao, MB_ICONWARNING);
        if (const auto &carrega = ConstrutoresMensais::instancia().CarregaXMLAnterior)
            carrega(janela);
        // The current-account file is not written, so the run must not count as good.
        adicionaLinhaMemo(aviso);
        return;
    }
    // The other entities are checked only when the previous year's closing was found; a run that
    // goes on without it skips this check.
    if (achou && ComboTipoIndex == 1)
        verificaOutrasEntidades(QStringLiteral("CORRENTE"),
            QStringLiteral("XML Conta-Corrente Isolado da Entidade "), true,
            QStringLiteral("XML Conta-Corrente"));
    if (logAntesDoPasso({ QStringLiteral("CONTA-CORRENTE") }))
        return;
    refaz(QStringLiteral("CORRENTE"), QStringLiteral("CONTA-CORRENTE"), [this] { return contasCorrentes(); });
}

// The guard closes the PCASP connection and its two lookup datasets on each way out, the skipped
// one included.
void TdmMensais::geraConciliacao()
{
    struct Desconecta
    {
        TdmMensais *dm;
        ~Desconecta() { dm->desconectaPCASP(); }
    } desconecta { this };
    if (logAntesDoPasso({ QStringLiteral("CONCILIAÇÃO BANCÁRIA") }))
        return;
    const QString d = DataExecucao();
    refaz(QStringLiteral("CONCILIA"), QStringLiteral("CONCILIAÇÃO BANCÁRIA"), [this, d] { return Conciliacao(d); });
}

// Generates the ticked documents of the pension group. They all go to refaz under the single kind
// FUNDOINV, so together they share one descriptor row per entity and month.
void TdmMensais::geraPrevidencia()
{
    struct Desconecta
    {
        TdmMensais *dm;
        ~Desconecta() { DM->ConexaoPCASP.close(); }
    } desconecta { this };
    const QString mm = MM();
    const QString ano = cadcli("MEXER");
    bool algum = false;
    // The builders capture mm and ano by reference, so they may only be called while this method
    // is running.
    const struct
    {
        bool marcado;
        const char *nome;
        std::function<bool()> constroi;
    } docs[] = {
        { ckcadfundoChecked, "Cadastro dos Fundos de Invest.", [&] { return FundoInvestCad(mm, ano); } },
        { ckmovfundoChecked, "Movimento dos Fundos de Invest.", [&] { return FundoInvestMov(mm); } },
        { ckrecfundoChecked, "Receita Previdênciaria (DRPA)", [&] { return RecFundoInvest(mm); } },
        { ckrentChecked, "Rentabilidade Investimentos (DREI)", [&] { return Rentabilidade(mm); } },
        { ckCadParcChecked, "Cadastro Parcelamento com RPPS", [&] { return CadParcRPPS(mm); } },
        { ckMovParcChecked, "Movimento Parcelamento com RPPS", [&] { return MovParcRPPS(mm); } },
    };
    QStringList marcados;
    for (const auto &d : docs)
        if (d.marcado)
            marcados << QString::fromUtf8(d.nome);
    // The log is tested once for the whole group: if it has a line, all ticked documents are
    // recorded as skipped. Inside the loop, an error in one document does not go through this test
    // again.
    if (logAntesDoPasso(marcados))
        return;
    for (const auto &d : docs) {
        if (!d.marcado)
            continue;
        algum = true;
        refaz(QStringLiteral("FUNDOINV"), QString::fromUtf8(d.nome), d.constroi);
    }
    // The group box can be ticked with none of its six documents chosen. The memo line then keeps
    // the run from ending as a good one.
    if (!algum)
        adicionaLinhaMemo(QStringLiteral("ERRO: Nenhum documento da INSTIT. PREVIDÊNCIA foi selecionado."));
}

// For closing 13 only: lists accounts that net to zero in the journal while a detail table still
// holds a balance for them. It runs after the documents, and its lines in the memo make the run
// count as not good.
void TdmMensais::verificaDetalhamento13()
{
    if (mes() != 13)
        return;
    const int entidade = ENTIDADE.toInt();
    QList<QString> zeradas;
    {
        // Debits and credits are each rounded to cents before being subtracted, so a residue does
        // not count: 100.004 against 100.00 gives 0. The inner block ends this query before the
        // detail tables are read.
        db::Query q(conexao(),
            QStringLiteral("SELECT BALCO, UG FROM CONDIA_TCE WHERE IE < 34 AND DATAE BETWEEN :DI AND :DF "
                           "AND UG = :E GROUP BY BALCO, UG HAVING "
                           "CAST(SUM(DEBIT) AS NUMERIC(18,2)) - CAST(SUM(CREDI) AS NUMERIC(18,2)) = 0 "
                           "ORDER BY BALCO, UG"));
        q.bind(QStringLiteral("DI"), QDate(exercicio(), 1, 1));
        q.bind(QStringLiteral("DF"), QDate(exercicio(), 12, 31));
        q.bind(QStringLiteral("E"), entidade);
        for (q.open(); !q.eof(); q.next())
            zeradas << q.field(0).asString().trimmed();
    }
    const QString moldura(126, QLatin1Char('='));
    bool escreveu = false;
    for (const char *tabela : tabelas::Detalhe) {
        if (zeradas.isEmpty())
            break;
        // One query per table fills the set, and the accounts are then matched in memory. Both
        // sides are trimmed, as padded columns would otherwise never match. An account found in
        // two tables gets two lines.
        QSet<QString> comSaldo;
        db::Query q(conexao(),
            QStringLiteral("SELECT CONTACONTABIL FROM %1 WHERE MES = '13' AND EXERC = :ANO AND "
                           "ENTIDADE_PLAV = :E AND SALDOFINAL <> 0")
                .arg(QLatin1String(tabela)));
        q.bind(QStringLiteral("ANO"), Ano);
        q.bind(QStringLiteral("E"), entidade);
        for (q.open(); !q.eof(); q.next())
            comSaldo.insert(q.field(0).asString().trimmed());
        for (const QString &balco : zeradas) {
            if (!comSaldo.contains(balco))
                continue;
            // The frame is opened only with the first finding, and closed only if there was one: a
            // stray line in an otherwise empty memo would turn a good run into a bad one.
            if (!escreveu)
                adicionaLinhaMemo(moldura);
            escreveu = true;
            adicionaLinhaMemo(QStringLiteral("CONTA CONTÁBIL ") + balco
                + QStringLiteral(" COM SALDO 0.00 POSSUI DETALHAMENTO COM SALDO QUE DEVE SER ZERADA ANTES "
                                 "DE ENVIAR O ENCERRAMENTO 13. "));
        }
    }
    if (escreveu)
        adicionaLinhaMemo(moldura);
}

// Ties each box to its kind and document name. The kind must equal the one passed to refaz,
// because gravaDescritores looks it up in the lists of redone kinds. The last flag says whether
// the file stands for the whole group, so that the rows of all its entities are renewed, or for
// the chosen entity alone.
const TdmMensais::DocumentoDescritor TdmMensais::DocumentosDescritor[5] = {
    { &TdmMensais::ckCadContabeisChecked, "CADASTRO", "CADASTROS-CONTABEIS", true },
    { &TdmMensais::ckContaContabilChecked, "CONTABIL", "CONTA-CONTABIL", true },
    { &TdmMensais::ckContaCorrenteChecked, "CORRENTE", "CONTA-CORRENTE", false },
    { &TdmMensais::ckConciBancariaChecked, "CONCILIA", "CONCILIAÇÃO BANCÁRIA", false },
    { &TdmMensais::ckFundoInvestChecked, "FUNDOINV", "INSTIT. PREVIDÊNCIA", false },
};

// A clean run (`insere`) renews the rows of every document whose step ran. Otherwise only a kind with
// a new file loses the month's old row, and gets a new one when its documents logged nothing and the
// run was not cancelled: a document that failed or was cancelled keeps its old file, and its row with
// it. The kinds in `mantidos` keep theirs: their new file could not replace the old one.
bool TdmMensais::gravaDescritores(bool insere, const QStringList &mantidos)
{
    DM->CADCLI->Abre();
    ERROR = 0;
    const int entidade = ENTIDADE.toInt();
    const QList<int> escopo = entidadesDescritor();
    // The module's shared transaction: begun unless one is open, and ended by fechaLote in every
    // case, so no read-write transaction stays behind the run.
    TD.StartTransaction();
    try {
        for (const DocumentoDescritor &item : DocumentosDescritor) {
            const QString tipo = QLatin1String(item.tipo);
            const bool marcado = this->*item.marcado;
            if (mantidos.contains(tipo))
                continue;
            // A clean run goes by the steps that ran, any other by the files actually replaced.
            // The next test also lets a ticked kind through in a clean run when it was not redone,
            // so that a missing row is still added.
            const bool refeito = (insere ? m_refeitos : m_substituidos).contains(tipo);
            if (!refeito && !(insere && marcado))
                continue;
            // A failed run's good document keeps a row beside its file; a cancelled run writes none.
            // Inside the descriptor transaction: a pending cancel asks nothing here.
            const bool novo = insere ? marcado
                                     : !cancelado() && m_substituidos.contains(tipo) && !m_sujos.contains(tipo);
            // Only these two kinds use the stored mark, the same two verificaArmazenados reads.
            // Their new row starts at 'N', so regenerating a stored month clears its mark; the
            // others get null.
            const bool comArmazenado = tipo == QLatin1String("CONTABIL") || tipo == QLatin1String("CORRENTE");
            for (int e : escopo) {
                const QVariantMap chave { { QStringLiteral("E"), e }, { QStringLiteral("MM"), MM() },
                    { QStringLiteral("ANO"), Ano }, { QStringLiteral("TIPO"), tipo } };
                const QString onde
                    = QStringLiteral(" FROM DESCRITOR WHERE ENTIDADE_PLAV = :E AND MES = :MM AND "
                                     "EXERC = :ANO AND TIPO = :TIPO");
                // With entities 1 and 2 in scope and 1 chosen, a redone CORRENTE deletes only the
                // row of 1, whereas a redone CONTABIL deletes both.
                if (refeito && (e == entidade || item.grupoInteiro))
                    conexao().exec(QStringLiteral("DELETE") + onde, chave);
                // Runs after the delete in the same transaction, so a renewed key is free again
                // while a kept row prevents a duplicate. In a clean run another entity of the
                // scope gets a row if it has none; otherwise only whole-group kinds touch the
                // other entities.
                if (!novo || (!insere && e != entidade && !item.grupoInteiro)
                    || existe(QStringLiteral("SELECT 1") + onde, chave))
                    continue;
                QVariantMap valores = chave;
                valores.insert(
                    QStringLiteral("ARM"), comArmazenado ? QVariant(QStringLiteral("N")) : QVariant());
                conexao().exec(
                    QStringLiteral("INSERT INTO DESCRITOR (ENTIDADE_PLAV, MES, EXERC, TIPO, ARMAZENADO) "
                                   "VALUES (:E, :MM, :ANO, :TIPO, :ARM)"),
                    valores);
            }
        }
        // Success leaves the transaction open: the rows are not committed yet.
        return true;
    } catch (const std::exception &e) {
        // The rollback takes back the changes of all kinds, not just the failing one, so the
        // month's rows stay consistent with each other. The memo line comes after it, once the
        // transaction is over.
        ++ERROR;
        TD.Rollback();
        adicionaLinhaMemo(QStringLiteral("ERRO: ") + TextoErroUsuario(e));
    }
    mostraErroDescritor();
    return false;
}

// True lets the caller replace the file. False means the existing file belongs to another entity
// and stays; the kind, the screen and the status are then marked accordingly.
bool TdmMensais::confirmaSubstituicao(const QString &arquivo)
{
    // The pending log is brought to the screen first, because the next call may put a question to
    // the user when the file exists.
    if (QFile::exists(arquivo))
        descarregaMemo();
    const std::optional<QString> outra = MantemArquivoOutraEntidade(
        arquivo, TCE, ENTIDADE, [this](const QString &codigo) { return RETORNA_ENTIDADE_PLAV(codigo); });
    if (!outra)
        return true;
    // Records the kept file under the kind being generated, once only even if it is asked about
    // again. With no current kind there is nothing to record it under.
    if (!m_tipoAtual.isEmpty() && !m_arquivosDoTipo.value(m_tipoAtual).contains(arquivo))
        m_arquivosDoTipo[m_tipoAtual] << arquivo;
    alteraLabel(QFileInfo(arquivo).fileName());
    Insere(QStringLiteral("Mantido o arquivo da entidade ") + *outra);
    alteraStatusXML(StatusMantido);
    return false;
}

// While the file is still pending in the open lot, its log entry waits in m_logsPCASP, so that no
// log speaks of a file that never took its place. Without a lot, or for a file outside it, the
// entry is written at once.
void TdmMensais::GravaLogPCASPArquivo(const QString &arquivo, const QString &ref, const QString &tipoLanc)
{
    const LoteArquivos *lote = LoteArquivos::atual();
    if (lote && lote->pendentes().contains(arquivo))
        m_logsPCASP.append({ arquivo, ref, tipoLanc });
    else
        GravaLogPCASP(ref, tipoLanc);
}
