// Plugs the court's consistency check into the balance-sheet form: the module runs INCONSISTENCIAS
// for the view and the "Inconsistências" button, the page "VALIDAÇÕES" shows the structured findings
// (DTSERROS) under the list, and its "&Imprimir" prints the findings report.
#pragma once

class TfrmBalanceteTRESKA;

void InstalaValidacoes(TfrmBalanceteTRESKA &form);
