// The entity master row (table CADCLI, one row): fiscal year, state, CNPJ, name, the installation's
// entity and the court parameters, read once when the main data module connects; `grava` writes a column.
#pragma once

#include <QString>
#include <QVariantMap>

namespace db {
class Connection;
} // namespace db

class TCadCli
{
public:
    explicit TCadCli(db::Connection &connection);

    // Reads the row; throws std::runtime_error with a Portuguese message when CADCLI is empty.
    void Abre();
    bool aberto() const { return m_aberto; }

    QString FExercicio;  // MEXER
    QString FEstado;     // EST
    QString FCNPJ;       // CGC, formatted
    QString FNome;       // CLNT1
    QString FEndereco;   // ENDERE
    int FEmpresa = 0;    // EMPRESA, the installation's own entity

    int exercicio() const { return FExercicio.toInt(); }
    // Any column of the row as read (court parameters and flags such as ADP_TIPOBALANC), by name
    // without regard to case; an invalid QVariant for a column the table lacks.
    QVariant parametro(const QString &coluna) const;
    // A flag column is "S".
    bool marcado(const QString &coluna) const;

    // The condition that restricts a query to the installation's entity: "<campo> = <EMPRESA>".
    // `campo` is a column name of the caller's query (checked).
    QString filtroEntidade(const QString &campo) const;

    // Writes one column of the row (name checked, value bound) and keeps the new value.
    void grava(const QString &coluna, const QVariant &valor);

private:
    db::Connection &m_connection;
    bool m_aberto = false;
    QVariantMap m_colunas; // upper-case names
};
