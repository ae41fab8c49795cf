// The record a procurement run keeps beside its file while the file waits under its temporary name:
// the marks the run commits and the stored copies it owes. A run killed before the file was put in
// place leaves it, and the next run reads it to learn whether the marks were committed.
#pragma once

#include "procurement/generator/registraenvio.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

namespace db {
class Connection;
} // namespace db

// One stored copy of the file: a row of TRESKA4_ARQUIVOS without its bytes, date and time.
struct CopiaEnvio
{
    QString tabela;
    QString chave;
    QString chave2;
    QString chave3;
    QString usuario;
};

struct EnvioPendente
{
    FilaEnvio marcas;
    QList<CopiaEnvio> copias;
    QDate data;
    QTime hora;

    // Beside the temporary file, its name followed by ".envio".
    static QString caminhoDe(const QString &temporario);
    // Written whole, or FileCreateError.
    void grava(const QString &temporario) const;
    // Nothing when the temporary file has no record, or one that does not read as one.
    static std::optional<EnvioPendente> le(const QString &temporario);
    // Whether every mark of at least one record holds in the database, i.e. the marks were committed;
    // a record unlocked since then does not undo the others'.
    bool confirmado(db::Connection &conexao) const;
    // The copies not stored yet with these bytes.
    QList<CopiaEnvio> copiasAusentes(db::Connection &conexao, const QByteArray &bytes) const;
};
