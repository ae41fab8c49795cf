// The procurement SQL catalogue: every statement prepares and runs on the fixture database, and the
// main query selects by document kind, entity and send flag.
#include "licitacaofixture.h"

#include "db/query.h"
#include "procurement/generator/ttreska_licsql.h"

using namespace Qt::StringLiterals;

namespace {

using Catalogo = LicitacaoFixture;

// Returns the rows in the query's order and the columns in the order asked for, all as text, so
// the tests can compare them with plain literals.
QList<QVariantList> linhas(db::Connection &c, const ConsultaLic &consulta, const QStringList &colunas)
{
    db::Query q(c, consulta.sql);
    q.bindAll(consulta.params);
    q.open();
    QList<QVariantList> resultado;
    for (; !q.eof(); q.next()) {
        QVariantList linha;
        for (const QString &coluna : colunas)
            linha << q.field(coluna).asString();
        resultado << linha;
    }
    return resultado;
}

TEST_F(Catalogo, EveryStatementRunsOnTheFixtureDatabase)
{
    // One procurement with bidders, general details and works gives the statements below rows to
    // run over.
    licitacao(10, u"PREGÃO ELETRÔNICO"_s);
    licitantes(10);
    detalhesGerais(10);
    obras(10);
    const QString n = u"10"_s;
    QList<std::pair<const char *, ConsultaLic>> consultas{
        {"lic sim", TTRESKA_LicSQL::sql_lic(TTRESKA_LicSQL::TipoRegistroPrecoSim, u"1"_s)},
        {"lic nao", TTRESKA_LicSQL::sql_lic(TTRESKA_LicSQL::TipoRegistroPrecoNao, u"1"_s)},
        {"lic direta", TTRESKA_LicSQL::sql_lic(TTRESKA_LicSQL::TipoContratacaoDireta, u"1"_s)},
        {"tipoLic", TTRESKA_LicSQL::sql_tipoLic(n)},
        {"maxLote", TTRESKA_LicSQL::sql_maxLoteEnvioTCE()},
        {"estadual", TTRESKA_LicSQL::sql_convenioEstadualLic(n)},
        {"federal", TTRESKA_LicSQL::sql_convenioFederalLic(n)},
        {"financiamento", TTRESKA_LicSQL::sql_financiamentoLic(n)},
        {"publicacao", TTRESKA_LicSQL::sql_publicacaoLic(n)},
        {"recursos", TTRESKA_LicSQL::sql_recursosLic(n)},
        {"indices", TTRESKA_LicSQL::sql_indicesEconomicosLic(n)},
        {"atestado", TTRESKA_LicSQL::sql_atestadoDesempenhoLic(n)},
        {"membros", TTRESKA_LicSQL::sql_membrosComissaoLic(n)},
        {"portaria", TTRESKA_LicSQL::sql_portariaComissaoLic(n)},
        {"infoObras", TTRESKA_LicSQL::sql_infoObrasLic(n, u"1"_s)},
        {"localizacao", TTRESKA_LicSQL::sql_localizacaoObrasLic(n, u"1"_s)},
        {"forLic", TTRESKA_LicSQL::sql_forLic(n)},
        {"socios", TTRESKA_LicSQL::sql_forSociosAdministradoresLic(n, u"200"_s)},
        {"classFinal", TTRESKA_LicSQL::sql_classFinalFor(n, u"200"_s)},
        {"classProposta", TTRESKA_LicSQL::sql_classPropostaFor(n, u"200"_s)},
    };
    // The three judging kinds are passed separately because the kind is an argument of the
    // statement builder and each may give different SQL. Both the plain and the quotation form are
    // run for each.
    for (const char *tipo : {"GLOBAL", "LOTE", "ITEM"}) {
        consultas.append({tipo, TTRESKA_LicSQL::sql_loteItemFicha(QLatin1String(tipo), n)});
        consultas.append({tipo, TTRESKA_LicSQL::sql_loteItemFichaCotacao(u"S"_s, QLatin1String(tipo), n, u"1"_s)});
    }
    // The expectation is not fatal, so one statement that fails does not hide the others, and the
    // trace names the one at fault. Only preparing and opening are checked here, not the rows.
    for (const auto &[nome, consulta] : consultas) {
        SCOPED_TRACE(nome);
        db::Query q(base.connection(), consulta.sql);
        q.bindAll(consulta.params);
        EXPECT_NO_THROW(q.open());
    }
    // An unknown kind gives an empty statement instead of falling back on one of the three. It is
    // tested apart from the loop because there is no SQL to open.
    EXPECT_TRUE(TTRESKA_LicSQL::sql_loteItemFicha(u"OUTRO"_s, n).sql.isEmpty());
}

// Which document kind takes which procurement: closed carona ones go to the price registration only,
// the others to the general document unless they are direct contracting.
TEST_F(Catalogo, MainQuerySelectsByKindEntityAndFlag)
{
    // Seven cases, one difference at a time. 1 and 5 are carona; 3 is carona too, but its COMP of
    // 4 keeps it out of the price registration and in the general document. 2 is a plain one for
    // the general document and 4 a direct contracting. 6, with COMP 1, and 7, already sent, must
    // appear under no kind.
    licitacao(1, u"PREGÃO ELETRÔNICO"_s, {{u"CARONA"_s, u"S"_s}});
    licitacao(2, u"PREGÃO ELETRÔNICO"_s);
    licitacao(3, u"PREGÃO ELETRÔNICO"_s, {{u"CARONA"_s, u"S"_s}, {u"COMP"_s, u"4"_s}});
    licitacao(4, u"Dispensa"_s);
    licitacao(5, u"INEXIGIBILIDADE"_s, {{u"CARONA"_s, u"S"_s}});
    licitacao(6, u"CONCORRÊNCIA"_s, {{u"COMP"_s, u"1"_s}});
    licitacao(7, u"CONVITE"_s);
    db::Query q(base.connection(), u"UPDATE CADLICITACAO SET ENVIOU_TCE = 'S' WHERE NUMLIC = 7"_s);
    q.exec();
    // Joins the numbers in the order the query gives them, so the expected lists below pin the
    // order as well as the selection: "1,5" would fail against "5,1".
    const auto numeros = [&](const QString &tipo, const QString &empresa = u"1"_s) {
        QStringList n;
        for (const QVariantList &l : linhas(base.connection(), TTRESKA_LicSQL::sql_lic(tipo, empresa), {u"NUMLIC"_s}))
            n << l.first().toString();
        return n.join(u',');
    };
    // Closed carona procurements go to the price registration whatever their modality.
    EXPECT_EQ(numeros(TTRESKA_LicSQL::TipoRegistroPrecoSim), u"1,5"_s);
    EXPECT_EQ(numeros(TTRESKA_LicSQL::TipoRegistroPrecoNao), u"2,3"_s);
    EXPECT_EQ(numeros(TTRESKA_LicSQL::TipoContratacaoDireta), u"4"_s);
    // The last three cases must select nothing: an unknown kind, an empty entity, and an entity
    // text that is not a number. If that last text reached the SQL as a condition, it would widen
    // the selection to other entities.
    EXPECT_EQ(numeros(u"OUTRO"_s), QString());
    EXPECT_EQ(numeros(TTRESKA_LicSQL::TipoRegistroPrecoNao, QString()), QString());
    EXPECT_EQ(numeros(TTRESKA_LicSQL::TipoRegistroPrecoNao, u"1 OR 1=1"_s), QString());
}

TEST_F(Catalogo, DerivedColumnsOfTheMainQuery)
{
    // Inputs are descriptive texts with accents and mixed case, and the query must turn them into
    // the document's codes: the modality becomes PREGAOPRESENCIAL and the works object becomes
    // OBRA.
    licitacao(1, u"Pregão Presencial"_s,
        {{u"CARONA"_s, u"S"_s}, {u"TIPOOBJETOTCE"_s, u"Obras e Serviços de Engenharia"_s},
            {u"LRF_ESPECIE_TCE"_s, u"Não se enquadra nas anteriores"_s}, {u"DISCR7"_s, u"Menor Preco Global"_s},
            {u"AUTORIZACAO_TCE"_s, u"Licitação Exclusiva"_s}, {u"REGISTROPRECO"_s, u"S"_s}});
    // A second resource declaration is not the one read.
    base.insert(u"RECURSOLIC"_s, {{u"NUMLIC"_s, 1}, {u"CODRECURSO"_s, 2}, {u"TESOURO"_s, u"N"_s}});
    const auto l = linhas(base.connection(), TTRESKA_LicSQL::sql_lic(TTRESKA_LicSQL::TipoRegistroPrecoSim, u"1"_s),
        {u"COMPRA"_s, u"LRF"_s, u"MODLICITACAO"_s, u"TipoLicitacao"_s, u"QuantidadeLotes"_s, u"Validade"_s,
            u"SituacaoLicitacao"_s, u"DescricaoSituacaoLicitacao"_s, u"AutoSecretEstDL4116596"_s,
            u"recurso_tesouro"_s, u"BeneficioLei1232006"_s, u"SITUACAO"_s});
    // Fatal, since first() on an empty list is undefined.
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l.first(), (QVariantList{u"OBRA"_s, u"NE"_s, u"PREGAOPRESENCIAL"_s, u"1"_s, u"1"_s, u"12"_s, u"10"_s,
                             u"Homologada - Registro de Preco"_s, u"S"_s, u"S"_s, u"1"_s, u"ENCERRADA"_s}));
}

