// The loader form offscreen: the mode buttons, the locked choices of its two special openers, a load
// through "&Confirmar" that resets the form, and the monthly form's button that opens it.
#include "cargatestbase.h"

#include "import/registraimportacao.h"
#include "import/tfrmcarregaxml.h"
#include "db/connection.h"
#include "db/query.h"
#include "monthly/generator/construtoresmensais.h"
#include "shell/tdm.h"
#include "shell/treskaapplication.h"
#include "support/cortaconexao.h"
#include "support/bytesaleatorios.h"
#include "ui/frmaguarde.h"
#include "ui/uitesthelpers.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

struct FormCargaWidgetTest : CargaTest
{
    FormCargaWidgetTest() { mainModule(2024); }

    // Inserir, then the chamber's current accounts of May, as the user picks them.
    static void escolheCorrentesDeMaio(TFrmCarregaXML &form)
    {
        form.BtnIncluir->click();
        form.ArqRef->setCurrentIndex(2);
        form.MesRef->setCurrentIndex(4);
        form.EdtEntidade->setText(QStringLiteral("5"));
        form.EdtEntidadeExit();
    }
};

TEST_F(FormCargaWidgetTest, InsertChooseAndConfirmLoadsTheFileAndResetsTheForm)
{
    TFrmCarregaXML form;
    form.show();
    EXPECT_FALSE(form.BtnOk->isEnabled());
    EXPECT_EQ(form.BtnCancel->text(), QStringLiteral("Fecha&r"));
    form.BtnIncluir->click();
    EXPECT_EQ(form.OPERACAO, QStringLiteral("I"));
    EXPECT_TRUE(form.btnlocal->isEnabled());
    EXPECT_FALSE(form.BtnIncluir->isEnabled());
    EXPECT_EQ(form.BtnCancel->text(), QStringLiteral("Cancela&r"));
    form.ArqRef->setCurrentIndex(2);
    form.MesRef->setCurrentIndex(4);
    form.EdtEntidade->setText(QStringLiteral("5"));
    form.EdtEntidadeExit();
    EXPECT_EQ(form.LblEntidade->text(), QStringLiteral("CÂMARA"));
    EXPECT_TRUE(form.PMeses->isVisibleTo(&form));
    EXPECT_FALSE(form.Mes[4]->property("carregado").toBool());

    const QString arquivo = copia(QStringLiteral("correntes_2024_05.xml"), QStringLiteral("c.xml"));
    form.btnlocalClick(arquivo);
    EXPECT_EQ(form.EdtLocal->text(), arquivo);
    EXPECT_TRUE(form.MemoXml->toPlainText().contains(QStringLiteral("TRESKA_CONTASCORRENTES_2024_A.XSD")));
    // A cancelled second dialog keeps the first file.
    form.btnlocalClick(QString());
    EXPECT_EQ(form.EdtLocal->text(), arquivo);

    form.BtnOk->click();
    EXPECT_TRUE(mostrou(QStringLiteral("Registros do XML Gravados com Sucesso!!!"))) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(base.count("ADP_CCR_DISPONIBILIDADE"), 2);
    EXPECT_TRUE(form.BtnIncluir->isEnabled());
    EXPECT_FALSE(form.BtnOk->isEnabled());
    EXPECT_EQ(form.ArqRef->currentIndex(), -1);
    EXPECT_TRUE(form.EdtLocal->text().isEmpty());
    EXPECT_FALSE(form.PMeses->isVisibleTo(&form));

    form.BtnIncluir->click();
    form.ArqRef->setCurrentIndex(2);
    form.MesRef->setCurrentIndex(4);
    form.EdtEntidade->setText(QStringLiteral("5"));
    form.EdtEntidadeExit();
    EXPECT_TRUE(form.Mes[4]->property("carregado").toBool());
    form.BtnCancel->click();
    EXPECT_TRUE(form.BtnIncluir->isEnabled());
    EXPECT_TRUE(form.EdtEntidade->text().isEmpty());
}

