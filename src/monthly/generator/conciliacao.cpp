/*
 * Stores the month's reconciliation of each selected account, builds the XML from the stored rows
 * and then marks the accounts as sent. Construtor::executa sets the order: fasesContas reads
 * accounts through leConta and saves them with gravaConta, faseDomicilios reads those rows back by
 * domicile and fills one element each through domicilio, the document is written, and marcaEnviada
 * updates the listed accounts. The flag m_erro links the phases: a logged data error still lets
 * the file be written but blocks the marks, while a cancel or a caught database error ends the run
 * with false. DESCON_CONCILIA.SIT steers the selection: accounts in 'S' are taken and become 'E'.
 */
#include "monthly/generator/conciliacao.h"

#include "monthly/generator/construtoresmensais.h"
#include "monthly/generator/construtoresprevidencia.h"
#include "monthly/generator/documentomensal.h"
#include "monthly/generator/tdmmensais.h"
#include "monthly/generator/tfrmcontaconciliacao.h"

#include "db/error.h"
#include "db/query.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"
#include "xmlbinding/treska_conciliacoesbancariasmensais_2013_a.h"

#include <QMap>

#include <optional>
#include <utility>

namespace conciliacao {

namespace CB = TRESKA_CONCILIACOESBANCARIASMENSAIS_2013_A;

namespace {

const QString ErroGerar = QStringLiteral("Erro ao Gerar o XML!!!!");
// Needs DESCON under the alias D in the query it is added to. Without COALESCE a null BALCO would
// make the test null and silently drop the account; as an empty text it passes and the account
// stays.
const QString SemContabil3111 = QStringLiteral("COALESCE(D.BALCO, '') NOT STARTING WITH '3111'");

// One domicile as stored: bank, account and agency for the court with their check digits.
struct Domicilio
{
    // The order matters: faseDomicilios fills this struct by position from the first five columns
    // of its query.
    QString banco, conta, dvConta, agencia, dvAgencia;

    // Stored rows of this domicile; an empty check digit matches an empty or missing one.
    QString filtro(const QString &a) const
    {
        // A check digit of 7 yields DV_CONTA_XML = :DVC, an empty one a COALESCE test with no
        // parameter. gravaConta stores empty check digits as null, so a plain comparison with an
        // empty text would miss those rows.
        QString f = a + QStringLiteral(".BANCO = :B AND COALESCE(") + a + QStringLiteral(".CONTA_XML, '') = :CX AND COALESCE(")
                    + a + QStringLiteral(".AGENCIA_XML, '') = :AG");
        f += dvConta.isEmpty() ? QStringLiteral(" AND COALESCE(") + a + QStringLiteral(".DV_CONTA_XML, '') = ''")
                               : QStringLiteral(" AND ") + a + QStringLiteral(".DV_CONTA_XML = :DVC");
        f += dvAgencia.isEmpty() ? QStringLiteral(" AND COALESCE(") + a + QStringLiteral(".DV_AGENCIA_XML, '') = ''")
                                 : QStringLiteral(" AND ") + a + QStringLiteral(".DV_AGENCIA_XML = :DVA");
        return f;
    }
    // Binds exactly the parameters that filtro put in the text, so both must test the same check
    // digits for emptiness; a change to one needs the same change in the other.
    void vincula(db::Query &q) const
    {
        q.bind(QStringLiteral("B"), banco);
        q.bind(QStringLiteral("CX"), conta);
        q.bind(QStringLiteral("AG"), agencia);
        if (!dvConta.isEmpty())
            q.bind(QStringLiteral("DVC"), dvConta);
        if (!dvAgencia.isEmpty())
            q.bind(QStringLiteral("DVA"), dvAgencia);
    }
};

// One selected account as the account phase stores it: read, checked and worded first, written
// afterwards in one short unit of work.
struct ContaLida
{
    QString banco, numero, dvConta, agencia, dvAgencia;
    // The bank balance (group 0) first, the accounting balance (group 5) second; gravaConta stores
    // them as SALDO_BANCO and SALDO_CONTABIL.
    QPair<db::Money, db::Money> saldo;
    struct Item
    {
        // 1 to 4, as TipoItem returns it; postings of kind 0 are left out before an item is made.
        int tipo;
        QString historico;
        QVariant data;
        db::Money valor;
    };
    QList<Item> itens;
};

// Serves one run: m_erro is set but not cleared, so a second executa on the same object would
// inherit the errors of the first. Conciliacao creates a new object for each call.
class Construtor
{
public:
    Construtor(TdmMensais &dm, const QString &data)
        : m_dm(dm)
        , m_con(DM->Conexao)
        , m_data(data)
        , m_mm(dm.MM())
        , m_exerc(previdencia::Exercicio())
    {
        m_agrupa = previdencia::AgrupaCodigoTreska();
    }

