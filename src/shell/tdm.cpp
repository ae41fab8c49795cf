/*
 * Builds the central data module: it names the data sets, ties each to its connection, opens the
 * main database and loads the entity row. The configuration is read beforehand by
 * ConfiguracaoBanco::lida, and BaseDados turns it into the text that AbreConexao opens for
 * whichever connection it is given. The main connection opens in the constructor, while the chart
 * data sets open theirs on first use through a connector. Factories and the wait box are installed
 * from outside and kept in function-local statics, so the PCASP factory must be set before a TDM
 * is made.
 */
#include "shell/tdm.h"

#include "db/error.h"
#include "db/query.h"
#include "shell/configuracao.h"
#include "shell/esperaconexao.h"
#include "shell/generalfunctions.h"
#include "shell/inifile.h"
#include "shell/tcadcli.h"

#include <QDir>
#include <QWidget>

// Set by the TDM constructor and cleared by its destructor or by a failed construction, so it is
// null while there is no data module.
TDM *DM = nullptr;

namespace {

// A static inside a function is created at its first use, so a factory can be registered from any
// place without depending on the order in which global objects are initialised.
TDM::PCASPFactory &pcaspFactory()
{
    static TDM::PCASPFactory f;
    return f;
}

EsperaConexao &esperaInstalada()
{
    static EsperaConexao e;
    return e;
}

// The wait box while a server (not the embedded engine) is reached.
std::shared_ptr<void> esperaServidor(const ConfiguracaoBanco &cfg)
{
    // The caller's pointer keeps the wait going, so it has to be held until the connection attempt
    // ends. A null pointer comes back when no wait was installed or the database is local.
    const EsperaConexao &espera = esperaInstalada();
    if (!espera || cfg.servidor.isEmpty())
        return {};
    return espera(QStringLiteral("Conectando ao servidor..."), cfg.servidor);
}

TDM::VerificacoesFactory &verificacoesFactory()
{
    static TDM::VerificacoesFactory f;
    return f;
}

QString lePlav(const char *chave)
{
    return IniFile::read(ArquivoPlavIni(), QStringLiteral("PLAV"), QString::fromLatin1(chave)).trimmed();
}

// Resolves a database file named in the INI. With folder "C:/DADOS/" and a local database, an
// empty value gives "C:/DADOS/PCASP.FDB" for that default, "X\P.FDB" gives "C:/DADOS/X/P.FDB", and
// an absolute path stays as it is. The folder must end with its separator, since it is joined as
// it stands. With a server the path belongs to another machine, so CaminhoNoServidor forms it
// instead.
QString arquivoNaPasta(const QString &valor, const QString &padrao, const QString &pasta, bool servidor)
{
    QString arquivo = valor.isEmpty() ? padrao : valor;
    if (servidor)
        return CaminhoNoServidor(pasta, arquivo);
    arquivo.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::isAbsolutePath(arquivo) ? arquivo : pasta + arquivo;
}

} // namespace

LoginBanco LoginBancoDados()
{
    LoginBanco login;
    login.usuario = lePlav("USUARIO_BANCO");
    if (login.usuario.isEmpty())
        login.usuario = QStringLiteral("ZRKPLAV8");
    // An unset variable gives an empty password and the login is still tried; textoAbertura
    // mentions the missing variable if the server refuses it.
    login.senha = qEnvironmentVariable("TRESKA_DB_PASSWORD");
    return login;
}

ConfiguracaoBanco ConfiguracaoBanco::lida()
{
    ConfiguracaoBanco c;
    c.ano = AnoConfigurado();
    const QString pasta = PastaBaseDados();
    c.servidor = ServidorBanco();
    const bool servidor = !c.servidor.isEmpty();
    // The year is part of the file name: with ano "2024" this is "PLAV2024.FDB" in the database
    // folder.
    c.principal = pasta + QStringLiteral("PLAV") + c.ano + QStringLiteral(".FDB");
    c.pcasp = arquivoNaPasta(lePlav("PCASP"), QStringLiteral("PCASP.FDB"), pasta, servidor);
    c.plano = arquivoNaPasta(lePlav("PLANO"), QStringLiteral("PLANO.FDB"), pasta, servidor);
    c.fotos = arquivoNaPasta(lePlav("FOTOS"), QStringLiteral("FOTOS.FDB"), pasta, servidor);
    c.pastaAnterior = ::DiretorioSistema(QStringLiteral("BA"));
    c.login = LoginBancoDados();
    // Overwrites the default only with a positive whole number: "30" sets 30, while a missing key,
    // "abc", "0" or "-5" leaves the value the structure started with.
    const auto segundos = [](const char *chave, int &destino) {
        bool ok = false;
        const int valor = IniFile::read(ArquivoTreskaIni(), QStringLiteral("PATH"), QString::fromLatin1(chave))
                              .trimmed()
                              .toInt(&ok);
        if (ok && valor > 0)
            destino = valor;
    };
    segundos("ESPERA_BLOQUEIO", c.esperaBloqueio);
    segundos("ESPERA_CONEXAO", c.esperaConexao);
    return c;
}

