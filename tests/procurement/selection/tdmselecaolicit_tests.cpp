/*
 * Runs the procurement listing of TdmSelecaoLicit against a test database: the selection limit,
 * marking as sent, unlocking, searching and failures of the database. The tests write their rows
 * first and then call inicializa, which loads the listing and the selection counter from them.
 * Selecting, marking and unlocking act on the listing's current row, which is why vaiPara comes
 * before them. The last two tests collect log messages in a shared list, so they empty it and put
 * the former Qt handler back around the call they watch.
 */
#include "selecaofixture.h"

#include "shell/dialogservice.h"

using namespace Qt::StringLiterals;

// With 50 rows flagged X the counter is full, so row 51 is refused until row 7 gives its place
// back: 50, 49, then 50 again.
TEST_F(SelecaoFixture, SelectionLimitOfFiftyPerKind)
{
    for (int n = 1; n <= 50; ++n)
        licitacao(n, u"X"_s);
    licitacao(51, {});
    licitacao(52, u"X"_s, {}, 2); // another entity's selection does not count
    TdmSelecaoLicit &m = modulo();
    m.inicializa(TdmSelecaoLicit::Licitacao);
    EXPECT_EQ(m.vContLic, 50);
    // Rows 1 to 51 are listed whatever their flag; row 52 belongs to entity 2 and is left out.
    EXPECT_EQ(m.CdsLic.recordCount(), 51);

    ASSERT_TRUE(vaiPara(51));
    EXPECT_FALSE(m.AtualizaStatusLicitacao(u"ENVIOU_TCE"_s));
    EXPECT_TRUE(flag(51).isEmpty());
    EXPECT_TRUE(m.AtualizaStatusLicitacao(u"PROCLIC"_s)) << "another column changes nothing";

    ASSERT_TRUE(vaiPara(7));
    EXPECT_TRUE(m.AtualizaStatusLicitacao(u"ENVIOU_TCE"_s));
    // Taking a selection back stores N and not an empty flag, and the CADLIC copy follows.
    EXPECT_EQ(flag(7), u"N"_s);
    EXPECT_EQ(m.vContLic, 49);
    EXPECT_EQ(base.scalar(u"SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = 7"_s).toString(), u"N"_s);

    ASSERT_TRUE(vaiPara(51));
    EXPECT_TRUE(m.AtualizaStatusLicitacao(u"ENVIOU_TCE"_s));
    EXPECT_EQ(flag(51), u"X"_s);
    EXPECT_EQ(m.vContLic, 50);
}

// The new lot is the highest in the table plus one, whoever owns that row: entity 2 holds lot 4,
// so row 1 gets 5. Numbering per entity would give 1 here.
TEST_F(SelecaoFixture, MarkingAsSentTakesTheTablesNextLot)
{
    licitacao(1, u"X"_s);
    licitacao(2, {});
    licitacao(3, u"S"_s, 4, 2); // the highest lot belongs to another entity
    TdmSelecaoLicit &m = modulo();
    m.inicializa(TdmSelecaoLicit::Licitacao);
    ASSERT_EQ(m.vContLic, 1);
    ASSERT_TRUE(vaiPara(1));
    ASSERT_TRUE(m.BloqueiaLicitacao()) << m.MsgErro().toStdString();
    EXPECT_EQ(flag(1), u"S"_s);
    EXPECT_EQ(base.scalar(u"SELECT LOTEENVIO_TCE FROM CADLICITACAO WHERE NLICITACAO = 1"_s).toInt(), 5);
    // The expected day is a constant, so the date the module stamps has to be pinned to 10 May
    // 2021.
    EXPECT_EQ(base.scalar(u"SELECT DTENVIO_TCE FROM CADLICITACAO WHERE NLICITACAO = 1"_s).toDate(), QDate(2021, 5, 10));
    EXPECT_EQ(base.scalar(u"SELECT ENVIOTCE || '-' || LOTEENVIO_TCE FROM CADLIC WHERE NUMLIC = 1"_s).toString(), u"S-5"_s);
    // Marking uses up the selection, so the counter drops from 1 to 0.
    EXPECT_EQ(m.vContLic, 0);

    // A sent one is refused.
    m.Pesquisa_licitacao(false, false, false, u"ENVIADOS"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
        0, 0, 0, 0, {}, {}, {});
    ASSERT_TRUE(vaiPara(1));
    EXPECT_FALSE(m.BloqueiaLicitacao());
    EXPECT_EQ(m.MsgErro(), u"Licitação já Enviada ao TCE!!!"_s);
}

