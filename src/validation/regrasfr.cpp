// The state court code systems for the use identifier, source group, source code and full source
// code of a source of funds, per state and exercise, in the order the rules are tried.
#include "validation/regrasfr.h"

#include "validation/tabelas_p.h"

namespace {

// Upper year of a row without an end. Together with a lower year of 0 it forms the pair 0 and
// 9999, which avaliaRegras recognises as "every year" and for which it does not ask for the
// exercise; the number must stay the same in both places.
constexpr int Sempre = 9999;
constexpr auto SC = TesteVazio::SemCaracteres;
// The text is trimmed before the test, so a single space is treated like an empty text.
constexpr auto EB = TesteVazio::EmBranco;
// The row does not look for blanks itself. That suits rows behind a PreTeste row of their state,
// which has already dealt with them, and rows where a blank may reach the rule.
constexpr auto NT = TesteVazio::Nenhum;
// A blank is refused at once, and no later row is tried.
constexpr auto F = SeVazio::Falso;
constexpr auto V = SeVazio::Verdadeiro;
// A blank is handed to the rule like any other text. In these tables it goes with NT, so a blank
// that reaches a numeric set is given to the conversion, not answered with false.
constexpr auto C = SeVazio::Converte;
// The text is converted and looked up as a number, so "01" and "1" are the same code. Rules that
// compare text, such as TipoRegra::TextoIgual, do tell them apart.
constexpr auto Cj = TipoRegra::Conjunto;

// Lists several rows share.
const TabelaCodigos listas[] = {
    { "FONTES-2022", "500, 501, 540 to 544, 550 to 553, 569 to 576, 599 to 603, 621, 622, 631 to 636, 659 to 661, 665, 669, 700 to 710, 749 to 761, 799 to 803, 860 to 862, 869, 880, 898, 899" },
    { "COMPL-2022", "0, 1001, 1002, 1070, 1111, 1121 to 1125, 1131, 1132, 1141, 1151, 2111, 2121 to 2125, 2131, 2132, 2141, 2151, 3110, 3120" },
    { "PI-FR-2020", "1, 90, 112 to 117, 120 to 125, 130, 140, 190, 212 to 215, 220, 221, 230, 240, 290, 311, 312, 390, 410, 420, 430, 510, 520, 530, 550, 610, 620, 630, 910, 920, 930, 940, 950, 961, 962, 971, 972, 979, 980, 990" },
    { "RR-FR-2019", "1, 90, 111 to 115, 118 to 125, 130, 140, 150 to 152, 190, 211 to 215, 220, 230, 240, 250, 290, 311, 312, 390, 410, 420, 430, 510, 520, 530, 540, 550, 610, 620, 630, 910, 920, 930, 940, 950, 971, 972, 979, 980, 990" },
    { "PB-FR-2021", "1, 90, 111 to 115, 118 to 125, 130, 140, 150 to 152, 190, 199, 211 to 215, 220, 230, 240, 250, 290, 311, 312, 390, 410, 420, 430, 450, 510, 520, 530, 540, 610, 620, 630, 910, 920, 930, 940, 950, 961, 962, 971, 972, 979, 980, 990 to 993" },
    { "MS-FR-2019", "0 to 5, 10, 12 to 34, 41 to 44, 47, 48, 50, 51, 54, 60, 61, 70, 71, 80 to 82, 84 to 86, 88 to 94" },
    { "MS-FR-2020", "MS-FR-2019, 7, 55, 65, 68, 75, 76" },
    { "GO-FR-2019", "0 to 6, 8, 10, 12 to 32, 50, 51, 58, 70 to 78, 89 to 94" },
};

// The first row that applies and reaches a decision ends the search, so narrow rows stand before
// general ones. MT shows it: its rows for "2015" and "2022" compare the text of Mexer and ignore
// the years, and the general row follows. With "2022", code 7 is accepted by "1 to 9"; were the
// general row first, "0 to 6, 9" would refuse it. A year that no row of the state covers passes,
// as CE before 2019, whereas PI up to 2018 refuses everything by an explicit row.
const RegraFR iduso[] = {
    { "PA", 0, Sempre, nullptr, SC, F, Cj, "0 to 5" },
    { "MG", 0, Sempre, nullptr, SC, F, TipoRegra::Camara, "0 to 4" },
    { "MS", 0, 2013, nullptr, SC, V, Cj, "1, 2" },
    { "MS", 2014, 2021, nullptr, SC, V, Cj, "0 to 5" },
    { "MS", 2022, Sempre, nullptr, SC, F, Cj, "0 to 5" },
    { "MA", 2020, 2021, nullptr, SC, F, Cj, "0" },
    { "MA", 2022, Sempre, nullptr, SC, F, Cj, "1, 2, 9" },
    { "MA", 0, 2019, nullptr, SC, F, TipoRegra::Todos, "" },
    { "MT", 0, Sempre, "2015", SC, F, Cj, "0 to 5" },
    { "MT", 0, Sempre, "2022", SC, F, Cj, "1 to 9" },
    { "MT", 0, Sempre, nullptr, SC, F, Cj, "0 to 6, 9" },
    { "GO", 0, Sempre, nullptr, SC, F, Cj, "0 to 5" },
    { "RN", 2019, 2020, nullptr, NT, C, Cj, "1, 2" },
    { "RN", 2022, Sempre, nullptr, SC, F, Cj, "1, 2, 9" },
    { "CE", 2019, Sempre, nullptr, SC, F, Cj, "1, 2" },
    { "PI", 2019, 2021, nullptr, NT, C, Cj, "1, 2" },
    { "PI", 2022, Sempre, nullptr, SC, F, Cj, "1, 2, 9" },
    { "PI", 0, 2018, nullptr, SC, F, TipoRegra::Nenhum, "" },
    { "TO", 2022, Sempre, nullptr, NT, C, Cj, "1, 2, 9" },
    { "RR", 2019, 2021, nullptr, SC, F, Cj, "1, 2" },
    { "RR", 2022, Sempre, nullptr, NT, C, Cj, "1, 2, 9" },
    { "PB", 2022, Sempre, nullptr, NT, C, Cj, "1, 2, 9" },
    { "RO", 2022, Sempre, nullptr, NT, C, Cj, "0 to 6" },
};

// A row ending in true counts only with the standard plan: RR from 2014 then accepts any text that
// is not blank, and without the plan the search moves on to the rows by year, so it must stay
// ahead of them. The PreTeste row of RN refuses blanks and otherwise lets the search continue;
// before 2021 nothing follows, and the value passes. From 2021 RN wants exactly three characters:
// "001" passes and "1" does not. PB from 2018 to 2021 compares text, so "1" passes and "01" does
// not.
const RegraFR grupo[] = {
    { "CE", 2022, Sempre, nullptr, EB, F, Cj, "FONTES-2022, without 760, without 803" },
    { "CE", 0, 2021, nullptr, EB, F, TipoRegra::Nenhum, "" },
    { "PB", 2018, 2021, nullptr, EB, F, TipoRegra::TextoIgual, "1|2" },
    { "PB", 2022, Sempre, nullptr, NT, C, Cj, "FONTES-2022" },
    { "PI", 0, 2013, nullptr, NT, V, TipoRegra::Todos, "" },
    { "PI", 2014, 2017, nullptr, EB, F, Cj, "1 to 11, 901 to 911" },
    { "PI", 2018, 2018, nullptr, EB, F, Cj, "1, 110, 112 to 120, 130, 140, 190, 210, 220, 221, 230, 240, 290, 311, 312, 390, 410, 420, 910, 920, 930, 940, 950, 960, 970, 980, 990" },
    { "PI", 2019, 2019, nullptr, EB, F, Cj, "1, 90, 110, 112 to 114, 120 to 125, 130, 140, 190, 212 to 215, 220, 221, 230, 240, 290, 311, 312, 390, 410, 420, 430, 510, 520, 530, 610, 620, 630, 910, 920, 930, 940, 950, 970, 980, 990" },
    { "PI", 2020, 2020, nullptr, EB, F, Cj, "PI-FR-2020" },
    { "PI", 2021, 2021, nullptr, EB, F, Cj, "PI-FR-2020, 118, 119, 129" },
    { "PI", 2022, Sempre, nullptr, EB, F, Cj, "FONTES-2022, without 760, without 803" },
    { "TO", 2022, Sempre, nullptr, EB, F, Cj, "FONTES-2022" },
    { "RR", 0, 2013, nullptr, NT, V, TipoRegra::Todos, "" },
    { "RR", 2014, Sempre, nullptr, EB, F, TipoRegra::Todos, "", true },
    { "RR", 2014, 2016, nullptr, EB, F, Cj, "1 to 11, 901 to 911" },
    { "RR", 2017, 2017, nullptr, EB, F, Cj, "1 to 17, 901 to 915, 917" },
    { "RR", 2018, 2018, nullptr, EB, F, Cj, "1, 111 to 121, 130, 140, 190, 211 to 221, 230, 240, 290, 311, 312, 390, 410, 420, 450, 910, 920, 930, 940, 950, 970, 980, 990" },
    { "RR", 2019, 2020, nullptr, EB, F, Cj, "RR-FR-2019" },
    { "RR", 2021, 2021, nullptr, EB, F, Cj, "RR-FR-2019, 116, 117, 129, 961, 962" },
    { "RR", 2022, Sempre, nullptr, EB, F, Cj, "FONTES-2022" },
    { "RO", 2022, Sempre, nullptr, EB, F, Cj, "1, 2, 9" },
    { "RO", 2016, 2021, nullptr, EB, F, Cj, "1 to 3, 6, 9" },
    { "RN", 0, Sempre, nullptr, EB, F, TipoRegra::PreTeste, "" },
    { "RN", 2021, 2021, nullptr, NT, C, TipoRegra::TresCaracteres, "RR-FR-2019, 560, 961, 962" },
    { "RN", 2022, Sempre, nullptr, NT, C, TipoRegra::TresCaracteres, "FONTES-2022" },
    { "MA", 0, 2019, nullptr, EB, F, Cj, "0 to 6" },
    { "MA", 2020, 2021, nullptr, EB, F, Cj, "1, 2" },
    { "MA", 2022, Sempre, nullptr, EB, F, Cj, "FONTES-2022" },
    { "PA", 0, Sempre, nullptr, EB, F, Cj, "1 to 3, 6, 9" },
    { "SP", 0, 2017, nullptr, EB, F, Cj, "1 to 7, 91 to 97" },
    { "SP", 2018, 2020, nullptr, EB, F, Cj, "1 to 8, 91 to 98" },
    { "SP", 2021, Sempre, nullptr, EB, F, Cj, "1 to 8, 19, 91 to 98" },
    { "MS", 0, 2013, nullptr, EB, F, Cj, "0 to 5, 10, 12 to 31, 50, 51, 70, 71, 80 to 82, 88 to 94" },
    { "MS", 2014, Sempre, nullptr, EB, F, Cj, "1, 2" },
    { "MG", 0, Sempre, nullptr, EB, F, TipoRegra::Camara, "0, 10 to 14, 20 to 25, 30 to 32, 40" },
    { "GO", 0, Sempre, nullptr, EB, F, Cj, "1, 2" },
    { "MT", 0, 2017, nullptr, EB, F, Cj, "1, 3, 9" },
    { "MT", 2018, 2021, nullptr, EB, F, Cj, "1, 3" },
    { "MT", 2022, Sempre, nullptr, EB, F, Cj, "1, 2, 9" },
};

// Many states open with a PreTeste row, which refuses blanks for the years it covers, so it must
// precede their year rows. For MT the rows from 2018 on go by year, then come three by Mexer, and
// the last one takes what is left. It must remain last: with Mexer "2016" code 13 is refused by "0
// to 2, 12, 14 to 19", but the last row has "12 to 19" and would accept it. RN in 2021 compares
// trimmed text, so " 0040 " passes and "40" does not.
const RegraFR codigo[] = {
    { "PB", 0, Sempre, nullptr, EB, F, TipoRegra::PreTeste, "" },
    { "PB", 2022, Sempre, nullptr, NT, C, Cj, "COMPL-2022" },
    { "PB", 2021, 2021, nullptr, NT, C, Cj, "PB-FR-2021" },
    { "PB", 2020, 2020, nullptr, NT, C, Cj, "PB-FR-2021, without 118, without 119, without 199" },
    { "PB", 2018, 2019, nullptr, NT, C, Cj, "1, 90, 111 to 115, 120 to 125, 130, 140, 190, 211 to 213, 220, 230, 240, 290, 311, 312, 390, 410, 420, 450, 910, 920, 930, 940, 950, 970, 980, 990" },
    { "RO", 0, Sempre, nullptr, SC, F, TipoRegra::PreTeste, "" },
    { "RO", 2022, Sempre, nullptr, NT, C, Cj, "FONTES-2022" },
    { "RO", 2020, 2021, nullptr, NT, C, Cj, "0 to 6, 8 to 33, 90 to 94" },
    { "RO", 2019, 2019, nullptr, NT, C, Cj, "0 to 6, 8 to 17, 19 to 28, 90 to 94" },
    { "RO", 2018, 2018, nullptr, NT, C, Cj, "0 to 26, 90 to 94" },
    { "RO", 2017, 2017, nullptr, NT, C, Cj, "0 to 26, 46, 81, 90 to 94" },
    { "RO", 2016, 2016, nullptr, NT, C, Cj, "0 to 17, 19 to 22, 90 to 94" },
    { "RO", 0, 2015, nullptr, NT, C, TipoRegra::Nenhum, "" },
    { "RN", 2021, 2021, nullptr, EB, F, TipoRegra::TextoIgualAparado, "0000|0040|0060|2100" },
    { "RN", 2022, Sempre, nullptr, NT, C, Cj, "COMPL-2022, without 1123, without 1125, without 1132, without 2123, without 2125, without 2132" },
    { "RN", 0, 2020, nullptr, NT, V, TipoRegra::Todos, "" },
    { "MA", 2018, Sempre, nullptr, EB, F, TipoRegra::PreTeste, "" },
    { "MA", 2018, 2018, nullptr, NT, C, Cj, "0 to 3, 5, 12 to 19, 22 to 25, 29 to 31, 40, 90 to 93" },
    { "MA", 2019, 2019, nullptr, NT, C, Cj, "0 to 5, 12 to 19, 22 to 25, 29 to 33, 35, 40, 90 to 93" },
    { "MA", 2020, 2021, nullptr, NT, C, Cj, "0 to 5, 12 to 19, 22 to 25, 29 to 37, 40, 90 to 93" },
    { "MA", 2022, Sempre, nullptr, NT, C, Cj, "0" },
    { "MA", 0, 2017, nullptr, NT, V, TipoRegra::Todos, "" },
    { "PA", 0, Sempre, nullptr, SC, F, Cj, "0 to 2, 4 to 6, 8, 9, 11, 13, 15 to 17, 19, 21, 22, 24, 29 to 33, 36 to 43, 45 to 48, 50 to 68, 70 to 81" },
    { "MS", 0, Sempre, nullptr, SC, F, TipoRegra::PreTeste, "" },
    { "MS", 0, 2013, nullptr, NT, C, Cj, "0, 2 to 17, 19 to 21, 23 to 25, 27 to 29, 31, 32, 36, 37, 49 to 53, 56 to 59, 61, 71 to 74, 501 to 505" },
    { "MS", 2014, 2018, nullptr, NT, C, Cj, "0 to 5, 10, 12 to 31, 41 to 44, 47, 48, 50, 51, 70, 71, 80 to 82, 86, 88 to 94" },
    { "MS", 2019, 2019, nullptr, NT, C, Cj, "MS-FR-2019" },
    { "MS", 2020, 2020, nullptr, NT, C, Cj, "MS-FR-2020" },
    { "MS", 2021, Sempre, nullptr, NT, C, Cj, "MS-FR-2020, 52, 53" },
    { "GO", 0, Sempre, nullptr, SC, F, TipoRegra::PreTeste, "" },
    { "GO", 0, 2019, nullptr, NT, C, Cj, "GO-FR-2019" },
    { "GO", 2020, 2020, nullptr, NT, C, Cj, "GO-FR-2019, 80 to 82" },
    { "GO", 2021, 2021, nullptr, NT, C, Cj, "0 to 6, 8, 10, 12 to 32, 50, 51, 58, 70 to 86, 89 to 94" },
    { "GO", 2022, Sempre, nullptr, NT, C, Cj, "0 to 33, 35 to 44, 50, 51, 58, 70 to 86, 90 to 93" },
    { "MG", 0, Sempre, nullptr, SC, F, TipoRegra::Camara, "1, 2" },
    { "RR", 2022, Sempre, nullptr, NT, C, Cj, "COMPL-2022" },
    { "RR", 0, 2021, nullptr, NT, V, TipoRegra::Todos, "" },
    { "MT", 0, Sempre, nullptr, SC, F, TipoRegra::PreTeste, "" },
    { "MT", 2022, Sempre, nullptr, NT, C, Cj, "FONTES-2022, 711" },
    { "MT", 2020, 2021, nullptr, NT, C, Cj, "0 to 2, 12, 14 to 19, 21 to 27, 29 to 37, 41 to 47, 50 to 54, 70 to 72, 81 to 84, 90 to 94" },
    { "MT", 2019, 2019, nullptr, NT, C, Cj, "0 to 2, 12, 14 to 19, 21 to 27, 29 to 32, 37, 41 to 47, 50 to 54, 81 to 84, 90 to 94" },
    { "MT", 2018, 2018, nullptr, NT, C, Cj, "0 to 2, 12, 14 to 19, 21 to 27, 29 to 32, 41 to 44, 46, 47, 50 to 54, 81, 82, 90 to 93" },
    { "MT", 0, Sempre, "2017", NT, C, Cj, "0 to 2, 12 to 19, 21 to 27, 29 to 32, 41 to 44, 50 to 54, 81, 82, 90 to 93" },
    { "MT", 0, Sempre, "2015", NT, C, Cj, "0 to 4, 12 to 19, 21 to 24, 29, 30, 41 to 43, 80, 81, 90 to 94" },
    { "MT", 0, Sempre, "2016", NT, C, Cj, "0 to 2, 12, 14 to 19, 21 to 27, 29, 30, 41 to 43, 50 to 54, 81, 90 to 94" },
    { "MT", 0, Sempre, nullptr, NT, C, Cj, "0 to 2, 12 to 19, 21 to 27, 29, 30, 41 to 43, 50 to 54, 81, 90 to 94" },
    { "BA", 0, Sempre, nullptr, SC, F, TipoRegra::PreTeste, "" },
    { "BA", 0, 2019, nullptr, NT, C, Cj, "0 to 4, 10, 14 to 16, 18 to 24, 28 to 30, 42, 44, 50, 80 to 86, 90 to 96" },
    { "BA", 2020, Sempre, nullptr, NT, C, Cj, "0 to 4, 9, 10, 14 to 16, 18 to 24, 28 to 30, 42, 44, 50, 55, 80 to 86, 90 to 97" },
    { "TO", 2022, Sempre, nullptr, SC, F, Cj, "COMPL-2022, 9010 to 9020" },
    { "TO", 0, 2021, nullptr, NT, V, TipoRegra::Todos, "" },
};

// The full source code; the sets live in the full-code tables.
const RegraFR fonro[] = {
    { "PA", 2018, 2018, nullptr, EB, F, TipoRegra::PrefixoAnoPA, "PA-2018" },
    { "PA", 2019, 2019, nullptr, EB, F, Cj, "PA-2019" },
    { "PA", 2020, 2020, nullptr, EB, F, Cj, "PA-2020" },
    { "PA", 2021, 2021, nullptr, EB, F, Cj, "PA-2021" },
    { "PA", 2022, Sempre, nullptr, EB, F, Cj, "PA-2022" },
    { "MA", 0, Sempre, nullptr, EB, F, TipoRegra::PreTeste, "" },
    { "MA", 2018, 2018, nullptr, NT, C, Cj, "MA-2018" },
    { "MA", 2019, 2019, nullptr, NT, C, Cj, "MA-2019" },
    { "MA", 2020, 2020, nullptr, NT, C, Cj, "MA-2020" },
    { "MA", 2021, 2021, nullptr, NT, C, Cj, "MA-2021" },
    { "MA", 2022, Sempre, nullptr, NT, C, Cj, "0" },
    { "RO", 0, Sempre, nullptr, EB, F, TipoRegra::PreTeste, "" },
    { "RO", 2020, 2021, nullptr, NT, C, Cj, "0 to 104, 9999" },
    { "RO", 2022, Sempre, nullptr, NT, C, Cj, "COMPL-2022" },
    { "RO", 2019, 2019, nullptr, NT, C, Cj, "0 to 98, 9999" },
    { "RO", 2016, 2016, nullptr, NT, C, Cj, "0 to 85, 99" },
    { "RO", 2017, 2018, nullptr, NT, C, Cj, "0 to 97, 99" },
    { "RO", 0, 2015, nullptr, NT, C, TipoRegra::Nenhum, "" },
    { "CE", 0, Sempre, nullptr, EB, F, TipoRegra::PreTeste, "" },
    { "CE", 0, 2019, nullptr, NT, C, Cj, "CE-2019" },
    { "CE", 2020, 2021, nullptr, NT, C, Cj, "CE-2020" },
    { "CE", 2022, Sempre, nullptr, NT, C, Cj, "CE-2022" },
    { "MT", 0, Sempre, nullptr, EB, F, TipoRegra::PreTeste, "" },
    { "MT", 2022, 2022, nullptr, NT, C, Cj, "MT-2022" },
    { "MT", 2021, 2021, nullptr, NT, C, Cj, "MT-2021" },
    { "MT", 2020, 2020, nullptr, NT, C, Cj, "MT-2020" },
    { "MT", 2019, 2019, nullptr, NT, C, Cj, "MT-2019" },
    { "MT", 2018, 2018, nullptr, NT, C, Cj, "MT-2018" },
    { "MT", 2023, Sempre, nullptr, NT, C, Cj, "MT-2018" },
    { "MT", 2017, 2017, nullptr, NT, C, Cj, "MT-2018" },
    { "MT", 0, 2016, nullptr, NT, C, Cj, "MT-2016" },
    { "PE", 0, Sempre, nullptr, EB, F, TipoRegra::PreTeste, "" },
    { "PE", 2021, 2021, nullptr, NT, C, Cj, "PE-2021" },
    { "PE", 2022, Sempre, nullptr, NT, C, Cj, "PE-2022" },
    { "SE", 0, Sempre, nullptr, EB, F, TipoRegra::PreTeste, "" },
    { "SE", 2022, Sempre, nullptr, NT, C, Cj, "SE-2022" },
    { "SE", 2020, 2021, nullptr, NT, C, Cj, "SE-2020" },
    { "AL", 2022, Sempre, nullptr, EB, F, Cj, "SE-2022" },
    { "AL", 0, 2021, nullptr, NT, V, TipoRegra::Todos, "" },
};

} // namespace

