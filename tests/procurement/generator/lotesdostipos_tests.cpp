// Lots of kinds that share a number in one column, with rows as the generators write them: DESPES holds
// the commitment file's lots and those of the amendments and adjustments whose commitments it sends,
// VIEWLIQ the execution's and the fiscal document's. Each kind's unlock, lot-wide or of one row, in
// either order, undoes its own rows only and leaves no liquidation sent under a lot no longer sent;
// the start judges a commitment lot by the commitment file's rows alone; a lot never wraps.
#include "contratofixture.h"

#include "procurement/generator/enviopendente.h"
#include "procurement/generator/geradocumentofiscal.h"
#include "procurement/generator/geraempenho.h"
#include "procurement/generator/geraexecucao.h"
#include "procurement/generator/geratermoaditivo.h"
#include "procurement/selection/tdmselecaolicit.h"

#include "db/query.h"
#include "shell/tdm.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using Tipo = TdmSelecaoLicit::Tipo;

namespace {

struct Queda
{ };

class LotesDosTipos : public ContratoFixture
{
protected:
    LotesDosTipos()
        : ContratoFixture({u"pagamentos"_s, u"selection"_s})
    {
        TdmSelecaoLicit::Hoje = [] { return QDate(2021, 5, 10); };
        // The contract record of the commitments and executions, sent in lot 1.
        ajuste(1, u"C"_s, u"S"_s, {{u"NUMAJUSTE"_s, u"2021000001"_s}, {u"LOTEENVIO_TCE"_s, 1}, {u"DTENVIO"_s, QDate(2021, 3, 1)}});
        contrato(u"0012/21"_s, 1);
    }
    ~LotesDosTipos() override
    {
        GeradorBase::Interrupcao = nullptr;
        m_sel.reset();
    }

    TdmSelecaoLicit &modulo()
    {
        dm();
        if (!m_sel) {
            m_sel = std::make_unique<TdmSelecaoLicit>();
            m_sel->_empresa = u"1"_s;
        }
        return *m_sel;
    }
    void executa(const QString &sql) { db::Query(base.connection(), sql).exec(); }
    QString valor(const QString &sql) { return base.scalar(sql).toString().trimmed(); }

    void geraEmpenhos()
    {
        TDM &t = dm();
        GeraEmpenho(argumentos(u"TRESKA4_EMPENHO_2022_A"_s), painel, fila, t.QrGeral, t.QRAUX2);
    }
    void geraAditivos()
    {
        TDM &t = dm();
        GeraTermoAditivo(argumentos(u"TRESKA4_TERMOADITIVO_2022_A"_s), painel, fila, t.QrGeral, t.QrAux, t.QRAUX2);
    }
    void geraExecucoes()
    {
        TDM &t = dm();
        GeraExecucao(argumentos(u"TRESKA4_EXECUCAO_2022_A"_s), painel, fila, t.QrGeral, t.QrAux, t.QRAUX2);
    }
    void geraDocumentos()
    {
        TDM &t = dm();
        GeraDocumentoFiscal(argumentos(u"TRESKA4_DOCUMENTOFISCAL_2022_A"_s), painel, fila, t.QrGeral, t.QRAUX2);
    }
    // An amendment of contract 0012/21 selected for the next file, with its signers and a commitment.
    void aditivo(int codigo, int pkemp)
    {
        const QString termo = u"%1/2021"_s.arg(codigo, 5, 10, QLatin1Char('0'));
        base.insert(u"CONTRATOSADITAMENTO"_s,
            {{u"CODIGO"_s, codigo}, {u"EMPRESA"_s, 1}, {u"CONTRATO"_s, u"0012/21"_s}, {u"TERMO"_s, termo},
                {u"DTLAN"_s, QDate(2021, 4, 10)}, {u"VALOR"_s, 2500.0}, {u"DESCRICAO"_s, u"Prorrogação"_s},
                {u"TIPO_TCE"_s, 3}, {u"DATAABERTURA"_s, QDate(2021, 4, 10)}, {u"DATAENCERRAMENTO"_s, QDate(2021, 12, 31)},
                {u"POSSUIGARANTIA"_s, u"N"_s}, {u"POSSUIAUTORIZTERMO"_s, u"N"_s}, {u"ENVIOU_TCE"_s, u"X"_s}});
        const QVariantMap chave{{u"CONTRATO"_s, u"0012/21"_s}, {u"CODADIT"_s, QString::number(codigo)}};
        assinante(u"A"_s, u"E"_s, chave, u"111.444.777-35"_s, u"Prefeito Municipal"_s);
        assinante(u"A"_s, u"F"_s, chave, u"222.333.444-05"_s, u"Sócio da Papelaria"_s);
        empenho(pkemp, {{u"CONTRATO"_s, u"0012/21"_s}, {u"TERMO"_s, termo}});
    }
    // What the contract file writes for a contract record of lot `lote` and one commitment of it.
    void ajusteEnviado(int codajuste, const QString &instrumento, int lote, int pkemp)
    {
        ajuste(codajuste, instrumento, u"S"_s,
            {{u"NUMAJUSTE"_s, u"202100000%1"_s.arg(codajuste)}, {u"LOTEENVIO_TCE"_s, lote}, {u"DTENVIO"_s, QDate(2021, 5, 10)}});
        QVariantMap e{{u"ENVIOU_TCE"_s, u"S"_s}, {u"DTENVIO_TCE"_s, QDate(2021, 5, 10)}, {u"LOTEENVIO_TCE"_s, lote},
            {u"ENVIO_TIPO_TCE"_s, instrumento}};
        if (instrumento == u"C"_s) {
            const QString codigo = u"00%1/21"_s.arg(codajuste, 2, 10, QLatin1Char('0'));
            contrato(codigo, codajuste);
            e.insert(u"CONTRATO"_s, codigo);
        } else {
            e.insert(u"AJUSTE_TRESKA"_s, codajuste);
        }
        empenho(pkemp, e);
    }

