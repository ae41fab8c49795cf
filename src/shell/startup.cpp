/*
 * Takes the program from the command line to the main window, one gate after another: the
 * configuration, the main database, the extra data modules, the user, and the versions of the
 * database and of the chart of accounts. A gate that does not pass ends in falha, which shows the
 * reason, takes down what was already made and gives executa its false. The order matters, since
 * the log, the user lookup and the version checks all use the connection that TDM opened. Database
 * errors become user text through textoAbertura while TDM is being built and through textoErro
 * afterwards.
 */
#include "shell/startup.h"

#include "db/error.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/frmprincipaltreska.h"
#include "shell/inifile.h"
#include "shell/servicosbanco.h"
#include "shell/tdm.h"
#include "shell/tdmlog.h"
#include "shell/trataerrobanco.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

Startup::Startup(QStringList argumentos)
    : m_argumentos(std::move(argumentos))
{ }

// Takes the objects down in the reverse of the order executa makes them. The log was built on the
// connection that belongs to m_dm, so m_dm has to go last.
Startup::~Startup()
{
    m_janela.reset();
    m_log.reset();
    m_dm.reset();
}

// Gives false in every case, so that a gate can end executa with a single return. The message is
// kept for mensagemErro, without the detail, and the objects are released after the box is closed,
// which leaves dm() and janela() null after a failed start.
bool Startup::falha(const QString &mensagem, const QString &detalhe)
{
    m_mensagem = mensagem;
    DialogService::show({ TituloAtencao(), mensagem, detalhe, Dlg::Error, Dlg::Ok, 0 });
    m_janela.reset();
    m_log.reset();
    m_dm.reset();
    return false;
}

namespace {

// The translated message; the driver's text goes to the box's detail.
TextoComDetalhe textoErro(const db::Error &e)
{
    const TraducaoErroBanco t = TraduzErroBanco(e);
    // A database in use is explained by the translated message alone, so the box gets no detail.
    if (t.categoria == CategoriaErroBanco::BaseEmUso)
        return { t.mensagem, {} };
    return TextoErroComDetalhe(e);
}

// Why the exercise database did not open: a refused login and a server that does not answer in the
// user's words, with the database text the client was given; Firebird's text is the detail.
TextoComDetalhe textoAbertura(const db::Error &e, const ConfiguracaoBanco &cfg)
{
    // The engine's message is the detail from the start; the branches below that set only r.texto
    // keep it, and those that assign r as a whole bring their own.
    TextoComDetalhe r { {}, e.message() };
    if (e.isLoginRefused()) {
        r.texto = QStringLiteral("O servidor de banco de dados recusou o login do usuário %1.\r"
                                 "A senha é a da variável de ambiente TRESKA_DB_PASSWORD%2.")
                      .arg(cfg.login.usuario,
                          cfg.login.senha.isEmpty() ? QStringLiteral(", que não está definida") : QString());
    } else if (e.isServerNotAnswering()) {
        r = TextoErroComDetalhe(e); // it names the host first
    } else if (e.isServerUnreachable() && !cfg.servidor.isEmpty()) {
        // This branch needs a configured server to name. With a local database the same error
        // falls to the general text below.
        r.texto = QStringLiteral("O servidor de banco de dados em %1 não responde.\r").arg(cfg.servidor)
            + QStringLiteral("Verifique se o servidor está ligado e se a rede o alcança e tente novamente.");
    } else {
        const TextoComDetalhe t = textoErro(e);
        r = { QStringLiteral("Não foi possível abrir a base de dados do exercício.\r") + t.texto, t.detalhe };
    }
    // The database is named once. AbreConexao already adds the same text to the message of a
    // failed open, so it is appended only where the chosen text lacks it.
    const QString base = cfg.textoBanco(cfg.principal);
    if (!r.texto.contains(base))
        r.texto += QStringLiteral("\rBase de dados: ") + base;
    return r;
}

} // namespace

