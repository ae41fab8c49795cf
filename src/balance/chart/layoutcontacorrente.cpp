/*
 * Keeps one layout per state in a map and answers current-account questions from it. The map is
 * filled from the state tables on first use, and registra and remove then change that same map.
 * The search in responde goes through the rows in their order and falls back to the layout's
 * builder.
 */
#include "balance/chart/layoutcontacorrente.h"

#include "balance/chart/layouts/tabelascontacorrente.h"
#include "balance/chart/tpcasp.h"

#include <QHash>

namespace {

QHash<QString, LayoutContaCorrente> &layouts()
{
    static QHash<QString, LayoutContaCorrente> l = [] {
        QHash<QString, LayoutContaCorrente> h;
        for (const TabelaContaCorrente *t : TabelasContaCorrenteEstaduais())
            h.insert(QString::fromLatin1(t->uf), montaLayout(*t));
        return h;
    }();
    return l;
}

// Both ends are included: a row for 2015 to 2018 answers in 2018.
bool cobre(const LinhaLayoutContaCorrente &l, int exercicio)
{
    return exercicio >= l.exercicioDe && exercicio <= l.exercicioAte;
}

// The range 0 to 9999 means no dependence; 2015 to 9999 already counts as dependent.
bool dependeDoExercicio(const LinhaLayoutContaCorrente &l)
{
    return l.exercicioDe > 0 || l.exercicioAte < 9999;
}

} // namespace

void LayoutsContaCorrente::registra(LayoutContaCorrente layout)
{
    // Copied first, since the layout is moved from in the same call that needs the key.
    const QString uf = layout.uf;
    layouts().insert(uf, std::move(layout));
}

void LayoutsContaCorrente::remove(const QString &uf)
{
    layouts().remove(uf);
}

// The pointer leads into the map, so use it before any registra or remove.
const LayoutContaCorrente *LayoutsContaCorrente::de(const QString &uf)
{
    const auto it = layouts().constFind(uf);
    return it == layouts().cend() ? nullptr : &it.value();
}

const LayoutContaCorrente &LayoutsContaCorrente::padrao()
{
    static const LayoutContaCorrente p = montaLayout(TabelaContaCorrentePadrao);
    return p;
}

bool LayoutsContaCorrente::responde(const LayoutContaCorrente &layout, const TPCASP &modelo, int tipo,
    const QString &modo, QVariant &resultado)
{
    if (layout.politica == PoliticaExercicio::Sempre)
        modelo.exercicio();

    QList<const LinhaLayoutContaCorrente *> candidatas;
    bool depende = false;
    for (const LinhaLayoutContaCorrente &l : layout.linhas) {
        if ((l.tipo == tipo || l.tipo == QualquerTipo) && l.modo == modo) {
            candidatas.append(&l);
            // One row with a limited range is enough to make all the candidates be checked against
            // the exercise.
            depende = depende || dependeDoExercicio(l);
        }
    }
    if (!candidatas.isEmpty()) {
        int exercicio = 0;
        // With textoExercicio "2020", the text "2020" gives 2020 and any other gives 0, which only
        // rows starting at 0 cover.
        if (layout.politica == PoliticaExercicio::Texto)
            exercicio = modelo.exercicioTexto() == layout.textoExercicio ? layout.textoExercicio.toInt() : 0;
        else if (depende)
            exercicio = modelo.exercicio();
        for (const LinhaLayoutContaCorrente *l : candidatas) {
            if (!depende || cobre(*l, exercicio)) {
                resultado = l->valor;
                if (resultado.typeId() == QMetaType::QString) {
                    const QString texto = resultado.toString();
                    if (texto.contains(QLatin1String(MarcaFiltroFonte)))
                        resultado = QString(texto).replace(QLatin1String(MarcaFiltroFonte), modelo.filtroFonte());
                }
                return true;
            }
        }
    }
    // Also reached when rows matched the type and mode but none covered the exercise.
    return layout.construtor && layout.construtor(modelo, tipo, modo, resultado);
}
