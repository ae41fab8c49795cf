/*
 * Splits accounts into an available and a chosen list by whether BALANCETE_DETALHA holds their
 * BALCO, and moves them by inserting or deleting rows there. Abre sets the SQL of both lists and
 * must run before any move. After a move both lists are read again, so the table stays the one
 * record of the choice. Filters test the rows of a list through a predicate and so also limit what
 * the move-all methods touch.
 */
#include "balance/rollup/selecaodetalhe.h"

#include "db/query.h"
#include "shell/servicosbanco.h"
#include "shell/tdm.h"

// DM must already exist, since both lists take its connection here; they stay closed until Abre.
SelecaoDetalhe::SelecaoDetalhe(QObject *parent)
    : QObject(parent)
    , CDSNAODETALHA(new ClientDataSet(&DM->Conexao, this))
    , cdsdetalha(new ClientDataSet(&DM->Conexao, this))
{
    CDSNAODETALHA->setObjectName(QStringLiteral("CDSNAODETALHA"));
    cdsdetalha->setObjectName(QStringLiteral("cdsdetalha"));
}

// The text is joined straight into the SQL after IN, so it must keep its parentheses. A state that
// is not tested here gets the last list.
QString SelecaoDetalhe::TagsDoEstado()
{
    if (EstadoAM())
        return QStringLiteral("(2,3,6,13,22,23,25,99)");
    if (EstadoBA())
        return QStringLiteral("(2,3,6,22,23,25,99)");
    if (EstadoMT())
        return QStringLiteral("(2,3,4,55,16,43)");
    if (EstadoRO())
        return QStringLiteral("(2,3,4,5,6,22,23,25,99)");
    return QStringLiteral("(2,3,4,22,23,25,99)");
}

void SelecaoDetalhe::Abre()
{
    const QString tags = TagsDoEstado();
    // Cleared first, so that a second Abre does not append the same values again.
    m_especificos.clear();
    db::Query q(DM->Conexao, QStringLiteral("SELECT DISTINCT ESPECIFIC FROM CONPLA_TCE WHERE TAG IN ") + tags
            + QStringLiteral(" AND ESPECIFIC IS NOT NULL ORDER BY 1"));
    // Trimmed because the tag filter compares its text with the trimmed ESPECIFIC.
    for (q.open(); !q.eof(); q.next())
        m_especificos << q.field(0).asString().trimmed();
    CDSNAODETALHA->setCommandText(QStringLiteral(
        "SELECT P.BALCO, UPPER(P.TITCO) TITCO, P.ESPECIFIC FROM CONPLA_TCE P WHERE P.TAG IN ") + tags
        + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM BALANCETE_DETALHA D WHERE D.BALCO = P.BALCO) ORDER BY P.BALCO"));
    // No tag test here: a chosen account stays listed, and can be removed, even when its tag is
    // not among the state's.
    cdsdetalha->setCommandText(QStringLiteral(
        "SELECT P.BALCO, UPPER(P.TITCO) TITCO, P.ESPECIFIC FROM CONPLA_TCE P "
        "INNER JOIN BALANCETE_DETALHA D ON D.BALCO = P.BALCO ORDER BY P.BALCO"));
    atualiza();
}

void SelecaoDetalhe::atualiza()
{
    for (ClientDataSet *c : {cdsdetalha, CDSNAODETALHA}) {
        // The position is read before the close and put back within the new count: on row 5 of 5,
        // with one row removed, the cursor goes to row 4.
        const int linha = c->isActive() ? c->recNo() : 0;
        c->close();
        c->open();
        if (linha > 0 && c->recordCount() > 0)
            c->setRecNo(qMin(linha, c->recordCount()));
    }
}

void SelecaoDetalhe::executa(const QString &sql, const QString &balco)
{
    db::Query q(DM->Conexao, sql);
    q.bind(QStringLiteral("BALCO"), balco);
    q.exec();
}

void SelecaoDetalhe::Adiciona()
{
    if (CDSNAODETALHA->isEmpty())
        return;
    executa(QStringLiteral("INSERT INTO BALANCETE_DETALHA (BALCO) VALUES (:BALCO)"),
        CDSNAODETALHA->field(QStringLiteral("BALCO")).asString());
    atualiza();
}

void SelecaoDetalhe::Retira()
{
    if (cdsdetalha->isEmpty())
        return;
    executa(QStringLiteral("DELETE FROM BALANCETE_DETALHA WHERE BALCO = :BALCO"),
        cdsdetalha->field(QStringLiteral("BALCO")).asString());
    atualiza();
}

void SelecaoDetalhe::todas(ClientDataSet &lista, const QString &sql)
{
    // The codes are gathered before any statement runs, so the walk is over when atualiza closes
    // and reopens the list.
    QStringList contas;
    for (lista.first(); !lista.eof(); lista.next())
        contas << lista.field(QStringLiteral("BALCO")).asString();
    for (const QString &c : contas)
        executa(sql, c);
    atualiza();
}

void SelecaoDetalhe::AdicionaTodas()
{
    todas(*CDSNAODETALHA, QStringLiteral("INSERT INTO BALANCETE_DETALHA (BALCO) VALUES (:BALCO)"));
}

void SelecaoDetalhe::RetiraTodas()
{
    todas(*cdsdetalha, QStringLiteral("DELETE FROM BALANCETE_DETALHA WHERE BALCO = :BALCO"));
}

void SelecaoDetalhe::Filtra(ClientDataSet &lista, Filtro filtro, const QString &texto)
{
    // The SQL gives TITCO in upper case, so the name text must be too; account and tag texts are
    // compared as typed.
    const QString t = filtro == Filtro::Nome ? texto.toUpper() : texto;
    if (t.isEmpty()) {
        lista.setFiltered(false);
        lista.first();
        return;
    }
    switch (filtro) {
    case Filtro::Conta:
        // The predicate outlives this call, so it holds its own copy of the text. "211" keeps
        // "211000000".
        lista.setFilter([t](const db::Record &r) { return r.field(QStringLiteral("BALCO")).asString().startsWith(t); });
        break;
    case Filtro::Nome:
        lista.setFilter([t](const db::Record &r) { return r.field(QStringLiteral("TITCO")).asString().contains(t); });
        break;
    case Filtro::Tag:
        lista.setFilter([t](const db::Record &r) { return r.field(QStringLiteral("ESPECIFIC")).asString().trimmed() == t; });
        break;
    }
    lista.setFiltered(true);
    lista.first();
}
