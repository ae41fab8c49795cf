#include "balance/chart/layoutcontacorrente.h"

#include "balance/chart/tpcasp.h"

#include <QHash>

namespace {

QHash<QString, LayoutContaCorrente> &layouts()
{
    static QHash<QString, LayoutContaCorrente> l;
    return l;
}

} // namespace

void LayoutsContaCorrente::registra(LayoutContaCorrente layout)
{
    const QString uf = layout.uf;
    layouts().insert(uf, std::move(layout));
}

void LayoutsContaCorrente::remove(const QString &uf)
{
    layouts().remove(uf);
}

const LayoutContaCorrente *LayoutsContaCorrente::de(const QString &uf)
{
    const auto it = layouts().constFind(uf);
    return it == layouts().cend() ? nullptr : &it.value();
}

bool LayoutsContaCorrente::responde(const LayoutContaCorrente &layout, const TPCASP &modelo, int tipo,
    const QString &modo, QVariant &resultado)
{
    const int exercicio = modelo.exercicio();
    for (const LinhaLayoutContaCorrente &l : layout.linhas) {
        if (l.tipo == tipo && l.modo == modo && exercicio >= l.exercicioDe && exercicio <= l.exercicioAte) {
            resultado = l.valor;
            return true;
        }
    }
    return layout.construtor && layout.construtor(modelo, tipo, modo, resultado);
}
