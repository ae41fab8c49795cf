#include "annual/forms/impressao.h"

#include "db/dataset.h"
#include "shell/formatsettings.h"
#include "shell/tdm.h"

std::unique_ptr<ListaImpressa> MontaLista(const db::DataSet &ds, const QVector<ListColumn> &colunas,
                                         const QString &titulo, const QStringList &valores)
{
    auto l = std::make_unique<ListaImpressa>();
    QStringList campos;
    for (const ListColumn &c : colunas)
        campos << c.field;
    l->dados = std::make_unique<TableDataSource>(campos);
    auto &d = const_cast<db::DataSet &>(ds);
    const int atual = d.recNo();
    for (d.first(); !d.eof(); d.next()) {
        QStringList linha;
        for (const QString &c : campos) {
            const db::Field f = d.field(c);
            linha << (valores.contains(c, Qt::CaseInsensitive) && !f.isNull() ? FormatFloat(QStringLiteral("#,0.00;-#,0.00"), f.asDouble())
                                                                           : f.asString());
        }
        l->dados->addRow(linha);
    }
    if (atual > 0)
        d.setRecNo(atual);
    QString cabecalho;
    if (DM) {
        SqlDataSet &c = DM->QrCliente;
        if (!c.isOpen())
            c.open();
        cabecalho = c.field(QStringLiteral("CLNT1")).asString().trimmed() + QStringLiteral(" - ")
                    + c.field(QStringLiteral("ENDERE")).asString().trimmed() + QStringLiteral(" - CNPJ: ")
                    + c.field(QStringLiteral("CGC")).asString().trimmed() + QStringLiteral(" - Exercício: ")
                    + c.field(QStringLiteral("MEXER")).asString().trimmed();
    }
    ListReport::Options o;
    o.heading = cabecalho;
    o.title = titulo;
    o.name = QStringLiteral("RELATORIO");
    l->relatorio.setLayout(ListReport::layout(colunas, o));
    l->relatorio.setDataSource(l->dados.get());
    return l;
}
