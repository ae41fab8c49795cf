// The municipality's joint package on the demo, as a city hall makes it each month (offscreen): the
// city hall's and the pension fund's isolated February, then the joint February, whose other entities
// were loaded from their own files by treska-mkdemo (the chamber) or were wound up before the month
// (the water authority). The pension fund keeps books of its own, which its pension documents agree
// with, and every register row of the demo can be sent again.
#include "balance/forms/tfrmbalancetetreska.h"
#include "balancetelimpo.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "db/query.h"
#include "import/marcareenvio.h"
#include "monthly/generator/tdmmensais.h"
#include "shell/frmprincipaltreska.h"
#include "shell/tdm.h"
#include "support/demomensal.h"
#include "support/fimmensal.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QXmlStreamReader>

#include <map>
#include <utility>

namespace {

// One line of a trial-balance file in cents, the balances signed (debit positive).
struct Linha
{
    qint64 inicial = 0, credito = 0, debito = 0, final = 0;
    bool operator==(const Linha &) const = default;
};
using Linhas = std::map<std::pair<QString, QString>, Linha>; // (account, entity code)

qint64 centavos(const QString &texto)
{
    bool ok = false;
    const qint64 v = qRound64(texto.toDouble(&ok) * 100);
    EXPECT_TRUE(ok) << texto.toStdString();
    return v;
}

// Every MovimentoMensal of a CONTA-CONTABIL file, read by its elements.
Linhas leBalancete(const QString &caminho)
{
    Linhas linhas;
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    QXmlStreamReader xml(&f);
    QString conta, entidade, natInicial, natFinal, texto;
    Linha l;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            texto.clear();
            if (xml.name() == QLatin1String("MovimentoMensal")) {
                l = Linha();
                conta.clear();
                entidade.clear();
            }
        } else if (xml.isCharacters()) {
            texto += xml.text();
        } else if (xml.isEndElement()) {
            const auto n = xml.name();
            if (n == QLatin1String("ContaContabil"))
                conta = texto.trimmed();
            else if (n == QLatin1String("EntidadeCtb"))
                entidade = texto.trimmed();
            else if (n == QLatin1String("SaldoInicial"))
                l.inicial = centavos(texto);
            else if (n == QLatin1String("NatInicial"))
                natInicial = texto.trimmed();
            else if (n == QLatin1String("MovimentoCredito"))
                l.credito = centavos(texto);
            else if (n == QLatin1String("MovimentoDebito"))
                l.debito = centavos(texto);
            else if (n == QLatin1String("SaldoFinal"))
                l.final = centavos(texto);
            else if (n == QLatin1String("NatFinal"))
                natFinal = texto.trimmed();
            else if (n == QLatin1String("MovimentoMensal")) {
                if (natInicial == QLatin1String("C"))
                    l.inicial = -l.inicial;
                if (natFinal == QLatin1String("C"))
                    l.final = -l.final;
                EXPECT_TRUE(linhas.emplace(std::make_pair(conta, entidade), l).second)
                    << "account " << conta.toStdString() << " twice for entity " << entidade.toStdString();
            }
            texto.clear();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return linhas;
}

double daBase(const QString &sql)
{
    db::Query q(DM->Conexao, sql);
    q.open();
    return q.field(0).asDouble();
}

qint64 centavosDaBase(const QString &sql)
{
    return qRound64(daBase(sql) * 100);
}

class DemoConjunto : public DemoMensal
{
protected:
    QStringList saida() const { return QDir(m_pasta.filePath(QStringLiteral("saida"))).entryList(QDir::Files); }
    QString arquivo(const QString &nome) const
    {
        return QDir(m_pasta.filePath(QStringLiteral("saida"))).filePath(nome);
    }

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
        EXPECT_TRUE(MensalTerminouBem(*m_form->dmMensais())) << textos.join('\n').toStdString();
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

// The pension fund's isolated February carries its own accounts, and they agree with its pension
// documents and its accounting module: the contributions, instalments and compensation the revenue
// statement reports received are the revenue of the month, the fund's February position is the
// investment account, and the budget revenue realized is what the revenue module collected. Its
// January was sent and stored as the city hall's was, so February goes on from it.
TEST_F(DemoConjunto, ThePensionFundsFebruaryHasItsAccountsAgreeingWithItsDocuments_Widget)
{
    for (const char *tipo : { "CONTABIL", "CORRENTE" }) {
        db::Query q(DM->Conexao,
            QStringLiteral("SELECT ARMAZENADO FROM DESCRITOR WHERE ENTIDADE_PLAV = 3 AND "
                           "MES = '01' AND EXERC = '2021' AND TIPO = '%1'")
                .arg(QLatin1String(tipo)));
        q.open();
        ASSERT_FALSE(q.eof()) << tipo;
        EXPECT_EQ(q.field(0).asString(), QStringLiteral("S")) << tipo;
    }
    ASSERT_NO_FATAL_FAILURE(geraFevereiro(0, 3, 4));
    const Linhas linhas
        = leBalancete(arquivo(QStringLiteral("BALANCETE-ISOLADO_2021_02_Fevereiro_CONTA-CONTABIL_A.XML")));
    int contas = 0;
    for (const auto &[chave, l] : linhas) {
        EXPECT_EQ(chave.second, QStringLiteral("6293")) << chave.first.toStdString();
        if (chave.first != QLatin1String("0"))
            ++contas;
    }
    EXPECT_GT(contas, 20);
    // An account the fund never moved has no line: nothing in it.
    const auto linha = [&linhas](const char *conta) {
        const auto it = linhas.find({ QLatin1String(conta), QStringLiteral("6293") });
        return it == linhas.end() ? Linha() : it->second;
    };
    for (const char *conta : { "111110101", "111110201", "421110101", "621200101", "721210101", "821110101" })
        EXPECT_TRUE(linhas.count({ QLatin1String(conta), QStringLiteral("6293") })) << conta;
    const qint64 recebido
        = centavosDaBase(QStringLiteral("SELECT CPA_RECEBIDO + CSE_RECEBIDO + PAR_RECEBIDO + AEQ_RECEBIDO + "
                                        "ACO_RECEBIDO + CPR_RECEBIDO FROM ADP_DRPA "
                                        "WHERE EMPRESA = 3 AND MESREF = '02'"));
    EXPECT_GT(recebido, 0);
    EXPECT_EQ(linha("420000000").credito, recebido);
    EXPECT_EQ(linha("621200101").credito,
        centavosDaBase(
            QStringLiteral("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS D ON D.FICHA = R.FICHA WHERE "
                           "D.EMPRESA = 3 AND R.DTLAN BETWEEN '01.02.2021' AND '28.02.2021'")));
    EXPECT_EQ(linha("111110201").final,
        centavosDaBase(
            QStringLiteral("SELECT SUM(M.SALDO) FROM TABFUNDOINVESTMOV M JOIN TABFUNDOINVEST F ON F.CODFI = "
                           "M.CODFI WHERE F.EMPRESA = 3 AND M.MES = '02'")));
    // Assets equal liabilities and equity plus the month's result; the budget and control classes close.
    EXPECT_EQ(linha("100000000").final + linha("200000000").final + linha("300000000").final
            + linha("400000000").final,
        0);
    EXPECT_EQ(linha("500000000").final + linha("600000000").final, 0);
    EXPECT_EQ(linha("700000000").final + linha("800000000").final, 0);

    // The balance view of the pension fund's February: no finding, no warning.
    m_inicio->janela()->BTNBALANCETE()->click();
    auto *form = m_inicio->janela()->findChild<TfrmBalanceteTRESKA *>();
    ASSERT_NE(form, nullptr);
    form->EDITEMPRESA->setText(QStringLiteral("3"));
    form->COMBOTIPO->setCurrentIndex(0);
    form->RzMes->setCurrentIndex(2);
    ConfereBalanceteSemAchados(*form);
}

// The joint February holds the city hall's, the chamber's and the pension fund's lines, and each
// account's total under entity code 0 is the sum of the entities' lines, reckoned here line by line.
TEST_F(DemoConjunto, TheJointFebruaryHoldsEveryEntityBesideTotalsThatAreTheirSum_Widget)
{
    ASSERT_NO_FATAL_FAILURE(geraFevereiro(0, 1, 4));
    ASSERT_NO_FATAL_FAILURE(geraFevereiro(0, 3, 4));
    ASSERT_NO_FATAL_FAILURE(geraFevereiro(1, 1, 2));
    const Linhas linhas
        = leBalancete(arquivo(QStringLiteral("BALANCETE-CONJUNTO_2021_02_Fevereiro_CONTA-CONTABIL_A.XML")));
    std::map<QString, Linha> somas, totais;
    std::map<QString, int> porEntidade;
    for (const auto &[chave, l] : linhas) {
        if (chave.second == QLatin1String("0")) {
            totais[chave.first] = l;
            continue;
        }
        ++porEntidade[chave.second];
        Linha &s = somas[chave.first];
        s.inicial += l.inicial;
        s.credito += l.credito;
        s.debito += l.debito;
        s.final += l.final;
    }
    for (const char *entidade : { "6291", "6292", "6293" })
        EXPECT_GT(porEntidade[QLatin1String(entidade)], 20) << entidade;
    EXPECT_EQ(porEntidade.size(), 3u);
    EXPECT_GT(totais.size(), 20u);
    for (const auto &[conta, s] : somas) {
        const auto t = totais.find(conta);
        ASSERT_NE(t, totais.end()) << "no total for " << conta.toStdString();
        EXPECT_EQ(t->second.inicial, s.inicial) << conta.toStdString();
        EXPECT_EQ(t->second.credito, s.credito) << conta.toStdString();
        EXPECT_EQ(t->second.debito, s.debito) << conta.toStdString();
        EXPECT_EQ(t->second.final, s.final) << conta.toStdString();
    }
    for (const auto &[conta, t] : totais)
        EXPECT_TRUE(somas.count(conta)) << "a total without entity lines: " << conta.toStdString();
}

// Every demo row of every register kind marked for re-send in February: the city hall's and the pension
// fund's February still end "com sucesso" with nothing in the error log, the registers among them.
TEST_F(DemoConjunto, EveryRegisterRowMarkedForReSendLeavesFebruaryInSuccess_Widget)
{
    MarcaReenvio marcas(DM->Conexao);
    int marcadas = 0;
    for (int tipo = 0; tipo < int(MarcaReenvio::Tipos().size()); ++tipo) {
        marcas.MarcaTodos(tipo, 2, MarcaReenvio::ValorStatus(1));
        marcadas += int(daBase(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE REENVIO = 2")
                                   .arg(QLatin1String(MarcaReenvio::Tipos()[tipo].tabela))));
    }
    EXPECT_GT(marcadas, 10);
    // The four documents and the registers' re-send file.
    ASSERT_NO_FATAL_FAILURE(geraFevereiro(0, 1, 5));
    ASSERT_NO_FATAL_FAILURE(geraFevereiro(0, 3, 5));
}

// The pension fund's isolated February run with the city hall's files still in the folder, "Não" to
// replacing one of them: that document of the pension fund is not generated. The joint package has no
// registers, so only a missing trial balance (the joint run then writes nothing) or a missing detail
// (it writes its trial balance alone) holds it back, and its log says what to generate first.
class DemoConjuntoMantido : public DemoConjunto, public ::testing::WithParamInterface<int>
{
};

TEST_P(DemoConjuntoMantido, WhatTheJointRunWritesAfterANoToReplacingACityHallsFile_Widget)
{
    const struct
    {
        const char *caso;
        const char *mantido; // the end of the file kept
        QStringList conjunto; // the joint run's files
        const char *log; // the joint run's log line asking for the pension fund's document; none: success
    } casos[] = {
        { "registers", "_Cadastros-Contabeis_A.XML",
            { QStringLiteral("BALANCETE-CONJUNTO_2021_02_Fevereiro_CONTA-CONTABIL_A.XML"),
                QStringLiteral("BALANCETE-CONJUNTO_2021_02_Fevereiro_CONTAS-CORRENTES_A.XML") },
            nullptr },
        { "trial balance", "_CONTA-CONTABIL_A.XML", {},
            "O XML Conta-Contábil Conjunto não foi gerado: gere antes o XML Conta-Contábil Isolado do Mês de "
            "Fevereiro de cada entidade acima, ou carregue o arquivo dela." },
        { "current-account detail", "_CONTAS-CORRENTES_A.XML",
            { QStringLiteral("BALANCETE-CONJUNTO_2021_02_Fevereiro_CONTA-CONTABIL_A.XML") },
            "O XML Conta-Corrente Conjunto não foi gerado: gere antes o XML Conta-Corrente Isolado do Mês de "
            "Fevereiro de cada entidade acima, ou carregue o arquivo dela." },
    };
    const auto &c = casos[GetParam()];
    SCOPED_TRACE(c.caso);
    ASSERT_NO_FATAL_FAILURE(geraFevereiro(0, 1, 4));

    const QString mantido = QStringLiteral("BALANCETE-ISOLADO_2021_02_Fevereiro") + QString::fromUtf8(c.mantido);
    QStringList perguntas;
    {
        ScopedDialogAnswerer nao([&](const DialogRequest &r) {
            if (r.text.contains(QStringLiteral("será substituído pelo da entidade 3")))
                perguntas << r.text;
            if (r.text.startsWith(QStringLiteral("O arquivo ") + mantido + u' '))
                return int(Dlg::ResultNo);
            return (r.buttons & Dlg::Yes) ? int(Dlg::ResultYes) : int(Dlg::ResultOk);
        });
        m_form->COMBOTIPO->setCurrentIndex(0);
        m_form->Editempresa->setText(QStringLiteral("3"));
        m_form->EditempresaExit();
        for (int item : { Tfrmmensais::CadastrosContabeis, Tfrmmensais::ContaContabil, Tfrmmensais::ContaCorrente,
                 Tfrmmensais::ConciliacaoBancaria })
            m_form->marcaItem(item, m_form->itemHabilitado(item));
        DialogService::clearHistory();
        m_form->BtngerarClick();
    }
    EXPECT_EQ(perguntas.size(), 3) << perguntas.join('\n').toStdString();
    QStringList textos;
    for (const DialogRequest &r : DialogService::history())
        textos << r.text;
    EXPECT_TRUE(textos.contains(QStringLiteral("Arquivos gerados com sucesso!\r\rMantido o arquivo ") + mantido
        + QStringLiteral(" da entidade 1.")))
        << textos.join('\n').toStdString();

    // The joint February, its folder empty as the isolated files went to the court.
    QDir pasta(m_pasta.filePath(QStringLiteral("saida")));
    for (const QString &a : saida())
        ASSERT_TRUE(pasta.remove(a)) << a.toStdString();
    m_form->COMBOTIPO->setCurrentIndex(1);
    for (int item : { Tfrmmensais::ContaContabil, Tfrmmensais::ContaCorrente })
        m_form->marcaItem(item, m_form->itemHabilitado(item));
    DialogService::clearHistory();
    m_form->BtngerarClick();
    textos.clear();
    for (const DialogRequest &r : DialogService::history())
        textos << r.text;
    EXPECT_EQ(saida(), c.conjunto);
    const QString log = m_form->Memo1->toPlainText();
    if (!c.log) {
        EXPECT_TRUE(MensalTerminouBem(*m_form->dmMensais())) << textos.join('\n').toStdString();
        EXPECT_EQ(log, QString());
    } else {
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.log))) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("Isolado da Entidade 3-"))) << log.toStdString();
    }
}

const auto NomeDoMantido = [](const ::testing::TestParamInfo<int> &i) {
    static const char *const nomes[] = { "registers", "trial_balance", "detail" };
    return std::string(nomes[i.param]);
};
INSTANTIATE_TEST_SUITE_P(Mantidos, DemoConjuntoMantido, ::testing::Range(0, 3), NomeDoMantido);

} // namespace
