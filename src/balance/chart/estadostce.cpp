/*
 * Compares the state in the entity row with a fixed code and, on a match, leaves the matching
 * system name in a shared global. All predicates end in marca, the only writer here, so calling
 * one is not a pure question: the order of calls decides which name remains.
 */
#include "balance/chart/estadostce.h"

#include "balance/chart/ipcasp.h"
#include "shell/tdm.h"

#include <stdexcept>

QString SistemaTCE;

namespace {

QString estadoCliente()
{
    if (!DM)
        throw std::logic_error("módulo de dados principal não criado");
    if (!DM->QrCliente.isOpen())
        DM->QrCliente.open();
    return DM->QrCliente.field(QStringLiteral("EST")).asString().trimmed();
}

// A false answer keeps the earlier name: after PA answers true, a false TO still leaves "ECONTAS".
bool marca(bool resposta, const char *sistema)
{
    if (resposta)
        SistemaTCE = QLatin1String(sistema);
    return resposta;
}

bool estado(const char *uf, const char *sistema)
{
    return marca(estadoCliente().toUpper() == QLatin1String(uf), sistema);
}

bool estadoExato(const char *uf, const char *sistema)
{
    return marca(estadoCliente() == QLatin1String(uf), sistema);
}

} // namespace

bool VerificaPlanoMCASP()
{
    // Called for its effects only: it throws when DM is missing and opens QrCliente before the
    // model is asked.
    estadoCliente();
    return marca(DM->PCASP_OBJ && DM->PCASP_OBJ->GetUtilizaPlanoPadrao(), "MCASP");
}

bool VerificaEstadoSP()
{
    // Must come before MEXER is read, because this call opens the row.
    const QString uf = estadoCliente().toUpper();
    return marca(DM->QrCliente.field(QStringLiteral("MEXER")).asInt() >= 2006 && uf == QLatin1String("SP"), "TRESKA");
}

bool VerificaEstadoPA() { return estado("PA", "ECONTAS"); }
bool VerificaEstadoTO() { return estado("TO", "SICAP"); }
bool VerificaEstadoPE() { return estado("PE", "SAGRES"); }
bool VerificaEstadoPI() { return estado("PI", "SAGRES"); }
bool VerificaEstadoRR() { return estado("RR", "SAGRES"); }
bool VerificaEstadoPB() { return estado("PB", "SAGRES"); }
bool VerificaEstadoMS() { return estado("MS", "SICOM"); }
bool VerificaEstadoMG() { return estadoExato("MG", "SICOM"); }
bool VerificaEstadoMT() { return estado("MT", "APLIC"); }
bool VerificaEstadoRJ() { return estado("RJ", "SIGFIS"); }
bool VerificaEstadoRS() { return estado("RS", "SIAPC"); }
bool VerificaEstadoRO() { return estado("RO", "SIGAP"); }
bool VerificaEstadoBA() { return estadoExato("BA", "SIGA"); }
bool VerificaEstadoAM() { return estado("AM", "ECONTAS"); }
