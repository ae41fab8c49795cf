// A data set with the command text and connection of the platform's client data set: callers may
// close it, replace the text (and its bound values) and open it again.
#pragma once

#include "db/dataset.h"

#include <QString>
#include <QVariantMap>

namespace db {
class Connection;
}

namespace ui {

// Named apart from the shell's ClientDataSet, which the same program links.
class ClientDataSet : public db::DataSet
{
public:
    explicit ClientDataSet(db::Connection &connection, QString commandText = {});

    const QString &CommandText() const { return m_commandText; }
    // Values bound by name to the ":name" parameters of the text.
    void setCommandText(const QString &text, const QVariantMap &params = {});
    const QVariantMap &Params() const { return m_params; }
    db::Connection &connection() const { return *m_connection; }

    // Runs the command text and loads its rows; a new open replaces the previous rows.
    void open();

private:
    db::Connection *m_connection;
    QString m_commandText;
    QVariantMap m_params;
};

} // namespace ui
