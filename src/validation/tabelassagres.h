// The auxiliary tables of SAGRES (court of Piauí), one per exercise.
#pragma once

#include <vector>

struct LinhaSagres
{
    const char *codigos; // the sources (or complements) of the row
    const char *codigos2021; // those that belong to the 2021 table only
    const char *aceitos; // codes that go with them; "*" any; "!" all but those that follow
    const char *listaTexto; // what the refusal message quotes
};

const std::vector<LinhaSagres> &SagresGrupos2017();
const std::vector<LinhaSagres> &SagresGrupos2018();
const std::vector<LinhaSagres> &SagresGrupos2019();
const std::vector<LinhaSagres> &SagresGrupos2020(); // 2020 and 2021
const std::vector<LinhaSagres> &SagresGrupos2022();
const std::vector<LinhaSagres> &SagresComplementos2020(); // 2020 and 2021
const std::vector<LinhaSagres> &SagresComplementos2022();
