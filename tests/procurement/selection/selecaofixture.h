// The selection module on a fixture exercise of 2021, entity 1: procurements made one at a time, and
// a small contract world reaching every other kind's listing (a sent contract adjustment with its
// commitments, amendment, works, executions, liquidations, fiscal documents and payments).
#pragma once

#include "procurement/selection/tdmselecaolicit.h"

#include "shell/configuracao.h"
#include "support/datamodulefixture.h"
#include "ui/uitesthelpers.h"

#include <gtest/gtest.h>

#include <memory>

// Tests fill the tables first, through licitacao or mundoContratos, and then work on the module
// that modulo() returns. The rows go straight into the fixture databases, base and plano, so a
// test decides exactly which records a listing can find.
class SelecaoFixture : public ::testing::Test, protected fixture::MainDataModule
{
protected:
    SelecaoFixture()
        : fixture::MainDataModule({QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"),
                                      QStringLiteral("monthly"), QStringLiteral("registers"), QStringLiteral("pension"),
                                      QStringLiteral("reconciliation"), QStringLiteral("chart"),
                                      QStringLiteral("procurement"), QStringLiteral("contratos"),
                                      QStringLiteral("pagamentos"), QStringLiteral("selection")},
              {QStringLiteral("pcasp")})
    {
        // These few rows are inserted for every test, before any module is created.
        base.insert(QStringLiteral("CADCLI"), {{"MEXER", "2021"}, {"EMPRESA", 1}, {"EST", "SP"}});
        base.insert(QStringLiteral("VERSAO"), {{"SCRIPT", 15702}});
        plano.insert(QStringLiteral("VERSAO"), {{"VERSAO", 2120}});
        // The module asks this replaceable function for today's date. Fixing it at 10 May 2021
        // keeps results that depend on the current day the same whenever the tests run.
        TdmSelecaoLicit::Hoje = [] { return QDate(2021, 5, 10); };
        UsuarioNome = QStringLiteral("Maria");
    }
    // The selection module goes first and the main data module second. Without the explicit resets
    // m_dm, which belongs to a base class, would outlive m_configuracao, because members of this
    // class are destroyed before its bases.
    ~SelecaoFixture() override
    {
        m_sel.reset();
        m_dm.reset();
    }

    // Writes one procurement as a pair of rows, in CADLIC and CADLICITACAO, tied by the same
    // number, entity and process. An empty flag or an invalid lote leaves its column out of the
    // insert, which is how a procurement never sent is made.
    void licitacao(int n, const QString &flag, const QVariant &lote = {}, int empresa = 1)
    {
        // The number is padded with zeros to six digits: 1 gives "000001/21" and 12 gives
        // "000012/21".
        const QString proclic = QStringLiteral("%1/21").arg(n, 6, 10, QLatin1Char('0'));
        // Procurement 1 has apostrophes in its description, so code that puts this text into a
        // quoted string meets them.
        base.insert(QStringLiteral("CADLIC"), {{"NUMLIC", n}, {"EMPRESA", empresa}, {"PROCLIC", proclic}, {"COMP", "3"},
                                                  {"CODTCE", QStringLiteral("T%1").arg(n)}, {"VALOR1", 100.0},
                                                  {"DISCR", n == 1 ? "Caneta 'azul'" : "Papel"}});
        QVariantMap r{{"NLICITACAO", n}, {"NUMLIC", n}, {"EMPRESA", empresa}, {"CODTCE", QStringLiteral("T%1").arg(n)},
            {"PROCLIC", proclic}};
        if (!flag.isEmpty())
            r.insert(QStringLiteral("ENVIOU_TCE"), flag);
        if (lote.isValid())
            r.insert(QStringLiteral("LOTEENVIO_TCE"), lote);
        base.insert(QStringLiteral("CADLICITACAO"), r);
    }

