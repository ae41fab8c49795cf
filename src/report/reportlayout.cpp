/*
 * Writes a report layout as indented JSON text, reads such text back, and answers simple questions
 * about a layout in memory. Both directions share the name tables, so a kind, an orientation or an
 * alignment is written and recognised by the same word. parse() builds the layout band by band and
 * checks its sizes last; a failed check travels as a ParseError to one handler, which returns
 * nothing and tells the reason. The helpers at the end build single elements for layouts made in
 * code.
 */
#include "report/reportlayout.h"

#include <algorithm>
#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString FormatName = QStringLiteral("treska-layout");
constexpr int FormatVersion = 1;

// Ties an enum value to its word in the JSON. `text` points to a string literal, so a row owns
// nothing.
struct Name
{
    int value;
    const char *text;
};

// These words are the stored format: after a change of one, parse() refuses texts saved with the
// old word. The first row is also what nameOf() falls back to, so the order matters.
const Name bandNames[] = {
    {int(ReportBand::Kind::PageHeader), "pageHeader"},
    {int(ReportBand::Kind::ColumnHeader), "columnHeader"},
    {int(ReportBand::Kind::Detail), "detail"},
    {int(ReportBand::Kind::Summary), "summary"},
    {int(ReportBand::Kind::PageFooter), "pageFooter"},
};
const Name elementNames[] = {
    {int(ReportElement::Kind::Text), "text"},
    {int(ReportElement::Kind::Field), "field"},
    {int(ReportElement::Kind::Line), "line"},
    {int(ReportElement::Kind::Image), "image"},
};
const Name alignmentNames[] = {
    {int(Qt::AlignLeft), "left"},
    {int(Qt::AlignHCenter), "center"},
    {int(Qt::AlignRight), "right"},
};
const Name orientationNames[] = {
    {int(QPageLayout::Portrait), "portrait"},
    {int(QPageLayout::Landscape), "landscape"},
};

// A value that is not in the table gets the first row's word instead of an error:
// Qt::AlignJustify, for one, is written as "left".
template <size_t N>
QString nameOf(const Name (&names)[N], int value)
{
    for (const Name &n : names)
        if (n.value == value)
            return QString::fromLatin1(n.text);
    return QString::fromLatin1(names[0].text);
}

// The match is exact, case included. Unlike nameOf(), an unknown word is reported, so that the
// caller can choose between failing (kinds, orientation) and a default (alignment).
template <size_t N>
std::optional<int> valueOf(const Name (&names)[N], const QString &text)
{
    for (const Name &n : names)
        if (text == QLatin1String(n.text))
            return n.value;
    return std::nullopt;
}

// Bold and italic are written only when set; fontFromJson() reads a missing flag as false, so
// nothing is lost.
QJsonObject fontToJson(const ReportFont &font)
{
    QJsonObject o;
    o[QLatin1String("family")] = font.family;
    o[QLatin1String("size")] = font.size;
    if (font.bold)
        o[QLatin1String("bold")] = true;
    if (font.italic)
        o[QLatin1String("italic")] = true;
    return o;
}

// A missing family or size keeps the default of ReportFont, so an empty object gives Arial 8.
ReportFont fontFromJson(const QJsonObject &o)
{
    ReportFont font;
    font.family = o.value(QLatin1String("family")).toString(font.family);
    font.size = o.value(QLatin1String("size")).toDouble(font.size);
    font.bold = o.value(QLatin1String("bold")).toBool();
    font.italic = o.value(QLatin1String("italic")).toBool();
    return font;
}

// parse() reads the four numbers by index, so this order (left, top, right, bottom) must match the
// one there.
QJsonArray marginsToJson(const QMarginsF &m)
{
    return QJsonArray{m.left(), m.top(), m.right(), m.bottom()};
}

// Holds only the particular reason; parse() puts the common beginning of the message before it.
class ParseError
{
public:
    QString message;
};

