// The seven contract-phase kinds on one small contract world: what each listing shows and computes,
// the dependent lists, a search per kind, and selecting, marking and unlocking a row of each kind,
// with the refusals of their dependants and a lot-wide unlock that keeps to its own kind.
#include "selecaofixture.h"

#include "procurement/generator/tiposarquivoenvio.h"
#include "procurement/selection/tiposenvio.h"
#include "shell/dialogservice.h"

using namespace Qt::StringLiterals;
using Tipo = TdmSelecaoLicit::Tipo;

namespace {

// The enum value is the index into the list, so the names must stay in the order of Tipo, starting
// with procurement. A new kind needs an entry here and in nomeCaso, or the read goes past the end.
const char *nomeTipo(Tipo t)
{
    static const char *nomes[] = {"procurement", "adjustment", "amendment", "commitment", "works", "execution",
        "fiscal document", "payment"};
    return nomes[t];
}

// These become part of GoogleTest case names, which allow no spaces: "fiscal document" above is
// "FiscalDocument" here. The order again has to follow Tipo.
std::string nomeCaso(Tipo t)
{
    static const char *nomes[] = {"Procurement", "Adjustment", "Amendment", "Commitment", "Works", "Execution",
        "FiscalDocument", "Payment"};
    return nomes[t];
}

// The key of a listing row as text: its key columns joined by "/".
QString chave(const ClientDataSet &c, const QStringList &campos)
{
    // Values are trimmed so that padded columns compare equal to the short texts in the tables
    // below: PKEMP 100 and NUMSUB 1 give "100/1".
    QStringList partes;
    for (const QString &campo : campos)
        partes << c.field(campo).asString().trimmed();
    return partes.join(u'/');
}

// Collects the keys in the dataset's own order, and of the rows its current filter lets through.
// It leaves the cursor past the last row, so a caller that goes on to use a row must call localiza
// first.
QStringList chaves(ClientDataSet &c, const QStringList &campos)
{
    QStringList out;
    for (c.first(); !c.eof(); c.next())
        out << chave(c, campos);
    return out;
}

// Makes the row with this key current. On success the cursor stays on it, ready for the module's
// calls on the current row; on failure it is at the end.
bool localiza(ClientDataSet &c, const QStringList &campos, const QString &valor)
{
    // The filter is lifted, and stays lifted for the caller, because the default one hides sent
    // rows: a row that has just been marked could not be found again otherwise.
    c.setFiltered(false);
    for (c.first(); !c.eof(); c.next())
        if (chave(c, campos) == valor)
            return true;
    return false;
}

// What the shared tests need to know of one kind. The two statements read the database directly,
// so a change that stayed in the listing's memory would not pass for a stored one.
struct Tabela
{
    Tipo tipo;
    QStringList chave;     // listing columns of the row key
    QString linha;         // the not-sent row the cases work on
    QString flagSql;       // the row's flag in the database
    QString loteSql;       // the row's lot in the database
    QString arquivo;       // the kind of file that sends the row
};

// Each linha has to name the same row as the statements beside it. Adjustment and works both live
// in AJUSTE_TRESKA but keep separate flag and lot columns, so works row "10/7" is read through
// CODAJUSTE = 10 and the _CADOBRA columns. The sequence number 7 plays no part there.
const Tabela tabelas[] = {
    {TdmSelecaoLicit::Ajuste, {u"CODAJUSTE"_s}, u"11"_s,
        u"SELECT ENVIOU FROM AJUSTE_TRESKA WHERE CODAJUSTE = 11"_s,
        u"SELECT LOTEENVIO_TCE FROM AJUSTE_TRESKA WHERE CODAJUSTE = 11"_s, u"TRESKA4_0_AJUSTE_EMPENHO"_s},
    {TdmSelecaoLicit::Aditivo, {u"CODIGO"_s}, u"1"_s, u"SELECT ENVIOU_TCE FROM CONTRATOSADITAMENTO WHERE CODIGO = 1"_s,
        u"SELECT LOTEENVIO_TCE FROM CONTRATOSADITAMENTO WHERE CODIGO = 1"_s, u"TRESKA4_TERMOADITIVO"_s},
    {TdmSelecaoLicit::Empenho, {u"PKEMP"_s}, u"101"_s, u"SELECT ENVIOU_TCE FROM DESPES WHERE PKEMP = 101"_s,
        u"SELECT LOTEENVIO_TCE FROM DESPES WHERE PKEMP = 101"_s, u"TRESKA4_EMPENHO"_s},
    {TdmSelecaoLicit::RegObra, {u"CODAJUSTE"_s, u"SEQUENCIAL"_s}, u"10/7"_s,
        u"SELECT ENVIOU_TCE_CADOBRA FROM AJUSTE_TRESKA WHERE CODAJUSTE = 10"_s,
        u"SELECT LOTEENVIO_TCE_CADOBRA FROM AJUSTE_TRESKA WHERE CODAJUSTE = 10"_s, u"TRESKA4_EXIGENCIAOBRA"_s},
    {TdmSelecaoLicit::Exec, {u"ID"_s}, u"21"_s, u"SELECT ENVIOU_TCE FROM AJUSTE_TRESKA_EXECUCAO WHERE ID = 21"_s,
        u"SELECT LOTEENVIO_TCE FROM AJUSTE_TRESKA_EXECUCAO WHERE ID = 21"_s, u"TRESKA4_EXECUCAO"_s},
    {TdmSelecaoLicit::DocFiscal, {u"PKEMP"_s, u"NUMSUB"_s}, u"100/1"_s,
        u"SELECT ENVIOU_DOC_TCE FROM VIEWLIQ WHERE PKEMP = 100 AND NUMSUB = 1"_s,
        u"SELECT LOTEENVIO_TCE FROM VIEWLIQ WHERE PKEMP = 100 AND NUMSUB = 1"_s, u"TRESKA4_DOCUMENTOFISCAL"_s},
    {TdmSelecaoLicit::Pag, {u"PKEMP"_s, u"NUMSUB"_s}, u"100/3"_s,
        u"SELECT ENVIOU_TCE FROM DESSUB WHERE PKEMP = 100 AND NUMSUB = 3"_s,
        u"SELECT LOTEENVIO_TCE FROM DESSUB WHERE PKEMP = 100 AND NUMSUB = 3"_s, u"TRESKA4_PAGAMENTO"_s},
};

// Looks the kind up by value, so the order of the table is free. Procurement has no entry and ends
// in the exception.
const Tabela &tabela(Tipo t)
{
    for (const Tabela &x : tabelas)
        if (x.tipo == t)
            return x;
    throw std::logic_error("no table");
}

class TiposFixture : public SelecaoFixture
{
protected:
    // The contract rows are written on construction, so they exist before a test body opens its
    // first listing.
    TiposFixture() { mundoContratos(); }

