// The annual run behind the annual-accounts form: the checks and output folder, the balance file and
// the map of court-ordered debts, the log rows with their print lines, and the closing message.
// Headless: the form hands in its choices and its log controls through SaidaGeracao.
#pragma once

#include "annual/tdmauxiliar.h"
#include "ui/saidageracao.h"
#include "xml/xmldocument.h"
#include "xml/xmlnode.h"

#include <QDate>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class DocumentosExecucao;
class FimExecucao;
class QProgressBar;

// The items of the form's check list, by their index there.
namespace ItemAnual {
enum : int { Balancos = 0, Concessao = 1, Precatorios = 2, Atividades = 3 };
// Their captions, which the end box also names a document by.
inline const char *const Nomes[] = { "BALANÇOS", "CONTRATOS DE CONCESSÃO (INTERAÇÃO DIRETA NO SITE DO TRESKA)",
    "MAPA DE PRECATORIOS", "RELATÓRIO DE ATIVIDADES (INTERAÇÃO DIRETA NO SITE DO TRESKA)" };
}

// What the user chose on the form.
struct TPedidoAnual
{
    int tipo = -1; // 0 "ISOLADO", 1 "CONJUNTO", -1 none chosen
    QString ENTIDADE;
    std::array<bool, 4> itens{};
};

// An entity as the look-ups give it.
struct TEntidadeAnual
{
    int empresa = 0;
    QString nome;
};

class TExecucaoAnual
{
public:
    static constexpr int EstadoErro = SaidaGeracao::EstadoErro;
    static constexpr int EstadoGerado = SaidaGeracao::EstadoGerado;
    static constexpr int EstadoPreenchendo = SaidaGeracao::EstadoPreenchendo;
    static constexpr int EstadoMantido = SaidaGeracao::EstadoMantido;

    TExecucaoAnual(TdmAuxiliar &dm, SaidaGeracao &saida);

    // The clock of the descriptors; tests fix it.
    static std::function<QDate()> Hoje;

    // The form's reactions: the generate and cancel buttons swap during a run; the print button.
    std::function<void(bool gerando)> mostraGerando;
    std::function<void(bool visivel)> mostraImprimir;
    // The bar of the whole run, when the form has one.
    QPointer<QProgressBar> Progtotal;

    // The cancel request: the cancel button sets it to 1 during a run.
    int Tag = 0;

    // The whole run, closing message included. A generator's error other than a cancel is raised
    // again after the closing steps, for the application's handler.
    void executa(const TPedidoAnual &pedido);

    // The entities that generate court files (GERA_TRESKA "S" or the client's own), by code.
    QList<TEntidadeAnual> EntidadesGeradoras();
    std::optional<TEntidadeAnual> LocalizaGeradora(const QString &codigo);
    // The client's own entity (CADCLI.EMPRESA), when TABEMPRESA has it.
    std::optional<TEntidadeAnual> EntidadeCliente();
    // The look-up text of the generating entities, for the entity dialog.
    static QString ComandoGeradoras();

    // One log row (caption the current label, the bar's total, the description), state 2; during the
    // balance file, with its line of the print set.
    void Insere(const QString &Descricao);
    // The state of the newest row.
    void estado(int valor) { m_saida.alteraEstado(valor); }
    void erro(const QString &linha);
    // The print set as the report lists it: each entity heading, then its lines.
    QStringList LinhasImpressao();

    // Run fields.
    QString ANO, DATAINI, DATAFIM, ENTIDADE, CODTRESKA, TCE, SIAFI;
    bool GERA_CODIGO_TRESKA = false;
    QString ENTXML;
    int i = -1;
    QString pasta;
    int tipo = -1;

    const QString &tipoTexto() const;
    TdmAuxiliar &dm() const { return m_dm; }
    SaidaGeracao &saida() const { return m_saida; }

