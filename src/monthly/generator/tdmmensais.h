// The monthly data module: the run state the monthly form hands over, the values a run derives, the
// reporting operations every monthly builder goes through, the code checks, the locks and the run.
#pragma once

#include "monthly/generator/avancoexecucao.h"
#include "monthly/generator/travas.h"
#include "shell/clientdataset.h"
#include "shell/falhaarquivo.h"
#include "shell/sqldataset.h"
#include "shell/tdmbase.h"

#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class FimExecucao;
class LoteArquivos;
class QCheckBox;
class QIcon;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;
class TEvTimeEdit;

// A progress bar as the builders drive it: total and completed parts, shown on the bound control
// (which cannot show a count above its total; the counts here can). The control follows at most
// every `IntervaloRepintura` ms, the last change always: a repaint per record would cost more than
// the record itself.
class BarraProgresso
{
public:
    static constexpr int IntervaloRepintura = 50;

    BarraProgresso();
    ~BarraProgresso();
    BarraProgresso(const BarraProgresso &) = delete;
    BarraProgresso &operator=(const BarraProgresso &) = delete;

    int total() const { return m_total; }
    int completo() const { return m_completo; }
    void setTotal(int total);
    void setCompleto(int completo);
    void setBarra(QProgressBar *barra);
    // While set, the control shows this value of 0 to AvancoExecucao::Escala instead of the counts;
    // `junto` is shown again whenever this bar is.
    void setVista(std::function<int()> vista, BarraProgresso *junto = nullptr);
    // The value the control shows, or will within the repaint interval, and its maximum.
    int mostrado() const;
    int maximo() const;
    // Shows the bar now, as a document's start or end must be seen however soon the next change comes.
    void mostraAgora() { aplica(); }

private:
    void mostra();
    void aplica();
    int m_total = 0;
    int m_completo = 0;
    QPointer<QProgressBar> m_barra;
    std::unique_ptr<QTimer> m_adiado;
    QElapsedTimer m_mostrado;
    std::function<int()> m_vista;
    BarraProgresso *m_junto = nullptr;
};

// The form's controls the run drives; any may be absent.
struct TTela
{
    QPointer<QLabel> lblarqatu;
    QPointer<QTreeWidget> lstArqs; // columns "Nome", "Regs.", "Descrição"
    BarraProgresso Progresso;
    BarraProgresso Progtotal;
    QPointer<QPlainTextEdit> Memo1;
    QPointer<QTabWidget> page; // tab 0 "Log Arquivos", tab 1 "Log Erros"
    QPointer<QPushButton> btnGerar;
    QPointer<TEvTimeEdit> EditTempo;
    std::array<QPointer<QCheckBox>, 7> check;
    QPointer<QTimer> Timer1;
};

// The main data module's work sets the builders share.
struct TCds
{
    ClientDataSet *QRGERAL = nullptr;
    ClientDataSet *cdsAux = nullptr;
    ClientDataSet *cdsAux2 = nullptr;
    ClientDataSet *cdsAux3 = nullptr;
    ClientDataSet *qrAux = nullptr;
    ClientDataSet *qrAux2 = nullptr;
    ClientDataSet *qrAux3 = nullptr;
};

struct TQuery
{
    std::unique_ptr<SqlDataSet> qrAtualiza;
    std::unique_ptr<SqlDataSet> qrAtualiza2;
};

class TdmMensais : public TdmBase
{
    Q_OBJECT
public:
    // Row states of the generated-files list.
    static constexpr int StatusProblema = 0;
    static constexpr int StatusGerado = 1;
    static constexpr int StatusPreenchendo = 2;
    static constexpr int StatusDadosIncorretos = 3; // only in the legend
    static constexpr int StatusMantido = 4; // another entity's file the user kept: no new file
    // The state image of a list row and of the form's legend.
    static QIcon IconeStatus(int status);
    // Style flags of the message boxes.
    static constexpr int MB_ICONERROR = 0x10;
    static constexpr int MB_ICONWARNING = 0x30;
    static constexpr int MB_ICONINFORMATION = 0x40;
    static constexpr int MB_YESNO_NAO = 260; // Yes and No, No as default
    static constexpr int IDYES = 6;

