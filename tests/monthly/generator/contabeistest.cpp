/*
 * Prepares two fixture databases, registers the builders and replaces the process-wide hooks for
 * the roll-up and the date, so that a test can run a monthly document builder and examine what it
 * leaves. The first dm() call creates the data module and later calls only move its month, so
 * settings a test made on it persist. pacote() writes to that same module and therefore needs dm()
 * first. After a run, perguntas() reads the dialog history, log() the memo, and arquivo() and
 * existe() the temporary folder.
 */
#include "contabeistest.h"

#include "balance/chart/registrapcasp.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "monthly/generator/construtorescontabeis.h"
#include "monthly/generator/construtoresmensais.h"
#include "monthly/generator/documentomensal.h"
#include "shell/generalfunctions.h"
#include "support/goldenfile.h"

#include <QFile>
#include <QFileInfo>

#include <libxml/parser.h>

namespace {
const char *const Meses[] = { "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto",
    "Setembro", "Outubro", "Novembro", "Dezembro", "13º Encerramento Parcial", "14º Encerramento Final" };
}

ContabeisTest::ContabeisTest(const QStringList &maisEsquemas)
    : fixture::MainDataModule(
        QStringList { QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"),
            QStringLiteral("monthly"), QStringLiteral("registers") }
            + maisEsquemas,
        { QStringLiteral("pcasp"), QStringLiteral("pcasp_balance") })
{
    base.insert("CADCLI",
        { { "MEXER", "2024" }, { "CGC", "12.345.678/0001-95" }, { "EMPRESA", 1 }, { "EST", "SP" },
            { "CLNT1", "PREFEITURA" }, { "ADP_TIPOBALANC", "N" }, { "PCASP", "S" }, { "CONTATCE", "N" },
            { "CARREGA_XML", "N" }, { "ADP_CONV", "N" } });
    // Entities 1 and 2 share court code 10 and entity 3 has 11, so a sum by code must take the
    // first two and leave the third out.
    base.insert("TABEMPRESA", { { "EMPRESA", 1 }, { "NOME", "PREFEITURA" }, { "CODTRESKA", 10 } });
    base.insert("TABEMPRESA", { { "EMPRESA", 2 }, { "NOME", "CÂMARA" }, { "CODTRESKA", 10 } });
    base.insert("TABEMPRESA", { { "EMPRESA", 3 }, { "NOME", "FUNDO" }, { "CODTRESKA", 11 } });
    base.insert("VERSAO", { { "SCRIPT", 15702 }, { "VERSAO", "2024.03.1" } });
    plano.insert("VERSAO", { { "VERSAO", 2120 } });
    plano.insert("ESTADOS_PCASP",
        { { "UF", "SP" }, { "UTILIZA_RECEITA_PADRAO", "S" }, { "UTILIZA_DESPESA_PADRAO", "S" },
            { "UTILIZA_PLANO_PADRAO", "S" }, { "EXERC_INICIAL", "2014" } });
    RegistraPCASP();
    RegistraConstrutoresContabeis();
    ConstrutoresMensais::instancia().CalculaBalancete = [](int mes, int tipo, const QString &entidade) {
        TDmBalanceteTRESKA balancete;
        balancete.Tag = 88;
        balancete.CALCULA_BALANCETE(mes, tipo, entidade);
    };
    DocumentoMensal::Hoje = [] { return QDate(2024, 6, 3); };
    // The answerer gets the address of the list, so answers that responde() appends later still
    // count. m_respostas is declared before m_respondedor and so outlives it.
    m_respondedor = std::make_unique<ScopedDialogAnswerer>(fixture::respostasPorPrefixo(&m_respostas));
    DialogService::clearHistory();
}

ContabeisTest::~ContabeisTest()
{
    // Members die in reverse order of declaration, so without this reset memo and lista would go
    // before m_mensais, which keeps raw pointers to them.
    m_mensais.reset();
    m_dm.reset();
    // The hooks live outside the test object; left in place, they would carry over into the next
    // test of the process.
    ConstrutoresMensais::instancia().CalculaBalancete = nullptr;
    DocumentoMensal::Hoje = [] { return QDate::currentDate(); };
}

TdmMensais &ContabeisTest::dm(int mes)
{
    mainModule();
    if (!m_mensais) {
        m_mensais = std::make_unique<TdmMensais>();
        memo = std::make_unique<QPlainTextEdit>();
        lista = std::make_unique<QTreeWidget>();
        m_mensais->tela.Memo1 = memo.get();
        m_mensais->tela.lstArqs = lista.get();
        m_mensais->PreparaExecucao();
        m_mensais->ENTIDADE = QStringLiteral("1");
        m_mensais->Ano = QStringLiteral("2024");
        m_mensais->CAM = saida.path();
        m_mensais->SIAFI = QStringLiteral("6291");
        m_mensais->TCE = QStringLiteral("10");
        m_mensais->CODTRESKA = QStringLiteral("10");
        m_mensais->ANOSCHEMA = QStringLiteral("2024");
        // Inside the block, so that a later dm() call keeps a joint package already chosen.
        pacote(0);
    }
    m_mensais->ComboMesIndex = mes - 1;
    m_mensais->ComboMesText = QString::fromUtf8(Meses[mes - 1]);
    return *m_mensais;
}

void ContabeisTest::pacote(int tipo)
{
    m_mensais->ComboTipoIndex = tipo;
    m_mensais->CONJUNTO = tipo == 1;
    m_mensais->ComboTipoText
        = tipo == 1 ? QStringLiteral("BALANCETE-CONJUNTO") : QStringLiteral("BALANCETE-ISOLADO");
}

QStringList ContabeisTest::perguntas() const
{
    QStringList r;
    for (const auto &d : DialogService::history())
        r << d.text;
    return r;
}

QStringList ContabeisTest::log() const
{
    return m_mensais ? m_mensais->LinhasMemo() : QStringList();
}

bool ContabeisTest::existe(const QString &nome) const
{
    return QFileInfo::exists(saida.filePath(nome));
}

QByteArray ContabeisTest::arquivo(const QString &nome) const
{
    return goldenfile::readDocument(saida.filePath(nome), VersaoExe().toLatin1());
}

void ContabeisTest::confereGolden(const QString &nome, const QString &golden)
{
    const QString erro
        = goldenfile::compareWithGolden(arquivo(nome), QStringLiteral(TRESKA_CONTABEIS_TEST_DATA "/") + golden);
    // compareWithGolden() reports by text: an empty one means a match.
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
}

void ContabeisTest::lanca(const QDate &data, const QVariantMap &colunas)
{
    QVariantMap v { { "SEQUENCIA", ++m_seqDiario }, { "UG", 1 }, { "BALCO", "111110100" }, { "DATAE", data },
        { "IE", 1 }, { "DEBIT", V(1) }, { "CREDI", V(0) } };
    // Inserting a map replaces the values of keys already there, so a DEBIT in `colunas` takes the
    // place of the default 1.
    v.insert(colunas);
    base.insert("CONDIA_TCE", v);
}
