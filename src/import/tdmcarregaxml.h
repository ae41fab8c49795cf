// The data module of the entity loader: checks a choice of kind, month and entity, validates another
// entity's monthly file against the court's schema and loads it into the staging tables (or clears a
// loaded month) in one transaction that is rolled back on any error. No widgets: the loader form
// hands its choices over and shows the texts this module gives back.
#pragma once

#include "import/pastacarga.h"
#include "import/tabelascarga.h"
#include "db/connection.h"
#include "db/error.h"
#include "shell/clientdataset.h"
#include "shell/dialogservice.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class FimExecucao;

namespace carga {

// What a walk changes of a load's state, in one record (the form's public fields of the walk): a walk
// started again after a "Cancelar?" answered "Não" starts from a copy of it taken before the first, so
// a field added here is put back with the others.
struct EstadoPercurso
{
    // The choice an early stop asks for, so the form can put the focus there.
    enum class Foco { Nenhum, Tipo, Mes, Entidade, Arquivo };

    int SITUACAO = 0;
    int ERROR = 0;
    bool GRAVAR = true;
    bool LANCA = false;
    QString TAGMASTER;
    QString TAGPAI;
    QString EXERC;
    int ENTIDADETRESKA = 0;
    int ENTIDADEPLAV = 0;
    bool CONJUNTO = false;
    QString NATI;
    QString NATF;
    Foco foco = Foco::Nenhum;
    // Technical detail of the last failure (the refused row, the parser's error), for the log.
    QString detalhe;

    bool operator==(const EstadoPercurso &) const = default;
};

} // namespace carga

// The walk's fields are the module's own, by their names: the record is a base, not a member.
class TdmCarregaXML : public carga::EstadoPercurso
{
public:
    // File kinds of ArqRef, months of MesRef (item index + 1 is the month).
    static const QStringList &TiposArquivo();
    static const QStringList &Meses();
    static QString PalavraTipo(int tipo); // "CADASTRO", "CONTABIL", "CORRENTE"

    TdmCarregaXML();
    ~TdmCarregaXML();
    TdmCarregaXML(const TdmCarregaXML &) = delete;
    TdmCarregaXML &operator=(const TdmCarregaXML &) = delete;

    // The choices of the form.
    struct Escolha
    {
        QString OPERACAO;       // "I" load, "E" delete
        int tipo = -1;          // ArqRef item, -1 none
        int mes = 0;            // 1 to 14, 0 none
        QString entidade;       // EdtEntidade
        QString nomeEntidade;   // LblEntidade
        QString arquivo;        // EdtLocal, the user's file
    };
    // "&Confirmar". True when the run committed (the form then resets itself).
    bool Confirma(const Escolha &escolha);

    // File choice: reads the file and, unless it carries the maker's comment box, rewrites its root on
    // a working copy (the user's file stays as it is). Returns the text the memo shows (the copy's
    // first MemoMaximo bytes: a memo cannot hold a file of hundreds of megabytes); throws with a
    // Portuguese text when the rewritten file does not parse.
    QString EscolheArquivo(const QString &arquivo);
    // A file EscolheArquivo refuses for good (a DOCTYPE): the form does not keep it as the choice.
    struct ArquivoRecusado : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    // Look-ups of the form.
    QString NomeEntidade(const QString &codigo) const; // empty when the entity is not offered
    QString ComandoEntidades() const;                  // the entity look-up's list
    QSet<int> MesesCarregados(const QString &entidade, int tipo) const;
    int ExercicioMestre() const;

    // Whether a commitment-issue record may keep its expense category: the year's "SP" categories of
    // the chart database, read once per loader (CdsCatec) and kept.
    bool VALIDA_CATEC(const QString &codigo);

    // Previous-year mode (the form's Tag 2): the file belongs to the exercise before the open one.
    bool XMLANTERIOR = false;