    explicit TdmMensais(QObject *owner = nullptr);
    ~TdmMensais() override;

    // Run state (see the form) ------------------------------------------------------------------
    QString ENTIDADE;
    QString CNPJ_CLI;
    QString Ano;
    QString CAM;
    QString SIAFI;
    QString TCE;
    QString CODTRESKA;
    bool GERA_CODIGO_TRESKA = false;
    QString CAMPO_ENTIDADE_TRESKA;
    bool CONJUNTO = false;
    bool GERA_ISOLADO = false;
    bool CONSOLIDADO = false;
    bool gravatabela = false;
    bool VERIFICA_DETALHAMENTO = false;
    bool ANULAREPNUM = false;
    bool CARREGA_XML = false;
    int ComboMesIndex = -1;
    QString ComboMesText;
    int ComboTipoIndex = -1;
    QString ComboTipoText;
    int BtnGerarTag = 0;
    bool ckCadContabeisChecked = false;
    bool ckContaContabilChecked = false;
    bool ckContaCorrenteChecked = false;
    bool ckConciBancariaChecked = false;
    bool ckFundoInvestChecked = false;
    bool ckcadfundoChecked = false;
    bool ckmovfundoChecked = false;
    bool ckrecfundoChecked = false;
    bool ckrentChecked = false;
    bool ckCadParcChecked = false;
    bool ckMovParcChecked = false;
    QString ANOSCHEMA;
    QString SCHEMA_CONTACORR;
    QString SCHEMA_CONTACONT;
    QString SCHEMA_FUNDO_CAD;
    QString SCHEMA_FUNDO_MOV;
    QString SCHEMA_FUNDO_REC_PREV;
    QString SCHEMA_CONCILIA_MENSAL;
    QString SCHEMA_RENTABILIDADE_PREV;
    QString SCHEMA_CADASTRO_PARC_RPPS;
    QString SCHEMA_MOVIMENTO_PARC_RPPS;
    int ERROR = 0;
    bool verificasaldo = false;
    bool CONVERSAO_DIARIO = false;
    QString FILTRO_CONTA;
    QString FILTRO_VERIFIC;
    QString FILTRO_DETALHAMENTO;
    QString BANCO;
    QString UF;

    TTela tela;
    TCds cds;
    TQuery query;

    // Binds the main data module's work sets into `cds` and makes the run's two queries.
    void PreparaExecucao();

    // Data sets of the module.
    ClientDataSet *CdsDescritor;
    ClientDataSet *CdsTabela;
    ClientDataSet *CdsTabAnt;
    ClientDataSet *CdsConjunto;
    ClientDataSet *CdsBalco;
    ClientDataSet *CdsLocReceita; // on the chart-of-accounts connection
    ClientDataSet *CdsLocDespesa; // on the chart-of-accounts connection
    ClientDataSet *CdsConcilia;
    ClientDataSet *CdsConciliaMov;
    ClientDataSet *CdsDescon;
    ClientDataSet *CdsLocaliza;
    ClientDataSet *CdsFiltro; // in memory: BALCO
    ClientDataSet *CdsEntidade;
    ClientDataSet *CDS_UO;
    ClientDataSet *CDS_UE;
    ClientDataSet *CdsEnt;