TEST_F(SelecaoFixture, UnlockingAskesForTheLotAndRefusesSentDependants)
{
    licitacao(1, u"S"_s, 3);
    licitacao(2, u"S"_s, 3);
    licitacao(3, u"S"_s, 4);
    licitacao(4, u"N"_s);
    base.insert(u"AJUSTE_TRESKA"_s, {{u"CODAJUSTE"_s, 9}, {u"NLICITACAO"_s, 3}, {u"ENVIOU"_s, u"S"_s}, {u"EMPRESA"_s, 1}});
    TdmSelecaoLicit &m = modulo();
    m.inicializa(TdmSelecaoLicit::Licitacao);
    m.Pesquisa_licitacao(false, false, false, u"TODOS"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
        0, 0, 0, 0, {}, {}, {});
    QList<DialogRequest> perguntas;
    QList<int> respostas;
    // Each question is recorded and answered from the queue; an empty queue means No, so an
    // unplanned question cannot confirm an unlock.
    ScopedDialogAnswerer responde([&](const DialogRequest &r) {
        perguntas << r;
        return respostas.isEmpty() ? int(Dlg::ResultNo) : respostas.takeFirst();
    });

    ASSERT_TRUE(vaiPara(4));
    EXPECT_FALSE(m.DesbloqueiaLicitacao());
    EXPECT_EQ(m.MsgErro(), u"Licitação não Enviada ao TCE!!!"_s);

    ASSERT_TRUE(vaiPara(3));
    EXPECT_FALSE(m.DesbloqueiaLicitacao());
    EXPECT_EQ(m.MsgErro(), u"Desbloqueio não permitido!!!\rExistem Ajustes - Contrato/Empenho enviados ao TCE!!!"_s);

    // Declining both questions changes nothing.
    ASSERT_TRUE(vaiPara(1));
    // Declining is not a failure: the call returns true and the flag stays S. Lot 3 holds rows 1
    // and 2, hence the 2 in the first question.
    EXPECT_TRUE(m.DesbloqueiaLicitacao());
    ASSERT_EQ(perguntas.size(), 2);
    EXPECT_EQ(perguntas[0].text, u"Deseja desbloquear os \"2\" processos licitatórios do Lote de Geração Número \"3\"?"_s);
    EXPECT_EQ(perguntas[1].text, u"Deseja desbloquear apenas o processo licitatório \"000001/21\" selecionado?"_s);
    EXPECT_EQ(flag(1), u"S"_s);

    // The single row only.
    respostas = {Dlg::ResultNo, Dlg::ResultYes};
    ASSERT_TRUE(vaiPara(1));
    EXPECT_TRUE(m.DesbloqueiaLicitacao()) << m.MsgErro().toStdString();
    EXPECT_TRUE(flag(1).isEmpty());
    EXPECT_EQ(flag(2), u"S"_s);

    // The lot of one row goes without a question.
    perguntas.clear();
    ASSERT_TRUE(vaiPara(2));
    EXPECT_TRUE(m.DesbloqueiaLicitacao());
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_TRUE(flag(2).isEmpty());
    EXPECT_EQ(base.count(u"CADLICITACAO"_s, u"LOTEENVIO_TCE = 3"_s), 0);
}