    // Loads the listing of a kind and returns the module's own dataset, not a copy. Statements run
    // directly on the database show up after the next call.
    ClientDataSet &abre(Tipo t)
    {
        modulo().inicializa(t);
        return modulo().listagem(t);
    }
    // A null comes back as empty text, so an empty result does not tell a null flag from a blank
    // one.
    QString valor(const QString &sql) { return base.scalar(sql).toString().trimmed(); }
    // The rows of a file kind's lot sent on `data`, as the start looks for the records of a killed run.
    int doLote(const TipoArquivoEnvio &tipo, qint64 lote, const QDate &data)
    {
        // A kind of file may mark rows in more than one table, so the counts of its marks are
        // added up. Both the lot and the send date must match; the two values go in as bound
        // parameters.
        int n = 0;
        for (const MarcaDoTipo *l : tipo.lotes())
            n += base.scalar(u"SELECT COUNT(*) FROM "_s + l->de() + u" WHERE "_s + l->doLote() + u" AND "_s
                        + MarcaDoTipo::em(l->envio().data) + u" = :D"_s,
                         {{u"LOTE"_s, lote}, {u"D"_s, data}})
                     .toInt();
        return n;
    }
    // Goes past the module, so a test runs it before abre when the listing has to reflect the
    // change.
    void executa(const QString &sql) { base.connection().exec(sql); }

    // Questions asked; the answers are taken in turn, No when none is left.
    QList<DialogRequest> perguntas;
    // Declared before the answerer, which uses both lists: members are destroyed in reverse order,
    // so the answerer goes first and never outlives the lists it refers to.
    QList<int> respostas;
    ScopedDialogAnswerer responde{[this](const DialogRequest &r) {
        perguntas << r;
        return respostas.isEmpty() ? int(Dlg::ResultNo) : respostas.takeFirst();
    }};
};

} // namespace