// A load that stops (here "Não" to replacing a loaded month) keeps the choices and the strip of the
// months already loaded.
TEST_F(FormCargaWidgetTest, ALoadThatStopsKeepsTheLoadedMonthsStrip)
{
    ASSERT_TRUE(carrega(copia(QStringLiteral("correntes_2024_05.xml"), QStringLiteral("primeiro.xml")), 2, 5))
        << textos().join(QLatin1Char('|')).toStdString();
    respostas[QStringLiteral("O dados já incluidos")] = Dlg::ResultNo;
    TFrmCarregaXML form;
    form.show();
    escolheCorrentesDeMaio(form);
    form.btnlocalClick(copia(QStringLiteral("correntes_2024_05.xml"), QStringLiteral("segundo.xml")));
    DialogService::clearHistory();
    form.BtnOk->click();
    EXPECT_TRUE(mostrou(QStringLiteral("O dados já incluidos"))) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(mostrou(QStringLiteral("Registros do XML Gravados com Sucesso!!!")));
    EXPECT_EQ(form.ArqRef->currentIndex(), 2);
    EXPECT_TRUE(form.PMeses->isVisibleTo(&form));
    EXPECT_TRUE(form.Mes[4]->property("carregado").toBool());
}

// The server goes away while the user reads the replace question, after the file was chosen: once the
// loss is told, "Confirmar" is there again, and a click on it loads the same file without choosing it
// again; the earlier load stayed as it was.
TEST_F(FormCargaWidgetTest, ConfirmarLoadsTheSameFileAgainAfterALostConnection)
{
    ASSERT_TRUE(carrega(copia(QStringLiteral("correntes_2024_05.xml"), QStringLiteral("primeiro.xml")), 2, 5))
        << textos().join(QLatin1Char('|')).toStdString();
    const qint64 antes = linhasTotais();
    TFrmCarregaXML form;
    form.show();
    escolheCorrentesDeMaio(form);
    const QString arquivo = copia(QStringLiteral("correntes_2024_05.xml"), QStringLiteral("segundo.xml"));
    form.btnlocalClick(arquivo);
    // A read of the action under way stays open, so that the loss is met as a stopped server's.
    std::unique_ptr<db::Query> preso;
    int perguntas = 0;
    ScopedDialogAnswerer corte([&](const DialogRequest &r) {
        if (r.text.contains(QStringLiteral("Deseja realmente continuar?")) && ++perguntas == 1) {
            preso = std::make_unique<db::Query>(DM->Conexao, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
            preso->open();
            EXPECT_TRUE(fixture::EncerraAnexo(base.connection(), preso->field(0).asInt64()));
            DialogService::clearHistory();
        }
        return (r.buttons & Dlg::Yes) ? int(Dlg::ResultYes) : int(Dlg::ResultOk);
    });
    const auto confirma = [&form] {
        db::Connection::startUserAction();
        try {
            QTest::mouseClick(form.BtnOk, Qt::LeftButton);
        } catch (...) {
            // Where the click's action does not hand the loss over itself, the application's handler.
            TrataExcecaoAplicacao(std::current_exception());
        }
    };
    confirma();
    preso.reset();
    ASSERT_EQ(perguntas, 1);
    ASSERT_EQ(textos().size(), 1) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("A conexão com a base de dados foi perdida!")))
        << textos()[0].toStdString();
    EXPECT_EQ(linhasTotais(), antes);
    EXPECT_TRUE(form.BtnOk->isEnabled());
    EXPECT_TRUE(form.BtnCancel->isEnabled());
    EXPECT_EQ(form.EdtLocal->text(), arquivo);
    EXPECT_EQ(form.BtnCancel->text(), QStringLiteral("Cancela&r"));

    DialogService::clearHistory();
    confirma();
    EXPECT_EQ(perguntas, 2);
    EXPECT_TRUE(mostrou(QStringLiteral("Registros do XML Gravados com Sucesso!!!"))) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(form.BtnIncluir->isEnabled());
    EXPECT_TRUE(form.EdtLocal->text().isEmpty());
    EXPECT_EQ(linhasTotais(), antes);
}

