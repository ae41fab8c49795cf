// Re-send marks on the staging tables (month codes "01" to "13" by CODIGO) and the two forms of the
// joint package's re-send road, offscreen.
#include "cargatestbase.h"

#include "import/relacionareenvio.h"
#include "import/tfrmreenvioentidade.h"
#include "import/tfrmrelacionareenvio.h"
#include "monthly/generator/documentomensal.h"
#include "ui/frmpesquisaempresa.h"
#include "ui/dbgrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Marks staged rows for a re-send month through RelacionaReenvio, then drives the two forms that
// do the same for a user. The constructor stages three rows: 1 (entity 5) and 2 (entity 6)
// unmarked, 3 (entity 5) marked for March; the counts below rest on these. marca reads a mark
// straight from the table, past the class under test. Month arguments and combo indexes count from
// zero, while the stored mark is two digits from 01, so index 12 is stored as 13. Modal windows
// are answered by a hook or a timer.
class RelacionaReenvioTest : public CargaTest
{
public:
    RelacionaReenvioTest()
    {
        mainModule(2024);
        m_marcas = std::make_unique<RelacionaReenvio>(DM->Conexao);
        int codigo = 1;
        for (const auto &[entidade, reenvio] : std::vector<std::pair<int, QVariant>> {
                 { 5, QVariant() }, { 6, QVariant() }, { 5, QStringLiteral("03") } })
            base.insert("ADP_CAD_APLICACAO",
                { { "CODIGO", codigo++ }, { "ENTIDADE_PLAV", entidade }, { "EXERC", "2024" }, { "MES", "01" },
                    { "FIXO", "110" }, { "VARIAVEL", "0" }, { "NOME", QStringLiteral("GERAL %1").arg(entidade) },
                    { "FUNDEB", "N" }, { "OPERACAO", "INCLUSAO" }, { "REENVIO", reenvio } });
    }
    QVariant marca(int codigo)
    {
        return valor(QStringLiteral("SELECT REENVIO FROM ADP_CAD_APLICACAO WHERE CODIGO = :C"), { { "C", codigo } });
    }
    std::unique_ptr<RelacionaReenvio> m_marcas;
};

// The same index picks the table in RelacionaReenvio and the entry in COMBOTIPO, so the two have
// to keep one order; index 0 is ADP_CAD_FORNECEDOR in the form.
constexpr int Aplicacao = 4;

TEST_F(RelacionaReenvioTest, MarkingMovesUnmarkingClearsAndTheListShowsEveryEntity)
{
    m_marcas->Marca(Aplicacao, 1, 12); // "Encerramento"
    m_marcas->Marca(Aplicacao, 2, 12);
    EXPECT_EQ(marca(1).toString(), QStringLiteral("13"));
    ClientDataSet lista(&DM->Conexao);
    m_marcas->Marcados(lista, Aplicacao, 12);
    EXPECT_EQ(lista.recordCount(), 2); // entities 5 and 6 alike

    // Row 3 leaves March, so index 2 lists nothing, and month 12 then has rows 1, 2 and 3.
    // Unmarking row 1 leaves the 2 counted at the end.
    m_marcas->Marca(Aplicacao, 3, 12); // was March: moves
    m_marcas->Marca(Aplicacao, 3, 12); // twice: still one mark
    m_marcas->Marcados(lista, Aplicacao, 2);
    EXPECT_TRUE(lista.isEmpty());
    m_marcas->Desmarca(Aplicacao, 1);
    EXPECT_FALSE(marca(1).isValid() && !marca(1).isNull());
    m_marcas->Marcados(lista, Aplicacao, 12);
    EXPECT_EQ(lista.recordCount(), 2);
}

TEST_F(RelacionaReenvioTest, TheSearchOffersTheRegistersColumnsAndBindsTheText)
{
    const QStringList campos = m_marcas->Campos(Aplicacao);
    EXPECT_TRUE(campos.contains(QStringLiteral("NOME")));
    EXPECT_TRUE(campos.contains(QStringLiteral("CODIGO")));
    for (const char *fora : { "REENVIO", "MES", "EXERC", "ENTIDADE_TRESKA", "OPERACAO" })
        EXPECT_FALSE(campos.contains(QLatin1String(fora))) << fora;
    EXPECT_TRUE(std::is_sorted(campos.begin(), campos.end()));

    ClientDataSet lista(&DM->Conexao);
    // The text matches inside the value: L 6 is found in GERAL 6 and not in GERAL 5.
    m_marcas->Pesquisa(lista, Aplicacao, QStringLiteral("NOME"), QStringLiteral("L 6"));
    EXPECT_EQ(lista.recordCount(), 1);
    // As a bound value this is a plain text that no NOME contains. Pasted into the statement, its
    // quote would end the literal and change the condition.
    m_marcas->Pesquisa(lista, Aplicacao, QStringLiteral("NOME"), QStringLiteral("' OR 1=1 --"));
    EXPECT_TRUE(lista.isEmpty());
    for (const QString &vazio : { QString(), QStringLiteral("   ") }) {
        m_marcas->Pesquisa(lista, Aplicacao, QStringLiteral("NOME"), vazio);
        EXPECT_EQ(lista.recordCount(), 3);
    }
    m_marcas->Pesquisa(lista, Aplicacao, QString(), QStringLiteral("GERAL"));
    EXPECT_EQ(lista.recordCount(), 3);
    // A column is part of the text: only the catalogue's names are taken.
    EXPECT_THROW(m_marcas->Pesquisa(lista, Aplicacao, QStringLiteral("NOME = NOME OR 1"), QStringLiteral("X")),
        std::invalid_argument);
}