TEST_F(SelecaoFixture, SearchesFilterInMemoryAndTakeQuotesAsData)
{
    licitacao(1, u"X"_s);
    licitacao(2, u"S"_s, 1);
    licitacao(3, {}, {}, 2);
    TdmSelecaoLicit &m = modulo();
    m.inicializa(TdmSelecaoLicit::Licitacao);
    // The arguments made of blanks and separators are input masks with nothing typed in; they must
    // not narrow the result.
    const auto pesquisa = [&](const QString &modo, const QString &desc = {}, const QString &proc = u"      /  "_s) {
        m.Pesquisa_licitacao(false, false, false, modo, {}, u"  /  /    "_s, {}, proc, {}, {}, {}, {}, {}, {}, {}, {}, {},
            desc, {}, 0, 0, 0, 0, {}, {}, {});
        return m.CdsLic.recordCount();
    };
    EXPECT_EQ(pesquisa(u"NÃO ENVIADOS"_s), 1);
    EXPECT_EQ(pesquisa(u"ENVIADOS"_s), 1);
    EXPECT_EQ(pesquisa(u"TODOS"_s), 2);
    EXPECT_EQ(pesquisa(u"QUALQUER"_s), 3) << "another mode shows every entity";
    EXPECT_EQ(pesquisa(u"TODOS"_s, u"'AZUL'"_s), 1);
    EXPECT_EQ(pesquisa(u"TODOS"_s, {}, u"000002/21"_s), 1);
    // 31 February does not exist, and such a date has to raise an exception instead of being
    // dropped from the criteria.
    EXPECT_THROW(m.Pesquisa_licitacao(false, false, false, u"TODOS"_s, {}, u"31/02/2021"_s, {}, {}, {}, {}, {}, {}, {},
                     {}, {}, {}, {}, {}, {}, 0, 0, 0, 0, {}, {}, {}),
        std::invalid_argument);
}

namespace {
// Kept outside the tests because a Qt message handler is a plain function and cannot capture a
// local list.
QStringList registroBanco;
void coletaRegistroBanco(QtMsgType, const QMessageLogContext &contexto, const QString &mensagem)
{
    if (contexto.category && QByteArray(contexto.category) == "treska.banco")
        registroBanco << mensagem;
}
} // namespace

// Without the index table the UFESP stays zero; the failure is logged, not lost.
TEST_F(SelecaoFixture, UfespThatCannotBeReadIsLogged)
{
    plano.connection().exec(u"DROP TABLE INDICE"_s);
    TdmSelecaoLicit &m = modulo();
    registroBanco.clear();
    // The handler is in place for this one call, so the single message counted below belongs to
    // it.
    const QtMessageHandler anterior = qInstallMessageHandler(coletaRegistroBanco);
    m.inicializa(TdmSelecaoLicit::Licitacao);
    qInstallMessageHandler(anterior);
    EXPECT_EQ(m.ufesp(), 0.0);
    ASSERT_EQ(registroBanco.size(), 1);
    EXPECT_TRUE(registroBanco[0].contains(u"INDICE"_s)) << registroBanco[0].toStdString();
}

// A write the database refuses is rolled back, told to the user and logged with the database's words.
TEST_F(SelecaoFixture, RefusedMarkingIsReportedAndLogged)
{
    licitacao(1, u"X"_s);
    base.connection().exec(u"CREATE EXCEPTION SEM_ENVIO 'envio recusado'"_s);
    // Marking writes CADLICITACAO and CADLIC; refusing the update of the second makes the whole
    // marking fail, and the flag stays X.
    base.connection().exec(u"CREATE TRIGGER CADLIC_RECUSA FOR CADLIC BEFORE UPDATE AS BEGIN EXCEPTION SEM_ENVIO; END"_s);
    TdmSelecaoLicit &m = modulo();
    m.inicializa(TdmSelecaoLicit::Licitacao);
    ASSERT_TRUE(vaiPara(1));
    registroBanco.clear();
    const QtMessageHandler anterior = qInstallMessageHandler(coletaRegistroBanco);
    // The result is kept in a variable so that the handler is restored before the expectations
    // run.
    const bool marcou = m.BloqueiaLicitacao();
    qInstallMessageHandler(anterior);
    EXPECT_FALSE(marcou);
    EXPECT_TRUE(m.MsgErro().contains(u"Operação Cancelada!"_s)) << m.MsgErro().toStdString();
    EXPECT_EQ(flag(1), u"X"_s);
    ASSERT_EQ(registroBanco.size(), 1);
    EXPECT_TRUE(registroBanco[0].contains(u"envio recusado"_s)) << registroBanco[0].toStdString();
}