TEST_F(TiposFixture, ListingsShowTheEntitysRowsWithTheirDeadlines)
{
    struct Caso
    {
        Tipo tipo;
        QStringList todos;      // every listed row, in the listing's order where it has one
        QStringList naoEnviados; // the default filter
    };
    // Adjustment 10, execution 20, document 100/2 and payment 100/4 are in the full lists but not
    // in the default ones: these are the sent rows the filter must hide. The other three kinds
    // list a single unsent row, so both of their lists are the same.
    const Caso casos[] = {
        {TdmSelecaoLicit::Ajuste, {u"11"_s, u"10"_s}, {u"11"_s}},
        {TdmSelecaoLicit::Aditivo, {u"1"_s}, {u"1"_s}},
        // 100 went with the contract; 103 waits for its amendment; 102 has no contract.
        {TdmSelecaoLicit::Empenho, {u"101"_s}, {u"101"_s}},
        {TdmSelecaoLicit::RegObra, {u"10/7"_s}, {u"10/7"_s}},
        {TdmSelecaoLicit::Exec, {u"20"_s, u"21"_s}, {u"21"_s}},
        {TdmSelecaoLicit::DocFiscal, {u"100/1"_s, u"100/2"_s}, {u"100/1"_s}},
        {TdmSelecaoLicit::Pag, {u"100/3"_s, u"100/4"_s}, {u"100/3"_s}},
    };
    for (const Caso &c : casos) {
        ClientDataSet &l = abre(c.tipo);
        const QStringList &k = tabela(c.tipo).chave;
        QStringList vistos = chaves(l, k);
        EXPECT_EQ(vistos, c.naoEnviados) << nomeTipo(c.tipo);
        // The same dataset is read twice, first through the filter it opens with and then without
        // it.
        l.setFiltered(false);
        vistos = chaves(l, k);
        if (c.tipo == TdmSelecaoLicit::Exec || c.tipo == TdmSelecaoLicit::DocFiscal || c.tipo == TdmSelecaoLicit::Pag)
            vistos.sort(); // no order requested
        EXPECT_EQ(vistos, c.todos) << nomeTipo(c.tipo);
    }

    // Derived columns: instrument, number, value and ten business days after the base date.
    struct Coluna
    {
        Tipo tipo;
        QString linha;
        QString campo;
        QVariant esperado;
    };
    // Ten business days are two calendar weeks when no holiday falls between, so the deadline of
    // Monday 15 March 2021 for adjustment 10 answers to a base date of 1 March. A default QVariant
    // stands for a column that must be null, as the deadline of sent execution 20.
    const Coluna colunas[] = {
        {TdmSelecaoLicit::Ajuste, u"10"_s, u"NOMEINSTR"_s, u"CONTRATO"_s},
        {TdmSelecaoLicit::Ajuste, u"10"_s, u"NUMINSTRUMENTO"_s, u"0001/21"_s},
        {TdmSelecaoLicit::Ajuste, u"10"_s, u"DTPREVISAO_ENVIO"_s, QDate(2021, 3, 15)},
        {TdmSelecaoLicit::Ajuste, u"11"_s, u"NUMINSTRUMENTO"_s, u"102/2021"_s},
        {TdmSelecaoLicit::Ajuste, u"11"_s, u"VALOR"_s, 300.0},
        {TdmSelecaoLicit::Ajuste, u"11"_s, u"DTPREVISAO_ENVIO"_s, QDate(2021, 4, 23)},
        {TdmSelecaoLicit::Aditivo, u"1"_s, u"DTPREVISAO_ENVIO"_s, QDate(2021, 5, 17)},
        {TdmSelecaoLicit::Aditivo, u"1"_s, u"NUMAJUSTE"_s, u"20210010"_s},
        {TdmSelecaoLicit::Empenho, u"101"_s, u"NOMEFOR"_s, u"Papelaria Central"_s},
        {TdmSelecaoLicit::Empenho, u"101"_s, u"DTPREVISAO_ENVIO"_s, QDate(2021, 4, 15)},
        {TdmSelecaoLicit::RegObra, u"10/7"_s, u"NOMEINSTR"_s, u"CONTRATO"_s},
        {TdmSelecaoLicit::RegObra, u"10/7"_s, u"DTPREVISAO_ENVIO"_s, QDate(2021, 3, 24)},
        {TdmSelecaoLicit::Exec, u"20"_s, u"TOTLIQ"_s, 1000.0},
        {TdmSelecaoLicit::Exec, u"20"_s, u"FORNECEDOR"_s, u"PAPELARIA CENTRAL"_s},
        {TdmSelecaoLicit::Exec, u"20"_s, u"SITUACAO"_s, u"01 - Em Execução"_s},
        {TdmSelecaoLicit::Exec, u"20"_s, u"DTPREVISAO_ENVIO"_s, QVariant()}, // sent
        {TdmSelecaoLicit::Exec, u"21"_s, u"TOTLIQ"_s, 0.0},
        {TdmSelecaoLicit::Exec, u"21"_s, u"DTPREVISAO_ENVIO"_s, QDate(2021, 5, 14)}, // from the measurement date
        {TdmSelecaoLicit::DocFiscal, u"100/1"_s, u"TIPODOC"_s, u"Nota Fiscal"_s},
        {TdmSelecaoLicit::DocFiscal, u"100/1"_s, u"NOMECODLO"_s, u"EDUCAÇÃO"_s},
        {TdmSelecaoLicit::DocFiscal, u"100/1"_s, u"ENVIOU_TCE_EXEC"_s, u"S"_s},
        {TdmSelecaoLicit::DocFiscal, u"100/2"_s, u"TIPODOC"_s, u"Recibo de Aluguel"_s},
        {TdmSelecaoLicit::DocFiscal, u"100/2"_s, u"DOCUMENTO"_s, u"R-9"_s},
        {TdmSelecaoLicit::Pag, u"100/3"_s, u"NUMLIQ"_s, 2},
        {TdmSelecaoLicit::Pag, u"100/3"_s, u"DOCUMENTO"_s, u"R-9"_s},
        {TdmSelecaoLicit::Pag, u"100/3"_s, u"DTPREVISAO_ENVIO"_s, QDate(2021, 4, 29)},
    };
    for (const Coluna &c : colunas) {
        ClientDataSet &l = abre(c.tipo);
        // Asserted and not just expected, as the read below would otherwise take its value from no
        // valid row.
        ASSERT_TRUE(localiza(l, tabela(c.tipo).chave, c.linha)) << nomeTipo(c.tipo) << ' ' << qPrintable(c.linha);
        const QVariant v = l.value(c.campo);
        // All the cases share one loop, so the failure text has to name the kind, the row and the
        // column.
        const QString onde = QString::fromLatin1(nomeTipo(c.tipo)) + u' ' + c.linha + u' ' + c.campo;
        // The type of the expected value picks the comparison. Numbers are compared as doubles, so
        // the integer 2 for NUMLIQ holds whatever numeric type the column has; text is trimmed
        // first because of padding.
        if (!c.esperado.isValid())
            EXPECT_TRUE(v.isNull()) << qPrintable(onde);
        else if (c.esperado.typeId() == QMetaType::QDate)
            EXPECT_EQ(v.toDate(), c.esperado.toDate()) << qPrintable(onde);
        else if (c.esperado.typeId() == QMetaType::Double || c.esperado.typeId() == QMetaType::Int)
            EXPECT_DOUBLE_EQ(l.field(c.campo).asDouble(), c.esperado.toDouble()) << qPrintable(onde);
        else
            EXPECT_EQ(v.toString().trimmed(), c.esperado.toString()) << qPrintable(onde);
    }
}

