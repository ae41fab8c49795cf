// The demo exercise with every text that the procurement documents read at its schema's widest (a
// supplier name of 100 characters, every object and description at its column's width): each row of
// the generation form's checklist runs its queries, none refused by the engine, and writes its file.
#include "demoexercicio.h"

#include "support/textosnalargura.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The tables those queries read.
const QStringList Tabelas { u"AJUSTE_EXEC_RESP"_s, u"AJUSTE_TRESKA"_s, u"AJUSTE_TRESKA_EXECUCAO"_s,
    u"CADEST"_s, u"CADLIC"_s, u"CADLIC_SESSAO"_s, u"CADLICITACAO"_s, u"CADLOTELIC"_s, u"CADOBRA"_s,
    u"CADOBRA_LICENCA"_s, u"CADORC"_s, u"CADPRO"_s, u"CADPRO_ATESTADODESEMP"_s, u"CADPRO_FINAL"_s,
    u"CADPRO_LANCE"_s, u"CADPRO_PROPOSTA"_s, u"CADPRO_STATUS"_s, u"CADPROLIC"_s, u"CADPROLIC_DETALHE"_s,
    u"CADPROLIC_DETALHE_FIC_SALDO"_s, u"COMISSAO"_s, u"CONTRATOS"_s, u"CONTRATOS_OBRA"_s,
    u"CONTRATOS_PUBLICACOES"_s, u"CONTRATOS_RESPONSAVEL"_s, u"CONTRATOSADITAMENTO"_s, u"CONTRATOSITEMLICIT"_s,
    u"CPFCONTRATOS"_s, u"DESCON"_s, u"DESCSUB"_s, u"DESDIS"_s, u"DESFOR"_s, u"DESFOR_ADMIN"_s,
    u"DESFOR_SOCIOS"_s, u"DESORC"_s, u"DESPES"_s, u"DESPESITEM"_s, u"DESSUB"_s, u"EXTRA"_s, u"FCADORC"_s,
    u"ICADPED"_s, u"INDICESLIC"_s, u"LICITCOMISS"_s, u"MEMBROS"_s, u"MODLIC"_s, u"MODLICANO"_s, u"NOTA"_s,
    u"ORDPAG"_s, u"PARECERLIC"_s, u"PROLICS"_s, u"PUBLICLIC"_s, u"RECDIS"_s, u"RECURSO_INTERPOSICAO_LIC"_s,
    u"RECURSOCONVLIC"_s, u"RECURSOFINANLIC"_s, u"RECURSOLIC"_s, u"REGPRECO"_s, u"SUBORD"_s, u"TABCATEC"_s,
    u"TABUNIDADE"_s, u"VCADORC"_s, u"VIEWLIQ"_s, u"VIEWLIQ_DOCFISCAL"_s, u"VIEWVAPAG"_s };

// Words of the court's lists that the documents turn into codes ("compras e serviços", "pregão
// eletrônico", "licença prévia"): their widest value is the longest word of the list, and each stays
// as the demo wrote it.
const QStringList Palavras { u"CADLIC.ARTIGO_INCISO"_s, u"CADLIC.AUTORIZACAO_TCE"_s, u"CADLIC.DISCR7"_s,
    u"CADLIC.LRF_ESPECIE_TCE"_s, u"CADLIC.TIPOOBJETOTCE"_s, u"CADOBRA_LICENCA.TIPO_LICENCA"_s,
    u"CADPROLIC.TIPOEXECUCAO"_s, u"COMISSAO.TIPO"_s, u"INDICESLIC.TPINDICE"_s, u"MEMBROS.CARGO"_s,
    u"MEMBROS.CARGOTP"_s, u"MODLIC.DESCMODLEI"_s, u"PROLICS.IDENTIFIC"_s, u"PROLICS.TIPO_EMPRESA"_s,
    u"PUBLICLIC.TIPOPUBL"_s, u"RECURSO_INTERPOSICAO_LIC.RESULTADO"_s };

// What a run said that a refused query says: the memo's error lines and the database's boxes.
QStringList falhas(const SaidaGeracao &painel)
{
    QStringList f;
    for (const QString &linha : painel.memo())
        if (linha.startsWith(u"ERRO"_s))
            f << linha;
    for (const DialogRequest &d : DialogService::history())
        if (d.caption == u"Erro na Base de Dados"_s || d.detail.contains(u"truncation"_s)
            || d.text.contains(u"truncation"_s))
            f << d.text + u" | "_s + d.detail;
    return f;
}

} // namespace

TEST(DemoLarguras, EveryDocumentOfTheChecklistReadsTheWidestStoredTexts)
{
    DemoExercicio demo;
    ASSERT_TRUE(demo.pronto) << demo.erro;
    const QStringList largas = fixture::TextosNaLargura(demo.dm->Conexao, Tabelas, Palavras);
    for (const char *coluna :
        { "DESFOR.NOME(100)", "DESFOR.ENDER(100)", "CADLIC.DISCR(", "CONTRATOS.OBJETO(" })
        EXPECT_EQ(largas.filter(QLatin1String(coluna)).size(), 1) << coluna;

    for (const LinhaGeracao &linha : LinhasGeracaoLicitacao()) {
        if (linha.cabecalho())
            continue;
        SCOPED_TRACE(linha.legenda.toStdString());
        demo.painel.limpa();
        DialogService::clearHistory();
        const ArgumentosGerador a = demo.argumentos(linha.prefixoEsquema + u"2022_A"_s);
        EXPECT_NO_THROW(linha.gera({ a, demo.painel, demo.fila, *demo.dm }));
        EXPECT_EQ(falhas(demo.painel), QStringList());
        EXPECT_FALSE(demo.painel.arquivos().isEmpty());
        EXPECT_EQ(demo.painel.memo().join(u'\n'), QString());
    }
    EXPECT_EQ(demo.arquivos().size(), 11) << demo.arquivos().join(u' ').toStdString();
    demo.esperaBemFormados();
}
