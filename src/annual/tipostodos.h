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

struct ContextoCompraDireta;

// Codigo (60), Descr (150), Detalhado, Modalidade (50), TagsPesquisa, Fonte (50): empty, in memory.
void CriaLista(db::DataSet &cds);
// Fills the table of the calling form and gives its title ("  Tipos" and no rows for an unknown one).
QString Preenche(db::DataSet &cds, const QString &formVindo);
// The same, with the legal grounds of direct contracting for their calling forms.
QString Preenche(db::DataSet &cds, const QString &formVindo, const ContextoCompraDireta &c, QString &codigoLocateAbertura);

void PreencherTipoDocFiscal(db::DataSet &cds);
void PreencherTipoSerieDocFiscal(db::DataSet &cds);
void PreencherTipoAtualizacaoOrcamentaria_PR(db::DataSet &cds);
void PreencherTipoSituacaoConvenio_PR(db::DataSet &cds);
void PreencherTipoExecucaoAntecipada_PR(db::DataSet &cds);
void PreencherTipoFundoInvest(db::DataSet &cds);

// What the legal-grounds table needs of its caller and of the entity.
struct ContextoCompraDireta
{
    QString fundamentoLegal; // the caller's basis: decides waiver ("dispensa") or non-requirement ("inex")
    QString inciso; // code or text of the row to pre-select
    QString sigla; // the entity's state
    QString exercicio; // the fiscal year, as stored
    db::Connection *conexao = nullptr; // for the history rows
    QString historicoTabela;
    QString historicoCampo;
};
// The calling forms that get the legal grounds of direct contracting.
bool ListaCompraDireta(const QString &formVindo);
// The legal grounds valid for the state, basis and year, then the history rows; gives the title's end
// (" - Dispensa", ...) and the code or text of the row to select on opening. A fiscal year that is
// not a whole number raises std::invalid_argument.
QString PreencherTipoCompraDireta_MT(db::DataSet &cds, const ContextoCompraDireta &c, QString &codigoLocateAbertura);
// True when the code, without leading zeros, is one of the court codes the state offers for the basis.
bool VerificarIncisoValidoTCE_UF(const QString &ACodigoInciso, const QString &AFundamentoLegal, const QString &sigla,
                                 const QString &exercicio);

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
