// The registers builder's state shared by its two source files: the frame and lists 1 to 4 in one,
// the agreements, contracts and their amendments (lists 5 to 8) in the other.
#pragma once

#include "monthly/generator/tdmmensais.h"

#include "db/dataset.h"
#include "db/field.h"

#include "xmlbinding/treska_cadastroscontabeis_2014_a.h"

#include <QDate>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QVariantMap>

#include <functional>
#include <limits>
#include <optional>

namespace CadContabeis {

namespace CR = TRESKA_CADASTROSCONTABEIS_2014_A;

struct TermoAditivo;

// The journal's keys up to the month's end, read in one pass for the four lists of what was first used
// in the month (application codes, bank accounts, suppliers, contracts) instead of one grouped pass
// each; the lists then keep the register rows whose key is new. A key maps to whether it was used
// before the month. Text keys are kept without their trailing blanks, as the database compares them.
struct PrimeirosUsos
{
    static constexpr qint64 SemEntidade = std::numeric_limits<qint64>::min(); // a null UG
    QHash<QPair<QString, QString>, QHash<qint64, bool>> aplicacoes; // VINGRUPO, VINCODIGO -> UG
    QHash<QString, bool> contas;
    QHash<qint64, bool> fornecedores;
    QHash<QPair<QString, qint64>, bool> contratos; // on the 81 accounts: CONTRATO, UG

    void le(db::Connection &conexao, const QDate &inicio, const QDate &fim);
    // The entities are those of the list's entity filter; none: every row, whatever its UG.
    bool aplicacao(const QString &grupo, const QString &codigo, const std::optional<QSet<qint64>> &entidades) const;
    bool conta(const QString &conta) const;
    bool fornecedor(qint64 codif) const;
    bool contrato(const QString &codigo, const QVariant &empresa) const;
};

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
    // Leaves visible only the list's rows `aceita` takes. With `chaves` (columns selected only for the
    // key), rows equal in every other column count once: the list's DISTINCT over its own columns,
    // taken after the key is checked.
    void filtraLista(std::function<bool(const db::Record &)> aceita, const QStringList &chaves = {});
    void semFiltro();
    const PrimeirosUsos &usos();
    static QString faixaFornecedores(const PrimeirosUsos &u);
    // The entities of `filtroEntidade` as a set; none when the list takes every entity.
    std::optional<QSet<qint64>> entidadesDoFiltro() const;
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
    void abreFornecedores();
    // One supplier row, a generic registration or a creditor; false when the register has a fault.
    bool fornecedor();
    bool confereNomeFornecedor(const QString &codif, const QString &nome);
    bool identificaCredor(const xmlbind::Ref<CR::TXMLIdentificacaoIndividual_t_gen> &id, const QString &codif,
        const QString &nomeOriginal, const QString &digitos, bool curto);
    bool enderecoCredor(
        const xmlbind::Ref<CR::TXMLEndereco_t_gen> &end, const QString &codif, const QString &nomeOriginal);
    void fornecedoresDoConjunto();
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
    std::optional<PrimeirosUsos> m_usos;
    xmlbind::Ref<CR::TXMLCadastrosContabeis_t> m_raiz;
    xmlbind::Ref<CR::TXMLListaCadastros_t> m_lista;
};

// Strict whole-number reading for the values whose conversion ends the builder.
int Inteiro(const QString &texto);

} // namespace CadContabeis
