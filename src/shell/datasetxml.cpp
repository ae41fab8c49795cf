/*
 * Turns a data set into the XML packet and back. Saving writes the stored fields and then one
 * element per row; loading reads the fields first, because their types decide how each row's text
 * is converted. Both readers start with leCampos, which leaves the stream just past METADATA,
 * ready for the rows. texto and valor are a pair: a change of format in one needs the same change
 * in the other.
 */
#include "shell/datasetxml.h"

#include "db/dataset.h"
#include "db/error.h"
#include "db/field.h"
#include "db/money.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <stdexcept>

namespace {

// A name's position is the numeric value of its db::FieldType, so the two must keep the same
// order: index 5, Decimal, is read back as FieldType(5). The names are stored in the packets;
// renaming one makes packets already written with it fail in tipoDoNome.
const char *const nomesTipo[] = {"String", "Memo", "Integer", "BigInt", "Double", "Decimal",
                                 "Date", "Time", "DateTime", "Blob", "Boolean"};

QString nomeTipo(db::FieldType t)
{
    return QString::fromLatin1(nomesTipo[int(t)]);
}

db::FieldType tipoDoNome(const QString &nome)
{
    for (int i = 0; i < int(std::size(nomesTipo)); ++i) {
        if (nome == QLatin1String(nomesTipo[i]))
            return db::FieldType(i);
    }
    throw std::runtime_error(QStringLiteral("Tipo de campo desconhecido no arquivo de dados: %1")
                                 .arg(nome).toStdString());
}

QString texto(const db::Field &f)
{
    switch (f.type()) {
    case db::FieldType::Date: return f.asDate().toString(Qt::ISODate);
    case db::FieldType::Time: return f.asTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    // The milliseconds are spelled out because Qt::ISODate would drop them; valor parses with the
    // same pattern.
    case db::FieldType::DateTime: return f.asDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    case db::FieldType::Blob: return QString::fromLatin1(f.asBytes().toBase64());
    case db::FieldType::Boolean: return f.asBool() ? QStringLiteral("true") : QStringLiteral("false");
    case db::FieldType::Double: return QString::number(f.asDouble(), 'g', 17);
    default: return f.asString();
    }
}

QVariant valor(const QString &t, const db::FieldDef &def)
{
    switch (def.type) {
    case db::FieldType::Date: return QDate::fromString(t, Qt::ISODate);
    case db::FieldType::Time: return QTime::fromString(t, QStringLiteral("HH:mm:ss.zzz"));
    case db::FieldType::DateTime: return QDateTime::fromString(t, QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    case db::FieldType::Blob: return QByteArray::fromBase64(t.toLatin1());
    case db::FieldType::Boolean: return t == QLatin1String("true");
    case db::FieldType::Integer:
    case db::FieldType::BigInt: return t.toLongLong();
    case db::FieldType::Double: return t.toDouble();
    default: return db::convertValue(t, def);
    }
}

[[noreturn]] void invalido(const QXmlStreamReader &xml)
{
    // Well-formed XML with the wrong element leaves errorString empty, so the general text stands
    // in for it.
    throw std::runtime_error(QStringLiteral("O arquivo de dados não está no formato esperado (linha %1): %2")
                                 .arg(xml.lineNumber())
                                 .arg(xml.errorString().isEmpty() ? QStringLiteral("pacote inválido") : xml.errorString())
                                 .toStdString());
}

// Reads up to the end of FIELDS; the reader then stands after it.
QList<db::FieldDef> leCampos(QXmlStreamReader &xml)
{
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("DATAPACKET"))
        invalido(xml);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("METADATA"))
        invalido(xml);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("FIELDS"))
        invalido(xml);
    QList<db::FieldDef> campos;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("FIELD"))
            invalido(xml);
        const auto a = xml.attributes();
        db::FieldDef def;
        def.name = a.value(QLatin1String("attrname")).toString();
        def.type = tipoDoNome(a.value(QLatin1String("fieldtype")).toString());
        // A missing width or decimals reads as 0, which is why the writer can leave zeros out.
        def.size = a.value(QLatin1String("width")).toInt();
        def.scale = a.value(QLatin1String("decimals")).toInt();
        def.required = a.value(QLatin1String("required")) == QLatin1String("true");
        if (def.name.isEmpty())
            invalido(xml);
        campos << def;
        // Consumes the end of this FIELD; otherwise the next readNextStartElement would meet that
        // end, return false and stop the loop after the first field.
        xml.skipCurrentElement();
    }
    // The loop also ends on broken XML, so this check tells a finished list from a truncated one.
    if (xml.hasError())
        invalido(xml);
    xml.skipCurrentElement(); // to the end of METADATA
    return campos;
}

} // namespace