    // The generators of the two files.
    void GeraBalancos();
    void GeraMapaPrecatorios();

private:
    bool verifica(const TPedidoAnual &pedido);
    void para(const QString &mensagem);
    void avancaTotal();
    void verificaCancelamento();
    // The court code of the descriptors of a package that is not grouped by court code.
    int entidadeDescritor();
    // The TABEMPRESA rows of a joint package (SQL over TABEMPRESA, one bound value :CLIENTE).
    static QString EntidadesConjunto(bool agrupado);
    int cliente() const;
    void grava(const QStringList &linhas, const QString &arquivo);
    // Before a file is built: true when the file in its place is another entity's and the user keeps it
    // (its row says so); `entidade` is the court code the new file would say.
    bool mantidoOutraEntidade(const QString &arquivo, int entidade);
    // The local entity of a court code (the budget entity first); 0 when none has it.
    int entidadeLocal(const QString &codigo);
    // The end box, from the outcomes of the run's files and its error log.
    void caixaFinal(FimExecucao &fim, bool cancelou = false, const QStringList &naoTentados = {});
    // One ticked item's step: a file it could not write ends it, and the run when the rule says so.
    void geraItem(const TPedidoAnual &pedido, int item, void (TExecucaoAnual::*passo)(), DocumentosExecucao &documentos);

    // The steps of the balance file.
    bool diarioEncerrado(int exercicio);
    void abreEntidadesBalanco(ClientDataSet &entidades, bool grupoIsolado);
    void balancoEntidade(const auto &raiz, ClientDataSet &entidades, bool grupoIsolado, int exercicio);
    void balancoOrcamentario(const auto &bloco, const QString &filtro, const QString &filtroW);
    void balancoFinanceiro(const auto &bloco, const QString &filtro, db::Money anexoReceita, db::Money anexoDespesa);
    void balancoPatrimonial(const auto &bloco, const QString &filtro);
    void variacoesPatrimoniais(const auto &bloco, const QString &filtro);
    // A ledger query of the annual data module: (year, AND condition).
    using ConsultaBalanco = void (TdmAuxiliar::*)(const QString &, const QString &);
    db::Money saldoBalanco(ConsultaBalanco c, const QString &filtro);
    db::Money somaBalanco(ConsultaBalanco c, const QString &filtro);
    void valorBalanco(const char16_t *rotulo, db::Money quantia, const std::function<void(const QString &)> &grava);
    void registraValor(const QString &texto, int situacao);
    void secaoBalanco(int valores, const QString &titulo);

    // A new annual document: the root "<prefixo>:<raiz>", the namespaces (the default and `prefixo`
    // both the file's own at `caminho`, then gen, xs and xsi) and the schema location.
    template <class Raiz>
    xmlbind::Ref<Raiz> criaDocumento(xmlbind::Ref<xmlbind::TXMLDocument> &doc, const QString &prefixo,
        const QString &raiz, const QString &caminho, const QString &chaveEsquema)
    {
        doc = xmlbind::NewXMLDocument(QStringLiteral("1.0"));
        auto r = doc->template GetDocBinding<Raiz>(prefixo + QLatin1Char(':') + raiz);
        cabecalho(*doc, *r, prefixo, caminho, chaveEsquema);
        return r;
    }
    void cabecalho(xmlbind::TXMLDocument &doc, xmlbind::TXMLNode &raiz, const QString &prefixo, const QString &caminho,
        const QString &chaveEsquema);
    // The "Descritor" row and the six descriptor values.
    template <class Descritor>
    void escreveDescritor(const xmlbind::Ref<Descritor> &d, int exercicio, const QString &tipoDocumento, int entidade)
    {
        m_saida.AtualizaProgresso(0, 1, false);
        Insere(QStringLiteral("Descritor"));
        d->Set_AnoExercicio(exercicio + 1);
        d->Set_TipoDocumento(tipoDocumento);
        d->Set_Entidade(entidade);
        d->Set_Municipio(SIAFI);
        d->Set_DataCriacaoXML(Hoje().toString(QStringLiteral("yyyy-MM-dd")));
        d->Set_AnoReferencia(exercicio);
        m_saida.AtualizaProgresso(1, 1, false);
        estado(EstadoGerado);
    }
    // The one row of a look-up over TABEMPRESA (EMPRESA, NOME), when there is one.
    std::optional<TEntidadeAnual> umaEntidade(const QString &sql, const QVariantMap &valores = {});

    TdmAuxiliar &m_dm;
    SaidaGeracao &m_saida;
    // Whether log rows go to the print set: only the balance file's, which "Imprimir Balanços" prints.
    bool m_imprime = false;
    bool m_cancelaConfirmado = false; // the user answered "Sim" to this run's "Cancelar?"
};
