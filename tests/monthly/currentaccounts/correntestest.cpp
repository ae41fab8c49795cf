/*
 * Seeds two fixture databases, swaps process-wide hooks for test ones and drives the registered
 * current-account builder as the form would. Rows must be inserted before the run, since the
 * builder reads them from the database. The form state is built on the first use of dm() and kept
 * for the test's later runs, so only month and ticked parts change between them. The destructor
 * puts the hooks back.
 */
#include "correntestest.h"

#include "monthly/currentaccounts/contascorrentes.h"
#include "monthly/generator/documentomensal.h"
#include "shell/generalfunctions.h"
#include "support/goldenfile.h"

#include <QFile>


namespace {
// Indexed by month minus one; the last two entries are the closings 13 and 14. The names also go
// into the file name.
const char *const Meses[] = { "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro",
    "Outubro", "Novembro", "Dezembro", "13º Encerramento Parcial", "14º Encerramento Final" };
}

CorrentesTest::CorrentesTest()
    : fixture::MainDataModule({ QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"),
                                  QStringLiteral("monthly"), QStringLiteral("registers"), QStringLiteral("pension"),
                                  QStringLiteral("reconciliation"), QStringLiteral("chart"),
                                  QStringLiteral("import"), QStringLiteral("currentaccounts") },
          { QStringLiteral("pcasp"), QStringLiteral("pcasp_balance") })
{
    base.insert("CADCLI",
        { { "MEXER", "2024" }, { "CGC", "12.345.678/0001-95" }, { "EMPRESA", 1 }, { "EST", "SP" },
            { "CLNT1", "PREFEITURA" }, { "ADP_TIPOBALANC", "N" }, { "CONSIDERA_ANOANT", "S" } });
    base.insert("TABEMPRESA",
        { { "EMPRESA", 1 }, { "NOME", "PREFEITURA" }, { "TIPO", 1 }, { "CODTRESKA", 10 },
            { "TRAVA", QDate(2024, 12, 31) }, { "TRAVADIARIO", QDate(2024, 12, 31) } });
    base.insert("TABORGAO", { { "PODER", "01" }, { "ORGAO", "02" }, { "CODTRESKA", 2 } });
    base.insert("TABUNIDADE", { { "PODER", "01" }, { "ORGAO", "02" }, { "UNIDADE", "03" }, { "CODTRESKA", 3 } });
    for (const char *g : { "01", "02", "03", "99" })
        base.insert("FONGRUPO", { { "FONGRUPO", g } });
    base.insert("VERSAO", { { "SCRIPT", 15702 }, { "VERSAO", "2024.03.1" } });
    plano.insert("VERSAO", { { "VERSAO", 2120 } });
    // Copied before the registration and the replacements below change the shared instance,
    // because the destructor assigns this copy back.
    m_anteriores = ConstrutoresMensais::instancia();
    RegistraContasCorrentes();
    // Application-code group 999 is the one the registry refuses.
    ConstrutoresMensais::instancia().VerificaGrupoVinculo = [](const QString &g) { return g != QLatin1String("999"); };
    ConstrutoresMensais::instancia().ValidaAplicacao = [](const QString &, const QString &) { return true; };
    DocumentoMensal::Hoje = [] { return QDate(2024, 6, 3); };
    // The answerer is given the list's address; `respostas` is declared before `m_respondedor`, so
    // it outlives it.
    m_respondedor = std::make_unique<ScopedDialogAnswerer>(fixture::respostasPorPrefixo(&respostas));
    DialogService::clearHistory();
}

CorrentesTest::~CorrentesTest()
{
    // Released by hand because `m_mensais` is declared before the widgets: left to member
    // destruction, it would go after the memo, list and boxes its `tela` points to.
    m_mensais.reset();
    m_dm.reset();
    ConstrutoresMensais::instancia() = m_anteriores;
    // The clock is not in the saved registry copy, so it is set back to the system date
    // separately.
    DocumentoMensal::Hoje = [] { return QDate::currentDate(); };
}

TdmMensais &CorrentesTest::dm(int mes)
{
    mainModule();
    // Built once per test, so a value a test sets, as in `dm(1).SIAFI = ...`, survives the dm()
    // call that gera() makes.
    if (!m_mensais) {
        m_mensais = std::make_unique<TdmMensais>();
        memo = std::make_unique<QPlainTextEdit>();
        lista = std::make_unique<QTreeWidget>();
        // Plain pointers: the fixture keeps ownership of the widgets.
        m_mensais->tela.Memo1 = memo.get();
        m_mensais->tela.lstArqs = lista.get();
        for (int p = 0; p < 7; ++p) {
            caixas[p] = std::make_unique<QCheckBox>();
            m_mensais->tela.check[p] = caixas[p].get();
        }
        m_mensais->PreparaExecucao();
        m_mensais->ENTIDADE = QStringLiteral("1");
        m_mensais->Ano = QStringLiteral("2024");
        m_mensais->CAM = saida.path();
        m_mensais->SIAFI = QStringLiteral("6291");
        m_mensais->TCE = QStringLiteral("10");
        m_mensais->CODTRESKA = QStringLiteral("10");
        m_mensais->ANOSCHEMA = QStringLiteral("2024");
        m_mensais->ComboTipoIndex = 0;
        m_mensais->ComboTipoText = QStringLiteral("BALANCETE-ISOLADO");
        m_mensais->CAMPO_ENTIDADE_TRESKA = QStringLiteral(" CONDIA_TCE.UG ");
        m_mensais->GERA_ISOLADO = true;
        m_mensais->gravatabela = true;
    }
    // The combo counts from zero: month 4 gives index 3 and "Abril". `mes` is not checked, and
    // outside 1 to 14 it would read past the table.
    m_mensais->ComboMesIndex = mes - 1;
    m_mensais->ComboMesText = QString::fromUtf8(Meses[mes - 1]);
    m_mensais->VERIFICA_DETALHAMENTO = mes >= 13;
    m_mensais->BtnGerarTag = 0;
    return *m_mensais;
}

