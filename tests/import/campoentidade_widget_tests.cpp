// The entity fields of the loader and of the entity re-send form, typed and left as a user does:
// one look-up per leaving of the field, and a refused entity that leaves nothing behind it.
#include "cargatestbase.h"

#include "import/tfrmcarregaxml.h"
#include "import/tfrmreenvioentidade.h"
#include "shell/dialogservice.h"
#include "ui/frmpesquisaempresa.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Counts the entity look-ups that open and cancels each, as the user pressing "Cancelar".
class CancelaPesquisas : public QObject
{
public:
    CancelaPesquisas()
    {
        qApp->installEventFilter(this);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto *p = qobject_cast<TFrmPesquisaEmpresa *>(QApplication::activeModalWidget()))
                p->reject();
        });
        m_timer.start(20);
    }
    ~CancelaPesquisas() override { qApp->removeEventFilter(this); }
    int abertas = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<TFrmPesquisaEmpresa *>(o))
            ++abertas;
        return false;
    }

private:
    QTimer m_timer;
};

struct CampoEntidadeWidgetTest : CargaTest
{
    CampoEntidadeWidgetTest() { mainModule(2024); }

    static void digita(QWidget &form, QLineEdit *campo, const QString &texto, Qt::Key tecla)
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(campo, Qt::LeftButton);
        QTest::keyClicks(campo, texto);
        QTest::keyClick(QApplication::focusWidget(), tecla);
        QTest::qWait(150); // the look-ups open and close; a second one would come meanwhile
    }
};

// "Entidade do PLAV" with a code no entity has: Enter opens the look-up once, as Tab does, although
// the look-up takes the focus from the field and gives it back.
TEST_F(CampoEntidadeWidgetTest, TheLoaderOpensTheEntityLookUpOncePerLeavingOffscreen)
{
    const struct
    {
        const char *texto;
        Qt::Key tecla;
    } casos[] = { { "xyz", Qt::Key_Return }, { "xyz", Qt::Key_Tab }, { "31/02/2021", Qt::Key_Return } };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.texto) + (c.tecla == Qt::Key_Tab ? " Tab" : " Enter"));
        TFrmCarregaXML form;
        form.BtnIncluir->click();
        CancelaPesquisas pesquisas;
        digita(form, form.EdtEntidade, QString::fromLatin1(c.texto), c.tecla);
        EXPECT_EQ(pesquisas.abertas, 1);
        EXPECT_TRUE(form.LblEntidade->text().isEmpty());
        EXPECT_TRUE(form.isVisible());
    }
    // A code that names an entity opens nothing.
    TFrmCarregaXML form;
    form.BtnIncluir->click();
    CancelaPesquisas pesquisas;
    digita(form, form.EdtEntidade, QStringLiteral("5"), Qt::Key_Return);
    EXPECT_EQ(pesquisas.abertas, 0);
    EXPECT_EQ(form.LblEntidade->text(), QStringLiteral("CÂMARA"));
}

// An entity the re-send form does not offer: its look-up opens once with the reason; cancelled, the
// field is empty again, and "Gerar arquivos" asks for an entity instead of speaking of none.
TEST_F(CampoEntidadeWidgetTest, ARefusedEntityLeavesTheReSendFieldEmptyOffscreen)
{
    base.connection().exec(QStringLiteral("UPDATE TABEMPRESA SET GERA_TRESKA = 'S' WHERE EMPRESA = 5"));
    for (const Qt::Key tecla : { Qt::Key_Return, Qt::Key_Tab }) {
        SCOPED_TRACE(tecla == Qt::Key_Tab ? "Tab" : "Enter");
        TFrmReenvioEntidade f;
        f.RzMes->setCurrentIndex(0);
        CancelaPesquisas pesquisas;
        digita(f, f.editempresa, QStringLiteral("5"), tecla);
        EXPECT_EQ(pesquisas.abertas, 1);
        EXPECT_TRUE(f.editempresa->text().isEmpty()) << f.editempresa->text().toStdString();
        EXPECT_TRUE(f.labelempresa->text().isEmpty());
        EXPECT_TRUE(f.Entidade.isEmpty());
        DialogService::clearHistory();
        f.btngerar->click();
        EXPECT_EQ(textos(), QStringList { QStringLiteral("Informe a Entidade a ser Gerada!!!") });
    }
    // An entity it offers is taken at once, and Enter does not start the file besides.
    TFrmReenvioEntidade f;
    f.RzMes->setCurrentIndex(0);
    CancelaPesquisas pesquisas;
    DialogService::clearHistory();
    digita(f, f.editempresa, QStringLiteral("6"), Qt::Key_Return);
    EXPECT_EQ(pesquisas.abertas, 0);
    EXPECT_TRUE(textos().isEmpty()) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.lstArqs->topLevelItemCount(), 0);
    EXPECT_EQ(f.Entidade, QStringLiteral("6"));
    EXPECT_EQ(f.labelempresa->text(), QStringLiteral("AUTARQUIA"));
}

} // namespace
