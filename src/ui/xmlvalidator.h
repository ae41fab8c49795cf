// Checks XML files against an XSD with libxml2 and keeps every error with its line. No widgets:
// the viewer and the entity import share it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

struct XmlValidationError
{
    int line = 0;
    int column = 0;
    QString message; // as libxml2 gives it (for the log)
    bool wellFormedness = false; // the parser's error (the file is not well formed), not the schema's
    // What the user reads, set by the validator: the message in Portuguese, elements named with the
    // prefixes the file itself writes them with.
    QString portugues;

    // `portugues`, or the Portuguese reading of `message` when the validator did not set it; no English.
    QString texto() const;
};

struct XmlValidationResult
{
    bool valid = false;
    QString fileName;
    QString schemaFile;
    // The one-line verdict shown to the user.
    QString summary;
    QVector<XmlValidationError> errors;
    // validateStream: the caller's progress answer stopped the reading.
    bool interrupted = false;

    // The verdict followed by "Linha n: message" (", coluna c" when known) for every error.
    QString report() const;
};

class XmlValidator
{
public:
    XmlValidator();
    ~XmlValidator();
    XmlValidator(const XmlValidator &) = delete;
    XmlValidator &operator=(const XmlValidator &) = delete;

    // False when the schema cannot be read; schemaErrors() then says why.
    bool loadSchema(const QString &xsdFile);
    bool hasSchema() const;
    QString schemaFile() const { return m_schemaFile; }
    const QVector<XmlValidationError> &schemaErrors() const { return m_schemaErrors; }
    // Why the schema could not be read, in Portuguese: the schema named with its path, what is wrong
    // with it and what to do. It never blames the file to be validated.
    QString schemaErrorString() const;
    // The library's messages about the schema, for the log.
    QString schemaErrorDetail() const;

    XmlValidationResult validateFile(const QString &xmlFile) const;
    XmlValidationResult validate(const QByteArray &xml, const QString &displayName) const;
    // The file validated while it is read, so memory does not grow with it (for files of any size);
    // the same verdicts as validate(), with at most MaxStreamErrors errors kept (reading stops there).
    // `progress` hears the bytes read now and then; false from it stops the reading (interrupted).
    // The options are those of validate(): no network, no DTD loading, entities not substituted.
    XmlValidationResult validateStream(const QString &xmlFile, const QString &displayName,
        const std::function<bool(qint64 bytesRead)> &progress = {}) const;
    static constexpr int MaxStreamErrors = 200;

    // The schema a document names (its xsi:schemaLocation or xsi:noNamespaceSchemaLocation),
    // looked up by file name only, case ignored, in the folder and its sub-folders. Empty when
    // the document names none or the folder lacks it.
    static QString findSchema(const QString &schemaFolder, const QString &xmlFile);
    // The Portuguese reading of a libxml2 validation or parser message; a kind not known gets a
    // general one (the content does not follow the schema, the file is not well formed here). The
    // library names elements as "{namespace}name": they read "prefix:name" with the prefix `prefixos`
    // gives the namespace ("name" alone for the default namespace or one the file does not declare).
    static QString traduzMensagem(const QString &message, const QHash<QString, QString> &prefixos = {});
    // The prefix with which a file writes each namespace: the first declaration of it met in the
    // file's start (namespace -> prefix, "" for a default namespace).
    static QHash<QString, QString> prefixosDoArquivo(const QByteArray &inicio);
    // What the user reads when a schema is not where it was looked for: the schema by name and the
    // configured schema folder, told apart as not configured, configured but missing, or lacking the
    // schema; an empty name is a file that names no schema.
    static QString textoEsquemaAusente(const QString &esquema, const QString &pastaConfigurada);
    // Where a dialog that looks for a schema or the schema folder opens: the folder itself when it
    // exists, else its nearest parent that does; empty for an empty path.
    static QString pastaExistente(const QString &pasta);
    // What the user reads of a parser error met at a line and column of a file: an empty file and a
    // file that ends before its document does are said so (the library's words would mislead: it
    // calls both "extra content"); any other error in Portuguese with the library's text after it.
    static QString mensagemErroArquivo(const QString &message, int line, int column, const QString &xmlFile);
    // Whether a file that starts so can be XML at all: after a byte-order mark and blanks, a "<".
    // Bytes of no text (a picture, a damaged copy) are told as not XML, not as an empty document.
    static bool pareceXml(const QByteArray &inicio);
    // The one text of a file that is not XML, naming it (its file name) when given.
    static QString naoEXml(const QString &arquivo = {});
    // The file name the document's schema location ends in, or empty.
    static QString declaredSchemaName(const QByteArray &xml);

private:
    struct Schema;
    std::unique_ptr<Schema> m_schema;
    QString m_schemaFile;
    QVector<XmlValidationError> m_schemaErrors;
};
