// The whole document over a run of months on a chart where most tags carry no account: every file,
// log line, file-list row and stored history row, byte for byte against the output the detail gave
// before its statements were reworked for speed (data/equivalencia.txt). A rerun after a tag loses its
// last account must replace that tag's stored rows of the month by none.
#include "correntestest.h"

#include "monthly/currentaccounts/tags/tags.h"
#include "support/goldenfile.h"

#include "db/query.h"

#include <QFile>

#include <set>

namespace {

class EquivalenciaTest : public CorrentesTest
{
protected:
    // One step's output: the log, the file list, the document and every history table's rows.
    void registra(const QString &passo, int mes)
    {
        saidaTexto << QStringLiteral("== ") + passo;
        saidaTexto << QStringLiteral("-- log");
        saidaTexto << log();
        saidaTexto << QStringLiteral("-- lista");
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = lista->topLevelItem(i);
            saidaTexto << item->text(2) + QLatin1Char(' ') + QString::number(item->data(0, Qt::UserRole).toInt());
        }
        saidaTexto << QStringLiteral("-- arquivo");
        saidaTexto << QString::fromLatin1(arquivo(nomeArquivo(mes, 0))).split(QLatin1Char('\n'));
        ContextoContasCorrentes ctx;
        std::set<QString> tabelas;
        for (const TagDaParte &t : TagsContasCorrentes())
            tabelas.insert(t.definicao(ctx).tabela);
        for (const QString &tabela : tabelas) {
            saidaTexto << QStringLiteral("-- ") + tabela;
            db::Query q(base.connection(), QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" ORDER BY CODIGO"));
            for (q.open(); !q.eof(); q.next()) {
                QStringList campos;
                for (const db::FieldDef &d : q.fieldDefs())
                    campos << d.name + QLatin1Char('=') + (q.field(d.name).isNull() ? QStringLiteral("<null>") : q.field(d.name).asString());
                saidaTexto << campos.join(QLatin1Char('|'));
            }
        }
        memo->clear();
        lista->clear();
    }

    // The steps' output against the golden file `nome`, line by line.
    void confereSaida(const QString &nome)
    {
        const QString golden = QStringLiteral(TRESKA_CORRENTES_TEST_DATA "/") + nome;
        if (const QString escrito = goldenfile::rewriteOnRequest(golden, saidaTexto); !escrito.isEmpty())
            FAIL() << escrito.toStdString();
        const std::optional<QStringList> esperado = goldenfile::readLines(golden);
        ASSERT_TRUE(esperado.has_value()) << "missing golden file " << golden.toStdString()
                                          << " (TRESKA_UPDATE_GOLDEN=1 writes it)";
        for (qsizetype i = 0; i < std::min(esperado->size(), saidaTexto.size()); ++i)
            ASSERT_EQ(saidaTexto[i], esperado->at(i)) << "line " << i + 1;
        EXPECT_EQ(saidaTexto.size(), esperado->size());
    }

    QStringList saidaTexto;
};