    // Folder and schema dialogs, set by the form; unset they answer as cancelled. The folder dialog
    // opens in `inicio`: the configured folder's nearest parent that exists.
    std::function<QString(const QString &inicio)> escolhePastaEsquemas;
    std::function<QString(const QString &procurado)> localizaEsquema;
    // The wait box's text, set by the form; every record and header check passes through it (a text
    // only when it changes).
    std::function<void(const QString &texto)> aguarde;
    // The wait box goes: after the validation, so the question comes without it, and after the walk.
    std::function<void()> fimAguarde;
    // The wait box's bar, 0 to 100 of the file read by the step under way, at most every 100 ms; set
    // by the form. Its call is also where a load hears `cancelar`.
    std::function<void(int porcento)> progresso;
    // Set while a load runs (the form's Cancelar): the load asks "Cancelar?" at its next step and, on
    // "Sim", stops there, rolled back, and says so ("Operação Cancelada pelo usuário!!!"); "Não" clears
    // it. Heard inside the load's transaction, the load is rolled back before the question and, on "Não",
    // walked again from its start. Cleared when a load starts.
    bool cancelar = false;
    static constexpr qint64 MemoMaximo = 256 * 1024;

    // Run state (the form's public fields) besides the walk's (EstadoPercurso).
    QString ARQUIVO;
    QString ANO_ATUAL;
    QString EST;
    int ENTIDADE_TRESKA_PADRAO = 0;
    bool FAZ_MSC_DEPARA = false;
    QString QUEMBREL;
    const carga::EstadoPercurso &estadoPercurso() const { return *this; }
    // The working copy of the chosen file that the run validates and walks.
    QString copiaTrabalho() const { return m_copia; }

private:
    friend class Percurso;
    // A database failure of the run: its text kept in `detalhe` and, with its codes, in the log at the
    // run's end.
    void anotaFalha(const db::Error &e);
    // What the validation of a chosen file found: valid; refused with a box that says all of it (a
    // DOCTYPE, no XML); stopped at a schema look-up the user cancelled; or with errors.
    enum class Validacao { Valido, Recusado, EsquemaNaoIndicado, ComErros };
    Validacao Valida_xml(const QString &arquivo);
    QString RETORNA_CAMINHO_TRESKA();
    void APAGA_TABELA();
    void abreTransacao();
    bool carrega();
    bool percorre();
    bool exclui();
    bool finaliza();
    int exercicioArquivo() const; // the exercise of the loaded file: MEXER, or MEXER - 1
    QString mm() const;
    void recusa(const QString &mensagem);
    // A box that ends the run, shown at its end (FimExecucao), once no transaction of it is open.
    void termina(const QString &texto, int tipo);
    void termina(const DialogRequest &pedido);
    bool confirma(const Escolha &escolha);
    void texto(const QString &t);
    void liberaAguarde();
    void ouveCancelar();
    // A step's bytes read of its file: the bar moves, and a cancel asked for stops the load here. At
    // most every 100 ms, unless `agora`.
    void avanca(qint64 lidos, qint64 total, bool agora = false);
    // "Cancelar?" for the request under way: true on "Sim" (or when the program is being ended).
    bool perguntaCancelar();


    Escolha m_escolha;
    FimExecucao *m_fim = nullptr; // the end of the run under way
    int m_barra = -1;    // the bar last shown
    int m_barraAte = -1; // the bar a walk started again keeps until it gets past it
    bool m_cancelaConfirmado = false; // the user answered "Sim" to this load's "Cancelar?"
    PastaCarga m_pasta;
    QString m_copia;
    QString m_copiaDe;
    QString m_textoAguarde;
    QElapsedTimer m_relogio;
    qint64 m_ultimoProgresso = -1; // ms of m_relogio at the last bar update
    std::unique_ptr<db::Transaction> m_transacao;
    struct Catec
    {
        QString tipo, excluido, permiteRestos;
    };
    std::optional<QHash<QString, Catec>> CdsCatec;
};
