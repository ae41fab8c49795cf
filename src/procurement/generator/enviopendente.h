// The record a procurement run keeps beside its file while the file waits under its temporary name
// (that name followed by ".envio"): the run's lot, entity and exercise, the file's SHA-256, the marks
// the run commits and the stored copies it owes. The output folder is shared with other stations, so
// the next start takes nothing from a record that the file and the database do not confirm.
#pragma once

#include "db/error.h"
#include "procurement/generator/registraenvio.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

// One stored copy of the file: the key of a row of TRESKA4_ARQUIVOS.
struct CopiaEnvio
{
    QString tabela;
    QString chave;
    QString chave2;
    QString chave3;
};

struct EnvioPendente
{
    int lote = 0;
    int entidade = 0; // local code of the run's entity
    int exercicio = 0;
    FilaEnvio marcas;
    QList<CopiaEnvio> copias;
    QDate data;
    QTime hora;

    static QString caminhoDe(const QString &temporario);
    // Written whole beside the temporary file, with the SHA-256 of the file as it stands now; throws
    // FileCreateError.
    void grava(const QString &temporario) const;
};

// How the stored copies of a file fared; nothing failed when `falhou` is false.
struct FalhaCopias
{
    bool falhou = false;
    std::optional<db::Error> erro;
    QString outro;

    // What the user reads: the translation of a database error when it reads plainly.
    QString motivo() const;
    // What the log keeps: the whole reason, the engine's words included.
    QString registro() const;
};

// The rows of CdsArqTreska applied with the bytes of `arquivo`, in the connection's transaction; the
// caller undoes them on a failure. One failure is kept for the whole file, not one box per copy.
FalhaCopias AplicaCopiasArquivo(const QString &arquivo, const QDate &data, const QTime &hora);

// The start of every procurement run. Each file that a run left under its temporary name in `pasta`
// is put in place when the database holds the lot on the marks of its record (with the copies of the
// confirmed marks that the run could not store), removed when it holds none of them, and kept with
// its record when the record is refused or the database cannot tell. The user reads every file of
// the folder in one box. Never throws: nothing of it stops the generation.
void RecuperaEnviosPendentes(const QString &pasta) noexcept;