// Gives out the shared lists, which the rules name inside their code texts. One list may build on
// another: "MS-FR-2020" is "MS-FR-2019" plus 7, 55, 65, 68, 75 and 76, so a change to the 2019
// list also reaches the later years. Renaming a list means changing every text that mentions it.
std::span<const TabelaCodigos> TabelasRegrasFR()
{
    return listas;
}

// Read by VALIDA_IDUSO_FR. The span points into static storage, so nothing is copied and the row
// order is the order of evaluation.
std::span<const RegraFR> RegrasIdusoFR()
{
    return iduso;
}

// Read by VALIDA_GRUPO_FR, with values converted in the 32-bit range.
std::span<const RegraFR> RegrasGrupoFR()
{
    return grupo;
}

// Read by VALIDA_CODIGO_FR, also in the 32-bit range; a longer number fails in the conversion
// instead of being refused by a set.
std::span<const RegraFR> RegrasCodigoFR()
{
    return codigo;
}

// Read by VALIDA_FONRO_FR, the one check that converts sets in the 64-bit range. The PA row for
// 2018 works on parts of the text instead: the first four characters must be in the set, and if
// they begin with 2, the next four are read as a year that must lie before the exercise. In 2018,
// "2017" there passes and "2018" is refused; a blank year is replaced by Mexer.
std::span<const RegraFR> RegrasFonroFR()
{
    return fonro;
}
