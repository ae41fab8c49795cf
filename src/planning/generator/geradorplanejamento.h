// The frame every planning file follows: the run context, the log rows and their states, the error
// memo, the cancel check, the document set up with its namespaces and descriptor, and the writer.
#pragma once

#include "planning/tdminicial.h"
#include "ui/saidageracao.h"

#include "shell/configuracao.h"
#include "xml/xmldocument.h"
#include "xml/xmlnode.h"

#include <QDate>

#include <functional>
#include <optional>

// Set by the run before any generator: the exercise year, the output folder, the municipality code
// and the entity's court code (decimal text).
struct TContextoPlanejamento
{
    QString Ano;
    QString pasta;
    QString municipio;
    QString entidade;
};

// The package kind and quadrimester as the form's combos give them (index, -1 for none chosen).
struct TEscolhaPacote
{
    int tipo = -1; // 0 "INICIAL", 1 "ATUALIZADO"
    int quadrimestre = -1; // 0 to 2
};

// One row of the per-document table.
struct TDocumentoPlanejamento
{
    const char *raiz;
    const char *tipoDocumento;
    const char *chaveEsquema; // key of NomesXSD
    const char *chaveGravacao; // key of the finishing writer; empty for the budget documents
    bool ciclo; // descriptor extras, in this order
    bool anoInicio;
    bool mes;
};

namespace DocumentosPlanejamento {
extern const TDocumentoPlanejamento Cadastro;
extern const TDocumentoPlanejamento CadastroODS;
extern const TDocumentoPlanejamento PPAInicial;
extern const TDocumentoPlanejamento PPAAtual;
extern const TDocumentoPlanejamento LDOInicial;
extern const TDocumentoPlanejamento LDOAtual;
extern const TDocumentoPlanejamento LOAInicial;
extern const TDocumentoPlanejamento LOAAtual;
} // namespace DocumentosPlanejamento

class TGeradorPlanejamento
{
public:
    // Row states of the log list.
    static constexpr int EstadoErro = 0;
    static constexpr int EstadoGerado = 1;
    static constexpr int EstadoPreenchendo = 2;
    static constexpr int EstadoRecuperando = 3;

    TGeradorPlanejamento(TdmInicial &dm, SaidaGeracao &saida, const TContextoPlanejamento &contexto,
        std::function<bool()> cancelado);
    virtual ~TGeradorPlanejamento();
    TGeradorPlanejamento(const TGeradorPlanejamento &) = delete;
    TGeradorPlanejamento &operator=(const TGeradorPlanejamento &) = delete;

    // The clock of the descriptor; tests fix it.
    static std::function<QDate()> Hoje;

    // Full path of the last file written by this generator; empty when none was.
    const QString &arquivoGravado() const { return m_gravado; }

    // A log row for a section of `registros` records, in state 3; it becomes the current row.
    void Insere(const QString &Descricao, int registros);
    // QrGeral on `S`, then its row in state 2; a failure is told (row 0, memo, box) and swallowed.
    void sql(const QString &Descricao, const QString &S);
    // The same with QrGeral opened by `abre` (a statement with bound values).
    void sql(const QString &Descricao, const std::function<void()> &abre);
    // Court code of a budget unit or an executing unit; 0 and an error line when it is unknown.
    int RETORNA_UO(const QString &codigo, const QString &Origem);
    int RETORNA_UE(const QString &codigo, const QString &Origem);

    // The output folder joined with a file name as a path.
    QString caminho(const QString &arquivo) const;
    // The court's planning namespace.
    static QString NamespacePlanejamento();
    // "gen:CicloOrcamento" of a plan starting in `anoInicio`; empty outside 2006 to 2021.
    static QString CicloOrcamento(const QString &anoInicio);

protected:
    // Raises the silent abort when the user asked to cancel.
    void verificaCancelamento();
    void estado(int valor) { saida.alteraEstado(valor); }
    // The log list and memo as the data module's checks reach them.
    TSaidaVerificacao verificacao();
    void linhaErro(const QString &linha) { saida.adicionaLinhaMemo(linha); }
    // Steps 1 to 8 of the frame: the label, the "Descritor" row, the document with its namespaces,
    // schema location and descriptor. `mes` is the quadrimester's closing month of updated files;
    // `pontosCancelamento` puts the registries' checks around the plan-start query.
    template <class Raiz>
    xmlbind::Ref<Raiz> criaDocumento(const TDocumentoPlanejamento &linha, const QString &arquivo,
        const QString &mes = {}, bool pontosCancelamento = false)
    {
        m_arquivo = arquivo;
        saida.alteraLabel(arquivo);
        Insere(QStringLiteral("Descritor"), 1);
        estado(EstadoPreenchendo);
        m_doc = xmlbind::NewXMLDocument(QStringLiteral("1.0"));
        auto raiz = m_doc->template GetDocBinding<Raiz>(QString::fromLatin1(linha.raiz));
        cabecalho(*raiz, linha);
        auto d = raiz->Get_Descritor();
        d->Set_AnoExercicio(&linha == &DocumentosPlanejamento::CadastroODS ? 2019 : contexto.Ano.toInt());
        d->Set_TipoDocumento(QString::fromLatin1(linha.tipoDocumento));
        d->Set_Entidade(contexto.entidade.toInt());
        d->Set_Municipio(contexto.municipio);
        d->Set_DataCriacaoXML(Hoje().toString(QStringLiteral("yyyy-MM-dd")));
        if (linha.ciclo || linha.anoInicio) {
            if (pontosCancelamento)
                verificaCancelamento();
            const QString inicio = anoInicioPPA();
            if (pontosCancelamento)
                verificaCancelamento();
            if constexpr (requires { d->Set_CicloOrcamento(QString()); }) {
                const QString ciclo = CicloOrcamento(inicio);
                if (linha.ciclo && !ciclo.isEmpty())
                    d->Set_CicloOrcamento(ciclo);
            }
            if constexpr (requires { d->Set_AnoInicioPPA(QString()); }) {
                if (linha.anoInicio)
                    d->Set_AnoInicioPPA(inicio);
            }
        }
        if constexpr (requires { d->Set_MesExercicio(QString()); }) {
            if (linha.mes)
                d->Set_MesExercicio(mes);
        }
        saida.AtualizaProgresso(1, 1, false);
        estado(EstadoGerado);
        return raiz;
    }
    // Step 10: the document to the finishing writer under the output folder.
    void grava(const TDocumentoPlanejamento &linha);
    // The budget documents' guard: an exception turns the current row to 0, adds "ERRO: " + its
    // message and shows it; the generator then returns normally. A file the disk refused goes on to
    // the run, which tells it and stops.
    void guarda(const std::function<void()> &corpo);

    TdmInicial &dm;
    SaidaGeracao &saida;
    const TContextoPlanejamento contexto;

private:
    void cabecalho(xmlbind::TXMLNode &raiz, const TDocumentoPlanejamento &linha);
    QString anoInicioPPA();

    std::function<bool()> m_cancelado;
    xmlbind::Ref<xmlbind::TXMLDocument> m_doc;
    QString m_arquivo;
    QString m_gravado;
};

// The message of an exception as the user reads it.
QString TextoExcecao(const std::exception &e);
