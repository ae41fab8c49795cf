// Every branch of the state sections: a second call leaves the rows of the first, and the codes
// the state checks accept are the loaded ones.
#include "cargafontes.h"

#include "validation/catalogofontes.h"

#include <QFile>
#include <QMap>
#include <QSet>

#include <functional>

namespace {

// The same pair serves three ends: it is what Carga is built from, joined with a space ("CE 2019")
// it is the key into recusasConhecidas, and joined without one ("CE2019") it is the test's name.
struct Caso
{
    const char *uf;
    const char *ano;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Caso.
// Without it a failing case would be shown as the raw bytes of two pointers.
void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.uf << " " << c.ano;
}

class SecaoEstado : public ::testing::TestWithParam<Caso>
{
};

// The detailed source as the state's lists write it (the column keeps only its number).
QString fonroListado(const QString &uf, const QString &valor)
{
    // All lists of the state with " FONRO" in their name are searched, whatever their exercise,
    // and the first match wins. The comparison is numeric, so a column value of 750 finds a row
    // written "0000750". Text that is no number converts to 0 and would match a code of zero.
    for (const QString &lista : ListasCatalogo(uf.toLower()))
        if (lista.contains(u(" FONRO")))
            for (const LinhaCatalogo &l : ListaCatalogo(uf.toLower(), lista))
                if (l.value(0).toLongLong() == valor.toLongLong())
                    return l.value(0);
    // A number that no list holds goes on to the check as the column gives it.
    return valor;
}

// What the checks of the exercise refuse among the loaded rows ("TABLE code").
QStringList recusadas(Carga &carga, const QString &uf)
{
    TVerificacoesCadastro &c = *carga.c;
    // Each rule holds the table, the columns to select and the check to run. The checks share a
    // two-argument shape because VALIDA_APLICACAO needs group and code together, while the others
    // ignore the second. The lambdas hold references to c and uf, so the rules must not outlive
    // this call.
    const std::vector<std::tuple<const char *, const char *, std::function<bool(const QString &, const QString &)>>> regras {
        { "FONINDUSO", "FONINDUSO", [&c](const QString &k, const QString &) { return c.VALIDA_IDUSO_FR(k); } },
        { "FONGRUPO", "FONGRUPO", [&c](const QString &k, const QString &) { return c.VALIDA_GRUPO_FR(k); } },
        { "FONCODIGO", "FONCODIGO", [&c](const QString &k, const QString &) { return c.VALIDA_CODIGO_FR(k); } },
        { "FONRO", "FONRO", [&c, &uf](const QString &k, const QString &) { return c.VALIDA_FONRO_FR(fonroListado(uf, k)); } },
        { "VINGRUPO", "VINGRUPO", [&c](const QString &k, const QString &) { return c.VERIFICA_GRUPO_VINCULO(k); } },
        { "VINCODIGO", "VINGRUPO, VINCODIGO",
            [&c](const QString &g, const QString &k) { return c.VALIDA_APLICACAO(g, k); } },
    };
    QStringList r;
    for (const auto &[tabela, colunas, aceita] : regras) {
        db::Query q(carga.bases.base.connection(), u("SELECT %1 FROM %2").arg(u(colunas), u(tabela)));
        q.open();
        for (; !q.eof(); q.next()) {
            // Columns are read by position, so one loop serves the tables with one key column and
            // VINCODIGO, whose first column is the group and second the code.
            QString a = q.field(q.fieldDefs().value(0).name).asString();
            // Replaced here as well as in the rule, so that a refusal is reported in the list's
            // writing. The second lookup changes nothing, as the text found has the same number.
            if (QLatin1String(tabela) == QLatin1String("FONRO"))
                a = fonroListado(uf, a);
            const QString b = q.fieldDefs().size() > 1 ? q.field(q.fieldDefs().value(1).name).asString() : QString();
            // Starts as refused, so a check that throws counts as a refusal and the remaining rows
            // are still tried.
            bool ok = false;
            try {
                ok = aceita(a, b);
            } catch (const std::exception &) {
            }
            if (!ok)
                r << u(tabela) + u(" ") + a + (b.isEmpty() ? QString() : u(".") + b);
        }
    }
    return r;
}

// The refusals the court tables of the checks explain, per "UF year".
QMap<QString, QString> recusasConhecidas()
{
    QFile f(QStringLiteral(TRESKA_SOURCE_DIR "/tests/validation/data/recusas_catalogo.txt"));
    // ASSERT_TRUE would not compile here, since it returns without a value. If the file can't be
    // opened the map stays empty, and cases with known refusals fail further on too.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QMap<QString, QString> r;
    // The text before the first tab is the key and everything after it is the value, later tabs
    // included. A repeated key keeps its last line.
    for (const QString &l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (!l.isEmpty() && !l.startsWith(QLatin1Char('#')))
            r.insert(l.section(QLatin1Char('\t'), 0, 0), l.section(QLatin1Char('\t'), 1));
    return r;
}

} // namespace

TEST_P(SecaoEstado, ASecondCallLeavesTheRowsOfTheFirst)
{
    Carga carga(u(GetParam().uf), u(GetParam().ano));
    // Boxes that are not errors are allowed; the loader runs once, before the loop starts.
    for (const DialogRequest &r : carga.carrega())
        EXPECT_NE(r.type, int(Dlg::Error)) << r.text.toStdString();
    EXPECT_EQ(carga.c->Erros(), QString());
    const QStringList uma = retrato(carga.bases.base);
    // Having more rows than FONTE_STN alone proves that a state table was filled too. Without
    // this, a state section that loads nothing would pass the comparison of the two snapshots.
    EXPECT_GT(uma.size(), carga.conta("FONTE_STN"));
    carga.carrega();
    const QStringList duas = retrato(carga.bases.base);
    // Shows just the rows that are new or changed after the second call, which keeps a failure
    // readable. Sets hide lost rows and duplicates, so the full comparison below is still needed.
    EXPECT_EQ(QStringList(QSet<QString>(duas.begin(), duas.end()).subtract(QSet<QString>(uma.begin(), uma.end())).values())
                  .join(u("\n")),
        QString());
    EXPECT_EQ(duas, uma);
    const QString caso = u(GetParam().uf) + u(" ") + u(GetParam().ano);
    // A case without an entry in the file yields an empty text and so must have no refusal. An
    // expected refusal that no longer occurs fails as well.
    EXPECT_EQ(recusadas(carga, u(GetParam().uf)).join(u(" ")), recusasConhecidas().value(caso));
}

// GoogleTest wants unique names of letters and digits, so a pair may be listed only once.
INSTANTIATE_TEST_SUITE_P(AtualizaFontes, SecaoEstado,
    ::testing::Values(Caso { "CE", "2019" }, Caso { "CE", "2020" }, Caso { "CE", "2022" }, Caso { "RN", "2019" },
        Caso { "RN", "2020" }, Caso { "RN", "2021" }, Caso { "RN", "2022" }, Caso { "RR", "2018" }, Caso { "RR", "2019" },
        Caso { "RR", "2021" }, Caso { "RR", "2022" }, Caso { "PB", "2018" }, Caso { "PB", "2020" }, Caso { "PB", "2022" },
        Caso { "PI", "2014" }, Caso { "PI", "2018" }, Caso { "PI", "2019" }, Caso { "PI", "2020" }, Caso { "PI", "2021" },
        Caso { "PI", "2022" }, Caso { "TO", "2022" }, Caso { "SE", "2020" }, Caso { "SE", "2022" }, Caso { "BA", "2020" },
        Caso { "AL", "2022" }, Caso { "SP", "2021" }, Caso { "PA", "2018" }, Caso { "PA", "2020" }, Caso { "PA", "2021" },
        Caso { "PA", "2022" }, Caso { "PE", "2021" }, Caso { "MG", "2019" }, Caso { "MG", "2020" }, Caso { "MG", "2021" },
        Caso { "MG", "2022" }, Caso { "RO", "2022" }, Caso { "GO", "2021" }, Caso { "GO", "2022" }, Caso { "MA", "2018" },
        Caso { "MA", "2019" }, Caso { "MA", "2020" }, Caso { "MA", "2021" }, Caso { "MA", "2022" }, Caso { "MT", "2018" },
        Caso { "MT", "2019" }, Caso { "MT", "2020" }, Caso { "MT", "2022" }, Caso { "MS", "2019" }, Caso { "MS", "2020" },
        Caso { "MS", "2021" }),
    [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.uf) + i.param.ano; });
