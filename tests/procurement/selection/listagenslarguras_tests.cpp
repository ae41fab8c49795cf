// The eight listings of the selection and their dependent lists with every text they read at its
// schema's widest: each opens with the rows it had, and a field that the listing gives a shorter size
// holds the value's first characters.
#include "procurement/selection/selecaofixture.h"

#include "support/textosnalargura.h"

using namespace Qt::StringLiterals;
using Tipo = TdmSelecaoLicit::Tipo;

namespace {

// The tables the listings and the dependent lists read.
const QStringList Tabelas { u"AJUSTE_TRESKA"_s, u"AJUSTE_TRESKA_EXECUCAO"_s, u"CADLIC"_s, u"CADLICITACAO"_s,
    u"CADOBRA"_s, u"CADPROLIC"_s, u"CONTRATOS"_s, u"CONTRATOS_OBRA"_s, u"CONTRATOSADITAMENTO"_s, u"DESDIS"_s,
    u"DESFOR"_s, u"DESPES"_s, u"DESSUB"_s, u"MODLIC"_s, u"MODLICANO"_s, u"NOTA"_s, u"ORDPAG"_s,
    u"PUBLICLIC"_s, u"REGPRECO"_s, u"SUBORD"_s, u"TABUNIDADE"_s, u"VIEWLIQ"_s, u"VIEWLIQ_DOCFISCAL"_s,
    u"VIEWVAPAG"_s };

// The rows of each listing and of each dependent list over every row of its parent, the list reopened at
// each as the form does when its parent's current row moves.
QList<int> linhas(TdmSelecaoLicit &m)
{
    QList<int> r;
    for (int t = 0; t < TdmSelecaoLicit::QuantidadeTipos; ++t) {
        m.inicializa(Tipo(t));
        m.listagem(Tipo(t)).setFiltered(false);
        r << m.listagem(Tipo(t)).recordCount();
    }
    const auto dependente
        = [&r](ClientDataSet &pai, ClientDataSet &lista, const std::function<void()> &reabre) {
              int n = 0;
              for (pai.first(); !pai.eof(); pai.next()) {
                  reabre();
                  n += lista.isActive() ? lista.recordCount() : 0;
              }
              r << n;
          };
    dependente(m.CdsAjuste, m.CdsAjusteEmp, [&m] { m.CdsAjusteAfterScroll(); });
    dependente(m.CdsAditivo, m.CdsTermoEmp, [&m] { m.CdsAditivoAfterOpen(); });
    dependente(m.CdsExec, m.CdsExecLiq, [&m] { m.CdsExecAfterScroll(); });
    return r;
}

} // namespace

TEST_F(SelecaoFixture, EveryListingReadsTheWidestStoredTextsAndCutsOnlyWhereItsFieldIsShorter)
{
    mundoContratos();
    TdmSelecaoLicit &m = modulo();
    const QList<int> antes = linhas(m);
    ASSERT_EQ(antes.size(), 11);
    EXPECT_FALSE(antes.contains(0)) << "every list has rows to read";

    const QStringList largas = fixture::TextosNaLargura(base.connection(), Tabelas);
    for (const char *coluna : { "DESFOR.NOME(100)", "TABUNIDADE.NOME(", "VIEWLIQ_DOCFISCAL.DESCR(100)",
             "VIEWLIQ_DOCFISCAL.NUMDOC(20)", "CADLIC.DISCR(", "CADOBRA.DESCRICAO(" })
        EXPECT_EQ(largas.filter(QLatin1String(coluna)).size(), 1) << coluna;
    const QString nome = base.scalar(u"SELECT NOME FROM DESFOR WHERE CODIF = 1"_s).toString();
    ASSERT_EQ(nome.size(), 100);

    QList<int> depois;
    ASSERT_NO_THROW(depois = linhas(m));
    EXPECT_EQ(depois, antes);
    // The commitments beside the contract adjustment: CREDOR is a field of 50 characters.
    ASSERT_TRUE(m.CdsAjuste.locate(u"CODAJUSTE"_s, 10));
    m.CdsAjusteAfterScroll();
    ASSERT_FALSE(m.CdsAjusteEmp.isEmpty());
    EXPECT_EQ(m.CdsAjusteEmp.field(u"CREDOR"_s).asString(), nome.left(50));
    // The listing's own supplier, fiscal document and unit names are whole.
    EXPECT_EQ(m.CdsEmpenho.field(u"NOMEFOR"_s).asString(), nome);
    EXPECT_EQ(m.CdsDocFiscal.field(u"NOMECREDOR"_s).asString(), nome);
    EXPECT_EQ(m.CdsPag.field(u"NOMEFOR"_s).asString(), nome);
}
