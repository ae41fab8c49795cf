// A bounded fuzz run over the loader: sample files with bytes flipped, cut, duplicated or spliced are
// loaded again and again, a fixed number of rounds; the loader must never crash, never leave a
// transaction open, and either commit what the file holds or leave the database as it was.
#include "cargatestbase.h"

#include "db/query.h"
#include "import/reparoxml.h"
#include "import/tabelascarga.h"
#include "shell/tdm.h"

#include <QFile>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <map>
#include <memory>
#include <random>

namespace {

// The rounds are dealt to parallel shards; each shard has its own seed, so a failure names its shard
// and round and replays alone.
constexpr int Rodadas = 150;
// Rounds are dealt by stepping this far, so shard 2 runs rounds 2, 7, 12 up to 147. Keep it a
// divisor of Rodadas: 150 / 5 gives each shard exactly 30 rounds, the count the test checks at its
// end.
constexpr int Fatias = 5;

struct FuzzCargaTest : CargaTest, testing::WithParamInterface<int>
{
};

// Applies one to four random edits to its own copy of the text. Each choice is drawn from the
// caller's generator, so one round's edits depend on the draws made in the rounds before it in the
// same shard.
QByteArray muta(QByteArray texto, std::mt19937 &gerador)
{
    // Six numbers for five kinds of edit: 4 and 5 both reach the default branch, so inserting a
    // piece of markup comes up twice as often as any other edit.
    std::uniform_int_distribution<int> tipo(0, 5);
    // Gives an index of an existing byte, the last one included. The lower bound of 0 keeps the
    // distribution's range valid even for an empty text, where size() - 1 would be -1.
    const auto posicao = [&] { return std::uniform_int_distribution<qsizetype>(0, std::max<qsizetype>(texto.size() - 1, 0))(gerador); };
    // Some pieces break the markup (a bare "<", an unclosed comment, a reference to character 0,
    // which XML forbids); others are whole elements that can leave the file well formed but with
    // content in the wrong place, so the damage reaches beyond the parser.
    static const char *const pedacos[] = { "<", ">", "&", "</", "<gen:Numero>", "<Programa>x</Programa>", "\xE9", "]]>",
        "<ContasCorrentes>", "<MovimentoMensal>", "\"", "<!--", "&#0;", "<gen:Entidade>abc</gen:Entidade>" };
    const int vezes = std::uniform_int_distribution<int>(1, 4)(gerador);
    for (int i = 0; i < vezes && !texto.isEmpty(); ++i) {
        switch (tipo(gerador)) {
        case 0:
            texto[posicao()] = char(std::uniform_int_distribution<int>(0, 255)(gerador));
            break;
        case 1:
            // A cut at position 0 leaves nothing, and the loop's isEmpty() test then ends the
            // edits early; the loader is given an empty file in that case.
            texto.truncate(posicao());
            break;
        case 2: {
            const qsizetype p = posicao();
            // mid() returns a separate copy of up to 200 bytes, fewer near the end, so the
            // insertion may fall inside the very stretch being duplicated.
            texto.insert(p, texto.mid(posicao(), 200));
            break;
        }
        case 3:
            texto.remove(posicao(), std::uniform_int_distribution<int>(1, 80)(gerador));
            break;
        default:
            texto.insert(posicao(), pedacos[std::uniform_int_distribution<int>(0, std::size(pedacos) - 1)(gerador)]);
            break;
        }
    }
    return texto;
}

struct XmlDocFree
{
    void operator()(xmlDoc *d) const { xmlFreeDoc(d); }
};

// libxml2 keeps a bound namespace prefix apart from the name, so "gen:ContaContabil" comes back as
// "CONTACONTABIL". The upper case lets the callers compare names without regard to case.
QString nomeLocal(const xmlNode *n)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(n->name)).toUpper();
}