TEST_F(Catalogo, JudgingKindAndLastLot)
{
    const auto um = [&](const ConsultaLic &c, const QString &coluna) {
        const auto l = linhas(base.connection(), c, {coluna});
        return l.isEmpty() ? u"<none>"_s : l.first().first().toString();
    };
    EXPECT_EQ(um(TTRESKA_LicSQL::sql_maxLoteEnvioTCE(), u"LOTEENVIO_TCE"_s), QString());
    licitacao(1, u"CONVITE"_s);
    // One procurement that was never sent changes the answer from empty to "0".
    EXPECT_EQ(um(TTRESKA_LicSQL::sql_maxLoteEnvioTCE(), u"LOTEENVIO_TCE"_s), u"0"_s);
    // Procurement 1 keeps the fixture's criterion and is judged by ITEM; 2 asks for the lowest
    // global price and is judged GLOBAL. 3 differs from 2 in the capital of that text and in
    // having its items put in lot 1, and it must come out as LOTE.
    licitacao(2, u"CONVITE"_s, {{u"DISCR7"_s, u"menor preco global"_s}});
    licitacao(3, u"CONVITE"_s, {{u"DISCR7"_s, u"Menor preco global"_s}});
    db::Query q(base.connection(), u"UPDATE CADPROLIC SET LOTELIC = 1 WHERE NUMLIC = 3"_s);
    q.exec();
    EXPECT_EQ(um(TTRESKA_LicSQL::sql_tipoLic(u"1"_s), u"TIPOLIC"_s), u"ITEM"_s);
    EXPECT_EQ(um(TTRESKA_LicSQL::sql_tipoLic(u"2"_s), u"TIPOLIC"_s), u"GLOBAL"_s);
    EXPECT_EQ(um(TTRESKA_LicSQL::sql_tipoLic(u"3"_s), u"TIPOLIC"_s), u"LOTE"_s);
}

