// Whether the court chart stored in CONPLA_TCE must be loaded again: per state and exercise, the
// accounts or attributes whose presence or absence shows an outdated chart.
#include "validation/verificacoescadastro.h"

#include "validation/conversao.h"

namespace {

enum class Quando : char { ComLinha, SemLinha };

// One probe: the states it is for ("" any), the exercises, the statement and what shows a need.
struct Sonda
{
    const char *ufs;
    int de;
    int ate;
    const char *sql;
    Quando quando;
};

constexpr int Sempre = 9999;

// Step 3: the first line of the state and exercise decides.
const Sonda sondasEstado[] = {
    { "PA", 2022, 2022, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '21881010200%' AND TIPO = 'A' ", Quando::ComLinha },
    { "SP RJ AP RN", 2022, 2022, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '35245000%' AND TIPO = 'A' ", Quando::ComLinha },
    { "TO", 2022, 2022, "SELECT BALCO FROM CONPLA_TCE WHERE FILTRO_TCE IS NOT NULL  AND BALCO LIKE '7211%'  ", Quando::SemLinha },
    { "RO", 2021, 2021, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '113110199000000%' AND ESPECIFIC = '6' ", Quando::ComLinha },
    { "RO", 2020, 2020, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '2371101%' AND D_C ='D' AND TIPO='A' ", Quando::ComLinha },
    { "RO", 2019, 2019, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '2371101%' AND D_C ='X' AND TIPO='A' ", Quando::SemLinha },
    { "RO", 2022, Sempre, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '2371101%' AND D_C ='X' AND TIPO='A' ", Quando::SemLinha },
    { "RO", 2016, 2018, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO = '452230100000000' AND D_C = 'C'", Quando::SemLinha },
};

// Step 4: the default chart, whatever the state; every line of the exercise.
const Sonda sondasPlanoPadrao[] = {
    { "", 2021, 2021, "select balco from conpla_tce where balco like '4112199%' AND D_C = 'C' ", Quando::SemLinha },
    { "", 2020, 2020, "select balco from conpla_tce where balco like '114111603%' and IDENTIFICADOR_SUP_FINAN = 'F' ", Quando::SemLinha },
    { "", 2019, 2019, "select balco from conpla_tce where balco like '812311101%' AND DETALHA_ABERTURA = 'S' ", Quando::SemLinha },
    { "", 2019, 2019, "select balco from conpla_tce where balco like '1237501%' AND TIPO = 'A' ", Quando::SemLinha },
    { "", 2018, 2018, "select balco from conpla_tce where balco like '812311010%' AND TIPO = 'A' AND DETALHA_14 = 'S' ", Quando::SemLinha },
    { "", 2018, 2018, "select balco from conpla_tce where balco like '23%' and tipo = 'A' and identificador_sup_finan not in ('P','X') ", Quando::ComLinha },
    { "", 2017, 2017, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '431919700%' ", Quando::SemLinha },
    { "", 2017, 2017, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '211110500%' AND TIPO = 'S' ", Quando::SemLinha },
};

// Step 5: state probes; every line of the state and exercise, in order.
const Sonda sondasImediatas[] = {
    { "RR", 2017, 2018, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO like '821120100%' AND TIPO = 'A' ", Quando::SemLinha },
    { "RR", 2016, 2016, "SELECT FIRST 1 balco FROM CONPLA_TCE WHERE BALCO like '622130100%' and especific like '%(9) Emissão de empenho e   (7)%'", Quando::ComLinha },
    { "RR", 2015, 2015, "SELECT FIRST 1 balco FROM CONPLA_TCE WHERE BALCO like '115611%'", Quando::ComLinha },
    { "AM", 2015, 2015, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '622920101' ", Quando::SemLinha },
    { "AM", 2016, 2016, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '638000000' ", Quando::ComLinha },
    { "MT", 2016, 2016, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '211110152%' ", Quando::SemLinha },
    { "MT", 2017, Sempre, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '21111010401%' ", Quando::SemLinha },
    { "MT", 2017, 2017, "select first 1 balco, identificador_sup_finan from conpla_tce where tipo = 'A' and balco like '237%' order by identificador_sup_finan asc ", Quando::SemLinha },
    { "MT", 2020, 2020, "select first 1 balco from conpla_tce where tipo = 'A' and balco like '73211%' and especific like '%(58)%' ", Quando::SemLinha },
    { "MG", 2019, 2019, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO like '312110200%' ", Quando::ComLinha },
    { "MG", 2018, 2018, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO like '2189198%' ", Quando::SemLinha },
    { "MG", 2017, 2017, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '2112206%' AND TIPO = 'A' ", Quando::SemLinha },
    { "MS", 2020, 2021, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '113510801%' AND TIPO = 'A' ", Quando::SemLinha },
    { "MS", 2020, 2021, "SELECT balco FROM CONPLA_TCE WHERE (N2 IS NULL) ", Quando::ComLinha },
    { "PI", 2015, 2015, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '5211%' and TIPO = 'A' AND ENCERRA=13", Quando::SemLinha },
    { "PI", 2016, 2016, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '112110100' ", Quando::SemLinha },
    { "PI", 2016, 2016, "SELECT A.BALCO FROM CONPLA_TCE A WHERE A.BALCO LIKE '7123109%' ", Quando::SemLinha },
    { "PI", 2019, 2019, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO like '113620101%' AND IDENTIFICADOR_SUP_FINAN = 'X' ", Quando::SemLinha },
    { "PI", 2020, 2020, "SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE BALCO like '23%' AND TIPO = 'A' AND IDENTIFICADOR_SUP_FINAN IS NULL ", Quando::ComLinha },
};

// Steps 6 and 7: the running answer of "RS" and "BA" is the absence of the exercise's row.
const Sonda sondasRS[] = {
    { "RS", 0, 2015, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '111111912000000' and tipo = 'S' ", Quando::SemLinha },
    { "RS", 2016, 2016, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '111110200000000' and tipo = 'S' ", Quando::SemLinha },
    { "RS", 2019, 2019, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '464010100000000' ", Quando::SemLinha },
    { "RS", 2020, 2020, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '832310101090000' ", Quando::SemLinha },
    { "RS", 2021, 2022, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '6211%' AND D_C = 'X' ", Quando::SemLinha },
    { "BA", 0, 2015, "SELECT balco FROM CONPLA_TCE WHERE BALCO LIKE '451120200%' AND TIPO = 'S'", Quando::SemLinha },
    { "BA", 2018, 2018, "SELECT balco FROM CONPLA_TCE WHERE TITCO LIKE 'DDR- DISP. DEST. RECURSO UTILIZADA%' AND BALCO = '8211402000000' ", Quando::SemLinha },
    { "BA", 0, Sempre, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '6221100000000' AND TIPO = 'S'", Quando::SemLinha },
};

bool vale(const Sonda &s, const QString &uf, int y)
{
    const QString ufs = QString::fromLatin1(s.ufs);
    return (ufs.isEmpty() || ufs.split(QLatin1Char(' ')).contains(uf)) && y >= s.de && y <= s.ate;
}

} // namespace

bool TVerificacoesCadastro::sonda(const char *sql)
{
    qrx->close();
    qrx->setCommandText(QString::fromUtf8(sql));
    qrx->open();
    return !qrx->isEmpty();
}

bool TVerificacoesCadastro::VERIFICA_SE_ATUALIZA_PLANO()
{
    const auto mostra = [this](const Sonda &s) { return sonda(s.sql) == (s.quando == Quando::ComLinha); };

    if (!sonda("SELECT FIRST 1 BALCO FROM CONPLA_TCE"))
        return true;
    const int y = ano();
    if (y > 2020
        && sonda("SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE BALCO LIKE '23%' AND USUARIO IS NULL AND TIPO = 'A' "
                 "AND IDENTIFICADOR_SUP_FINAN IS NULL "))
        return true;
    for (const Sonda &s : sondasEstado) {
        if (!vale(s, UF, y))
            continue;
        if (mostra(s))
            return true;
        break;
    }
    if (vUtilizaPlanoPadrao)
        for (const Sonda &s : sondasPlanoPadrao)
            if (vale(s, UF, y) && mostra(s))
                return true;
    for (const Sonda &s : sondasImediatas)
        if (vale(s, UF, y) && mostra(s))
            return true;
    if (UF == QLatin1String("PE")) {
        if (sonda("SELECT FIRST 1 IDENTIFICADOR_SUP_FINAN FROM CONPLA_TCE WHERE TIPO = 'A' AND BALCO LIKE '237' "
                  "ORDER BY IDENTIFICADOR_SUP_FINAN ASCENDING")
            && Trim(qrx->field(QStringLiteral("IDENTIFICADOR_SUP_FINAN")).asString()).isEmpty())
            return true;
        if (y == 2016 && sonda("SELECT balco FROM CONPLA_TCE WHERE BALCO like '1211503000%' and TIPO = 'A'"))
            return true;
    }

    bool resposta = false;
    // "RS" in 2017, 2018 and from 2023 has no probe: the answer of the steps above stands.
    for (const Sonda &s : sondasRS)
        if (vale(s, UF, y)) {
            resposta = mostra(s);
            break;
        }
    if (UF == QLatin1String("PB")) {
        const bool temLinha = sonda("SELECT FIRST 1 GRUPO FROM CONPLA_TCE WHERE TIPO = 'A'");
        if (!temLinha || Trim(qrx->field(QStringLiteral("GRUPO")).asString()).isEmpty())
            resposta = true;
        else if (y <= 2015)
            resposta = !sonda("SELECT balco FROM CONPLA_TCE WHERE balco like '121210601' and especific like '(5)' ");
    }
    if (UF == QLatin1String("PA")) {
        if (y == 2018)
            resposta = !sonda("SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE TIPO = 'A' AND BALCO LIKE '8211201%'");
        else if (y == 2019)
            resposta = sonda("SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE TIPO = 'A' AND BALCO LIKE '218810101%'");
        else if (y == 2020
            && sonda("SELECT balco FROM CONPLA_TCE WHERE BALCO LIKE '237%' AND TIPO = 'A' AND "
                     "COALESCE(IDENTIFICADOR_SUP_FINAN,'X') <> 'P'  "))
            return true;
    }
    if (UF != QLatin1String("PR"))
        return resposta;

    if (y >= 2016)
        return sonda("SELECT balco FROM CONPLA_TCE WHERE TIPO = 'S' AND BALCO LIKE '33231%' ORDER BY BALCO ASCENDING");
    resposta = !sonda("SELECT balco FROM CONPLA_TCE WHERE BALCO LIKE '85315%' ORDER BY BALCO ASCENDING");
    sonda("SELECT COUNT(A.BALCO) AS EXISTE FROM CONPLA_TCE A WHERE A.tipo = 'A'  AND COALESCE(A.especific, '') = ''  "
          "AND A.BALCO IN ('2188101010101000000','1111102000000000000') ");
    if (qrx->field(QStringLiteral("EXISTE")).asInt() >= 1)
        return true;
    if (y == 2015)
        resposta = !sonda("SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '23581%' ");
    return resposta;
}
