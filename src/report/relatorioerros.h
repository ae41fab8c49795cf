// The error report of the generation forms: the client's header and the error log's lines on A4. The
// monthly one also names the reference month and counts the pages at the foot.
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

    enum class Modelo { Mensal, Planejamento };

    RelatorioErros(const QStringList &linhas, const QString &nome, const QString &cgc,
        const QString &endereco, const QString &referencia, Modelo modelo = Modelo::Mensal);
    RelatorioErros(const RelatorioErros &) = delete;
    RelatorioErros &operator=(const RelatorioErros &) = delete;

    static ReportLayout layout(Modelo modelo = Modelo::Mensal);
    const Report &report() const { return m_report; }
    const TableDataSource &fonte() const { return m_fonte; }
    // The maximised preview.
    void preview(QWidget *parent) const;

private:
    TableDataSource m_fonte;
    Report m_report;
};