TEST_F(EquivalenciaTest, MonthsWithUnmarkedTagsGiveTheFilesAndRowsOfTheFullRun)
{
    plano.insert("TABCATEC", { { "UF", "SP" }, { "ANO", 2024 }, { "CATEC", "33903000" }, { "TIPO", "A" } });
    plano.insert("TABRECEITA",
        { { "UF", "SP" }, { "ANO", 2024 }, { "CODRE", "1112500100" }, { "TIPO", "A" }, { "UTILIZA", "S" } });
    // Tags 1, 2, 3, 9, 10, 18, 19, 22, 25, 29 and 35 carry accounts; the other 24 none.
    conta("111110100", "(1)(2)", "D");
    conta("111110200", "(1)", "D", true);
    conta("218810100", "(3)", "C");
    conta("622910100", "(9)", "C");
    conta("622910200", "(10)", "C");
    conta("621200000", "(18)", "C");
    conta("113110100", "(19)", "D");
    conta("812310100", "(22)", "D");
    conta("812100000", "(25)", "D");
    conta("622920100", "(29)", "C");
    conta("212110100", "(35)", "C");
    conta("999999999", "", "D");
    QVariantMap codigo { { "FONGRUPO", "01" }, { "VINGRUPO", "110" }, { "VINCODIGO_DET", "000" } };
    QVariantMap banco = codigo;
    for (const auto &[k, v] : std::initializer_list<std::pair<const char *, QVariant>> { { "BANCO", "001" },
             { "AGENCIA", "01234" }, { "DVAGENCIA", "5" }, { "CONTA_XML", "1001" }, { "DVCONTA_XML", "1" } })
        banco.insert(k, v);
    QVariantMap empenho = codigo;
    for (const auto &[k, v] : std::initializer_list<std::pair<const char *, QVariant>> {
             { "CODLO", "010203" }, { "NDOC", "40" }, { "ANO_DOC", 2024 }, { "DATA_XML", QDate(2024, 1, 7) },
             { "CDFUNCAO", "04" }, { "CDSUBFUNCAO", "122" }, { "CDPROGRAMA", "0001" }, { "CDPROJATIV", "2001" },
             { "CDCATEC", "3.3.90.30.00" }, { "TPEM_NDOC", "1" }, { "FORN_TIPO", "1" },
             { "FORN_IDENT", "12345678000195" }, { "REGIMEDESPESA", "1" }, { "LICIT", "5" }, { "AD_PERIODO", "1" },
             { "NUMCONV", "9" }, { "ANO_CONV", 2024 }, { "NUMCONTRATO", "3" }, { "ANO_CONTRATO", 2024 },
             { "CODRE", "11125001" } })
        empenho.insert(k, v);
    // Opening balances, then each month's movement; February leaves a key out, March brings it back,
    // and account 111110100 ends with a zero total over two sources.
    lanca("111110100", QDate(2024, 1, 1), 1, 1000, 0, banco);
    lanca("111110200", QDate(2024, 1, 1), 1, 300, 0, codigo);
    lanca("218810100", QDate(2024, 1, 1), 1, 0, 200, { { "FORN_TIPO", "1" }, { "FORN_IDENT", "12345678000195" } });
    for (int mes = 1; mes <= 3; ++mes) {
        const QDate d(2024, mes, 10);
        QVariantMap e = empenho;
        e.insert("DATA_XML", d);
        lanca("111110100", d, 4, 100 * mes, 40, banco);
        if (mes != 2)
            lanca("111110200", d, 4, 0, 500, codigo);
        lanca("218810100", d, 4, 30, 120, { { "FORN_TIPO", "1" }, { "FORN_IDENT", "12345678000195" } });
        lanca("622910100", d, 4, 0, 900, e);
        lanca("622910200", d.addDays(1), 4, 0, 100, e);
        lanca("621200000", d, 4, 0, 400, e);
        lanca("113110100", d, 4, 60, 0, e);
        lanca("812310100", d, 4, 250, 0, e);
        lanca("812100000", d, 4, 900, 10, e);
        lanca("622920100", d, 4, 0, 70, e);
        lanca("212110100", d, 4, 0, 2000, e);
        lanca("999999999", d, 4, 5, 0, e);
    }
    QVariantMap outraFonte = banco;
    outraFonte.insert("FONGRUPO", "02");
    lanca("111110100", QDate(2024, 3, 20), 4, 0, 1000 + 600 - 120, outraFonte);
    lanca("111110100", QDate(2024, 12, 31), 33, 0, 0, banco);
    lanca("622910100", QDate(2024, 12, 31), 34, 900 * 3, 0, empenho);
    receitaArrecadada(QDate(2024, 3, 7), 400);

    const char *nomes[] = { "janeiro", "fevereiro", "marco" };
    for (int mes = 1; mes <= 3; ++mes) {
        gera(mes);
        registra(QString::fromLatin1(nomes[mes - 1]), mes);
    }
    // Tag 3 loses its only account: March again stores none of its rows.
    base.connection().exec(QStringLiteral("UPDATE CONPLA_TCE SET ESPECIFIC = NULL WHERE BALCO = '218810100'"));
    gera(3);
    registra(QStringLiteral("marco sem a etiqueta 3"), 3);
    for (int mes = 13; mes <= 14; ++mes) {
        gera(mes);
        registra(QStringLiteral("mes %1").arg(mes), mes);
    }

    confereSaida(QStringLiteral("equivalencia.txt"));
    EXPECT_EQ(linhas("ADP_CCR_FORNECEDOR", QStringLiteral("MES = '03'")), 0);
    EXPECT_GT(linhas("ADP_CCR_FORNECEDOR", QStringLiteral("MES = '02'")), 0);
}

