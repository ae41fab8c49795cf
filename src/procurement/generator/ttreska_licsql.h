// The SQL the procurement generators run on the accounting database: each function gives one
// statement with its values as bound parameters, and the generators read the columns by alias.
#pragma once

#include <QString>
#include <QVariantMap>

class ClientDataSet;

// A statement and the values bound to its parameters.
struct ConsultaLic
{
    QString sql;
    QVariantMap params;
};

// Closes the data set, gives it the statement and its values and opens it.
void AbreConsultaLic(ClientDataSet &dataSet, const ConsultaLic &consulta);

class TTRESKA_LicSQL
{
public:
    // The document kinds sql_lic selects for.
    static const QString TipoRegistroPrecoSim;
    static const QString TipoRegistroPrecoNao;
    static const QString TipoContratacaoDireta;

    // Procurement level.
    static ConsultaLic sql_lic(const QString &vTipoDocumento, const QString &vEMPRESA);
    static ConsultaLic sql_tipoLic(const QString &vNUMLIC);
    static ConsultaLic sql_maxLoteEnvioTCE();
    static ConsultaLic sql_convenioEstadualLic(const QString &vNUMLIC);
    static ConsultaLic sql_convenioFederalLic(const QString &vNUMLIC);
    static ConsultaLic sql_financiamentoLic(const QString &vNUMLIC);
    static ConsultaLic sql_publicacaoLic(const QString &vNUMLIC);
    static ConsultaLic sql_recursosLic(const QString &vNUMLIC);
    static ConsultaLic sql_indicesEconomicosLic(const QString &vNUMLIC);
    static ConsultaLic sql_atestadoDesempenhoLic(const QString &vNUMLIC);
    static ConsultaLic sql_membrosComissaoLic(const QString &vNUMLIC);
    static ConsultaLic sql_portariaComissaoLic(const QString &vNUMLIC);

    // Lots, items, quotations and bidders. vTipoLic is the TIPOLIC of sql_tipoLic; another value
    // gives an empty statement.
    static ConsultaLic sql_loteItemFicha(const QString &vTipoLic, const QString &vNUMLIC);
    static ConsultaLic sql_loteItemFichaCotacao(
        const QString &_TEMORCAMENTO, const QString &vTipoLic, const QString &vNUMLIC, const QString &vITEMP);
    static ConsultaLic sql_infoObrasLic(const QString &vNUMLIC, const QString &vITEMP);
    static ConsultaLic sql_localizacaoObrasLic(const QString &vNUMLIC, const QString &vITEMP);
    static ConsultaLic sql_forLic(const QString &vNUMLIC);
    static ConsultaLic sql_forSociosAdministradoresLic(const QString &vNUMLIC, const QString &vCODIF);
    static ConsultaLic sql_classFinalFor(const QString &vNUMLIC, const QString &vCODIF);
    static ConsultaLic sql_classPropostaFor(const QString &vNUMLIC, const QString &vCODIF);
};

namespace licsql {

// A key given as text, bound as the integer the tables hold; blank or not a number binds NULL, which
// matches no row.
QVariant chaveInteira(const QString &texto);

// "CASE <expr> WHEN 'a' THEN 'x' ... ELSE <senao> END"; `senao` is SQL ("NULL", "'3'").
struct Caso
{
    const char *de;
    const char *para;
};
QString mapa(const QString &expressao, std::initializer_list<Caso> casos, const QString &senao);
// The text as a quoted SQL literal.
QString literal(const QString &texto);
// The largest session of the procurement bound as :NUMLIC.
QString ultimaSessao(const QString &numlic = QStringLiteral(":NUMLIC"));

} // namespace licsql
