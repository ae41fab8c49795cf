// The current-account tag tables and the order the driver runs them in, with their part box.
#pragma once

#include "monthly/currentaccounts/motortag.h"

#include "xmlbinding/treska_contascorrentes_2021_a.h"

#include <QList>

#include <functional>

namespace CCA = TRESKA_CONTASCORRENTES_2021_A;

// Tags 1 to 3.
const DefinicaoTag &Tag01DisponibilidadeFinanceira();
const DefinicaoTag &Tag02DomicilioBancario();
const DefinicaoTag &Tag03CredorFornecedor();
// Revenue tags 4 to 6 (5 by VincTreska, 6 by VincPrevRecOrc).
const DefinicaoTag &Tag04IdentificadorReceitas();
const DefinicaoTag &Tag05ReceitaArrecadar(const ContextoContasCorrentes &ctx);
const DefinicaoTag &Tag06PrevisaoReceitaOrcamentaria(const ContextoContasCorrentes &ctx);
// Tags 7 and 8 by the application-code flag and the journal conversion.
const DefinicaoTag &Tag07DotacaoOrcamentaria(const ContextoContasCorrentes &ctx);
const DefinicaoTag &Tag08AlteracaoDotacaoOrcamentaria(const ContextoContasCorrentes &ctx);
// Commitment tags 10, 11, 14 to 17.
const DefinicaoTag &Tag10ReforcoEmpenho();
const DefinicaoTag &Tag11AnulacaoEmpenho();
// Tag 9, the commitments issued.
const DefinicaoTag &Tag09EmissaoEmpenho();
// Tag 12 with or without the application code (VincCrodes).
const DefinicaoTag &Tag12CronogramaDesembolsoMensal(const ContextoContasCorrentes &ctx);
const DefinicaoTag &Tag14VencimentoEmpenho();
const DefinicaoTag &Tag15InscricaoRPNaoProcessado();
const DefinicaoTag &Tag16PagamentoEmpenho();
const DefinicaoTag &Tag17CancelamentoRP();
// Tag 18, the daily revenue collection.
const DefinicaoTag &Tag18ArrecadacaoDiaria();
// Advance tags 19 to 21.
const DefinicaoTag &Tag19ConcessaoAdiantamentos();
const DefinicaoTag &Tag20UtilizadoAdiantamentos();
const DefinicaoTag &Tag21DevolucaoAdiantamentos();
// Agreement tags 22 to 24.
const DefinicaoTag &Tag22ConcessaoConvenios();
const DefinicaoTag &Tag23RecebimentoConvenios();
const DefinicaoTag &Tag24QuitacaoConvenios();
// Tag 25, contracts, and tag 35, budget-revenue anticipation.
const DefinicaoTag &Tag25Contratos();
const DefinicaoTag &Tag35AntecipacaoReceitaOrcamentaria();

struct TagDaParte
{
    int numero;
    int parte; // box 1 to 7
    std::function<const DefinicaoTag &(const ContextoContasCorrentes &)> definicao;
};
// The built tags in tag order.
const QList<TagDaParte> &TagsContasCorrentes();

// A column of a row trimmed, and as read (the application-code group is used untrimmed).
inline QString S(const Linha &l, const char *coluna)
{
    return Texto(l, QLatin1String(coluna));
}
inline QString Bruto(const Linha &l, const char *coluna)
{
    const QVariant v = l.value(QLatin1String(coluna));
    return v.isNull() ? QString() : v.toString();
}

// The application code of a row whose group and detail read "000" when empty: "000"/"000" and
// "999"/"999" carry none; otherwise both checks run (each failure marks the tag) and the code is stored.
void CodigoAplicacaoLido(MotorTag &m, const Linha &diario, Linha &linha, const QString &prefixo);

// The chart and the three unit look-ups (left joins through CODLO and UG).
const QString &JuncoesUnidades();

// Shared element rules.
void EscreveMovimento(const xmlbind::Ref<CCA::TXMLMovimentoContabil_t> &m, const Linha &l);
// The stored integer of a column (0 when empty).
int Inteiro(const Linha &l, const QString &coluna);
// An integer code written with at least two digits; "" when the text is empty.
QString DoisDigitos(const QString &texto);