    // The current row of a kind's listing; every row is looked at, sent ones too.
    bool vaiPara(Tipo tipo, const QStringList &campos, const QString &chave)
    {
        TdmSelecaoLicit &m = modulo();
        m.inicializa(tipo);
        ClientDataSet &c = m.listagem(tipo);
        c.setFiltered(false);
        for (c.first(); !c.eof(); c.next()) {
            QStringList partes;
            for (const QString &campo : campos)
                partes << c.field(campo).asString().trimmed();
            if (partes.join(u'/') == chave)
                return true;
        }
        return false;
    }
    // "Desbloquear Envio" on a row, the questions answered in turn; the questions asked.
    QStringList desbloqueia(Tipo tipo, const QStringList &campos, const QString &chave, QList<int> respostas)
    {
        QStringList perguntas;
        ScopedDialogAnswerer responde([&](const DialogRequest &r) {
            perguntas << r.text;
            return respostas.isEmpty() ? int(Dlg::ResultNo) : respostas.takeFirst();
        });
        EXPECT_TRUE(vaiPara(tipo, campos, chave)) << chave.toStdString();
        EXPECT_TRUE(modulo().Desbloqueia(tipo)) << modulo().MsgErro().toStdString();
        EXPECT_TRUE(respostas.isEmpty()) << "questions not asked, after: " << perguntas.join(u" | "_s).toStdString();
        return perguntas;
    }

    std::unique_ptr<TdmSelecaoLicit> m_sel;
};

// DESPES: the commitment file's lots 2 (101, 102) and 3 (106); the amendment file's lot 2 (103, 107);
// the contract records of lot 2, whose commitments 104 and 108 went with them ("C"); the record by
// commitment of lot 3, whose commitment 105 is its instrument ("E"). The files run in the order that
// gives them these numbers, each counting in its own table.
class Empenhos : public LotesDosTipos
{
protected:
    Empenhos()
    {
        empenho(90, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"S"_s}, {u"LOTEENVIO_TCE"_s, 1}, {u"ENVIO_TIPO_TCE"_s, u"E"_s},
                        {u"DTENVIO_TCE"_s, QDate(2021, 4, 1)}});
        base.insert(u"CONTRATOSADITAMENTO"_s, {{u"CODIGO"_s, 9}, {u"EMPRESA"_s, 1}, {u"CONTRATO"_s, u"0012/21"_s},
                                                  {u"TERMO"_s, u"00009/2021"_s}, {u"DTLAN"_s, QDate(2021, 4, 1)},
                                                  {u"ENVIOU_TCE"_s, u"S"_s}, {u"LOTEENVIO_TCE"_s, 1}});
        empenho(101, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"X"_s}});
        empenho(102, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"X"_s}});
        aditivo(1, 103);
        aditivo(2, 107);
    }
    void geraTodos()
    {
        geraEmpenhos();
        geraAditivos();
        ajusteEnviado(2, u"C"_s, 2, 104);
        ajusteEnviado(4, u"C"_s, 2, 108);
        empenho(106, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"X"_s}});
        geraEmpenhos();
        ajusteEnviado(3, u"E"_s, 3, 105);
        ASSERT_TRUE(painel.memo().isEmpty()) << painel.memo().join(u'\n').toStdString();
    }
    // Flag, lot and sending kind of a commitment.
    QString estado(int pkemp)
    {
        return valor(u"SELECT COALESCE(ENVIOU_TCE, '-') || ' ' || COALESCE(LOTEENVIO_TCE, 0) || ' ' || "
                     "COALESCE(ENVIO_TIPO_TCE, '-') FROM DESPES WHERE PKEMP = "_s
            + QString::number(pkemp));
    }
};

