// The current-account layouts of the states, kept as data: for a state, the rows that answer a
// current-account type and mode (within a range of exercises) with a fixed text or list of fields,
// and, for what a table cannot say, a builder. The layout of the chart state (`GetUF_PLANO`) applies.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class TPCASP;

// One answer of a layout: type and mode as the caller passes them (mode compared whole and
// case-sensitively), the exercises it holds for, and the value (a text or a QStringList of fields).
struct LinhaLayoutContaCorrente
{
    int tipo = 0;
    QString modo;
    int exercicioDe = 0;
    int exercicioAte = 9999;
    QVariant valor;
};

// Fills `resultado` and returns true when it answers the type and mode; false leaves it untouched.
using ConstrutorContaCorrente
    = std::function<bool(const TPCASP &modelo, int tipo, const QString &modo, QVariant &resultado)>;

struct LayoutContaCorrente
{
    QString uf;
    QList<LinhaLayoutContaCorrente> linhas;
    ConstrutorContaCorrente construtor; // asked when no row answers; may be empty
};

class LayoutsContaCorrente
{
public:
    // Registers (or replaces) the layout of its state.
    static void registra(LayoutContaCorrente layout);
    static void remove(const QString &uf);
    // The state's layout, or nullptr when it has none (the default layout applies).
    static const LayoutContaCorrente *de(const QString &uf);

    // The first row for the type, mode and exercise, else the builder; false leaves `resultado` as the
    // caller handed it in.
    static bool responde(const LayoutContaCorrente &layout, const TPCASP &modelo, int tipo, const QString &modo,
        QVariant &resultado);
};
