// The registers file the program writes, from register rows whose texts fill their columns, loads back
// into the staging tables: each stored text is its element cut to its column's width (the address of
// a supplier is its street and number, longer than the column that takes it), and the log names each
// value so cut.
#include "monthly/generator/contabeistest.h"

#include "import/tdmcarregaxml.h"
#include "monthly/generator/cadastroscontabeis.h"
#include "monthly/generator/construtoresmensais.h"

#include "db/query.h"
#include "support/textosnalargura.h"
#include "shell/tdm.h"

#include <QFile>
#include <QRegularExpression>
#include <QStack>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>

namespace {

// Kept at namespace level because a Qt message handler is a plain function pointer and cannot
// capture a test's variables. The test clears it before the load.
QStringList registroCarga;

// Keeps only the messages of the loader's logging category and drops the rest without passing them
// on. The category may be null, and it is compared by content, not by pointer.
void coletaRegistroCarga(QtMsgType, const QMessageLogContext &contexto, const QString &mensagem)
{
    if (contexto.category && QByteArray(contexto.category) == "treska.carga")
        registroCarga << mensagem;
}

// One record of the file: its text elements by local name, and by "parent/name".
struct Registro
{
    // The element's name in the document, such as "DomicilioBancario". In the map beside it, a
    // name that occurs twice in a record keeps its last text; the "parent/name" key tells such
    // elements apart when their parents differ.
    QString tipo;
    std::map<QString, QString> textos;
};

// The records below "ListaCadastros", in the file's order.
std::vector<Registro> registrosDoArquivo(const QString &arquivo)
{
    // The check does not stop the function, because gtest's ASSERT macros need a void return type.
    // If the file did not open, the reader's own error is reported at the end as well.
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    QXmlStreamReader leitor(&f);
    struct Aberto
    {
        // The text is gathered piece by piece, as the reader may deliver one element's characters
        // in several tokens.
        QString nome, texto;
        bool temFilhos = false;
    };
    QStack<Aberto> pilha;
    std::vector<Registro> registros;
    while (!leitor.atEnd()) {
        switch (leitor.readNext()) {
        case QXmlStreamReader::StartElement:
            // Marks the enclosing element as a container, so the line breaks and indentation
            // gathered in it are not stored as a text.
            if (!pilha.isEmpty())
                pilha.top().temFilhos = true;
            // Must run before the push below: the top of the stack is still the parent here, and
            // only a direct child of the list starts a new record.
            if (!pilha.isEmpty() && pilha.top().nome == QLatin1String("ListaCadastros"))
                registros.push_back({ leitor.name().toString(), {} });
            pilha.push({ leitor.name().toString(), {} });
            break;
        case QXmlStreamReader::Characters:
            if (!pilha.isEmpty())
                pilha.top().texto += leitor.text();
            break;
        case QXmlStreamReader::EndElement: {
            const Aberto e = pilha.pop();
            // The size is taken after the pop. With the list directly under the root, a field of a
            // record leaves root, list and record, which is 3; an empty record leaves only 2 and
            // is not stored as a text of its own. Elements met before the first record are skipped
            // too.
            if (!e.temFilhos && !registros.empty() && pilha.size() > 2) {
                registros.back().textos[e.nome] = e.texto;
                registros.back().textos[pilha.top().nome + u'/' + e.nome] = e.texto;
            }
            break;
        }
        default:
            break;
        }
    }
    // The loop also ends at malformed XML, and the records read up to there would look like a
    // complete file without this check.
    EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
    return registros;
}

// Joins the monthly generator's fixture to the loader's needs: a configuration folder of its own
// and a schema path in it. It changes state that outlives the object, namely an environment
// variable and the shared ConstrutoresMensais instance, so whatever is set for a test has to be
// undone in the destructor.
class LargurasCadastrosTest : public ContabeisTest
{
protected:
    LargurasCadastrosTest()
        : ContabeisTest({ QStringLiteral("import") })
    {
        // The variable belongs to the whole process and points into m_config, so it may not
        // outlast this fixture.
        qputenv("TRESKA_CONFIG_DIR", m_config.path().toUtf8());
        QFile ini(m_config.filePath(QStringLiteral("TRESKA.INI")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(QByteArray("[PATH]\r\nXSDOFICIAL=") + QByteArray(TRESKA_IMPORT_TEST_DATA "/xsdoficial")
                + "\r\n");
        // Closing writes the buffered text out, so the file is complete when another reader opens
        // it.
        ini.close();
        auto &c = ConstrutoresMensais::instancia();
        // These two hooks answer yes to any group and application code, so the made-up rows below
        // need no matching reference data for them.
        c.VerificaGrupoVinculo = [](const QString &) { return true; };
        c.ValidaAplicacao = [](const QString &, const QString &) { return true; };
    }
    ~LargurasCadastrosTest() override
    {
        // The monthly fixture's registrations go with it: the loader's other tests run without them.
        auto &c = ConstrutoresMensais::instancia();
        c.VerificaGrupoVinculo = nullptr;
        c.ValidaAplicacao = nullptr;
        c.cadastros = nullptr;
        c.ContasContabeis = nullptr;
        TDM::setPCASPFactory({});
        // The destructor's body runs before the members are destroyed, so the variable is removed
        // while the folder it names still exists.
        qunsetenv("TRESKA_CONFIG_DIR");
    }

    // The width is read from the database under test and not written down here, so the test
    // follows a column that is widened or narrowed.
    int largura(const QString &tabela, const QString &coluna)
    {
        return fixture::TamanhoDaColuna(base.connection(), tabela, coluna).caracteres;
    }
    // A text of words that fills the column.
    QString cheio(const QString &tabela, const QString &coluna, const QString &palavra)
    {
        return fixture::TextoNaLargura(palavra, largura(tabela, coluna));
    }

    // One register of each kind first used in May 2024 by entity 1, every text at its column's width.
    void registrosCheios()
    {
        const QDate maio(2024, 5, 10);
        base.insert("VINCODIGO",
            { { "VINGRUPO", "220" }, { "VINCODIGO", "001" }, { "DETALHA_TRESKA", "0003" },
                { "VINCODIGONOME", cheio("VINCODIGO", "VINCODIGONOME", "Saude") } });
        // The posting dated in May refers to the code just inserted. The other registers here are
        // tied to May in the same way, by a posting, a commitment or the date of an addendum.
        lanca(maio, { { "VINGRUPO", "220" }, { "VINCODIGO", "001" } });

        base.insert("BANCOS", { { "BANCO", "001" }, { "NOME", cheio("BANCOS", "NOME", "Banco") } });
        base.insert("AGENCIA",
            { { "AGENCIA", "01234" }, { "NOMEAGENCIA", cheio("AGENCIA", "NOMEAGENCIA", "Agencia") } });
        // The account fills its column exactly while keeping its check digit: a column of 10 would
        // get eight sevens and "-5".
        const QString conta = QString(largura("DESCON", "CONTA") - 2, u'7') + QStringLiteral("-5");
        base.insert("DESCON",
            { { "EMPRESA", 1 }, { "CONTA", conta }, { "BANCO", "001" }, { "AGENCIA", "01234" },
                { "RECUR", cheio("DESCON", "RECUR", "Movimento") }, { "BALCO", "31140100" } });
        lanca(maio, { { "CONTA", conta } });

        // Two suppliers, because the rows below refer to both: the contract names supplier 2,
        // while the agreement names 1 in CODIF and 2 in CODIF_CONC.
        for (int codif : { 1, 2 }) {
            base.insert("DESFOR",
                { { "CODIF", codif }, { "NOME", cheio("DESFOR", "NOME", codif == 1 ? "Silva" : "Papelaria") },
                    { "INSMF", codif == 1 ? "12.345.678/0001-95" : "98.765.432/0001-98" },
                    { "ENDER", cheio("DESFOR", "ENDER", "Rua") },
                    { "NUMERO", cheio("DESFOR", "NUMERO", "1234") },
                    { "BAIRRO", cheio("DESFOR", "BAIRRO", "Centro") },
                    { "CEPCI", cheio("DESFOR", "CEPCI", "Cidade") }, { "UF", "SP" },
                    { "CEP", "01010-000" } });
            lanca(maio, { { "CODIF", codif } });
        }

        // The dotation that the commitment below refers to by its FICHA of 10.
        base.insert("DESDIS",
            { { "EMPRESA", 1 }, { "FICHA", 10 }, { "EXTRA", "N" }, { "PODER", "02" }, { "ORGAO", "01" },
                { "CODLO", "020101" } });
        // The code "0012/24" links four rows: this contract, its posting, the commitment and the
        // addendum. Change it in all of them or in none.
        base.insert("CONTRATOS",
            { { "CODIGO", "0012/24" }, { "EMPRESA", 1 }, { "ANO", "2024" }, { "TIPOCO", "2" }, { "CODIF", 2 },
                { "OBJETO", cheio("CONTRATOS", "OBJETO", "Fornecimento") }, { "DTASSI", QDate(2024, 5, 2) },
                { "VIGENF", QDate(2025, 1, 1) }, { "VALCON", V(1000) }, { "MODALI", "Pregão Eletrônico" },
                { "PROCLIC", "7/24" } });
        lanca(maio, { { "CONTRATO", "0012/24" }, { "BALCO", "811110100" } });
        base.insert("DESPES",
            { { "PKEMP", 1 }, { "EMPRESA", 1 }, { "NEMPG", "101" }, { "TPEM", "OR" }, { "DATAE", maio },
                { "FICHA", 10 }, { "VADEM", V(500) }, { "CONTRATO", "0012/24" }, { "UO_TRESKA", "201" },
                { "UE_TRESKA", "1" }, { "PRODU", cheio("DESPES", "PRODU", "Aquisicao") },
                { "CONVENIO", 1 } });

        base.insert("CADCONV",
            { { "CONVENIO", 1 }, { "EMPRESA", 1 }, { "NUMCONV", "12/2020" }, { "ANO", 2020 },
                { "DATA", QDate(2020, 3, 1) }, { "DTVENC", QDate(2025, 3, 1) }, { "VINGRUPO", "220" },
                { "TIPO", "2" }, { "CODIF", 1 }, { "CODIF_CONC", 2 }, { "LEGISLACAOTIPO", "1" },
                { "LEGISLACAONUM", "123/2020" }, { "PROCESSO", "45/1998" },
                { "ESPECIF", cheio("CADCONV", "ESPECIF", "Reforma") }, { "VALOR", V(100000) } });
        // The addenda of the agreement and of the contract are dated within May, and their
        // descriptions fill their columns; the 255-character limit in the table of the test is
        // meant for these texts.
        base.insert("CADCONVADITAMENTO",
            { { "CONVENIO", 1 }, { "TERMO", "1" }, { "DTLAN", maio },
                { "DESCRICAO", cheio("CADCONVADITAMENTO", "DESCRICAO", "Acrescimo") }, { "VALOR", V(500) } });
        base.insert("CONTRATOSADITAMENTO",
            { { "CODIGO", 1 }, { "CONTRATO", "0012/24" }, { "TERMO", "2" }, { "DTLAN", QDate(2024, 5, 20) },
                { "DESCRICAO", cheio("CONTRATOSADITAMENTO", "DESCRICAO", "Prorrogacao") },
                { "VALOR", V(0) } });
    }

    // Deletes its folder when the fixture is destroyed. It must stay a member, as the
    // configuration has to exist for as long as the test runs.
    QTemporaryDir m_config;
};

TEST_F(LargurasCadastrosTest, TheProgramsOwnRegistersAtTheirWidthsLoadEachTextCutToItsColumn)
{
    // The rows have to be in place before the generator runs, since the file is written from them.
    registrosCheios();
    TdmMensais &m = dm(5);
    ASSERT_TRUE(GeraCadastrosContabeis(m, QStringLiteral("N"))) << log().join(u'\n').toStdString();
    const QString arquivo = saida.filePath(ArquivoCadastrosContabeis(m, false));
    // The expected texts come from a plain reading of the generated file, independent of the
    // loader, so a mistake in the loader cannot also slip into what is expected of it.
    const std::vector<Registro> registros = registrosDoArquivo(arquivo);

    // The loader may ask a question that begins this way; the answer has to be registered before
    // Confirma is called.
    responde(QStringLiteral("O dados já incluidos"), Dlg::ResultYes);
    registroCarga.clear();
    // Only the load runs under the collecting handler. The returned handler is kept so that it can
    // be put back.
    const QtMessageHandler anterior = qInstallMessageHandler(coletaRegistroCarga);
    bool carregou = false;
    {
        TdmCarregaXML carga;
        carga.EscolheArquivo(arquivo);
        TdmCarregaXML::Escolha e;
        e.OPERACAO = QStringLiteral("I");
        e.tipo = 0;
        e.mes = 5;
        e.entidade = QStringLiteral("1");
        e.nomeEntidade = QStringLiteral("PREFEITURA");
        e.arquivo = arquivo;
        carregou = carga.Confirma(e);
    }
    // Restored before the assertion on the next line: a failing ASSERT leaves the function at once
    // and would keep the collector installed for the tests that follow. That is also why carregou
    // is declared outside the block.
    qInstallMessageHandler(anterior);
    ASSERT_TRUE(carregou) << perguntas().join(u'|').toStdString();
    EXPECT_TRUE(perguntas().contains(QStringLiteral("Registros do XML Gravados com Sucesso!!!")));

    // Each text element of a record and the column that takes it (the alteration's description is
    // first cut to 255 characters by its own rule).
    const struct
    {
        const char *registro, *elemento, *tabela, *coluna;
        // 0 means that no rule other than the column's width shortens the text.
        int limite = 0;
    } colunas[] = {
        { "CodigoAplicacao", "NomeCodigoAplicacao", "ADP_CAD_APLICACAO", "NOME" },
        { "DomicilioBancario", "NomeAgencia", "ADP_CAD_BANCARIO", "NOMEAGENCIA" },
        { "DomicilioBancario", "ContaCorrente", "ADP_CAD_BANCARIO", "CONTACORRENTE" },
        { "DomicilioBancario", "NomeContaCorrente", "ADP_CAD_BANCARIO", "NOMECONTACORRENTE" },
        { "CredorFornecedorDevedor", "Numero", "ADP_CAD_FORNECEDOR", "NUMERO" },
        { "CredorFornecedorDevedor", "Nome", "ADP_CAD_FORNECEDOR", "NOME" },
        { "CredorFornecedorDevedor", "Logradouro", "ADP_CAD_FORNECEDOR", "LOGRADOURO" },
        { "CredorFornecedorDevedor", "Bairro", "ADP_CAD_FORNECEDOR", "BAIRRO" },
        { "CredorFornecedorDevedor", "Cidade", "ADP_CAD_FORNECEDOR", "CIDADE" },
        { "CredorFornecedorDevedor", "Fornecimento", "ADP_CAD_FORNECEDOR", "FORNECIMENTO" },
        { "HistoricoEmpenho", "Historico", "ADP_CAD_HISTORICO", "HISTORICO" },
        { "ContratoInicial", "NumeroProcessoNoOrgao", "ADP_CAD_CONTRATOINICIAL", "NUMEROPROCESSOORGAO" },
        { "ContratoInicial", "Objeto", "ADP_CAD_CONTRATOINICIAL", "OBJETO" },
        { "ConvenioInicial", "OrgaoConcedente", "ADP_CAD_CONVENIOINICIAL", "ORGAOCONCEDENTE" },
        { "ConvenioInicial", "NumeroProcessoNoOrgao", "ADP_CAD_CONVENIOINICIAL", "NUMEROPROCESSOORGAO" },
        { "ConvenioInicial", "Objeto", "ADP_CAD_CONVENIOINICIAL", "OBJETO" },
        { "TermosAditivosConvenio", "DescricaoAlteracao", "ADP_CAD_ADCONVENIO", "DESCRICAOALTERACAO", 255 },
        { "TermosAditivosContrato", "DescricaoAlteracao", "ADP_CAD_ADCONTRATO", "DESCRICAOALTERACAO", 255 },
    };
    int cortados = 0;
    for (const auto &c : colunas) {
        SCOPED_TRACE(std::string(c.tabela) + "." + c.coluna);
        // The records of the kind, by their number among the file's records.
        std::vector<std::pair<qsizetype, QString>> esperados;
        // The number counts the records of every kind in the file, starting at 1: a bank account
        // that follows two application codes is number 3, not 1. The log line is checked against
        // this same number.
        for (qsizetype i = 0; i < qsizetype(registros.size()); ++i)
            if (registros[i].tipo == QLatin1String(c.registro)) {
                // An absent element becomes an empty text instead of being skipped, so that the
                // position in esperados still matches the position of the stored row.
                const auto it = registros[i].textos.find(QLatin1String(c.elemento));
                esperados.emplace_back(i + 1, it == registros[i].textos.end() ? QString() : it->second);
            }
        ASSERT_FALSE(esperados.empty()) << "no " << c.registro << " in the file";
        // Without this, a misspelt element name in the table above would compare empty texts with
        // empty columns and prove nothing.
        ASSERT_TRUE(std::any_of(
            esperados.begin(), esperados.end(), [](const auto &e) { return !e.second.isEmpty(); }))
            << "no " << c.elemento << " in the file";
        const int n = largura(QLatin1String(c.tabela), QLatin1String(c.coluna));
        QStringList guardados;
        // Rows are paired with the file's records by position, so this order must be the order in
        // which the records were loaded. MES is compared as the text '05', although the choice
        // above gives the month as the number 5.
        db::Query q(DM->Conexao,
            QStringLiteral("SELECT %1 FROM %2 WHERE MES = '05' ORDER BY CODIGO")
                .arg(QLatin1String(c.coluna), QLatin1String(c.tabela)));
        for (q.open(); !q.eof(); q.next())
            guardados << q.field(0).asString();
        // Stops here on a mismatch, because the loop below indexes esperados by the row's
        // position.
        ASSERT_EQ(guardados.size(), qsizetype(esperados.size()));
        for (qsizetype i = 0; i < guardados.size(); ++i) {
            const auto &[numero, texto] = esperados[size_t(i)];
            // The element's own limit comes first and the column's width second. A text of 300
            // characters with a limit of 255 and a column of 100 is stored as 100 characters, and
            // the log must speak of 255, not 300.
            const QString regra = c.limite ? texto.left(c.limite) : texto;
            EXPECT_EQ(guardados[i], regra.left(n)) << "record " << numero;
            // A text that fits after its own rule is not a cut value, so no log line is looked for
            // and it is not counted.
            if (regra.size() <= n)
                continue;
            ++cortados;
            // The log names the record, the element, its length and the column's.
            const QString linha
                = QStringLiteral("registro %1 nº %2 \\(linha \\d+\\), elemento (\\w+:)?%3 \\(linha \\d+\\): "
                                 "%4 caracteres; a coluna %5\\.%6 tem %7$")
                      .arg(QLatin1String(c.registro))
                      .arg(numero)
                      .arg(QLatin1String(c.elemento))
                      .arg(regra.size())
                      .arg(QLatin1String(c.tabela), QLatin1String(c.coluna))
                      .arg(n);
            // The pattern is a regular expression, so the literal parentheses and the dot are
            // escaped. The element may carry a namespace prefix, and the closing "$" keeps a width
            // of 25 from matching 255. Exactly one line must match: a cut reported twice is a
            // failure too.
            EXPECT_EQ(registroCarga.filter(QRegularExpression(linha)).size(), 1)
                << linha.toStdString() << "\n"
                << registroCarga.join(u'\n').toStdString();
        }
    }
    // The supplier's street and number do not fit their column: the fault the round trip is for.
    EXPECT_GE(cortados, 2);
    // Every cut found above has its own line, so an equal total means the log has nothing else in
    // it. A cut in a column that the table above does not list would show up here.
    EXPECT_EQ(registroCarga.size(), cortados) << registroCarga.join(u'\n').toStdString();
}

} // namespace
