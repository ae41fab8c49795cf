/*
 * Fills the shared ConstrutoresMensais object with callbacks that open each form modally, so
 * whoever calls them needs no form class.
 */
#include "annual/registraanual.h"

#include "annual/forms/tfrmcaddparc.h"
#include "annual/forms/tfrmcaddrpa.h"
#include "annual/forms/tfrmrirpp.h"
#include "monthly/generator/construtoresmensais.h"

namespace anual {

namespace {

template<typename Form>
void abre(QWidget *dono, int empresa)
{
    Form f(dono);
    // Must be set before exec(), which returns only once the form is closed.
    f.LEmpresa = empresa;
    f.exec();
}

} // namespace

void Registra()
{
    ConstrutoresMensais &c = ConstrutoresMensais::instancia();
    c.RIRPP = [](QWidget *dono) {
        TFrmRIRPP f(dono);
        f.exec();
    };
    c.CadDRPA = abre<TFrmCadDRPA>;
    c.CadDREI = abre<TFrmCadDREI>;
    c.CadDParc = abre<TFrmCadDParc>;
    c.MovDParc = abre<TFrmMovDParc>;
}

} // namespace anual
