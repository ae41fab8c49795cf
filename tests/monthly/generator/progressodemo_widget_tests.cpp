// The monthly form's two bars during February's package of the city hall, on a fresh demo (offscreen):
// every value they show is recorded with the file list as it stood.
#include "app/modulosaplicacao.h"
#include "monthly/generator/tdmmensais.h"
#include "monthly/generator/tfrmmensais.h"
#include "shell/dialogservice.h"
#include "shell/frmprincipaltreska.h"
#include "shell/moduleregistry.h"
#include "shell/startup.h"
#include "support/demomensal.h"
#include "support/fimmensal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// Runs the monthly form's generation offscreen and judges its two progress bars and its Cancelar
// button by what they show. In the first test, signals from the bars and from the file list's
// model call grava(), which appends a snapshot to m_amostras while BtngerarClick() works; the
// snapshots are then replayed in order, each compared with the one before. The second test sets up
// one document at a time through escolhe(), has a timer press Cancelar during the run, then reads
// the dialog history and the rows left in the list. The handlers must be connected before the run,
// or its first steps go unrecorded.
struct Amostra
{
    int documento = 0;
    int execucao = 0;
    int maximoDocumento = 0;
    int maximoExecucao = 0;
    int linhas = 0;
    bool preenchendo = false; // some row still "being filled"
    QString status;
};

class ProgressoDemoTest : public DemoMensal
{
protected:
    // One step of the run can raise several of the connected signals, so equal neighbouring
    // samples are normal and the checks have to tolerate them.
    void grava()
    {
        Amostra a;
        // What the bars show, or will once their repaint interval is over.
        const TTela &tela = m_form->dmMensais()->tela;
        a.documento = tela.Progresso.mostrado();
        a.execucao = tela.Progtotal.mostrado();
        a.maximoDocumento = tela.Progresso.maximo();
        a.maximoExecucao = tela.Progtotal.maximo();
        a.linhas = m_form->LstArqs->topLevelItemCount();
        // One row in StatusPreenchendo is enough to set the flag, whatever the other rows hold; an
        // empty list leaves it false.
        for (int i = 0; i < a.linhas; ++i)
            if (m_form->LstArqs->topLevelItem(i)->data(0, Qt::UserRole).toInt()
                == TdmMensais::StatusPreenchendo)
                a.preenchendo = true;
        a.status = m_form->Lblarqatu->text();
        m_amostras << a;
    }

    QList<Amostra> m_amostras;

    // The check box comes as a pointer to member, so a table can name it without holding a form;
    // null means the document needs no extra box.
    void escolhe(int mes, int entidade, int item, QCheckBox *Tfrmmensais::*caixa)
    {
        m_form->RzMes->setCurrentIndex(mes);
        m_form->COMBOTIPO->setCurrentIndex(0);
        m_form->Editempresa->setText(QString::number(entidade));
        // Setting the text from code moves no focus, so the exit handler is called by hand, after
        // the text is in place.
        m_form->EditempresaExit();
        // Items 0 to 4 are cleared first, so that a mark left by an earlier call cannot add a
        // second document to the run.
        for (int i = 0; i < 5; ++i)
            m_form->marcaItem(i, false);
        m_form->marcaItem(item, true);
        if (caixa)
            (m_form->*caixa)->click();
    }

    // Keeps the order of the history, which the cancel test relies on when it takes last() as the
    // closing message.
    QStringList textos() const
    {
        QStringList r;
        for (const DialogRequest &d : DialogService::history())
            r << d.text;
        return r;
    }
};

} // namespace

