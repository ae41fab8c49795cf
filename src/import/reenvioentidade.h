// The re-send registers file of one staged entity: the rows of the nine staging tables marked for a
// month, written as one registers document. No widgets: the form follows the run through `Passos`.
#pragma once

#include "db/connection.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

class ReenvioEntidade
{
public:
    // Items of the month list; the re-send code is the item's position + 1, two digits.
    static const QStringList &Meses();
    static QString CodigoMes(int item);

    // The staged kinds in the order of the file: table and register element.
    struct Tipo
    {
        const char *tabela;
        const char *elemento;
    };
    static const std::vector<Tipo> &Tipos();

    // Everything the document needs, read before the build.
    struct Pedido
    {
        QString entidade;     // TABEMPRESA.EMPRESA of the staged entity
        QString exercicio;    // CADCLI.MEXER
        QString mesCodigo;    // "01" to "13"
        int entidadeTribunal = 0; // CODTRESKA
        QString municipio;    // 4 characters of SIAFI_CODIGO
        QDate hoje;
    };

    // The run's progress, for the form's list and gauges; unset members do nothing.
    struct Passos
    {
        std::function<void(const QString &descricao, int registros)> parte; // a part starts
        std::function<void()> registro;                                     // one row written
        std::function<void()> concluida;                                    // the part is written
    };

    // A stop before anything is built or deleted (the text is shown as a warning).
    struct Parada : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };
    // The file could not be written (the text is the writer's).
    struct FalhaGravacao : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    explicit ReenvioEntidade(db::Connection &conexao) : m_conexao(conexao) { }

    // The whole run on the main data module: the entity master row, "TRESKA.INI" (output folder and
    // SIAFI code), the old file removed, the document built and handed to the finishing writer.
    // `salvando` brackets the writing (true before, false after, also on failure). The file is named
    // with `textoEntidade` (the entity field as typed), empty meaning the entity. Returns the path.
    QString Gera(const QString &entidade, int mesItem, const Passos &passos = {},
                 const std::function<void(bool)> &salvando = {}, const QString &textoEntidade = {});

    // The document's lines. Throws db::Error, XmlBindingError or std::runtime_error (a number or an
    // integer column the document cannot hold) with the text the user is shown.
    QStringList Documento(const Pedido &pedido, const Passos &passos = {});

    // Why the form's look-up does not offer an entity typed by its code: the main entity and those that
    // generate in the joint package send their registers in it. Empty for an entity it offers.
    QString MotivoNaoOferecida(int empresa);

    // The court code of an entity: Parada when no entity is given; std::runtime_error naming the entity
    // when it is not registered or has no court code, since a file of entity 0 would be refused by the
    // court.
    int CodigoTribunal(const QString &entidade);

    // "CadastrosContabeis_A_Reenvio_entidade_plav_" + entity + "_" + year + "_" + month item + ".XML".
    static QString NomeArquivo(const QString &entidade, const QString &exercicio, const QString &mesItem);
    static QString Esquema(const QString &exercicio);

private:
    db::Connection &m_conexao;
};