TEST_F(RelacionaReenvioTest, TheMarkingFormAddsThePickedRowAndRemovesTheCurrentOneOffscreen)
{
    TFrmRelacionaReenvio f;
    // With neither combo chosen the month is asked for first, and the type once the month is set.
    f.RzBitBtn3Click();
    EXPECT_TRUE(mostrou(QStringLiteral("Selecione um Mês de Referência Antes")));
    f.RzMes->setCurrentIndex(12);
    f.RzBitBtn3Click();
    EXPECT_TRUE(mostrou(QStringLiteral("Selecione um Tipo de Cadastro Antes")));
    f.RzBitBtn1Click(); // nothing listed: nothing happens
    // Choosing the entry is enough to set TABELA and load the list. It is empty because the one
    // marked row is March's, not the closing month's.
    f.COMBOTIPO->setCurrentIndex(Aplicacao);
    EXPECT_EQ(f.TABELA, QStringLiteral("ADP_CAD_APLICACAO"));
    EXPECT_TRUE(f.CdsAux.isEmpty());

    // Stands in for showing the search window and returns the dialog's result. The search leaves
    // one row, GERAL 6, as the current one, and accepting marks it, which is why row 2 gets 13.
    f.mostraPesquisa = [](TFrmAdpCad &p) {
        EXPECT_EQ(p.RzCampo->itemText(0), QString());
        p.RzCampo->setCurrentText(QStringLiteral("NOME"));
        p.Edit1->setText(QStringLiteral("L 6"));
        p.RzBitBtn3Click();
        return int(QDialog::Accepted);
    };
    f.RzBitBtn3Click();
    EXPECT_EQ(marca(2).toString(), QStringLiteral("13"));
    EXPECT_EQ(f.CdsAux.recordCount(), 1);

    f.mostraPesquisa = [](TFrmAdpCad &) { return int(QDialog::Rejected); };
    f.RzBitBtn3Click();
    EXPECT_EQ(f.CdsAux.recordCount(), 1);

    f.RzBitBtn1Click();
    EXPECT_TRUE(marca(2).isNull());
    EXPECT_TRUE(f.CdsAux.isEmpty());
}

