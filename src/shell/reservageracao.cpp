#include "shell/reservageracao.h"

#include "db/error.h"

EntidadeEmGeracao::EntidadeEmGeracao(int entidade)
    : std::runtime_error(
          QStringLiteral("A entidade %1 está sendo gerada por outro usuário; aguarde o término").arg(entidade).toStdString())
{
}

ReservaGeracao::ReservaGeracao(const QString &database, const QString &usuario, const QString &senha,
    int entidade, const QString &mes, const QString &exercicio)
{
    m_conexao.open(database, usuario, senha);
    m_conexao.setLockTimeout(db::Connection::NoWait);
    m_conexao.begin();
    // The claim is a descriptor row of its own kind that is never committed: the key is held while the
    // run lives, no other user ever reads it, and a run that dies leaves nothing behind.
    try {
        m_conexao.exec(QStringLiteral("INSERT INTO DESCRITOR (ENTIDADE_PLAV, MES, EXERC, TIPO) "
                                      "VALUES (:E, :MM, :ANO, 'GERANDO')"),
            { { QStringLiteral("E"), entidade }, { QStringLiteral("MM"), mes },
                { QStringLiteral("ANO"), exercicio } });
    } catch (const db::Error &e) {
        m_conexao.close();
        if (e.isUniqueViolation() || e.isDeadlock() || e.isLockTimeout())
            throw EntidadeEmGeracao(entidade);
        throw;
    }
}

// close() rolls the claim back quietly: a rollback that throws here, on a connection lost during a
// long run, would end the program.
ReservaGeracao::~ReservaGeracao()
{
    m_conexao.close();
}