    // Reporting operations -------------------------------------------------------------------
    void alteraLabel(const QString &Texto);
    void alteraStatusXML(int Status);
    void atualizaProgressBar(BarraProgresso &Bar, int Posicao, int Total, bool Incrementa, bool Completa);
    void incrementaProgressBar(BarraProgresso &Bar, int Qtd);
    void decrementaProgressBar(BarraProgresso &Bar, int Qtd);
    // Characters of one line the memo shows; the rest of a longer line is left out.
    static constexpr qsizetype LimiteLinhaMemo = 4000;
    void adicionaLinhaMemo(const QString &Texto);
    // No error so far: the log holds no line with text (ExecucaoComErros).
    bool MemoVazio() const;
    QStringList LinhasMemo() const;
    void MsgDialog(const QString &Msg, const QString &Titulo, int Tipo);
    // A box that ends the run or its step (a save that failed), left for the run's end (GerarXML); a
    // builder run on its own shows it at once.
    void aoFim(std::function<void()> caixa);
    void encerraCom(const QString &Msg, const QString &Titulo, int Tipo);
    int PerguntaDialog(const QString &Msg, const QString &Titulo, int Tipo);
    void ControlaAba(int TabIndex);
    bool verificaCheckBox(int parte) const; // "Parte 1" to "Parte 7"
    void TimerAtivo(bool Ativa);
    void mostraBotaoGerar(bool Mostrar);
    void limpaTela();
    void abreFormBalancete(int Mes, int Tipo, const QString &ENTIDADE);
    void Insere(const QString &Descricao);
    // Runs S into cds.QRGERAL and adds a row for it; an error is logged, shown and swallowed.
    void sql(const QString &NODE, const QString &S, const QVariantMap &params = {});
    QString CAMINHO(const QString &A, const QString &B) const;
    // The output folder and a file name joined as a path.
    QString ArquivoSaida(const QString &nome) const;
    void processaMensagens();
    // A pending cancel is asked about once, wherever a builder or the run first tests it: CANCELA is
    // true once it is confirmed, CONTINUA its opposite. "Não" withdraws the request.
    bool CANCELA() { return !CONTINUA(); }
    bool CONTINUA();
    // A cancel confirmed, without asking.
    bool cancelado() const { return BtnGerarTag == 1 && m_cancelaConfirmado; }
    // The current list row tells that its document was cancelled; its picture stays.
    void marcaCancelado();
    // The file of the rows that follow (a document's own, empty between documents): each list row
    // keeps the file it belongs to.
    void arquivoDasLinhas(const QString &arquivo) { m_arquivoDasLinhas = arquivo; }
    // The file a list row belongs to; empty for a row of no file.
    static constexpr int PapelArquivo = Qt::UserRole + 1;
    // Once the writer told what became of the run's files: a row whose file did not take its place
    // (with `soFalhas`, one the writer failed to put there) no longer says it was generated; it tells
    // why, the writer's reason or else `motivo`.
    void marcaNaoGravados(const QString &motivo, bool soFalhas = false);
    int linhaAtual() const { return i; }

    // Progress of a run: the bars show how far it is (see AvancoExecucao) from the run's start on.
    void iniciaAvanco();
    void iniciaDocumento(const QString &tipo);
    void terminaDocumento();
    void terminaAvanco();
    // A builder's hook: the list rows its document will take.
    void passosDocumento(int passos);

    // The run -----------------------------------------------------------------------------------
    // The boxes that end it (its outcome, the journal lock's, a check that stopped it, a save that
    // failed) are shown through its FimExecucao once its claim on the entity and every transaction of it
    // have ended: a box left open holds nothing on the server. A question in its middle keeps the claim.
    void GerarXML();
    // The month number of the run and its two-digit text.
    int mes() const { return ComboMesIndex + 1; }
    QString MM() const;
    // The run date: the last day of the month "DD.MM.YYYY", "31.12.YYYY" for the closing months.
    QString DataExecucao() const;
    // The PCASP_LOG row of a generated file: written with the run's descriptor rows once the file is
    // in its place (at once when no batch of the run holds it).
    void GravaLogPCASPArquivo(const QString &arquivo, const QString &ref, const QString &tipoLanc);
    // Before a document replaces `arquivo`: when the file there was written for another entity (its
    // Descritor says so), the user is asked; No keeps the file and its rows, lists it, and returns
    // false: the document is not built, the run goes on.
    bool confirmaSubstituicao(const QString &arquivo);

    // Builders as the run calls them (through ConstrutoresMensais).
    bool cadastros(const QString &Reenvio);
    bool ContasContabeis();
    bool contasCorrentes();
    bool Conciliacao(const QString &D);
    bool FundoInvestCad(const QString &MM, const QString &exercicio);
    bool FundoInvestMov(const QString &MM);
    bool RecFundoInvest(const QString &MM);
    bool Rentabilidade(const QString &MM);
    bool CadParcRPPS(const QString &MM);
    bool MovParcRPPS(const QString &MM);

