#include "app/valoresmaislargos.h"

#include "db/connection.h"
#include "db/query.h"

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

struct Tamanho
{
    int caracteres = 0;
    int precisao = 0;
    int escala = 0;
};

Tamanho tamanho(db::Connection &conexao, const ColunaLarga &c)
{
    db::Query q(conexao,
        QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_PRECISION, F.RDB$FIELD_SCALE "
                       "FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                       "WHERE R.RDB$RELATION_NAME = :T AND R.RDB$FIELD_NAME = :C"));
    q.bind(QStringLiteral("T"), QString::fromLatin1(c.tabela));
    q.bind(QStringLiteral("C"), QString::fromLatin1(c.coluna));
    q.open();
    if (q.isEmpty())
        return {};
    return { q.field(0).asInt(), q.field(1).asInt(), -q.field(2).asInt() };
}

// The base repeated to the width; never a blank at its end, which the screens would not show.
QString texto(const QString &base, int largura)
{
    QString t = base.repeated(largura / base.size() + 1).left(largura);
    if (t.endsWith(u' '))
        t.back() = u'X';
    return t;
}

} // namespace

void PoeValoresMaisLargos(db::Connection &conexao)
{
    for (const ColunaLarga &c : Colunas) {
        SCOPED_TRACE(std::string(c.tabela) + "." + c.coluna);
        const Tamanho t = tamanho(conexao, c);
        QVariant valor;
        switch (c.largo) {
        case Largo::Texto:
            ASSERT_GT(t.caracteres, 0);
            valor = texto(QString::fromUtf8(c.base), t.caracteres);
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