// A commission linked without a member code gives all its members, one with a code only that member.
TEST_F(Catalogo, CommissionMembersOfBothLinks)
{
    licitacao(1, u"CONVITE"_s);
    detalhesGerais(1);
    // The second commission has two members, but its link carries member code 1, so member 2 must
    // stay out of the result.
    base.insert(u"COMISSAO"_s, {{u"CODCOMISS"_s, 9}, {u"PORTARIA"_s, u"46"_s}, {u"TIPO"_s, u"s"_s}});
    base.insert(u"MEMBROS"_s, {{u"CODCOMISS"_s, 9}, {u"CODIGO"_s, 1}, {u"NOME"_s, u"Um"_s}, {u"CARGO"_s, u"Pregoeiro"_s}});
    base.insert(u"MEMBROS"_s, {{u"CODCOMISS"_s, 9}, {u"CODIGO"_s, 2}, {u"NOME"_s, u"Dois"_s}});
    base.insert(u"LICITCOMISS"_s, {{u"NUMLIC"_s, 1}, {u"CODCOMISS"_s, 9}, {u"CODIGO"_s, 1}});
    const auto l = linhas(base.connection(), TTRESKA_LicSQL::sql_membrosComissaoLic(u"1"_s),
        {u"CODCOMISS"_s, u"NomeIntegrante"_s, u"AtribuicaoIntegrante"_s, u"NaturezaCargoOcupado"_s,
            u"TipoComissaoLicitacao"_s});
    // Three rows are expected: both members of commission 1, linked without a code, and the single
    // coded member of commission 9. The comparison covers the order, by commission and then by
    // member. The lower-case type of commission 9 must still be recognised.
    EXPECT_EQ(l, (QList<QVariantList>{{u"1"_s, u"Maria Oliveira"_s, u"1"_s, u"1"_s, u"2"_s},
                     {u"1"_s, u"Paulo Santos"_s, u"2"_s, u"2"_s, u"2"_s}, {u"9"_s, u"Um"_s, u"3"_s, u"6"_s, u"3"_s}}));
}

} // namespace
