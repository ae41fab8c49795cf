// Which state court the entity reports to, from the entity master row (DM->QrCliente, opened when
// closed): each predicate that answers true records the name of that court's system in SistemaTCE.
#pragma once

#include <QString>

// Empty at start; the name set by the last predicate that answered true.
extern QString SistemaTCE;

bool VerificaPlanoMCASP();
bool VerificaEstadoPA();
bool VerificaEstadoSP(); // also needs an exercise of 2006 or later
bool VerificaEstadoTO();
bool VerificaEstadoPE();
bool VerificaEstadoPI();
bool VerificaEstadoRR();
bool VerificaEstadoPB();
bool VerificaEstadoMS();
bool VerificaEstadoMG(); // "MG" exactly, without case folding
bool VerificaEstadoMT();
bool VerificaEstadoRJ();
bool VerificaEstadoRS();
bool VerificaEstadoRO();
bool VerificaEstadoBA(); // "BA" exactly, without case folding
bool VerificaEstadoAM();