QByteArray SalvaDataSetXML(const db::DataSet &dataSet)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("DATAPACKET"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("treska-1"));
    xml.writeStartElement(QStringLiteral("METADATA"));
    xml.writeStartElement(QStringLiteral("FIELDS"));
    QList<db::FieldDef> campos;
    for (const db::FieldDef &def : dataSet.fieldDefs()) {
        // Calculated fields stay out of the list and, since the rows below walk campos, out of the
        // rows too.
        if (def.calculated)
            continue;
        campos << def;
        xml.writeEmptyElement(QStringLiteral("FIELD"));
        xml.writeAttribute(QStringLiteral("attrname"), def.name);
        xml.writeAttribute(QStringLiteral("fieldtype"), nomeTipo(def.type));
        if (def.size > 0)
            xml.writeAttribute(QStringLiteral("width"), QString::number(def.size));
        if (def.scale > 0)
            xml.writeAttribute(QStringLiteral("decimals"), QString::number(def.scale));
        if (def.required)
            xml.writeAttribute(QStringLiteral("required"), QStringLiteral("true"));
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("ROWDATA"));
    // A closed data set still gives a complete packet: its fields with an empty ROWDATA.
    if (dataSet.isActive()) {
        // Every row goes, also those a filter hides; the position and the filter come back afterwards.
        auto &ds = const_cast<db::DataSet &>(dataSet);
        const int atual = ds.recNo();
        const bool filtrado = ds.isFiltered();
        ds.setFiltered(false);
        for (ds.first(); !ds.eof(); ds.next()) {
            xml.writeEmptyElement(QStringLiteral("ROW"));
            for (const db::FieldDef &def : std::as_const(campos)) {
                const db::Field f = ds.field(def.name);
                if (!f.isNull())
                    xml.writeAttribute(def.name, texto(f));
            }
        }
        // The record number was taken under the original filter state, so that state must be back
        // before the number is used.
        ds.setFiltered(filtrado);
        if (atual > 0 && atual <= ds.recordCount())
            ds.setRecNo(atual);
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

// Stops at the end of METADATA, so the row part is neither read nor checked.
QList<db::FieldDef> CamposDataSetXML(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    return leCampos(xml);
}

void CarregaDataSetXML(db::DataSet &dataSet, const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    const QList<db::FieldDef> campos = leCampos(xml);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("ROWDATA"))
        invalido(xml);
    // The rows are parsed and converted in full before the data set is touched: a malformed packet
    // throws while the old fields and rows are still in place.
    QList<QList<QVariant>> linhas;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("ROW"))
            invalido(xml);
        const auto a = xml.attributes();
        QList<QVariant> linha;
        // Absence means null, not emptiness: NOME="" is converted as a value, while a row without
        // NOME gets an invalid QVariant, which is skipped when the row is filled.
        for (const db::FieldDef &def : campos)
            linha << (a.hasAttribute(def.name) ? valor(a.value(def.name).toString(), def) : QVariant());
        linhas << linha;
        xml.skipCurrentElement();
    }
    if (xml.hasError())
        invalido(xml);

    // The packet's fields replace the declared ones; calculated fields stay.
    dataSet.close();
    dataSet.clearFields();
    for (const db::FieldDef &def : campos)
        dataSet.addField(def);
    dataSet.createDataSet();
    for (const QList<QVariant> &linha : std::as_const(linhas)) {
        dataSet.append();
        for (int i = 0; i < campos.size(); ++i) {
            if (linha[i].isValid())
                dataSet.setValue(campos[i].name, linha[i]);
        }
        dataSet.post();
    }
    // The appended rows would otherwise count as pending changes; this makes them the unchanged
    // base.
    dataSet.mergeChangeLog();
    dataSet.first();
}
