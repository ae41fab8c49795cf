// The registers builder's state shared by its two source files: the frame and lists 1 to 4 in one,
// the agreements, contracts and their amendments (lists 5 to 8) in the other.
#pragma once

#include "monthly/generator/tdmmensais.h"

#include "db/field.h"

#include "xmlbinding/treska_cadastroscontabeis_2014_a.h"

#include <QDate>
#include <QVariantMap>

namespace CadContabeis {

namespace CR = TRESKA_CADASTROSCONTABEIS_2014_A;

struct TermoAditivo;

class Cadastros
{
public:
    Cadastros(TdmMensais &dm, bool reenvio);
    bool gera();

private:
    // Common list procedure.
    void abreConjunto(const char *tabela);
    QString filtroEntidade(const QString &coluna, QVariantMap &p) const;
    bool abreLista(const QString &no, const QString &sql, QVariantMap p);
    void fechaLista();
    bool continua() { return m_dm.CONTINUA(); }
    QString operacao() const;
    QString operacaoConjunto() const;
    template <class T> xmlbind::Ref<T> entrada(const char *nome)
    {
        if (!m_lista)
            m_lista = m_raiz->Get_ListaCadastros();
        return xmlbind::interfaceCast<T>(m_lista->AddChild(QString::fromLatin1(nome), -1));
    }
    db::Field f(const char *nome) const;
    QString t(const char *nome) const { return f(nome).asString(); }
    db::Field c(const char *nome) const;
    QString tc(const char *nome) const { return c(nome).asString(); }
    void log(const QString &linha) { m_dm.adicionaLinhaMemo(linha); }
    // The date as written, or nothing (logged by the caller) for an empty one.
    static QString data(const db::Field &campo);
    QString numeroAno(const QString &texto, const QString &contexto);
    // `semDocumentoOutros`: a loaded file's kind other than "03" without DOC_XML keeps an empty number
    // (contracts) rather than the register's code (agreements).
    void identificacao(const xmlbind::Ref<CR::TXMLIdentificacao_t_gen> &id, const QString &documento,
        const QString &codtip, const QString &docXml, const QString &codigo, bool semDocumentoOutros);
    static void identificacaoConjunto(
        const xmlbind::Ref<CR::TXMLIdentificacao_t_gen> &id, const QString &tipo, const QString &numero);
    QString numeroConvenio(const QString &numero);

    void lista1();
    void lista2();
    void limpaFornecedores();
    void lista3();
    void lista4();
    void lista5();
    void lista6();
    // The amendments of lists 7 and 8: the number and value setters differ by binding type.
    template <class T, class Numero, class Valor, class Conjunto>
    void termosAditivos(const TermoAditivo &k, Numero numero, Valor valorTermo, Conjunto conjunto);
    void lista7();
    void lista8();

    TdmMensais &m_dm;
    const bool m_reenvio;
    const int m_m;
    QString m_ano;
    QDate m_dtini;
    QDate m_dtfim;
    bool m_erro = false;
    bool m_contatce = false;
    xmlbind::Ref<CR::TXMLCadastrosContabeis_t> m_raiz;
    xmlbind::Ref<CR::TXMLListaCadastros_t> m_lista;
};

// Strict whole-number reading for the values whose conversion ends the builder.
int Inteiro(const QString &texto);

} // namespace CadContabeis