    // Procurement 1 (sent, lot 1) with contract 0001/21 under the sent adjustment 10 (lot 1):
    // commitment 100 went with the contract, 101 waits on its own, 103 belongs to amendment 1 (not sent);
    // adjustment 11 is a commitment instrument (commitment 102) not yet sent; works 7 hangs on the
    // contract; execution 20 is sent (liquidation 100/1 with invoice 5501 not sent), 21 is not;
    // liquidation 100/2 has its receipt sent, paid by 100/3 (not sent) and 100/4 (sent, lot 2).
    void mundoContratos()
    {
        licitacao(1, QStringLiteral("S"), 1);
        // Supplier 1 is the one that empenho and pagamento write into their rows, so listings that
        // show a supplier name find it here.
        base.insert(QStringLiteral("DESFOR"), {{"CODIF", 1}, {"NOME", "Papelaria Central"}});
        // The budget line carries CODLO 020100, which is also PODER 02, ORGAO 01 and UNIDADE 00 of
        // the unit row below put together. Change one and the other has to follow, or the unit
        // name is no longer found.
        base.insert(QStringLiteral("DESDIS"), {{"FICHA", 1}, {"EMPRESA", 1}, {"EXTRA", "N"}, {"CODLO", "020100"}});
        base.insert(QStringLiteral("TABUNIDADE"),
            {{"PODER", "02"}, {"ORGAO", "01"}, {"UNIDADE", "00"}, {"CODLO", "020100"}, {"NOME", "EDUCAÇÃO"}});
        base.insert(QStringLiteral("AJUSTE_TRESKA"), {{"CODAJUSTE", 10}, {"NUMAJUSTE", "20210010"}, {"EMPRESA", 1},
                                                         {"NLICITACAO", 1}, {"INSTRUMENTO", "C"}, {"ENVIOU", "S"},
                                                         {"DTENVIO", QDate(2021, 3, 2)}, {"LOTEENVIO_TCE", 1}});
        base.insert(QStringLiteral("AJUSTE_TRESKA"), {{"CODAJUSTE", 11}, {"NUMAJUSTE", "20210011"}, {"EMPRESA", 1},
                                                         {"NLICITACAO", 1}, {"INSTRUMENTO", "E"}, {"ENVIOU", "N"}});
        // The contract is the link between adjustment 10 and its commitments: 100, 101 and 103
        // name only the contract, while 102 names adjustment 11 directly.
        base.insert(QStringLiteral("CONTRATOS"), {{"CODIGO", "0001/21"}, {"EMPRESA", 1}, {"ANO", "2021"}, {"CODIF", 1},
                                                     {"NUMLIC", 1}, {"AJUSTE_TRESKA", 10},
                                                     {"DTASSI", QDate(2021, 3, 1)}, {"VALCON", 5000.0}});
        empenho(100, {{"CONTRATO", "0001/21"}, {"VADEM", 1000.0}, {"DATAE", QDate(2021, 3, 5)}, {"ENVIOU_TCE", "S"},
                         {"ENVIO_TIPO_TCE", "C"}, {"LOTEENVIO_TCE", 1}});
        empenho(101, {{"CONTRATO", "0001/21"}, {"VADEM", 500.0}, {"DATAE", QDate(2021, 4, 1)}});
        empenho(102, {{"AJUSTE_TRESKA", 11}, {"VADEM", 300.0}, {"DATAE", QDate(2021, 4, 9)}});
        // TERMO is what sets this commitment apart from 101: it repeats the TERMO of the amendment
        // row below, and the two must stay equal.
        empenho(103, {{"CONTRATO", "0001/21"}, {"TERMO", "00001/21"}, {"VADEM", 200.0}, {"DATAE", QDate(2021, 5, 4)}});
        base.insert(QStringLiteral("CONTRATOSADITAMENTO"), {{"CODIGO", 1}, {"EMPRESA", 1}, {"CONTRATO", "0001/21"},
                                                               {"TERMO", "00001/21"}, {"DTLAN", QDate(2021, 5, 3)}});
        base.insert(QStringLiteral("CADOBRA"), {{"SEQUENCIAL", 7}, {"EMPRESA", 1}, {"ANO", 2021},
                                                   {"DTEMISSOS", QDate(2021, 2, 1)}, {"DESCRICAO", "REFORMA DA ESCOLA"},
                                                   {"DATAINI", QDate(2021, 3, 10)}});
        // Works 7 has no contract column of its own in this data; this row alone joins it to
        // contract 0001/21.
        base.insert(QStringLiteral("CONTRATOS_OBRA"), {{"CONTRATO", "0001/21"}, {"CODOBRA", 7}});
        base.insert(QStringLiteral("AJUSTE_TRESKA_EXECUCAO"),
            {{"ID", 20}, {"CODAJUSTE", 10}, {"SITUACAO", "1"}, {"NUMEROMEDICAO", "1"}, {"HOUVEMEDICAO", "S"},
                {"ENVIOU_TCE", "S"}, {"DTENVIO_TCE", QDate(2021, 3, 25)}, {"LOTEENVIO_TCE", 1}});
        // No sent flag and no lot are given here, in contrast to execution 20.
        base.insert(QStringLiteral("AJUSTE_TRESKA_EXECUCAO"),
            {{"ID", 21}, {"CODAJUSTE", 10}, {"SITUACAO", "2"}, {"NUMEROMEDICAO", "2"}, {"HOUVEMEDICAO", "S"},
                {"DATAMEDICAO", QDate(2021, 4, 30)}});
        // VIEWLIQ is filled by hand like a table, so nothing derives its rows from the
        // commitments. The amounts are chosen to agree: 600 here and 400 in the next row make up
        // the 1000 of commitment 100.
        base.insert(QStringLiteral("VIEWLIQ"), {{"PKEMP", 100}, {"NUMSUB", 1}, {"AJUSTEEXEC", 20}, {"VADEM", 600.0},
                                                   {"ANULA", 0}, {"DATAE", QDate(2021, 3, 20)}, {"ENVIOU_TCE", "S"},
                                                   {"LOTEENVIO_TCE", 1}});
        base.insert(QStringLiteral("VIEWLIQ"), {{"PKEMP", 100}, {"NUMSUB", 2}, {"AJUSTEEXEC", 20}, {"VADEM", 400.0},
                                                   {"ANULA", 0}, {"DATAE", QDate(2021, 4, 5)}, {"ENVIOU_TCE", "S"},
                                                   {"ENVIOU_DOC_TCE", "S"}, {"LOTEENVIO_TCE", 1}});
        // The liquidation is marked as sent but its invoice has no flag, so the two states can be
        // told apart.
        base.insert(QStringLiteral("NOTA"), {{"PKEMP", 100}, {"NUMSUB", 1}, {"NOTA", "5501"},
                                                {"DTLAN", QDate(2021, 3, 19)}, {"VALOR", 600.0},
                                                {"UF_ORIGEM", "SP"}});
        base.insert(QStringLiteral("VIEWLIQ_DOCFISCAL"),
            {{"PKEMP", 100}, {"NUMSUB", 2}, {"NUMDOC", "R-9"}, {"TIPODOC", "1"}, {"DESCR", "Aluguel de abril"},
                {"DATADOC", QDate(2021, 4, 5)}, {"VALORDOC", 400.0}, {"UF_ORIGEM", "SP"}, {"ENVIOU_TCE", "S"},
                {"LOTEENVIO_TCE", 1}});
        // Both payments below are attached to this one payment order through SUBORD.
        base.insert(QStringLiteral("ORDPAG"), {{"ORDPG", 1}, {"ORDPGSEQ", 1}});
        // The numbers continue after liquidations 1 and 2 of the same commitment. The empty
        // arguments leave out flag and lot, so payment 3 is unsent.
        pagamento(3, {}, {});
        pagamento(4, QStringLiteral("S"), 2);
    }

