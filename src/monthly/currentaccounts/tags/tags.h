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
// Tag 12 with or without the application code (VincCrodes).
const DefinicaoTag &Tag12CronogramaDesembolsoMensal(const ContextoContasCorrentes &ctx);
const DefinicaoTag &Tag14VencimentoEmpenho();
const DefinicaoTag &Tag15InscricaoRPNaoProcessado();
const DefinicaoTag &Tag16PagamentoEmpenho();
const DefinicaoTag &Tag17CancelamentoRP();
// Pre-commitment, used allocation, issued commitment and liquidation tags 26 to 29.
const DefinicaoTag &Tag26PreEmpenho();
const DefinicaoTag &Tag27DotacaoUtilizada();
const DefinicaoTag &Tag28EmpenhoEmitido();
const DefinicaoTag &Tag29LiquidacaoEmpenho();
// Counter-entry tags 30 and 36, transfer tags 31 to 34 (34 by VincTreska).
const DefinicaoTag &Tag30OrgaoRecebedor();
const DefinicaoTag &Tag31TransferenciaPrevidenciaria();
const DefinicaoTag &Tag32OrgaoConcessor();
const DefinicaoTag &Tag33CronogramaTransferenciasFinanceiras();
const DefinicaoTag &Tag34CronogramaTransferenciasPrevidenciarias(const ContextoContasCorrentes &ctx);
const DefinicaoTag &Tag36ContrapartidaVariacoesPatrimoniais();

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
