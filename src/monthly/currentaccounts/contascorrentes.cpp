#include "monthly/currentaccounts/contascorrentes.h"

#include "monthly/currentaccounts/chavesdiario.h"
#include "monthly/currentaccounts/conferenciasdiario.h"
#include "monthly/currentaccounts/contextocontascorrentes.h"
#include "monthly/currentaccounts/motortag.h"
#include "monthly/currentaccounts/tags/tags.h"
#include "monthly/generator/construtoresmensais.h"
#include "monthly/generator/documentomensal.h"
#include "monthly/generator/tdmmensais.h"

#include "db/error.h"
#include "db/query.h"
#include "io/gravaarquivo.h"
#include "db/sqltext.h"
#include "shell/servicosbanco.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

#include <QFile>
#include <QSet>

#include <stdexcept>

namespace {

const QString Atencao = QStringLiteral("Atenção");

QString TextoErro(const std::exception &e)
{
    return TextoErroUsuario(e);
}

QVariantMap Cliente(const QString &colunas)
{
    db::Query q(DM->Conexao, QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM CADCLI"));
    q.open();
    QVariantMap r;
    if (!q.eof())
        for (const db::FieldDef &d : q.fieldDefs())
            r.insert(d.name.toUpper(), q.field(d.name).asString().trimmed());
    return r;
}

// Codes of digits and blanks only, or null: text no collation compares otherwise than byte by byte.
std::optional<QString> codigoSimples(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.userType() != QMetaType::QString)
        return std::nullopt;
    const QString t = db::withoutTrailingBlanks(v.toString());
    for (const QChar c : t)
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char(' '))
            return std::nullopt;
    return t;
}

