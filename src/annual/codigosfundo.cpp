/*
 * Keeps three fixed tables that pair an investment classification code with its text, and turns a
 * table into either a single text or an SQL CASE expression. Each table is built on the first call
 * of its function and then handed out by const reference, so all callers share one list. The table
 * of codes 101 to 125 copies nearly all its texts from the one of 201 to 230, so a change of
 * wording there shows in both. The two look-up functions know nothing of years: the caller picks
 * the table.
 */
#include "annual/codigosfundo.h"

namespace {

// Texts are the court's own, doubled blanks included.
QList<CodigoFundo> tabela(std::initializer_list<CodigoFundo> linhas)
{
    // The parentheses pass the whole list to QList's initializer_list constructor; rows keep the
    // order and spelling they are written in, with no sorting and no test for a repeated code.
    return QList<CodigoFundo>(linhas);
}

} // namespace

// The rows follow the heading at the start of each text, not the number: 222 and 224 come before
// 220, 221 and 223. Sorting by code would split the "Renda Variável" group in two places.
const QList<CodigoFundo> &Enquadramentos2018()
{
    // A function-local static is initialised once, even when several threads make the first call,
    // so the returned reference stays valid until the program ends.
    static const QList<CodigoFundo> t = tabela({
        {201, QStringLiteral("Renda Fixa: Títulos do Tesouro Nacional registrados no SELIC - Art 7º , I, \"a\"")},
        {202, QStringLiteral("Renda Fixa: Fundos de Investimentos 100% Títulos Públicos - Art 7º , I, \"b\"")},
        {203, QStringLiteral("Renda Fixa:  ETF 100% Títulos Públicos - Art 7, I, \"c\"")},
        {204, QStringLiteral("Renda Fixa: Operações Compromissadas Lastreadas em Títulos do Tesouro Nacional   - Art 7º , II")},
        {205, QStringLiteral("Renda Fixa: Fundos de Investimento Renda Fixa \"Referenciados\" - Art 7º , III \"a\"")},
        {206, QStringLiteral("Renda Fixa: ETF Renda Fixa \"Referenciado\" - Art 7º, III, \"b\"")},
        {207, QStringLiteral("Renda Fixa: Fundos de Investimento Renda Fixa - Art 7º , IV, \"a\"")},
        {208, QStringLiteral("Renda Fixa: ETF - Demais indicadores de RF - Art. 7º, IV, \"b\"")},
        {209, QStringLiteral("Renda Fixa: Letras Imobiliárias Garantidas   - Art 7º, V, \"b\"")},
        {210, QStringLiteral("Renda Fixa: Certificado de Depósito Bancário (CDB) - Art 7º , VI, \"a\"")},
        {211, QStringLiteral("Renda Fixa: Poupança - Art 7º , VI, \"b\"")},
        {212, QStringLiteral("Renda Fixa: Fundos de Investimentos em Direitos Creditórios - Cota Sênior - Art. 7º, VII, \"a\"")},
        {213, QStringLiteral("Renda Fixa: Fundos de Investimento de Renda Fixa - Crédito Privado - Art 7º , VII, \"b\"")},
        {214, QStringLiteral("Renda Fixa: Fundos de Investimentos - Debêntures - infraestrutura, ou de produção econômica intensiva em pesquisa, desenvolvimento e inovação -  Art 7º, VII, \"c\"")},
        {215, QStringLiteral("Renda Fixa: Outros")},
        {216, QStringLiteral("Renda Variável: Fundos de Investimentos de Ações - Índices c/ no mínimo 50 ações - Art. 8º, I, \"a\"")},
        {217, QStringLiteral("Renda Variável: ETF Índice de Ações - Índices c/ no mínimo 50 ações - Art. 8º, I, \"b\"")},
        {218, QStringLiteral("Renda Variável: Fundos de investimentos - Ações - Cond. Aberto - Art 8º , II, \"a\"")},
        {219, QStringLiteral("Renda Variável: ETF - Índice de mercado variável - Art. 8º, II, \"b\"")},
        {222, QStringLiteral("Renda Variável: Fundo de Investimento Imobiliário  - Art 8º , IV, \"b\"")},
        {224, QStringLiteral("Renda Variável: Outros")},
        {220, QStringLiteral("Investimento Estruturado: Fundos de investimentos Multimercado  - Cond. Aberto - Art 8º , III")},
        {221, QStringLiteral("Investimento Estruturado: Fundos de investimentos em participações  - Art 8º , IV, \"a\"")},
        {223, QStringLiteral("Investimento Estruturado: Fundos de investimentos classificado como \"Ações - Mercado de Acesso\"  - Art 8º , IV, \"c\"")},
        {225, QStringLiteral("Imóveis: Segmento de Imóveis")},
        {226, QStringLiteral("Imóveis: Outros")},
        {227, QStringLiteral("Exterior: Fundos de Investimento Renda Fixa - Dívida Externa - Art. 9º-A, I")},
        {228, QStringLiteral("Exterior: Fundos de Investimento - Investimento no Exterior - Art. 9º-A, II")},
        {229, QStringLiteral("Exterior: Fundos da classe \"Ações - BDR Nível I\" - Art. 9º-A, III")},
        {230, QStringLiteral("Exterior: Outros")},
    });
    return t;
}