// Gives the Firebird form "host:path" for a server and the bare path for a local file.
QString ConfiguracaoBanco::textoBanco(const QString &arquivo) const
{
    return servidor.isEmpty() ? arquivo : servidor + QLatin1Char(':') + arquivo;
}

TDM::TDM(const ConfiguracaoBanco &configuracao, QObject *parent)
    : QObject(parent)
    , m_cfg(configuracao)
{
    setObjectName(QStringLiteral("DM"));
    const std::pair<SqlDataSet *, const char *> consultas[]
        = { { &QrCliente, "QrCliente" }, { &QrAtualiza, "QrAtualiza" }, { &SQL, "SQL" },
              { &QrPcasp, "QrPcasp" }, { &qrPcaspAux, "qrPcaspAux" } };
    // Every data set starts on the main connection; the chart ones are moved to ConexaoPCASP
    // further down, so that step has to come after both loops.
    for (const auto &[q, nome] : consultas) {
        q->setObjectName(QString::fromLatin1(nome));
        q->setConnection(&Conexao);
    }
    const std::pair<ClientDataSet *, const char *> conjuntos[]
        = { { &CdsCliente, "CdsCliente" }, { &QrGeral, "QrGeral" }, { &QrAux, "QrAux" },
              { &QRAUX2, "QRAUX2" }, { &Qraux3, "Qraux3" }, { &CdsAux, "CdsAux" }, { &CdsAux2, "CdsAux2" },
              { &CdsAux3, "CdsAux3" }, { &CdsConjunto, "CdsConjunto" }, { &CdsEntidade, "CdsEntidade" },
              { &CdsArqTreska, "CdsArqTreska" }, { &CdsPCasp, "CdsPCasp" }, { &CdsPCASPAux, "CdsPCASPAux" },
              { &CdsVincDetalhe, "CdsVincDetalhe" }, { &CdsAssinatura, "CdsAssinatura" } };
    for (const auto &[c, nome] : conjuntos) {
        c->setObjectName(QString::fromLatin1(nome));
        c->setConnection(&Conexao);
    }

    // The data sets call this before an open or exec while the chart connection is closed, so the
    // chart database is not attached until something reads it.
    const auto conectaPCASP = [this] { AbreConexao(ConexaoPCASP); };
    for (SqlDataSet *q : { &QrPcasp, &qrPcaspAux }) {
        q->setConnection(&ConexaoPCASP);
        q->setConnector(conectaPCASP);
    }
    for (ClientDataSet *c : { &CdsPCasp, &CdsPCASPAux }) {
        c->setConnection(&ConexaoPCASP);
        c->setConnector(conectaPCASP);
    }

    QrCliente.setCommandText(QStringLiteral("SELECT * FROM CADCLI"));
    CdsCliente.setCommandText(QStringLiteral("SELECT * FROM CADCLI"));
    CdsCliente.setKeyFields({ QStringLiteral("MEXER") });
    // Lists only entities with a row in at least one of the four tables. EXISTS keeps one line for
    // each TABEMPRESA row however many rows match, where a join would repeat it.
    CdsEntidade.setCommandText(
        QStringLiteral("SELECT T.EMPRESA, T.CODTRESKA FROM TABEMPRESA T "
                       "WHERE EXISTS (SELECT 1 FROM DESORC D WHERE D.EMPRESA = T.EMPRESA) "
                       "OR EXISTS (SELECT 1 FROM DESDIS D WHERE D.EMPRESA = T.EMPRESA) "
                       "OR EXISTS (SELECT 1 FROM DESCON D WHERE D.EMPRESA = T.EMPRESA) "
                       "OR EXISTS (SELECT 1 FROM PPA_ACOES D WHERE D.EMPRESA = T.EMPRESA) "
                       "ORDER BY T.EMPRESA"));

    // The account mask "!9.9.9.99.99.99;0;_": digits and the levels between the points.
    const QString mascara = MascaraConta().section(QLatin1Char(';'), 0, 0);
    // Only the part before the first semicolon describes the account. "!9.9.9.99.99.99" has nine
    // digits, and its five points separate six levels.
    m_tamanhoConta = int(mascara.count(QLatin1Char('9')));
    m_niveisConta = int(mascara.count(QLatin1Char('.'))) + 1;

    // Set before the work below so that code called from there can already reach this module
    // through DM. If that work throws, the destructor does not run for the unfinished object, so
    // the handler must clear the pointer itself.
    DM = this;
    try {
        PreencheNomesXSD(m_cfg.ano);
        CarregaBaseNamespaceTribunal();
        {
            // Before the main window there is nothing else to show the wait. Later attaches run inside a
            // query or an error handler, where the box's repaint would let other events in.
            const std::shared_ptr<void> espera = esperaServidor(m_cfg);
            AbreConexao(Conexao);
        }
        // The order is fixed: the row can be read only once the connection is open, and the PCASP
        // factory needs the state and exercise that Abre loads.
        CADCLI = std::make_unique<TCadCli>(Conexao);
        CADCLI->Abre();
        if (pcaspFactory())
            PCASP_OBJ = pcaspFactory()(*this, CADCLI->FEstado, CADCLI->FExercicio, -1);
    } catch (...) {
        DM = nullptr;
        throw;
    }
}

