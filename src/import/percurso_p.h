// The walk of one loaded document and the mapping of its records (one instance per load).
#pragma once

#include "import/lotecarga.h"
#include "import/tabelascarga.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <libxml/tree.h>
#include <libxml/xmlreader.h>

#include <functional>

class TdmCarregaXML;

namespace carga::no {

// How the loader reads an element: its local name upper-cased, behind "GEN:" or "AUX:" when its
// namespace is the court's generic or auxiliary one, whatever prefix the file binds to it (or none,
// as a default namespace). The document's own namespaces, or none, give the bare name; any other
// namespace keeps its URI in braces, so that no rule takes the element for one of the court's.
QString nomeDe(const xmlNode *no);

// An element whose children are all text: a header or value element. An empty one is not.
inline bool soTexto(const xmlNode *no)
{
    if (!no->children)
        return false;
    for (const xmlNode *c = no->children; c; c = c->next)
        if (c->type != XML_TEXT_NODE && c->type != XML_CDATA_SECTION_NODE)
            return false;
    return true;
}

inline QString valorDe(const xmlNode *no)
{
    xmlChar *v = xmlNodeGetContent(no);
    const QString s = QString::fromUtf8(reinterpret_cast<const char *>(v));
    xmlFree(v);
    return s;
}

inline QString nomePai(const xmlNode *no)
{
    return no->parent && no->parent->type == XML_ELEMENT_NODE ? nomeDe(no->parent) : QString();
}

// Every attribute value of the element, in order.
inline QStringList atributos(const xmlNode *no)
{
    QStringList valores;
    for (const xmlAttr *a = no->properties; a; a = a->next) {
        xmlChar *v = xmlNodeListGetString(no->doc, a->children, 1);
        valores << QString::fromUtf8(reinterpret_cast<const char *>(v));
        xmlFree(v);
    }
    return valores;
}

} // namespace carga::no

class Percurso
{
public:
    explicit Percurso(TdmCarregaXML &dm);
    // PERCORRE_XML over a file as a reader reads it: the lists' containers are passed through, every
    // other element is expanded with its subtree and walked as a whole, then let go, so memory holds
    // one record at a time. `lidos` hears the bytes read now and then (it may throw to stop). The
    // rows still waiting are inserted at the end. False when the file was refused.
    bool PERCORRE_XML(xmlTextReaderPtr leitor, const std::function<void(qint64 lidos)> &lidos);

    // Why a configured SIAFI_CODIGO cannot be read (its characters 30 to 33 are not a code), for the
    // load's checks before anything is asked; empty when it reads or is unset.
    static QString falhaSiafi(const QString &siafi);

    // The shared conversions, public for their tests.
    static QString RETORNA_APLICACAO(const QString &codigo, int exercicio);
    static QString digitos(const QString &texto, int largura);

private:
    void visita(_xmlNode *no);
    bool raizConfere(const QString &nome);
    void container(_xmlNode *no);
    // The row's name in a refusal: its element, its number among the file's records and its line.
    QString descreve(_xmlNode *no, qint64 numero) const;
    // Maps and stores one record; a value or row refused is named.
    template <typename F>
    void comLinha(const QString &descricao, F &&f);
    bool cabecalho(_xmlNode *no, const QString &nome);
    void recusaMunicipio(const QString &doArquivo);
    // At the end of the descriptor (or of the file): false, and the file refused, when a configured
    // code met no municipality element.
    bool municipioLido();
    void registro(_xmlNode *no, const carga::TipoRegistro &tipo);
    void linhaBalancete(_xmlNode *no);
    void linhaBalancete(_xmlNode *no, const QString &descricao);
    void corrente(_xmlNode *no, const carga::TipoRegistro &tipo);
    void correnteMapeada(_xmlNode *no);
    void mapeiaCadastro(_xmlNode *no);
    void mapeiaBalancete(_xmlNode *no);
    void mapeiaCorrente(_xmlNode *no);
    void aplicaRegras(const QString &nome, const QString &pai, const QString &valor);
    void aplicaRegra(const carga::Regra &regra, const QString &valor);
    void contaSaldos(const QString &nome, const QString &valor);
    void aplicaDeparaMsc();
    void passoEmissaoEmpenho();
    void passoDotacaoUtilizada();
    void passoConvenio();
    void padroesBanco();
    QString receitaAnterior(const QString &texto);
    QString catecAnterior(const QString &texto);
    void carregaCatecDePara();
    void carregaMsc();
    void carregaConvenios();
    // A value the court's format does not allow is refused, naming the element and its line.
    QString campo() const;
    void confereData(const QString &valor);
    void confereValor(const QString &valor);
    QString coluna(const char *nome) const;
    void define(const char *coluna, const QVariant &valor);

    TdmCarregaXML &m_dm;
    carga::LoteCarga QRB;
    qint64 m_registros = 0;
    int m_mexer;
    bool m_anterior;
    // The configured SIAFI code (characters 30 to 33 of SIAFI_CODIGO, which the load checked before);
    // empty when unset (then any file's is taken).
    QString m_municipio;
    bool m_municipioLido = false; // the file's municipality element was met
    const carga::TipoRegistro *m_tipo = nullptr;
    const _xmlNode *m_no = nullptr; // the element being mapped; null for the values the walk sets itself
    // The log lines of the texts cut to their columns; past the first MaximoCortes, only their count
    // (a file whose every record is cut would otherwise hold all of them in memory).
    static constexpr qsizetype MaximoCortes = 10000;
    QStringList m_cortes;
    qint64 m_cortesAlem = 0;
    int m_linhaBalancete = 0;
    bool m_catecCarregado = false;
    QHash<QString, QString> m_catecDePara;
    bool m_mscCarregado = false;
    QSet<QString> m_fontesMsc;
    QSet<QString> m_catecsMsc;
    bool m_entCarregada = false;
    int m_entTipo = 0;
    QString m_entAdm;
    bool m_convCarregado = false;
    struct Convenio
    {
        QString fongrupo, vingrupo, vincodigo;
    };
    QHash<QString, Convenio> m_convenios;
};
