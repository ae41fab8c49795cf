// A month generated again as a user does it on the demo (offscreen, from the monthly form): each
// monthly document written once, then again where the output folder takes no file, then again
// cancelled at once. The files of the good run stay byte for byte and the month's descriptor rows with
// them; a file that cannot be written is a file error of the run, with its name and reason.
#include "app/modulosaplicacao.h"
#include "db/query.h"
#include "monthly/generator/tdmmensais.h"
#include "monthly/generator/tfrmmensais.h"
#include "shell/dialogservice.h"
#include "shell/frmprincipaltreska.h"
#include "shell/moduleregistry.h"
#include "shell/startup.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "support/pastasomenteleitura.h"
#include "support/demomensal.h"
#include "support/fimmensal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class ReexecucaoDemo : public DemoMensal
{
protected:
    QString saida() const { return m_pasta.filePath(QStringLiteral("saida")); }

    // Month index, entity, the ticked items and, for the pension fund, its ticked boxes.
    void escolhe(int mes, int entidade, const std::vector<int> &itens, const std::vector<QCheckBox *Tfrmmensais::*> &caixas)
    {
        m_form->RzMes->setCurrentIndex(mes);
        m_form->COMBOTIPO->setCurrentIndex(0);
        m_form->Editempresa->setText(QString::number(entidade));
        m_form->EditempresaExit();
        // Ticked again, the pension item clears the boxes of the run before.
        for (int item : { Tfrmmensais::CadastrosContabeis, Tfrmmensais::ContaContabil, Tfrmmensais::ContaCorrente,
                 Tfrmmensais::ConciliacaoBancaria, Tfrmmensais::InstitPrevidencia })
            m_form->marcaItem(item, false);
        for (int item : itens)
            m_form->marcaItem(item, true);
        for (QCheckBox *Tfrmmensais::*caixa : caixas)
            (m_form->*caixa)->click();
    }

    // Gerar, as the button does; whether the run ended "com sucesso".
    bool gera()
    {
        DialogService::clearHistory();
        m_form->BtngerarClick();
        return static_cast<bool>(MensalTerminouBem(*m_form->dmMensais()));
    }

    QString relato() const
    {
        QStringList textos;
        for (const DialogRequest &r : DialogService::history())
            textos << r.caption + QStringLiteral(": ") + r.text;
        return m_form->Memo1->toPlainText() + QStringLiteral("\n--\n") + textos.join(QLatin1Char('\n'));
    }

    // Every file of the output folder, hidden ones too, with its bytes.
    QMap<QString, QByteArray> arquivos() const
    {
        QMap<QString, QByteArray> r;
        for (const QString &nome : QDir(saida()).entryList(QDir::Files | QDir::Hidden)) {
            QFile f(QDir(saida()).filePath(nome));
            r.insert(nome, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ilegível)"));
        }
        return r;
    }

    QStringList descritores() const
    {
        QStringList r;
        db::Query q(DM->Conexao,
            QStringLiteral("SELECT ENTIDADE_PLAV, MES, TIPO, COALESCE(ARMAZENADO, '-') FROM DESCRITOR ORDER BY 1, 2, 3"));
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1 %2 %3 %4").arg(q.field(0).asString(), q.field(1).asString(), q.field(2).asString(),
                q.field(3).asString());
        return r;
    }

};

struct Documento
{
    const char *nome;
    std::vector<int> itens;
    std::vector<QCheckBox *Tfrmmensais::*> caixas;
    const char *arquivo; // the file the refused rerun names
};

struct Mes
{
    int mes;
    int entidade;
    std::vector<Documento> documentos;
};

