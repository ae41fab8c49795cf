// The functional classification of spending: function and subfunction codes per state and year,
// and the OCA areas and sub-areas (spending on children and adolescents) of a function and
// subfunction.
#include "validation/verificacoescadastro.h"

#include "validation/conjuntocodigos.h"
#include "validation/conversao.h"
#include "validation/tabelas_p.h"

#include "shell/generalfunctions.h"

namespace {

// Every table holds the common part; the columns of the court tables follow it.
const TabelaCodigos subfuncoes[] = {
    { "SF-COMUM", "31, 32, 61, 62, 91, 92, 121 to 131, 151 to 153, 181 to 183, 211, 212, 241 to 244, 271 to 274, 301 to 306, 331 to 334, 391, 392, 421 to 423, 451 to 453, 481, 482, 511, 512, 541 to 545, 571 to 573, 631, 632, 661 to 665, 691 to 695, 721, 722, 751 to 754, 781 to 785, 811 to 813, 999" },
    { "SF-CE", "SF-COMUM, 361 to 368, 605 to 609, 841 to 847, 997" },
    { "SF-RR", "SF-COMUM, 361 to 368, 605 to 609, 841 to 846, 997" },
    { "SF-PI-13", "SF-COMUM, 361 to 368, 601, 604 to 609, 841 to 847, 997" },
    { "SF-PI-14", "SF-COMUM, 361 to 368, 605 to 609, 841 to 847, 997" },
    { "SF-MS-19", "SF-COMUM, 361 to 368, 601, 602, 605 to 609, 841 to 847, 997" },
    { "SF-MS-20", "SF-COMUM, 361 to 368, 605 to 609, 841 to 847, 997" },
    { "SF-PA-17", "SF-COMUM, 361 to 368, 601 to 609, 841 to 846" },
    { "SF-PA-18", "SF-COMUM, 361 to 368, 605 to 609, 841 to 847, 997" },
    { "SF-MT-15", "SF-COMUM, 361 to 368, 601 to 607, 841 to 846, 997, 779" },
    { "SF-MT-16", "SF-COMUM, 361 to 367, 601 to 609, 841 to 846, 997, 779" },
    { "SF-PE-13", "SF-COMUM, 361 to 368, 601 to 607, 841 to 846, 997" },
    { "SF-PE-14", "SF-COMUM, 361 to 368, 605 to 609, 841 to 846, 997" },
    { "SF-RJ-14", "SF-COMUM, 361 to 368, 601 to 609, 841 to 846, 997" },
    { "SF-RJ-15", "SF-COMUM, 361 to 368, 605 to 609, 841 to 846, 997" },
    { "SF-SP-20", "SF-COMUM, 361 to 368, 601 to 609, 841 to 847, 997" },
    { "SF-SP-21", "SF-COMUM, 361 to 368, 601 to 609, 841 to 847, 997, 312" },
    { "SF-SP-22", "SF-COMUM, 361 to 368, 605 to 609, 841 to 847, 997" },
    { "SF-GO", "SF-COMUM, 361 to 368, 601 to 609, 841 to 847, 997" },
    { "SF-MG-19", "SF-COMUM, 361 to 368, 601 to 609, 841 to 847, 997" },
    { "SF-MG-20", "SF-COMUM, 361 to 367, 605 to 609, 841 to 847, 997" },
    { "SF-OT-13", "SF-COMUM, 361 to 368, 601 to 609, 841 to 847, 997" },
    { "SF-OT-14", "SF-COMUM, 361 to 368, 605 to 609, 841 to 847, 997" },
};

// A row offers one area for a function and a set of subfunctions; the codes are kept as text and
// compared as text.
struct AreaOCA
{
    // Two digits with the leading zero: a caller passing "8" instead of "08" finds no row.
    const char *funcao;
    const char *subfuncoes; // "|"-separated; empty for any
    const char *codigo;
    const char *nome;
};

// A pair may match several rows, and each of them is offered in table order: "08" with "243" gives
// 3.2, 3.3 and 3.4. An area code may also return under another function, as 3.6 does under "08"
// and "14", so the code alone does not identify a row.
const AreaOCA areas[] = {
    { "04", "", "1.10", "Atividades Administrativas" },
    { "08", "243", "3.2", "Exploração Sexual" },
    { "08", "243", "3.3", "Trabalho Infantil" },
    { "08", "243|244|234", "3.4", "Assistência Social" },
    { "08", "845", "3.5", "Transferência de Renda às Famílias" },
    { "08", "571|572|573", "3.6", "Pesquisas" },
    { "10", "301|302|306", "1.1", "Combate à Mortalidade na Infância e Materna" },
    { "10", "301|302|306", "1.2", "Promoção da Saúde" },
    { "10", "301|302|306", "1.3", "Desnutrição" },
    { "10", "303", "1.6", "Suporte Profilático/Terapêutico" },
    { "10", "302|303", "1.7", "Combate a Doenças e Agravos" },
    { "10", "304|305", "1.8", "Combate ao HIV/AIDS" },
    { "10", "304|571|572|573", "1.9", "Pesquisas" },
    { "12", "365|243", "2.1", "Educação Infantil" },
    { "12", "361", "2.2", "Ensino Fundamental" },
    { "12", "362", "2.3", "Ensino Médio" },
    { "12", "366", "2.4", "Alfabetização de Jovens e Adultos" },
    { "12", "363|367", "2.6", "Ações de Impossível Desagregação" },
    { "12", "306|845", "2.7", "Alimentação Escolar" },
    { "12", "361|362", "2.8", "Combate a Evasão Escolar" },
    { "12", "361|362|785", "2.9", "Material Didático e Transporte Escolar" },
    { "12", "128", "2.10", "Capacitação e Qualificação de Professores" },
    { "12", "571|572|573", "2.13", "Pesquisas" },
    { "13", "392", "2.11", "Difusão Cultural" },
    { "14", "421|422|243|846", "3.1", "Sistema de Garantias de Direitos" },
    { "14", "571|572|573", "3.6", "Pesquisas" },
    { "16", "481|482", "1.5", "Habitação" },
    { "17", "511|512", "1.4", "Saneamento" },
    { "27", "", "2.12", "Desporto e Lazer" },
};

// Areas without an entry have no sub-areas. Each text must keep " - " right after its code,
// because CarregaComboSubArea_OCA cuts the code off at the first one.
const struct
{
    const char *area;
    std::initializer_list<const char *> subareas;
} subareas[] = {
    { "1.4", { "1.4.1 - Abastecimento de Água", "1.4.2 - Esgotamento Sanitário", "1.4.3 - Coleta de Lixo", "1.4.4 - Saneamento" } },
    { "2.1", { "2.1.1 - Creche", "2.1.2 - Educação Pré-Escolar" } },
    { "2.2", { "2.2.1 - Ensino Fundamental", "2.2.2 - FUNDEF" } },
    { "3.1", { "3.1.1 - Defesa dos Direitos das Crianças e Adolescentes", "3.1.2 - Criança/Adolescente em Conflito com a Lei", "3.1.3 - Conselhos Tutelares" } },
    { "3.3", { "3.3.1 - Erradicação do Trabalho Infantil", "3.3.2 - Qualificação e Capacitação Profissional", "3.3.3 - Educação Profissional" } },
    { "3.4", { "3.4.1 - Assistência à Criança e ao Adolescente", "3.4.2 - Assistência Comunitária", "3.4.3 - Geração de Renda" } },
};

} // namespace

