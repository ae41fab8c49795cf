// The demo as a new user meets it (offscreen): the demo folder made by treska-mkdemo, the program
// started on it, the monthly form opened from the movements button and driven through its handlers
// (package type, month, entity, ticks); February's package of the city hall first of all, the
// pension fund's documents of February, March and April, each file well-formed; the planning and
// procurement forms.
#include "annual/forms/tfrmanual.h"
#include "annual/forms/tfrmcaddparc.h"
#include "annual/forms/tfrmcaddrpa.h"
#include "annual/forms/tfrmcadfundoinv.h"
#include "annual/forms/tfrmrirpp.h"
#include "app/modulosaplicacao.h"
#include "db/query.h"
#include "monthly/currentaccounts/contextocontascorrentes.h"
#include "monthly/currentaccounts/motortag.h"
#include "monthly/currentaccounts/tags/tags.h"
#include "monthly/generator/tdmmensais.h"
#include "monthly/generator/tfrmmensais.h"
#include "planning/forms/tfrmcadlegis.h"
#include "planning/forms/tfrminicial.h"
#include "planning/generator/execucaoplanejamento.h"
#include "procurement/forms/tfrmlicitacao.h"
#include "shell/tdm.h"
#include "shell/dialogservice.h"
#include "shell/frmprincipaltreska.h"
#include "shell/moduleregistry.h"
#include "shell/startup.h"
#include "ui/dbgrid.h"
#include "ui/xmlvalidator.h"
#include "support/demomensal.h"
#include "support/fimmensal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <libxml/parser.h>

#include <memory>

namespace {

class DemoTest : public DemoMensal
{
protected:
    // Month, isolated package and entity as the user gives them.
    void escolhe(int mes, int entidade)
    {
        m_form->RzMes->setCurrentIndex(mes);
        m_form->COMBOTIPO->setCurrentIndex(0);
        m_form->Editempresa->setText(QString::number(entidade));
        m_form->EditempresaExit();
        ASSERT_EQ(m_form->dmMensais()->ENTIDADE, QString::number(entidade));
    }

    // Gerar; the run must end "com sucesso".
    void gera()
    {
        DialogService::clearHistory();
        m_form->BtngerarClick();
        QStringList textos;
        for (const DialogRequest &r : DialogService::history())
            textos << r.text;
        ASSERT_TRUE(MensalTerminouBem(*m_form->dmMensais()))
            << m_form->Memo1->toPlainText().toStdString() << "\n"
            << textos.join('\n').toStdString();
    }

    QStringList saida() const { return QDir(m_pasta.filePath(QStringLiteral("saida"))).entryList(QDir::Files); }
    QStringList textosDialogos() const
    {
        QStringList textos;
        for (const DialogRequest &r : DialogService::history())
            textos << r.text;
        return textos;
    }

    // The file of the output folder whose name ends so, parsed by libxml2; its bytes.
    QByteArray bemFormado(const QString &fim)
    {
        const QStringList arquivos = QDir(m_pasta.filePath(QStringLiteral("saida"))).entryList(QDir::Files);
        QString achado;
        for (const QString &a : arquivos)
            if (a.endsWith(fim))
                achado = a;
        EXPECT_FALSE(achado.isEmpty()) << fim.toStdString() << " not in " << arquivos.join(' ').toStdString();
        if (achado.isEmpty())
            return {};
        QFile arquivo(QDir(m_pasta.filePath(QStringLiteral("saida"))).filePath(achado));
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const QByteArray bytes = arquivo.readAll();
        xmlDoc *doc = xmlReadMemory(bytes.constData(), int(bytes.size()), "demo.xml", nullptr,
            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        EXPECT_NE(doc, nullptr) << achado.toStdString() << " is not well-formed";
        if (doc)
            xmlFreeDoc(doc);
        return bytes;
    }

    QMap<QString, QByteArray> geraPrevidencia();
};

// The pension fund's months and the document boxes each one ticks.
struct MesPrevidencia
{
    int mes;
    std::vector<QCheckBox *Tfrmmensais::*> caixas;
};
const std::vector<MesPrevidencia> &mesesPrevidencia()
{
    static const std::vector<MesPrevidencia> meses {
        { 1, { &Tfrmmensais::Ckcadfundo, &Tfrmmensais::Ckmovfundo, &Tfrmmensais::ckRecFundo } },
        { 2, { &Tfrmmensais::CKRENT } },
        { 3, { &Tfrmmensais::CkCadParc, &Tfrmmensais::CkMovParc } },
    };
    return meses;
}

// The rows of a run's file list whose description holds an amount or a date as the file writes
// them ("98000.00", "2020-12-31"), not as the user reads them ("98.000,00", "31/12/2020").
QStringList formasDoArquivo(const QTreeWidget *lista)
{
    static const QRegularExpression valor(QStringLiteral("(?<![\\d.,])\\d+\\.\\d{2}(?![\\d,])"));
    static const QRegularExpression data(QStringLiteral("\\d{4}-\\d{2}-\\d{2}"));
    QStringList achadas;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QString texto = lista->topLevelItem(i)->text(2);
        if (texto.contains(valor) || texto.contains(data))
            achadas << texto;
    }
    return achadas;
}

} // namespace