TEST_F(ReexecucaoDemo, ARefusedOrCancelledRerunKeepsEveryMonthlyFileAndItsRow)
{
    const Mes meses[] = {
        { 1, 1,
            { { "registers", { Tfrmmensais::CadastrosContabeis }, {}, "_02_Fevereiro_Cadastros-Contabeis_A.XML" },
                { "trial balance", { Tfrmmensais::ContaContabil }, {}, "_02_Fevereiro_CONTA-CONTABIL_A.XML" },
                // The accounts were sent in the good run: the rerun writes the complement.
                { "reconciliation", { Tfrmmensais::ConciliacaoBancaria }, {},
                    "TRESKA_CONCILIACAO_COMPLEMENTO_2021_02_ENT_1.XML" } } },
        { 1, 3,
            { { "fund register", { Tfrmmensais::InstitPrevidencia }, { &Tfrmmensais::Ckcadfundo }, "" },
                { "fund movements", { Tfrmmensais::InstitPrevidencia }, { &Tfrmmensais::Ckmovfundo }, "" },
                { "pension revenue", { Tfrmmensais::InstitPrevidencia }, { &Tfrmmensais::ckRecFundo }, "" } } },
        { 2, 3, { { "investment return", { Tfrmmensais::InstitPrevidencia }, { &Tfrmmensais::CKRENT }, "" } } },
        { 3, 3,
            { { "instalment register", { Tfrmmensais::InstitPrevidencia }, { &Tfrmmensais::CkCadParc }, "" },
                { "instalment movements", { Tfrmmensais::InstitPrevidencia }, { &Tfrmmensais::CkMovParc }, "" } } },
    };
    // The stored-months offer opens a form the user closes: left out here.
    m_form->dmMensais()->abreArmazenado = {};
    for (const Mes &m : meses) {
        SCOPED_TRACE(QStringLiteral("month %1, entity %2").arg(m.mes + 1).arg(m.entidade).toStdString());
        // The good run of the month's documents.
        std::vector<int> itens;
        std::vector<QCheckBox *Tfrmmensais::*> caixas;
        for (const Documento &d : m.documentos) {
            itens.insert(itens.end(), d.itens.begin(), d.itens.end());
            caixas.insert(caixas.end(), d.caixas.begin(), d.caixas.end());
        }
        std::sort(itens.begin(), itens.end());
        itens.erase(std::unique(itens.begin(), itens.end()), itens.end());
        escolhe(m.mes, m.entidade, itens, caixas);
        ASSERT_TRUE(gera()) << relato().toStdString();
        const QMap<QString, QByteArray> bons = arquivos();
        const QStringList linhas = descritores();
        ASSERT_FALSE(bons.isEmpty());

        for (const Documento &d : m.documentos) {
            SCOPED_TRACE(d.nome);
            escolhe(m.mes, m.entidade, d.itens, d.caixas);
            {
                fixture::PastaSomenteLeitura somenteLeitura(saida());
                if (!somenteLeitura.ok())
                    GTEST_SKIP() << "the output folder cannot be made read-only here";
                EXPECT_FALSE(gera()) << relato().toStdString();
            }
            EXPECT_EQ(arquivos(), bons) << relato().toStdString();
            EXPECT_EQ(descritores(), linhas);
            bool erroDeArquivo = false;
            for (const DialogRequest &r : DialogService::history()) {
                EXPECT_NE(r.caption, TituloErroBanco()) << r.text.toStdString();
                // The end box tells the file error after its main text.
                if (r.caption == QStringLiteral("Atenção")
                    && r.text.contains(QStringLiteral("\r\rNão foi possível criar o arquivo \"") + saida())
                    && r.text.contains(QString::fromUtf8(d.arquivo))
                    && r.text.endsWith(QStringLiteral("\": sem permissão de gravação.")))
                    erroDeArquivo = true;
            }
            EXPECT_TRUE(erroDeArquivo) << relato().toStdString();
            EXPECT_TRUE(m_form->Btngerar->isVisibleTo(m_form)) << "the run has ended";

            // Cancelled at its first pause.
            escolhe(m.mes, m.entidade, d.itens, d.caixas);
            QTimer::singleShot(0, m_form->BtnCancelar, &QPushButton::click);
            EXPECT_FALSE(gera());
            EXPECT_TRUE(DialogService::history().last().text.startsWith(
                QStringLiteral("Operação cancelada pelo usuário!\r")))
                << relato().toStdString();
            EXPECT_EQ(arquivos(), bons) << relato().toStdString();
            EXPECT_EQ(descritores(), linhas);
        }
    }
}

} // namespace