TDM::~TDM()
{
    // Cleared only when it still points here, so that destroying this object does not take the
    // pointer away from another TDM.
    if (DM == this)
        DM = nullptr;
    // The object was made from this module, so it is released while the connections are still
    // open.
    PCASP_OBJ.reset();
    for (db::Connection *c : { &Conexao, &ConexaoAnt, &ConexaoPCASP, &Plano, &ConexaoFotos })
        c->close();
}

void TDM::setPCASPFactory(PCASPFactory factory)
{
    pcaspFactory() = std::move(factory);
}

void InstalaEsperaConexao(EsperaConexao espera)
{
    esperaInstalada() = std::move(espera);
}

const EsperaConexao &EsperaConexaoInstalada()
{
    return esperaInstalada();
}

void TDM::setVerificacoesCadastroFactory(VerificacoesFactory factory)
{
    verificacoesFactory() = std::move(factory);
}

// Makes the object on the first call and returns the same one afterwards. The module keeps
// ownership, so callers must not delete it. Without a registered factory the call throws.
TVerificacoesCadastro *TDM::clVerificacoesCadastro()
{
    if (!m_cVCad) {
        if (!verificacoesFactory())
            throw std::runtime_error("As verificações de cadastro não estão disponíveis nesta versão.");
        m_cVCad = verificacoesFactory()(*this);
    }
    return m_cVCad.get();
}

// Recognises the connection by its address, not by its content, so it must be given the member
// itself. Any other connection answers with its own database name.
QString TDM::BaseDados(const db::Connection &conexao) const
{
    if (&conexao == &Conexao)
        return m_cfg.textoBanco(m_cfg.principal);
    if (&conexao == &ConexaoPCASP)
        return m_cfg.textoBanco(m_cfg.pcasp);
    if (&conexao == &Plano)
        return m_cfg.textoBanco(m_cfg.plano);
    if (&conexao == &ConexaoFotos)
        return m_cfg.textoBanco(m_cfg.fotos);
    if (&conexao == &ConexaoAnt) {
        // The previous year's file: exercise 2024 gives "PLAV2023.FDB" in pastaAnterior. The year
        // of the entity row is preferred, and the configured one serves until that row has been
        // read.
        const int ano = (CADCLI && CADCLI->aberto() ? CADCLI->exercicio() : m_cfg.ano.toInt()) - 1;
        return m_cfg.textoBanco(m_cfg.pastaAnterior + QStringLiteral("PLAV%1.FDB").arg(ano));
    }
    return conexao.database();
}

