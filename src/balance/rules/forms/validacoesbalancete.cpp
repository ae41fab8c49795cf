#include "balance/rules/forms/validacoesbalancete.h"

#include "balance/forms/tfrmbalancetetreska.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "balance/rules/relatorioinconsistencias.h"
#include "acao/acaoguardada.h"
#include "ui/datasetmodel.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

void InstalaValidacoes(TfrmBalanceteTRESKA &form)
{
    TDmBalanceteTRESKA *modulo = form.modulo();
    auto *grade = new QTableView(form.TabSheet2);
    grade->setObjectName(QStringLiteral("DBGridErros"));
    auto *DTSERROS = new DataSetModel(grade);
    DTSERROS->setColumns({{QStringLiteral("NERRO"), QStringLiteral("NUM ERRO"), 80},
        {QStringLiteral("LERRO"), QStringLiteral("NOME ERRO"), 260}, {QStringLiteral("ERRO"), QStringLiteral("DESCRIÇÃO"), 560},
        {QStringLiteral("TIPO"), QStringLiteral("VALIDAÇÃO"), 100}});
    DTSERROS->setDataSet(&modulo->CDSERROS());
    grade->setModel(DTSERROS);
    // As on the other grids, a column is at least as wide as its title needs, whatever the font.
    for (int c = 0; c < DTSERROS->columnCount(); ++c)
        grade->setColumnWidth(c, qMax(DTSERROS->column(c).width, grade->horizontalHeader()->sectionSizeHint(c)));
    // The description takes what the other three leave, so all four titles stay on a 1024-wide screen.
    grade->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setMaximumHeight(160);
    // Below the list, above the page's buttons.
    if (auto *pagina = qobject_cast<QBoxLayout *>(form.TabSheet2->layout()))
        pagina->insertWidget(pagina->count() - 1, grade);

    // The findings are the shown view's: emptied with it.
    Conecta(modulo, &TDmBalanceteTRESKA::visaoMudou, grade, [DTSERROS] { DTSERROS->refresh(); });
    // The module outlives the form and its list: a check run after the form is gone has no list to refresh.
    modulo->Inconsistencias = [modulo, lista = QPointer<DataSetModel>(DTSERROS)](const QString &entidade,
                                  bool painelEntidade, int mes, int tipo, QStringList &linhas,
                                  bool origemExtra) {
        const bool achou = modulo->INCONSISTENCIAS(entidade, painelEntidade, mes, tipo, linhas, origemExtra);
        if (lista)
            lista->refresh();
        return achou;
    };

    QObject::disconnect(form.BtnImprimirErros, &QPushButton::clicked, nullptr, nullptr);
    Conecta(form.BtnImprimirErros, &QPushButton::clicked, &form, [&form] {
        const QString texto = form.Memo1->toPlainText();
        const QString ug = form.COMBOTIPO->currentIndex() == TDmBalanceteTRESKA::Isolado ? form.EDITEMPRESA->text().trimmed()
                                                                                       : form.COMBOTIPO->currentText();
        RelatorioInconsistencias relatorio(texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n')),
            RelatorioInconsistencias::LeCliente(), form.RzMes->currentText(), ug);
        relatorio.preview(&form);
    });
}
