// The current-account layouts of the states, kept as data: for a state, the rows that answer a
// current-account type and mode (within a range of exercises) with a fixed text or list of fields,
// and, for what a table cannot say, a builder. The layout of the chart state (`GetUF_PLANO`) applies.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <climits>
#include <functional>

class TPCASP;

// A row that answers every type (the default layout's).
constexpr int QualquerTipo = INT_MIN;

// Replaced, in a text answer, by the model's fund-source expression (`filtroFonte`, MG only).
inline constexpr const char MarcaFiltroFonte[] = "{FONTE}";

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

// When a layout reads the model's exercise, which matters for an exercise that is no number.
enum class PoliticaExercicio {
    // Only when the rows of the type and mode differ by exercise (then a bad exercise throws).
    QuandoDepende,
    // On every call, answered or not.
    Sempre,
    // Compared as text with `textoExercicio`: equal, it is that year; any other text is exercise 0.
    Texto,
};

struct LayoutContaCorrente
{
    QString uf;
    QList<LinhaLayoutContaCorrente> linhas;
    ConstrutorContaCorrente construtor; // asked when no row answers; may be empty
    PoliticaExercicio politica = PoliticaExercicio::QuandoDepende;
    QString textoExercicio;
};

class LayoutsContaCorrente
{
public:
    // Registers (or replaces) the layout of its state. The states' own layouts are there from the start.
    static void registra(LayoutContaCorrente layout);
    static void remove(const QString &uf);
    // The state's layout, or nullptr when it has none (the default layout applies).
    static const LayoutContaCorrente *de(const QString &uf);
    // The key of every state without a layout of its own: UG, BALCO and the surplus indicator.
    static const LayoutContaCorrente &padrao();

    // The first row for the type, mode and exercise, else the builder; false leaves `resultado` as the
    // caller handed it in. A text answer gets the model's fund-source expression in place of
    // `MarcaFiltroFonte`. Throws std::invalid_argument when the layout needs an exercise the model
    // cannot give as a number.
    static bool responde(const LayoutContaCorrente &layout, const TPCASP &modelo, int tipo, const QString &modo,
        QVariant &resultado);
};