// A second file of a month already loaded, answered with the mouse: the question comes with no wait
// box over its buttons, a click where "Sim" is goes on, and the new file replaces the first.
TEST_F(FormCargaWidgetTest, TheReplaceQuestionIsAnsweredByAClickOnSim)
{
    ASSERT_TRUE(carrega(copia(QStringLiteral("correntes_2024_05.xml"), QStringLiteral("primeiro.xml")), 2, 5))
        << textos().join(QLatin1Char('|')).toStdString();
    DM->Conexao.exec(QStringLiteral("UPDATE ADP_CCR_BANCARIO SET CONTACORRENTE = 'ANTIGA'"));
    TFrmCarregaXML form;
    form.show();
    escolheCorrentesDeMaio(form);
    ASSERT_TRUE(form.Mes[4]->property("carregado").toBool());
    form.btnlocalClick(copia(QStringLiteral("correntes_2024_05.xml"), QStringLiteral("segundo.xml")));

    ScopedDialogAnswerer caixasReais(DialogService::Answerer {});
    DialogService::clearHistory();
    QStringList cobertos;
    bool perguntou = false;
    bool clicouSim = false;
    // Every box that opens is answered by a click on its first button where it is on the screen.
    QTimer mouse;
    mouse.setInterval(20);
    QObject::connect(&mouse, &QTimer::timeout, [&] {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isVisible() || caixa->buttons().isEmpty())
            return;
        QAbstractButton *botao = caixa->buttons().first();
        const bool pergunta = caixa->text().startsWith(QStringLiteral("O dados já incluidos"));
        perguntou = perguntou || pergunta;
        for (QAbstractButton *b : caixa->buttons())
            for (QWidget *w : uitest::coveredBy(b->mapToGlobal(b->rect().center()), caixa))
                cobertos << b->text() + QStringLiteral(" sob ") + w->objectName();
        if (FrmAguarde && FrmAguarde->isVisible())
            cobertos << caixa->text().left(20) + QStringLiteral(" com a caixa de espera à vista");
        QWidget *clicado = uitest::clickAt(botao->mapToGlobal(botao->rect().center()));
        clicouSim = clicouSim || (pergunta && clicado == botao && botao->text().remove(QLatin1Char('&')) == QStringLiteral("Sim"));
    });
    mouse.start();
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [] {
        if (QWidget *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            m->close();
    });
    limite.start(30000);
    form.BtnOk->click();
    mouse.stop();
    EXPECT_TRUE(perguntou) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(clicouSim);
    EXPECT_TRUE(cobertos.isEmpty()) << cobertos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(mostrou(QStringLiteral("Registros do XML Gravados com Sucesso!!!"))) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(base.count("ADP_CCR_BANCARIO"), 1);
    EXPECT_EQ(base.count("ADP_CCR_BANCARIO", "CONTACORRENTE = 'ANTIGA'"), 0);
    EXPECT_EQ(base.count("DESCRITOR"), 1);
    EXPECT_TRUE(form.BtnIncluir->isEnabled());
}

// A file with a DOCTYPE is refused when it is chosen, in one box: the form does not keep it, so
// Confirmar asks for a file instead of refusing it twice more. The load's own check of such a file
// is one box as well, without "Arquivo com Erros" after it.
TEST_F(FormCargaWidgetTest, ARefusedDoctypeImportShowsOneBox)
{
    const QString doctype = QStringLiteral("traz uma declaração de tipo de documento (DOCTYPE)");
    const auto comDoctype = [this](const QString &nome) {
        QFile f(copia(QStringLiteral("correntes_2024_05.xml"), nome));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray texto = f.readAll().replace(
            "<DetalheMovimentoMensal", "<!DOCTYPE DetalheMovimentoMensal>\n<DetalheMovimentoMensal");
        f.close();
        return escreve(nome, texto);
    };
    TFrmCarregaXML form;
    form.show();
    escolheCorrentesDeMaio(form);
    DialogService::clearHistory();
    form.btnlocalClick(comDoctype(QStringLiteral("escolhido.xml")));
    ASSERT_EQ(textos().size(), 1) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos()[0].contains(doctype)) << textos()[0].toStdString();
    EXPECT_TRUE(form.EdtLocal->text().isEmpty());
    EXPECT_TRUE(form.MemoXml->toPlainText().isEmpty());

    // The data module's own check, for a file that reaches Confirmar without that choice.
    DialogService::clearHistory();
    EXPECT_FALSE(dm().Confirma(
        escolha(QStringLiteral("I"), 2, 5, QStringLiteral("5"), comDoctype(QStringLiteral("direto.xml")))));
    ASSERT_EQ(textos().size(), 1) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos()[0].contains(doctype)) << textos()[0].toStdString();
    EXPECT_EQ(linhasTotais(), 0);

    // Bytes that cannot be XML: refused when chosen, in one box, and the choice cleared.
    DialogService::clearHistory();
    form.btnlocalClick(escreve(QStringLiteral("aleatorio.xml"), BytesAleatorios()));
    ASSERT_EQ(textos().size(), 1) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos()[0].contains(QStringLiteral("não é um arquivo XML"))) << textos()[0].toStdString();
    EXPECT_TRUE(form.EdtLocal->text().isEmpty());
}

