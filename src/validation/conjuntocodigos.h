// A set of whole-number codes written as the court tables write them: "0, 100, 118 to 120", where
// a name of another set stands for all of its members ("RN-2019, 961, 962") and "without 760"
// takes a code (or a range) out of what comes before it.
#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class ConjuntoCodigos
{
public:
    ConjuntoCodigos() = default;
    // Throws std::logic_error for a text it cannot read (a fault of the tables, not of the data).
    static ConjuntoCodigos le(const QString &texto);

    bool contem(qint64 codigo) const;
    qint64 tamanho() const;
    // Every member in ascending order (for the value lists built from a set).
    std::vector<qint64> membros() const;

private:
    void junta(qint64 de, qint64 ate);
    void retira(qint64 de, qint64 ate);
    std::vector<std::pair<qint64, qint64>> m_faixas; // sorted, disjoint
};

// One named table of codes: the name under which the rules ask for it and its text.
struct TabelaCodigos
{
    const char *nome;
    const char *codigos;
};

// Finds the named set among the tables, reading it once; throws std::logic_error for an unknown name.
const ConjuntoCodigos &Conjunto(const char *nome);
// The set of a table text that lives for the whole run, read once.
const ConjuntoCodigos &ConjuntoDoTexto(const char *texto);