bool Startup::executa()
{
    // Runs before the configuration is read into paths, so an overlong value stops the start with
    // the key, section and file to correct instead of failing later as a database path.
    if (const auto longa = ConfiguracaoLongaDemais())
        return falha(QStringLiteral("A configuração \"%1\" da seção [%2] de %3 tem %L4 caracteres; nenhum caminho "
                                    "ou código passa de %5.\rCorrija o arquivo \"%6\" e abra o Treska novamente.")
                         .arg(longa->chave, longa->secao, QFileInfo(longa->arquivo).fileName())
                         .arg(longa->tamanho)
                         .arg(TamanhoMaximoConfiguracao)
                         .arg(QDir::toNativeSeparators(longa->arquivo)));
    const ConfiguracaoBanco cfg = ConfiguracaoBanco::lida();
    // Without the exercise the database name is "PLAV.FDB", which no suite has.
    if (cfg.ano.isEmpty())
        return falha(QStringLiteral("O exercício não está configurado: falta a chave \"ano\" na seção [PLAV] de "
                                    "\"%1\".\rInforme o ano do exercício (por exemplo, ano=%2) e abra o Treska "
                                    "novamente.")
                         .arg(QDir::toNativeSeparators(ArquivoPlavIni()))
                         .arg(QDate::currentDate().year()));
    // The TDM constructor opens the main database and reads the entity row, so a failure of either
    // arrives here. ConnectionLost carries its db::Error inside and is unpacked first; the last
    // handler takes the rest, such as the std::runtime_error of an empty CADCLI.
    try {
        m_dm = std::make_unique<TDM>(cfg);
    } catch (const db::ConnectionLost &perda) {
        RegistraErroBanco(perda.error());
        const TextoComDetalhe t = textoAbertura(perda.error(), cfg);
        return falha(t.texto, t.detalhe);
    } catch (const db::Error &e) {
        RegistraErroBanco(e);
        const TextoComDetalhe t = textoAbertura(e, cfg);
        return falha(t.texto, t.detalhe);
    } catch (const std::exception &e) {
        return falha(QStringLiteral("Não foi possível abrir a base de dados do exercício.\r") + TextoErroUsuario(e));
    }
    try {
        // The hook is optional, and calling an empty std::function would throw. When it runs, the
        // global DM is already set, so the modules made here can use it.
        if (criaModulosDados)
            criaModulosDados();
    } catch (const db::ConnectionLost &perda) {
        const TextoComDetalhe t = textoErro(perda.error());
        return falha(t.texto, t.detalhe);
    } catch (const std::exception &e) {
        return falha(TextoErroUsuario(e));
    }
    m_log = std::make_unique<TdmLog>(m_dm->Conexao);

    // An argument list that is too short gives an empty string here, not an error; the refusal
    // below then tells a missing code from an unknown one.
    const QString codigo = m_argumentos.value(2).trimmed();
    try {
        if (!CarregaUsuario(m_dm->Conexao, codigo))
            return falha(codigo.isEmpty()
                    ? QStringLiteral("O Treska deve ser aberto pelo sistema de contabilidade, que informa o "
                                     "código do usuário.")
                    : QStringLiteral(
                        "Usuário de código \"%1\" não cadastrado.\rO Treska não pode ser aberto.")
                          .arg(codigo));

        // A database exactly at ScriptMinimo passes; only a lower number is refused.
        const int script = m_dm->VersaoScript();
        if (script < TDM::ScriptMinimo)
            return falha(QStringLiteral(
                "A base de dados está desatualizada (script %1).\r"
                "O Treska exige o script %2 ou posterior: atualize a base de dados antes de continuar.")
                             .arg(script)
                             .arg(TDM::ScriptMinimo));
        // Besides returning the number, this call stores it in FVersaoPCASP. It also opens the
        // chart database when that is closed, so a chart that cannot be opened is reported by the
        // handlers below.
        const int plano = m_dm->VersaoPlanoContas();
        if (plano < TDM::VersaoPlanoMinima)
            return falha(QStringLiteral(
                "A base do plano de contas está desatualizada (versão %1).\r"
                "O Treska exige a versão %2 ou posterior: atualize o plano de contas antes de continuar.")
                             .arg(plano)
                             .arg(TDM::VersaoPlanoMinima));
    } catch (const db::ConnectionLost &perda) {
        RegistraErroBanco(perda.error());
        const TextoComDetalhe t = textoErro(perda.error());
        return falha(t.texto, t.detalhe);
    } catch (const db::Error &e) {
        RegistraErroBanco(e);
        const TextoComDetalhe t = textoErro(e);
        return falha(t.texto, t.detalhe);
    }

    // Without the system's own file no module knows its output folder or schema folder; the user would
    // learn it only when a generation stops.
    if (!QFile::exists(IniFile::resolveCaseInsensitive(ArquivoTreskaIni())))
        MensagemDlg(QStringLiteral("O arquivo de configuração TRESKA.INI não foi encontrado em \"%1\".\r"
                                   "Informe a pasta dos arquivos, o código SIAFI e a pasta dos esquemas em "
                                   "\"Configurações\" antes de gerar arquivos.")
                        .arg(QDir::toNativeSeparators(QFileInfo(ArquivoTreskaIni()).absolutePath())),
                    Dlg::Warning, Dlg::Ok);

    QApplication::setApplicationName(QStringLiteral("Treska"));
    // Made only after all the gates have passed, so the window can count on a loaded user and on
    // an open main database.
    m_janela
        = std::make_unique<TFrmPrincipalTreska>(TFrmPrincipalTreska::ModoComprasArgumentos(m_argumentos));
    // Every module opens maximised inside it: the whole screen is what the forms are laid out for.
    m_janela->showMaximized();
    return true;
}