// Does nothing for an open connection, so callers may use it before any access. The timeouts are
// set first because the connection attempt itself has to run under them.
void TDM::AbreConexao(db::Connection &conexao)
{
    if (!conexao.isOpen()) {
        conexao.setLockTimeout(m_cfg.esperaBloqueio);
        conexao.setConnectTimeout(m_cfg.esperaConexao);
        const QString texto = BaseDados(conexao);
        try {
            conexao.open(texto, m_cfg.login.usuario, m_cfg.login.senha);
        } catch (const db::Error &e) {
            // The user and the support must see which database was tried, as it was given to the client:
            // a sentence of its own after the engine's text, which often ends without a full stop.
            QString motivo = e.message().trimmed();
            // Ends the engine's text with a full stop when it lacks one: "erro X" becomes "erro X.
            // Base de dados: ..." and an empty text gets none.
            if (!motivo.isEmpty() && !motivo.endsWith(QLatin1Char('.')))
                motivo += QLatin1Char('.');
            // A server gone from the network ends the run that meets it, as any lost connection does.
            db::raise(e.withMessage(motivo + QStringLiteral(" Base de dados: ") + texto));
        }
    }
}

void TDM::Reconecta()
{
    // A connection that was open is attached again as it was; while the server is still away it stays
    // lost, and its next use tries again (a fresh open would forget that it was ever open).
    if (!Conexao.database().isEmpty()) {
        Conexao.reconnect();
    } else {
        AbreConexao(Conexao);
    }
}

int TDM::VersaoScript()
{
    db::Query q(Conexao, QStringLiteral("SELECT MAX(SCRIPT) FROM VERSAO"));
    q.open();
    return q.field(0).asInt();
}

int TDM::VersaoPlanoContas()
{
    // Remembered so that the connection is closed again only if this call opened it; closing one
    // already in use would also close the data sets reading from it.
    const bool estavaAberta = ConexaoPCASP.isOpen();
    AbreConexao(ConexaoPCASP);
    int versao = 0;
    {
        // The inner block destroys the query before the connection may be closed below.
        db::Query q(ConexaoPCASP, QStringLiteral("SELECT MAX(VERSAO) FROM VERSAO"));
        q.open();
        versao = q.field(0).asInt();
    }
    if (!estavaAberta)
        ConexaoPCASP.close();
    FVersaoPCASP = QString::number(versao);
    return versao;
}

void TDM::CaptionForm(QWidget *form)
{
    if (form)
        form->setWindowTitle(QStringLiteral("Treska (") + VersaoExe() + QLatin1Char(')'));
}

bool TDM::Diretorio(const QString &pasta, bool cria)
{
    return VerificaDiretorio(pasta, cria);
}

QString TDM::DiretorioSistema(const QString &codigo) const
{
    return ::DiretorioSistema(codigo);
}

// Tries the file on a connection of its own, so the main one is not disturbed. Every failure gives
// false, a refused login as much as a missing file, so the answer tells only whether the database
// could be opened.
bool TDM::TestaBaseDados(const QString &arquivo, const QString &codigo)
{
    QString c = codigo.trimmed().toUpper();
    // Upper case comes first so that a small "d" is replaced too: "da" becomes "DA" and then "BA".
    c.replace(QLatin1Char('D'), QLatin1Char('B'));
    try {
        db::Connection teste;
        const std::shared_ptr<void> espera = esperaServidor(m_cfg);
        teste.open(m_cfg.textoBanco(::DiretorioSistema(c) + arquivo), m_cfg.login.usuario, m_cfg.login.senha);
        teste.close();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

QString TDM::RETORNA_PARAMETRO(const QString &modulo, const QString &parametro)
{
    db::Query q(Conexao,
        QStringLiteral("SELECT VALOR FROM CONFIG_PLAV WHERE MODULO = :MODULO AND PARAMETRO = :PARAMETRO"));
    q.bind(QStringLiteral("MODULO"), modulo);
    q.bind(QStringLiteral("PARAMETRO"), parametro);
    q.open();
    // A missing parameter and one stored blank both come back as an empty string, so a caller
    // cannot tell them apart.
    return q.eof() ? QString() : q.field(0).asString().trimmed();
}