// A view of the static table, without a copy; it stays valid for the whole run. Rows refer to
// "SF-COMUM" by name, so renaming that row means changing the others too.
std::span<const TabelaCodigos> TabelasSubfuncao()
{
    return subfuncoes;
}

// Punctuation and leading zeros do not count: "04" is read as 4. A text without digits is refused
// before any state rule, so even the states that accept everything need at least one digit.
bool TVerificacoesCadastro::VALIDA_FUNCAO(const QString &X)
{
    const QString digitos = SoNumeros(X);
    if (digitos.isEmpty())
        return false;
    // A run of digits beyond the 32-bit range makes the conversion fail with an exception instead
    // of returning false.
    const int n = StrToInt(digitos);
    if (UF == QLatin1String("MT"))
        return (n >= 1 && n <= 28) || n == 77 || n == 99;
    // Here any number passes, either with the standard plan in any year or up to 2013 without it;
    // otherwise the common range below applies.
    if (UF == QLatin1String("RR") && (vUtilizaPlanoPadrao || ano() <= 2013))
        return true;
    return (n >= 1 && n <= 28) || n == 99;
}

// Chooses the one table for the state and year, then tests the number in it. An empty ANO stands
// for the checker's own year. The limits differ per state: in RJ, 604 is accepted in 2014, where
// the table has 601 to 609, and refused in 2015, where it begins at 605.
bool TVerificacoesCadastro::VALIDA_SUBFUNCAO(const QString &X, const QString &ANO)
{
    const QString digitos = SoNumeros(X);
    if (digitos.isEmpty())
        return false;
    // Evaluated only where a branch depends on the year. For CE and GO the text in ANO is never
    // converted, so it cannot fail there.
    const auto y = [&] { return ANO.isEmpty() ? ano() : StrToInt(ANO); };
    const int n = StrToInt(digitos);
    const char *tabela = nullptr;
    if (UF == QLatin1String("CE"))
        tabela = "SF-CE";
    else if (UF == QLatin1String("RR") && y() >= 2014) {
        // The standard plan lifts the check only from 2014 on. Earlier years do not enter this
        // branch and end in the last else with "SF-OT-13", whatever the plan.
        if (vUtilizaPlanoPadrao)
            return true;
        tabela = "SF-RR";
    } else if (UF == QLatin1String("PI"))
        tabela = y() <= 2013 ? "SF-PI-13" : "SF-PI-14";
    else if (UF == QLatin1String("MS"))
        tabela = y() < 2020 ? "SF-MS-19" : "SF-MS-20";
    else if (UF == QLatin1String("PA"))
        tabela = y() < 2018 ? "SF-PA-17" : "SF-PA-18";
    else if (UF == QLatin1String("MT"))
        tabela = y() < 2016 ? "SF-MT-15" : "SF-MT-16";
    else if (UF == QLatin1String("PE"))
        tabela = y() <= 2013 ? "SF-PE-13" : "SF-PE-14";
    else if (UF == QLatin1String("RJ"))
        tabela = y() <= 2014 ? "SF-RJ-14" : "SF-RJ-15";
    else if (UF == QLatin1String("SP")) {
        // Kept in a variable because it is compared twice. 2021 has a table of its own: it adds
        // 312 to the earlier list, and from 2022 both 312 and 601 to 604 are gone.
        const int a = y();
        tabela = a >= 2022 ? "SF-SP-22" : a == 2021 ? "SF-SP-21" : "SF-SP-20";
    } else if (UF == QLatin1String("GO"))
        tabela = "SF-GO";
    else if (UF == QLatin1String("MG"))
        tabela = y() <= 2019 ? "SF-MG-19" : "SF-MG-20";
    else
        tabela = y() <= 2013 ? "SF-OT-13" : "SF-OT-14";
    // The table is found by its name, so each name chosen above must be spelled exactly as in
    // subfuncoes.
    return Conjunto(tabela).contem(n);
}