// The lists below a row are tested in two ways: after moving the cursor and calling the scroll
// handler, and straight after opening the listing.
TEST_F(TiposFixture, DependentListsFollowTheCurrentRow)
{
    TdmSelecaoLicit &m = modulo();
    ClientDataSet &ajustes = abre(TdmSelecaoLicit::Ajuste);
    ASSERT_TRUE(localiza(ajustes, {u"CODAJUSTE"_s}, u"10"_s));
    // Called by hand once the cursor is on the wanted row, so that the list is the one for
    // adjustment 10 and not for a row that localiza passed on its way.
    m.CdsAjusteAfterScroll();
    EXPECT_EQ(chaves(m.CdsAjusteEmp, {u"NEMPG"_s}), QStringList{u"100"_s}) << "sent: only those sent with the contract";
    ASSERT_TRUE(localiza(ajustes, {u"CODAJUSTE"_s}, u"11"_s));
    m.CdsAjusteAfterScroll();
    // Either outcome will do: a list that was never opened, or one opened without rows.
    EXPECT_TRUE(!m.CdsAjusteEmp.isActive() || m.CdsAjusteEmp.isEmpty()) << "a commitment instrument lists none";

    abre(TdmSelecaoLicit::Aditivo);
    // No scroll call here: opening the amendments is enough to fill the list for the first row.
    EXPECT_EQ(chaves(m.CdsTermoEmp, {u"NEMPG"_s}), QStringList{u"103"_s});

    ClientDataSet &execucoes = abre(TdmSelecaoLicit::Exec);
    ASSERT_TRUE(localiza(execucoes, {u"ID"_s}, u"20"_s));
    m.CdsExecAfterScroll();
    // The order counts here, unlike in the listing test, because the keys are not sorted before
    // the comparison.
    EXPECT_EQ(chaves(m.CdsExecLiq, {u"NEMPG"_s, u"NUMSUB"_s}), (QStringList{u"100/1"_s, u"100/2"_s}));
    ASSERT_TRUE(localiza(execucoes, {u"ID"_s}, u"21"_s));
    m.CdsExecAfterScroll();
    // Execution 21 has no liquidations, which fits the TOTLIQ of 0 expected for it in the listing
    // test. The two rows of execution 20 must not linger.
    EXPECT_TRUE(m.CdsExecLiq.isEmpty());

    // An empty parent leaves its list empty.
    executa(u"DELETE FROM CONTRATOSADITAMENTO"_s);
    // Reopened so that the module sees the deletion; commitment 103 of the former amendment has to
    // be gone from the list.
    abre(TdmSelecaoLicit::Aditivo);
    EXPECT_TRUE(m.CdsTermoEmp.isEmpty());
}