// The month the demo waits for, generated first: January was sent and stored, so every document
// finds what it compares with and the run ends clean.
TEST_F(DemoTest, FebruaryPackageOfTheCityHallFromTheForm)
{
    EXPECT_TRUE(DialogService::history().isEmpty()) << "opening the form asks nothing";
    EXPECT_TRUE(saida().isEmpty()) << saida().join(' ').toStdString();
    escolhe(1, 1);
    for (int item : { Tfrmmensais::CadastrosContabeis, Tfrmmensais::ContaContabil, Tfrmmensais::ContaCorrente,
             Tfrmmensais::ConciliacaoBancaria }) {
        ASSERT_TRUE(m_form->itemHabilitado(item)) << item;
        m_form->marcaItem(item, true);
    }
    gera();
    EXPECT_TRUE(textosDialogos().contains(QStringLiteral("Arquivos gerados com sucesso!")))
        << textosDialogos().join('\n').toStdString();
    EXPECT_EQ(m_form->Memo1->toPlainText(), QString());
    EXPECT_EQ(saida().size(), 4) << saida().join(' ').toStdString();
    // Each file carries the month's data, not only its descriptor.
    const QByteArray cadastros = bemFormado(QStringLiteral("_02_Fevereiro_Cadastros-Contabeis_A.XML"));
    EXPECT_TRUE(cadastros.contains("PAPELARIA CENTRAL"));
    EXPECT_TRUE(cadastros.contains("<HistoricoEmpenho>"));
    EXPECT_TRUE(bemFormado(QStringLiteral("_02_Fevereiro_CONTA-CONTABIL_A.XML")).contains("<MovimentoDebito>291022.40<"));
    EXPECT_TRUE(bemFormado(QStringLiteral("_02_Fevereiro_CONTAS-CORRENTES_A.XML")).contains("<DisponibilidadeFinanceira>"));
    EXPECT_TRUE(bemFormado(QStringLiteral("_02_ENT_1.XML")).contains("850012"));
    EXPECT_EQ(m_form->RzCheckList1->count(), 5);
}