bool CorrentesTest::gera(int mes, std::initializer_list<int> partes)
{
    // Must come first, as the first dm() call creates the boxes ticked below.
    TdmMensais &d = dm(mes);
    // Every box is set again, so parts ticked for an earlier run do not carry over.
    for (int p = 0; p < 7; ++p)
        caixas[p]->setChecked(partes.size() == 0);
    // Parts count from 1 to 7, so part 7 is `caixas[6]`.
    for (int p : partes)
        caixas[p - 1]->setChecked(true);
    return ConstrutoresMensais::instancia().contasCorrentes(d);
}

void CorrentesTest::conta(const char *balco, const char *especific, const char *dc, bool fixa)
{
    base.insert("CONPLA_TCE",
        { { "BALCO", balco }, { "TIPO", "A" }, { "D_C", dc }, { "TITCO", "CONTA" }, { "ESPECIFIC", especific },
            { "INVERTE_SALDO", fixa ? "N" : "S" } });
}

// `extra` is a copy, so the caller's map can be reused. The columns set here replace the same keys
// in it, except UG, which stays when given: `{ "UG", 2 }` posts to another entity.
void CorrentesTest::lanca(const char *balco, const QDate &data, int ie, double debito, double credito, QVariantMap extra)
{
    extra.insert("SEQUENCIA", ++m_sequencia);
    extra.insert("UG", extra.value("UG", 1));
    extra.insert("BALCO", balco);
    extra.insert("DATAE", data);
    extra.insert("IE", ie);
    extra.insert("DEBIT", QVariant::fromValue(db::Money::fromDouble(debito)));
    extra.insert("CREDI", QVariant::fromValue(db::Money::fromDouble(credito)));
    extra.insert("DISCRI", "LANCAMENTO");
    base.insert("CONDIA_TCE", extra);
}

void CorrentesTest::receitaArrecadada(const QDate &data, double valor)
{
    // The sheet is inserted once, however many collections a test adds.
    if (base.count(QStringLiteral("RECDIS"), QStringLiteral("FICHA = 5")) == 0)
        base.insert("RECDIS", { { "EMPRESA", 1 }, { "FICHA", 5 }, { "EXTRA", "N" } });
    // The key is the row count plus one: 1 on an empty table, then 2.
    base.insert("RECEIT", { { "PKREC", base.count(QStringLiteral("RECEIT")) + 1 }, { "EMPRESA", 1 }, { "FICHA", 5 },
                              { "DTLAN", data }, { "VAREC", QVariant::fromValue(db::Money::fromDouble(valor)) } });
}

QStringList CorrentesTest::log() const
{
    return m_mensais ? m_mensais->LinhasMemo() : QStringList();
}

QStringList CorrentesTest::perguntas() const
{
    QStringList r;
    for (const auto &d : DialogService::history())
        r << d.text;
    return r;
}

// Month 3 with part 0 gives "BALANCETE-ISOLADO_2024_03_Março_CONTAS-CORRENTES_A.XML"; part 1 adds
// "_Parte1" after the extension. The type and year repeat what dm() sets, so the two must change
// together.
QString CorrentesTest::nomeArquivo(int mes, int parte) const
{
    return QStringLiteral("BALANCETE-ISOLADO_2024_%1_").arg(mes, 2, 10, QLatin1Char('0')) + QString::fromUtf8(Meses[mes - 1])
        + QStringLiteral("_CONTAS-CORRENTES_A.XML") + (parte ? QStringLiteral("_Parte%1").arg(parte) : QString());
}

QByteArray CorrentesTest::arquivo(const QString &nome) const
{
    return goldenfile::readDocument(saida.filePath(nome), VersaoExe().toLatin1());
}

void CorrentesTest::confereGolden(const QString &nome, const QString &golden)
{
    const QString erro = goldenfile::compareWithGolden(arquivo(nome), QStringLiteral(TRESKA_CORRENTES_TEST_DATA "/") + golden);
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
}

qint64 CorrentesTest::linhas(const char *tabela, const QString &where)
{
    return base.count(QLatin1String(tabela), where);
}