TEST_F(TiposFixture, ASearchOfEachKind)
{
    TdmSelecaoLicit &m = modulo();
    // Blank input masks for process, contract and date, as a form passes them when nothing was
    // typed. Each search has to treat them as no criterion at all.
    const QString p = u"      /  "_s;
    const QString c = u"    /  "_s;
    const QString d = u"  /  /    "_s;
    struct Caso
    {
        const char *nome;
        Tipo tipo;
        std::function<void()> pesquisa;
        int linhas;
    };
    // The counts follow from the rows of the listing test. Searching documents for "R-" finds
    // 100/2, whose number is R-9, so a part of the number is enough. Lot 1 leaves execution 20
    // alone, and the unsent payments of commitment 100 come down to 100/3, as 100/4 was sent.
    // "PAPELARIA" keeps both executions.
    const Caso casos[] = {
        {"adjustments by instrument", TdmSelecaoLicit::Ajuste,
            [&] { m.Pesquisa_ajuste(u"TODOS"_s, u"CONTRATO"_s, p, c, d, d, {}, {}, d, d); }, 1},
        {"adjustments by number", TdmSelecaoLicit::Ajuste,
            [&] { m.Pesquisa_ajuste(u"TODOS"_s, {}, p, c, d, d, u"20210011"_s, {}, d, d); }, 1},
        {"adjustments sent in a period", TdmSelecaoLicit::Ajuste,
            [&] { m.Pesquisa_ajuste(u"ENVIADOS"_s, {}, p, c, u"01/03/2021"_s, u"31/03/2021"_s, {}, {}, d, d); }, 1},
        {"amendments by term", TdmSelecaoLicit::Aditivo,
            [&] { m.Pesquisa_aditivo(u"TODOS"_s, c, p, u"00002/21"_s, d, d, {}, {}, d, d); }, 0},
        {"amendments by deadline", TdmSelecaoLicit::Aditivo,
            [&] { m.Pesquisa_aditivo(u"TODOS"_s, c, p, u"     /  "_s, d, d, {}, {}, u"17/05/2021"_s, u"17/05/2021"_s); }, 1},
        {"commitments by contract", TdmSelecaoLicit::Empenho,
            [&] { m.Pesquisa_empenho(u"TODOS"_s, u"0001/21"_s, p, d, d, {}, {}, d, d); }, 1},
        {"works by instrument number", TdmSelecaoLicit::RegObra,
            [&] { m.Pesquisa_obra(u"TODOS"_s, {}, p, u"0002/21"_s, d, d, {}, {}, d, d); }, 0},
        {"executions by supplier as typed", TdmSelecaoLicit::Exec,
            [&] { m.Pesquisa_exec(u"TODOS"_s, {}, p, c, u"PAPELARIA"_s, {}, d, d, {}, {}, {}, d, d); }, 2},
        {"executions by lot", TdmSelecaoLicit::Exec,
            [&] { m.Pesquisa_exec(u"TODOS"_s, {}, p, c, {}, {}, d, d, {}, {}, u"1"_s, d, d); }, 1},
        {"documents by number", TdmSelecaoLicit::DocFiscal,
            [&] { m.Pesquisa_doc(u"TODOS"_s, p, {}, c, u"      "_s, d, d, {}, u"R-"_s, {}, {}, {}, d, d, false); }, 1},
        {"documents with the execution sent", TdmSelecaoLicit::DocFiscal,
            [&] { m.Pesquisa_doc(u"TODOS"_s, p, {}, c, u"      "_s, d, d, {}, {}, {}, {}, {}, d, d, true); }, 2},
        {"payments by payment date", TdmSelecaoLicit::Pag,
            [&] { m.Pesquisa_pag(u"TODOS"_s, p, {}, c, u"16/04/2021"_s, d, d, d, {}, {}, {}, d, d); }, 0},
        {"payments not sent", TdmSelecaoLicit::Pag,
            [&] { m.Pesquisa_pag(u"NÃO ENVIADOS"_s, p, u"100"_s, c, d, d, d, d, {}, {}, {}, d, d); }, 1},
    };
    for (const Caso &k : casos) {
        // Each case starts from a freshly opened listing, so the criteria of the case before it
        // cannot affect the count.
        abre(k.tipo);
        k.pesquisa();
        EXPECT_EQ(m.listagem(k.tipo).recordCount(), k.linhas) << k.nome;
    }
}

// Select, take back, mark as sent (a second time refused), unlock: per kind, on a row not yet sent.
class CicloEnvio : public TiposFixture, public ::testing::WithParamInterface<Tipo>
{ };

