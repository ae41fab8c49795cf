// The main data module: the connections to the suite's databases, the shared data sets, the entity
// master row, the chart-of-accounts model slot and the services over them. One instance, `DM`.
//
// Configuration ("PLAV.INI" section PLAV): "ano" the exercise; "CAMINHO" the folder of the exercise
// databases; "SERVIDOR" a host, when the files are reached through a server ("host:path"); "PCASP",
// "PLANO" and "FOTOS" the chart-of-accounts, court-chart and photo database files (defaults
// "PCASP.FDB", "PLANO.FDB", "FOTOS.FDB", in the same folder); "USUARIO_BANCO" the database login
// (default "ZRKPLAV8"). The password comes only from the environment (TRESKA_DB_PASSWORD), never
// from a file, and is never logged or shown.
#pragma once

#include "shell/clientdataset.h"
#include "shell/sqldataset.h"

#include "db/connection.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QTime>

#include <functional>
#include <memory>

class IPCASP;
class QWidget;
class Report;
class TableDataSource;
class TCadCli;
class TVerificacoesCadastro;

struct LoginBanco
{
    QString usuario;
    QString senha;
};
LoginBanco LoginBancoDados();

// Where each connection of the main data module goes.
struct ConfiguracaoBanco
{
    QString ano; // "PLAV.INI" [PLAV] "ano"
    QString principal; // PLAV<ano>.FDB of the exercise
    QString pcasp; // chart-of-accounts database (ConexaoPCASP)
    QString plano; // court chart of accounts (Plano)
    QString fotos; // photos
    QString pastaAnterior; // folder of the previous exercise (code "BA"), ending in "/"
    QString servidor; // empty: embedded, in process
    LoginBanco login;
    // Seconds a change waits for a row another user holds: "TRESKA.INI" [PATH] "ESPERA_BLOQUEIO".
    int esperaBloqueio = db::Connection::DefaultLockTimeout;
    // Seconds an attach waits for the server's answer: "TRESKA.INI" [PATH] "ESPERA_CONEXAO".
    int esperaConexao = db::Connection::DefaultConnectTimeout;

    // From the configuration files.
    static ConfiguracaoBanco lida();
    // The database text of a file: "host:path" with a server, the path alone embedded.
    QString textoBanco(const QString &arquivo) const;
};

class TDM : public QObject
{
    Q_OBJECT
public:
    static constexpr int ScriptMinimo = 15663;
    static constexpr int VersaoPlanoMinima = 2117;

    // Fills NomesXSD for the configured year, connects the main database, reads the entity master
    // row and makes the chart-of-accounts model. Throws db::Error or std::runtime_error when the
    // database cannot be opened. Sets `DM` to itself while it lives.
    explicit TDM(
        const ConfiguracaoBanco &configuracao = ConfiguracaoBanco::lida(), QObject *parent = nullptr);
    ~TDM() override;

    const ConfiguracaoBanco &configuracao() const { return m_cfg; }

    db::Connection Conexao; // accounting database of the exercise
    db::Connection ConexaoAnt; // previous exercise; closed until a caller connects it
    db::Connection ConexaoPCASP; // chart-of-accounts database, connected on demand
    db::Connection Plano; // court chart of accounts, connected on demand
    db::Connection ConexaoFotos; // photos; no module uses it yet

    // Opens the connection with its configured database when it is closed.
    void AbreConexao(db::Connection &conexao);
    // The "DataBase" text a connection takes (also when it is closed).
    QString BaseDados(const db::Connection &conexao) const;
    // After a lost connection: attaches the main database again.
    void Reconecta();