    bool executa();

private:
    // Limits a query to the run's entity or, when m_agrupa is set, to the entities that share its
    // CODTRESKA. The query must have DESCON as D and TABEMPRESA as T, and must bind ENT.
    QString filtroEntidade() const
    {
        return m_agrupa ? QStringLiteral("T.CODTRESKA = (SELECT T2.CODTRESKA FROM TABEMPRESA T2 WHERE T2.EMPRESA = :ENT)")
                        : QStringLiteral("D.EMPRESA = :ENT");
    }
    int enviadas(bool exclui3111);
    bool fasesContas(const xmlbind::Ref<CB::TXMLConciliacoesBancarias_t> &raiz);
    // Nothing for an account missing from DESCON.
    std::optional<ContaLida> leConta(const QString &conta, const QMap<QString, QPair<db::Money, db::Money>> &saldos);
    void gravaConta(const QString &conta, const ContaLida *lida);
    bool faseDomicilios(const xmlbind::Ref<CB::TXMLConciliacoesBancarias_t> &raiz, QStringList &enviadas);
    void domicilio(const xmlbind::Ref<CB::TXMLConciliacoesBancarias_t> &raiz, const Domicilio &d, db::Money banco,
                   db::Money contabil, QStringList &enviadas);
    void marcaEnviada(const QString &conta);
    // Logs a data error and lets the work go on, so one run can report several. The flag later
    // makes executa mark the document as a problem and skip marcaEnviada for all accounts, not
    // just the one at fault.
    void erro(const QString &texto)
    {
        m_dm.adicionaLinhaMemo(texto);
        m_erro = true;
    }
    // A save that failed: rolled back, logged, its box left for the run's end, and the run fails.
    bool falhaGravacao(db::Transaction *t, const QString &detalhe)
    {
        // Null when the failure came while reading, with no transaction of this class open.
        if (t)
            t->rollback();
        // The box is shown at the run's end, when this object may be gone, so the lambda captures
        // the data module itself and not this.
        m_dm.aoFim([&dm = m_dm] { dm.MsgDialog(ErroGerar, QString(), 0); });
        m_dm.adicionaLinhaMemo(ErroGerar + QLatin1Char(' ') + detalhe);
        return false;
    }

