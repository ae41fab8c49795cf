/*
 * Reads, writes and posts rows for the registry data modules, and holds the table that describes
 * the related parties of an investment. Pendente is the common test: Escreve uses it to see
 * whether a row must first be opened for editing, Posta to see whether there is anything to post.
 * Escreve leaves the row pending, so posting is a separate step for the caller.
 */
#include "annual/registro.h"

#include "db/query.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"

bool Vazio(const db::DataSet &ds, const QString &campo)
{
    const db::Field f = ds.field(campo);
    return f.isNull() || f.asString().trimmed().isEmpty();
}

// Blank is tested before the conversion, so null or a text of spaces gives 0.0 without being read
// as a number.
double Valor2(const db::DataSet &ds, const QString &campo)
{
    return Vazio(ds, campo) ? 0.0 : Arredonda(ds.field(campo).asDouble(), 2);
}

bool Pendente(const db::DataSet &ds)
{
    return ds.state() == db::DataSet::State::Edit || ds.state() == db::DataSet::State::Insert;
}

// A row already in insert or edit is used as it stands, so a second call adds to the same pending
// row instead of opening another.
bool Escreve(db::DataSet &ds, const QVariantMap &valores, bool criaSeVazio)
{
    if (!Pendente(ds)) {
        if (ds.isEmpty()) {
            if (!criaSeVazio)
                return false;
            ds.append();
        } else {
            ds.edit();
        }
    }
    // A QVariantMap iterates in key order, so the fields are set by name order, not in the order
    // the caller filled the map.
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        ds.setValue(it.key(), it.value());
    return true;
}

void Posta(db::DataSet &ds)
{
    if (Pendente(ds))
        ds.post();
}

// The position in this list is a contract: TdmFundoInvest pairs entry i with data set i of its
// partes(), and Verifica returns the same i as the tab. Reordering one side alone would tie tables
// to the wrong data sets. The required fields of an entry are checked in their order here, so the
// first one missing decides the message.
const QList<ParteFundo> &PartesFundo()
{
    // The messages carry accented letters and are read as UTF-8; the field names are plain ASCII.
    auto q = [](const char *campo, const char *m) { return CampoObrigatorio{QString::fromLatin1(campo), QString::fromUtf8(m)}; };
    // Built on the first call and then shared. Required and copied columns are separate lists:
    // TOTPATRIMADMIN is copied for the administrator although no check demands it.
    static const QList<ParteFundo> partes = {
        {QStringLiteral("TABFUNDOINVCUSTOD"), QStringLiteral("CODFICUSTOD"), QStringLiteral("CNPJ"), QStringLiteral("NOMECUSTODIANTE"),
            {q("NOMECUSTODIANTE", "Campo \"Nome\" do Custodiante deve ser informado!!!"),
                q("CNPJ", "Campo \"CNPJ\" do Custodiante deve ser informado!!!"),
                q("TEMPOATUACAO", "Campo \"Tempo de Atuação\" do Custodiante deve ser informado!!!"),
                q("TOTPATRIMCUSTODIANTE", "Campo \"Valor Patrimônio\" do Custodiante deve ser informado!!!")},
            {QStringLiteral("CNPJ"), QStringLiteral("NOMECUSTODIANTE"), QStringLiteral("TOTPATRIMCUSTODIANTE"), QStringLiteral("TEMPOATUACAO")}},
        {QStringLiteral("TABFUNDOINVCORRET"), QStringLiteral("CODFICORRET"), QStringLiteral("CNPJ"), QStringLiteral("NOMECORRETORA"),
            {q("NOMECORRETORA", "Campo \"Nome\" da Corretora deve ser informado!!!"),
                q("CNPJ", "Campo \"CNPJ\" da Corretora deve ser informado!!!"),
                q("TEMPOATUACAO", "Campo \"Tempo de Atuação\" da Corretora deve ser informado!!!")},
            {QStringLiteral("CNPJ"), QStringLiteral("NOMECORRETORA"), QStringLiteral("TEMPOATUACAO")}},
        {QStringLiteral("TABFUNDOINVCONSULT"), QStringLiteral("CODFICONSULT"), QStringLiteral("CNPJ"), QStringLiteral("NOMECONSULTORIA"),
            {q("NOMECONSULTORIA", "Campo \"Nome\" da Consultoria deve ser informado!!!"),
                q("CNPJ", "Campo \"CNPJ\" da Consultoria deve ser informado!!!"),
                q("TEMPOATUACAO", "Campo \"Tempo de Atuação\" da Consultoria deve ser informado!!!")},
            {QStringLiteral("CNPJ"), QStringLiteral("NOMECONSULTORIA"), QStringLiteral("TEMPOATUACAO")}},
        {QStringLiteral("TABFUNDOINVADMIN"), QStringLiteral("CODFIADMIN"), QStringLiteral("CNPJ"), QStringLiteral("NOMEADMINISTRADORA"),
            {q("NOMEADMINISTRADORA", "Campo \"Nome\" da Administradora deve ser informado!!!"),
                q("CNPJ", "Campo \"CNPJ\" da Administradora deve ser informado!!!"),
                q("TEMPOATUACAO", "Campo \"Tempo de Atuação\" da Administradora deve ser informado!!!")},
            {QStringLiteral("CNPJ"), QStringLiteral("NOMEADMINISTRADORA"), QStringLiteral("TOTPATRIMADMIN"), QStringLiteral("TEMPOATUACAO")}},
        {QStringLiteral("TABFUNDOINVGESTOR"), QStringLiteral("CODFIGESTOR"), QStringLiteral("CPFCNPJ"), QStringLiteral("NOMEGESTOR"),
            {q("NOMEGESTOR", "Campo \"Nome\" do Gestor deve ser informado!!!"),
                q("CODTIP", "Campo \"Tipo de Doc.\" do Gestor deve ser informado!!!"),
                q("CPFCNPJ", "Campo \"Documento\" do Gestor deve ser informado!!!"),
                q("TEMPOATUACAO", "Campo \"Tempo de Atuação\" do Gestor deve ser informado!!!"),
                q("TOTPATRIMGESTOR", "Campo \"Valor do Patrimônio\" do Gestor deve ser informado!!!")},
            {QStringLiteral("CODTIP"), QStringLiteral("CPFCNPJ"), QStringLiteral("NOMEGESTOR"), QStringLiteral("TOTPATRIMGESTOR"), QStringLiteral("TEMPOATUACAO")}},
        {QStringLiteral("TABFUNDOINVDISTR"), QStringLiteral("CODFIDISTR"), QStringLiteral("CNPJ"), QStringLiteral("NOMEDISTRIBUIDOR"),
            {q("NOMEDISTRIBUIDOR", "Campo \"Nome\" do Distribuidor deve ser informado!!!"),
                q("CNPJ", "Campo \"CNPJ\" do Distribuidor deve ser informado!!!"),
                q("TEMPOATUACAO", "Campo \"Tempo de Atuação\" do Distribuidor deve ser informado!!!")},
            {QStringLiteral("CNPJ"), QStringLiteral("NOMEDISTRIBUIDOR"), QStringLiteral("TEMPOATUACAO")}},
    };
    return partes;
}

// Only the presence of a row counts; the name selected is not read.
bool EntidadeExiste(int empresa)
{
    db::Query q(DM->Conexao, QStringLiteral("select nome from tabempresa where empresa = :empresa"));
    q.bind(QStringLiteral("empresa"), empresa);
    q.open();
    return !q.eof();
}