    // The map is taken by value and completed here. The fixed columns are inserted last and
    // replace an entry of the same key, so a caller cannot choose another entity, budget line,
    // procurement or supplier through colunas.
    void empenho(int pkemp, QVariantMap colunas)
    {
        colunas.insert(QStringLiteral("PKEMP"), pkemp);
        colunas.insert(QStringLiteral("NEMPG"), QString::number(pkemp));
        colunas.insert(QStringLiteral("EMPRESA"), 1);
        colunas.insert(QStringLiteral("FICHA"), 1);
        colunas.insert(QStringLiteral("NUMLIC"), 1);
        colunas.insert(QStringLiteral("CODIF"), 1);
        colunas.insert(QStringLiteral("ANULA"), 0);
        base.insert(QStringLiteral("DESPES"), colunas);
    }

    // A payment of liquidation 100/2.
    void pagamento(int numsub, const QString &flag, const QVariant &lote)
    {
        // NUMSUB is the payment's own number and NUMLIQ points to the liquidation it pays. Each
        // payment needs rows in three tables, DESSUB, VIEWVAPAG and SUBORD, with the same PKEMP
        // and NUMSUB.
        QVariantMap p{{"PKEMP", 100}, {"NUMSUB", numsub}, {"NUMLIQ", 2}};
        if (!flag.isEmpty())
            p.insert(QStringLiteral("ENVIOU_TCE"), flag);
        if (lote.isValid())
            p.insert(QStringLiteral("LOTEENVIO_TCE"), lote);
        base.insert(QStringLiteral("DESSUB"), p);
        // Payments 3 and 4 are 200 each, together the 400 of liquidation 100/2.
        base.insert(QStringLiteral("VIEWVAPAG"), {{"PKEMP", 100}, {"NUMSUB", numsub}, {"CODIF", 1},
                                                     {"DTPAG", QDate(2021, 4, 15)}, {"VAPAG", 200.0}});
        base.insert(QStringLiteral("SUBORD"), {{"PKEMP", 100}, {"NUMSUB", numsub}, {"ORDPG", 1}});
    }

    // The main module is requested on every call, before the selection module is first built. The
    // selection module is made once per test, so its open listings and current rows carry over
    // from one call to the next.
    TdmSelecaoLicit &modulo()
    {
        mainModule(2021);
        if (!m_sel) {
            m_sel = std::make_unique<TdmSelecaoLicit>();
            m_sel->_empresa = QStringLiteral("1");
        }
        return *m_sel;
    }
    // Moves the current row of the procurement listing to the given number and returns false if
    // the listing has no such row. Check the result before relying on the current row.
    bool vaiPara(int nlicitacao) { return modulo().CdsLic.locate(QStringLiteral("NLICITACAO"), nlicitacao); }
    // Reads the flag from the table and not from the listing, so it shows what was really stored.
    // A null flag comes back as an empty string.
    QString flag(int n)
    {
        return base.scalar(QStringLiteral("SELECT ENVIOU_TCE FROM CADLICITACAO WHERE NLICITACAO = :N"), {{"N", n}})
            .toString();
    }

    // Grid layouts and PLAV.INI go to a folder of the test's own, never beside the test program.
    uitest::ConfigFolder m_configuracao;
    // Stays null until the first modulo() call, so a test can insert its rows before the module
    // exists.
    std::unique_ptr<TdmSelecaoLicit> m_sel;
};