// February and then March of the city hall, each with the four documents, as the README tells a new
// user: both runs end clean with four files of their month, and March's registers carry its one
// commitment with its units and history.
TEST_F(DemoTest, FebruaryThenMarchOfTheCityHallWithTheFourDocuments)
{
    // February not yet marked stored: March offers the stored-months form, which the user closes.
    int ofertas = 0;
    m_form->dmMensais()->abreArmazenado = [&ofertas](const QString &, const QString &, bool) { ++ofertas; };
    const char *const meses[] = { nullptr, "_02_Fevereiro_", "_03_Março_" };
    for (int mes = 1; mes < 3; ++mes) {
        SCOPED_TRACE(mes + 1);
        escolhe(mes, 1);
        for (int item : { Tfrmmensais::CadastrosContabeis, Tfrmmensais::ContaContabil,
                 Tfrmmensais::ContaCorrente, Tfrmmensais::ConciliacaoBancaria }) {
            ASSERT_TRUE(m_form->itemHabilitado(item)) << item;
            m_form->marcaItem(item, true);
        }
        const QStringList antes = saida();
        gera();
        EXPECT_TRUE(textosDialogos().contains(QStringLiteral("Arquivos gerados com sucesso!")))
            << textosDialogos().join('\n').toStdString();
        EXPECT_EQ(m_form->Memo1->toPlainText(), QString());
        for (const QString &t : textosDialogos())
            EXPECT_FALSE(t.contains(QStringLiteral("NÃO ENCONTRADA"))) << t.toStdString();
        QStringList novos;
        for (const QString &a : saida())
            if (!antes.contains(a))
                novos << a;
        EXPECT_EQ(novos.size(), 4) << novos.join(' ').toStdString();
        const QString prefixo = QString::fromUtf8(meses[mes]);
        for (const QString &fim : { QStringLiteral("Cadastros-Contabeis_A.XML"),
                 QStringLiteral("CONTA-CONTABIL_A.XML"), QStringLiteral("CONTAS-CORRENTES_A.XML") })
            bemFormado(prefixo + fim);
        bemFormado(QStringLiteral("_%1_ENT_1.XML").arg(mes + 1, 2, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(ofertas, 1);
    const QByteArray cadastros = bemFormado(QStringLiteral("_03_Março_Cadastros-Contabeis_A.XML"));
    EXPECT_TRUE(cadastros.contains("<gen:Numero>901</gen:Numero>")) << cadastros.toStdString();
    EXPECT_TRUE(cadastros.contains("<UnidadeOrcamentaria>201</UnidadeOrcamentaria>"))
        << cadastros.toStdString();
    EXPECT_TRUE(cadastros.contains("<UnidadeExecutora>20101</UnidadeExecutora>")) << cadastros.toStdString();
    EXPECT_TRUE(cadastros.contains("<Historico>AQUISICAO DE MATERIAL ESCOLAR")) << cadastros.toStdString();
}

// Every current-account tag writes entries from the demo's journal: in January (the rows the demo's
// own January run stored) or in February, generated from the form.
TEST_F(DemoTest, EveryCurrentAccountTagWritesInJanuaryOrFebruary)
{
    escolhe(1, 1);
    m_form->marcaItem(Tfrmmensais::CadastrosContabeis, false);
    m_form->marcaItem(Tfrmmensais::ContaCorrente, true);
    gera();
    EXPECT_EQ(m_form->Memo1->toPlainText(), QString());
    ContextoContasCorrentes ctx;
    QList<int> todas, escritas;
    for (const TagDaParte &t : TagsContasCorrentes()) {
        todas << t.numero;
        db::Query q(DM->Conexao,
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ENTIDADE_PLAV = 1 AND EXERC = '2021' AND MES IN ('01', '02')")
                .arg(t.definicao(ctx).tabela));
        q.open();
        if (q.field(0).asInt64() > 0)
            escritas << t.numero;
    }
    EXPECT_EQ(todas.size(), 35);
    EXPECT_EQ(escritas, todas);
}

TEST_F(DemoTest, PensionDocumentsOfThePensionFundInTheirMonths)
{
    for (const MesPrevidencia &m : mesesPrevidencia()) {
        SCOPED_TRACE(m.mes);
        escolhe(m.mes, 3);
        // Ticked again, the item clears the boxes of the month before.
        m_form->marcaItem(Tfrmmensais::InstitPrevidencia, false);
        m_form->marcaItem(Tfrmmensais::InstitPrevidencia, true);
        for (QCheckBox *Tfrmmensais::*caixa : m.caixas) {
            (m_form->*caixa)->click();
            ASSERT_TRUE((m_form->*caixa)->isChecked());
        }
        const QStringList antes = QDir(m_pasta.filePath(QStringLiteral("saida"))).entryList(QDir::Files);
        gera();
        const QStringList depois = QDir(m_pasta.filePath(QStringLiteral("saida"))).entryList(QDir::Files);
        EXPECT_EQ(depois.size() - antes.size(), qsizetype(m.caixas.size())) << depois.join(' ').toStdString();
        for (const QString &a : depois)
            if (!antes.contains(a))
                bemFormado(a);
        EXPECT_GT(m_form->LstArqs->topLevelItemCount(), 1);
        EXPECT_EQ(formasDoArquivo(m_form->LstArqs), QStringList());
    }
}

// Every row of a table, every column as text, in key order.
QStringList linhas(const QString &sql)
{
    QStringList todas;
    db::Query q(DM->Conexao, sql);
    for (q.open(); !q.eof(); q.next()) {
        QStringList colunas;
        for (int i = 0; i < q.fieldCount(); ++i)
            colunas << q.field(i).asString();
        todas << colunas.join(QLatin1Char('|'));
    }
    return todas;
}

// The files the pension fund's run writes in February, March and April, by name, each run ending well.
QMap<QString, QByteArray> DemoTest::geraPrevidencia()
{
    QMap<QString, QByteArray> arquivos;
    const QDir pasta(m_pasta.filePath(QStringLiteral("saida")));
    for (const MesPrevidencia &m : mesesPrevidencia()) {
        SCOPED_TRACE(m.mes);
        escolhe(m.mes, 3);
        m_form->marcaItem(Tfrmmensais::InstitPrevidencia, false);
        m_form->marcaItem(Tfrmmensais::InstitPrevidencia, true);
        for (QCheckBox *Tfrmmensais::*caixa : m.caixas)
            (m_form->*caixa)->click();
        const QStringList antes = pasta.entryList(QDir::Files);
        gera();
        for (const QString &a : pasta.entryList(QDir::Files)) {
            if (antes.contains(a))
                continue;
            QFile f(pasta.filePath(a));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << a.toStdString();
            arquivos.insert(a, f.readAll());
        }
    }
    return arquivos;
}

// Every row of every data-entry form of the demo, Alterar and Confirmar with the mouse and nothing
// typed, comes back byte for byte, every column; the pension fund's run then writes the same files.
TEST_F(DemoTest, ChangingEveryDataEntryRowWithoutTypingStoresTheSameRow)
{
    // Alterar and Confirmar on every row of the form's grid, by mouse, so each field the focus
    // leaves runs its exit check as a user's would.
    const auto confirmaCada = [](TFormBase &f, TDBGrid *grade, const QString &sucesso) {
        f.show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        int confirmadas = 0;
        const int total = grade->model()->rowCount();
        for (int linha = 0; linha < total; ++linha) {
            SCOPED_TRACE(linha);
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, Qt::NoModifier,
                grade->visualRect(grade->model()->index(linha, 0)).center());
            DialogService::clearHistory();
            QTest::mouseClick(f.BtnAlterar, Qt::LeftButton);
            EXPECT_TRUE(f.BtnOk->isEnabled());
            QApplication::processEvents();
            QTest::mouseClick(f.BtnOk, Qt::LeftButton);
            EXPECT_FALSE(DialogService::history().isEmpty());
            if (!DialogService::history().isEmpty()) {
                EXPECT_EQ(DialogService::history().last().text, sucesso);
            }
            ++confirmadas;
        }
        return confirmadas;
    };
    const QString saldo = QStringLiteral("Registro Saldo com Sucesso!!!");
    const QString salvo = QStringLiteral("Registro Salvo com Sucesso!!!");
    const struct
    {
        const char *nome;
        QStringList tabelas; // the first one holds a row per row of the form's grid
        std::function<int(int entidade)> percorre;
        bool porEntidade;
    } formularios[] = {
        {"Cadastro de Fundos",
            {"TABFUNDOINVEST", "TABFUNDOINVCUSTOD", "TABFUNDOINVCORRET", "TABFUNDOINVCONSULT", "TABFUNDOINVADMIN",
                "TABFUNDOINVGESTOR", "TABFUNDOINVDISTR"},
            [&](int) {
                TFrmCadFundoInv f;
                return confirmaCada(f, f.DBGrid1, salvo);
            },
            false},
        {"Movimento de Fundos", {"TABFUNDOINVESTMOV"},
            [&](int) {
                TFrmRIRPP f;
                return confirmaCada(f, f.DBGrid1, salvo);
            },
            false},
        {"DRPA", {"ADP_DRPA"}, [&](int e) {
                TFrmCadDRPA f;
                f.LEmpresa = e;
                return confirmaCada(f, f.DBGrid1, saldo);
            }, true},
        {"DREI", {"ADP_DREI"}, [&](int e) {
                TFrmCadDREI f;
                f.LEmpresa = e;
                return confirmaCada(f, f.DBGrid1, saldo);
            }, true},
        {"Cadastro de Parcelamentos", {"ADP_CADDPARC"}, [&](int e) {
                TFrmCadDParc f;
                f.LEmpresa = e;
                return confirmaCada(f, f.DBGrid1, saldo);
            }, true},
        {"Movimento de Parcelamentos", {"ADP_MOVDPARC", "ADP_MOVDPARC_DET"}, [&](int e) {
                TFrmMovDParc f;
                f.LEmpresa = e;
                return confirmaCada(f, f.DBGrid1, saldo);
            }, true},
        {"Acerto de Legislação", {"LEGIS_TRESKA"},
            [](int) {
                TFrmCadLegis f;
                f.show();
                QApplication::processEvents();
                int gravadas = 0;
                f.btnPrimeiro->click();
                for (int i = 0; i < f.dados().recordCount(); ++i) {
                    DialogService::clearHistory();
                    f.btnGravar->click();
                    EXPECT_TRUE(DialogService::history().isEmpty()) << i;
                    ++gravadas;
                    f.btnProximo->click();
                }
                f.BtnOk->click();
                return gravadas;
            },
            false},
    };
    const QMap<QString, QByteArray> arquivosAntes = geraPrevidencia();
    ASSERT_EQ(arquivosAntes.size(), 6) << QStringList(arquivosAntes.keys()).join(' ').toStdString();
    for (const auto &d : formularios) {
        SCOPED_TRACE(d.nome);
        QStringList antes;
        for (const QString &t : d.tabelas)
            antes += linhas(QStringLiteral("SELECT * FROM ") + t);
        ASSERT_FALSE(linhas(QStringLiteral("SELECT * FROM ") + d.tabelas.first()).isEmpty());
        int confirmadas = 0;
        for (const int entidade : d.porEntidade ? QList<int>{1, 3} : QList<int>{0})
            confirmadas += d.percorre(entidade);
        EXPECT_EQ(confirmadas, linhas(QStringLiteral("SELECT * FROM ") + d.tabelas.first()).size());
        QStringList depois;
        for (const QString &t : d.tabelas)
            depois += linhas(QStringLiteral("SELECT * FROM ") + t);
        EXPECT_EQ(depois, antes);
    }
    // Taken away as the user sends them, so the run after the walk writes them anew.
    for (const QString &a : arquivosAntes.keys())
        ASSERT_TRUE(QFile::remove(QDir(m_pasta.filePath(QStringLiteral("saida"))).filePath(a))) << a.toStdString();
    const QMap<QString, QByteArray> arquivosDepois = geraPrevidencia();
    EXPECT_EQ(QStringList(arquivosDepois.keys()), QStringList(arquivosAntes.keys()));
    for (auto it = arquivosAntes.cbegin(); it != arquivosAntes.cend(); ++it)
        EXPECT_EQ(arquivosDepois.value(it.key()), it.value()) << it.key().toStdString();
}

namespace {

// "Contas Anuais", isolated package: the entity typed, the documents ticked, then Gerar.
void GeraAnualIsolado(TFrmPrincipalTreska *janela, const QString &entidade, std::initializer_list<int> itens,
    TFrmAnual *&anual)
{
    janela->BTNANUAL()->click();
    anual = janela->findChild<TFrmAnual *>();
    ASSERT_NE(anual, nullptr);
    anual->ComboTipo->setCurrentIndex(0);
    anual->editempresa->setText(entidade);
    anual->editempresaExit();
    ASSERT_EQ(anual->ENTIDADE, entidade);
    for (const int item : itens)
        anual->CkAnual->item(item)->setCheckState(Qt::Checked);
    DialogService::clearHistory();
    anual->btngerarClick();
    ASSERT_FALSE(DialogService::history().isEmpty());
}

} // namespace

TEST_F(DemoTest, AnnualFilesOfTheCityHallFromTheAnnualForm)
{
    TFrmAnual *anual = nullptr;
    ASSERT_NO_FATAL_FAILURE(GeraAnualIsolado(m_inicio->janela(), QStringLiteral("1"), {0, 2}, anual));
    EXPECT_EQ(DialogService::history().last().text, QStringLiteral("Arquivos gerados com sucesso!"))
        << anual->Memo1->toPlainText().toStdString();
    EXPECT_EQ(anual->Memo1->toPlainText(), QString());
    // The run is done: both bars say so.
    EXPECT_EQ(anual->Progresso->value(), anual->Progresso->maximum());
    EXPECT_EQ(anual->Progtotal->value(), anual->Progtotal->maximum());
    EXPECT_GT(anual->lstArqs->topLevelItemCount(), 1);
    EXPECT_EQ(formasDoArquivo(anual->lstArqs), QStringList());
    const QByteArray balanco = bemFormado(QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML"));
    EXPECT_TRUE(balanco.contains("<gen:Entidade>6291</gen:Entidade>"));
    // The financial balance carries the year's budget flows, and they take the opening cash to the closing.
    const auto valor = [&balanco](const char *elemento) -> QByteArray {
        const QByteArray nome(elemento);
        const qsizetype i = balanco.indexOf(":" + nome + ">");
        if (i < 0)
            return "(no " + nome + ")";
        const qsizetype inicio = i + nome.size() + 2;
        return balanco.mid(inicio, balanco.indexOf('<', inicio) - inicio);
    };
    EXPECT_EQ(valor("SaldoExercAnterior"), "2455650.37");
    // The year's budget revenue: the property tax of January to March and the two pension contributions
    // of May, in the journal as in the accounting module.
    EXPECT_EQ(valor("TotalReceitaOrcamentaria"), "926418.52");
    EXPECT_EQ(valor("TotalReceitaArrecadada"), valor("TotalReceitaOrcamentaria"));
    // February's share granted to the chamber (100,000.00), paid from the bank the day it falls due, and
    // the withheld INSS paid over by cheque (3,000.00) leave the cash as extra-budget outflows. The 2020
    // shares the chamber is to give back (8,450.00, still to be received) move no cash: they enter on
    // both sides. So does March's
    // commitment of the school-supplies contract (4,520.00), a budget expense the journal has not paid,
    // less the unprocessed restos a pagar paid from the bank in February (5,000.00): their difference
    // is 480.00 more on the expense side. May's transfer to cover the financial shortfall (15,000.00)
    // is an extra-budget receipt that reaches the bank. Opening, flows and closing still agree.
    EXPECT_EQ(valor("TotalReceitaExtraOrcamentaria"), "23450.00");
    EXPECT_EQ(valor("TotalDespesaOrcamentaria"), "873073.08");
    EXPECT_EQ(valor("TotalDespesaExtraOrcamentaria"), "111930.00");
    EXPECT_EQ(valor("SaldoExercAtual"), "2420515.81");
    const QByteArray precatorios = bemFormado(QStringLiteral("TRESKA_PRECATORIOS_ISOLADO_2021.XML"));
    EXPECT_EQ(precatorios.count("<prec:Precatorio>"), 2);

    // The pension fund's run then finds the city hall's files under the names it writes: it asks for
    // each, and "Não" to every question keeps them byte for byte.
    const QStringList nomes{QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML"),
        QStringLiteral("TRESKA_PRECATORIOS_ISOLADO_2021.XML")};
    const auto le = [this](const QString &nome) {
        QFile f(QDir(m_pasta.filePath(QStringLiteral("saida"))).filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QList<QByteArray> daPrefeitura;
    for (const QString &nome : nomes)
        daPrefeitura << le(nome);
    ScopedDialogAnswerer nao([](const DialogRequest &r) {
        return (r.buttons & Dlg::No) ? int(Dlg::ResultNo) : int(Dlg::ResultOk);
    });
    anual->editempresa->setText(QStringLiteral("3"));
    anual->editempresaExit();
    ASSERT_EQ(anual->ENTIDADE, QStringLiteral("3"));
    anual->CkAnual->item(0)->setCheckState(Qt::Checked);
    anual->CkAnual->item(2)->setCheckState(Qt::Checked);
    DialogService::clearHistory();
    anual->btngerarClick();
    QStringList perguntas;
    for (const DialogRequest &r : DialogService::history())
        if (r.buttons & Dlg::No)
            perguntas << r.text;
    QStringList esperadas;
    for (const QString &nome : nomes)
        esperadas << QStringLiteral("O arquivo %1 gerado para a entidade 1 será substituído pelo da entidade 3. "
                                    "Continuar?").arg(nome);
    EXPECT_EQ(perguntas, esperadas);
    for (int i = 0; i < nomes.size(); ++i)
        EXPECT_EQ(le(nomes.at(i)), daPrefeitura.at(i)) << nomes.at(i).toStdString();
    ASSERT_FALSE(DialogService::history().isEmpty());
    EXPECT_EQ(DialogService::history().last().text,
        QStringLiteral("Nenhum arquivo foi gerado.\r\rMantidos os arquivos: TRESKA_BALANCO_ISOLADO_2021.XML da "
                       "entidade 1, TRESKA_PRECATORIOS_ISOLADO_2021.XML da entidade 1."));
}

// The pension fund's balances of the year from its own journal: the opening cash, the budget revenue
// the accounting module collected, and opening plus flows make the closing cash.
TEST_F(DemoTest, AnnualBalancesOfThePensionFundAddUp)
{
    TFrmAnual *anual = nullptr;
    ASSERT_NO_FATAL_FAILURE(GeraAnualIsolado(m_inicio->janela(), QStringLiteral("3"), {0}, anual));
    EXPECT_EQ(DialogService::history().last().text, QStringLiteral("Arquivos gerados com sucesso!"))
        << anual->Memo1->toPlainText().toStdString();
    EXPECT_EQ(anual->Memo1->toPlainText(), QString());
    const QByteArray balanco = bemFormado(QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML"));
    EXPECT_TRUE(balanco.contains("<gen:Entidade>6293</gen:Entidade>"));
    const auto valor = [&balanco](const char *elemento) -> qint64 {
        const QByteArray nome(elemento);
        const qsizetype i = balanco.indexOf(":" + nome + ">");
        EXPECT_GE(i, 0) << elemento;
        if (i < 0)
            return -1;
        const qsizetype inicio = i + nome.size() + 2;
        return qRound64(balanco.mid(inicio, balanco.indexOf('<', inicio) - inicio).toDouble() * 100);
    };
    db::Query q(DM->Conexao,
        QStringLiteral("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS D ON D.FICHA = R.FICHA "
                       "WHERE D.EMPRESA = 3 AND D.EXTRA = 'N'"));
    q.open();
    const qint64 arrecadado = qRound64(q.field(0).asDouble() * 100);
    EXPECT_GT(arrecadado, 0);
    EXPECT_GT(valor("SaldoExercAnterior"), 0);
    EXPECT_EQ(valor("TotalReceitaOrcamentaria"), arrecadado);
    EXPECT_EQ(valor("TotalReceitaArrecadada"), arrecadado);
    EXPECT_EQ(valor("SaldoExercAnterior") + valor("TotalReceitaOrcamentaria")
            + valor("TotalReceitaExtraOrcamentaria") - valor("TotalDespesaOrcamentaria")
            - valor("TotalDespesaExtraOrcamentaria"),
        valor("SaldoExercAtual"));
}

// The current-account file of the city hall in February and then March, each month finding the one
// before: well-formed, valid against the schema at hand, and with no error of its own.
TEST_F(DemoTest, CurrentAccountsOfTheCityHallJanuaryToMarch)
{
    XmlValidator xsd;
    ASSERT_TRUE(xsd.loadSchema(QStringLiteral(TRESKA_SOURCE_DIR
        "/tests/import/data/xsdoficial/dadoscontabeis/TRESKA_CONTASCORRENTES_2024_A.XSD")));
    const char *const meses[] = { nullptr, "_02_Fevereiro_CONTAS-CORRENTES_A.XML", "_03_Março_CONTAS-CORRENTES_A.XML" };
    // February not yet sent: March's offer to mark it stored opens a form the user closes, left out here.
    m_form->dmMensais()->abreArmazenado = {};
    for (int mes = 1; mes < 3; ++mes) {
        SCOPED_TRACE(mes + 1);
        escolhe(mes, 1);
        m_form->marcaItem(Tfrmmensais::CadastrosContabeis, false);
        m_form->marcaItem(Tfrmmensais::ContaCorrente, true);
        DialogService::clearHistory();
        m_form->BtngerarClick();
        EXPECT_TRUE(MensalTerminouBem(*m_form->dmMensais()));
        EXPECT_EQ(m_form->Memo1->toPlainText(), QString());
        const QByteArray xml = bemFormado(QString::fromUtf8(meses[mes]));
        EXPECT_TRUE(xml.contains("<DisponibilidadeFinanceira>"));
        // Each month's commitments are written in their month (the payroll's and 101 in February, the
        // payroll's and the contract's 901 in March) and carried, without movement, no further.
        EXPECT_EQ(xml.count("<EmissaoEmpenho>"), 2);
        EXPECT_EQ(xml.count("<EmpenhoEmitido>"), 2);
        EXPECT_EQ(xml.contains(">901<"), mes == 2);
        EXPECT_EQ(xml.contains(">101<"), mes == 1);
        EXPECT_TRUE(xml.contains("<ContrapartidaVariacoesPatrimoniais>"));
        const XmlValidationResult r = xsd.validate(xml, QString::fromUtf8(meses[mes]));
        EXPECT_TRUE(r.valid) << r.report().toStdString();
    }
}

// The planning form from the main window: every document it offers, for the initial package and for
// the updated one of the second quadrimester, each run ending in success with an empty error log
// and a file log that reads amounts and dates in the Brazilian form.
TEST_F(DemoTest, EveryPlanningDocumentFromThePlanningForm)
{
    // An amount with point decimals ("1250000.00") or an ISO date, not part of a longer code.
    const QRegularExpression formaDoArquivo(
        QStringLiteral("(?<![\\d.,])\\d+\\.\\d{2}(?![\\d.,])|\\b\\d{4}-\\d{2}-\\d{2}\\b"));
    m_inicio->janela()->BTNPLANEJAMENTO()->click();
    auto *form = m_inicio->janela()->findChild<Tfrminicial *>();
    ASSERT_NE(form, nullptr);
    for (int tipo : { 0, 1 }) {
        SCOPED_TRACE(tipo);
        form->COMBOTIPO->setCurrentIndex(tipo);
        form->RzMes->setCurrentIndex(1);
        int marcados = 0;
        for (int i = 0; i < form->RzCheckList1->count(); ++i) {
            QListWidgetItem *item = form->RzCheckList1->item(i);
            if (!item->isHidden() && (item->flags() & Qt::ItemIsEnabled)) {
                item->setCheckState(Qt::Checked);
                ++marcados;
            }
        }
        DialogService::clearHistory();
        // Written now: newer than the click, whatever the folder held before.
        const QDateTime inicio = QDateTime::currentDateTime().addMSecs(-1);
        form->btngerarClick();
        EXPECT_EQ(form->Memo1->toPlainText(), QString());
        ASSERT_FALSE(DialogService::history().isEmpty());
        EXPECT_EQ(DialogService::history().last().text, QStringLiteral("Arquivos gerados com sucesso!"))
            << textosDialogos().join('\n').toStdString();
        EXPECT_EQ(form->progresso->value(), form->progresso->maximum()) << "the run is done";
        EXPECT_GT(form->progresso->maximum(), 0);
        // One file per document; the planning guidelines and the budget among them.
        const QStringList nomes = saida();
        QStringList novos;
        for (const QString &nome : nomes)
            if (QFileInfo(QDir(m_pasta.filePath(QStringLiteral("saida"))).filePath(nome)).lastModified() >= inicio)
                novos << nome;
        EXPECT_EQ(novos.size(), marcados) << novos.join(' ').toStdString();
        EXPECT_EQ(nomes.filter(QStringLiteral("_LDO_")).size(), tipo + 1) << nomes.join(' ').toStdString();
        EXPECT_EQ(nomes.filter(QStringLiteral("_LOA_")).size(), tipo + 1) << nomes.join(' ').toStdString();
        for (const QString &a : novos)
            bemFormado(a);
        // The re-send carries the marked programme of the plan law with both of its indicators, in
        // the initial package as in the updated one.
        const QByteArray reenvio = bemFormado(QStringLiteral("_PLANEJAMENTO_REENVIO.XML"));
        EXPECT_TRUE(reenvio.contains("<NumeroPrograma>0002</NumeroPrograma>")) << reenvio.toStdString();
        EXPECT_TRUE(reenvio.contains("<CodigoIndicador>201</CodigoIndicador>")) << reenvio.toStdString();
        EXPECT_TRUE(reenvio.contains("<CodigoIndicador>202</CodigoIndicador>")) << reenvio.toStdString();
        // The goals of the 2030 agenda take the programmes of the laws within the package's window: none
        // of the demo's laws falls on the initial package's first days of January nor in the second
        // quadrimester.
        const QByteArray ods = bemFormado(QStringLiteral("_CADASTRO_PLANEJAMENTO_ODS_2021.XML"));
        EXPECT_FALSE(ods.contains("NumeroPrograma>")) << ods.toStdString();
        QStringList log;
        for (int r = 0; r < form->lstArqs->topLevelItemCount(); ++r)
            log << form->lstArqs->topLevelItem(r)->text(0) + u' ' + form->lstArqs->topLevelItem(r)->text(2);
        ASSERT_FALSE(log.filter(QStringLiteral("MetasFiscais - Metas Receitas Anuais")).isEmpty()) << log.join('\n').toStdString();
        for (const QString &linha : log)
            EXPECT_FALSE(formaDoArquivo.match(linha).hasMatch()) << linha.toStdString();
    }
    // The updated package's first quadrimester holds the law of programme 6, with its goal.
    form->COMBOTIPO->setCurrentIndex(1);
    form->RzMes->setCurrentIndex(0);
    for (int i = 0; i < form->RzCheckList1->count(); ++i) {
        QListWidgetItem *item = form->RzCheckList1->item(i);
        if (!item->isHidden() && (item->flags() & Qt::ItemIsEnabled))
            item->setCheckState(Qt::Checked);
    }
    DialogService::clearHistory();
    form->btngerarClick();
    EXPECT_EQ(form->Memo1->toPlainText(), QString());
    const QByteArray ods = bemFormado(QStringLiteral("_CADASTRO_PLANEJAMENTO_ODS_2021.XML"));
    EXPECT_EQ(ods.count("NumeroPrograma>"), 2) << ods.toStdString();
    EXPECT_TRUE(ods.contains("NumeroPrograma>6</")) << ods.toStdString();
    EXPECT_TRUE(ods.contains("CodigoODS>11</")) << ods.toStdString();
    EXPECT_TRUE(ods.contains("CodigoMeta>4</")) << ods.toStdString();
}

// The procurement form from the main window, the city hall chosen and every row ticked: every
// procurement and contract-phase kind of the demo written in one run, without a line in the error tab.
TEST_F(DemoTest, EveryProcurementAndContractFileFromTheProcurementForm)
{
    m_inicio->janela()->BTNLICITACAO()->click();
    auto *form = m_inicio->janela()->findChild<TFrmLicitacao *>();
    ASSERT_NE(form, nullptr);
    form->editempresa->setText(QStringLiteral("1"));
    form->editempresaExit();
    for (int i = 0; i < form->RzCheckList1->count(); ++i) {
        QListWidgetItem *item = form->RzCheckList1->item(i);
        if (item->flags() & Qt::ItemIsUserCheckable)
            item->setCheckState(Qt::Checked);
    }
    DialogService::clearHistory();
    form->btngerar->click();
    EXPECT_EQ(form->Memo1->toPlainText(), QString());
    ASSERT_FALSE(DialogService::history().isEmpty());
    EXPECT_EQ(DialogService::history().last().text, QStringLiteral("Arquivo(s) Gerado(s) com Sucesso!"))
        << textosDialogos().join('\n').toStdString();
    QStringList nomes = saida();
    nomes.sort();
    EXPECT_EQ(nomes,
        (QStringList { "TRESKA4_0_AJUSTE_CONTRATO_LT2.XML", "TRESKA4_0_AJUSTE_EMPENHO_LT3.XML",
            "TRESKA4_0_REGISTRO_PRECO_LT2.XML", "TRESKA4_1_LICITACAO_LT3.XML",
            "TRESKA4_3_DISPENSA_INEXIGIBILIDADE_LT4.XML", "TRESKA4_DOCUMENTOFISCAL_LT1.XML",
            "TRESKA4_EMPENHO_LT4.XML", "TRESKA4_EXECUCAO_LT1.XML", "TRESKA4_EXIGENCIAOBRA_LT1.XML",
            "TRESKA4_PAGAMENTO_LT1.XML", "TRESKA4_TERMOADITIVO_LT1.XML" }))
        << nomes.join(' ').toStdString();
    for (const QString &a : nomes)
        bemFormado(a);
}