// The list shows the columns of the staged table chosen last, with that table's values.
TEST_F(RelacionaReenvioTest, TheListShowsTheColumnsOfTheTypeChosenLastOffscreen)
{
    base.insert("ADP_CAD_FORNECEDOR", { { "CODIGO", 1 }, { "ENTIDADE_PLAV", 5 }, { "EXERC", "2024" }, { "MES", "02" },
        { "TIPO", "02" }, { "NUMERO", "12345678000195" }, { "NOME", "PAPELARIA" }, { "OPERACAO", "INCLUSAO" },
        { "REENVIO", "02" } });
    const auto titulos = [](const TDBGrid *g) {
        QStringList t;
        for (int i = 0; i < g->model()->columnCount(); ++i)
            t << g->model()->headerData(i, Qt::Horizontal).toString();
        return t;
    };
    // Finds the column by its title and reads the first row. The fallback text equals no expected
    // value, so an absent column fails the comparison and says why.
    const auto celula = [](const TDBGrid *g, const QString &titulo) {
        for (int i = 0; i < g->model()->columnCount(); ++i)
            if (g->model()->headerData(i, Qt::Horizontal).toString() == titulo)
                return g->model()->index(0, i).data().toString();
        return QStringLiteral("(sem coluna)");
    };
    TFrmRelacionaReenvio f;
    f.RzMes->setCurrentIndex(1); // February
    f.COMBOTIPO->setCurrentIndex(0);
    EXPECT_TRUE(titulos(f.wwDBGrid1).contains(QStringLiteral("FORNECIMENTO")));
    EXPECT_EQ(celula(f.wwDBGrid1, QStringLiteral("NUMERO")), QStringLiteral("12345678000195"));

    // No application row is marked for February yet, so the list has no row until the search below
    // marks row 2.
    f.COMBOTIPO->setCurrentIndex(Aplicacao);
    f.mostraPesquisa = [](TFrmAdpCad &p) {
        p.RzCampo->setCurrentText(QStringLiteral("NOME"));
        p.Edit1->setText(QStringLiteral("L 6"));
        p.RzBitBtn3Click();
        return int(QDialog::Accepted);
    };
    f.RzBitBtn3Click();
    const QStringList aplicacao = titulos(f.wwDBGrid1);
    for (const char *campo : { "FIXO", "VARIAVEL", "NOME", "FUNDEB" })
        EXPECT_TRUE(aplicacao.contains(QLatin1String(campo))) << campo;
    for (const char *campo : { "NUMERO", "FORNECIMENTO", "CIDADE" })
        EXPECT_FALSE(aplicacao.contains(QLatin1String(campo))) << campo;
    ASSERT_EQ(f.wwDBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(celula(f.wwDBGrid1, QStringLiteral("FIXO")), QStringLiteral("110"));
    EXPECT_EQ(celula(f.wwDBGrid1, QStringLiteral("NOME")), QStringLiteral("GERAL 6"));
}

// "Relaciona Cadastros" opens the marking form on the re-send form's month.
TEST_F(RelacionaReenvioTest, TheMarkingFormOpensOnTheReSendFormsMonthOffscreen)
{
    TFrmReenvioEntidade f;
    for (const int mes : { -1, 2, 12 }) {
        SCOPED_TRACE(mes);
        f.RzMes->setCurrentIndex(mes);
        // -2 is none of the indexes tried, so the comparison fails if the marking form was not the
        // window found, also when -1 is expected.
        int aberto = -2;
        // Queued before the click, because the click does not return while the modal form is open.
        // The form's own event loop runs the timer, which reads the month and closes it.
        QTimer::singleShot(0, [&aberto] {
            if (auto *m = qobject_cast<TFrmRelacionaReenvio *>(QApplication::activeModalWidget())) {
                aberto = m->RzMes->currentIndex();
                m->close();
            }
        });
        f.RzBitBtn3->click();
        EXPECT_EQ(aberto, mes);
    }
}

// A code the look-up does not offer opens it with why, above the entities it does offer.
TEST_F(RelacionaReenvioTest, AnEntityNotOfferedIsToldWhyInTheLookUpOffscreen)
{
    // The order matters: first all entities go to N, then 5 to S. Entity 1 stays at N and is still
    // left out as the main one, which leaves 6 and 7 on offer.
    base.connection().exec(QStringLiteral("UPDATE TABEMPRESA SET GERA_TRESKA = 'N'"));
    base.connection().exec(QStringLiteral("UPDATE TABEMPRESA SET GERA_TRESKA = 'S' WHERE EMPRESA = 5"));
    const struct
    {
        const char *digitado;
        const char *motivo;
    } casos[] = {
        { "5", "A entidade 5 (CÂMARA) gera os seus arquivos no pacote conjunto" },
        { "1", "A entidade 1 (PREFEITURA) é a entidade principal" },
        { "99", "A entidade 99 não está cadastrada." },
    };
    TFrmReenvioEntidade f;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        QString nota;
        QStringList oferecidas;
        QTimer::singleShot(0, [&] {
            if (auto *p = qobject_cast<TFrmPesquisaEmpresa *>(QApplication::activeModalWidget())) {
                // isVisibleTo asks whether the label would show with its window, so a note that is
                // set but hidden counts as empty.
                nota = p->LblNota->isVisibleTo(p) ? p->LblNota->text() : QString();
                for (p->cdsLocEmpresa.first(); !p->cdsLocEmpresa.eof(); p->cdsLocEmpresa.next())
                    oferecidas << p->cdsLocEmpresa.field(QStringLiteral("EMPRESA")).asString();
                // Leaving without a choice is what keeps Entidade empty in the last check.
                p->reject();
            }
        });
        f.editempresa->setText(QString::fromLatin1(c.digitado));
        f.editempresaExit();
        EXPECT_TRUE(nota.startsWith(QString::fromUtf8(c.motivo))) << nota.toStdString();
        EXPECT_TRUE(nota.contains(QStringLiteral("São oferecidas as entidades que não geram os seus arquivos no pacote "
                                                 "conjunto.")))
            << nota.toStdString();
        oferecidas.sort();
        EXPECT_EQ(oferecidas, QStringList({ QStringLiteral("6"), QStringLiteral("7") }));
        EXPECT_TRUE(f.Entidade.isEmpty());
    }
}

