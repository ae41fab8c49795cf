// The initial annual budget on the fixture plan: its golden file, the checks against the
// guidelines, and a budget without its law.
#include "planning/generator/geradortest.h"

#include "planning/generator/orcamentoinicial.h"

namespace {

// Writes the initial budget from the fixture database and compares the document with what the run
// reports in saida. The tests change the budget tables first, call gera once, and then read the
// file through the returned path and the findings through the memo and file list. The findings
// tested here do not stop the run: the file is still written.
class OrcamentoInicialTest : public GeradorPlanejamentoTest
{
protected:
    QString gera()
    {
        TOrcamentoInicial g(dm(), saida, contexto, cancelado);
        g.LOA_INICIAL();
        return g.arquivoGravado();
    }
};

TEST_F(OrcamentoInicialTest, MatchesGolden)
{
    // A budget line of a program the guidelines do not hold, with its record number.
    exec(QStringLiteral("INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, DOTAC, "
                        "FICHA, CODLO, CFPRO) VALUES (1, '02', '01', '02', '10', '301', '0002', '2010', 1000, 77, '020102', "
                        "'10.301.0002.2010')"));
    const QString arquivo = gera();
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("/TRESKA_LOA_INICIAL_2021_A.XML")));
    expectGolden(arquivo, QStringLiteral("loa_inicial_golden.xml"));
    QStringList linhas;
    for (const auto &a : saida.arquivos())
        linhas << a.descricao + u' ' + QString::number(a.estado);
    // Index 1 is the law's row, its description carrying number and year, followed by state 1.
    // value() gives an empty string for a short list, so a lost row fails the comparison instead
    // of breaking the access.
    EXPECT_EQ(linhas.value(1), QStringLiteral("Lei: 3300/2020 1"));
    const QStringList &memo = saida.memo();
    EXPECT_TRUE(memo.contains(QStringLiteral("LOA->PROGRAMA 0002 NÃO CADASTRADO NA LDO! ENTRE NO MÓDULO PPA/LDO E CADASTRE NOS "
                                             "PROGRAMAS DO PPA E IMPORTE PARA A LDO!(PROGRAMA 0002)")))
        << memo.join(u'\n').toStdString();
    // The message names the inserted line by its own keys: FICHA 77, CODLO 020102 from 02, 01 and
    // 02, and CFPRO from function 10, subfunction 301, program 0002 and action 2010.
    EXPECT_TRUE(memo.contains(QStringLiteral("ERRO: Funcional da Ficha: 77 (Empresa: 1, CODLO: 020102, CFPRO: 10.301.0002.2010) "
                                             "não consta na LDO do exercício!!! ")))
        << memo.join(u'\n').toStdString();
}

TEST_F(OrcamentoInicialTest, WithoutTheBudgetLawTheRestIsStillWritten)
{
    exec(QStringLiteral("DELETE FROM PARAMORC"));
    // A line placed before the run shows that the generator appends to the memo and does not clear
    // it.
    saida.adicionaLinhaMemo(QStringLiteral("linha anterior"));
    const QString arquivo = gera();
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_EQ(saida.memo().value(0), QStringLiteral("linha anterior"));
    EXPECT_TRUE(saida.memo().contains(QStringLiteral("ERRO: Lei da LOA não cadastrada!")));
    // The law's row is kept without a law, under a general description and in the error state.
    EXPECT_EQ(saida.arquivos().at(1).descricao, QStringLiteral("Leis/Decretos"));
    EXPECT_EQ(saida.arquivos().at(1).estado, TGeradorPlanejamento::EstadoErro);
    // The tag is searched without its closing bracket, so an element with attributes would be
    // found too.
    EXPECT_FALSE(gravado(arquivo).join(u'\n').contains(QStringLiteral("<Legislacao")));
}

} // namespace