    // Shared data sets; callers set the command text before each use (these below have theirs).
    SqlDataSet QrCliente; // "SELECT * FROM CADCLI"
    SqlDataSet QrAtualiza;
    SqlDataSet &qrAtualiza = QrAtualiza;
    SqlDataSet SQL;
    SqlDataSet QrPcasp; // on ConexaoPCASP
    SqlDataSet qrPcaspAux; // on ConexaoPCASP
    ClientDataSet CdsCliente; // the CADCLI row, applied on MEXER
    ClientDataSet QrGeral;
    ClientDataSet QrAux;
    ClientDataSet QRAUX2;
    ClientDataSet Qraux3;
    ClientDataSet &qraux3 = Qraux3;
    ClientDataSet CdsAux;
    ClientDataSet CdsAux2;
    ClientDataSet CdsAux3;
    ClientDataSet CdsConjunto;
    ClientDataSet CdsEntidade; // EMPRESA, CODTRESKA of the entities with budget or accounting data
    ClientDataSet CdsArqTreska; // stored copies of procurement files, see AbreArqTreska
    ClientDataSet CdsPCasp; // on ConexaoPCASP
    ClientDataSet CdsPCASPAux; // on ConexaoPCASP
    ClientDataSet CdsVincDetalhe;
    ClientDataSet CdsAssinatura; // signature blocks, see VerificaAssinatura

    std::unique_ptr<TCadCli> CADCLI;

    // The chart-of-accounts model; the balance module installs the factory that makes it.
    std::shared_ptr<IPCASP> PCASP_OBJ;
    using PCASPFactory = std::function<std::shared_ptr<IPCASP>(
        TDM &dm, const QString &estado, const QString &exercicio, int entidade)>;
    static void setPCASPFactory(PCASPFactory factory);
    // The state whose revenue tables the chart model reads; the model's owner sets it, else CADCLI.EST.
    std::function<QString()> UfReceita;

    // The chart-of-accounts code mask and what it gives: 9 digits in 6 levels.
    static QString MascaraConta() { return QStringLiteral("!9.9.9.99.99.99;0;_"); }
    int TamanhoConta() const { return m_tamanhoConta; }
    int NiveisConta() const { return m_niveisConta; }

    // The registry checker, made on first use by the factory its module installs; an exception of
    // the construction reaches the caller and the next call tries again.
    using VerificacoesFactory = std::function<std::shared_ptr<TVerificacoesCadastro>(TDM &dm)>;
    static void setVerificacoesCadastroFactory(VerificacoesFactory factory);
    TVerificacoesCadastro *clVerificacoesCadastro();

    // Schema script number of the main database (highest VERSAO.SCRIPT).
    int VersaoScript();
    // Version of the chart-of-accounts database (highest VERSAO.VERSAO); kept in FVersaoPCASP.
    int VersaoPlanoContas();
    QString FVersaoPCASP;

    // "Treska (" + VersaoExe() + ")".
    void CaptionForm(QWidget *form);
    bool Diretorio(const QString &pasta, bool cria);
    QString DiretorioSistema(const QString &codigo) const;
    // Opens and closes a connection to the file in the folder of the code ("D" read as "B").
    bool TestaBaseDados(const QString &arquivo, const QString &codigo);
    QString RETORNA_PARAMETRO(const QString &modulo, const QString &parametro);

    // Loads the signature blocks filtered on the entity; true when it has one or the user declines to
    // define it, false when the caller should open the signature dialog.
    bool VerificaAssinatura(int empresa);

    // Report pipelines: the entity master row for report headers (CLNT1, CGC, ENDERE) and the entity's
    // logo picture (table LOGO, empty without one).
    std::unique_ptr<TableDataSource> ppCliente();
    QByteArray ppLogo();

    // Publishing to the transparency portal: only with CONFIG_PLAV "TRESKA"/"PUBLICA_PORTAL" = "S" and a
    // Yes to the question; the PDF goes to table PORTAL_PUBLICACAO (a republication replaces it).
    void SALVA_WEB(const QString &empresa, const QString &sigla, const QString &subgrupo,
        const QString &titulo, const QString &periodo, const Report &relatorio);
    void SALVA_WEB_TCE(const QString &grupo, const QString &sigla, const QString &titulo,
        const QString &periodo, const QString &arquivo);
    bool PublicacaoPortalPermitida();

    // Data sets kept as files in XMLFORFILES, under the upper-case file name without its folder. A local
    // file of that name (a relative name is looked for in the "D" folder) is imported the first time
    // only, so a stored copy is never overwritten by an older file. LOAD returns false, leaving the data
    // set empty with its declared fields, when nothing is stored.
    bool LOAD_XML_DB(db::DataSet &cds, const QString &arquivo);
    void SAVE_XML_DB(db::DataSet &cds, const QString &arquivo);
    bool XML_DB_EXISTE(const QString &arquivo);