// The movement of the tags that group plain journal columns, in the order and with the values of the
// statement that groups it: nulls first, texts by their bytes with trailing blanks dropped, a code
// before the longer codes it begins, case and accents apart; a group whose rows differ only in
// trailing blanks, January's movement from the first row, an entry kind the filter leaves out.
TEST_F(EquivalenciaTest, MovementsComeInTheOrderAndWithTheValuesOfTheirStatement)
{
    conta("111110100", "(1)(2)", "D");
    conta("111110200", "(1)", "D");
    conta("218810100", "(3)", "C");
    conta("812100000", "(25)", "D");
    // Sources the register holds stay as the journal has them.
    const QList<QVariant> fontes { "01", "1", "10", "001", "2", "02", "20", "", QVariant() };
    for (const QVariant &f : fontes)
        if (!f.isNull() && !f.toString().isEmpty())
            base.insert("FONGRUPO", { { "FONGRUPO", f } });
    const QList<QVariant> agencias { "0123", "123", "0123A", "0123a", "\u00c112", "\u20ac1" };
    const QList<QVariant> vinculos { "11", "110", "1", "10", "011" };
    const QList<QVariant> bancos { "001", "1", "237", QVariant() };
    const QList<QVariant> credores { "12345678000195", "1234567800019", "ABC", "abc", "\u00c1bc", QVariant() };
    const QList<QVariant> contratos { "3", "30", "3A", "03", QVariant() };
    const QList<QDate> dias { QDate(2024, 1, 1), QDate(2024, 1, 20), QDate(2024, 3, 10), QDate(2024, 4, 2), QDate(2024, 4, 30),
        QDate(2024, 5, 3) };
    int n = 0;
    for (const QDate &d : dias) {
        for (qsizetype i = 0; i < fontes.size(); ++i) {
            ++n;
            const QVariantMap codigo { { "FONGRUPO", fontes[i] }, { "VINGRUPO", vinculos[(i + n) % vinculos.size()] },
                { "VINCODIGO_DET", i % 3 ? QVariant("000") : QVariant("0001") }, { "BANCO", bancos[(i + n) % bancos.size()] },
                { "AGENCIA", agencias[(i + 2 * n) % agencias.size()] }, { "DVAGENCIA", "5" }, { "CONTA_XML", i % 2 ? "1001" : "101" }, { "DVCONTA_XML", "1" } };
            lanca(i % 2 ? "111110100" : "111110200", d, d.day() == 1 ? 1 : 4, 10 * (i + 1), 3 * n, codigo);
            lanca("218810100", d, 4, 2 * n, 7 * (i + 1),
                { { "FORN_TIPO", i % 3 ? QVariant("1") : QVariant("2") }, { "FORN_IDENT", credores[(i + n) % credores.size()] } });
            lanca("812100000", d, 4, 5 * (i + 1), n,
                { { "NUMCONTRATO", contratos[(i + n) % contratos.size()] },
                    { "ANO_CONTRATO", i % 4 ? QVariant(2024) : QVariant(2023) }, { "FORN_TIPO", "1" },
                    { "FORN_IDENT", credores[i % credores.size()] } });
        }
        // Left out of the month's movement by its entry kind.
        lanca("111110100", d, 32, 999, 0, { { "FONGRUPO", "00" }, { "VINGRUPO", "1" }, { "VINCODIGO_DET", "000" } });
    }
    // April: rows of one group of tag 1 that differ in a trailing blank; the statement returns one of them.
    lanca("111110200", QDate(2024, 4, 15), 4, 1, 0, { { "FONGRUPO", "01 " }, { "VINGRUPO", "11" }, { "VINCODIGO_DET", "000" } });
    lanca("111110200", QDate(2024, 4, 16), 4, 2, 0, { { "FONGRUPO", "01" }, { "VINGRUPO", "11" }, { "VINCODIGO_DET", "000" } });

    for (const int mes : { 1, 3, 4 }) {
        gera(mes);
        registra(QStringLiteral("mes %1").arg(mes), mes);
    }

    confereSaida(QStringLiteral("movimento.txt"));
}

} // namespace
