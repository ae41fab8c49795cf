// The lists of the code-type look-up: which fixed table a calling form gets, its rows, the search tags
// and the filter over them, and the history rows taken from a column of the caller's database.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {
class Connection;
class DataSet;
}

namespace tipostodos {

// Codigo (60), Descr (150), Detalhado, Modalidade (50), TagsPesquisa, Fonte (50): empty, in memory.
void CriaLista(db::DataSet &cds);
// Fills the table of the calling form and gives its title ("  Tipos" and no rows for an unknown one).
QString Preenche(db::DataSet &cds, const QString &formVindo);

void PreencherTipoDocFiscal(db::DataSet &cds);
void PreencherTipoSerieDocFiscal(db::DataSet &cds);
void PreencherTipoAtualizacaoOrcamentaria_PR(db::DataSet &cds);
void PreencherTipoSituacaoConvenio_PR(db::DataSet &cds);
void PreencherTipoExecucaoAntecipada_PR(db::DataSet &cds);
void PreencherTipoFundoInvest(db::DataSet &cds);

// " descr " and then code, modality and source when not yet in the text, all lower case.
QString Tags(const QString &descr, const QString &detalhado, const QString &codigo, const QString &modalidade,
             const QString &fonte);
// The terms of a filter text: trimmed, runs of blanks folded, lower case; empty for "" or "*".
QStringList TermosFiltro(const QString &texto);
// True when every term begins a word of the tags. The terms are compared as text, never turned into an
// expression, so a quote or a percent sign typed in the filter matches only itself.
bool AceitaFiltro(const QString &tags, const QStringList &termos);

// The distinct texts of at least four characters of a column, as history rows. The table and the
// column must exist in the database; the conditions are (column, value) pairs bound as parameters.
// Errors end the step quietly: the rows added so far stay.
int AdicionaHistorico(db::Connection &conexao, db::DataSet &cds, const QString &tabela, const QString &campo,
                      const QList<QPair<QString, QVariant>> &condicoes = {});

} // namespace tipostodos
