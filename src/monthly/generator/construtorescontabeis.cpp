/*
 * Fills the cadastros and ContasContabeis slots of the shared builder set, through which
 * TdmMensais reaches both generators; it must run before the monthly run.
 */
#include "monthly/generator/construtorescontabeis.h"

#include "monthly/generator/cadastroscontabeis.h"
#include "monthly/generator/construtoresmensais.h"
#include "monthly/generator/contascontabeis.h"

void RegistraConstrutoresContabeis()
{
    ConstrutoresMensais &c = ConstrutoresMensais::instancia();
    c.cadastros = [](TdmMensais &dm, const QString &reenvio) { return GeraCadastrosContabeis(dm, reenvio); };
    c.ContasContabeis = [](TdmMensais &dm) { return GeraContasContabeis(dm); };
}
