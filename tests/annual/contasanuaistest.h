// The annual run on a small fixture year 2021: the court codes, a TRESKA.INI with the output folder
// and municipality code, the clock fixed, a ledger of three entities with its closing entry, and
// the run's output read back for golden comparison.
#pragma once

#include "anualtest.h"

#include "annual/execucaoanual.h"
#include "annual/tdmauxiliar.h"
#include "shell/configuracao.h"
#include "shell/generalfunctions.h"
#include "support/goldenfile.h"
#include "ui/saidageracao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class ContasAnuaisTest : public AnualTest
{
protected:
    ContasAnuaisTest()
    {
        PreencheNomesXSD(QStringLiteral("2021"));
        BaseNamespaceTribunal = BaseNamespaceTribunalPadrao;
        TExecucaoAnual::Hoje = [] { return QDate(2022, 2, 15); };
        CNPJCliente = QStringLiteral("12.345.678/0001-95");
        escreveIni(pasta.path());
        for (const auto &[balco, isf] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"111110100", "F"}, {"121110100", "P"}, {"211110100", "F"}, {"237110100", "P"}, {"311110100", "P"},
                 {"351120100", "P"}, {"411110100", "P"}, {"621200000", "F"}, {"531700000", "F"}, {"896210200", "F"}})
            base.insert("CONPLA_TCE", {{"BALCO", balco}, {"N6", balco}, {"IDENTIFICADOR_SUP_FINAN", isf},
                                          {"TITCO", QStringLiteral("CONTA %1").arg(QLatin1String(balco))}});
    }
    ~ContasAnuaisTest() override
    {
        TExecucaoAnual::Hoje = [] { return QDate::currentDate(); };
        CNPJCliente.clear();
    }

    void escreveIni(const QString &saida, const QString &siafi = QString(29, u'x') + QStringLiteral("6291"))
    {
        QFile f(QDir(base.folder()).filePath(QStringLiteral("TRESKA.INI")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[12.345.678/0001-95]\r\nDIR2021=%1\r\nSIAFI_CODIGO=%2\r\n").arg(saida, siafi).toLatin1());
    }

    void encerra(int ug = 1) { lanca(ug, "237110100", 0, 0, 34, QDate(2021, 12, 31)); }

    // The prefecture's year: cash, revenue, payroll, a court-ordered payment, a carried-over payable
    // and the closing; the institute has a little cash; the chamber has nothing.
    void exercicio2021()
    {
        lanca(1, "111110100", 1000, 0, 1, QDate(2021, 1, 1));
        lanca(1, "237110100", 0, 1000, 1, QDate(2021, 1, 1));
        lanca(1, "621200000", 0, 500, 4, QDate(2021, 3, 10));
        lanca(1, "411110100", 0, 500, 4, QDate(2021, 3, 10));
        lanca(1, "111110100", 500, 0, 4, QDate(2021, 3, 10));
        lanca(1, "311110100", 300, 0, 4, QDate(2021, 4, 25));
        lanca(1, "211110100", 200, 300, 4, QDate(2021, 4, 25));
        lanca(1, "351120100", 50, 0, 4, QDate(2021, 5, 5));
        lanca(1, "531700000", 40, 0, 4, QDate(2021, 6, 1), "3.1.90.11.00");
        lanca(1, "121110100", 1234.5, 0, 4, QDate(2021, 6, 1));
        lanca(2, "111110100", 70, 0, 1, QDate(2021, 1, 1));
        encerra();
        base.insert("RECDIS", {{"EMPRESA", 1}, {"FICHA", 1}, {"TOTOR", 1000}, {"EXTRA", "N"}});
        base.insert("RECEIT", {{"PKREC", 1}, {"FICHA", 1}, {"VAREC", 500}});
        base.insert("DESDIS", {{"EMPRESA", 1}, {"FICHA", 5}, {"DOTAC", 800}, {"EXTRA", "N"}});
        base.insert("DESPES", {{"PKEMP", 1}, {"FICHA", 5}, {"VADEM", 350}, {"DATAE", QDate(2021, 7, 1)}});
    }

    // A court-ordered debt with one instalment and its movements (date, amount, kind).
    void divida(int pk, int empresa, int ndiv, const QVariantMap &colunas,
        const QList<std::tuple<QDate, double, int>> &movimentos = {}, const QDate &vencimento = QDate(2021, 6, 30))
    {
        QVariantMap v{{"PKDIV", pk}, {"NDIV", ndiv}, {"ANODIV", 2019}, {"EMPRESA", empresa}, {"ORIGEM", "3"}};
        for (auto it = colunas.begin(); it != colunas.end(); ++it)
            v.insert(it.key(), it.value());
        base.insert("DIVIDA", v);
        base.insert("DIVIDA_PARCELA", {{"PKDIVPARC", pk * 10}, {"PKDIV", pk}, {"VENCI", vencimento}});
        for (const auto &[data, valor, tipo] : movimentos)
            base.insert("DIVIDA_PARCELA_MOV", {{"PKDIVPARC", pk * 10}, {"DTLAN", data}, {"VALOR", valor}, {"TIPO_LAN", tipo}});
    }

    // A whole run with the given package and items (0 balances, 2 debts).
    void executa(int tipo, const QString &entidade, std::initializer_list<int> itens)
    {
        TPedidoAnual p;
        p.tipo = tipo;
        p.ENTIDADE = entidade;
        for (int i : itens)
            p.itens[i] = true;
        run.executa(p);
    }

    QString arquivo(const QString &nome) const { return QDir(pasta.path()).filePath(nome); }

    // Compares the written file with the golden one under tests/annual/data.
    void expectGolden(const QString &nome, const QString &golden = {})
    {
        const QByteArray bytes = goldenfile::readDocument(arquivo(nome), VersaoExe().toUtf8());
        ASSERT_FALSE(bytes.isEmpty()) << "no file " << nome.toStdString() << "\n" << caixas().join(u'\n').toStdString()
                                      << "\n" << saida.memo().join(u'\n').toStdString();
        EXPECT_EQ(goldenfile::compareWithGolden(bytes, QStringLiteral(TRESKA_ANNUAL_GOLDEN "/") + (golden.isEmpty() ? nome : golden)), QString());
        EXPECT_TRUE(goldenfile::namespacesWellFormed(QString::fromLatin1(bytes)));
    }

    QStringList descricoes() const
    {
        QStringList d;
        for (const ArquivoGerado &a : saida.arquivos())
            d << a.descricao;
        return d;
    }
    // The state of the first log row with that description, -1 when there is none.
    int estadoDe(const QString &descricao) const
    {
        for (const ArquivoGerado &a : saida.arquivos())
            if (a.descricao == descricao)
                return a.estado;
        return -1;
    }

    QTemporaryDir pasta;
    TdmAuxiliar aux;
    SaidaGeracao saida;
    TExecucaoAnual run{aux, saida};
};
