// Bad input changes nothing: each malformed, truncated, wrongly encoded or schema-invalid file, each
// error in the walk or the mapping and each refused row ends with a Portuguese message, the earlier load
// of the month intact and no transaction left open.
#include "cargatestbase.h"

#include "support/bytesaleatorios.h"

#include "db/error.h"
#include "db/query.h"
#include "shell/configuracao.h"
#include "shell/tdm.h"
#include "shell/treskaapplication.h"
#include "support/comandoativo.h"
#include "support/cortaconexao.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The tests here work mostly on one sample, the current accounts of May 2024, loaded as type 2 and
// month 5. A test spoils a copy of it or the database around it, then compares the row total with
// the one taken before.
struct TransacaoTest : CargaTest
{
    // Each call can give the copy its own name, so one test can hold several copies. `troca` maps
    // a text of the sample to what stands in its place, as ">2024<" to ">2023<" where a file of
    // another year is needed.
    QString amostra(const QString &nome, const std::map<QString, QString> &troca = {})
    {
        return copia(QStringLiteral("correntes_2024_05.xml"), nome, troca);
    }
    // The month loaded once, so a failed second load has something to destroy.
    void carregaPrimeiro()
    {
        // ASSERT_TRUE needs a function returning void, and a failure leaves this helper, not the
        // test that called it.
        ASSERT_TRUE(carrega(amostra(QStringLiteral("primeiro.xml")), 2, 5)) << textos().join(QLatin1Char('|')).toStdString();
        // The boxes of this first load are dropped, so that the texts a test reads afterwards come
        // from its own load.
        DialogService::clearHistory();
    }
};

