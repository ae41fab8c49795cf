// Application-code group and detail checks: constant per-state, per-exercise tables, no database.
#include "validation/verificacoescadastro.h"

#include "validation/conjuntocodigos.h"
#include "validation/conversao.h"

namespace {

// The code is compared as a number, not as text, in the constant set of that name.
bool em(const char *conjunto, const QString &codigo)
{
    return Conjunto(conjunto).contem(StrToInt(codigo));
}

const char *grupoSP(int y)
{
    if (y <= 2014)
        return "SP-2014";
    static const char *const porAno[] = { "SP-2015", "SP-2016", "SP-2017", "SP-2018", "SP-2019", "SP-2020",
        "SP-2021" };
    // The table is indexed only for 2015 to 2021, giving 0 to 6; earlier years have returned above
    // and later ones take the last set.
    return y >= 2022 ? "SP-2022" : porAno[y - 2015];
}

} // namespace

// Judges the group by state first, then by exercise; a state without a branch accepts any group.
// Within a branch the first matching year test wins, so the order of the tests matters.
bool TVerificacoesCadastro::VERIFICA_GRUPO_VINCULO(const QString &X)
{
    if (UF == QLatin1String("PI")) {
        const int y = ano();
        if (y <= 2013)
            return true;
        if (X.isEmpty())
            return false;
        // 2016 has a set of its own and must be tested before the range below, which then serves
        // 2014, 2015 and 2017.
        if (y == 2016)
            return em("PI-2016", X);
        if (y <= 2017)
            return em("PI-A", X);
        if (y == 2018)
            return em("PI-2018", X);
        if (y <= 2021)
            return em("PI-2019", X);
        return em("PI-2022", X);
    }
    if (UF == QLatin1String("RR")) {
        const int y = ano();
        if (y <= 2013)
            return true;
        if (X.isEmpty())
            return false;
        // With the standard chart in use any group that is not empty passes, whatever the exercise
        // from 2014 on.
        if (vUtilizaPlanoPadrao)
            return true;
        // Up to 2021 Roraima shares the set that Piauí uses for 2014, 2015 and 2017.
        return em(y <= 2021 ? "PI-A" : "RR-2022", X);
    }
    if (UF == QLatin1String("CE"))
        return true;
    if (UF == QLatin1String("RN")) {
        const int y = ano();
        if (y == 2019)
            return em("RN-2019", X);
        if (y == 2020)
            return em("RN-2020", X);
        return true;
    }
    if (UF == QLatin1String("MS")) {
        const int y = ano();
        if (y <= 2013)
            return true;
        if (y <= 2018)
            return em("MS-2014", X);
        if (y == 2019)
            return em("MS-2019", X);
        if (y == 2020)
            return em("MS-2020", X);
        return em("MS-2021", X);
    }
    if (UF == QLatin1String("SP")) {
        if (X.isEmpty())
            return false;
        return em(grupoSP(ano()), X);
    }
    if (UF == QLatin1String("GO")) {
        const int g = StrToInt(X);
        if (g >= 500)
            return true;
        const int y = ano();
        // The upper end of the range that starts at 71 grows with the exercise: group 81 passes by
        // range in 2020, but in 2019 only if the base set holds it.
        const int topo = y <= 2019 ? 80 : y == 2020 ? 81 : y == 2021 ? 84 : 89;
        return Conjunto("GO-base").contem(g) || (g >= 71 && g <= topo);
    }
    if (UF == QLatin1String("RS")) {
        const int g = StrToInt(X);
        return g >= 0 && g <= 9;
    }
    if (UF == QLatin1String("MG")) {
        const int y = ano();
        // The chamber exemption ends with 2017, so in 2018 and 2019 the set decides for every
        // entity.
        if (y <= 2019)
            return VerificaCamaraConfigurada() || em("MG-2019", X);
        if (y == 2020)
            return em("MG-2020", X);
        if (y == 2021)
            return em("MG-2021", X);
        return em("MG-2022", X);
    }
    return true;
}

// Refuses a blank group in every state, also where VERIFICA_GRUPO_VINCULO alone would accept it,
// as in "CE".
bool TVerificacoesCadastro::VALIDA_VINGRUPO(const QString &VINGRUPO)
{
    if (Trim(VINGRUPO).isEmpty())
        return false;
    return VERIFICA_GRUPO_VINCULO(VINGRUPO);
}

// Checks group and detail together for "SP", "RN" and "RR", where a blank part fails; other states
// accept any pair, blank ones included.
bool TVerificacoesCadastro::VALIDA_APLICACAO(const QString &VINGRUPO, const QString &VINCODIGO)
{
    const QString grupo = Trim(VINGRUPO);
    const QString detalhe = Trim(VINCODIGO);
    if (UF == QLatin1String("SP")) {
        if (grupo.isEmpty() || detalhe.isEmpty())
            return false;
        const int y = ano();
        const char *conjunto = y <= 2017 ? "SP-2017-SEM-0" : grupoSP(y);
        if (!em(conjunto, y <= 2018 ? grupo : VINGRUPO))
            return false;
        // A detail of zeros means that the group alone decides, and the group has passed by now.
        if (detalhe == QLatin1String("000") || detalhe == QLatin1String("0000"))
            return true;
        if (y >= 2021) {
            static const QStringList comDetalhe1e2 = { QStringLiteral("261"), QStringLiteral("262"),
                QStringLiteral("263"), QStringLiteral("271"), QStringLiteral("272"), QStringLiteral("273"),
                QStringLiteral("274") };
            // From 2021 these groups take details 1 and 2 directly: 261 with 001 passes here,
            // while 261 with 003 goes on to the set below.
            if (comDetalhe1e2.contains(VINGRUPO)) {
                const int d = StrToInt(VINCODIGO);
                if (d == 1 || d == 2)
                    return true;
            }
        }
        const char *detalhes = y <= 2017 ? "SP-D2017"
            : y == 2018                  ? "SP-D2018"
            : y == 2019                  ? "SP-D2019"
            : y == 2020                  ? "SP-D2020"
                                         : "SP-D2021";
        // What is looked up is the group, not the detail: the set of the exercise holds the groups
        // that may carry a detail other than zeros.
        return em(detalhes, grupo);
    }
    if (UF == QLatin1String("RN")) {
        if (grupo.isEmpty() || detalhe.isEmpty())
            return false;
        // Only 2019 and 2020 have tables. In any other exercise a pair passes once both parts are
        // filled.
        const int y = ano();
        if (y == 2019 && !em("RN-2019", grupo))
            return false;
        // The 2020 set used with a detail differs from the "RN-2020" one that
        // VERIFICA_GRUPO_VINCULO uses for the group alone.
        if (y == 2020 && !em("RN-2020-DETALHE", grupo))
            return false;
        if (detalhe == QLatin1String("000"))
            return true;
        if (y == 2020)
            return em("RN-DET-2020", detalhe);
        if (y == 2019)
            return em("RN-DET-2019", detalhe);
        return true;
    }
    if (UF == QLatin1String("RR")) {
        if (grupo.isEmpty() || detalhe.isEmpty())
            return false;
        if (ano() == 2022)
            return em("RR-2022", grupo);
        return true;
    }
    return true;
}
