// TDM: the correlations between the codes and accounts of consecutive exercises (chart databases).
#include "shell/tdm.h"

#include "db/query.h"
#include "shell/generalfunctions.h"
#include "shell/tcadcli.h"

// Answers from a map that is read once and kept. The loaded flag records neither state nor year,
// so a caller that changes either has to pass carregaDataSet as true.
QString TDM::Retorna_codre_correlacao(const QString &x, bool carregaDataSet, bool retornaAnterior)
{
    // The year and the default state of the query below come from CADCLI, so it has to be open
    // first.
    if (!CADCLI->aberto())
        CADCLI->Abre();
    if (!m_codreCarregado || carregaDataSet) {
        // UfReceita, when set, takes precedence over the state in CADCLI.
        const QString uf = UfReceita ? UfReceita() : CADCLI->FEstado;
        AbreConexao(ConexaoPCASP);
        m_codre.clear();
        CdsPCasp.close();
        CdsPCasp.setCommandText(QStringLiteral("select codre_atual, codre_ant from correlacao_receita "
                                               "where uf = :UF and ano = :ANO"));
        CdsPCasp.setParam(QStringLiteral("UF"), uf);
        CdsPCasp.setParam(QStringLiteral("ANO"), CADCLI->exercicio());
        CdsPCasp.open();
        for (CdsPCasp.first(); !CdsPCasp.eof(); CdsPCasp.next())
            m_codre.insert(CdsPCasp.field(QStringLiteral("codre_ant")).asString().trimmed(),
                CdsPCasp.field(QStringLiteral("codre_atual")).asString().trimmed());
        CdsPCasp.close();
        ConexaoPCASP.close();
        m_codreCarregado = true;
    }
    const QString codigo = SoNumeros(x);
    const auto it = m_codre.constFind(codigo);
    if (it != m_codre.constEnd())
        return it.value();
    // Without a match the caller gets the SoNumeros form of x, not x itself, or an empty text.
    return retornaAnterior ? codigo : QString();
}

// The pairs of one state and year; another state or year reloads them.
void TDM::carregaCorrelacao(const QString &estado, const QString &ano)
{
    // "sp " with "2014 " gives "SP/2014", so spacing and letter case alone cause no reload.
    const QString chave = estado.trimmed().toUpper() + QLatin1Char('/') + ano.trimmed();
    if (m_correlacaoCarregada && chave == m_correlacaoChave)
        return;
    AbreConexao(Plano);
    db::Query q(Plano,
        QStringLiteral("select contaanterior, contaatual, inverte_origem from correlacao "
                       "where uf = :UF and ano = :ANO"));
    q.bind(QStringLiteral("UF"), estado.trimmed());
    q.bind(QStringLiteral("ANO"), ano.trimmed().toInt());
    m_correlacao.clear();
    for (q.open(); !q.eof(); q.next())
        m_correlacao.insert(q.field(0).asString().trimmed(),
            { q.field(1).asString().trimmed(), q.field(2).asString().trimmed() });
    m_correlacaoChave = chave;
    m_correlacaoCarregada = true;
}

QString TDM::RetornaContaCorrelacao(
    const QString &conta, const QString &estado, const QString &ano, const QString &flag)
{
    if (flag == QLatin1String("S"))
        return conta;
    carregaCorrelacao(estado, ano);
    const auto it = m_correlacao.constFind(conta.trimmed());
    if (it != m_correlacao.constEnd())
        return it->first;
    // An unmatched account depends on the year: 2013 gives the fixed text, 2014 the account
    // itself. A blank or non-numeric year counts as 0 and so gives the fixed text.
    return ano.trimmed().toInt() < 2014 ? QStringLiteral("NAO_ECONTRADO") : conta;
}

// Gives "S" only for an account found with inverte_origem "S"; an unmatched one gives "N". It
// shares the loaded pairs with RetornaContaCorrelacao, so asking both for one state and year reads
// the table once.
QString TDM::RetornaInverteOrigem(
    const QString &conta, const QString &estado, const QString &ano, const QString &flag)
{
    if (conta.trimmed().isEmpty() || flag == QLatin1String("S"))
        return QStringLiteral("N");
    carregaCorrelacao(estado, ano);
    const auto it = m_correlacao.constFind(conta.trimmed());
    return it != m_correlacao.constEnd() && it->second == QLatin1String("S") ? QStringLiteral("S")
                                                                             : QStringLiteral("N");
}
