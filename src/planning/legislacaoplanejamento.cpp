/*
 * Keeps the planning laws in an editable dataset over LEGIS_TRESKA. abre loads them, Valida checks
 * one row without changing it, and grava sends the pending changes in one transaction. grava does
 * not call Valida, so the caller must run it first.
 */
#include "planning/legislacaoplanejamento.h"

#include "db/connection.h"
#include "db/error.h"

LegislacaoPlanejamento::LegislacaoPlanejamento(db::Connection &conexao)
    : m_dados(&conexao)
{
    m_dados.setCommandText(QStringLiteral("select * from legis_treska order by ano, numero"));
    m_dados.setTableName(QStringLiteral("LEGIS_TRESKA"));
    // The suite's table need not declare a primary key; these three name a law everywhere.
    m_dados.setKeyFields({ QStringLiteral("NUMERO"), QStringLiteral("ANO"), QStringLiteral("TIPO") });
    // Does nothing on a failed row; grava learns of it from the count applyUpdates returns.
    m_dados.onUpdateError = [](const db::UpdateRow &, const db::Error &) { };
}

const QStringList &LegislacaoPlanejamento::TiposLei()
{
    static const QStringList t { QStringLiteral("03 - LEI"), QStringLiteral("06 - DECRETO") };
    return t;
}

void LegislacaoPlanejamento::abre()
{
    m_dados.close();
    m_dados.open();
}

// Returns the first problem in the order tested, or an empty text when the row passes.
QString LegislacaoPlanejamento::Valida(const db::DataSet &linha)
{
    const auto vazio = [&linha](const char *campo) {
        return linha.value(QLatin1String(campo)).toString().trimmed().isEmpty();
    };
    if (vazio("TIPO"))
        return QStringLiteral("Tipo da Legislação deve ser informado!!!");
    if (vazio("NUMERO"))
        return QStringLiteral("Número da Legislação deve ser informado!!!");
    if (vazio("ANO"))
        return QStringLiteral("Ano da Legislação deve ser informado!!!");
    // The length is taken untrimmed: "2014" passes, "14" does not.
    if (linha.value(QStringLiteral("ANO")).toString().length() != 4)
        return QStringLiteral("Ano da Legislação digitado inválido!!!");
    if (linha.value(QStringLiteral("DTPUBL")).isNull())
        return QStringLiteral("Data de Publicação deve ser informado!!!");
    if (linha.value(QStringLiteral("DTVIGE")).isNull())
        return QStringLiteral("Data de Vigência deve ser informado!!!");
    if (vazio("DESCRICAO"))
        return QStringLiteral("Descrição deve ser informado!!!");
    return {};
}

bool LegislacaoPlanejamento::grava()
{
    db::Connection &conexao = *m_dados.connection();
    db::Transaction t(conexao);
    // One failed row undoes the whole batch. The change log is merged only after the commit, so
    // the edits are not merged when false is returned.
    if (m_dados.applyUpdates(0, true) > 0) {
        t.rollback();
        return false;
    }
    t.commit();
    m_dados.mergeChangeLog();
    return true;
}