// 101 + n carries the text of 201 + n up to 119 (103 has its own), then 120-122 those of 220-222 and
// 123-125 those of 224-226; the list offers 120 and 121 last.
const QList<CodigoFundo> &Enquadramentos2017()
{
    static const QList<CodigoFundo> t = [] {
        QList<CodigoFundo> l;
        // Going through the function guarantees that the source table is built before its texts
        // are copied, whichever of the two is asked for first.
        const auto &novos = Enquadramentos2018();
        // A code missing from the source table gives an empty text here without any error, so a
        // row removed there can blank a row of this table.
        auto texto = [&](int codigo) { return TextoEnquadramento(novos, codigo); };
        // 101 takes the text of 201 and 119 that of 219. Only 103 has a literal, since its blanks
        // and article sign differ from those of 203.
        for (int c = 101; c <= 119; ++c)
            l.append({c, c == 103 ? QStringLiteral("Renda Fixa: ETF 100% Títulos Públicos - Art 7º, I, \"c\"") : texto(c + 100)});
        // The offset grows by one after 122 because 223 has no counterpart here: 122 gives 222,
        // but 123 gives 224 and 125 gives 226. Codes 227 to 230 have none either.
        for (int c : {122, 123, 124, 125, 120, 121})
            l.append({c, texto(c <= 122 ? c + 100 : c + 101)});
        return l;
    }();
    return t;
}

const QList<CodigoFundo> &EnquadramentosAntigos()
{
    static const QList<CodigoFundo> t = tabela({
        {1, QStringLiteral("Renda Fixa: Títulos do Tesouro Nacional registrados no SELIC - Art 7º, I, \"a\"")},
        {2, QStringLiteral("Renda Fixa: Cotas de Fundos de Investimento - Art 7º ,I, \"b\"")},
        {3, QStringLiteral("Renda Fixa: Operações Compromissadas Lastreadas em Títulos do Tesouro Nacional - Art 7º ,II")},
        {4, QStringLiteral("Renda Fixa: Fundos de Investimento Renda Fixa/Referenciados-Cond. Aberto (IMA/IDKA) -Art 7º, III \"a\"")},
        {5, QStringLiteral("Renda Fixa: Fundos de Índices Renda Fixa - carteiras busquem refletir IMA/IDKA   - Art 7º , III \"b\"")},
        {6, QStringLiteral("Renda Fixa: Fundos de Investimento de Renda Fixa/Referenciados - Cond. Aberto (IMA/IDKA)-Art 7º , IV \"a\"")},
        {7, QStringLiteral("Renda Fixa: Fundos de Índices carteiras busquem relfetir índice   s de ref. Renda Fixa - Art 7º , IV \"b\"")},
        {8, QStringLiteral("Renda Fixa: Poupança    - Art 7º , V \"a\"")},
        {9, QStringLiteral("Renda Fixa: Letras Imobiliárias Garantidas   - Art 7º , V \"b\"")},
        {10, QStringLiteral("Renda Fixa: Cotas de classe sênior de fundos de Investimento de direitos creditórios - Cond. Aberto   - Art 7º , VI")},
        {11, QStringLiteral("Renda Fixa: Cotas de classe sênior de fundos de Investimento em Direitos Creditórios - Cond. Fechado  - Art 7º , VII, \"a\"")},
        {12, QStringLiteral("Renda Fixa: Fundos de Investimento de renda Fixa/Referenciados - Crédito Privado - Art 7º , VII, \"b\"")},
        {13, QStringLiteral("Renda Fixa: Outros")},
        {14, QStringLiteral("Renda Variável: Fundos de investimentos Referenciados - Cond. Aberto - IBOVESPA/IbrX/IBrX-50")},
        {15, QStringLiteral("Renda Variável: Fundos de investimentos Referenciados em Ações -\u00A0IBOVESPA/IbrX/IBrX-50")},
        {16, QStringLiteral("Renda Variável: Fundos de investimentos \u00A0em Ações - Cond. Aberto -\u00A0IBOVESPA/IbrX/IBrX-50")},
        {17, QStringLiteral("Renda Variável: Fundos de investimentos \u00A0Multimercado")},
        {18, QStringLiteral("Renda Variável: Fundos de investimentos \u00A0em participações")},
        {19, QStringLiteral("Renda Variável: Fundo de Investimento Imobiliário")},
        {20, QStringLiteral("Renda Variável: Outros")},
        {21, QStringLiteral("Imóveis: Fundo de Investimento Imobiliário")},
        {22, QStringLiteral("Imóveis: Outros ")},
    });
    return t;
}

// Scans from the top and returns the first match; with at most thirty rows a table needs no index.
QString TextoEnquadramento(const QList<CodigoFundo> &tabela, int codigo)
{
    for (const CodigoFundo &c : tabela)
        if (c.codigo == codigo)
            return c.texto;
    return {};
}

// The CASE has no ELSE, so a code outside the table yields NULL in the query, where
// TextoEnquadramento gives an empty string. coluna goes into the SQL as written and must be a
// valid column or expression there. The table needs at least one row, because a CASE without WHEN
// is not valid SQL.
QString CaseEnquadramento(const QList<CodigoFundo> &tabela, const QString &coluna)
{
    QString sql = QStringLiteral("CASE ") + coluna;
    for (const CodigoFundo &c : tabela) {
        // A copy is needed because replace edits the string in place, and c is a const reference
        // into the shared table.
        QString texto = c.texto;
        // Doubling a single quote keeps it inside the SQL literal. The text is the last argument
        // filled in, so a percent sign within it, as in "100% Títulos", is never read as a place
        // marker. Code 215 adds: WHEN 215 THEN 'Renda Fixa: Outros'.
        sql += QStringLiteral(" WHEN %1 THEN '%2'").arg(c.codigo).arg(texto.replace(QLatin1Char('\''), QStringLiteral("''")));
    }
    return sql + QStringLiteral(" END");
}
