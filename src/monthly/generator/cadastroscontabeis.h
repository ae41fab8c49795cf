// The accounting-registers document of the monthly package: the registers first used in the month
// (or marked for re-sending), with the joint package's staged rows of other entities after each list.
#pragma once

#include <QString>

class TdmMensais;

// `reenvio` "S" builds the re-send file, anything else the normal one. False when no file was written
// (the reason is in the error log, or a cancel is pending).
bool GeraCadastrosContabeis(TdmMensais &dm, const QString &reenvio);

// The file name of the month in either mode.
QString ArquivoCadastrosContabeis(const TdmMensais &dm, bool reenvio);

// A number typed with or without its year as number, slash and year: "12/2021", "45/98" (1998),
// "12/AB" (the exercise's year). `semAno` is set for a number typed without any year, which comes back
// as typed; a text without digits gives "0/0000".
QString FormataNumeroAno(const QString &texto, const QString &ano, bool *semAno = nullptr);

// The court's procurement code of a contract's modality text (5, 6 and 9 are without bidding).
int CodigoModalidade(const QString &modalidade);