TEST_F(Empenhos, TheGeneratorsShareTheNumbersOfTheLots)
{
    geraTodos();
    const QMap<int, QString> esperado{{101, u"S 2 E"_s}, {102, u"S 2 E"_s}, {103, u"S 2 A"_s}, {107, u"S 2 A"_s},
        {104, u"S 2 C"_s}, {108, u"S 2 C"_s}, {105, u"S 3 E"_s}, {106, u"S 3 E"_s}};
    for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
        EXPECT_EQ(estado(it.key()), it.value()) << it.key();
}

// The commitment file's lot 2 holds its two commitments: the lot is offered, and Sim unlocks both
// and nothing of the amendment's or the contract records' commitments that carry the number 2.
TEST_F(Empenhos, ACommitmentLotHoldsTheCommitmentsItsFileSent)
{
    geraTodos();
    EXPECT_EQ(desbloqueia(TdmSelecaoLicit::Empenho, {u"PKEMP"_s}, u"101"_s, {Dlg::ResultYes}),
        QStringList{u"Deseja desbloquear os \"2\" empenhos do Lote de Geração Número \"2\"?"_s});
    for (int pkemp : {101, 102})
        EXPECT_EQ(estado(pkemp), u"- 0 E"_s) << pkemp;
    for (int pkemp : {103, 107})
        EXPECT_EQ(estado(pkemp), u"S 2 A"_s) << pkemp;
    for (int pkemp : {104, 108})
        EXPECT_EQ(estado(pkemp), u"S 2 C"_s) << pkemp;

    // Lot 3 holds 106 alone: the record by commitment's 105 is not the commitment file's.
    EXPECT_TRUE(desbloqueia(TdmSelecaoLicit::Empenho, {u"PKEMP"_s}, u"106"_s, {}).isEmpty());
    EXPECT_EQ(estado(106), u"N 0 -"_s);
    EXPECT_EQ(estado(105), u"S 3 E"_s);
}