bool TVerificacoesCadastro::VALIDA_FUNCAOSUBFUNCAO(const QString &F, const QString &S)
{
    Q_UNUSED(F);
    Q_UNUSED(S);
    return true;
}

// Tp chooses the form: "D" gives code and name, "V" the code alone. Both walk the same rows in the
// same order, so entry n of one list belongs to entry n of the other. A blank argument or another
// Tp gives an empty list. LimpaCampos has no effect on the result.
QStringList TVerificacoesCadastro::CarregaComboarea_OCA(
    const QString &Funcao, const QString &SubFuncao, const QString &Tp, bool LimpaCampos)
{
    Q_UNUSED(LimpaCampos);
    QStringList lista;
    if (Trim(Funcao).isEmpty() || Trim(SubFuncao).isEmpty())
        return lista;
    if (Tp != QLatin1String("D") && Tp != QLatin1String("V"))
        return lista;
    for (const AreaOCA &a : areas) {
        // Trim above only detects blanks; the comparison uses the text as given, so " 08" does not
        // match "08".
        if (Funcao != QLatin1String(a.funcao))
            continue;
        const QString sub = QString::fromLatin1(a.subfuncoes);
        // Splitting makes whole codes match: a plain search in "243|244|234" would also find "24".
        // An empty list accepts any subfunction that is not blank.
        if (!sub.isEmpty() && !sub.split(QLatin1Char('|')).contains(SubFuncao))
            continue;
        const QString codigo = QString::fromLatin1(a.codigo);
        lista << (Tp == QLatin1String("D") ? codigo + QStringLiteral(" - ") + QString::fromUtf8(a.nome) : codigo);
    }
    return lista;
}

// Area must be the bare code, as the "V" list of CarregaComboarea_OCA gives it: "2.1" finds two
// entries, "2.1 - Educação Infantil" none. As there, the "D" and "V" lists match by position.
QStringList TVerificacoesCadastro::CarregaComboSubArea_OCA(const QString &Area, const QString &Tp, bool LimpaCampos)
{
    Q_UNUSED(LimpaCampos);
    QStringList lista;
    if (Trim(Area).isEmpty() || (Tp != QLatin1String("D") && Tp != QLatin1String("V")))
        return lista;
    for (const auto &s : subareas) {
        if (Area != QLatin1String(s.area))
            continue;
        for (const char *item : s.subareas) {
            const QString texto = QString::fromUtf8(item);
            // Keeps what stands before the first separator: "2.1.1 - Creche" gives "2.1.1".
            lista << (Tp == QLatin1String("D") ? texto : texto.section(QStringLiteral(" - "), 0, 0));
        }
    }
    return lista;
}
