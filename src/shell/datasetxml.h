// Our packet format for a data set kept as a file (table XMLFORFILES): the field list and the
// current rows, as UTF-8 XML. A null value is an absent attribute; dates are ISO, blobs base64.
//   <DATAPACKET Version="treska-1"><METADATA><FIELDS><FIELD attrname=".." fieldtype=".." width=".."
//   decimals=".." required="true"/></FIELDS></METADATA><ROWDATA><ROW NAME="value" .../></ROWDATA></DATAPACKET>
#pragma once

#include <QByteArray>
#include <QList>

namespace db {
class DataSet;
struct FieldDef;
} // namespace db

// Every row, a filter notwithstanding, with its current values (the change log is not written).
QByteArray SalvaDataSetXML(const db::DataSet &dataSet);
// Replaces fields and rows of the data set with those of the packet; the rows arrive unchanged (no
// change log). Throws std::runtime_error with a Portuguese message on a text that is not our packet.
void CarregaDataSetXML(db::DataSet &dataSet, const QByteArray &xml);
// The fields of a packet without its rows.
QList<db::FieldDef> CamposDataSetXML(const QByteArray &xml);
