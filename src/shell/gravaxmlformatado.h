// The finishing writer of every generated XML file: the fixed comment block, the declaration,
// namespace and number repairs, the renames each document kind needs, and the file's encoding.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Writes the document's lines to `Arquivo` (overwriting it) and records it among the recent files.
// Keys that, trimmed, begin with "LIC_" are saved in ISO-8859-1, every other key in windows-1252;
// either way the file says ISO-8859-1, so the characters only windows-1252 has are first written as
// their plain Latin-1 equivalents ("–" as "-", curly quotes straight, "€" as "EUR"). A character with
// no equivalent becomes "?" and is told in `SemEquivalente`, with the element it was in. Lines end in
// CR LF. Throws FileCreateError (the old file kept) when the file cannot be written,
// std::invalid_argument for no lines.
void GravaXMLFormatado(const QStringList &Linhas, const QString &Arquivo, const QString &Tipo,
                       QStringList *SemEquivalente = nullptr);

// The lines as they are written: line 1, a blank line, the comment block, a blank line, the rest.
QStringList LinhasXMLFormatadas(const QStringList &Linhas, const QString &Tipo);
// The five lines of the comment block; the second, line 4 of every file, carries "QUEMBREL".
QStringList BlocoComentarioXML();
// The line rules alone, for one line.
QString FormataLinhaXML(const QString &linha, const QString &Tipo);
// The bytes of the saved file.
QByteArray CodificaXMLFormatado(const QStringList &Linhas, const QString &Tipo, QStringList *SemEquivalente = nullptr);

// The court entity a generated file says it is for: its Descritor's "Entidade", read from the file's
// head; empty when there is no file or it says none.
QString EntidadeArquivoXML(const QString &Arquivo);
// Before a run builds a file whose name carries no entity. When the file in its place says another court
// entity than `Entidade`, the user is asked whether it is replaced by the file of `Atual`; on "Não" the
// file is kept for that entity, the run's outcomes say so, and the other entity (as `Local` names its
// court code, the code itself when `Local` gives 0) is returned. Nothing when the run may write the file.
std::optional<QString> MantemArquivoOutraEntidade(const QString &Arquivo, const QString &Entidade,
    const QString &Atual, const std::function<int(const QString &codigo)> &Local);
