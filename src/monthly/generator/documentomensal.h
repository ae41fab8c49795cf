// The frame every monthly builder follows: create and head its document, add the Descritor, and save
// it through the finishing writer. A builder fills its records between descritor() and grava().
#pragma once

#include "monthly/generator/tdmmensais.h"

#include "xml/xmldocument.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

struct DefinicaoDocumento
{
    QString titulo; // status label; the file name when empty
    QString arquivo; // file name in the output folder
    QString raiz; // root element name
    QString caminho; // namespace path after "/treska/xml/"
    QList<QPair<QString, QString>> prefixos; // other prefixes and their full namespaces
    QString pastaEsquema; // "./<folder>/" or "../<folder>/"
    QString esquema; // schema base name
    QString tipoDocumento; // gen:TipoDocumento
    bool mesExercicio = true; // whether the Descritor carries gen:MesExercicio
    QString chave; // document-kind key of the finishing writer
    bool confereEntidade = false; // a file of another entity in its place is replaced only if the user agrees
};

class DocumentoMensal
{
public:
    DocumentoMensal(TdmMensais &dm, DefinicaoDocumento definicao);
    // A document the user cancelled after its rows were listed keeps its row's picture, and its row
    // and the status label say "cancelado": no new file was written (the old one stays).
    ~DocumentoMensal();
    DocumentoMensal(const DocumentoMensal &) = delete;
    DocumentoMensal &operator=(const DocumentoMensal &) = delete;

    // The court namespace of a document path.
    static QString Namespace(const QString &caminho);
    // Today's date for gen:DataCriacaoXML; tests fix it.
    static std::function<QDate()> Hoje;

    const QString &caminhoArquivo() const { return m_arquivo; }
    const xmlbind::Ref<xmlbind::TXMLDocument> &documento() const { return m_doc; }

    // Steps 1 to 5: label, document with its root, namespaces and schema location. The month's previous
    // file is not removed: the writer swaps the new one in whole, so a cancelled or failed run keeps it.
    template <class Raiz> xmlbind::Ref<Raiz> cria()
    {
        if (!inicia())
            return {};
        m_doc = xmlbind::NewXMLDocument();
        auto raiz = m_doc->template GetDocBinding<Raiz>(m_def.raiz);
        cabecalho(*raiz);
        return raiz;
    }

    // Steps 6 to 8: the document bar and row, and the Descritor filled in its order.
    template <class Raiz> void descritor(const xmlbind::Ref<Raiz> &raiz)
    {
        abreDescritor();
        raiz->AddChild(QStringLiteral("Descritor"));
        auto d = raiz->Get_Descritor();
        if constexpr (requires { d->Set_AnoExercicio(QString()); })
            d->Set_AnoExercicio(m_dm.Ano);
        else
            d->Set_AnoExercicio(m_dm.Ano.toInt());
        d->Set_TipoDocumento(m_def.tipoDocumento);
        d->Set_Entidade(m_dm.TCE.toInt());
        d->Set_Municipio(m_dm.SIAFI);
        d->Set_DataCriacaoXML(Hoje().toString(QStringLiteral("yyyy-MM-dd")));
        if constexpr (requires { d->Set_MesExercicio(1); }) {
            if (m_def.mesExercicio)
                d->Set_MesExercicio(m_dm.mes());
        }
        fechaDescritor();
    }

    // The month has no file of this document (nothing to send): the previous one goes once the run's
    // files take their place, at once outside a run.
    void semArquivo();

    // A record rule that failed: the document ends in state 0.
    void marcaProblema() { m_problema = true; }
    bool problema() const { return m_problema; }

    // Steps 10 and 11: unless a cancel is pending, the file through the finishing writer under a wait
    // box; the row turns "generated" (or "problem" for a marked document) once the file is written.
    // True when it was; a writer failure marks the row a problem, shows its message and is raised again.
    bool grava();
    // Step 11 alone, for a builder that keeps the row states itself: the file through the finishing
    // writer under a wait box. A character the file cannot say goes to the log as an error and marks
    // the document a problem; a writer failure marks the row a problem, shows its message and is
    // raised again.
    void escreve();

private:
    bool inicia();
    void cabecalho(xmlbind::TXMLNode &raiz);
    void abreDescritor();
    void fechaDescritor();

    TdmMensais &m_dm;
    DefinicaoDocumento m_def;
    QString m_arquivo;
    xmlbind::Ref<xmlbind::TXMLDocument> m_doc;
    bool m_problema = false;
    bool m_listado = false;
    bool m_gravado = false;
};