// Never returns, which is why parse() can dereference an optional right after testing it. Call it
// only beneath parse()'s try block, the one place here that catches it.
[[noreturn]] void fail(const QString &what)
{
    throw ParseError{what};
}

} // namespace

// With two bands of one kind the first is found; null when there is none. The pointer goes into
// `bands`, so it must not be kept while bands are added or removed.
const ReportBand *ReportLayout::band(ReportBand::Kind kind) const
{
    for (const ReportBand &b : bands)
        if (b.kind == kind)
            return &b;
    return nullptr;
}

// Appends without looking for a band of the same kind, and returns the stored copy so that the
// caller can fill in its elements.
ReportBand &ReportLayout::addBand(ReportBand::Kind kind, double height)
{
    ReportBand b;
    b.kind = kind;
    b.height = height;
    bands.append(b);
    return bands.last();
}

// The margins come off after the page is turned, so the left margin is the left of the page as
// read. A4 with the default margins gives 197.3 x 284.3 mm in portrait and 284.3 x 197.3 in
// landscape.
QSizeF ReportLayout::bodySize() const
{
    QSizeF page = QPageSize(pageSize).size(QPageSize::Millimeter);
    if (orientation == QPageLayout::Landscape)
        page.transpose();
    return {page.width() - margins.left() - margins.right(),
            page.height() - margins.top() - margins.bottom()};
}

// A title of blanks counts as none: title "  " with name " Diário " gives "Diário". With both
// blank a fixed word is used, so the caption is never empty.
QString ReportLayout::caption() const
{
    if (!title.trimmed().isEmpty())
        return title.trimmed();
    return name.trimmed().isEmpty() ? QStringLiteral("Visualização") : name.trimmed();
}