    // The stored-months dialog of a run (month, court code, joint flag); tests replace it.
    std::function<void(const QString &mes, const QString &codtreska, bool conjunto)> abreArmazenado;
    // The owner of the run's modal forms.
    QPointer<QWidget> janela;

    // Locks -----------------------------------------------------------------------------------
    void TRAVA_DIARIO_ENTIDADE(const QString &ENT);
    void LIBERA_TRAVA() { }
    void TRAVA_DIARIO();
    void TIRA_TRAVA(QString &X);
    void TIRA_TRAVADIARIO(QString &X);
    void POE_TRAVA(QString &X);
    void POE_TRAVADIARIO(QString &X);
    // The lock date of month m of the exercise (31 December for 13); invalid for 14.
    static QDate NovaTrava(int mes, int exercicio);

    // Code look-ups and checks ----------------------------------------------------------------
    static const QString ListaBancos;
    static const QString ListaUF;
    bool VALIDA_BANCO(QString &E);
    int RETORNA_ENTIDADE(const QString &E);
    int RETORNA_ENTIDADE_PLAV(const QString &E);
    // REGISTRO names the record that asked (such as a commitment and its module); an empty code's
    // message tells it, so the user knows where the unit is missing.
    int RETORNA_UO(const QString &E, const QString &REGISTRO = QString());
    int RETORNA_UE(const QString &E, const QString &REGISTRO = QString());
    bool VERIFICA_CODIGO_APLICACAO(const QString &X, const QString &ONDE);
    bool VERIFICA_DESDOBRO_CODIGO_APLICACAO(const QString &X, const QString &Y, const QString &ONDE);
    bool VALIDA_UF(QString &E);
    bool Valida_CEP(QString &CEP);
    bool DEVOLVE_CODRE(QString &X);
    bool DEVOLVE_CATEC(QString &X, bool APENAS_ANALITICO, const QString &BALCO);
    QString DEVOLVE_NUMERO_EMPENHO(const QString &TPEM, const QString &NEMPG, const QString &Data);
    void CORRIGE_DOCUMENTOS_FORNECEDORES();
    void VER_ERRO(const QString &E);
    void SALVA(const QString &, double, double, double, double) { }
    QString FORMATA(const QString &E) const;
    void Troca_fornecedor(const QString &codif_elimina, const QString &codif_mantem);
    // The supplier document as the registers want it: "ddd.ddd.ddd-dd" for 11 digits,
    // "dd.ddd.ddd/dddd-dd" of the first 14 for 14 or more; an invalid QVariant otherwise.
    static QVariant FormataDocumentoFornecedor(const QString &texto);
    // The download page named in the structure-error advice.
    static QString PaginaAtualizador;

private:
    // The month's documents that keep a DESCRITOR row: their tick, kind and name on the documents list.
    struct DocumentoDescritor
    {
        bool TdmMensais::*marcado;
        const char *tipo;
        const char *nome;
        bool grupoInteiro; // the whole court-code group is generated anew, not only the run's entity
    };
    static const DocumentoDescritor DocumentosDescritor[5];

    // Lines for the memo not yet in it: the widget lays itself out again on every append, which on
    // screen costs about a millisecond a line, so lines go in together, at the latest when the event
    // loop runs 100 ms after the first, and before anything reads or clears the memo or a box shows.
    mutable QStringList m_memoPendente;
    void descarregaMemo() const;

