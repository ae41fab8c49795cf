/*
 * Builds the world a monthly run needs and tears it down again. The constructor fills the
 * databases, the configuration folder and the dialog answers; the data modules follow at the first
 * dm() call, so rows a test inserts before that are already there when they open. A test then
 * installs the recording builders, fills the run's fields with preparaRun and starts the run on
 * dm(). What happened is read back from chamadas, the dialog history, the widgets and the tables.
 * The builder table and TRESKA_CONFIG_DIR are shared by the whole process, so the destructor has
 * to put both back.
 */
#include "mensaistestbase.h"

#include "db/query.h"
#include "io/gravaarquivo.h"

#include <QDate>
#include <QDir>
#include <QFile>

MensaisTest::MensaisTest()
    : fixture::MainDataModule({ QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"),
                                  QStringLiteral("monthly") },
          { QStringLiteral("pcasp"), QStringLiteral("pcasp_balance") })
{
    // A copy of the process-wide table, taken before a test can replace its builders; the
    // destructor assigns it back.
    m_anteriores = ConstrutoresMensais::instancia();
    qputenv("TRESKA_CONFIG_DIR", m_config.path().toUtf8());
    QDir(m_config.path()).mkpath(QStringLiteral("saida"));
    // DIR2024 carries the same year as MEXER in the CADCLI row below; a test that moves to another
    // exercise needs its own key here.
    escreveIni({ { QStringLiteral("DIR2024"), saida() },
        { QStringLiteral("SIAFI_CODIGO"),
            QStringLiteral("SP-SAO-JOAO-DA-SERRA-00000000"
                           "3456"
                           "-0000000000") } });
    base.insert("CADCLI",
        { { "MEXER", "2024" }, { "CGC", Cnpj }, { "EMPRESA", 1 }, { "EST", "SP" }, { "CLNT1", "PREFEITURA" },
            { "ADP_TIPOBALANC", "N" }, { "CONSIDERA_ANOANT", "S" }, { "TRAVA", QDate(2024, 1, 31) },
            { "TRAVADIARIO", QDate(2024, 1, 31) } });
    base.insert("TABEMPRESA",
        { { "EMPRESA", 1 }, { "NOME", "PREFEITURA" }, { "TIPO", 2 }, { "CODTRESKA", 10 },
            { "GERA_TRESKA", "S" } });
    // Entities 1 and 2 share CODTRESKA 10 and have GERA_TRESKA "S"; entity 3 differs in both, so a
    // run can be checked for which entities it takes.
    base.insert("TABEMPRESA",
        { { "EMPRESA", 2 }, { "NOME", "CÂMARA" }, { "TIPO", 2 }, { "CODTRESKA", 10 },
            { "GERA_TRESKA", "S" } });
    base.insert("TABEMPRESA",
        { { "EMPRESA", 3 }, { "NOME", "AUTARQUIA" }, { "TIPO", 1 }, { "CODTRESKA", 11 },
            { "GERA_TRESKA", "N" } });
    base.insert("VERSAO", { { "SCRIPT", 15702 }, { "VERSAO", "2024.1" } });
    plano.insert("VERSAO", { { "VERSAO", 2120 } });
    // The script is read at each dialog, so a test may change respostas between runs. The map is
    // sorted, so of two prefixes that both fit the shorter one wins: "Erro" is met before "Erro
    // ao".
    m_respostas = std::make_unique<ScopedDialogAnswerer>([this](const DialogRequest &r) {
        for (const auto &[prefixo, resultado] : respostas) {
            if (r.text.startsWith(prefixo))
                return resultado;
        }
        return (r.buttons & Dlg::Yes) ? int(Dlg::ResultYes) : int(Dlg::ResultOk);
    });
    // From here on textos() holds just the dialogs raised after the set-up.
    DialogService::clearHistory();
}

MensaisTest::~MensaisTest()
{
    // The module keeps plain pointers to the widgets, which are declared after it and would be
    // destroyed first; resetting it here avoids that. It goes before the main module it was
    // created on top of.
    m_mensais.reset();
    m_dm.reset();
    ConstrutoresMensais::instancia() = m_anteriores;
    qunsetenv("TRESKA_CONFIG_DIR");
}

// Replaces the whole file, so keys from an earlier call do not survive. The text is written as
// Latin-1 with CRLF line ends; a value with characters outside Latin-1 would lose them.
void MensaisTest::escreveIni(const std::map<QString, QString> &chaves)
{
    const QString arquivo = m_config.path() + QStringLiteral("/TRESKA.INI");
    QFile::remove(arquivo);
    if (chaves.empty())
        return;
    QString texto = QLatin1Char('[') + Cnpj + QStringLiteral("]\r\n");
    for (const auto &[chave, valor] : chaves)
        texto += chave + QLatin1Char('=') + valor + QStringLiteral("\r\n");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toLatin1());
}