// Takes one row through the whole cycle and checks the stored columns after each step: flag X,
// then N, then S with a new lot, and at last released. The order is fixed, since each step starts
// from the state the one before it left.
TEST_P(CicloEnvio, SelectMarkAndUnlockARow)
{
    const Tipo tipo = GetParam();
    const Tabela &t = tabela(tipo);
    TdmSelecaoLicit &m = modulo();
    ClientDataSet &l = abre(tipo);
    const QString flag = TdmSelecaoLicit::campoFlag(tipo);
    // Worked out before marking, because marking raises the maximum itself. Lots are numbered per
    // table, hence the choice of table by kind, and works has its own lot column. Rows without a
    // lot count as 0, so a table with no lot yet gives 1.
    const qint64 proximoLote = base.scalar(u"SELECT MAX(COALESCE(%1, 0)) FROM %2"_s.arg(
                                                tipo == TdmSelecaoLicit::RegObra ? u"LOTEENVIO_TCE_CADOBRA"_s
                                                                                 : u"LOTEENVIO_TCE"_s,
                                                tipo == TdmSelecaoLicit::Ajuste || tipo == TdmSelecaoLicit::RegObra
                                                    ? u"AJUSTE_TRESKA"_s
                                                    : tipo == TdmSelecaoLicit::Aditivo  ? u"CONTRATOSADITAMENTO"_s
                                                    : tipo == TdmSelecaoLicit::Empenho  ? u"DESPES"_s
                                                    : tipo == TdmSelecaoLicit::Exec     ? u"AJUSTE_TRESKA_EXECUCAO"_s
                                                    : tipo == TdmSelecaoLicit::DocFiscal ? u"VIEWLIQ"_s
                                                                                         : u"DESSUB"_s))
                                    .toLongLong()
        + 1;
    // The form sets execution and document flags itself, after the module's verdict.
    const bool peloForm = tipo == TdmSelecaoLicit::Exec || tipo == TdmSelecaoLicit::DocFiscal;
    // Flips the selection of the current row. The old flag is read first because for most kinds
    // AtualizaStatus already changes it. For executions and documents that call gives the verdict,
    // and GravaSelecao then stores the opposite flag: X becomes N, anything else becomes X.
    const auto alterna = [&] {
        const QString antes = l.field(flag).asString().trimmed();
        EXPECT_TRUE(m.AtualizaStatus(tipo, flag));
        if (peloForm)
            m.GravaSelecao(tipo, antes == u"X"_s ? u"N"_s : u"X"_s);
    };

    ASSERT_TRUE(localiza(l, t.chave, t.linha));
    EXPECT_TRUE(m.AtualizaStatus(tipo, u"NUMAJUSTE"_s)) << "another column";
    // The starting rows may hold an empty flag or N; both mean not selected.
    EXPECT_TRUE(valor(t.flagSql).isEmpty() || valor(t.flagSql) == u"N"_s);
    alterna();
    EXPECT_EQ(valor(t.flagSql), u"X"_s);
    EXPECT_EQ(m.contador(tipo), 1);
    // The row is looked up again before each step, so the test does not depend on where a write
    // leaves the cursor.
    ASSERT_TRUE(localiza(l, t.chave, t.linha));
    alterna();
    // Taking back stores N even if the flag was empty at the start.
    EXPECT_EQ(valor(t.flagSql), u"N"_s);
    EXPECT_EQ(m.contador(tipo), 0);

    ASSERT_TRUE(localiza(l, t.chave, t.linha));
    // The flag is N at this point, so a row need not be selected before it can be marked as sent.
    ASSERT_TRUE(m.Bloqueia(tipo)) << m.MsgErro().toStdString();
    EXPECT_EQ(valor(t.flagSql), u"S"_s);
    EXPECT_EQ(base.scalar(t.loteSql).toLongLong(), proximoLote);
    // The columns the selection marks are those its kind of file marks, and the start finds the row in
    // that kind's lot on its send date, as it finds a generator's.
    const TipoArquivoEnvio *arquivo = TipoArquivoEnvioDe(t.arquivo);
    // Asserted because the pointer is dereferenced in the steps that follow.
    ASSERT_TRUE(arquivo);
    const TipoEnvio &def = TipoEnvio::de(tipo);
    // Flag, date and lot are checked one by one. If the selection wrote a column that the file
    // kind does not recognise, the lot marked here could not be found through that kind.
    for (const QString &coluna : {def.envio->indicador, def.envio->data, def.envio->lote})
        EXPECT_TRUE(arquivo->marca(linhaEnvio(def.registro->tabela, def.registro->chaveDaLinha().first(), u"1"_s, coluna, u"1"_s)))
            << coluna.toStdString();
    const QDate hoje = TdmSelecaoLicit::Hoje();
    // At least one, not exactly one, because doLote adds up the rows of all the tables the file
    // kind marks.
    EXPECT_GE(doLote(*arquivo, proximoLote, hoje), 1);
    if (tipo == TdmSelecaoLicit::Aditivo) { // the amendment's commitment goes with it
        // The only amendment had no lot, so its new lot is 1, and commitment 103 must carry the
        // same number.
        EXPECT_EQ(valor(u"SELECT ENVIOU_TCE || '-' || LOTEENVIO_TCE FROM DESPES WHERE PKEMP = 103"_s), u"S-1"_s);
    }
    if (tipo == TdmSelecaoLicit::DocFiscal) {
        // The invoice behind the document takes the flag and lot of the document's marking.
        EXPECT_EQ(valor(u"SELECT ENVIOU_TCE || '-' || LOTEENVIO_TCE FROM NOTA WHERE NOTA = '5501'"_s),
            u"S-%1"_s.arg(proximoLote));
    }

    ASSERT_TRUE(localiza(l, t.chave, t.linha));
    EXPECT_FALSE(m.Bloqueia(tipo));
    // The common part of the messages is compared, as the ending of the word changes with the
    // gender of each kind's name.
    EXPECT_TRUE(m.MsgErro().contains(u"já Enviad"_s)) << m.MsgErro().toStdString();

    // Alone in its lot: no question.
    ASSERT_TRUE(localiza(l, t.chave, t.linha));
    ASSERT_TRUE(m.Desbloqueia(tipo)) << m.MsgErro().toStdString();
    EXPECT_TRUE(perguntas.isEmpty());
    // Works goes back to an empty flag, the other kinds to N.
    const QString reinicio = tipo == TdmSelecaoLicit::RegObra ? QString() : u"N"_s;
    EXPECT_EQ(valor(t.flagSql), reinicio);
    // Liquidation 100/1 went with execution 20 (lot 1), which still sends it: its lot column is that one's.
    if (tipo == TdmSelecaoLicit::DocFiscal)
        EXPECT_EQ(valor(t.loteSql), u"1"_s);
    else
        EXPECT_TRUE(base.scalar(t.loteSql).isNull());
    // Once released, no row may still answer to the new lot and today's date. Document 100/1 keeps
    // lot 1 and is not counted, since the search is for the lot given by this marking.
    EXPECT_EQ(doLote(*arquivo, proximoLote, hoje), 0);
    if (tipo == TdmSelecaoLicit::Aditivo) {
        // COALESCE is needed because joining text with a null gives null in SQL, and valor would
        // turn that into an empty string. A cleared lot therefore reads as 0.
        EXPECT_EQ(valor(u"SELECT COALESCE(ENVIOU_TCE, '') || '-' || COALESCE(LOTEENVIO_TCE, 0) FROM DESPES WHERE PKEMP = 103"_s),
            u"N-0"_s);
    }
    if (tipo == TdmSelecaoLicit::DocFiscal) {
        EXPECT_EQ(valor(u"SELECT ENVIOU_TCE || '-' || COALESCE(LOTEENVIO_TCE, 0) FROM NOTA WHERE NOTA = '5501'"_s), u"N-0"_s);
    }
}

