// The six pension-scheme documents of the monthly run (fund register and movement, revenue and
// return statements, instalment register and movement) and the value formats they share.
#pragma once

#include "db/field.h"
#include "monthly/generator/documentomensal.h"

#include <QString>

class TdmMensais;

namespace previdencia {

// Installs the six builders in the run's set, so the monthly form offers their boxes.
void Registra();

bool FundoInvestCad(TdmMensais &dm, const QString &mes, const QString &exercicio);
bool FundoInvestMov(TdmMensais &dm, const QString &mes);
bool RecFundoInvest(TdmMensais &dm, const QString &mes);
bool Rentabilidade(TdmMensais &dm, const QString &mes);
bool CadParcRPPS(TdmMensais &dm, const QString &mes);
bool MovParcRPPS(TdmMensais &dm, const QString &mes);

// The frame values of a pension document: file name, root, namespace path, schema and writer key.
DefinicaoDocumento Definicao(const QString &titulo, const QString &prefixoArquivo, const QString &ano,
                             const QString &mes, const TdmMensais &dm, const QString &raiz, const QString &caminho,
                             const QString &esquema, const QString &tipoDocumento, const QString &chave);

// "0.00": two decimals rounded half away from zero, point, no grouping; NULL gives "0.00".
QString Valor(const db::Field &f);
// "0.000000": read to four decimals, so the last two are always 0.
QString Cotas(const db::Field &f);
// A quota's unit value: the column's text with every "," replaced by ".".
QString Unitario(const db::Field &f);
// "YYYY-MM-DD"; empty for NULL.
QString Data(const db::Field &f);
// The same amount and date as the file list shows them to the user: "1.234,56" and dd/mm/yyyy.
QString ValorLido(const db::Field &f);
QString DataLida(const db::Field &f);
// NULL or blank after trimming.
bool Vazio(const db::Field &f);
// The exercise year MEXER of the entity row, as text.
QString Exercicio();
// Whether CADCLI.ADP_TIPOBALANC is "G": entities that share a court code report together.
bool AgrupaCodigoTreska();
// "1º Quadrimestre" … for months "04", "08" and "12"; empty otherwise.
QString Quadrimestre(const QString &mes);

} // namespace previdencia