// Each kind's unlock, in one order and in the other: after each, the commitments of the kinds not yet
// unlocked are as their files wrote them, and those unlocked as their unlock leaves them.
TEST_F(Empenhos, EachKindsUnlockKeepsToItsOwnCommitmentsInEitherOrder)
{
    struct Passo
    {
        const char *nome;
        Tipo tipo;
        QStringList campos;
        QString chave;
        QList<int> respostas;
        QList<int> empenhos; // the commitments it unlocks
        QString depois; // and what they hold then
    };
    const Passo passos[] = {
        {"commitment lot 2", TdmSelecaoLicit::Empenho, {u"PKEMP"_s}, u"101"_s, {Dlg::ResultYes}, {101, 102}, u"- 0 E"_s},
        {"amendment lot 2", TdmSelecaoLicit::Aditivo, {u"CODIGO"_s}, u"1"_s, {Dlg::ResultYes}, {103, 107}, u"- 0 A"_s},
        {"contract records of lot 2", TdmSelecaoLicit::Ajuste, {u"CODAJUSTE"_s}, u"2"_s, {Dlg::ResultYes}, {104, 108},
            u"N 2 -"_s},
        {"commitment 106 alone", TdmSelecaoLicit::Empenho, {u"PKEMP"_s}, u"106"_s, {}, {106}, u"N 0 -"_s},
        {"record by commitment 3 alone", TdmSelecaoLicit::Ajuste, {u"CODAJUSTE"_s}, u"3"_s, {}, {105}, u"N 3 -"_s},
    };
    const QMap<int, QString> enviados{{101, u"S 2 E"_s}, {102, u"S 2 E"_s}, {103, u"S 2 A"_s}, {107, u"S 2 A"_s},
        {104, u"S 2 C"_s}, {108, u"S 2 C"_s}, {105, u"S 3 E"_s}, {106, u"S 3 E"_s}};
    for (const bool inverso : {false, true}) {
        SCOPED_TRACE(inverso ? "backwards" : "forwards");
        geraTodos();
        QMap<int, QString> esperado = enviados;
        QList<int> ordem{0, 1, 2, 3, 4};
        if (inverso)
            std::reverse(ordem.begin(), ordem.end());
        for (const int i : ordem) {
            const Passo &p = passos[i];
            SCOPED_TRACE(p.nome);
            const QStringList perguntas = desbloqueia(p.tipo, p.campos, p.chave, p.respostas);
            EXPECT_EQ(perguntas.size(), p.respostas.size()) << perguntas.join(u" | "_s).toStdString();
            for (const int pkemp : p.empenhos)
                esperado[pkemp] = p.depois;
            for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
                EXPECT_EQ(estado(it.key()), it.value()) << it.key();
        }
        // The next round starts from the files again.
        executa(u"DELETE FROM DESPES WHERE PKEMP IN (101, 102, 103, 104, 105, 106, 107, 108)"_s);
        executa(u"DELETE FROM CONTRATOSADITAMENTO WHERE CODIGO IN (1, 2)"_s);
        executa(u"DELETE FROM CPFCONTRATOS"_s);
        executa(u"DELETE FROM CONTRATOS WHERE CODIGO <> '0012/21'"_s);
        executa(u"DELETE FROM AJUSTE_TRESKA WHERE CODAJUSTE <> 1"_s);
        executa(u"DELETE FROM TRESKA4_ARQUIVOS"_s);
        QDir pasta(saida.path());
        for (const QString &nome : pasta.entryList(QDir::Files | QDir::Hidden))
            pasta.remove(nome);
        empenho(101, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"X"_s}});
        empenho(102, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"X"_s}});
        aditivo(1, 103);
        aditivo(2, 107);
    }
}

