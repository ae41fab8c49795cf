// The findings print of the consistency check: the client's header, "BALANCETE MENSAL" with the
// month and the entity, and the findings lines on A4, a blank page when there are none.
#pragma once

#include "report/report.h"
#include "report/reportdatasource.h"

#include <QImage>
#include <QStringList>

class QWidget;

class RelatorioInconsistencias
{
public:
    struct Cliente
    {
        QString nome, endereco, cgc, exercicio, uf; // CLNT1, ENDERE, CGC, MEXER, EST
        QImage logo;                                 // LOGO
    };

    RelatorioInconsistencias(const QStringList &linhas, const Cliente &cliente, const QString &mes, const QString &ug);
    RelatorioInconsistencias(const RelatorioInconsistencias &) = delete;
    RelatorioInconsistencias &operator=(const RelatorioInconsistencias &) = delete;

    // The client's row of the main data module.
    static Cliente LeCliente();
    static ReportLayout layout();
    const Report &report() const { return m_report; }
    // The maximised preview at 80 %.
    void preview(QWidget *parent) const;

private:
    TableDataSource m_fonte;
    Report m_report;
};