TEST_F(RelacionaReenvioTest, TheReSendFormChecksItsChoicesAndWritesTheFileOffscreen)
{
    QFile ini(m_config.filePath(QStringLiteral("TRESKA.INI")));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("[12.345.678/0001-95]\r\nDIR2024=" + m_arquivos.path().toUtf8() + "/\r\nSIAFI_CODIGO="
        + QByteArray(29, 'X') + "6291\r\n");
    ini.close();
    // Row 2 is entity 6, so the file of entity 5 takes row 1 alone: that is the 1 shown beside
    // CodigoAplicacao below. Row 3 keeps March.
    base.connection().exec(QStringLiteral("UPDATE ADP_CAD_APLICACAO SET REENVIO = '01' WHERE CODIGO IN (1, 2)"));

    TFrmReenvioEntidade f;
    f.btngerarClick();
    EXPECT_TRUE(mostrou(QStringLiteral("Informe o Mês de Referência!!! ")));
    f.RzMes->setCurrentIndex(0);
    f.btngerarClick();
    EXPECT_TRUE(mostrou(QStringLiteral("Informe a Entidade a ser Gerada!!!")));

    f.editempresa->setText(QStringLiteral("5"));
    f.editempresaExit();
    EXPECT_EQ(f.Entidade, QStringLiteral("5"));
    EXPECT_EQ(f.labelempresa->text(), QStringLiteral("CÂMARA")) << "the code is in the field beside it";

    // The history still holds the two refusals above, and the next check compares the whole list.
    DialogService::clearHistory();
    f.btngerarClick();
    EXPECT_EQ(textos(),
        QStringList({ QStringLiteral("Arquivo Gerado com Sucesso!!!"),
            QStringLiteral("O ARQUIVO DEVERÁ SER ENVIADO PELO USUÁRIO TRESKA DA ENTIDADE 5 CÂMARA!!!") }));
    // Descritor and the nine kinds, with Descritor at 0 and CodigoAplicacao at 1.
    EXPECT_EQ(f.lstArqs->topLevelItemCount(), 10);
    EXPECT_EQ(f.lstArqs->topLevelItem(1)->text(1), QStringLiteral("1"));
    EXPECT_EQ(f.lstArqs->topLevelItem(1)->text(2), QStringLiteral("CodigoAplicacao"));
    EXPECT_TRUE(QFile::exists(
        m_arquivos.filePath(QStringLiteral("CadastrosContabeis_A_Reenvio_entidade_plav_5_2024_Janeiro.XML"))));

    const QString arquivo = m_arquivos.filePath(
        QStringLiteral("CadastrosContabeis_A_Reenvio_entidade_plav_5_2024_Janeiro.XML"));
    // A file the disk refuses (its name is a folder's) is one box with its reason; the collector is not
    // blamed for a cause that is not a file in use.
    ASSERT_TRUE(QFile::rename(arquivo, arquivo + QStringLiteral(".bak")));
    // A folder under the output's name makes creating the file fail, whatever rights the test runs
    // with. The earlier file is moved aside first and put back after, since the name can belong to
    // one of them at a time.
    ASSERT_TRUE(QDir().mkdir(arquivo));
    DialogService::clearHistory();
    f.btngerarClick();
    ASSERT_EQ(textos().size(), 1) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("Não foi possível criar o arquivo")))
        << textos()[0].toStdString();
    EXPECT_TRUE(textos()[0].endsWith(QStringLiteral("\": o nome é de uma pasta."))) << textos()[0].toStdString();
    // rmdir removes an empty folder only, so this also shows that the failed run put nothing
    // inside.
    ASSERT_TRUE(QDir().rmdir(arquivo));
    ASSERT_TRUE(QFile::rename(arquivo + QStringLiteral(".bak"), arquivo));

    // An entity without a court code is an error, not a file of entity 0; the file of the earlier run
    // stays as it was.
    QFile anterior(arquivo);
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    const QByteArray antes = anterior.readAll();
    // Closed because the form works on the same path, and because the second open on this object
    // would fail if it were still open.
    anterior.close();
    base.connection().exec(QStringLiteral("UPDATE TABEMPRESA SET CODTRESKA = NULL WHERE EMPRESA = 5"));
    DialogService::clearHistory();
    f.btngerarClick();
    ASSERT_EQ(textos().size(), 1) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(mostrou(QStringLiteral("A entidade 5 (CÂMARA) não possui o código")));
    EXPECT_FALSE(mostrou(QStringLiteral("Arquivo Gerado com Sucesso")));
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), antes);
}

} // namespace