    // Opens CdsArqTreska empty ("select * from TRESKA4_ARQUIVOS where codigo = -1") and appends one
    // pending copy (CODIGO -1, USUARIO = UsuarioNome). A row appended by hand needs CODIGO -1 too.
    void AbreArqTreska();
    // Closes CdsArqTreska, dropping its pending rows; once no transaction is open, the rows claimed for
    // copies that were rolled back go too.
    void FechaArqTreska();
    void AdicionaArqTreska(
        const QString &tabela, const QString &chave, const QString &chave2 = {}, const QString &chave3 = {});
    // Stores the file's bytes, date and time in every pending row and applies them in one transaction:
    // all or none. Each copy takes the highest CODIGO + 1, claimed in a transaction of its own that is
    // committed at once with the server's date and time in DATA and HORA, and held by the caller's
    // transaction from that statement on, which writes the copy into the row: two stations storing
    // copies at once never wait for each other's transaction nor take the same key. Shows "Erro ao
    // Gravar Log dos Arquivos !!!" on an error and never raises; closes CdsArqTreska in every case.
    void TRESKA4_CARREGA_ARQ(const QString &arquivo, const QDate &data, const QTime &hora);
    void TRESKA4_CARREGA_ARQ(const QTime &hora, const QDate &data, const QString &arquivo);
    // The same storing inside the caller's transaction, which it neither begins nor ends; returns the
    // rows that failed (their errors go to the data set's update-error handler) and leaves the data
    // set open. Throws when the file cannot be read or the database fails.
    int GravaArqTreska(const QString &arquivo, const QDate &data, const QTime &hora);
    // The same with the file's bytes as the caller holds them; throws only when the database fails.
    int GravaArqTreska(const QByteArray &bytes, const QDate &data, const QTime &hora);

    // Removes the claimed rows of TRESKA4_ARQUIVOS that stayed empty and that no live run can still
    // fill: those no transaction holds (a killed or rolled-back run's), claimed at least
    // IdadeReservaAbandonada seconds before by the server's clock, so that a claim another station made
    // a moment ago, which its run is about to hold, stays. A claim without a time (an earlier version
    // of the program stamped none) gets the present one, and goes at a later start. Returns how many
    // went; a database error is logged, and 0 returned.
    int RemoveReservasAbandonadas() noexcept;
    // A run holds its claim from the claim's own statement on: seconds after it, an empty row that no
    // transaction holds is surely no live run's.
    static constexpr int IdadeReservaAbandonada = 5;

    // Revenue code of the exercise paired with a previous-exercise code (correlacao_receita).
    QString Retorna_codre_correlacao(const QString &x, bool carregaDataSet, bool retornaAnterior);
    // Account of the exercise paired with a previous-exercise account (correlacao, through Plano).
    QString RetornaContaCorrelacao(
        const QString &conta, const QString &estado, const QString &ano, const QString &flag);
    QString RetornaInverteOrigem(
        const QString &conta, const QString &estado, const QString &ano, const QString &flag);

private:
    void carregaCorrelacao(const QString &estado, const QString &ano);
    QString chaveXML(const QString &arquivo) const;
    void importaArquivoLocal(const QString &arquivo);
    void carregaArqTreska(const QString &arquivo, const QDate &data, const QTime &hora);
    int reservaCodigoArquivo();
    void descartaReservasVazias();
    void publica(const QString &grupo, const QString &empresa, const QString &sigla, const QString &subgrupo,
        const QString &titulo, const QString &periodo, const QByteArray &pdf);

    ConfiguracaoBanco m_cfg;
    // Keys of TRESKA4_ARQUIVOS this module claimed whose copies may have been rolled back since.
    QList<int> m_codigosReservados;
    int m_tamanhoConta = 0;
    int m_niveisConta = 0;
    std::shared_ptr<TVerificacoesCadastro> m_cVCad;
    bool m_codreCarregado = false;
    QHash<QString, QString> m_codre;
    bool m_correlacaoCarregada = false;
    QString m_correlacaoChave;
    QHash<QString, QPair<QString, QString>> m_correlacao; // contaanterior -> (contaatual, INVERTE_ORIGEM)
};

extern TDM *DM;