TdmMensais &MensaisTest::dm()
{
    // The main module has to exist before TdmMensais is constructed. Later calls return the same
    // object, with whatever state earlier runs left in it.
    if (!m_mensais) {
        mainModule();
        m_mensais = std::make_unique<TdmMensais>();
        abas.addTab(new QWidget, QStringLiteral("Log Arquivos"));
        abas.addTab(new QWidget, QStringLiteral("Log Erros"));
        TTela &t = m_mensais->tela;
        t.lblarqatu = &lbl;
        t.lstArqs = &lista;
        t.Memo1 = &memo;
        t.page = &abas;
        t.btnGerar = &gerar;
        // Opening the stored month is replaced by an entry in chamadas, such as "ARMAZENADO 05 1",
        // in order with the builders' names.
        m_mensais->abreArmazenado = [this](const QString &mes, const QString &codigo, bool) {
            chamadas << QStringLiteral("ARMAZENADO ") + mes + QLatin1Char(' ') + codigo;
        };
    }
    return *m_mensais;
}

void MensaisTest::preparaRun(int mes, int tipo, std::initializer_list<int> itens)
{
    TdmMensais &d = dm();
    d.ENTIDADE = QStringLiteral("1");
    d.CNPJ_CLI = Cnpj;
    // The index counts from zero while the text counts from one: 4 gives "Mês 5", the month stored
    // as "05". A negative index stands for no choice and leaves the text empty.
    d.ComboMesIndex = mes;
    d.ComboMesText = mes >= 0 ? QStringLiteral("Mês %1").arg(mes + 1) : QString();
    d.ComboTipoIndex = tipo;
    d.CONJUNTO = tipo == 1;
    // The values in `itens` are positions in this array, so { 1, 2, 3 } ticks accounting accounts,
    // current accounts and bank reconciliation. They must stay within 0 to 4; nothing checks them.
    bool *flags[] = { &d.ckCadContabeisChecked, &d.ckContaContabilChecked, &d.ckContaCorrenteChecked,
        &d.ckConciBancariaChecked, &d.ckFundoInvestChecked };
    // The module is reused between runs, so ticks of the previous run are cleared first.
    for (bool *f : flags)
        *f = false;
    for (int i : itens)
        *flags[i] = true;
    d.BtnGerarTag = 0;
    d.PreparaExecucao();
}

void MensaisTest::instalaConstrutores()
{
    ConstrutoresMensais &c = ConstrutoresMensais::instancia();
    // Makes one builder body per name. gravam, durante and falhas are looked up when the builder
    // runs, not when it is installed, so a test may fill them after this call.
    const auto registra = [this](const QString &nome) {
        return [this, nome](TdmMensais &d) {
            chamadas << nome;
            if (gravam.contains(nome))
                GravaArquivoGerado(saida() + QLatin1Char('/') + nome + QStringLiteral(".XML"), "novo");
            // Runs after the file was handed to the writer and before the result is chosen, so a
            // hook can disturb the output folder or the connection at that moment.
            if (durante)
                durante(nome);
            const auto f = falhas.find(nome);
            if (f == falhas.end())
                return true;
            if (!f->second.isEmpty())
                d.adicionaLinhaMemo(f->second);
            return false;
        };
    };
    const auto simples = registra(QStringLiteral("CONTABIL"));
    c.ContasContabeis = simples;
    c.contasCorrentes = registra(QStringLiteral("CORRENTE"));
    const auto cad = registra(QStringLiteral("CADASTRO"));
    // The slots take differing parameters; the small adapters drop the extra ones, so chamadas
    // records the name but not the month passed.
    c.cadastros = [cad](TdmMensais &d, const QString &) { return cad(d); };
    const auto con = registra(QStringLiteral("CONCILIA"));
    c.Conciliacao = [con](TdmMensais &d, const QString &) { return con(d); };
    const auto fundo = registra(QStringLiteral("FUNDOINVCAD"));
    c.FundoInvestCad = [fundo](TdmMensais &d, const QString &, const QString &) { return fundo(d); };
    const auto mov = registra(QStringLiteral("FUNDOINVMOV"));
    c.FundoInvestMov = [mov](TdmMensais &d, const QString &) { return mov(d); };
    const auto rec = registra(QStringLiteral("DRPA"));
    c.RecFundoInvest = [rec](TdmMensais &d, const QString &) { return rec(d); };
    const auto rent = registra(QStringLiteral("DREI"));
    c.Rentabilidade = [rent](TdmMensais &d, const QString &) { return rent(d); };
    const auto cadp = registra(QStringLiteral("CADPARC"));
    c.CadParcRPPS = [cadp](TdmMensais &d, const QString &) { return cadp(d); };
    const auto movp = registra(QStringLiteral("MOVPARC"));
    c.MovParcRPPS = [movp](TdmMensais &d, const QString &) { return movp(d); };
}

QStringList MensaisTest::textos() const
{
    QStringList t;
    for (const DialogRequest &r : DialogService::history())
        t << r.text;
    return t;
}

bool MensaisTest::perguntou(const QString &prefixo) const
{
    for (const QString &t : textos()) {
        if (t.startsWith(prefixo))
            return true;
    }
    return false;
}

QString MensaisTest::travaDe(int empresa) const
{
    // The cast is needed because connection() is not const. A missing entity and an empty lock
    // date both give an empty string.
    db::Query q(const_cast<fixture::Database &>(base).connection(),
        QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = :E"));
    q.bind(QStringLiteral("E"), empresa);
    q.open();
    return q.eof() || q.field(0).isNull() ? QString()
                                          : q.field(0).asDate().toString(QStringLiteral("dd.MM.yyyy"));
}
