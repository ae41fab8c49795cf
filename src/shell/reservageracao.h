// The claim a generation run holds on its entity and month, so a second workstation on the same
// server is refused at once instead of colliding with the run's lock and descriptor writes.
#pragma once

#include "db/connection.h"

#include <QString>

#include <stdexcept>

// Another workstation is generating this entity and month; the text is the user's message.
class EntidadeEmGeracao : public std::runtime_error
{
public:
    explicit EntidadeEmGeracao(int entidade);
};

class ReservaGeracao
{
public:
    // Claims (entidade, mes, exercicio) on an attachment of its own to `database`, without waiting.
    // Throws EntidadeEmGeracao when another run holds it, db::Error when the database cannot be reached.
    ReservaGeracao(const QString &database, const QString &usuario, const QString &senha, int entidade,
        const QString &mes, const QString &exercicio);
    // Gives the claim up; nothing of it is ever committed.
    ~ReservaGeracao();
    ReservaGeracao(const ReservaGeracao &) = delete;
    ReservaGeracao &operator=(const ReservaGeracao &) = delete;

private:
    db::Connection m_conexao;
};
