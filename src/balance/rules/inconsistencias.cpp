// The balance-sheet module's entry to the consistency check and its structured findings list.
#include "balance/rollup/tdmbalancetetreska.h"
#include "balance/rules/validacaobalancete.h"

// Empties the findings dataset, packs the view's choices into the parameters and returns what the
// ValidacaoBalancete run answers, while memo1 goes to that run for its text lines. CDSERROS builds
// the dataset on first request and hands out the same one afterwards, and INSERE_ERRO appends one
// numbered record to it.
bool TDmBalanceteTRESKA::INCONSISTENCIAS(const QString &ENTIDADE, bool panelEntidadeVisible, int RzMesITEMINDEX,
    int COMBOTIPOITEMINDEX, QStringList &memo1, bool AnaliseOrigemExtra)
{
    // A run lists only its own findings: the records of an earlier run would read as current ones.
    ClientDataSet &erros = CDSERROS();
    erros.close();
    erros.createDataSet();
    ParametrosValidacao p;
    p.entidade = ENTIDADE;
    p.panelEntidadeVisible = panelEntidadeVisible;
    p.mes = RzMesITEMINDEX;
    p.tipo = COMBOTIPOITEMINDEX;
    p.analiseOrigemExtra = AnaliseOrigemExtra;
    ValidacaoBalancete run(*this, p, memo1);
    return run.executa();
}

ClientDataSet &TDmBalanceteTRESKA::CDSERROS()
{
    // The field list is added once, when the pointer is still null; later calls reuse the object
    // with its fields.
    if (!m_cdsErros) {
        m_cdsErros = new ClientDataSet(nullptr, this);
        m_cdsErros->setObjectName(QStringLiteral("CDSERROS"));
        m_cdsErros->addField(QStringLiteral("ORDEM"), db::FieldType::Integer);
        m_cdsErros->addField(QStringLiteral("NERRO"), db::FieldType::String, 700);
        m_cdsErros->addField(QStringLiteral("LERRO"), db::FieldType::String, 700);
        m_cdsErros->addField(QStringLiteral("ERRO"), db::FieldType::String, 1024);
        m_cdsErros->addField(QStringLiteral("TIPO"), db::FieldType::String, 50);
    }
    // A dataset that was closed is recreated here, so INSERE_ERRO can append without checking its
    // state.
    if (!m_cdsErros->isActive())
        m_cdsErros->createDataSet();
    return *m_cdsErros;
}

void TDmBalanceteTRESKA::INSERE_ERRO(const QString &NERRO, const QString &LERRO, const QString &ERRO, const QString &TIPO)
{
    ClientDataSet &erros = CDSERROS();
    erros.append();
    // The counter rises before it is stored, so ORDEM follows the order of insertion.
    erros.setValue(QStringLiteral("ORDEM"), ++m_ordemErro);
    erros.setValue(QStringLiteral("NERRO"), NERRO);
    erros.setValue(QStringLiteral("LERRO"), LERRO);
    erros.setValue(QStringLiteral("ERRO"), ERRO);
    erros.setValue(QStringLiteral("TIPO"), TIPO);
    erros.post();
}