TEST_F(ProgressoDemoTest, FebruarysBarsGrowWithTheWorkAndAreFullOnlyWhenItIsDone_Widget)
{
    m_form->RzMes->setCurrentIndex(1);
    m_form->COMBOTIPO->setCurrentIndex(0);
    m_form->Editempresa->setText(QStringLiteral("1"));
    m_form->EditempresaExit();
    // Four items are marked, hence the four fillings of the document bar expected at the end.
    for (int item : { Tfrmmensais::CadastrosContabeis, Tfrmmensais::ContaContabil, Tfrmmensais::ContaCorrente,
             Tfrmmensais::ConciliacaoBancaria })
        m_form->marcaItem(item, true);
    // Sampled at every change of a bar and of the file list.
    for (QProgressBar *b : { m_form->Progresso, m_form->Progtotal })
        QObject::connect(b, &QProgressBar::valueChanged, m_form, [this] { grava(); });
    QAbstractItemModel *lista = m_form->LstArqs->model();
    QObject::connect(lista, &QAbstractItemModel::rowsInserted, m_form, [this] { grava(); });
    // Catches a row whose status or text changes while neither bar moves.
    QObject::connect(lista, &QAbstractItemModel::dataChanged, m_form, [this] { grava(); });
    m_form->BtngerarClick();
    ASSERT_TRUE(MensalTerminouBem(*m_form->dmMensais())) << m_form->Memo1->toPlainText().toStdString();
    const int linhasFinais = m_form->LstArqs->topLevelItemCount();
    // The checks below sit in a loop over the samples, so a handful of them would let it pass
    // while proving little.
    ASSERT_GT(m_amostras.size(), 20);

    // Starting at -1 makes the first current-account value count even if it is 0.
    int documentosCheios = 0, valoresCorrentes = 0, anteriorCorrentes = -1;
    // The default sample has value and maximum both 0, so it passes for a full document bar: the
    // first real sample may start anywhere without tripping the check on going back.
    Amostra anterior;
    for (const Amostra &a : std::as_const(m_amostras)) {
        ASSERT_GT(a.maximoExecucao, 1);
        ASSERT_EQ(a.maximoDocumento, a.maximoExecucao);
        EXPECT_GE(a.execucao, anterior.execucao) << a.status.toStdString();
        // The document bar goes back only to start the next document, once the last one was full.
        if (a.documento < anterior.documento) {
            // With a maximum of 100, for example, 100 followed by 0 passes, while 60 followed by 0
            // fails.
            EXPECT_EQ(anterior.documento, anterior.maximoDocumento) << a.status.toStdString();
        }
        const bool documentoCheio = a.documento == a.maximoDocumento;
        // Counts the passage from not full to full, not the full samples: 90, 100, 100, 0 adds
        // one.
        if (documentoCheio && anterior.documento != anterior.maximoDocumento)
            ++documentosCheios;
        if (documentoCheio) {
            EXPECT_FALSE(a.preenchendo) << "full while a row is being filled: " << a.status.toStdString();
        }
        if (a.execucao == a.maximoExecucao) {
            // Compared with the row count read after the run, so a run bar that fills while a
            // document has yet to add its row fails here.
            EXPECT_EQ(a.linhas, linhasFinais) << "the run bar is full before the last document";
            EXPECT_FALSE(a.preenchendo) << a.status.toStdString();
        }
        // The current-account detail, the longest document, moves its bar tag by tag.
        if (a.status.contains(QLatin1String("CONTAS-CORRENTES")) && a.documento != anteriorCorrentes) {
            ++valoresCorrentes;
            anteriorCorrentes = a.documento;
        }
        anterior = a;
    }
    EXPECT_EQ(documentosCheios, 4) << "each document fills its bar once, at its end";
    EXPECT_GE(valoresCorrentes, 20);
    EXPECT_EQ(m_amostras.last().execucao, m_amostras.last().maximoExecucao);
    // The samples come from the data module, which may be ahead of the control between repaints;
    // this reads the widget itself.
    EXPECT_EQ(m_form->Progtotal->value(), m_form->Progtotal->maximum())
        << "the control ends on the last value";
    // The run bar steps through the run, not in a jump or two.
    QSet<int> valores;
    // The run bar was shown above not to go back, so the number of distinct values is the number
    // of levels it stopped at.
    for (const Amostra &a : std::as_const(m_amostras))
        valores.insert(a.execucao);
    EXPECT_GE(valores.size(), 30);
}

