// The record of one current-account run (period, filters, flags, working amounts) and the helpers
// that turn a month into its period and filters; pure, so the driver's rules are tested alone.
#pragma once

#include "db/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include "xml/ref.h"

#include <memory>

class ChavesDiario;
struct DefinicaoTag;

namespace xmlbind {
class TXMLNode;
}
namespace TRESKA_CONTASCORRENTES_2021_A {
class TXMLCCListaContasCorrentes_t;
}
using TRESKA_CONTASCORRENTES_2021_A::TXMLCCListaContasCorrentes_t;

struct ContextoContasCorrentes
{
    QString DataInicial; // "dd.MM.yyyy", or "MM/dd/yyyy" in the closing months
    QString DataFinal;
    QDate inicio; // the same two dates, bound into the queries
    QDate fim;
    QString AnoExercicio;
    QString FiltroAbertura;
    QString FiltroPeriodo;
    QString FiltroMovimento;
    // Values the filters name (:ENTIDADE, :CODTRESKA, :DATAINICIAL, :DATAFINAL).
    QVariantMap parametros;
    xmlbind::Ref<TXMLCCListaContasCorrentes_t> ElementoContasCorrentes;
    bool VincTreska = false;
    bool VincPrevRecOrc = false;
    bool VincCrodes = false;
    bool ConversaoDiario = false; // the client's CONVERSAO_DIARIO, read by the driver
    bool ErroTag = false;
    db::Money ValorAbertura;
    db::Money ValorCredito;
    db::Money ValorDebito;
    int mes = 0; // 1 to 14
    // The run's tags in their order, and the marked accounts' journal rows of the run, read once at
    // the first tag that names them.
    QList<const DefinicaoTag *> definicoes;
    std::shared_ptr<ChavesDiario> chavesDiario;
};

// Period and filters of month `mes` (1 to 14). `fechamento` is the closing entry's date (months 13
// and 14). Entity conditions use :ENTIDADE, or :CODTRESKA when `porCodigo`.
struct FiltrosContasCorrentes
{
    QString DataInicial, DataFinal;
    QDate inicio, fim;
    QString FiltroAbertura, FiltroPeriodo, FiltroMovimento;
    QString FILTRO_VERIFIC, FILTRO_DETALHAMENTO, FILTRO_CONTA;
};
FiltrosContasCorrentes MontaFiltros(int mes, int ano, const QDate &fechamento, bool comEntidade, bool porCodigo);

// The journal condition of the run's entity (bound).
QString CondicaoEntidade(bool porCodigo);

// Application-code flags by exercise: from 2010 the client's columns, 2008-2009 all on, before off.
struct FlagsVinculo
{
    bool treska = false, prevRecOrc = false, crodes = false;
};
FlagsVinculo FlagsPorExercicio(int ano, bool vincTreska, bool vincPrevRecOrc, bool vincCrodes);

// The document name and the part suffix ("" for all seven boxes, "_ParteN" for box N, null when
// the choice is neither).
QString NomeArquivoContasCorrentes(const QString &tipo, const QString &anoEsquema, int mes, const QString &textoMes);
QString SufixoParte(const bool (&partes)[7], bool &valida);

// Amount text "0.00" (point, no grouping) and the nature of a balance by the account's first digit.
QString TextoValor(db::Money valor);
QString NaturezaSaldoConta(const QString &conta, db::Money valor);
// The application code as stored: "1100000" for group "001", else the group and the trimmed detail.
QString CodigoAplicacaoDe(const QString &grupo, const QString &detalhe);
// Months 2 to 13 drop the opening credit and debit; January and 14 keep them (their movement query
// reaches back to the opening postings).
void ZeraMovimentoAbertura(ContextoContasCorrentes &ctx);
// The reference date of the earlier stored months: "31.12.Y" (13), "01.01.Y+1" (14), "01.MM.Y".
QDate DataReferencia(int mes, int ano);
