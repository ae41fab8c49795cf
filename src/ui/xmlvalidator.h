// Checks XML files against an XSD with libxml2 and keeps every error with its line. No widgets:
// the viewer and the entity import share it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

struct XmlValidationError
{
    int line = 0;
    int column = 0;
    QString message; // as libxml2 gives it
    bool wellFormedness = false; // the parser's error (the file is not well formed), not the schema's

    // The message in Portuguese for the kinds users meet most (missing or unexpected element, invalid
    // value), with libxml2's text kept after it; other messages as libxml2 gives them.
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
    QString schemaErrorString() const;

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
    // general one (the content does not follow the schema, the file is not well formed here).
    static QString traduzMensagem(const QString &message);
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
