// The walk of one loaded document and the mapping of its records (one instance per load).
#pragma once

#include "import/tabelascarga.h"

#include <QHash>
#include <QSet>
#include <QString>

struct _xmlNode;
class ClientDataSet;
class TdmCarregaXML;

class Percurso
{
public:
    explicit Percurso(TdmCarregaXML &dm);
    // PERCORRE_XML from the root element; false when the file was refused.
    bool PERCORRE_XML(_xmlNode *raiz);

    // The shared conversions, public for their tests.
    static QString RETORNA_APLICACAO(const QString &codigo, int exercicio);
    static QString digitos(const QString &texto, int largura);

private:
    void visita(_xmlNode *no);
    bool cabecalho(_xmlNode *no, const QString &nome);
    void registro(_xmlNode *no, const carga::TipoRegistro &tipo);
    void linhaBalancete(_xmlNode *no);
    void corrente(_xmlNode *no, const carga::TipoRegistro &tipo);
    void mapeiaCadastro(_xmlNode *no);
    void mapeiaBalancete(_xmlNode *no);
    void mapeiaCorrente(_xmlNode *no);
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
    void grava();
    QString coluna(const char *nome) const;
    void define(const char *coluna, const QVariant &valor);

    TdmCarregaXML &m_dm;
    ClientDataSet &QRB;
    int m_mexer;
    bool m_anterior;
    const carga::TipoRegistro *m_tipo = nullptr;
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
