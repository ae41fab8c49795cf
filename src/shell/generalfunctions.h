// The general text, number and date functions that every module of the system calls.
// Names and argument orders are the system's own; where callers ask with two orders both exist.
#pragma once

#include "db/money.h"

#include <QString>
#include <QVariant>

// Digits "0" to "9" of the text, in their order.
QString SoNumeros(const QString &texto);
// The digits of the text left-padded with "0"; the right-most n characters.
QString StrZeroNumeros(const QString &texto, int n);
// The text with "0" in front until it has at least `tamanho` characters.
QString PreencheZeros(int tamanho, const QString &texto);
// The last character upper-cased; empty for an empty text.
QString UltimoCaractere(const QString &texto);

// Replaces accented letters and special signs one for one (the length never changes).
// The single-byte flag is taken for the callers that pass it; the map is the same either way.
QString RemoveAcentos(const QString &texto, bool singleByte = true);
// Keeps blanks, digits, A-Z, a-z, the Portuguese accented letters and common punctuation.
QString RemoveCaracteresInvalidos(const QString &texto);

// Last day of the month; a month above 12 counts as December (the day before 1 January of the next
// year). Throws std::invalid_argument for a month below 1.
int UltimoDiaMes(int mes, int ano);

// Rounds half away from zero through the value's 18-digit decimal text. Value first is the usual
// order; the decimals-first form serves the balance-sheet callers.
double Arredonda(double valor, int decimais);
double Arredonda(int decimais, double valor);

// True for an empty date text or one of the zero dates ("30.12.1899", "00/00/0000", the blank mask…).
bool DataVazia(const QString &data);
bool DataEmBranco(const QString &data);

// One carriage return, the line break of dialog texts.
QString QuebraLinha();

template<typename T>
T IIFVariant(bool condicao, const T &primeiro, const T &segundo)
{
    return condicao ? primeiro : segundo;
}
QVariant IIFVariant(bool condicao, const QVariant &primeiro, const QVariant &segundo);

// "(UPPER(campo) LIKE 'T1%' OR UPPER(campo) LIKE 'T2%')" for the ";"-separated terms, trimmed and
// upper-cased; blank terms are skipped, quotes doubled. Empty when no term is left.
QString FiltroLikeOR(const QString &campo, const QString &termos);

QString DescricaoGrupoFonte(int grupo);

// An amount as a person reads it, "1.234.567,89" or "-0,50", whatever the current settings:
// the annual run keeps the regional ones, the monthly run exchanges them.
QString FormataValorBR(double valor);
QString FormataValorBR(db::Money valor);

// A date as a person reads it, dd/mm/yyyy; empty when it is no valid date.
QString FormataDataBR(const QDate &data);

// The application code as it goes into the current-account document (unchanged).
QString TrataCodigoAplicacao(const QString &codigo);

// Court code of an agreement type for SP from 2020 on; the input unchanged otherwise.
// Throws std::invalid_argument when the mapped input is no whole number.
QString ConverteTipoConvenio(const QString &tipo, const QString &estado, int exercicio);

// True when the folder exists; with `cria` a missing folder is made with its parents and the result
// says whether that worked.
bool VerificaDiretorio(const QString &pasta, bool cria);

// The executable's four-number version. Another executable's name gives an empty text: there are no
// version resources to read here.
QString VersaoExe(const QString &nome = {}, const QString &parte = {});
