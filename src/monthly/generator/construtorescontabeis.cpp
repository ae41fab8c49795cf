#include "monthly/generator/construtorescontabeis.h"

#include "monthly/generator/construtoresmensais.h"
#include "monthly/generator/contascontabeis.h"

void RegistraConstrutoresContabeis()
{
    ConstrutoresMensais &c = ConstrutoresMensais::instancia();
    c.ContasContabeis = [](TdmMensais &dm) { return GeraContasContabeis(dm); };
}