// The preparation's three conditions below, told row by row from VINGRUPO, VINCODIGO and FONGRUPO
// beside the FONGRUPO register read once; nullopt where a value is not a plain code, and the
// database's own statement decides.
ChavesDiario::Pedido TestePreparo(db::Connection &c)
{
    QSet<QString> fontes;
    bool nulaNoCadastro = false, simples = true;
    db::Query q(c, QStringLiteral("SELECT FONGRUPO FROM FONGRUPO"));
    for (q.open(); !q.eof(); q.next()) {
        const QVariant v = q.field(0).value();
        const std::optional<QString> t = codigoSimples(v);
        if (!t)
            simples = false;
        else if (v.isNull() || !v.isValid())
            nulaNoCadastro = true;
        else
            fontes.insert(*t);
    }
    ChavesDiario::Pedido p;
    p.colunasPreparo = { QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"), QStringLiteral("FONGRUPO") };
    p.preparo = [fontes, nulaNoCadastro, simples](const QVariantList &v) -> std::optional<bool> {
        const std::optional<QString> grupo = codigoSimples(v[0]), codigo = codigoSimples(v[1]), fonte = codigoSimples(v[2]);
        if (!grupo || !codigo || !fonte || !simples)
            return std::nullopt;
        const bool nula = v[2].isNull() || !v[2].isValid();
        const bool vinculo = !v[0].isNull() && !v[1].isNull() && *grupo == QLatin1String("001") && *codigo == QLatin1String("001");
        // NOT IN is never true for a null code, nor beside a null in the register.
        const bool fora = !nula && !nulaNoCadastro && !fontes.contains(*fonte);
        return vinculo || nula || fora;
    };
    return p;
}

// Application and fund-source codes of the entity's journal in the forms the builders read. The rows
// are found first; the lift of the journal lock, the rewrite and the restore are then one transaction,
// so no crash leaves the journal unlocked. In months 1 to 12 the builders read nothing after the
// month's end (the openings take every earlier row, so those stay in); the closing months read the
// whole journal.
void PreparaDiario(TdmMensais &dm, ContextoContasCorrentes &ctx)
{
    const int entidade = dm.ENTIDADE.toInt();
    db::Connection &c = DM->Conexao;
    QVariantMap e { { QStringLiteral("ENTIDADE"), entidade } };
    QString linhas = QStringLiteral(" AND CONDIA_TCE.UG = :ENTIDADE");
    const QString vinculo = QStringLiteral("VINGRUPO='001' AND VINCODIGO='001'");
    const QString nula = QStringLiteral("FONGRUPO IS NULL");
    const QString fora = QStringLiteral("FONGRUPO NOT IN (SELECT FONGRUPO FROM FONGRUPO)");
    QList<QByteArray> chaves;
    if (!dm.ENTIDADE.isEmpty()) {
        if (ctx.mes <= 12) {
            linhas += QStringLiteral(" AND CONDIA_TCE.DATAE <= :FIM");
            e.insert(QStringLiteral("FIM"), ctx.fim);
        }
        // The three updates touch only rows that match one of their conditions before the first
        // runs, so one reading finds them all: none (the usual case once a month was prepared)
        // leaves the journal alone, a few are named to the updates.
        const QString condicao = QStringLiteral("((") + vinculo + QStringLiteral(") OR (") + nula
            + QStringLiteral(") OR (") + fora + QStringLiteral("))");
        // In months 1 to 12 that reading is the one the tags make of the same rows.
        if (ctx.mes <= 12)
            ctx.chavesDiario = LeDiario(dm, ctx, TestePreparo(c));
        if (ctx.chavesDiario && ctx.chavesDiario->preparo()) {
            chaves = *ctx.chavesDiario->preparo();
        } else {
            db::Query q(
                c, QStringLiteral("SELECT CONDIA_TCE.RDB$DB_KEY FROM CONDIA_TCE WHERE ") + condicao + linhas);
            q.bindAll(e);
            for (q.open(); !q.eof() && chaves.size() <= ChavesDiario::Limite; q.next())
                chaves << q.field(0).asBytes();
        }
        if (!chaves.isEmpty()) {
            // The rows change: the tags read the journal again.
            ctx.chavesDiario.reset();
            if (chaves.size() <= ChavesDiario::Limite)
                linhas += QLatin1Char(' ') + ChavesDiario::naLista(chaves);
        }
    }
    // Nothing to rewrite: the lock stays where it is, and no other run waits on its row.
    if (chaves.isEmpty())
        return;
    SemTravaDiario(c, entidade, dm.CONJUNTO, [&] {
        c.exec(
            QStringLiteral("UPDATE CONDIA_TCE SET VINGRUPO='110',VINCODIGO='000' WHERE ") + vinculo + linhas,
            e);
        db::Query g(c, QStringLiteral("SELECT FONGRUPO FROM FONGRUPO WHERE CAST(FONGRUPO AS INTEGER)=1 "));
        g.open();
        QVariantMap p = e;
        p.insert(QStringLiteral("G"), g.eof() ? QString() : g.field(QStringLiteral("FONGRUPO")).asString());
        g.close();
        c.exec(QStringLiteral("UPDATE CONDIA_TCE SET FONGRUPO=:G WHERE ") + nula + linhas, p);
        c.exec(QStringLiteral("UPDATE CONDIA_TCE SET FONGRUPO=:G WHERE ") + fora + linhas, p);
    });
}

// The continuity switch and the journal conversion flag of the client row.
void LeCliente(TdmMensais &dm, int mes)
{
    const QVariantMap c = Cliente(QStringLiteral("SEMXML, CONSIDERA_ANOANT"));
    dm.verificasaldo = true;
    if (mes == 1) {
        if (!c.value(QStringLiteral("SEMXML")).toString().isEmpty())
            dm.verificasaldo = false;
        else if (c.value(QStringLiteral("CONSIDERA_ANOANT")).toString() == QLatin1String("N"))
            dm.verificasaldo = false;
    }
    // Every entity's run of months 10 to 12 writes the one master row: it waits for another run's
    // write and tries again after its commit, so two entities at once do not collide on it.
    if (mes >= 10)
        ComNovaTentativa(
            DM->Conexao, [] { DM->Conexao.exec(QStringLiteral("UPDATE CADCLI SET SEMXML=NULL ")); });
    try {
        dm.CONVERSAO_DIARIO = Cliente(QStringLiteral("CONVERSAO_DIARIO")).value(QStringLiteral("CONVERSAO_DIARIO")).toString()
            == QLatin1String("S");
    } catch (const std::exception &) {
        // The driver's handler tells it, once.
        dm.CONVERSAO_DIARIO = false;
        throw;
    }
}

bool Gera(TdmMensais &dm, ContextoContasCorrentes &ctx, const QString &nome)
{
    const int m = ctx.mes;
    if (!dm.ENTIDADE.isEmpty()) {
        const QString c = CondicaoEntidade(dm.GERA_CODIGO_TRESKA);
        ctx.FiltroAbertura += c;
        ctx.FiltroMovimento += c;
    }
    bool partes[7];
    for (int p = 0; p < 7; ++p)
        partes[p] = dm.verificaCheckBox(p + 1);
    // The tags as the run knows them so far: the journal's reading in the preparation reads along for
    // these; a tag whose table follows the client's flags read later takes nothing of it.
    const auto definicoes = [&] {
        ctx.definicoes.clear();
        for (const TagDaParte &t : TagsContasCorrentes())
            if (partes[t.parte - 1])
                ctx.definicoes << &t.definicao(ctx);
    };
    definicoes();
    // The document bar: the Descritor and one row per tag.
    dm.passosDocumento(1 + int(ctx.definicoes.size()));
    bool valida = false;
    const QString sufixo = SufixoParte(partes, valida);
    // Asked before the journal is read and rewritten: a "Não" keeps the file and touches nothing.
    if (valida && !dm.confirmaSubstituicao(dm.ArquivoSaida(nome + sufixo)))
        return false;
    PreparaDiario(dm, ctx);
    if (!ConfereTravaDiario(dm, ctx))
        return false;

    if (!valida) {
        dm.MsgDialog(QStringLiteral("Marcar apenas 1 parte por vez!"), Atencao, TdmMensais::MB_ICONWARNING);
        return false;
    }

    const QString n = m >= 13 ? QString::number(m) + QLatin1Char('_') : QString();
    dm.SCHEMA_CONTACORR = QStringLiteral("TRESKA_CONTASCORRENTES_") + dm.ANOSCHEMA + QStringLiteral("_A");
    DefinicaoDocumento def;
    def.arquivo = nome + sufixo;
    def.raiz = QStringLiteral("DetalheMovimentoMensal");
    def.caminho = QStringLiteral("dadoscontabeis");
    def.prefixos = { { QStringLiteral("aux"), DocumentoMensal::Namespace(QStringLiteral("auxiliar")) },
        { QStringLiteral("cadc"), DocumentoMensal::Namespace(QStringLiteral("cadastroscontabeis")) } };
    def.pastaEsquema = QStringLiteral("../dadoscontabeis/");
    def.esquema = QStringLiteral("TRESKA_CONTASCORRENTES_") + n + dm.ANOSCHEMA + QStringLiteral("_A");
    def.tipoDocumento = dm.ComboTipoText
        + (m >= 13 ? QStringLiteral("-ENCERRAMENTO-") + QString::number(m) + QStringLiteral("-CONTA-CORRENTE")
                   : QStringLiteral("-CONTA-CORRENTE"));
    def.chave = m >= 13 ? QLatin1Char('_') + QString::number(m) : QString();
    DocumentoMensal documento(dm, def);
    auto raiz = documento.cria<CCA::TXMLCCDetalheMovimentoMensal_t>();
    if (!raiz)
        return false;
    documento.descritor(raiz);

    LeCliente(dm, m);
    ctx.ConversaoDiario = dm.CONVERSAO_DIARIO;
    ctx.ElementoContasCorrentes = raiz->Get_ContasCorrentes()->Add();

    if (partes[0]) {
        AjustaCodigoReceita(dm, ctx);
        if (dm.CANCELA())
            return false;
    }
    definicoes();
    for (const DefinicaoTag *t : std::as_const(ctx.definicoes)) {
        ExecutaTag(dm, ctx, *t);
        if (dm.CANCELA())
            return false;
    }

    // The tags keep their own row states; the document only adds its writer's errors.
    documento.escreve();
    dm.GravaLogPCASPArquivo(documento.caminhoArquivo(), dm.MM(), QStringLiteral("XML_CORRENTE"));
    if (documento.problema())
        dm.alteraStatusXML(TdmMensais::StatusProblema);
    return true;
}

} // namespace

