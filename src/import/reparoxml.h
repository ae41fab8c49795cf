// Repairs of a loaded file before it is validated: the canonical root start tag of each monthly
// document kind, the clean-up of empty namespace declarations and bare ampersands, and the choice of
// the court schema for the file's kind. Pure text work, so tests need neither files nor dialogs.
#pragma once

#include <QString>

namespace carga {

// The root start tag of a foreign file replaced by the canonical one of its kind (year = exercise of
// the entity master), then every "><" split onto two lines. Only the start tag is replaced, so markup
// that shares its lines stays. `achou` says whether a known root was met.
QString AlteraTopoXml(const QString &texto, int ano, bool *achou = nullptr);

// Removes empty default-namespace declarations and escapes every "&" that starts no character or
// entity reference; references stay as they are.
QString LimpaTexto(const QString &texto);

// The default namespace of a file's text: the first "xmlns=" value (the Part's NAME, on text).
QString NomeEspacoPadrao(const QString &texto);

// The schema a document of this root needs, relative to the schema folder ("dadoscontabeis/
// TRESKA_CONTASCORRENTES_2021_A.XSD"); empty for a root that is none of the monthly documents.
// In previous-year mode the file belongs to exercise - 1.
QString EsquemaDoDocumento(const QString &raiz, bool anterior, int exercicio);

// The upper-case local name of the first element of an XML text (the document's root).
QString RaizDoTexto(const QByteArray &xml);

} // namespace carga
