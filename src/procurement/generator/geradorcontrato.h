// The layer the contract-phase generators share over the skeleton: their frame options, messages with
// a solution line, the source-of-funds code, the value forms of their files and the signer and
// publication lists that contracts and amendments write alike.
#pragma once

#include "procurement/generator/geradorbase.h"
#include "procurement/generator/valoreslicitacao.h"

#include "shell/clientdataset.h"

#include <optional>

class GeradorContrato : public GeradorBase
{
public:
    using GeradorBase::GeradorBase;

    // The frame of a contract-phase file: the document made once the query has rows, the progress
    // total left as the query sets it, the row "generated" after a loop without messages, and no
    // closing box of its own (the form's final message tells).
    static DefinicaoGerador Definicao(const QString &arquivoBase, const QString &raiz,
        const QString &tipoDocumento, const QString &descricao, const QString &chaveGravacao = {});

    // The court's source-of-funds code of a group: 91 to 98 are 1 to 8, any other stays.
    static qint32 FonteRecursos(qint32 grupo);
    // "YYYY-MM-DD"; a missing date is day zero, 1899-12-30, as the court's files have always had it.
    static QString DataOuZero(const db::Field &campo);
    // The text without typographic double quotes and en dashes.
    static QString TextoLimpo(const QString &texto);
    // The trimmed text as a whole number, 0 when empty; anything else raises, leaving the generator.
    static qint64 Inteiro64(const db::Field &campo);
    static qint32 Inteiro32(const db::Field &campo);

protected:
    db::Field f(const QString &nome) const { return Q.field(nome); }
    // A failed check, then its solution line and an empty line when there is one.
    void mensagem(const QString &texto, const QString &solucao = {});

    // One signer per row of `ds`: CPF digits, name, the e-mails when they are not blank and whether
    // they signed (in upper case when `maiusculas`). `limite` keeps only the first rows.
    template <class Lista>
    static void termosCiencia(const xmlbind::Ref<Lista> &lista, ClientDataSet &ds, const QString &emailPro,
        const QString &emailPes, bool maiusculas, std::optional<int> limite = std::nullopt)
    {
        int n = 0;
        for (ds.first(); !ds.eof() && (!limite || n < *limite); ds.next(), ++n) {
            auto t = lista->Add();
            t->Set_CPF(valorlic::digitos(ds.field(QStringLiteral("CPF"))));
            t->Set_Nome(ds.field(QStringLiteral("NOME")).asString());
            if (!valorlic::vazio(ds.field(emailPro)))
                t->Set_EmailProfissional(ds.field(emailPro).asString());
            if (!valorlic::vazio(ds.field(emailPes)))
                t->Set_EmailPessoal(ds.field(emailPes).asString());
            const QString assinou = ds.field(QStringLiteral("ASSINOUCONTRATO")).asString();
            t->Set_AssinouContrato(maiusculas ? assinou.toUpper() : assinou);
        }
    }

    // One publication per row of `ds` (the columns the contract and amendment queries name).
    template <class Lista>
    static void publicacoes(const xmlbind::Ref<Lista> &lista, ClientDataSet &ds)
    {
        for (ds.first(); !ds.eof(); ds.next()) {
            auto p = lista->Add();
            p->Set_VeiculoPublicacao(Inteiro32(ds.field(QStringLiteral("VEICULOPUBLICACAO"))));
            p->Set_PublicacaoData(DataOuZero(ds.field(QStringLiteral("PUBLICACAODATA"))));
            p->Set_PublicacaoDescr(ds.field(QStringLiteral("PUBLICACAODESCRICAO")).asString());
            p->Set_PublicacaoOficial(ds.field(QStringLiteral("PUBLICACAOOFICIAL")).asString());
        }
    }

    // A commitment note: number, date, amount and source of funds from the named columns of `ds`.
    template <class Nota>
    static void notaEmpenho(const xmlbind::Ref<Nota> &nota, const ClientDataSet &ds, const QString &numero,
        const QString &data, const QString &valor)
    {
        nota->Set_NumNotaEmpenho(ds.field(numero).asString());
        nota->Set_NotaEmpenhoDt(DataOuZero(ds.field(data)));
        nota->Set_NotaEmpenhoValor(valorlic::valor(ds.field(valor)));
        nota->Set_FonteRecursos(FonteRecursos(Inteiro32(ds.field(QStringLiteral("FONGRUPO")))));
    }
};
