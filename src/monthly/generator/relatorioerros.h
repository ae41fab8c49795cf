// The error report of the monthly form: the client's header, the reference month and the error
// log's lines, on A4 with the page count at the foot.
#pragma once

#include "report/report.h"
#include "report/reportdatasource.h"

#include <QStringList>

class QWidget;

class RelatorioErros
{
public:
    static inline const QString Titulo
        = QStringLiteral("RELATÓRIOS DE ERROS BÁSICOS PARA GERAÇÃO DOS ARQUIVOS TRESKA");

    RelatorioErros(const QStringList &linhas, const QString &nome, const QString &cgc,
        const QString &endereco, const QString &referencia);
    RelatorioErros(const RelatorioErros &) = delete;
    RelatorioErros &operator=(const RelatorioErros &) = delete;

    static ReportLayout layout();
    const Report &report() const { return m_report; }
    const TableDataSource &fonte() const { return m_fonte; }
    // The maximised preview.
    void preview(QWidget *parent) const;

private:
    TableDataSource m_fonte;
    Report m_report;
};
