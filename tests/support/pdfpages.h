// Page count of a PDF file written by the report layer, for the report and list-print tests, and the
// words of each page where pdftotext (poppler-utils) places them. Text read back is NFKC-normalised:
// a font that draws "fi" as a ligature must not change what a test reads.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRectF>
#include <QSizeF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

// -1 when the file cannot be read, -2 when it is not a PDF.
inline int pdfPages(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF"))
        return -2;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s])"));
    int n = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); it.next())
        ++n;
    return n;
}

struct PdfWord
{
    QString text;
    QRectF box; // points, from the page's top left corner
};

struct PdfPage
{
    QSizeF size; // points
    QVector<PdfWord> words;

    QString text() const
    {
        QStringList t;
        for (const PdfWord &w : words)
            t << w.text;
        return t.join(QLatin1Char(' '));
    }
};

// Ligatures and other compatibility forms (U+FB01 "ﬁ") as the plain letters the report wrote.
inline QString pdfTextNormalized(const QString &text)
{
    return text.normalized(QString::NormalizationForm_KC);
}

inline bool hasPdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// Every page with its words (pdftotext -bbox); empty when the tool fails or the file is not a PDF.
inline QVector<PdfPage> pdfWords(const QString &fileName)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fileName, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    QVector<PdfPage> pages;
    QXmlStreamReader xml(p.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        const auto n = [&a](const char *name) { return a.value(QLatin1String(name)).toDouble(); };
        if (xml.name() == QLatin1String("page")) {
            pages.append({QSizeF(n("width"), n("height")), {}});
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QRectF box(QPointF(n("xMin"), n("yMin")), QPointF(n("xMax"), n("yMax")));
            pages.last().words.append({pdfTextNormalized(xml.readElementText()), box});
        }
    }
    return pages;
}

// The whole text in reading order (pdftotext without boxes), pages separated by form feeds; empty when
// the tool fails.
inline QString pdfText(const QString &fileName)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return pdfTextNormalized(QString::fromUtf8(p.readAllStandardOutput()));
}

// The words of a page whose boxes overlap another's by more than `tolerance` points each way: a text
// that ran past its box into its neighbour's. "a / b" per pair.
inline QStringList pdfOverlaps(const PdfPage &page, double tolerance = 0.6)
{
    QStringList pairs;
    for (qsizetype i = 0; i < page.words.size(); ++i) {
        const QRectF a = page.words.at(i).box.adjusted(tolerance, tolerance, -tolerance, -tolerance);
        for (qsizetype j = i + 1; j < page.words.size(); ++j)
            if (a.intersects(page.words.at(j).box.adjusted(tolerance, tolerance, -tolerance, -tolerance)))
                pairs << page.words.at(i).text + QStringLiteral(" / ") + page.words.at(j).text;
    }
    return pairs;
}

// The words of a page outside its printable width (margins in mm), with a tolerance in points.
inline QStringList pdfOutsideWidth(const PdfPage &page, double leftMm, double rightMm, double tolerance = 0.6)
{
    constexpr double pointsPerMm = 72.0 / 25.4;
    QStringList out;
    for (const PdfWord &w : page.words)
        if (w.box.left() < leftMm * pointsPerMm - tolerance
            || w.box.right() > page.size.width() - rightMm * pointsPerMm + tolerance)
            out << w.text;
    return out;
}
