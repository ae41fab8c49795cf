// The accounts whose current accounts the printed balance details (table BALANCETE_DETALHA): the
// available and the chosen lists of the selection form, their filters and the moves between them.
// Each move is one statement, run at once; the lists are then read again.
#pragma once

#include "shell/clientdataset.h"

#include <QObject>
#include <QStringList>

class SelecaoDetalhe : public QObject
{
    Q_OBJECT
public:
    explicit SelecaoDetalhe(QObject *parent = nullptr);

    // The state's current-account tags, as the SQL list "(2,3,...)".
    static QString TagsDoEstado();

    ClientDataSet *CDSNAODETALHA; // available: balco, TITCO (upper case), ESPECIFIC
    ClientDataSet *cdsdetalha;    // chosen

    // Opens both lists; the distinct ESPECIFIC values of the state's accounts for the tag filters.
    void Abre();
    QStringList Especificos() const { return m_especificos; }

    // ">" and "<": the current row of a list; nothing for an empty list.
    void Adiciona();
    void Retira();
    // ">>" and "<<": every visible row of the list, as filtered.
    void AdicionaTodas();
    void RetiraTodas();

    enum class Filtro { Conta, Nome, Tag };
    // One filter per list at a time; an empty text removes it.
    static void Filtra(ClientDataSet &lista, Filtro filtro, const QString &texto);

private:
    void executa(const QString &sql, const QString &balco);
    // The statement once for every visible row of the list.
    void todas(ClientDataSet &lista, const QString &sql);
    void atualiza();
    QStringList m_especificos;
};
