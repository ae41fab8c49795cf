// The rows of the state court code systems for the source-of-funds components: per state and
// exercise, what an empty code yields and which codes are valid. Rows of a state are tried from
// the top; the first whose exercise matches decides (a pre-test row only judges an empty code).
#pragma once

#include <span>

enum class TesteVazio : char { Nenhum, SemCaracteres, EmBranco };
enum class SeVazio : char { Falso, Verdadeiro, Converte };
enum class TipoRegra : char {
    Conjunto, // the code, converted, is in the set
    Todos, // every code, without conversion
    Nenhum, // always false
    TextoIgual, // the untrimmed text is one of the "|"-separated texts
    TextoIgualAparado, // the trimmed text is one of them
    TresCaracteres, // exactly three characters and, converted, in the set
    Camara, // the configured chamber entity: true without conversion; otherwise the set
    PreTeste, // only the empty test; a non-empty code goes on to the next rows
    PrefixoAnoPA, // "PA" 2018: a four-digit prefix in the set, then the year of origin
};

struct RegraFR
{
    const char *uf;
    int de; // exercises de..ate; 0 and 9999 for any (then Mexer is not converted)
    int ate;
    const char *mexer; // when set, Mexer must be exactly this text instead
    TesteVazio teste;
    SeVazio vazio;
    TipoRegra tipo;
    const char *codigos;
    bool soPlanoPadrao = false; // the row applies only when the entity uses the default chart
};

std::span<const RegraFR> RegrasIdusoFR();
std::span<const RegraFR> RegrasGrupoFR();
std::span<const RegraFR> RegrasCodigoFR();
std::span<const RegraFR> RegrasFonroFR();
