// The layer the two general procurement generators share over the skeleton: messages that end with
// the procurement's number, the supplier document rule, and the builders of the object, its lots,
// items and quotations and of the bidders, written once over the twin classes of both bindings.
#pragma once

#include "procurement/generator/geradorbase.h"
#include "procurement/generator/valoreslicitacao.h"

#include "shell/clientdataset.h"

class GeradorLicitacao : public GeradorBase
{
public:
    using GeradorBase::GeradorBase;

protected:
    // A failed check whose message ends with PROCLIC.
    void msg(const QString &texto);
    db::Field f(const QString &nome) const { return Q.field(nome); }
    QString numlic() const { return Q.field(QStringLiteral("NUMLIC")).asString(); }

    // A supplier's document: TRESKA_NUMERO, or for a type other than CNPJ and CPF the foreign
    // document; "0" with a message naming `codigo` when there is none.
    QString documento(const QString &numero, const QString &codtip, const QString &estrangeiro,
        const QString &estrangeiroDoc, const QString &codigo);
    QString documento(const ClientDataSet &ds, const QString &campoCodigo);
    // "S" when the trimmed field is "S", "N" otherwise; blank gives "N" and the message.
    QString simNao(const db::Field &campo, const QString &mensagem);

    // The object element chosen by COMPRA (purchases, IT purchases or works), with its lots.
    template <class Registro>
    void geraObjeto(const xmlbind::Ref<Registro> &r);
    // The declaration of available funds of the first resource declaration.
    template <class Registro>
    void geraRecursos(const xmlbind::Ref<Registro> &r);
    // The bidders of the last session under the element `host()` gives (the record, or a modality's
    // bidder list), asked for only when there is a bidder.
    template <class HostFn>
    void geraLicitantes(HostFn &&host);
    // The fiscal-responsibility class chosen by LRF, and the authorisations.
    template <class Registro>
    void geraLRF(const xmlbind::Ref<Registro> &r);
    template <class Registro>
    void geraAutorizacao(const xmlbind::Ref<Registro> &r);
    // The court's procurement code; when it has digits the file-list row shows the record done.
    qint64 codigoLicitacao();
    // The administrative process number: digits only, at most 8, else "0" with its message.
    QString numeroProcessoAdm();
    // A field of `ds` in its form, or `neutro` with the message (ended by PROCLIC) when it is blank.
    enum class Forma { Texto, Valor, Data };
    QString exigido(const ClientDataSet &ds, const QString &campo, const QString &mensagem, Forma forma = Forma::Texto,
        const QString &neutro = QStringLiteral("0"));
    // The document under its element: "01" CNPJ, "02" CPF, anything else OutroDoc.
    template <class E>
    static void documentoPorTipo(const xmlbind::Ref<E> &e, const QString &codtip, const QString &documento)
    {
        if (codtip == QLatin1String("02"))
            e->Set_CPF(documento);
        else if (codtip == QLatin1String("01"))
            e->Set_CNPJ(documento);
        else
            e->Set_OutroDoc(documento);
    }
    // Blank checks of the main row: the message is "Licitação: " + rotulo + VazioLic + PROCLIC.
    static const QString VazioLic;
    qint32 inteiroExigido(const QString &campo, const QString &rotulo);
    QString dataExigida(const QString &campo, const QString &rotulo);
    QString textoExigido(const QString &campo, const QString &rotulo, const QString &neutro = QStringLiteral("0"));

private:
    template <class O>
    void objeto(const xmlbind::Ref<O> &o);
    template <class L>
    void loteCompra(const xmlbind::Ref<L> &lote);
    template <class L>
    void loteObra(const xmlbind::Ref<L> &lote);
    template <class C>
    void classificacao(const xmlbind::Ref<C> &c, const ClientDataSet &ds);
    template <class L>
    void GeraItensLote(const xmlbind::Ref<L> &lote);
    template <class L>
    void GeraCotacoesLoteObra(const xmlbind::Ref<L> &lote);
    template <class O>
    void orcamento(const xmlbind::Ref<O> &o, const QString &documento, const QString &codtip, const db::Field &data,
        const QString &unidade, double quantidade, double valorUnitario);
    template <class B>
    void GeraLicitanteLoteItens(const xmlbind::Ref<B> &b);
    template <class B>
    void socios(const xmlbind::Ref<B> &b, bool exigido);
    template <class T>
    void tipoObra(const xmlbind::Ref<T> &t, int elemento, qint32 valor);
    template <class E>
    void edital(const xmlbind::Ref<E> &e);
    // One publication of the current row of the detail data set.
    template <class P>
    void publicacao(const xmlbind::Ref<P> &p);
    // One publication per row of sql_publicacaoLic, in the list `lista()` gives (asked for only
    // when there is a row).
    template <class ListaFn>
    void publicacoes(ListaFn &&lista);
    // The procurement data of a direct-contracting object.
    template <class D>
    void dadosLicitacao(const xmlbind::Ref<D> &d);
    QString tipoLic();
};

// The element of a works kind: by court code 4 to 14, or by topic text (lower case, trimmed); -1
// when neither names one. The numbers index ElementosTipoObra.
int ElementoTipoObra(qint32 codigo);
int ElementoTopicoObra(const QString &topico);
extern const char *const ElementosTipoObra[14];

#include "procurement/generator/geradorlicitacao_impl.h"