    // Run steps.
    // The run up to its end; GerarXML shows the boxes it left for after it.
    void executaGeracao();
    FimExecucao *m_fim = nullptr; // the end of the run under way
    bool verificaVersoes();
    void limpaEncerramentos();
    bool verificaCodigosTreska();
    bool verificaDiario();
    bool verificaArmazenados();
    void fase20();
    void fase20Documentos();
    // The outcome of the active run (step 20.7): the lot closed, the end box and the lock.
    void fimDaFase(LoteArquivos &arquivos);
    void geraContaContabil();
    void geraContaCorrente();
    void geraConciliacao();
    void geraPrevidencia();
    void verificaDetalhamento13();
    // The descriptor rows in the module's transaction, left open for fechaLote; the kinds in
    // `mantidos` keep their rows. False (rolled back, told) when they could not be written.
    bool gravaDescritores(bool insere, const QStringList &mantidos = {});
    // The run's end: its rows committed, and only then its files put in place and the chart-log rows
    // written for exactly the files that went; a file that could not be replaced is logged and its
    // kind gets its earlier rows back. False when the rows could not be written or committed (told,
    // and no file of the run took its place).
    bool fechaLote(bool insere, LoteArquivos &arquivos);
    // The box of month rows refused: it says that none of the run's files took its place. Left for
    // the run's end, as the end box is.
    void mostraErroDescritor();
    // The end box, from the outcomes of the run's files (the writer's), its log and its cancel.
    void mostraFim(bool cancelou);
    // The files the user kept for another entity in this run, and their descriptor kinds.
    QStringList arquivosMantidosOutraEntidade() const;
    QStringList tiposMantidosOutraEntidade() const;
    // The descriptor kinds of the month that have a row before this run writes anything.
    QStringList tiposComDescritor() const;
    // The joint package's check of the other entities' isolated files of the month (DESCRITOR of `tipo`):
    // a log line for each one missing, then one naming the joint `documento` as not generated and why.
    void verificaOutrasEntidades(
        const QString &tipo, const QString &texto, bool codigoVazioConta, const QString &documento);
    // `documentos`: those of the step, named as not tried after a refused file.
    bool logAntesDoPasso(const QStringList &documentos);
    void desconectaPCASP();
    // A builder that wrote no file and logged nothing still fails the run, unless the user kept
    // another entity's file in its place.
    void resultadoDocumento(bool gravou, const QString &documento, bool mantido);
    // A file that could not be written is shown and logged with its name and reason; the builders
    // that follow it in the run are skipped.
    bool chama(const QString &documento, const std::function<bool()> &construtor);
    // `chama` for a document of descriptor kind `tipo`, noting that its step ran and whether a new file
    // of it waits to replace the old one.
    bool refaz(const QString &tipo, const QString &documento, const std::function<bool()> &construtor);

    QString cadcli(const char *coluna) const;
    int exercicio() const;
    QList<int> entidadesDoCodigo(const QString &codtreska) const;
    // The lock move of TRAVA_DIARIO_ENTIDADE and what the user is told of it.
    MovimentoTravaDiario moveTravaDiario(const QString &ENT);
    void avisaTrava(const MovimentoTravaDiario &movimento);
    void carregaEntidades();
    void carregaUO();
    void carregaUE();
    void carregaReceitas();
    void carregaDespesas();

    int i = -1;
    bool m_cancelaConfirmado = false;
    AvancoExecucao m_avanco;
    int m_documentosPrevidencia = 0; // pension documents started in this run
    DocumentosExecucao m_documentos; // of this run, and those not tried after a refused file
    QStringList m_refeitos; // descriptor kinds whose step ran in this run
    QStringList m_substituidos; // descriptor kinds with a new file in this run
    QStringList m_sujos; // descriptor kinds with a document that failed or logged a line
    QString m_tipoAtual; // the descriptor kind of the step that runs
    // The files of each descriptor kind in this run: those waiting to be put in place and those kept.
    QHash<QString, QStringList> m_arquivosDoTipo;
    QStringList m_tiposAnteriores; // descriptor kinds of the month with a row from an earlier run
    struct LogPCASP
    {
        QString arquivo, ref, tipo;
    };
    QList<LogPCASP> m_logsPCASP; // of files still waiting in the run's batch
    QString m_arquivoDasLinhas;
    // A month's descriptor row as it was before the run.
    struct LinhaDescritor
    {
        int entidade;
        QString tipo;
        QVariant armazenado, quembrel;
    };
    // The entities whose descriptor rows the run writes.
    QList<int> entidadesDescritor() const;
    QList<LinhaDescritor> descritoresDoMes() const;
    // After the commit: the kinds in `tipos`, whose files could not take their place, get their rows
    // back as they were before the run.
    void restauraDescritores(const QList<LinhaDescritor> &anteriores, const QStringList &tipos);
};
