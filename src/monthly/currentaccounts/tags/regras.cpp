// The key rules several current-account tags share: units, creditor, fund source, application code,
// contract and agreement numbers, dates.
#include "monthly/currentaccounts/tags/tags.h"

#include "monthly/generator/tdmmensais.h"

namespace {

QString Vazio(const QString &prefixo, const QString &campo)
{
    return prefixo + QStringLiteral("CAMPO \"") + campo
        + QStringLiteral("\" DO LOMVIRA NÃO PODE SER VAZIO!!!");
}

} // namespace

// The entity code takes its own prefix because callers may name the entity error differently from
// the two unit errors. Each missing code is logged on its own, so one row can give up to three
// messages.
void UnidadesLidas(
    MotorTag &m, const Linha &d, Linha &l, const QString &prefixoEntidade, const QString &prefixoUnidades)
{
    const QString cti = QStringLiteral("CAMPO \"COD. TRESKA\" DA ");
    const QString nci = QStringLiteral(" NÃO INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!!");
    // Reads and stores under the same column name, as an int: "02" is kept as 2. A blank column
    // leaves the key unset.
    const auto inteiro = [&](const char *col, const QString &mensagem) {
        if (!S(d, col).isEmpty())
            l.insert(QLatin1String(col), S(d, col).toInt());
        else
            m.erro(mensagem);
    };
    inteiro("ORGAO", prefixoEntidade + cti + QStringLiteral("ENTIDADE ") + S(d, "UG") + nci);
    inteiro("UO", prefixoUnidades + cti + QStringLiteral("UNIDADE ORÇAMENTÁRIA") + nci);
    inteiro("UE", prefixoUnidades + cti + QStringLiteral("UNIDADE EXECUTORA") + nci);
}

// The blank test goes through S, but the value stored is what Bruto returns. When `campo` is empty
// the message names the source column instead, as in the creditor, contract and agreement calls
// below.
void TextoLido(MotorTag &m, const Linha &d, Linha &l, const char *de, const QString &para,
    const QString &prefixo, const QString &campo)
{
    if (!S(d, de).isEmpty())
        l.insert(para, Bruto(d, de));
    else
        m.erro(Vazio(prefixo, campo.isEmpty() ? QLatin1String(de) : campo));
}

void DataLida(MotorTag &m, const Linha &d, Linha &l, const QString &para, const QString &prefixo)
{
    if (!S(d, "DATA_XML").isEmpty())
        l.insert(para, S(d, "DATA_XML"));
    else
        m.erro(Vazio(prefixo, QStringLiteral("DATA_XML")));
}

// `numeroPrimeiro` changes the order in which type and number are handled, and so the order of
// their error messages; the keys stored are the same either way.
void CredorLido(MotorTag &m, const Linha &d, Linha &l, const QString &prefixo, bool numeroPrimeiro)
{
    const auto tipo = [&] {
        if (!S(d, "FORN_TIPO").isEmpty())
            l.insert(QStringLiteral("TIPOCREDOR"), DoisDigitos(S(d, "FORN_TIPO")));
        else
            m.erro(Vazio(prefixo, QStringLiteral("FORN_TIPO")));
    };
    if (!numeroPrimeiro)
        tipo();
    TextoLido(m, d, l, "FORN_IDENT", QStringLiteral("NUMEROCREDOR"), prefixo);
    if (numeroPrimeiro)
        tipo();
}

// The caller supplies the whole message, not just a prefix, since the tags word this error
// differently.
void FonteRecursosInteira(MotorTag &m, const Linha &d, Linha &l, const QString &mensagem)
{
    if (!S(d, "FONGRUPO").isEmpty())
        l.insert(QStringLiteral("FONTERECURSOS"), DoisDigitos(S(d, "FONGRUPO")));
    else
        m.erro(mensagem);
}

void CodigoAplicacaoInformado(MotorTag &m, const Linha &d, Linha &l, const QString &prefixoGrupo,
    const QString &prefixoDesdobro, const QString &vazio)
{
    const QString grupo = Bruto(d, "VINGRUPO"), detalhe = Bruto(d, "VINCODIGO");
    // One filled half is enough to go on: group "110" with a blank detail still reaches the
    // checks.
    if (grupo.trimmed().isEmpty() && detalhe.trimmed().isEmpty()) {
        m.erro(vazio);
        // Leaving here skips both checks, so a row without any code logs this one error and gets
        // no CODIGOAPLICACAO.
        return;
    }
    CodigoAplicacaoConferido(m, d, l, prefixoGrupo, prefixoDesdobro);
}

void CodigoAplicacaoConferido(
    MotorTag &m, const Linha &d, Linha &l, const QString &prefixoGrupo, const QString &prefixoDesdobro)
{
    const QString grupo = Bruto(d, "VINGRUPO"), detalhe = Bruto(d, "VINCODIGO");
    // Both checks run even when the first fails, so one pass can report both. A failure raises
    // ErroTag, which is not lowered here, and the code is stored below all the same.
    if (!m.dm().VERIFICA_CODIGO_APLICACAO(grupo, prefixoGrupo))
        m.contexto().ErroTag = true;
    if (!m.dm().VERIFICA_DESDOBRO_CODIGO_APLICACAO(grupo, detalhe, prefixoDesdobro))
        m.contexto().ErroTag = true;
    l.insert(QStringLiteral("CODIGOAPLICACAO"), CodigoAplicacaoDe(grupo, detalhe));
}

void NumeroContratoLido(MotorTag &m, const Linha &d, Linha &l, const QString &prefixo)
{
    TextoLido(m, d, l, "NUMCONTRATO", QStringLiteral("NUMEROCONTRATO"), prefixo);
    TextoLido(m, d, l, "ANO_CONTRATO", QStringLiteral("ANOCONTRATO"), prefixo);
}

void NumeroConvenioLido(MotorTag &m, const Linha &d, Linha &l, const QString &prefixo)
{
    TextoLido(m, d, l, "NUMCONV", QStringLiteral("NUMEROCONVENIO"), prefixo);
    TextoLido(m, d, l, "ANO_CONV", QStringLiteral("ANOCONVENIO"), prefixo);
}

QString SolucaoSaldos(int mes, const QString &nome)
{
    // Month 12 still points to "LANÇAMENTO ROTINA"; 13 and above point to "LANÇAMENTO FINAL".
    return QStringLiteral("SOLUÇÃO: ENTRE NO MÓDULO LOMVIRA, CLIQUE NO MENU \"")
        + (mes > 12 ? QStringLiteral("LANÇAMENTO FINAL") : QStringLiteral("LANÇAMENTO ROTINA"))
        + QStringLiteral(" > VERIFICAÇÃO E AJUSTE DE SALDOS <") + nome
        + QStringLiteral(">\" E EFETUE OS DEVIDOS ACERTOS");
}