// Values at their default are mostly left out, and parse() puts the same defaults back. A new
// member needs a line here and one there, or it is lost on saving.
QString ReportLayout::serialize() const
{
    QJsonObject root;
    root[QLatin1String("format")] = FormatName;
    root[QLatin1String("version")] = FormatVersion;
    root[QLatin1String("name")] = name;
    if (!title.isEmpty())
        root[QLatin1String("title")] = title;
    root[QLatin1String("pageSize")] = QPageSize::key(pageSize);
    root[QLatin1String("orientation")] = nameOf(orientationNames, orientation);
    root[QLatin1String("margins")] = marginsToJson(margins);
    QJsonArray bandArray;
    for (const ReportBand &b : bands) {
        QJsonObject bo;
        bo[QLatin1String("kind")] = nameOf(bandNames, int(b.kind));
        bo[QLatin1String("height")] = b.height;
        // The alpha is kept in the text (#AARRGGBB). An invalid colour is left out and so stays
        // invalid when read, which means no shading.
        if (b.alternateColor.isValid())
            bo[QLatin1String("alternateColor")] = b.alternateColor.name(QColor::HexArgb);
        if (b.keepWithRows > 0)
            bo[QLatin1String("keepWithRows")] = b.keepWithRows;
        QJsonArray elements;
        for (const ReportElement &e : b.elements) {
            QJsonObject eo;
            eo[QLatin1String("kind")] = nameOf(elementNames, int(e.kind));
            eo[QLatin1String("rect")] = QJsonArray{e.x, e.y, e.width, e.height};
            if (!e.text.isEmpty())
                eo[QLatin1String("text")] = e.text;
            // A line stores its thickness and the other kinds their font; parse() makes the same
            // choice, and the value not stored reads back as its default.
            if (e.kind == ReportElement::Kind::Line)
                eo[QLatin1String("lineWidth")] = e.lineWidth;
            else
                eo[QLatin1String("font")] = fontToJson(e.font);
            // Only the horizontal part has words in the table; without the mask, right combined
            // with a vertical flag would match no row and be written as "left".
            eo[QLatin1String("align")] = nameOf(alignmentNames, int(e.alignment & Qt::AlignHorizontal_Mask));
            if (e.stretch)
                eo[QLatin1String("stretch")] = true;
            if (e.shrink)
                eo[QLatin1String("shrink")] = true;
            elements.append(eo);
        }
        bo[QLatin1String("elements")] = elements;
        bandArray.append(bo);
    }
    root[QLatin1String("bands")] = bandArray;
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

namespace {

// A size no page can hold (a band 1e8 mm high) would be cut into hundreds of thousands of pages.
void checkSizes(const ReportLayout &layout)
{
    // Turned as in bodySize(), so the limits follow the orientation: A4 in landscape allows x up
    // to 297 and y up to 210.
    QSizeF page = QPageSize(layout.pageSize).size(QPageSize::Millimeter);
    if (layout.orientation == QPageLayout::Landscape)
        page.transpose();
    // Infinity and NaN are refused along with negative numbers; zero and the limit itself pass.
    const auto within = [](double v, double limit) { return std::isfinite(v) && v >= 0 && v <= limit; };
    const QMarginsF &m = layout.margins;
    // Opposite margins must leave some room between them: on a page 210 mm wide, 100 and 110 fail,
    // 100 and 109 pass.
    if (!within(m.left(), page.width()) || !within(m.right(), page.width()) || !within(m.top(), page.height())
        || !within(m.bottom(), page.height()) || m.left() + m.right() >= page.width()
        || m.top() + m.bottom() >= page.height())
        fail(QStringLiteral("margens maiores que a página."));
    for (const ReportBand &b : layout.bands) {
        if (!within(b.height, page.height()))
            fail(QStringLiteral("faixa com altura de %1 mm, maior que a página.").arg(b.height));
        // A height of zero is valid and needed, since reportRule() leaves it at zero.
        for (const ReportElement &e : b.elements) {
            if (!within(e.x, page.width()) || !within(e.width, page.width()) || !within(e.y, page.height())
                || !within(e.height, page.height()))
                fail(QStringLiteral("elemento com posição ou tamanho além da página."));
        }
    }
}

} // namespace

std::optional<ReportLayout> ReportLayout::parse(const QString &text, QString *error)
{
    try {
        QJsonParseError jsonError;
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &jsonError);
        // Covers malformed JSON as well as well-formed JSON whose root is an array.
        if (!doc.isObject())
            fail(QStringLiteral("o texto não é um layout deste sistema (%1).").arg(jsonError.errorString()));
        const QJsonObject root = doc.object();
        if (root.value(QLatin1String("format")).toString() != FormatName)
            fail(QStringLiteral("o texto não é um layout deste sistema."));
        // Only newer versions are refused. A missing version reads as 0 and passes.
        if (root.value(QLatin1String("version")).toInt() > FormatVersion)
            fail(QStringLiteral("versão de layout %1 desconhecida.").arg(root.value(QLatin1String("version")).toInt()));

        ReportLayout layout;
        layout.name = root.value(QLatin1String("name")).toString();
        layout.title = root.value(QLatin1String("title")).toString();
        const QString sizeKey = root.value(QLatin1String("pageSize")).toString(QStringLiteral("A4"));
        layout.pageSize = QPageSize::A4;
        bool sizeFound = false;
        // Searches the ids for the one whose key serialize() would have written. A missing size
        // means A4, but an unknown one is an error.
        for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
            if (QPageSize::key(QPageSize::PageSizeId(id)) == sizeKey) {
                layout.pageSize = QPageSize::PageSizeId(id);
                sizeFound = true;
                break;
            }
        }
        if (!sizeFound)
            fail(QStringLiteral("tamanho de página \"%1\" desconhecido.").arg(sizeKey));
        const auto orientation = valueOf(orientationNames, root.value(QLatin1String("orientation")).toString(QStringLiteral("portrait")));
        if (!orientation)
            fail(QStringLiteral("orientação de página desconhecida."));
        layout.orientation = QPageLayout::Orientation(*orientation);
        const QJsonArray m = root.value(QLatin1String("margins")).toArray();
        // Anything but four entries leaves the default margins in place.
        if (m.size() == 4)
            layout.margins = QMarginsF(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble());

        for (const QJsonValue &bv : root.value(QLatin1String("bands")).toArray()) {
            const QJsonObject bo = bv.toObject();
            const auto kind = valueOf(bandNames, bo.value(QLatin1String("kind")).toString());
            if (!kind)
                fail(QStringLiteral("faixa \"%1\" desconhecida.").arg(bo.value(QLatin1String("kind")).toString()));
            // The reference lasts until the next round's addBand(). Appending to band.elements
            // below does not move the band itself.
            ReportBand &band = layout.addBand(ReportBand::Kind(*kind), bo.value(QLatin1String("height")).toDouble());
            if (bo.contains(QLatin1String("alternateColor")))
                band.alternateColor = QColor(bo.value(QLatin1String("alternateColor")).toString());
            // A missing value becomes 0, -5 becomes 0 and 5000 becomes 1000.
            band.keepWithRows = std::clamp(bo.value(QLatin1String("keepWithRows")).toInt(), 0, 1000);
            for (const QJsonValue &ev : bo.value(QLatin1String("elements")).toArray()) {
                const QJsonObject eo = ev.toObject();
                const auto ekind = valueOf(elementNames, eo.value(QLatin1String("kind")).toString());
                if (!ekind)
                    fail(QStringLiteral("elemento \"%1\" desconhecido.").arg(eo.value(QLatin1String("kind")).toString()));
                ReportElement e;
                e.kind = ReportElement::Kind(*ekind);
                const QJsonArray r = eo.value(QLatin1String("rect")).toArray();
                // The rectangle is the one part of an element, besides its kind, that has no
                // default.
                if (r.size() != 4)
                    fail(QStringLiteral("elemento sem posição."));
                e.x = r[0].toDouble();
                e.y = r[1].toDouble();
                e.width = r[2].toDouble();
                e.height = r[3].toDouble();
                e.text = eo.value(QLatin1String("text")).toString();
                if (e.kind == ReportElement::Kind::Line)
                    e.lineWidth = eo.value(QLatin1String("lineWidth")).toDouble(e.lineWidth);
                else
                    e.font = fontFromJson(eo.value(QLatin1String("font")).toObject());
                const auto align = valueOf(alignmentNames, eo.value(QLatin1String("align")).toString(QStringLiteral("left")));
                // An unknown alignment does not reject the layout; the element is set to the left.
                e.alignment = align ? Qt::Alignment(*align) : Qt::AlignLeft;
                e.stretch = eo.value(QLatin1String("stretch")).toBool();
                e.shrink = eo.value(QLatin1String("shrink")).toBool();
                band.elements.append(e);
            }
        }
        // Comes last because the limits need the page size and the orientation, and the check
        // walks all bands.
        checkSizes(layout);
        return layout;
    } catch (const ParseError &e) {
        // `error` may be null, and it is left untouched when parsing succeeds.
        if (error)
            *error = QStringLiteral("Layout de relatório inválido: ") + e.message;
        return std::nullopt;
    }
}

// Font family, stretch and shrink keep their defaults; the caller sets them on the returned
// element when needed.
ReportElement reportText(const QString &text, double x, double y, double width, double height, double size, bool bold,
                         Qt::Alignment alignment, ReportElement::Kind kind)
{
    ReportElement e;
    e.kind = kind;
    e.text = text;
    e.x = x;
    e.y = y;
    e.width = width;
    e.height = height;
    e.font.size = size;
    e.font.bold = bold;
    e.alignment = alignment;
    return e;
}

// Takes y before x, unlike reportText(). The thickness keeps its default of 0.2 mm.
ReportElement reportRule(double y, double x, double width)
{
    ReportElement e;
    e.kind = ReportElement::Kind::Line;
    e.x = x;
    e.y = y;
    e.width = width;
    return e;
}
