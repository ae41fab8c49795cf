#include "app/valoresmaislargos.h"

#include "db/connection.h"
#include "db/query.h"
#include "support/textosnalargura.h"

#include <gtest/gtest.h>

namespace {

enum class Largo
{
    Texto,  // words to the column's width
    Codigo, // the prefix, then nines to the width
    Valor,  // every integer digit of a NUMERIC, with its decimals
};

struct ColunaLarga
{
    const char *tabela;
    const char *coluna;
    Largo largo;
    const char *base;
};

// The columns the screens show of names, texts, codes and amounts.
const ColunaLarga Colunas[] = {
    { "TABEMPRESA", "NOME", Largo::Texto, "PREFEITURA MUNICIPAL DA ESTÂNCIA HIDROMINERAL DE SÃO JOÃO DA SERRA " },
    { "TABFUNDOINVEST", "NOMEFUNDO", Largo::Texto, "FUNDO DE INVESTIMENTO EM COTAS DE FUNDOS DE RENDA FIXA IMA-B " },
    { "DESFOR", "NOME", Largo::Texto, "CONSTRUTORA E INCORPORADORA MÁXIMO ENGENHARIA E COMÉRCIO " },
    { "MODLIC", "DESCMOD", Largo::Texto, "CONCORRÊNCIA PÚBLICA INTERNACIONAL " },
    { "CADLIC", "DISCR", Largo::Texto, "AQUISIÇÃO DE MATERIAIS DE CONSTRUÇÃO PARA A SECRETARIA MUNICIPAL " },
    { "CADLIC", "NOME_ORGAO_CARONA_RP", Largo::Texto, "SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO " },
    { "CADLIC", "PROCESSO", Largo::Codigo, "" },
    { "CADLIC", "NUMPRO", Largo::Codigo, "" },
    { "CADLIC", "CONTROLE_ATA_RP", Largo::Codigo, "" },
    { "CADLIC", "VALOR", Largo::Valor, nullptr },
    { "CADLIC", "VALOR1", Largo::Valor, nullptr },
    // Its first four digits are the year the lists filter by.
    { "AJUSTE_TRESKA", "NUMAJUSTE", Largo::Codigo, "2021" },
    { "CONTRATOS", "VALCON", Largo::Valor, nullptr },
    { "DESPES", "VADEM", Largo::Valor, nullptr },
};

} // namespace

void PoeValoresMaisLargos(db::Connection &conexao)
{
    for (const ColunaLarga &c : Colunas) {
        SCOPED_TRACE(std::string(c.tabela) + "." + c.coluna);
        const fixture::TamanhoColuna t
            = fixture::TamanhoDaColuna(conexao, QString::fromLatin1(c.tabela), QString::fromLatin1(c.coluna));
        QVariant valor;
        switch (c.largo) {
        case Largo::Texto:
            ASSERT_GT(t.caracteres, 0);
            valor = fixture::TextoNaLargura(QString::fromUtf8(c.base), t.caracteres);
            break;
        case Largo::Codigo: {
            ASSERT_GT(t.caracteres, 0);
            const QString prefixo = QString::fromUtf8(c.base);
            valor = prefixo + QString(t.caracteres - prefixo.size(), u'9');
            break;
        }
        case Largo::Valor:
            ASSERT_GT(t.precisao, t.escala);
            valor = QString(t.precisao - t.escala, u'9') + u'.' + QString(t.escala, u'9');
            break;
        }
        // Only where a value is stored: an empty column keeps its meaning.
        db::Query q(conexao,
            QStringLiteral("UPDATE %1 SET %2 = :V WHERE %2 IS NOT NULL")
                .arg(QString::fromLatin1(c.tabela), QString::fromLatin1(c.coluna)));
        q.bind(QStringLiteral("V"), valor);
        q.exec();
    }
}
