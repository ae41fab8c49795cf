// Repairs of a loaded file before it is validated: the canonical root start tag of each monthly
// document kind, the clean-up of empty namespace declarations and bare ampersands, and the choice of
// the court schema for the file's kind. Pure text work, so tests need neither files nor dialogs.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace carga {

// The root start tag of a foreign file replaced by the canonical one of its kind (year = exercise of
// the entity master), then every "><" split onto two lines. Only the start tag is replaced, so markup
// that shares its lines stays. Every prefix the root binds to one of the court's namespaces keeps its
// namespace, a canonical prefix too ("xsi" bound to the auxiliary one: the schema location then takes
// another prefix); a canonical prefix bound elsewhere gets the canonical namespace; other prefixes keep
// their declarations. `achou` says whether a known root was met.
QString AlteraTopoXml(const QString &texto, int ano, bool *achou = nullptr);

// The court's namespace of a path after "/treska/xml/" ("generico", "auxiliar", "dadoscontabeis"), on
// the configured base: the URI the canonical root declares and the loader reads elements by.
QString EspacoTribunal(const char *caminho);

// Removes empty default-namespace declarations and escapes every "&" that starts no character or
// entity reference; references stay as they are.
QString LimpaTexto(const QString &texto);

// The default namespace of a file's text: the first "xmlns=" value (the Part's NAME, on text).
QString NomeEspacoPadrao(const QString &texto);

// The schema a document of this root needs, relative to the schema folder ("dadoscontabeis/
// TRESKA_CONTASCORRENTES_2021_A.XSD"); empty for a root that is none of the monthly documents.
// In previous-year mode the file belongs to exercise - 1.
QString EsquemaDoDocumento(const QString &raiz, bool anterior, int exercicio);

// The file-to-file forms of the two repairs above, read and written a piece at a time so that memory
// does not grow with the file: pieces end at a line break, or in a very long line after a ">" (the
// repairs never span one). `ano` < 0 leaves the root as it is; `limpa` applies LimpaTexto. The bytes
// are kept as they are (Latin-1 in, Latin-1 out). `lidos` hears the bytes read now and then; false
// from it stops the copy (the result is then false). Throws with a Portuguese text when a file cannot
// be read or written.
bool ReparaArquivo(const QString &origem, const QString &destino, int ano, bool limpa, bool *achou = nullptr,
    const std::function<bool(qint64 lidos)> &lidos = {});

// The first `linhas` lines of a file (at most 64 KB of them), split as the repairs split them.
QStringList PrimeirasLinhas(const QString &arquivo, int linhas);

// Whether the file declares a document type before its root (a DOCTYPE, with or without an internal
// subset). The court's files never do, and a declared entity can make a small file expand without
// bound, so such a file is refused before any parser reads it. Reads only up to the root.
bool TemDoctype(const QString &arquivo);

// The upper-case local name of the first element of an XML text (the document's root).
QString RaizDoTexto(const QByteArray &xml);

} // namespace carga