// Procurement is left out: tabela has no entry for it, and its cycle differs enough to have tests
// of its own.
INSTANTIATE_TEST_SUITE_P(Tipos, CicloEnvio,
    ::testing::Values(TdmSelecaoLicit::Ajuste, TdmSelecaoLicit::Aditivo, TdmSelecaoLicit::Empenho,
        TdmSelecaoLicit::RegObra, TdmSelecaoLicit::Exec, TdmSelecaoLicit::DocFiscal, TdmSelecaoLicit::Pag),
    [](const ::testing::TestParamInfo<Tipo> &i) { return nomeCaso(i.param); });

// Unlocking refused: a row not sent, or one whose dependants were sent.
struct Recusa
{
    // Used as the GoogleTest case name, so letters and digits without spaces.
    const char *nome;
    Tipo tipo;
    QString linha;
    QStringList preparo; // statements run first
    QString mensagem;
};

class RecusaDesbloqueio : public TiposFixture, public ::testing::WithParamInterface<Recusa>
{ };

// Runs the case's statements, tries to unlock the row and expects the exact message, with the flag
// the same before and after.
TEST_P(RecusaDesbloqueio, LeavesTheDatabaseAsItWas)
{
    const Recusa &r = GetParam();
    // These have to run before the listing is opened, or the module would work on the former
    // flags.
    for (const QString &sql : r.preparo)
        executa(sql);
    TdmSelecaoLicit &m = modulo();
    ClientDataSet &l = abre(r.tipo);
    ASSERT_TRUE(localiza(l, tabela(r.tipo).chave, r.linha));
    const QString antes = l.field(TdmSelecaoLicit::campoFlag(r.tipo)).asString();
    // A Yes is ready in case a question is asked. With the default No, an unlock could end because
    // it was declined, which is not the refusal under test.
    respostas = {Dlg::ResultYes};
    EXPECT_FALSE(m.Desbloqueia(r.tipo));
    EXPECT_EQ(m.MsgErro(), r.mensagem);
    ASSERT_TRUE(localiza(l, tabela(r.tipo).chave, r.linha));
    EXPECT_EQ(l.field(TdmSelecaoLicit::campoFlag(r.tipo)).asString(), antes);
}

// Opens the refusals caused by a dependant; those for a row that was not sent have a text of their
// own.
const QString Nao = u"Desbloqueio não permitido!!!\r"_s;

// Cases without statements rest on the contract rows as they are: adjustment 10 already has the
// sent liquidations 100/1 and 100/2, which its message lists. The case on adjustment 11 has to
// build its chain first, by sending the adjustment and commitment 102 and adding execution 30 with
// liquidation 102/1.
INSTANTIATE_TEST_SUITE_P(Tipos, RecusaDesbloqueio,
    ::testing::Values(
        Recusa{"AmendmentNotSent", TdmSelecaoLicit::Aditivo, u"1"_s, {}, u"Termo Aditivo não Enviado ao TCE!!!"_s},
        Recusa{"WorksNotSent", TdmSelecaoLicit::RegObra, u"10/7"_s, {}, u"Registro de Obra não Enviado ao TCE!!!"_s},
        Recusa{"PaymentNotSent", TdmSelecaoLicit::Pag, u"100/3"_s, {}, u"Pagamento não Enviado ao TCE!!!"_s},
        Recusa{"AdjustmentWithSentAmendment", TdmSelecaoLicit::Ajuste, u"10"_s,
            {u"UPDATE CONTRATOSADITAMENTO SET ENVIOU_TCE = 'S'"_s}, Nao + u"Existem Aditamentos enviados ao TCE!!!"_s},
        Recusa{"AdjustmentWithSentLiquidations", TdmSelecaoLicit::Ajuste, u"10"_s, {},
            Nao + u"Existem Liquidações enviadas ao TCE!!!\rEmpenho: 100/1\rEmpenho: 100/2\r"_s},
        Recusa{"CommitmentInstrumentWithSentLiquidations", TdmSelecaoLicit::Ajuste, u"11"_s,
            {u"UPDATE AJUSTE_TRESKA SET ENVIOU = 'S' WHERE CODAJUSTE = 11"_s,
                u"UPDATE DESPES SET ENVIOU_TCE = 'S' WHERE PKEMP = 102"_s,
                u"INSERT INTO AJUSTE_TRESKA_EXECUCAO (ID, CODAJUSTE, ENVIOU_TCE) VALUES (30, 11, 'S')"_s,
                u"INSERT INTO VIEWLIQ (PKEMP, NUMSUB, AJUSTEEXEC, VADEM, ENVIOU_TCE) VALUES (102, 1, 30, 300, 'S')"_s},
            Nao + u"Existem Liquidações enviadas ao TCE!!!\rEmpenho: 102/1\r"_s},
        Recusa{"CommitmentWithSentLiquidation", TdmSelecaoLicit::Empenho, u"101"_s,
            {u"UPDATE DESPES SET ENVIOU_TCE = 'S', LOTEENVIO_TCE = 3 WHERE PKEMP = 101"_s,
                u"INSERT INTO VIEWLIQ (PKEMP, NUMSUB, VADEM, ENVIOU_TCE) VALUES (101, 1, 100, 'S')"_s},
            Nao + u"Existem Liquidações enviadas ao TCE!!!"_s},
        Recusa{"ExecutionWithSentInvoice", TdmSelecaoLicit::Exec, u"20"_s, {u"UPDATE NOTA SET ENVIOU_TCE = 'S'"_s},
            Nao + u"Existem Notas Fiscais enviadas ao TCE!!!"_s},
        Recusa{"DocumentWithSentPayment", TdmSelecaoLicit::DocFiscal, u"100/2"_s, {},
            Nao + u"Existem Pagamentos deste Documento Fiscal enviados ao TCE!!!"_s},
        // 100/1 has no payment, but the lot's other document has a sent one.
        Recusa{"DocumentLotWithSentPayment", TdmSelecaoLicit::DocFiscal, u"100/1"_s,
            {u"UPDATE NOTA SET ENVIOU_TCE = 'S', LOTEENVIO_TCE = 1"_s,
                u"UPDATE VIEWLIQ SET ENVIOU_DOC_TCE = 'S' WHERE PKEMP = 100 AND NUMSUB = 1"_s},
            Nao + u"Existem Pagamentos deste Documento Fiscal enviados ao TCE!!!"_s}),
    [](const ::testing::TestParamInfo<Recusa> &i) { return std::string(i.param.nome); });