// A commitment run killed before its commit left its file of lot 2 waiting; meanwhile the amendment
// file and a contract record wrote commitments under the number 2 of their own counters. No row of
// the commitment file holds lot 2, so the start removes the file: it was never sent.
TEST_F(Empenhos, TheStartJudgesACommitmentLotByTheCommitmentFilesRowsAlone)
{
    QMap<QString, QByteArray> imagem;
    GeradorBase::Interrupcao = [&](GeradorBase::Etapa e) {
        if (e != GeradorBase::Etapa::ArquivoGravado)
            return;
        QDir pasta(saida.path());
        for (const QString &nome : pasta.entryList(QDir::Files | QDir::Hidden)) {
            QFile f(pasta.filePath(nome));
            if (f.open(QIODevice::ReadOnly))
                imagem.insert(nome, f.readAll());
        }
        throw Queda();
    };
    EXPECT_THROW(geraEmpenhos(), Queda);
    GeradorBase::Interrupcao = nullptr;
    for (auto it = imagem.cbegin(); it != imagem.cend(); ++it) {
        QFile f(QDir(saida.path()).filePath(it.key()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(it.value());
    }
    ASSERT_EQ(imagem.size(), 2) << QStringList(imagem.keys()).join(u' ').toStdString();
    EXPECT_EQ(estado(101), u"X 0 -"_s);
    geraAditivos();
    ajusteEnviado(2, u"C"_s, 2, 104);
    ASSERT_EQ(estado(103), u"S 2 A"_s);

    const QList<JulgamentoEnvio> julgados = RecuperaEnviosPendentes(saida.path(), 1);
    ASSERT_EQ(julgados.size(), 1);
    EXPECT_EQ(julgados.first().veredito, VereditoEnvio::Removido) << TextoJulgamento(julgados.first()).toStdString();
    EXPECT_TRUE(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden).filter(u"EMPENHO"_s).isEmpty());
    EXPECT_EQ(estado(103), u"S 2 A"_s);
}

// The lot column is INTEGER: with a lot at its largest, neither a file nor a marking takes a lot
// past it. Nothing is written, and the box names the table to mend.
TEST_F(Empenhos, ALotNeverWraps)
{
    executa(u"UPDATE DESPES SET LOTEENVIO_TCE = 2147483647 WHERE PKEMP = 90"_s);
    geraEmpenhos();
    const QString texto = u"O próximo lote de envio não cabe na coluna LOTEENVIO_TCE da tabela DESPES: o maior lote dela "
                          "é 2147483647, o último número que a coluna aceita. Nada foi gravado. Corrija os lotes dessa "
                          "tabela antes de enviar."_s;
    EXPECT_EQ(caixas(), QStringList{texto});
    EXPECT_EQ(painel.memo(), QStringList{u"ERRO: "_s + texto});
    EXPECT_TRUE(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(estado(101), u"X 0 -"_s);
    EXPECT_EQ(copias(), 0);
    ASSERT_EQ(painel.arquivos().size(), 1);
    EXPECT_EQ(painel.arquivos()[0].estado, SaidaGeracao::EstadoErro);

    ASSERT_TRUE(vaiPara(TdmSelecaoLicit::Empenho, {u"PKEMP"_s}, u"101"_s));
    EXPECT_FALSE(modulo().Bloqueia(TdmSelecaoLicit::Empenho));
    EXPECT_EQ(modulo().MsgErro(), texto);
    EXPECT_EQ(estado(101), u"X 0 -"_s);
}

// VIEWLIQ: execution records 7 (liquidations 100/1 and 100/2, each with an invoice) and 8 (100/3,
// whose telephone bill was sent first, lot 5), sent in execution lot 6; the invoices then sent in
// fiscal-document lot 6. The liquidation's lot column holds the lot of the file that sent it first.
class Liquidacoes : public LotesDosTipos
{
protected:
    Liquidacoes()
    {
        empenho(100, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"S"_s}, {u"LOTEENVIO_TCE"_s, 1},
                         {u"ENVIO_TIPO_TCE"_s, u"C"_s}});
        // Earlier files: a document of lot 4, an execution of lot 5.
        liquidacao(9, {}, {{u"ENVIOU_DOC_TCE"_s, u"S"_s}, {u"LOTEENVIO_TCE"_s, 4}});
        base.insert(u"NOTA"_s, {{u"PKEMP"_s, 100}, {u"NUMSUB"_s, 9}, {u"NOTA"_s, 4000}, {u"DTLAN"_s, QDate(2021, 3, 8)},
                                   {u"VALOR"_s, 10.0}, {u"ENVIOU_TCE"_s, u"S"_s}, {u"LOTEENVIO_TCE"_s, 4}});
        execucao(6, {{u"ENVIOU_TCE"_s, u"S"_s}, {u"LOTEENVIO_TCE"_s, 5}});
        execucao(7, {});
        execucao(8, {});
        liquidacao(1, 7, {});
        liquidacao(2, 7, {});
        liquidacao(3, 8, {{u"ENVIOU_DOC_TCE"_s, u"X"_s}});
        base.insert(u"VIEWLIQ_DOCFISCAL"_s, {{u"PKEMP"_s, 100}, {u"NUMSUB"_s, 3}, {u"NUMDOC"_s, u"TEL-778"_s},
                                                {u"TIPODOC"_s, u"2"_s}, {u"DESCR"_s, u"Conta de abril"_s},
                                                {u"DATADOC"_s, QDate(2021, 4, 15)}, {u"VALORDOC"_s, 300.0},
                                                {u"UF_ORIGEM"_s, u"SP"_s}});
        for (int numsub : {1, 2})
            base.insert(u"NOTA"_s, {{u"PKEMP"_s, 100}, {u"NUMSUB"_s, numsub}, {u"NOTA"_s, 4520 + numsub},
                                       {u"DTLAN"_s, QDate(2021, 4, 8)}, {u"VALOR"_s, 500.0}, {u"UF_ORIGEM"_s, u"SP"_s}});
        geraDocumentos();
        executa(u"UPDATE AJUSTE_TRESKA_EXECUCAO SET ENVIOU_TCE = 'X' WHERE ID IN (7, 8)"_s);
        geraExecucoes();
        executa(u"UPDATE VIEWLIQ SET ENVIOU_DOC_TCE = 'X' WHERE NUMSUB IN (1, 2)"_s);
        geraDocumentos();
    }
    void execucao(int id, const QVariantMap &campos)
    {
        QVariantMap e{{u"ID"_s, id}, {u"CODAJUSTE"_s, 1}, {u"SITUACAO"_s, u"1"_s}, {u"NUMEROMEDICAO"_s, QString::number(id)},
            {u"HOUVEMEDICAO"_s, u"N"_s}, {u"ACORDOCRONOGRAMA"_s, u"S"_s}, {u"OBRAPARALISADA"_s, u"NA"_s}};
        e.insert(campos);
        base.insert(u"AJUSTE_TRESKA_EXECUCAO"_s, e);
    }
    void liquidacao(int numsub, const QVariant &execucao, const QVariantMap &campos)
    {
        QVariantMap v{{u"PKEMP"_s, 100}, {u"NUMSUB"_s, numsub}, {u"VADEM"_s, 500.0}, {u"ANULA"_s, 0.0},
            {u"DATAE"_s, QDate(2021, 4, 9)}, {u"AJUSTEEXEC"_s, execucao}};
        v.insert(campos);
        base.insert(u"VIEWLIQ"_s, v);
    }
    // Each liquidation whose marks do not follow its senders: a flag "S" whose record is no longer sent,
    // or a lot that is none of the lots still sending it (the one sender's, when one alone sends it).
    QStringList desencontradas()
    {
        db::Query q(base.connection(),
            u"SELECT V.NUMSUB, COALESCE(V.ENVIOU_TCE, '-'), COALESCE(V.ENVIOU_DOC_TCE, '-'), COALESCE(V.LOTEENVIO_TCE, 0), "
            "COALESCE((SELECT X.LOTEENVIO_TCE FROM AJUSTE_TRESKA_EXECUCAO X WHERE X.ID = V.AJUSTEEXEC "
            "AND X.ENVIOU_TCE = 'S'), 0), COALESCE((SELECT MAX(N.LOTEENVIO_TCE) FROM NOTA N WHERE N.PKEMP = V.PKEMP "
            "AND N.NUMSUB = V.NUMSUB AND N.ENVIOU_TCE = 'S'), (SELECT MAX(N.LOTEENVIO_TCE) FROM VIEWLIQ_DOCFISCAL N "
            "WHERE N.PKEMP = V.PKEMP AND N.NUMSUB = V.NUMSUB AND N.ENVIOU_TCE = 'S'), 0) FROM VIEWLIQ V ORDER BY 1"_s);
        QStringList r;
        for (q.open(); !q.eof(); q.next()) {
            const bool liq = q.field(1).asString() == u"S"_s;
            const bool doc = q.field(2).asString() == u"S"_s;
            const qint64 lote = q.field(3).asInt64();
            const qint64 execucao = q.field(4).asInt64();
            const qint64 documento = q.field(5).asInt64();
            bool certo = (!liq || execucao != 0) && (!doc || documento != 0);
            if (liq && doc)
                certo = certo && (lote == execucao || lote == documento);
            else if (liq)
                certo = certo && lote == execucao;
            else if (doc)
                certo = certo && lote == documento;
            else
                certo = certo && lote == 0;
            if (!certo)
                r << u"100/%1: %2 %3 lote %4 (execução %5, documento %6)"_s.arg(q.field(0).asString(), q.field(1).asString(),
                    q.field(2).asString(), QString::number(lote), QString::number(execucao), QString::number(documento));
        }
        return r;
    }
    // Whether the execution and the document send a liquidation, and its lot.
    QString enviada(int numsub)
    {
        return valor(u"SELECT IIF(ENVIOU_TCE = 'S', 'S', '-') || ' ' || IIF(ENVIOU_DOC_TCE = 'S', 'S', '-') || ' ' || "
                     "COALESCE(LOTEENVIO_TCE, 0) FROM VIEWLIQ WHERE PKEMP = 100 AND NUMSUB = "_s
            + QString::number(numsub));
    }
    QString liquidacaoDe(int numsub)
    {
        return valor(u"SELECT COALESCE(ENVIOU_TCE, '-') || ' ' || COALESCE(ENVIOU_DOC_TCE, '-') || ' ' || "
                     "COALESCE(LOTEENVIO_TCE, 0) FROM VIEWLIQ WHERE PKEMP = 100 AND NUMSUB = "_s
            + QString::number(numsub));
    }
};