    TdmMensais &m_dm;
    db::Connection &m_con;
    QString m_data;
    QString m_mm;
    QString m_exerc;
    bool m_agrupa = false;
    bool m_erro = false;
};

// Counts the month's accounts already in state 'E', with or without those whose BALCO starts with
// 3111. COUNT gives a row even when nothing matches, so the field is read without an eof test.
int Construtor::enviadas(bool exclui3111)
{
    db::Query q(m_con, QStringLiteral("SELECT COUNT(*) FROM DESCON D JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA JOIN "
                                      "DESCON_CONCILIA C ON C.CONTA = D.CONTA WHERE ")
                           + filtroEntidade() + (exclui3111 ? QStringLiteral(" AND ") + SemContabil3111 : QString())
                           + QStringLiteral(" AND C.MES = :MM AND C.SIT = 'E'"));
    q.bind(QStringLiteral("ENT"), m_dm.ENTIDADE.toInt());
    q.bind(QStringLiteral("MM"), m_mm);
    q.open();
    return q.field(0).asInt();
}

bool Construtor::executa()
{
    // Both counts are taken before this run marks anything, so its own accounts do not turn it
    // into a complement. Title and file name leave out the 3111 accounts; tipoDocumento below
    // counts them as well.
    const bool complemento = enviadas(true) > 0;
    DefinicaoDocumento def;
    def.titulo = complemento ? QStringLiteral("Complemento de Conciliação Bancária")
                             : QStringLiteral("Conciliações Bancárias Mensais");
    def.arquivo = (complemento ? QStringLiteral("TRESKA_CONCILIACAO_COMPLEMENTO_") : QStringLiteral("TRESKA_CONCILIACAO_"))
                  + m_dm.Ano + QLatin1Char('_') + m_mm + QStringLiteral("_ENT_") + m_dm.ENTIDADE + QStringLiteral(".XML");
    def.raiz = QStringLiteral("ConciliacoesBancarias");
    def.caminho = QStringLiteral("conciliacoes");
    def.prefixos = {{QStringLiteral("cb"), DocumentoMensal::Namespace(def.caminho)},
                    {QStringLiteral("xs"), QStringLiteral("http://www.w3.org/2001/XMLSchema")}};
    def.pastaEsquema = QStringLiteral("../conciliacoes/");
    def.esquema = m_dm.SCHEMA_CONCILIA_MENSAL;
    def.tipoDocumento = enviadas(false) > 0 ? QStringLiteral("Complemento de Conciliações Bancárias")
                                            : QStringLiteral("Conciliações Bancárias Mensais");
    DocumentoMensal doc(m_dm, def);
    auto raiz = doc.cria<CB::TXMLConciliacoesBancarias_t>();
    doc.descritor(raiz);

    // The account rows are committed inside this call. A later cancel leaves them stored; the
    // accounts are still in SIT 'S', so the next run for the month reads them again and replaces
    // the rows.
    if (!fasesContas(raiz))
        return false;
    m_dm.processaMensagens();
    if (m_dm.CANCELA())
        return false;
    QStringList enviadas;
    if (!faseDomicilios(raiz, enviadas))
        return false;
    if (m_erro)
        doc.marcaProblema();
    // Written with no transaction open: its question and its boxes hold nothing on the server.
    if (!doc.grava())
        return false;
    // The sent marks and locks are kept only once the file is on disk, and only for a run free of errors.
    if (m_erro)
        return true;
    db::Transaction t(m_con);
    // One transaction holds all the marks: if one update fails, the rollback leaves the listed
    // accounts in SIT 'S', to be picked up again by a later run.
    try {
        for (const QString &conta : std::as_const(enviadas))
            marcaEnviada(conta);
        t.commit();
    } catch (const db::Error &e) {
        return falhaGravacao(&t, e.message());
    }
    return true;
}

bool Construtor::fasesContas(const xmlbind::Ref<CB::TXMLConciliacoesBancarias_t> &raiz)
{
    // Everything is read, checked and worded before anything is written: a "Cancelar?" or a box of
    // this phase waits with no transaction open, and a "Sim" finds nothing written.
    const QString juncao = QStringLiteral(" JOIN DESCON D ON D.CONTA = P.CONTA JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA");
    const QVariantMap params{{QStringLiteral("D"), m_data}, {QStringLiteral("ENT"), m_dm.ENTIDADE.toInt()},
                             {QStringLiteral("MM"), m_mm}};
    // DISTINCT is needed because CONCILIA can return several rows for an account, such as its
    // balances of groups 0 and 5. The result is read further down from m_dm.cds.QRGERAL.
    m_dm.sql(QStringLiteral("DomicilioBancario"),
             QStringLiteral("SELECT DISTINCT P.CONTA FROM CONCILIA(:D) P") + juncao
                 + QStringLiteral(" JOIN DESCON_CONCILIA C ON C.CONTA = P.CONTA WHERE ") + SemContabil3111
                 + QStringLiteral(" AND ") + filtroEntidade() + QStringLiteral(" AND C.SIT = 'S' AND C.MES = :MM ORDER BY P.CONTA"),
             params);
    // Keyed by the trimmed account code, the same form that lista uses, or the lookup in leConta
    // would miss. An account with no balance row is absent here and gets default amounts there.
    QMap<QString, QPair<db::Money, db::Money>> saldos;
    {
        db::Query q(m_con, QStringLiteral("SELECT P.CONTA, P.GRUPO, CAST(SUM(P.SALDO) AS NUMERIC(14,2)) FROM CONCILIA(:D) P")
                               + juncao + QStringLiteral(" WHERE ") + SemContabil3111 + QStringLiteral(" AND ")
                               + filtroEntidade() + QStringLiteral(" AND P.GRUPO IN (0, 5) GROUP BY P.CONTA, P.GRUPO"));
        q.bind(QStringLiteral("D"), m_data);
        q.bind(QStringLiteral("ENT"), m_dm.ENTIDADE.toInt());
        for (q.open(); !q.eof(); q.next()) {
            // The first row of an account creates the pair and each row fills only its own half,
            // so the order of groups 0 and 5 does not matter.
            auto &s = saldos[q.field(0).asString().trimmed()];
            (q.field(1).asInt() == 0 ? s.first : s.second) = q.field(2).asMoney();
        }
    }
    if (m_dm.CANCELA())
        return false;
    // `sql` has logged a list it could not read; that is not a month with nothing to declare.
    if (!m_dm.cds.QRGERAL || !m_dm.cds.QRGERAL->isActive())
        return false;
    ClientDataSet &contas = *m_dm.cds.QRGERAL;
    // With nothing selected the document carries a negative declaration and the phase counts as
    // done: no stored row is touched, and executa goes on to the next phase.
    if (contas.isEmpty()) {
        raiz->Set_DeclaracaoNegativa(QStringLiteral("Nenhum dado a declarar"));
        m_dm.alteraStatusXML(TdmMensais::StatusGerado);
        return true;
    }
    // The codes are copied out first, so that the long loop below does not depend on the position
    // or content of the data module's shared result.
    QStringList lista;
    for (contas.first(); !contas.eof(); contas.next())
        lista << contas.field(QStringLiteral("CONTA")).asString().trimmed();
    // An account missing from DESCON keeps no entry: only its old rows go.
    QList<std::pair<QString, std::optional<ContaLida>>> lidas;
    try {
        for (const QString &conta : lista) {
            m_dm.processaMensagens();
            if (m_dm.CANCELA())
                return false;
            lidas.append({conta, leConta(conta, saldos)});
            m_dm.atualizaProgressBar(m_dm.tela.Progresso, -1, -1, true, false);
        }
        // Catches a cancel during the last account, where leConta may have returned only part of
        // the items; without this test that partial list would be stored.
        if (m_dm.CANCELA())
            return false;
    } catch (const db::Error &e) {
        return falhaGravacao(nullptr, e.message());
    }
    // The history rows, whole: no question is asked and no box waits while this unit of work lives.
    db::Transaction t(m_con);
    // One transaction covers all accounts: a failure at the last one also undoes the deletes and
    // inserts of those before it, so the earlier history remains as it was.
    try {
        for (const auto &[conta, lida] : std::as_const(lidas))
            gravaConta(conta, lida ? &*lida : nullptr);
        t.commit();
    } catch (const db::Error &e) {
        return falhaGravacao(&t, e.message());
    }
    return true;
}

void Construtor::gravaConta(const QString &conta, const ContaLida *lida)
{
    const QVariantMap chave{{QStringLiteral("EX"), m_exerc}, {QStringLiteral("MM"), m_mm}, {QStringLiteral("C"), conta}};
    // Movement rows go before the account row they belong to, and are inserted after it further
    // down. Deleting first makes a repeated run for the same year and month replace its rows
    // instead of doubling them.
    for (const char *tabela : {"ADP_CONCILIAMOV", "ADP_CONCILIA"}) {
        db::Query d(m_con, QStringLiteral("DELETE FROM %1 WHERE EXERC = :EX AND MES = :MM AND CONTA_PLAV = :C")
                               .arg(QLatin1String(tabela)));
        d.bindAll(chave);
        d.exec();
    }
    if (!lida)
        return;
    db::Query i(m_con, QStringLiteral("INSERT INTO ADP_CONCILIA (CONTA_PLAV, EXERC, MES, BANCO, CONTA_XML, DV_CONTA_XML, "
                                      "AGENCIA_XML, DV_AGENCIA_XML, SALDO_BANCO, SALDO_CONTABIL) VALUES (:C, :EX, :MM, :B, "
                                      ":CX, :DVC, :AG, :DVA, :SB, :SC)"));
    i.bindAll(chave);
    i.bind(QStringLiteral("B"), lida->banco);
    i.bind(QStringLiteral("CX"), lida->numero);
    // An empty check digit is stored as null; Domicilio::filtro and the grouping query in
    // faseDomicilios treat null and empty alike.
    i.bind(QStringLiteral("DVC"), lida->dvConta.isEmpty() ? QVariant() : QVariant(lida->dvConta));
    i.bind(QStringLiteral("AG"), lida->agencia);
    i.bind(QStringLiteral("DVA"), lida->dvAgencia.isEmpty() ? QVariant() : QVariant(lida->dvAgencia));
    i.bind(QStringLiteral("SB"), lida->saldo.first);
    i.bind(QStringLiteral("SC"), lida->saldo.second);
    i.exec();
    db::Query m(m_con, QStringLiteral("INSERT INTO ADP_CONCILIAMOV (CODMOV, CONTA_PLAV, EXERC, MES, TIPO_TAG, HISTORICO, "
                                      "DATA, VALOR) VALUES (0, :C, :EX, :MM, :T, :H, :DT, :V)"));
    for (const ContaLida::Item &item : lida->itens) {
        m.bindAll(chave);
        m.bind(QStringLiteral("T"), item.tipo);
        m.bind(QStringLiteral("H"), item.historico);
        m.bind(QStringLiteral("DT"), item.data);
        m.bind(QStringLiteral("V"), item.valor);
        m.exec();
    }
}

// Builds the stored form of one account without writing anything. Data errors are logged through
// erro and the reading continues, so the account still gets an entry; only a missing DESCON row
// gives nullopt.
std::optional<ContaLida> Construtor::leConta(const QString &conta,
                                             const QMap<QString, QPair<db::Money, db::Money>> &saldos)
{
    db::Query c(m_con, QStringLiteral("SELECT FIRST 1 * FROM DESCON WHERE CONTA = :C"));
    c.bind(QStringLiteral("C"), conta);
    c.open();
    if (c.eof())
        return std::nullopt;

    ContaLida lida;
    QString &banco = lida.banco;
    banco = c.field(QStringLiteral("BANCO")).asString().trimmed();
    // A missing bank code is an error like an unknown one, never a made-up bank.
    if (banco.isEmpty() || !m_dm.VALIDA_BANCO(banco)) {
        erro(QStringLiteral("ERRO: MÓDULO CONTAS - CONTA CORRENTE - ") + c.field(QStringLiteral("CONTA")).asString().trimmed()
             + QStringLiteral(" BANCO INVÁLIDO->") + banco);
        // The account is still read and stored, under 999, while the error flag keeps the run from
        // marking any account as sent.
        m_dm.alteraStatusXML(TdmMensais::StatusProblema);
        banco = QStringLiteral("999");
    }
    const QString contaXml = c.field(QStringLiteral("CONTA_XML")).asString().trimmed();
    QString &numero = lida.numero, &dvConta = lida.dvConta;
    if (!contaXml.isEmpty()) {
        numero = contaXml;
        dvConta = c.field(QStringLiteral("DV_CONTA_XML")).asString().trimmed();
    } else {
        // Without CONTA_XML the plan code stands in: its last character becomes the check digit
        // and the rest goes through SoNumeros. For 12345-6 that is the text 12345- and the digit
        // 6.
        numero = SoNumeros(conta.left(conta.size() - 1));
        dvConta = UltimoCaractere(conta);
    }
    const QString agenciaXml = c.field(QStringLiteral("AGENCIA_XML")).asString().trimmed();
    QString &agencia = lida.agencia, &dvAgencia = lida.dvAgencia;
    if (!agenciaXml.isEmpty()) {
        agencia = agenciaXml;
        dvAgencia = c.field(QStringLiteral("DVAGENCIA_XML")).asString().trimmed();
    } else {
        const QString digitos = SoNumeros(c.field(QStringLiteral("AGENCIA")).asString());
        // The number comes from the first four digits and the check digit from the sixth, or 0
        // when there are fewer than six: 123456 gives 1234, before PreencheZeros, and 6.
        agencia = PreencheZeros(5, digitos.left(4));
        dvAgencia = digitos.size() >= 6 ? digitos.mid(5, 1) : QStringLiteral("0");
    }
    lida.saldo = saldos.value(conta);

    // Postings that agree in all of these columns are one item.
    db::Query q(m_con, QStringLiteral(
        "SELECT P.GRUPO, P.DTLAN, P.NOME, P.NOMEGRUPO, P.CHEQN, P.NTRANSF, P.ORDPG, O.ORDPGSEQ, F.INSMF, "
        "TR.CONTAORIGEM, TR.CONTADESTINO, DORI.CONTA_XML AS XML_ORIGEM, DDES.CONTA_XML AS XML_DESTINO, "
        "CAST(SUM(COALESCE(P.CREDI, 0)) AS NUMERIC(18,2)) AS CREDI, CAST(SUM(COALESCE(P.DEBIT, 0)) AS NUMERIC(18,2)) AS DEBIT "
        "FROM CONCILIA_TRESKA(:D) P JOIN DESCON D ON D.CONTA = P.CONTA "
        "LEFT JOIN ORDPAG O ON O.ORDPG = P.ORDPG LEFT JOIN DESFOR F ON F.CODIF = O.CODIF "
        "LEFT JOIN TRANSFERENCIA TR ON TR.NTRANSF = P.NTRANSF "
        "LEFT JOIN DESCON DORI ON DORI.CONTA = TR.CONTAORIGEM LEFT JOIN DESCON DDES ON DDES.CONTA = TR.CONTADESTINO "
        "WHERE ") + SemContabil3111 + QStringLiteral(" AND P.GRUPO NOT IN (0, 5) AND P.CONTA = :C "
        "GROUP BY P.CONTA, P.GRUPO, P.NOME, P.NOMEGRUPO, P.DTLAN, P.CHEQN, P.ORDPG, F.INSMF, TR.CONTAORIGEM, "
        "TR.CONTADESTINO, DORI.CONTA_XML, DDES.CONTA_XML, P.NTRANSF, O.ORDPGSEQ "
        "ORDER BY P.GRUPO, P.DTLAN, P.CHEQN"));
    // The left joins keep postings that have no payment order or transfer; groups 0 and 5 are left
    // out because they are the balances read in fasesContas.
    q.bind(QStringLiteral("D"), m_data);
    q.bind(QStringLiteral("C"), conta);
    for (q.open(); !q.eof(); q.next()) {
        m_dm.processaMensagens();
        if (m_dm.CANCELA())
            return lida;
        // Item is the header's struct, with kind and amount only, not ContaLida::Item, which adds
        // the text and the date.
        const Item item = TipoItem(q.field(QStringLiteral("GRUPO")).asInt(), q.field(QStringLiteral("CREDI")).asMoney(),
                                   q.field(QStringLiteral("DEBIT")).asMoney());
        // The query excludes only groups 0 and 5, so a group outside 1 to 4 can reach this point.
        // Its posting is logged and left out of the account's items.
        if (item.tipo == 0) {
            erro(QStringLiteral("Erro: Lançamento do grupo ") + q.field(QStringLiteral("GRUPO")).asString()
                 + QStringLiteral(" sem tipo de conciliação (Conta: ") + conta + QLatin1Char(')'));
            continue;
        }
        const QString doc = q.field(QStringLiteral("CHEQN")).asString().trimmed();
        const QString nome = q.field(QStringLiteral("NOME")).asString().trimmed();
        QString historico;
        // A transfer takes precedence: a posting with both a transfer and a payment order is
        // worded as a transfer.
        if (q.field(QStringLiteral("NTRANSF")).asInt64() != 0) {
            // Prefers the number in DESCON.CONTA_XML and falls back to the transfer's own account
            // code when that is empty.
            const auto ouCodigo = [&](const char *xml, const char *codigo) {
                const QString x = q.field(QLatin1String(xml)).asString().trimmed();
                return x.isEmpty() ? q.field(QLatin1String(codigo)).asString().trimmed() : x;
            };
            historico = QStringLiteral("DOC N.º ") + (doc.isEmpty() ? QStringLiteral("000000") : doc) + QStringLiteral(" - ")
                        + (nome.isEmpty() ? q.field(QStringLiteral("NOMEGRUPO")).asString().trimmed() : nome)
                        + QStringLiteral(" - TRANSF DA CONTA ") + ouCodigo("XML_ORIGEM", "CONTAORIGEM")
                        + QStringLiteral(" PARA ") + ouCodigo("XML_DESTINO", "CONTADESTINO");
        } else if (q.field(QStringLiteral("ORDPG")).asInt64() != 0) {
            const QString insmf = q.field(QStringLiteral("INSMF")).asString().trimmed();
            const QString seq = q.field(QStringLiteral("ORDPGSEQ")).asString().trimmed();
            historico = QStringLiteral("DOC.FINANC. ") + doc + QStringLiteral(" - ") + nome
                        + QStringLiteral(" - DOC.FORNECEDOR ") + (insmf.isEmpty() ? QString(18, QLatin1Char('0')) : insmf)
                        + QStringLiteral(" - ORDEM PAG. ") + (seq.isEmpty() ? QStringLiteral("000000") : seq);
        } else {
            historico = QStringLiteral("DOC N.º ") + doc + QStringLiteral(" - ") + nome;
        }
        // The text is cut to 255 characters here, and domicilio later groups by this stored text,
        // so two histories of a domicile that differ only beyond that point become one item if
        // kind and date agree.
        lida.itens.append({item.tipo, historico.left(255), q.field(QStringLiteral("DTLAN")).value(), item.valor});
    }
    return lida;
}

// Reads and words the domiciles; the accounts to mark as sent are only listed, for the unit of work
// that follows the file.
bool Construtor::faseDomicilios(const xmlbind::Ref<CB::TXMLConciliacoesBancarias_t> &raiz, QStringList &enviadas)
{
    // Read completely before the loop, since domicilio runs queries of its own. Accounts with the
    // same five identifying values are summed into one entry: bank balances of 100 and 50 under
    // one domicile give 150.
    QList<std::tuple<Domicilio, db::Money, db::Money>> grupos;
    {
        db::Query q(m_con, QStringLiteral(
            "SELECT A.BANCO, COALESCE(A.CONTA_XML, ''), COALESCE(A.DV_CONTA_XML, ''), COALESCE(A.AGENCIA_XML, ''), "
            "COALESCE(A.DV_AGENCIA_XML, ''), COALESCE(SUM(CAST(A.SALDO_BANCO AS NUMERIC(14,2))), 0), "
            "COALESCE(SUM(CAST(A.SALDO_CONTABIL AS NUMERIC(14,2))), 0) FROM ADP_CONCILIA A "
            "JOIN DESCON D ON D.CONTA = A.CONTA_PLAV JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA "
            "JOIN DESCON_CONCILIA C ON C.CONTA = A.CONTA_PLAV WHERE A.EXERC = :EX AND A.MES = :MM AND ")
            + filtroEntidade() + QStringLiteral(" AND C.SIT = 'S' AND C.MES = :MM GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 4, 2"));
        q.bind(QStringLiteral("EX"), m_exerc);
        q.bind(QStringLiteral("MM"), m_mm);
        q.bind(QStringLiteral("ENT"), m_dm.ENTIDADE.toInt());
        for (q.open(); !q.eof(); q.next()) {
            Domicilio d{q.field(0).asString().trimmed(), q.field(1).asString().trimmed(), q.field(2).asString().trimmed(),
                        q.field(3).asString().trimmed(), q.field(4).asString().trimmed()};
            grupos.append({d, q.field(5).asMoney(), q.field(6).asMoney()});
        }
    }
    try {
        for (const auto &[d, banco, contabil] : grupos) {
            m_dm.processaMensagens();
            // A cancelled reconciliation marks nothing as sent and writes no file.
            if (m_dm.CANCELA())
                return false;
            domicilio(raiz, d, banco, contabil, enviadas);
        }
        // A cancel inside the last domicile ends its item loop early; this test keeps the
        // half-filled element from reaching the file.
        if (m_dm.CANCELA())
            return false;
    } catch (const db::Error &e) {
        return falhaGravacao(nullptr, e.message());
    }
    return true;
}

// Fills one Conciliacao element from the stored rows and then checks the balance. An unbalanced
// domicile stays in the document; it is logged and its accounts are not added to enviadas.
void Construtor::domicilio(const xmlbind::Ref<CB::TXMLConciliacoesBancarias_t> &raiz, const Domicilio &d, db::Money banco,
                           db::Money contabil, QStringList &enviadas)
{
    auto c = raiz->Get_Conciliacao()->Add();
    auto dom = c->Get_DomicilioBancario();
    dom->Set_Banco(d.banco);
    dom->Set_Agencia(d.agencia);
    if (!d.dvAgencia.isEmpty())
        dom->Set_DVAgencia(d.dvAgencia);
    dom->Set_ContaCorrente(d.conta);
    if (!d.dvConta.isEmpty())
        dom->Set_DVContaCorrente(d.dvConta);
    c->Set_SaldoBanco(banco.toString(2));
    c->Set_SaldoContabil(contabil.toString(2));

    // Indexed by kind, 1 to 4, with slot 0 unused. The default branch of the switch skips other
    // kinds before the index is used.
    db::Money totais[5];
    {
        db::Query q(m_con, QStringLiteral("SELECT M.TIPO_TAG, M.DATA, M.HISTORICO, SUM(M.VALOR) FROM ADP_CONCILIAMOV M JOIN "
                                          "ADP_CONCILIA A ON A.CONTA_PLAV = M.CONTA_PLAV AND A.EXERC = M.EXERC AND A.MES = "
                                          "M.MES WHERE M.EXERC = :EX AND M.MES = :MM AND ")
                               + d.filtro(QStringLiteral("A"))
                               + QStringLiteral(" GROUP BY M.TIPO_TAG, M.DATA, M.HISTORICO ORDER BY M.TIPO_TAG, M.DATA, M.HISTORICO"));
        q.bind(QStringLiteral("EX"), m_exerc);
        q.bind(QStringLiteral("MM"), m_mm);
        d.vincula(q);
        for (q.open(); !q.eof() && !m_dm.CANCELA(); q.next()) {
            m_dm.processaMensagens();
            const int tipo = q.field(0).asInt();
            xmlbind::Ref<CB::TXMLEventoAjuste_tList> lista;
            switch (tipo) {
            case 1: lista = c->Get_ValoresCredContabNaoBanco(); break;
            case 2: lista = c->Get_ValoresDebContabNaoBanco(); break;
            case 3: lista = c->Get_ValoresCredBancoNaoContab(); break;
            case 4: lista = c->Get_ValoresDebBancoNaoContab(); break;
            default: continue;
            }
            auto item = lista->Add();
            const db::Money valor = q.field(3).asMoney();
            // Counted before the date is checked: an item with a missing date still enters the
            // totals and keeps its amount in the document, so the date error does not also show up
            // as a balance difference.
            totais[tipo] += valor;
            const QString historico = q.field(2).asString();
            const QDate data = q.field(1).asDate();
            try {
                item->Set_Historico(historico);
                // A missing date is reported, not written as a made-up day.
                if (q.field(1).isNull() || !data.isValid())
                    throw std::runtime_error("data de lançamento não informada");
                item->Set_Data(data.toString(QStringLiteral("yyyy-MM-dd")));
            } catch (const std::exception &e) {
                erro(QStringLiteral("Erro Histórico Conta: ") + d.conta + QStringLiteral("\r Histórico: ") + historico
                     + QStringLiteral("\r  Erro: ") + QString::fromUtf8(e.what()));
            }
            if (data.isValid() && data.year() > m_dm.Ano.toInt())
                erro(QStringLiteral("Erro: A data de lançamento não pode ser superior ao exercício (Conta: ") + d.conta
                     + QLatin1Char(')'));
            item->Set_Valor(valor.toString(2));
        }
    }
    // Both sides must meet once each balance takes in its own adjustments. Bank 100 with 30 of
    // kind 1 and 10 of kind 2 gives 120; accounting 150 with 30 of kind 4 also gives 120. Both are
    // rounded to four places before they are compared.
    const db::Money ladoBanco = (banco + totais[1] - totais[2]).rounded(4);
    const db::Money ladoContabil = (contabil + totais[3] - totais[4]).rounded(4);

    const QString falha = QStringLiteral("Ocorreram erros na verificação da Conta Bancária: ") + d.conta + QLatin1Char(' ')
                          + d.dvConta + QLatin1Char('.');
    db::Query l(m_con, QStringLiteral("SELECT A.CONTA_PLAV FROM ADP_CONCILIA A WHERE ") + d.filtro(QStringLiteral("A")));
    d.vincula(l);
    l.open();
    if (l.eof()) {
        erro(falha);
        return;
    }
    for (; !l.eof(); l.next()) {
        db::Query c2(m_con, QStringLiteral("SELECT FIRST 1 CONTA FROM DESCON WHERE CONTA = :C"));
        c2.bind(QStringLiteral("C"), l.field(0).asString().trimmed());
        c2.open();
        if (c2.eof()) {
            erro(falha);
            continue;
        }
        const QString conta = c2.field(0).asString().trimmed();
        // The difference is that of the whole domicile, so it is logged once for each account
        // found under it.
        if (ladoBanco != ladoContabil) {
            erro(QStringLiteral("Erro: Existe uma diferença de ") + DecimalCurto(ladoBanco - ladoContabil)
                 + QStringLiteral(" na Conciliação Bancária da Conta: ") + conta + QLatin1Char('.'));
            continue;
        }
        enviadas << conta;
    }
}

// Runs inside the transaction that executa opens. An account listed twice simply gets the same
// values again.
void Construtor::marcaEnviada(const QString &conta)
{
    db::Query s(m_con, QStringLiteral("UPDATE DESCON_CONCILIA SET SIT = 'E' WHERE CONTA = :C AND MES = :MM"));
    s.bind(QStringLiteral("C"), conta);
    s.bind(QStringLiteral("MM"), m_mm);
    s.exec();
    db::Query u(m_con, QStringLiteral("UPDATE DESCON SET TRAVA_CONCILIA = :D WHERE CONTA = :C"));
    // UltimoDiaMes takes the month before the year, whereas QDate takes the year first.
    u.bind(QStringLiteral("D"), QDate(m_exerc.toInt(), m_dm.mes(), UltimoDiaMes(m_dm.mes(), m_exerc.toInt())));
    u.bind(QStringLiteral("C"), conta);
    u.exec();
}

} // namespace

// Has to run before the monthly run calls the builder: with the slot empty, TdmMensais::chama logs
// the document as unavailable.
void Registra()
{
    ConstrutoresMensais::instancia().Conciliacao = Conciliacao;
    TFrmContaConciliacao::Registra();
}

bool Conciliacao(TdmMensais &dm, const QString &data)
{
    return Construtor(dm, data).executa();
}

// Groups 3 and 4 map to kinds 4 and 3, each amount taken in the direction of its kind. Group 3
// with credit 50 and debit 20 starts as kind 4 with -30 and ends as kind 3 with 30.
Item TipoItem(int grupo, db::Money credito, db::Money debito)
{
    Item r;
    switch (grupo) {
    case 1: r = {1, credito - debito}; break;
    case 2: r = {2, debito - credito}; break;
    case 3: r = {4, debito - credito}; break;
    case 4: r = {3, credito - debito}; break;
    // Gives kind 0, which leConta reports as an error.
    default: return {};
    }
    if (r.valor < db::Money()) {
        static const int contraparte[] = {0, 2, 1, 4, 3};
        // The right side is built in full before the assignment, so contraparte is read with the
        // old kind.
        r = {contraparte[r.tipo], -r.valor};
    }
    return r;
}

// Trims the four-decimal text from the right: 100.0000 becomes 100. and then 100. The point stops
// the loop, so zeros of the whole part are kept.
QString DecimalCurto(db::Money valor)
{
    QString t = valor.toString(4);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    // A negative zero loses its sign, so the message does not show -0.
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

} // namespace conciliacao