// Two kinds of record can share a lot number in DESPES, so the number alone does not say which
// rows went together. ENVIO_TIPO_TCE tells them apart here: E on the rows to be released, C on the
// one that must stay.
TEST_F(TiposFixture, ALotWideUnlockKeepsToItsOwnKind)
{
    // The commitment file's lot 5 holds 101 and 104; 100 carries the number 5 as well, sent with its
    // contract record of lot 5. Each as its file writes it.
    executa(u"UPDATE AJUSTE_TRESKA SET LOTEENVIO_TCE = 5 WHERE CODAJUSTE = 10"_s);
    executa(u"UPDATE DESPES SET LOTEENVIO_TCE = 5 WHERE PKEMP = 100"_s);
    executa(u"UPDATE DESPES SET ENVIOU_TCE = 'S', DTENVIO_TCE = '2021-05-07', ENVIO_TIPO_TCE = 'E', LOTEENVIO_TCE = 5 "
            "WHERE PKEMP = 101"_s);
    // Gives the lot a second row, since a lot of one is unlocked without a question.
    empenho(104, {{"CONTRATO", "0001/21"}, {"VADEM", 50.0}, {"DATAE", QDate(2021, 4, 2)}, {"ENVIOU_TCE", "S"},
                     {"DTENVIO_TCE", QDate(2021, 5, 7)}, {"ENVIO_TIPO_TCE", "E"}, {"LOTEENVIO_TCE", 5}});
    TdmSelecaoLicit &m = modulo();
    ClientDataSet &l = abre(TdmSelecaoLicit::Empenho);
    ASSERT_TRUE(localiza(l, {u"PKEMP"_s}, u"101"_s));
    // One Yes is enough: accepting the whole lot leaves no need for the single-row question.
    respostas = {Dlg::ResultYes};
    ASSERT_TRUE(m.Desbloqueia(TdmSelecaoLicit::Empenho)) << m.MsgErro().toStdString();
    ASSERT_EQ(perguntas.size(), 1);
    // Three commitments carry lot 5, but 100 is not counted because it went with its contract.
    EXPECT_EQ(perguntas[0].text, u"Deseja desbloquear os \"2\" empenhos do Lote de Geração Número \"5\"?"_s);
    // A lot-wide unlock leaves flag and lot null, whereas a commitment unlocked alone in the cycle
    // test goes back to N.
    EXPECT_EQ(base.count(u"DESPES"_s, u"PKEMP IN (101, 104) AND ENVIOU_TCE IS NULL AND LOTEENVIO_TCE IS NULL"_s), 2);
    EXPECT_EQ(valor(u"SELECT ENVIOU_TCE || '-' || ENVIO_TIPO_TCE || '-' || LOTEENVIO_TCE FROM DESPES WHERE PKEMP = 100"_s),
        u"S-C-5"_s);

    // The single-row question names the payment by commitment and instalment.
    executa(u"UPDATE DESSUB SET ENVIOU_TCE = 'S', LOTEENVIO_TCE = 2 WHERE NUMSUB = 3"_s);
    ClientDataSet &p = abre(TdmSelecaoLicit::Pag);
    ASSERT_TRUE(localiza(p, {u"PKEMP"_s, u"NUMSUB"_s}, u"100/3"_s));
    // The question about the commitments is still in the list and would upset the count and the
    // index below.
    perguntas.clear();
    // No to the whole lot, then Yes to the single row. That two questions come up shows that 100/3
    // shares lot 2 with another payment.
    respostas = {Dlg::ResultNo, Dlg::ResultYes};
    ASSERT_TRUE(m.Desbloqueia(TdmSelecaoLicit::Pag));
    ASSERT_EQ(perguntas.size(), 2);
    EXPECT_EQ(perguntas[1].text, u"Deseja desbloquear apenas o pagamento do empenho: \"100, parcela: 3\" selecionado?"_s);
    EXPECT_EQ(valor(u"SELECT ENVIOU_TCE FROM DESSUB WHERE NUMSUB = 3"_s), u"N"_s);
    // The other payment stays sent, so the second answer released just the current row.
    EXPECT_EQ(valor(u"SELECT ENVIOU_TCE FROM DESSUB WHERE NUMSUB = 4"_s), u"S"_s);
}