TEST_F(Liquidacoes, TheExecutionAndTheDocumentsShareTheLiquidationsLotColumn)
{
    ASSERT_TRUE(painel.memo().isEmpty()) << painel.memo().join(u'\n').toStdString();
    EXPECT_EQ(liquidacaoDe(1), u"S S 6"_s);
    EXPECT_EQ(liquidacaoDe(2), u"S S 6"_s);
    EXPECT_EQ(liquidacaoDe(3), u"S S 5"_s);
    EXPECT_EQ(valor(u"SELECT LIST(LOTEENVIO_TCE) FROM (SELECT LOTEENVIO_TCE FROM NOTA WHERE NUMSUB IN (1, 2))"_s), u"6,6"_s);
    EXPECT_EQ(valor(u"SELECT LIST(LOTEENVIO_TCE) FROM (SELECT LOTEENVIO_TCE FROM AJUSTE_TRESKA_EXECUCAO "
                    "WHERE ID IN (7, 8) ORDER BY ID)"_s),
        u"6,6"_s);
    EXPECT_EQ(desencontradas(), QStringList());
}

// The documents' and the executions' unlocks, lot-wide or row by row and in either order: after each,
// no liquidation is marked sent by a record no longer sent, nor under a lot that no longer sends it.
TEST_F(Liquidacoes, NoLiquidationStaysSentUnderALotNoLongerSent)
{
    const QStringList documento{u"PKEMP"_s, u"NUMSUB"_s};
    const QStringList execucao{u"ID"_s};
    struct Passo
    {
        Tipo tipo;
        QString chave;
        QList<int> respostas;
    };
    const int S = Dlg::ResultYes;
    const int N = Dlg::ResultNo;
    const struct
    {
        const char *nome;
        QList<Passo> passos;
    } casos[] = {
        {"documents lot-wide, then executions lot-wide",
            {{TdmSelecaoLicit::DocFiscal, u"100/1"_s, {S}}, {TdmSelecaoLicit::DocFiscal, u"100/3"_s, {}},
                {TdmSelecaoLicit::Exec, u"7"_s, {S}}}},
        {"documents one by one, then executions lot-wide",
            {{TdmSelecaoLicit::DocFiscal, u"100/1"_s, {N, S}}, {TdmSelecaoLicit::DocFiscal, u"100/2"_s, {}},
                {TdmSelecaoLicit::DocFiscal, u"100/3"_s, {}}, {TdmSelecaoLicit::Exec, u"7"_s, {S}}}},
        {"the execution with no invoice first, then the rest one by one",
            {{TdmSelecaoLicit::Exec, u"8"_s, {N, S}}, {TdmSelecaoLicit::DocFiscal, u"100/1"_s, {S}},
                {TdmSelecaoLicit::Exec, u"7"_s, {}}}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case from the rows the files wrote.
        executa(u"UPDATE VIEWLIQ SET ENVIOU_TCE = 'S', DTENVIO_TCE = '2021-05-10', ENVIOU_DOC_TCE = 'S', "
                "DTENVIO_DOC_TCE = '2021-05-10', LOTEENVIO_TCE = CASE NUMSUB WHEN 3 THEN 5 ELSE 6 END WHERE NUMSUB IN (1, 2, 3)"_s);
        executa(u"UPDATE NOTA SET ENVIOU_TCE = 'S', DTENVIO_TCE = '2021-05-10', LOTEENVIO_TCE = 6 WHERE NUMSUB IN (1, 2)"_s);
        executa(u"UPDATE VIEWLIQ_DOCFISCAL SET ENVIOU_TCE = 'S', DTENVIO_TCE = '2021-05-10', LOTEENVIO_TCE = 5"_s);
        executa(u"UPDATE AJUSTE_TRESKA_EXECUCAO SET ENVIOU_TCE = 'S', DTENVIO_TCE = '2021-05-10', LOTEENVIO_TCE = 6 "
                "WHERE ID IN (7, 8)"_s);
        ASSERT_EQ(desencontradas(), QStringList());
        for (const Passo &p : c.passos) {
            SCOPED_TRACE(p.chave.toStdString());
            desbloqueia(p.tipo, p.tipo == TdmSelecaoLicit::Exec ? execucao : documento, p.chave, p.respostas);
            EXPECT_EQ(desencontradas(), QStringList());
        }
        // Whatever was unlocked is sent no more; the bill of 100/3 stays sent in the third case.
        EXPECT_EQ(enviada(1), u"- - 0"_s);
        EXPECT_EQ(enviada(2), u"- - 0"_s);
        EXPECT_EQ(enviada(3), c.passos[0].tipo == TdmSelecaoLicit::Exec ? u"- S 5"_s : u"- - 0"_s);
        EXPECT_EQ(enviada(9), u"- S 4"_s);
    }
}

} // namespace