bool GeraContasCorrentes(TdmMensais &dm)
{
    ContextoContasCorrentes ctx;
    const QVariantMap c = Cliente(QStringLiteral("MEXER, VINC_TRESKA, VINC_CRODES_TRESKA, VINC_PREVRECORC_TRESKA"));
    ctx.AnoExercicio = c.value(QStringLiteral("MEXER")).toString();
    const auto s = [&](const char *coluna) { return c.value(QLatin1String(coluna)).toString() == QLatin1String("S"); };
    const FlagsVinculo v = FlagsPorExercicio(
        ctx.AnoExercicio.toInt(), s("VINC_TRESKA"), s("VINC_PREVRECORC_TRESKA"), s("VINC_CRODES_TRESKA"));
    ctx.VincTreska = v.treska;
    ctx.VincPrevRecOrc = v.prevRecOrc;
    ctx.VincCrodes = v.crodes;

    if (dm.ComboMesText.isEmpty()) {
        dm.MsgDialog(QStringLiteral("Informe o mês de referência!"), Atencao, TdmMensais::MB_ICONWARNING);
        return false;
    }
    ctx.mes = dm.mes();
    const bool comEntidade = !dm.ENTIDADE.isEmpty();
    ctx.parametros.insert(QStringLiteral("ENTIDADE"), dm.ENTIDADE.toInt());
    ctx.parametros.insert(QStringLiteral("CODTRESKA"), dm.CODTRESKA.toInt());

    QDate fechamento;
    if (ctx.mes >= 13) {
        // The run entity's closing entry, the latest when there are several.
        QString sql = QStringLiteral("SELECT MAX(DATAE) AS DATAE FROM CONDIA_TCE WHERE IE=34 ");
        if (comEntidade)
            sql += CondicaoEntidade(dm.GERA_CODIGO_TRESKA);
        db::Query q(DM->Conexao, sql);
        if (comEntidade)
            q.bind(dm.GERA_CODIGO_TRESKA ? QStringLiteral("CODTRESKA") : QStringLiteral("ENTIDADE"),
                ctx.parametros.value(dm.GERA_CODIGO_TRESKA ? QStringLiteral("CODTRESKA") : QStringLiteral("ENTIDADE")));
        q.open();
        fechamento = q.eof() ? QDate() : q.field(QStringLiteral("DATAE")).asDate();
        if (!fechamento.isValid()) {
            dm.MsgDialog(QStringLiteral("Não foi encontrado nenhum lançamento de finalização! Portanto não será possível "
                                        "calcular o balancete!"),
                Atencao, TdmMensais::MB_ICONWARNING);
            return false;
        }
    }
    const FiltrosContasCorrentes f
        = MontaFiltros(ctx.mes, ctx.AnoExercicio.toInt(), fechamento, comEntidade, dm.GERA_CODIGO_TRESKA);
    ctx.DataInicial = f.DataInicial;
    ctx.DataFinal = f.DataFinal;
    ctx.inicio = f.inicio;
    ctx.fim = f.fim;
    ctx.FiltroAbertura = f.FiltroAbertura;
    ctx.FiltroPeriodo = f.FiltroPeriodo;
    ctx.FiltroMovimento = f.FiltroMovimento;
    dm.FILTRO_VERIFIC = f.FILTRO_VERIFIC;
    dm.FILTRO_DETALHAMENTO = f.FILTRO_DETALHAMENTO;
    dm.FILTRO_CONTA = f.FILTRO_CONTA;

    // The month's file under the names of earlier versions goes with the batch that puts the new one
    // in place: a run that fails or is not committed leaves it.
    const auto removeAntigos = [&] {
        for (const QString &antigo : { dm.ComboTipoText + QStringLiteral("_CONTASCORRENTES_") + dm.ANOSCHEMA
                     + QStringLiteral("_A") + dm.ComboMesText + QStringLiteral(".XML"),
                 dm.ComboTipoText + QLatin1Char('_') + dm.ANOSCHEMA + QLatin1Char('_') + dm.ComboMesText
                     + QStringLiteral("_CONTAS-CORRENTES_A.XML") }) {
            const QString caminho = dm.ArquivoSaida(antigo);
            if (QFile::exists(caminho))
                RemoveArquivoGerado(caminho);
        }
    };
    const QString nome = NomeArquivoContasCorrentes(dm.ComboTipoText, dm.ANOSCHEMA, ctx.mes, dm.ComboMesText);
    dm.alteraLabel(nome);
    dm.processaMensagens();
    dm.atualizaProgressBar(dm.tela.Progresso, 0, 1, false, false);

    try {
        if (!Gera(dm, ctx, nome))
            return false;
        removeAntigos();
        return true;
    } catch (const FileCreateError &) {
        // A file the disk refused is the run's to tell, in its end box.
        throw;
    } catch (const std::exception &e) {
        const QString texto = TextoErro(e);
        if (texto.contains(QLatin1String("Field")) && texto.toUpper().contains(QLatin1String("NOT FOUND"))) {
            dm.VER_ERRO(texto);
        } else {
            dm.adicionaLinhaMemo(QStringLiteral("ERRO: ") + texto);
            dm.MsgDialog(texto, Atencao, TdmMensais::MB_ICONWARNING);
        }
        return false;
    }
}

void RegistraContasCorrentes()
{
    ConstrutoresMensais::instancia().contasCorrentes = [](TdmMensais &dm) { return GeraContasCorrentes(dm); };
}