// What a good load of the file must have stored, read from the file as the loader cleans it: per
// staging table its records (kinds 0 and 2, the children of the register or current-account list),
// and under "CONPLA_TCE_MES" one line per trial-balance account, with the accounts in `contas`.
std::map<QString, qint64> registrosDoArquivo(const QString &arquivo, int tipo, const QString &pasta, QStringList &contas)
{
    const QString limpo = pasta + QStringLiteral("/conferencia.xml");
    carga::ReparaArquivo(arquivo, limpo, -1, true);
    QFile f(limpo);
    // An empty result is not taken as "no records": confere expects a non-empty map, so a file
    // that cannot be opened or parsed here fails the round that was reported as loaded.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    // No recovery option is given, so a text that is not well formed yields a null document. The
    // options also keep libxml2 from printing errors and from fetching anything over the network.
    std::unique_ptr<xmlDoc, XmlDocFree> doc(xmlReadMemory(bytes.constData(), int(bytes.size()), "carga.xml", nullptr,
        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    std::map<QString, qint64> registros;
    if (!doc)
        return registros;
    const xmlNode *raiz = xmlDocGetRootElement(doc.get());
    for (const xmlNode *filho = raiz ? raiz->children : nullptr; filho; filho = filho->next) {
        if (filho->type != XML_ELEMENT_NODE)
            continue;
        const QString lista = nomeLocal(filho);
        if (tipo == 1 && lista == QLatin1String("MOVIMENTOMENSAL")) {
            // The line is counted before its account is looked for, so a movement without an
            // account still counts as a row but adds nothing to contas.
            ++registros[QStringLiteral("CONPLA_TCE_MES")];
            for (const xmlNode *c = filho->children; c; c = c->next)
                if (c->type == XML_ELEMENT_NODE && nomeLocal(c) == QLatin1String("CODIGOCONTABIL"))
                    for (const xmlNode *g = c->children; g; g = g->next)
                        if (g->type == XML_ELEMENT_NODE && nomeLocal(g) == QLatin1String("CONTACONTABIL")) {
                            // xmlNodeGetContent hands over a newly allocated string, which must be
                            // released with xmlFree and not with delete.
                            std::unique_ptr<xmlChar, void (*)(void *)> t(xmlNodeGetContent(g), xmlFree);
                            contas << QString::fromUtf8(reinterpret_cast<const char *>(t.get())).trimmed();
                        }
            continue;
        }
        const bool cadastros = tipo == 0 && lista == QLatin1String("LISTACADASTROS");
        const bool correntes = tipo == 2 && (lista == QLatin1String("CONTASCORRENTES") || lista == QLatin1String("CONTASCORRENTES_14"));
        if (!cadastros && !correntes)
            continue;
        for (const xmlNode *r = filho->children; r; r = r->next) {
            if (r->type != XML_ELEMENT_NODE)
                continue;
            const carga::TipoRegistro *t = cadastros ? carga::TipoCadastro(nomeLocal(r)) : carga::TipoCorrente(nomeLocal(r));
            // A record name with no known type gets a key that the table counts in confere never
            // produce, so a load that accepted such a record fails the comparison instead of
            // passing unnoticed.
            ++registros[t ? QString::fromLatin1(t->tabela) : QStringLiteral("(desconhecido) ") + nomeLocal(r)];
        }
    }
    return registros;
}

TEST_P(FuzzCargaTest, MutatedFilesNeverCrashNorHalfWriteTheDatabase)
{
    respostas[QString()] = Dlg::ResultYes;
    struct Amostra
    {
        QString arquivo;
        int tipo;
        int mes;
        const char *entidade;
    };
    const Amostra amostras[] = {
        { QStringLiteral(TRESKA_IMPORT_TEST_DATA "/correntes_2024_05.xml"), 2, 5, "5" },
        { QStringLiteral(TRESKA_GENERATOR_TEST_DATA "/cadastros_normal.xml"), 0, 5, "1" },
        { QStringLiteral(TRESKA_GENERATOR_TEST_DATA "/balancete_isolado.xml"), 1, 5, "1" },
    };
    // The month of the entity holds the file's records, every one and no other.
    const auto confere = [this](const QString &arquivo, const Amostra &a, int rodadas) {
        QStringList contas;
        const std::map<QString, qint64> esperado = registrosDoArquivo(arquivo, a.tipo, m_arquivos.path(), contas);
        EXPECT_FALSE(esperado.empty()) << rodadas;
        const QString filtro = a.tipo == 1 ? QStringLiteral("UG = %1 AND MES = %2") : QStringLiteral("ENTIDADE_PLAV = %1 AND MES = %2");
        std::map<QString, qint64> gravado;
        // Tables with no rows are left out of the map, because the expected map holds only tables
        // that have records; a stored zero would make two equal results differ.
        const auto conta = [&](const QString &tabela) {
            if (const qint64 n = base.count(tabela, filtro.arg(QString::fromLatin1(a.entidade)).arg(a.mes)))
                gravado[tabela] = n;
        };
        if (a.tipo == 1)
            conta(QStringLiteral("CONPLA_TCE_MES"));
        // Type 1 gets an empty list here, as its single table was counted just above.
        for (const auto &t : a.tipo == 0 ? carga::TiposCadastro() : a.tipo == 2 ? carga::TiposCorrentes() : std::vector<carga::TipoRegistro>())
            conta(QString::fromLatin1(t.tabela));
        EXPECT_EQ(gravado, esperado) << rodadas;
        if (a.tipo == 1) {
            // Row counts alone would not notice a wrong account, so the codes are compared too.
            // Both lists are sorted because the query sets no order, and duplicates still count.
            QStringList balco;
            db::Query q(base.connection(), QStringLiteral("SELECT BALCO FROM CONPLA_TCE_MES WHERE UG = %1 AND MES = %2")
                                               .arg(QString::fromLatin1(a.entidade)).arg(a.mes));
            for (q.open(); !q.eof(); q.next())
                balco << q.field(QStringLiteral("BALCO")).asString().trimmed();
            balco.sort();
            contas.sort();
            EXPECT_EQ(balco, contas) << rodadas;
        }
    };
    // The samples themselves load whole, so the check has something to hold on to.
    for (const Amostra &a : amostras) {
        const QString arquivo = escreve(QStringLiteral("MAIO.xml"), [&a] {
            QFile f(a.arquivo);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }());
        ASSERT_TRUE(carrega(arquivo, a.tipo, a.mes, QString::fromLatin1(a.entidade))) << a.arquivo.toStdString() << ": "
                                                                                    << textos().join(QLatin1Char('|')).toStdString();
        confere(arquivo, a, -1);
    }
    const int fatia = GetParam();
    std::mt19937 gerador(20240531 + fatia);
    int feitas = 0;
    for (int rodadas = fatia; rodadas < Rodadas; rodadas += Fatias) {
        // Three samples against a step of five: shard 0 takes samples 0, 2, 1 for rounds 0, 5, 10,
        // and so on, so each shard damages all three.
        const Amostra &a = amostras[rodadas % std::size(amostras)];
        QFile f(a.arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString arquivo = escreve(QStringLiteral("MAIO_%1.xml").arg(rodadas), muta(f.readAll(), gerador));
        // Taken anew in each round, since the samples and the earlier rounds that were accepted
        // leave their rows in the database.
        const qint64 antes = linhasTotais();
        const qint64 descritores = base.count(QStringLiteral("DESCRITOR"));
        DialogService::clearHistory();
        const bool gravou = carrega(arquivo, a.tipo, a.mes, QString::fromLatin1(a.entidade));
        EXPECT_FALSE(DM->Conexao.inTransaction()) << rodadas;
        if (!gravou) {
            // A refused file must leave the row total where it was, and the next line requires
            // that the user was told something.
            EXPECT_EQ(linhasTotais(), antes) << rodadas;
            EXPECT_FALSE(textos().isEmpty()) << rodadas;
        } else {
            EXPECT_GE(base.count(QStringLiteral("DESCRITOR")), descritores) << rodadas;
            confere(arquivo, a, rodadas);
        }
        ++feitas;
    }
    EXPECT_EQ(feitas, Rodadas / Fatias);
}

// Range leaves out its end, so the parameters are 0 to 4, one per shard.
INSTANTIATE_TEST_SUITE_P(Fatias, FuzzCargaTest, testing::Range(0, Fatias));

} // namespace