// Cancelar pressed once a document has listed its first row: every document asks the one question,
// once; "Sim" stops it with its row in the picture it had and "cancelado" said, "Não" lets it end well.
TEST_F(ProgressoDemoTest, EveryDocumentAsksTheSameQuestionOnCancelAndKeepsItsRowsPicture_Widget)
{
    // Each entry is a run of its own: the month is an index, so 1 is February, and the pension
    // document is asked of entity 3 instead of 1.
    const struct
    {
        const char *nome;
        int mes, entidade, item;
        QCheckBox *Tfrmmensais::*caixa;
    } documentos[] = {
        { "cadastros", 1, 1, Tfrmmensais::CadastrosContabeis, nullptr },
        { "conta contabil", 1, 1, Tfrmmensais::ContaContabil, nullptr },
        { "conta corrente", 1, 1, Tfrmmensais::ContaCorrente, nullptr },
        { "conciliacao", 1, 1, Tfrmmensais::ConciliacaoBancaria, nullptr },
        { "previdencia", 1, 3, Tfrmmensais::InstitPrevidencia, &Tfrmmensais::ckRecFundo },
    };
    // Captured by reference below, so the loop changes the answer without installing another
    // answerer.
    int resposta = Dlg::ResultYes;
    const ScopedDialogAnswerer respostas([&resposta](const DialogRequest &r) {
        if (r.text == QLatin1String("Cancelar?"))
            return resposta;
        // Other boxes get Yes where it is offered and OK elsewhere, so that they do not hold up
        // the run.
        return (r.buttons & Dlg::Yes) ? int(Dlg::ResultYes) : int(Dlg::ResultOk);
    });
    bool clica = false;
    QObject::connect(m_form->LstArqs->model(), &QAbstractItemModel::rowsInserted, m_form, [&] {
        // The exchange disarms the flag at the first row, so later rows schedule no second click.
        // The zero timer leaves the click to the event loop, outside the model's own insertion
        // signal.
        if (std::exchange(clica, false))
            QTimer::singleShot(0, m_form->BtnCancelar, &QPushButton::click);
    });
    for (const auto &d : documentos) {
        for (const int r : { int(Dlg::ResultYes), int(Dlg::ResultNo) }) {
            SCOPED_TRACE(std::string(d.nome) + (r == Dlg::ResultYes ? " sim" : " nao"));
            escolhe(d.mes, d.entidade, d.item, d.caixa);
            resposta = r;
            // Armed after escolhe(), so that the row which triggers the click is one listed from
            // here on.
            clica = true;
            // Drops the boxes of the previous run and of the set-up, since the question is counted
            // over the whole history.
            DialogService::clearHistory();
            m_form->BtngerarClick();
            const QStringList t = textos();
            // A count of 0 would mean the click came too late or was ignored, and 2 that the
            // document asked again.
            EXPECT_EQ(t.count(QStringLiteral("Cancelar?")), 1) << t.join('|').toStdString();
            int canceladas = 0;
            for (int i = 0; i < m_form->LstArqs->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *linha = m_form->LstArqs->topLevelItem(i);
                EXPECT_NE(linha->data(0, Qt::UserRole).toInt(), TdmMensais::StatusProblema)
                    << linha->text(2).toStdString();
                if (linha->text(2).endsWith(QLatin1String(" (cancelado)")))
                    ++canceladas;
            }
            if (r == Dlg::ResultYes) {
                EXPECT_TRUE(t.last().startsWith(QStringLiteral("Operação cancelada pelo usuário!\r")))
                    << t.last().toStdString();
                EXPECT_EQ(canceladas, 1);
                EXPECT_TRUE(m_form->Lblarqatu->text().endsWith(QLatin1String(" - cancelado")))
                    << m_form->Lblarqatu->text().toStdString();
                // A cancelled run must not leave the run bar looking finished.
                EXPECT_LT(m_form->Progtotal->value(), m_form->Progtotal->maximum());
            } else {
                EXPECT_TRUE(MensalTerminouBem(*m_form->dmMensais())) << t.join('|').toStdString();
                EXPECT_EQ(canceladas, 0);
            }
        }
    }
}