// The cases run one after the other over the same loaded month, so the total must hold through all
// nine of them; a case that destroyed rows would also show in those after it.
TEST_F(TransacaoTest, BadFilesLeaveTheEarlierLoadAsItWas)
{
    carregaPrimeiro();
    // The sample's account is 56789, so it still loads; the refusal is there for the case "linha
    // recusada", which rewrites the account to 99999.
    recusaContaBancaria(QStringLiteral("99999"));
    const qint64 antes = linhasTotais();
    QByteArray bruto;
    {
        QFile f(amostra(QStringLiteral("bruto.xml")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bruto = f.readAll();
    }
    QByteArray utf8Errado = bruto;
    // The file now declares UTF-8 but carries a lone byte E9. In ISO-8859-1 that is "é"; in UTF-8
    // it opens a three-byte sequence, and the "<" of the closing tag cannot continue it, so the
    // text cannot be decoded. `bruto` keeps its bytes, as the replacement is made on a copy.
    utf8Errado.replace("ISO-8859-1", "UTF-8").replace("<DataPagamento>2024-05-20", "<DataPagamento>2024-05-2\xE9");
    struct Caso
    {
        // Also names the file written for the case, and labels its failures.
        const char *nome;
        QByteArray texto;
        // A part of the expected box, in UTF-8 because of its accents, hence fromUtf8 below.
        const char *mensagem;
    };
    // QByteArray::replace edits in place, so each edited case starts from its own copy of `bruto`;
    // otherwise the edits would pile up from case to case. The message tells how far the file got:
    // "malformado" renames one end tag and cannot be parsed, "esquema" renames both tags and is
    // well formed but breaks the schema, and "programa" with 12a gets as far as the storing of the
    // rows.
    const Caso casos[] = {
        { "malformado", QByteArray(bruto).replace("</Descritor>", "</Descritorx>"), "Operação Cancelada!!!" },
        { "truncado", bruto.left(bruto.size() / 2), "Operação Cancelada!!!" },
        { "codificacao", utf8Errado, "Operação Cancelada!!!" },
        { "esquema",
            QByteArray(bruto).replace("<Descritor>", "<Cabecalho>").replace("</Descritor>", "</Cabecalho>"),
            "Arquivo inválido! \rLINHA:" },
        { "programa", QByteArray(bruto).replace("<Programa>12<", "<Programa>12a<"),
            "Erro ao Gravar os Registros do XML!!!" },
        { "entidade",
            QByteArray(bruto).replace(
                "<GrupoDespesa>3</GrupoDespesa>", "<GrupoDespesa>3</GrupoDespesa><Entidade>vinte</Entidade>"),
            "Erro ao Gravar os Registros do XML!!!" },
        { "linha recusada", QByteArray(bruto).replace("<ContaCorrente>56789<", "<ContaCorrente>99999<"),
            "Erro ao Gravar os Registros do XML!!!" },
        { "raiz", QByteArray(bruto).replace("DetalheMovimentoMensal", "BalanceteContabilGeral"),
            "Operação Cancelada!!!" },
        { "entidade alheia", QByteArray(bruto).replace("<gen:Entidade>20<", "<gen:Entidade>10<"),
            "XML selecionado não pertence a Entidade selecionada!!!" },
    };
    for (const Caso &c : casos) {
        // Several neighbouring cases expect the same "Operação Cancelada!!!", so a box left from
        // the case before would let the next one pass without its own.
        DialogService::clearHistory();
        const QString arquivo = escreve(QString::fromLatin1(c.nome) + QStringLiteral(".xml"), c.texto);
        EXPECT_FALSE(carrega(arquivo, 2, 5)) << c.nome;
        EXPECT_TRUE(mostrou(QString::fromUtf8(c.mensagem))) << c.nome << ": " << textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(linhasTotais(), antes) << c.nome;
        // A false result and an unchanged total are not enough: the failed load must also have
        // ended its transaction on the application's connection.
        EXPECT_FALSE(DM->Conexao.inTransaction()) << c.nome;
    }
    // Equal totals could hide rows exchanged for others, so one payment of the first load is
    // looked up by its date.
    EXPECT_EQ(base.count("ADP_CCR_PAGEMPENHO", "DATAPAGAMENTO = '2024-05-20'"), 1);
}

// Global because a Qt message handler is a plain function and cannot capture a test's variables;
// whoever installs the handler clears the list first.
QStringList registroBanco;

// Keeps the messages of the category "treska.banco" and drops the rest, which are not passed on to
// the former handler while this one is installed. The category pointer is tested before use, since
// it may be null.
void coletaRegistroBanco(QtMsgType, const QMessageLogContext &contexto, const QString &mensagem)
{
    if (contexto.category && QByteArray(contexto.category) == "treska.banco")
        registroBanco << mensagem;
}

// The message box names no cause: why the database refused the row must reach the log.
TEST_F(TransacaoTest, ARefusedRowReachesTheLog)
{
    recusaContaBancaria(QStringLiteral("99999"));
    QByteArray bruto;
    {
        QFile f(amostra(QStringLiteral("bruto.xml")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bruto = f.readAll();
    }
    const QString recusada = escreve(
        QStringLiteral("recusada.xml"), bruto.replace("<ContaCorrente>56789<", "<ContaCorrente>99999<"));
    registroBanco.clear();
    // The former handler is kept and put back before the checks, so the collector is in place just
    // for the two loads.
    const QtMessageHandler anterior = qInstallMessageHandler(coletaRegistroBanco);
    const bool linha = carrega(recusada, 2, 5);
    // Copied before the list is cleared, so that the descriptor's messages cannot pass for those
    // of the refused row.
    const QStringList daLinha = registroBanco;
    registroBanco.clear();
    base.connection().exec(QStringLiteral("CREATE EXCEPTION E_DESCRITOR 'descritor recusado'"));
    // The loads here store entity 5, so the trigger stops their DESCRITOR row with a text that can
    // be searched for in the log.
    base.connection().exec(QStringLiteral("CREATE TRIGGER DESCRITOR_RECUSA FOR DESCRITOR ACTIVE BEFORE INSERT AS "
                                          "BEGIN IF (NEW.ENTIDADE_PLAV = 5) THEN EXCEPTION E_DESCRITOR; END"));
    const bool descritor = carrega(amostra(QStringLiteral("a.xml")), 2, 5);
    qInstallMessageHandler(anterior);
    EXPECT_FALSE(linha);
    EXPECT_FALSE(descritor);
    EXPECT_FALSE(daLinha.isEmpty());
    EXPECT_TRUE(registroBanco.join(QLatin1Char('|')).contains(QStringLiteral("descritor recusado")))
        << registroBanco.join(QLatin1Char('|')).toStdString();
}

// The file itself is good and no account is refused; the DESCRITOR insert alone fails. With
// nothing loaded before, a total of zero shows that the rows of the other tables were undone with
// it.
TEST_F(TransacaoTest, AFailingDescriptorRowRollsTheStagingRowsBack)
{
    base.connection().exec(QStringLiteral("CREATE EXCEPTION E_DESCRITOR 'descritor recusado'"));
    base.connection().exec(QStringLiteral("CREATE TRIGGER DESCRITOR_RECUSA FOR DESCRITOR ACTIVE BEFORE INSERT AS "
                                          "BEGIN IF (NEW.ENTIDADE_PLAV = 5) THEN EXCEPTION E_DESCRITOR; END"));
    EXPECT_FALSE(carrega(amostra(QStringLiteral("a.xml")), 2, 5));
    EXPECT_TRUE(mostrou(QStringLiteral("Atenção: O seguinte erro ocorreu: ")));
    EXPECT_TRUE(mostrou(QStringLiteral("Erro ao Gravar os Registros do XML!!!")));
    EXPECT_EQ(linhasTotais(), 0);
}

// A box that ends a load, whatever it tells, waits for the user with the load's transaction ended:
// seen from another attachment as each box comes up, no read-write transaction is open.
TEST_F(TransacaoTest, NoBoxOfALoadWaitsInsideItsTransaction)
{
    recusaContaBancaria(QStringLiteral("99999"));
    QByteArray bruto;
    {
        QFile f(amostra(QStringLiteral("bruto.xml")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bruto = f.readAll();
    }
    QStringList vistas;
    // Runs while the load is waiting for its answer, which is the moment to be observed. It looks
    // from its own connection, notes the box, then answers Yes where that button is offered and Ok
    // elsewhere, so every load goes on to its last box.
    const ScopedDialogAnswerer observa([&](const DialogRequest &r) {
        db::Connection outra;
        outra.open(base.connectionText(), QLatin1String(fixture::Database::User), fixture::testPassword());
        const QStringList escrita = fixture::TransacoesDeEscrita(outra);
        EXPECT_TRUE(escrita.isEmpty())
            << r.text.toStdString() << ": " << escrita.join(QStringLiteral(", ")).toStdString();
        // Keeps the text before the first "\r": the replace question, "... para a
        // Importação!!!\r\nDeseja realmente continuar?", is noted up to "Importação!!!", and an
        // error box without its details.
        vistas << r.text.section(QLatin1Char('\r'), 0, 0);
        return (r.buttons & Dlg::Yes) ? int(Dlg::ResultYes) : int(Dlg::ResultOk);
    });
    // The order of the cases matters, since they share one database: the deletion comes last,
    // after a load that stored the month. The first case shows that the replace question is asked
    // even for a month with nothing loaded.
    const struct
    {
        const char *nome;
        // Held as a function so that the load runs in the loop below, after the list of boxes has
        // been cleared, and not while the table is being built.
        std::function<bool()> carga;
        QStringList caixas; // the boxes of the load, the question first
    } casos[] = {
        { "good load", [&] { return carrega(amostra(QStringLiteral("a.xml")), 2, 5); },
            { QStringLiteral(
                  "O dados já incluidos de CONTAS CORRENTES do mês de MAIO pertencente a entidade CÂMARA "
                  "serão excluídos para a Importação!!!"),
                QStringLiteral("Registros do XML Gravados com Sucesso!!!") } },
        { "refused row",
            [&] {
                // The edit is made on a copy, because the next case needs `bruto` unchanged.
                return carrega(
                    escreve(QStringLiteral("recusada.xml"),
                        QByteArray(bruto).replace("<ContaCorrente>56789<", "<ContaCorrente>99999<")),
                    2, 5);
            },
            { QStringLiteral(
                  "O dados já incluidos de CONTAS CORRENTES do mês de MAIO pertencente a entidade CÂMARA "
                  "serão excluídos para a Importação!!!"),
                QStringLiteral("Erro ao Gravar os Registros do XML!!!") } },
        { "file of another entity",
            [&] {
                return carrega(escreve(QStringLiteral("alheia.xml"),
                                   QByteArray(bruto).replace("<gen:Entidade>20<", "<gen:Entidade>10<")),
                    2, 5);
            },
            { QStringLiteral(
                  "O dados já incluidos de CONTAS CORRENTES do mês de MAIO pertencente a entidade CÂMARA "
                  "serão excluídos para a Importação!!!"),
                QStringLiteral("XML selecionado não pertence a Entidade selecionada!!!") } },
        { "descriptor row refused",
            [&] {
                // Created inside the case and not at the start of the test, since it would make
                // the earlier good load fail. It stays active for the deletion that follows, which
                // must succeed all the same.
                base.connection().exec(QStringLiteral("CREATE EXCEPTION E_DESCRITOR 'descritor recusado'"));
                base.connection().exec(
                    QStringLiteral("CREATE TRIGGER DESCRITOR_RECUSA FOR DESCRITOR ACTIVE BEFORE INSERT AS "
                                   "BEGIN IF (NEW.ENTIDADE_PLAV = 5) THEN EXCEPTION E_DESCRITOR; END"));
                return carrega(amostra(QStringLiteral("b.xml")), 2, 5);
            },
            { QStringLiteral(
                  "O dados já incluidos de CONTAS CORRENTES do mês de MAIO pertencente a entidade CÂMARA "
                  "serão excluídos para a Importação!!!"),
                QStringLiteral("Atenção: O seguinte erro ocorreu: "),
                QStringLiteral("Erro ao Gravar os Registros do XML!!!") } },
        { "deleted month", [&] { return exclui(2, 5); },
            { QStringLiteral(
                  "Deseja realmente excluir os registros de CONTAS CORRENTES referente ao mês de MAIO "
                  "pertencente a entidade CÂMARA?"),
                QStringLiteral("Registros do Excluídos com Sucesso!!!") } },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        vistas.clear();
        c.carga();
        // The whole list is compared, so a missing box, one too many or a change of order fails
        // the case.
        EXPECT_EQ(vistas, c.caixas);
    }
}

// Each case spoils one choice and leaves the others good, so the message can come from that check
// alone. Confirma is called directly with choices made by hand.
TEST_F(TransacaoTest, EarlyChecksStopWithTheirMessageAndChangeNothing)
{
    struct Caso
    {
        // 2 is the current accounts; -1 is what a combo box with nothing selected gives.
        int tipo;
        // Counted from 1, so 5 is May and 0 means no month chosen.
        int mes;
        const char *entidade;
        bool comArquivo;
        const char *mensagem;
    };
    // The entity is tried in two ways: a single blank counts as not informed, while 7 is informed
    // but has no Treska code to go with it.
    const Caso casos[] = { { -1, 5, "5", true, "Informe o Tipo de Arquivo!!!" }, { 2, 0, "5", true, "Informe o Mês de Referência!!!" },
        { 2, 5, " ", true, "Informe a Entidade do PLAV!!!" },
        { 2, 5, "7", true, "Informe o Código do Treska para a Entidade 7 !!!" },
        { 2, 5, "5", false, "Informe o Arquivo XML de CONTAS CORRENTES!!!" } };
    for (const Caso &c : casos) {
        DialogService::clearHistory();
        TdmCarregaXML::Escolha e;
        e.OPERACAO = QStringLiteral("I");
        e.tipo = c.tipo;
        e.mes = c.mes;
        e.entidade = QString::fromLatin1(c.entidade);
        e.arquivo = c.comArquivo ? amostra(QStringLiteral("a.xml")) : QString();
        EXPECT_FALSE(dm().Confirma(e));
        // Equality with a list of one text also proves that the load stopped at the first box,
        // without a question or a closing error after it.
        EXPECT_EQ(textos(), QStringList { QString::fromUtf8(c.mensagem) });
    }
    EXPECT_EQ(linhasTotais(), 0);
}

// Nothing was loaded before, so any row found afterwards would come from the load that was
// declined.
TEST_F(TransacaoTest, NoToTheQuestionLoadsNothing)
{
    respostas[QStringLiteral("O dados já incluidos de CONTAS CORRENTES do mês de MAIO pertencente a entidade CÂMARA "
                             "serão excluídos para a Importação!!!\r\nDeseja realmente continuar?")]
        = Dlg::ResultNo;
    EXPECT_FALSE(carrega(amostra(QStringLiteral("a.xml")), 2, 5));
    EXPECT_EQ(linhasTotais(), 0);
}

// The server goes away while the user reads the question: the "Sim" meets a lost connection, told in
// the application handler's one box; the earlier load stays, and the next load works.
TEST_F(TransacaoTest, AConnectionLostAtTheQuestionIsToldOnceAndTheNextLoadWorks)
{
    carregaPrimeiro();
    const qint64 antes = linhasTotais();
    // A read of the action under way stays open, so that the loss is met as a stopped server's.
    std::unique_ptr<db::Query> preso;
    bool cortou = false;
    ScopedDialogAnswerer corte([&](const DialogRequest &r) {
        // Cuts the connection at the first question alone. The answerer stays in force for the
        // second load below, whose question must simply be answered with Yes.
        if (!cortou && r.text.contains(QStringLiteral("Deseja realmente continuar?"))) {
            cortou = true;
            // The application's connection is asked for its own attachment number, and the
            // fixture's connection then ends that attachment from outside.
            preso = std::make_unique<db::Query>(DM->Conexao, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
            preso->open();
            const qint64 anexo = preso->field(0).asInt64();
            EXPECT_TRUE(fixture::EncerraAnexo(base.connection(), anexo));
            // Drops the question itself, so that the count of one below covers just what is shown
            // after the loss.
            DialogService::clearHistory();
        }
        return (r.buttons & Dlg::Yes) ? int(Dlg::ResultYes) : int(Dlg::ResultOk);
    });
    try {
        // The load is expected to throw here. Returning at all, with either result, is a failure,
        // which the next line records.
        carrega(amostra(QStringLiteral("a.xml")), 2, 5);
        ADD_FAILURE() << "the load went on without its connection";
    } catch (...) {
        // No event loop stands between this call and the test, so the exception is handed to the
        // application's handler by hand; the box it shows is the one counted below.
        TrataExcecaoAplicacao(std::current_exception());
    }
    // The open query belongs to the ended attachment, so it is released before the connection is
    // used again.
    preso.reset();
    ASSERT_TRUE(cortou);
    ASSERT_EQ(textos().size(), 1) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("A conexão com a base de dados foi perdida!")))
        << textos()[0].toStdString();
    EXPECT_EQ(linhasTotais(), antes);

    DialogService::clearHistory();
    // The next load stands for a new action of the user, and no click announces it here, so the
    // test does.
    db::Connection::startUserAction();
    EXPECT_TRUE(carrega(amostra(QStringLiteral("b.xml")), 2, 5)) << textos().join(QLatin1Char('|')).toStdString();
    // The same sample replaces itself, so a load that works also leaves the total where it was.
    EXPECT_EQ(linhasTotais(), antes);
}

TEST_F(TransacaoTest, DeletingAMonthLeavesItNotLoaded)
{
    carregaPrimeiro();
    // A row of April for the same entity and year, which the deletion of May must leave alone.
    base.insert("ADP_CCR_DISPONIBILIDADE", { { "CODIGO", 0 }, { "ENTIDADE_PLAV", 5 }, { "MES", "04" }, { "EXERC", "2024" } });
    ASSERT_TRUE(exclui(2, 5));
    EXPECT_TRUE(mostrou(QStringLiteral("Deseja realmente excluir os registros de CONTAS CORRENTES referente ao mês de MAIO "
                                       "pertencente a entidade CÂMARA?")));
    EXPECT_TRUE(mostrou(QStringLiteral("Registros do Excluídos com Sucesso!!!")));
    // The sample brings two rows of May to this table; with the one of April there were three, and
    // one must remain.
    EXPECT_EQ(base.count("ADP_CCR_DISPONIBILIDADE"), 1);
    EXPECT_EQ(base.count("ADP_CCR_PAGEMPENHO"), 0);
    EXPECT_EQ(base.count("DESCRITOR"), 0);
    // April's row was put in without a DESCRITOR row, and it does not make April count as a loaded
    // month.
    EXPECT_TRUE(dm().MesesCarregados(QStringLiteral("5"), 2).isEmpty());
}

TEST_F(TransacaoTest, AMissingSchemaIsAskedForAndACancelLoadsNothing)
{
    PreencheNomesXSD(QStringLiteral("2024"));
    QString pedido;
    // Stands in for the user looking for the schema: it notes the path asked for and returns no
    // file, which is a cancel.
    dm().localizaEsquema = [&pedido](const QString &procurado) {
        pedido = procurado;
        return QString();
    };
    // The sample becomes a closing file of the previous year: 2023 in place of 2024, and the root
    // element with the suffix "_14", to match the month 14 passed to the load below.
    const QString arquivo = amostra(QStringLiteral("a.xml"),
        { { QStringLiteral(">2024<"), QStringLiteral(">2023<") },
            { QStringLiteral("DetalheMovimentoMensal"), QStringLiteral("DetalheMovimentoMensal_14") } });
    dm().XMLANTERIOR = true;
    // The previous exercise's closing schema is not among the test schemas.
    EXPECT_FALSE(carrega(arquivo, 2, 14));
    EXPECT_TRUE(mostrou(QStringLiteral("Localize o arquivo "))) << textos().join(QLatin1Char('|')).toStdString();
    // The message names the schema and the folder it was looked for in.
    const QString aviso = textos().filter(QStringLiteral("Localize o arquivo ")).join(QString());
    EXPECT_TRUE(aviso.contains(QStringLiteral("\"TRESKA_CONTASCORRENTES_14_2023_A.XSD\" não foi encontrado na pasta de "
                                              "esquemas \"%1\"")
                                   .arg(QDir::toNativeSeparators(QStringLiteral(TRESKA_IMPORT_TEST_DATA "/xsdoficial")))))
        << aviso.toStdString();
    // The look-up is given the full path, sub-folder included and with forward slashes, while the
    // box above shows the schema folder with the platform's separators.
    EXPECT_TRUE(pedido.endsWith(QStringLiteral("dadoscontabeis/TRESKA_CONTASCORRENTES_14_2023_A.XSD"))) << pedido.toStdString();
    // The file was never judged: the run says the validation was cancelled, not that the file has errors.
    EXPECT_TRUE(mostrou(QStringLiteral("Operação Cancelada!!!\rA validação foi cancelada"))) << textos().join(QLatin1Char('|')).toStdString();
    // Both endings begin with "Operação Cancelada!!!", so the text after the "\r" is what tells
    // them apart.
    EXPECT_FALSE(mostrou(QStringLiteral("Operação Cancelada!!!\rArquivo com Erros")));
    EXPECT_EQ(linhasTotais(), 0);
}

// A schema folder without the court's sub-folder yet: the look-up opens in the schema folder itself.
TEST_F(TransacaoTest, TheSchemaLookUpOpensInTheSchemaFolder)
{
    PreencheNomesXSD(QStringLiteral("2024"));
    QTemporaryDir esquemas;
    ASSERT_TRUE(esquemas.isValid());
    {
        // Opening with WriteOnly empties the file, so the schema path becomes its sole setting.
        // The block closes it before the load, so that the bytes are on disk by then.
        QFile ini(m_config.filePath(QStringLiteral("TRESKA.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[PATH]\r\nXSDOFICIAL=" + esquemas.path().toUtf8() + "/\r\n");
    }
    QString pedido;
    dm().localizaEsquema = [&pedido](const QString &procurado) {
        pedido = procurado;
        return QString();
    };
    EXPECT_FALSE(carrega(amostra(QStringLiteral("a.xml")), 2, 5));
    // The temporary folder is empty, so the path asked for must have the schema folder itself as
    // its parent, not "dadoscontabeis" inside it as in the test before.
    EXPECT_EQ(QFileInfo(pedido).absolutePath(), QFileInfo(esquemas.path()).absoluteFilePath()) << pedido.toStdString();
    EXPECT_TRUE(pedido.endsWith(QStringLiteral(".XSD"))) << pedido.toStdString();
    EXPECT_EQ(linhasTotais(), 0);
}

// An empty or cut file is told as such (the parser itself calls both "extra content"), and an invalid
// file's cause reads in Portuguese first; nothing is stored.
TEST_F(TransacaoTest, EmptyOrCutFilesAreToldAsSuch)
{
    carregaPrimeiro();
    const qint64 antes = linhasTotais();
    QByteArray bruto;
    {
        QFile f(amostra(QStringLiteral("bruto.xml")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bruto = f.readAll();
    }
    const QString vazio = QStringLiteral("está vazio.");
    const QString cortado = QStringLiteral("O arquivo termina antes do fim do documento: está incompleto");
    struct Caso
    {
        const char *nome;
        QByteArray texto;
        QString mensagem;
    };
    // The cuts fall in different places: half way through; after "<gen:", the first 5 characters
    // of a start tag, so inside its name; and 30 bytes before the end, where the root is left
    // unclosed. That last cut is repeated with line breaks after it, which must not hide that the
    // file is incomplete.
    const Caso casos[] = {
        { "zero bytes", QByteArray(), vazio },
        { "brancos", QByteArray(" \r\n\t\n"), vazio },
        { "cortado no meio", bruto.left(bruto.size() / 2), cortado },
        { "cortado numa marca", bruto.left(bruto.indexOf("<gen:Entidade>") + 5), cortado },
        { "cortado no fim", bruto.left(bruto.size() - 30), cortado },
        { "cortado e com brancos", bruto.left(bruto.size() - 30) + "\r\n\r\n", cortado },
        { "bytes aleatorios", BytesAleatorios(), QStringLiteral("não é um arquivo XML") },
    };
    for (const Caso &c : casos) {
        DialogService::clearHistory();
        const QString arquivo = escreve(QString::fromLatin1(c.nome) + QStringLiteral(".xml"), c.texto);
        EXPECT_FALSE(carrega(arquivo, 2, 5)) << c.nome;
        const QString todos = textos().join(QLatin1Char('|'));
        EXPECT_TRUE(todos.contains(c.mensagem)) << c.nome << ": " << todos.toStdString();
        // Neither the parser's English wording nor its translation may appear, as both would send
        // the user looking for surplus text in a file that lacks some.
        EXPECT_FALSE(todos.contains(QStringLiteral("conteúdo depois do fim"), Qt::CaseInsensitive)) << c.nome;
        EXPECT_FALSE(todos.contains(QStringLiteral("Extra content"))) << c.nome;
        // The blank files must be called empty; the cut ones and the random bytes do have content
        // and must not be.
        if (c.mensagem != vazio) {
            EXPECT_FALSE(todos.contains(QStringLiteral("vazio"))) << c.nome << ": " << todos.toStdString();
        }
        EXPECT_EQ(linhasTotais(), antes) << c.nome;
        EXPECT_FALSE(DM->Conexao.inTransaction()) << c.nome;
    }
    // A well-formed file that breaks the schema: the cause in Portuguese alone, the elements named as
    // the file writes them (its default namespace: no prefix).
    DialogService::clearHistory();
    EXPECT_FALSE(carrega(escreve(QStringLiteral("esquema.xml"),
                             QByteArray(bruto).replace("<Descritor>", "<Cabecalho>").replace("</Descritor>", "</Cabecalho>")),
        2, 5));
    const QString invalido = textos().filter(QStringLiteral("Arquivo inválido!")).join(QString());
    // "CAUSA DO ERRO:" has 14 characters, so `causa` begins right after the label, and the checks
    // below do not see the rest of the box.
    const QString causa = invalido.mid(invalido.indexOf(QStringLiteral("CAUSA DO ERRO:")) + 14);
    EXPECT_TRUE(causa.startsWith(QStringLiteral("Elemento '"))) << invalido.toStdString();
    EXPECT_TRUE(causa.startsWith(QStringLiteral("Elemento 'Cabecalho': elemento não esperado nesta posição; esperado: "
                                                "( Descritor )")))
        << invalido.toStdString();
    // "Element '" does not match the Portuguese "Elemento '", where an "o" comes before the space.
    // "{http" would be a namespace written out in front of an element's name.
    for (const char *ingles : { "Element '", "expected", "{http" })
        EXPECT_FALSE(causa.contains(QLatin1String(ingles))) << invalido.toStdString();
    EXPECT_EQ(linhasTotais(), antes);
}

TEST_F(TransacaoTest, AmpersandsAndReferencesReachTheRowsAsWritten)
{
    // The replacements are made in the raw text of the file. "P&G" therefore puts a bare ampersand
    // there, which strict XML does not allow, while "&amp;" and "&#193;" are proper references.
    const QString arquivo = copia(QStringLiteral("gerador/cadastros_normal.xml"), QStringLiteral("CADASTROS_MAIO.xml"),
        { { QStringLiteral("Movimento Geral"), QStringLiteral("Movimento P&G") },
            { QStringLiteral("Agencia Vila"), QStringLiteral("Agencia &amp; Vila &#193;") } });
    ASSERT_TRUE(carrega(arquivo, 0, 5, QStringLiteral("1"))) << textos().join(QLatin1Char('|')).toStdString();
    // The bare ampersand is stored as it was typed, and the references as the characters they
    // stand for: "&amp;" becomes "&" and "&#193;" becomes "Á", character 193.
    EXPECT_EQ(base.count("ADP_CAD_BANCARIO", "NOMECONTACORRENTE = 'Movimento P&G'"), 1);
    EXPECT_EQ(base.count("ADP_CAD_BANCARIO", "NOMEAGENCIA = 'Agencia & Vila Á'"), 1);
}

} // namespace
