/*
 * Keeps a command text with its bound values and runs them on open().
 */
#include "ui/clientdataset.h"

namespace ui {

ClientDataSet::ClientDataSet(db::Connection &connection, QString commandText)
    : m_connection(&connection), m_commandText(std::move(commandText))
{
}

void ClientDataSet::setCommandText(const QString &text, const QVariantMap &params)
{
    m_commandText = text;
    // Replaced along with the text: omitting params drops the earlier values.
    m_params = params;
}

void ClientDataSet::open()
{
    close();
    load(*m_connection, m_commandText, m_params);
}

} // namespace ui