// Shared key rules of stage 3 (regras.cpp). Each logs its message and marks the tag when the journal
// value is blank, leaving the column empty.
// The court codes of entity, budget unit and executing unit as integers ("<prefixo>CAMPO "COD. TRESKA" ...").
void UnidadesLidas(MotorTag &m, const Linha &diario, Linha &linha, const QString &prefixoEntidade,
    const QString &prefixoUnidades);
// A text column as the journal holds it (not trimmed); `campo` names it in the message.
void TextoLido(MotorTag &m, const Linha &diario, Linha &linha, const char *de, const QString &para, const QString &prefixo,
    const QString &campo = {});
// The journal DATA_XML as "yyyy-MM-dd" into `para`.
void DataLida(MotorTag &m, const Linha &diario, Linha &linha, const QString &para, const QString &prefixo);
// The creditor: TIPOCREDOR as a two-digit integer, NUMEROCREDOR as read; the number checked first when
// `numeroPrimeiro`.
void CredorLido(MotorTag &m, const Linha &diario, Linha &linha, const QString &prefixo, bool numeroPrimeiro);
// The fund source read as an integer with at least two digits; `mensagem` when blank.
void FonteRecursosInteira(MotorTag &m, const Linha &diario, Linha &linha, const QString &mensagem);
// The application code that always takes part: blank group and detail log `vazio`; otherwise both
// registry checks run (each failure marks the tag) and the code is stored whatever they say.
void CodigoAplicacaoInformado(MotorTag &m, const Linha &diario, Linha &linha, const QString &prefixoGrupo,
    const QString &prefixoDesdobro, const QString &vazio);
// Both registry checks of a row's group and detail, and the code stored whatever they say.
void CodigoAplicacaoConferido(MotorTag &m, const Linha &diario, Linha &linha, const QString &prefixoGrupo,
    const QString &prefixoDesdobro);
// The contract number and year as read (NUMEROCONTRATO, ANOCONTRATO).
void NumeroContratoLido(MotorTag &m, const Linha &diario, Linha &linha, const QString &prefixo);
// The agreement number and year as read (NUMEROCONVENIO, ANOCONVENIO).
void NumeroConvenioLido(MotorTag &m, const Linha &diario, Linha &linha, const QString &prefixo);
// The advice after an inverted balance: "LANÇAMENTO FINAL" in the closing months, else "ROTINA".
QString SolucaoSaldos(int mes, const QString &nome);

// The creditor element: one child chosen by the stored type ("01" CNPJ, "02" CPF, "03" special,
// anything else generic), with Tipo set before Numero.
template <class C> void EscreveCredor(const xmlbind::Ref<C> &credor, const QString &tipo, const QString &numero)
{
    const auto preenche = [&](auto filho) {
        filho->Set_Tipo(tipo);
        filho->Set_Numero(numero);
    };
    if (tipo == QLatin1String("01"))
        preenche(credor->Get_CNPJ());
    else if (tipo == QLatin1String("02"))
        preenche(credor->Get_CPF());
    else if (tipo == QLatin1String("03"))
        preenche(credor->Get_IdentificacaoEspecial());
    else
        preenche(credor->Get_InscricaoGenerica());
}
// The stored creditor of the tags after 9 (TIPOCREDOR, NUMEROCREDOR as stored).
template <class C> void EscreveCredor(const xmlbind::Ref<C> &credor, const Linha &l)
{
    EscreveCredor(credor, S(l, "TIPOCREDOR"), Bruto(l, "NUMEROCREDOR"));
}
// Number then year of a stored pair of columns, as stored.
template <class N> void EscreveNumeroAno(const xmlbind::Ref<N> &n, const Linha &l, const char *numero, const char *ano)
{
    n->Set_Numero(Bruto(l, numero));
    n->Set_Ano(Bruto(l, ano));
}
// Organ, budget unit and executing unit of a stored row.
template <class E> void EscreveUnidades(const xmlbind::Ref<E> &e, const Linha &l)
{
    e->Set_Orgao(Inteiro(l, QStringLiteral("ORGAO")));
    e->Set_UO(Inteiro(l, QStringLiteral("UO")));
    e->Set_UE(Inteiro(l, QStringLiteral("UE")));
}