// The choices stay disabled until a mode is chosen: the form says what to do at each step.
TEST_F(FormCargaWidgetTest, TheHintSaysWhatToDoFirst)
{
    TFrmCarregaXML form;
    form.show();
    const auto dica = [&form] { return form.LblDica->text(); };
    EXPECT_TRUE(dica().startsWith(QStringLiteral("Clique em \"Inserir\""))) << dica().toStdString();
    EXPECT_TRUE(dica().contains(QStringLiteral("\"Excluir\"")));
    form.BtnIncluir->click();
    EXPECT_TRUE(dica().contains(QStringLiteral("\"Arquivo...\""))) << dica().toStdString();
    form.BtnCancel->click();
    EXPECT_TRUE(dica().startsWith(QStringLiteral("Clique em \"Inserir\"")));
    form.BtnExcluir->click();
    EXPECT_TRUE(dica().contains(QStringLiteral("dados a excluir"))) << dica().toStdString();

    // The previous exercise's loader has no Excluir: the hint does not name it.
    TFrmCarregaXML anterior;
    anterior.Tag = 2;
    anterior.show();
    EXPECT_FALSE(anterior.LblDica->text().contains(QStringLiteral("Excluir")));
}

TEST_F(FormCargaWidgetTest, TheSpecialOpenersLockTheirChoices)
{
    TFrmCarregaXML cadastros;
    cadastros.CADASTRO = QStringLiteral("S");
    cadastros.show();
    cadastros.btnincluirClick();
    EXPECT_EQ(cadastros.ArqRef->currentIndex(), 0);
    EXPECT_FALSE(cadastros.ArqRef->isEnabled());
    EXPECT_TRUE(cadastros.MesRef->isEnabled());

    TFrmCarregaXML anterior;
    anterior.Tag = 2;
    anterior.XMLANTERIOR = true;
    anterior.show();
    EXPECT_EQ(anterior.PnTitulo->text(), QStringLiteral("   Carregar XML do exercício anterior"));
    EXPECT_EQ(anterior.windowTitle(), QStringLiteral("Carregar XML das Entidades"));
    EXPECT_FALSE(anterior.BtnExcluir->isVisibleTo(&anterior));
    anterior.btnincluirClick();
    EXPECT_EQ(anterior.ArqRef->currentIndex(), 2);
    EXPECT_EQ(anterior.MesRef->currentIndex(), 13);
    EXPECT_FALSE(anterior.MesRef->isEnabled());
    EXPECT_TRUE(anterior.dm().XMLANTERIOR);

    TFrmCarregaXML exclusao;
    exclusao.show();
    exclusao.BtnExcluir->click();
    EXPECT_EQ(exclusao.OPERACAO, QStringLiteral("E"));
    EXPECT_FALSE(exclusao.btnlocal->isEnabled());
    EXPECT_TRUE(exclusao.BtnOk->isEnabled());
}

TEST_F(FormCargaWidgetTest, TheMonthlyRunAndFormGetTheLoader)
{
    const ConstrutoresMensais antes = ConstrutoresMensais::instancia();
    ConstrutoresMensais::instancia().CarregaXML = nullptr;
    ConstrutoresMensais::instancia().CarregaXMLAnterior = nullptr;
    RegistraImportacao();
    EXPECT_TRUE(bool(ConstrutoresMensais::instancia().CarregaXML));
    EXPECT_TRUE(bool(ConstrutoresMensais::instancia().CarregaXMLAnterior));
    ConstrutoresMensais::instancia() = antes;
}

} // namespace
