// The municipality's joint package on the demo, as a city hall makes it each month (offscreen): the
// city hall's and the pension fund's isolated February, then the joint February, whose other entities
// were loaded from their own files by treska-mkdemo (the chamber) or were wound up before the month
// (the water authority).
#include "balance/forms/tfrmbalancetetreska.h"
#include "balancetelimpo.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "monthly/generator/tdmmensais.h"
#include "shell/frmprincipaltreska.h"
#include "shell/tdm.h"
#include "support/demomensal.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

class DemoConjunto : public DemoMensal
{
protected:
    QStringList saida() const { return QDir(m_pasta.filePath(QStringLiteral("saida"))).entryList(QDir::Files); }

    // Month February, the package kind, the entity (isolated only), every document the form offers;
    // Gerar must end "com sucesso" with an empty error log and write `arquivos` new files.
    void geraFevereiro(int tipo, int entidade, int arquivos)
    {
        m_form->RzMes->setCurrentIndex(1);
        m_form->COMBOTIPO->setCurrentIndex(tipo);
        if (tipo == 0) {
            m_form->Editempresa->setText(QString::number(entidade));
            m_form->EditempresaExit();
            ASSERT_EQ(m_form->dmMensais()->ENTIDADE, QString::number(entidade));
        }
        for (int item : { Tfrmmensais::CadastrosContabeis, Tfrmmensais::ContaContabil, Tfrmmensais::ContaCorrente,
                 Tfrmmensais::ConciliacaoBancaria })
            m_form->marcaItem(item, m_form->itemHabilitado(item));
        // What the run before wrote went to the court: an isolated package's names carry no entity.
        QDir pasta(m_pasta.filePath(QStringLiteral("saida")));
        for (const QString &a : saida())
            ASSERT_TRUE(pasta.remove(a)) << a.toStdString();
        DialogService::clearHistory();
        m_form->BtngerarClick();
        QStringList textos;
        for (const DialogRequest &r : DialogService::history())
            textos << r.text;
        EXPECT_TRUE(m_form->dmMensais()->sucesso()) << textos.join('\n').toStdString();
        EXPECT_TRUE(textos.contains(QStringLiteral("Arquivos gerados com sucesso!"))) << textos.join('\n').toStdString();
        EXPECT_EQ(m_form->Memo1->toPlainText(), QString());
        EXPECT_EQ(saida().size(), arquivos) << saida().join(' ').toStdString();
    }
};

TEST_F(DemoConjunto, JointFebruaryAfterTheIsolatedOnesEndsCleanWithItsChecksEmpty_Widget)
{
    ASSERT_NO_FATAL_FAILURE(geraFevereiro(0, 1, 4));
    ASSERT_NO_FATAL_FAILURE(geraFevereiro(0, 3, 4));
    // The joint package offers the trial balance and the current-account detail.
    ASSERT_NO_FATAL_FAILURE(geraFevereiro(1, 1, 2));
    EXPECT_EQ(saida(), QStringList({ QStringLiteral("BALANCETE-CONJUNTO_2021_02_Fevereiro_CONTA-CONTABIL_A.XML"),
                           QStringLiteral("BALANCETE-CONJUNTO_2021_02_Fevereiro_CONTAS-CORRENTES_A.XML") }));
    // The chamber's lines, from its loaded file, beside the city hall's.
    QFile balancete(QDir(m_pasta.filePath(QStringLiteral("saida"))).filePath(saida().value(0)));
    ASSERT_TRUE(balancete.open(QIODevice::ReadOnly));
    const QByteArray texto = balancete.readAll();
    EXPECT_TRUE(texto.contains("<EntidadeCtb>6291</EntidadeCtb>"));
    EXPECT_TRUE(texto.contains("<EntidadeCtb>6292</EntidadeCtb>"));
    EXPECT_TRUE(texto.contains("<EntidadeCtb>0</EntidadeCtb>"));

    // The joint view of February, recomputed: the chamber's figures agree with the city hall's base as
    // the checks compare them, so neither the list nor a dialog has anything to say.
    m_inicio->janela()->BTNBALANCETE()->click();
    auto *form = m_inicio->janela()->findChild<TfrmBalanceteTRESKA *>();
    ASSERT_NE(form, nullptr);
    form->COMBOTIPO->setCurrentIndex(1);
    form->RzMes->setCurrentIndex(2);
    ConfereBalanceteSemAchados(*form);
}

} // namespace
