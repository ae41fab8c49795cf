// Every field kind of the six pension and fund forms on the column types a user's database may have
// (the suite's own types and the older text and eight-decimal ones): the stored value shown with all
// its decimals and whole, Alterar then Confirmar without typing storing the rows byte for byte, a
// typed value stored as typed in the column's own form, and a typed text longer than its column
// refused by name before anything is stored.
#include "anualtest.h"

#include "annual/forms/tfrmcaddparc.h"
#include "annual/forms/tfrmcaddrpa.h"
#include "annual/forms/tfrmcadfundoinv.h"
#include "annual/forms/tfrmrirpp.h"
#include "db/query.h"
#include "ui/evdbdateedit.h"
#include "ui/evnumedit.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Holds the database helpers that both tests share. The seeding lambdas in formulario() are not
// members of the fixture, so they reach the database through the public banco() and fundo().
class RegistryRoundTripWidgetTest : public AnualTest
{
protected:
    // Every row of the tables, every column as text.
    QStringList linhas(const QStringList &tabelas)
    {
        // Each row becomes one string that starts with its table's name, so lists taken from
        // several tables compare in one step. The queries have no ORDER BY: two snapshots match
        // only if the database returns the rows in the same order both times.
        QStringList todas;
        for (const QString &t : tabelas) {
            db::Query q(base.connection(), QStringLiteral("SELECT * FROM ") + t);
            for (q.open(); !q.eof(); q.next()) {
                QStringList colunas{t};
                // A null is written as <null>, so a save that turns a null into an empty text, or
                // the reverse, shows up as a difference.
                for (int i = 0; i < q.fieldCount(); ++i)
                    colunas << (q.field(i).isNull() ? QStringLiteral("<null>") : q.field(i).asString());
                todas << colunas.join(QLatin1Char('|'));
            }
        }
        return todas;
    }
    QString guardado(const QString &tabela, const QString &coluna)
    {
        // Reads the first row only, which is enough because the tests check columns of tables
        // holding a single seeded row. An empty table gives <null>, just like a null value.
        db::Query q(base.connection(), QStringLiteral("SELECT %1 FROM %2").arg(coluna, tabela));
        q.open();
        return q.eof() || q.field(0).isNull() ? QStringLiteral("<null>") : q.field(0).asString();
    }
    // The column as a user's database has it: dropped and added again with the type.
    void tipo(const QString &tabela, const QString &coluna, const QString &tipo)
    {
        // Dropping the column discards its values, so this has to run before the rows are
        // inserted. Nothing puts the former type back: within one test the column keeps its last
        // type, so VOLATILIDADE is still VARCHAR(20) while the FATORELEVANTE case runs. The added
        // column also moves to the end of SELECT *, one more reason to take the snapshots after
        // this call.
        base.connection().exec(QStringLiteral("ALTER TABLE %1 DROP %2").arg(tabela, coluna));
        base.connection().exec(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(tabela, coluna, tipo));
    }
    void limpaTabelas()
    {
        // Detail tables come before the tables their rows point to: ADP_MOVDPARC_DET before
        // ADP_MOVDPARC, that one before ADP_CADDPARC, and TABFUNDOINVEST after the tables of its
        // movements and related parties. Keep that order when adding a table.
        for (const char *t : {"ADP_MOVDPARC_DET", "ADP_MOVDPARC", "ADP_CADDPARC", "ADP_DRPA", "ADP_DREI", "TABFUNDOINVESTMOV",
                 "TABFUNDOINVCUSTOD", "TABFUNDOINVCORRET", "TABFUNDOINVCONSULT", "TABFUNDOINVADMIN", "TABFUNDOINVGESTOR",
                 "TABFUNDOINVDISTR", "TABFUNDOINVEST"})
            base.connection().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    }

public:
    fixture::Database &banco() { return base; }
    void fundo(int rendafixa) { insereFundo(1, 10, 1, QStringLiteral("11.222.333/0001-81"), rendafixa, true); }
};

// One form: how it is made, the rows it changes, the tables they live in and where a field's control is.
struct Formulario
{
    // Called once per case, after the rows are in place, so that the form opens on the seeded
    // data. The caller owns the form, and it is destroyed at the end of the case.
    std::function<std::unique_ptr<TFormBase>()> cria;
    // Inserts the rows through SQL, without using the form. It runs after tipo(), so the literals
    // are converted to whatever type the column has in that case.
    std::function<void(RegistryRoundTripWidgetTest &)> dados;
    // A save is compared only on the tables listed here; a change to another table would go
    // unnoticed.
    QStringList tabelas;
    // Takes the column's name and returns the control bound to it. The tab number matters only to
    // the fund register, and the other forms ignore it.
    std::function<QWidget *(TFormBase &, const QString &campo, int aba)> controle;
};

// Works for the forms that have LEmpresa. It is set to 1 before the form is shown because the
// seeded pension rows belong to EMPRESA 1.
template<typename F>
std::unique_ptr<TFormBase> pensao()
{
    auto f = std::make_unique<F>();
    f->LEmpresa = 1;
    return f;
}

QWidget *dePrevidencia(TFormBase &f, const QString &campo, int)
{
    // The cast is unchecked, so this function may be given only to forms derived from
    // TFrmPrevidenciaBase.
    return static_cast<TFrmPrevidenciaBase &>(f).campos.controle(campo);
}

const Formulario &formulario(const char *nome)
{
    // Built on the first call and never changed afterwards, so the returned reference stays valid
    // for the whole run. The name has to match one of the keys exactly, as there is no fallback
    // entry.
    static const QHash<QString, Formulario> todos{
        {QStringLiteral("Cadastro de Fundos"),
            {[] { return std::unique_ptr<TFormBase>(new TFrmCadFundoInv); }, [](RegistryRoundTripWidgetTest &t) {
                    t.fundo(227);
                    // The accented currency gives the untouched save a non-ASCII text to keep,
                    // whichever column the case is about.
                    t.banco().connection().exec("UPDATE TABFUNDOINVEST SET MOEDA = 'DÓLAR'");
                },
                {QStringLiteral("TABFUNDOINVEST"), QStringLiteral("TABFUNDOINVCUSTOD"), QStringLiteral("TABFUNDOINVCORRET"),
                    QStringLiteral("TABFUNDOINVCONSULT"), QStringLiteral("TABFUNDOINVADMIN"), QStringLiteral("TABFUNDOINVGESTOR"),
                    QStringLiteral("TABFUNDOINVDISTR")},
                [](TFormBase &f, const QString &campo, int aba) {
                    auto &c = static_cast<TFrmCadFundoInv &>(f);
                    // The tab is brought to the front before its control is handed out, because a
                    // control on a hidden page cannot take the focus that digita() asks for.
                    if (aba >= 0)
                        c.Abas->setCurrentIndex(aba);
                    // The same number picks the tab and the entry of partes, so both must run in
                    // the same order: 0 goes with TABFUNDOINVCUSTOD and 4 with TABFUNDOINVGESTOR.
                    // With -1 the field is looked up on the main panel and the current tab is left
                    // alone.
                    return (aba < 0 ? c.campos : c.partes[aba]).controle(campo);
                }}},
        {QStringLiteral("Movimento de Fundos"),
            {[] { return std::unique_ptr<TFormBase>(new TFrmRIRPP); },
                [](RegistryRoundTripWidgetTest &t) {
                    // The fund is inserted first because the movement below refers to it through
                    // CODFI 1.
                    t.fundo(207);
                    t.banco().connection().exec(
                        "INSERT INTO TABFUNDOINVESTMOV (CODMOV, CODFI, MES, PERCINVESTIDO, RESGATE, REINVESTIMENTO, RENDIMENTOPERIODO, "
                        "SALDO, NUMERODOCUMENTOAPR, VALUEATRISK, VOLATILIDADE, PROVISIONAMENTO, QTDCOTAS, VALORUNITCOTA, QTDCOTISTAS, "
                        "PATRIMONIOLIQUIDO) VALUES (1, 1, '06', 35.5, 0, 0, 4210.33, 504210.33, 'APR 06/2021', 1.15, 0.42, 0, 75, "
                        "2.765102, 1200, 1850000)");
                },
                {QStringLiteral("TABFUNDOINVESTMOV")},
                [](TFormBase &f, const QString &campo, int) { return static_cast<TFrmRIRPP &>(f).campos.controle(campo); }}},
        {QStringLiteral("DRPA"),
            {&pensao<TFrmCadDRPA>,
                [](RegistryRoundTripWidgetTest &t) {
                    // Mixes whole amounts, cents and zeros, so the untouched save has to keep
                    // 97850.40 and 1320.75 as well as the zeros in the columns the case does not
                    // test.
                    t.banco().connection().exec("INSERT INTO ADP_DRPA (EMPRESA, MESREF, CPA_PREVISTO, CPA_RECEBIDO, CSE_PREVISTO, "
                                                "CSE_RECEBIDO, PAR_PREVISTO, PAR_RECEBIDO, AEQ_PREVISTO, AEQ_RECEBIDO, ACO_PREVISTO, "
                                                "ACO_RECEBIDO, CPR_PREVISTO, CPR_RECEBIDO, OBS) VALUES (1, '02', 98000, 97850.40, 61000, "
                                                "61000, 12000, 12000, 0, 0, 0, 0, 1500, 1320.75, 'REPASSE DE FEVEREIRO')");
                },
                {QStringLiteral("ADP_DRPA")}, &dePrevidencia}},
        {QStringLiteral("DREI"),
            {&pensao<TFrmCadDREI>,
                [](RegistryRoundTripWidgetTest &t) {
                    t.banco().connection().exec("INSERT INTO ADP_DREI (EMPRESA, MESREF, RENTACUM, DTAVALIACAO, RENTMETA, INFLACUM) "
                                                "VALUES (1, '03', 2.87, '2020-12-31', 5.02, 1.42)");
                },
                {QStringLiteral("ADP_DREI")}, &dePrevidencia}},
        {QStringLiteral("Cadastro de Parcelamentos"),
            {&pensao<TFrmCadDParc>,
                [](RegistryRoundTripWidgetTest &t) {
                    t.banco().connection().exec("INSERT INTO ADP_CADDPARC (ID, CODTRESKA, EMPRESA, MESENVIO, VLRPARC, DTPARC, DTPARCVENC, "
                                                "QTDPARC) VALUES (1, 1201, 1, '04/2021', 240000, '2021-02-15', '2021-03-10', 60)");
                },
                {QStringLiteral("ADP_CADDPARC")}, &dePrevidencia}},
        {QStringLiteral("Movimento de Parcelamentos"),
            {&pensao<TFrmMovDParc>,
                [](RegistryRoundTripWidgetTest &t) {
                    // Three levels linked by ID 1: the instalment plan, its movement through
                    // IDCADPARC and the movement's detail through ID_MOVDPARC. Each is inserted
                    // after the row it points to. The plan is left out of the compared tables.
                    t.banco().connection().exec("INSERT INTO ADP_CADDPARC (ID, CODTRESKA, EMPRESA, MESENVIO, VLRPARC, DTPARC, DTPARCVENC, "
                                                "QTDPARC) VALUES (1, 1201, 1, '04/2021', 240000, '2021-02-15', '2021-03-10', 60)");
                    t.banco().connection().exec("INSERT INTO ADP_MOVDPARC (ID, IDCADPARC, MESREF, SLDINICIAL, JUR_ATU_MON_ANT, TOTAPREV, "
                                                "JUR_ATU_MON_PREV, TOTRECEB, JUR_ATU_MON_REC, JUROS_MULTA_REC, SLDFINAL, JUR_ATU_MON_SLD) "
                                                "VALUES (1, 1, '04', 0, 0, 8000, 320, 8000, 320, 0, 232000, 0)");
                    t.banco().connection().exec("INSERT INTO ADP_MOVDPARC_DET (ID, ID_MOVDPARC, NPARC) VALUES (1, 1, 1)");
                },
                {QStringLiteral("ADP_MOVDPARC"), QStringLiteral("ADP_MOVDPARC_DET")}, &dePrevidencia}},
    };
    // Decoded as UTF-8 to match the keys.
    return *todos.find(QString::fromUtf8(nome));
}

// What the control shows: an edit's text, a list's item, the chosen option.
QString mostrado(QWidget *w)
{
    // The program's own number and date edits are tried before the plain Qt classes, so their
    // Text() is what gets compared, whatever they are built on.
    if (auto *n = qobject_cast<TEvNumEdit *>(w))
        return n->Text();
    if (auto *d = qobject_cast<TEvDBDateEdit *>(w))
        return d->Text();
    if (auto *l = qobject_cast<QComboBox *>(w))
        return l->currentText();
    // The editor separates lines with a bare line feed. A stored 'REPASSE\r\nDE FEVEREIRO' is
    // therefore expected with \n here, while the untouched save must still leave \r\n in the
    // table.
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return m->toPlainText();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    // Reached by a group of options: the caption of the checked one is the value. With none
    // checked the result is an empty text.
    for (QRadioButton *r : w->findChildren<QRadioButton *>())
        if (r->isChecked())
            return r->text();
    return {};
}

// Types into the control as a user does: the edit's whole text replaced, a list's item or an option chosen.
void digita(QWidget *w, const QString &texto)
{
    if (auto *l = qobject_cast<QComboBox *>(w)) {
        // The match is exact, so the text must be spelled as in the list. A text that is not there
        // gives -1 and leaves the list without a selection.
        l->setCurrentIndex(l->findText(texto));
        // Changing the index from code does not emit activated, which Qt sends only for a user's
        // choice. It is emitted by hand so that handlers connected to it run too.
        Q_EMIT l->activated(l->currentIndex());
        return;
    }
    if (qobject_cast<QGroupBox *>(w)) {
        for (QRadioButton *r : w->findChildren<QRadioButton *>())
            if (r->text() == texto)
                QTest::mouseClick(r, Qt::LeftButton);
        return;
    }
    if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
        m->setFocus();
        // With everything selected, the first key replaces the old text instead of adding to it.
        m->selectAll();
        QTest::keyClicks(m, texto);
        return;
    }
    QLineEdit *e = qobject_cast<QLineEdit *>(w);
    // Some controls are not line edits themselves but contain one, and the keys have to go to that
    // inner edit.
    if (!e)
        e = w->findChild<QLineEdit *>();
    // A failed ASSERT leaves only this function, so the calling test goes on to its next step. It
    // also requires the function to return void.
    ASSERT_TRUE(e);
    e->setFocus();
    e->selectAll();
    // Keys are sent one at a time, so masks and upper-casing act as they do while a user types:
    // 00360305000104 becomes 00.360.305/0001-04, and 15032021 becomes 15/03/2021.
    QTest::keyClicks(e, texto);
}

// 300 letters fit the VARCHAR(500) columns of the cases that use them. A form that cut the text on
// display or on saving would fail both the shown value and the row comparison.
const QString Longo = QString(300, QLatin1Char('A'));

// One column on one type. The form, table and field names must agree with formulario(): the table
// has to be in that form's list, or the untouched save is not checked on it.
struct Caso
{
    const char *form;
    const char *tabela;
    const char *campo;
    int aba; // a related party's tab, -1 for the main panel
    const char *tipo; // the column's type in this case
    // Pasted into an UPDATE as it stands, so texts and dates carry their own quotes and numbers do
    // not.
    QString guardado; // SQL literal of the stored value
    QString mostrado; // as the field shows it
    // When this is nullptr, depois is nullptr too and is never read.
    const char *digitado; // nullptr: the case only saves untouched
    // What guardado() returns, so it follows the column's type: 12,5 typed into NUMERIC(18,4)
    // reads back as 12.5000, and a DATE reads back as day/month/year.
    const char *depois; // the column as text after the typed save
};

// A text column keeps the separator it already had: 3,5 typed over '2,742012' is stored as
// 3,500000, but over '2.742012' as 3.500000. Several rows store a value that differs from what is
// shown, such as the unmasked CNPJ, 'APR 06/2021 ' with its trailing blank, and 'DIA' shown as
// DIAS. In those the untouched save must not write the shown form back. Lists store a code: JULHO
// gives 07, and the second four-month period of 2021 gives 08/2021.
QList<Caso> casos()
{
    // Adds the quotes that the SQL literal needs; the shown value in the same rows is Longo
    // without them.
    const QString longo = QLatin1Char('\'') + Longo + QLatin1Char('\'');
    return {
        // Unit values and quantities: floating point, the older text with either separator, eight decimals.
        {"Cadastro de Fundos", "TABFUNDOINVEST", "VLRINICIALUNITCOTA", -1, "DOUBLE PRECISION", "2.742012", "2,742012", "2,8", "2.8"},
        {"Cadastro de Fundos", "TABFUNDOINVEST", "VLRINICIALUNITCOTA", -1, "VARCHAR(30)", "'2,742012'", "2,742012", "3,5", "3,500000"},
        {"Cadastro de Fundos", "TABFUNDOINVEST", "VLRINICIALUNITCOTA", -1, "VARCHAR(30)", "'2.742012'", "2,742012", "3,5", "3.500000"},
        {"Cadastro de Fundos", "TABFUNDOINVEST", "QTDINICIALCOTAS", -1, "DOUBLE PRECISION", "182345.123456", "182.345,123456", "7,654321",
            "7.654321"},
        {"Cadastro de Fundos", "TABFUNDOINVEST", "QTDINICIALCOTAS", -1, "NUMERIC(18,8)", "182345.123456", "182.345,12345600",
            "10,12345678", "10.12345678"},
        // Amounts on two and on four decimals.
        {"Cadastro de Fundos", "TABFUNDOINVEST", "PERCINVESTIDO", -1, "NUMERIC(18,2)", "35.5", "35,50", "1500,75", "1500.75"},
        {"Cadastro de Fundos", "TABFUNDOINVEST", "PERCINVESTIDO", -1, "NUMERIC(18,4)", "35.1234", "35,1234", "12,5", "12.5000"},
        {"Cadastro de Fundos", "TABFUNDOINVCUSTOD", "TOTPATRIMCUSTODIANTE", 0, "NUMERIC(18,2)", "950000000", "950.000.000,00",
            "950000000,5", "950000000.50"},
        // Texts: longer than the field, upper case, masked, whole numbers, dates, lists, options.
        {"Cadastro de Fundos", "TABFUNDOINVEST", "OBSERVACAO", -1, "VARCHAR(500)", longo, Longo, "nova", "NOVA"},
        {"Cadastro de Fundos", "TABFUNDOINVCUSTOD", "NOMECUSTODIANTE", 0, "VARCHAR(200)", "'Banco Custódia'", "Banco Custódia", "caixa",
            "CAIXA"},
        {"Cadastro de Fundos", "TABFUNDOINVEST", "CNPJ", -1, "VARCHAR(18)", "'11222333000181'", "11.222.333/0001-81", "00360305000104",
            "00.360.305/0001-04"},
        {"Cadastro de Fundos", "TABFUNDOINVEST", "QTDCOTISTAS", -1, "INTEGER", "10", "10", "25", "25"},
        {"Cadastro de Fundos", "TABFUNDOINVEST", "DTAPLICINICIAL", -1, "DATE", "'2020-01-02'", "02/01/2020", "15032021", "15/03/2021"},
        {"Cadastro de Fundos", "TABFUNDOINVEST", "PRAZORESGATETIPO", -1, "VARCHAR(4)", "'DIA'", "DIAS", "ANOS", "ANO"},
        {"Cadastro de Fundos", "TABFUNDOINVEST", "FUNDOTIPO", -1, "VARCHAR(1)", "'C'", "Cnpj", "Imóvel", "I"},
        {"Cadastro de Fundos", "TABFUNDOINVEST", "FUNDOTIPO", -1, "CHAR(1)", "'C'", "Cnpj", nullptr, nullptr},
        {"Movimento de Fundos", "TABFUNDOINVESTMOV", "VALORUNITCOTA", -1, "DOUBLE PRECISION", "2.765102", "2,765102", "4024,4016",
            "4024.4016"},
        {"Movimento de Fundos", "TABFUNDOINVESTMOV", "VALORUNITCOTA", -1, "VARCHAR(30)", "'4024,4016'", "4.024,401600", "2,5",
            "2,500000"},
        {"Movimento de Fundos", "TABFUNDOINVESTMOV", "QTDCOTAS", -1, "NUMERIC(18,8)", "182345.123456", "182.345,12345600", "1,5",
            "1.50000000"},
        {"Movimento de Fundos", "TABFUNDOINVESTMOV", "QTDCOTAS", -1, "DOUBLE PRECISION", "182345.123456", "182.345,123456", "1,5", "1.5"},
        {"Movimento de Fundos", "TABFUNDOINVESTMOV", "VOLATILIDADE", -1, "NUMERIC(18,2)", "0.42", "0,42", "1,15", "1.15"},
        {"Movimento de Fundos", "TABFUNDOINVESTMOV", "VOLATILIDADE", -1, "VARCHAR(20)", "'0,42'", "0,42", "0,5", "0,50"},
        {"Movimento de Fundos", "TABFUNDOINVESTMOV", "FATORELEVANTE", -1, "VARCHAR(500)", longo, Longo, "Nenhum", "Nenhum"},
        {"Movimento de Fundos", "TABFUNDOINVESTMOV", "NUMERODOCUMENTOAPR", -1, "VARCHAR(200)", "'APR 06/2021 '", "APR 06/2021",
            "APR 07/2021", "APR 07/2021"},
        {"Movimento de Fundos", "TABFUNDOINVESTMOV", "MES", -1, "VARCHAR(2)", "'06'", "JUNHO ", "JULHO", "07"},
        {"DRPA", "ADP_DRPA", "CPA_RECEBIDO", -1, "NUMERIC(18,4)", "97850.4567", "97.850,4567", "97850,4", "97850.4000"},
        {"DRPA", "ADP_DRPA", "CPA_RECEBIDO", -1, "NUMERIC(18,2)", "97850.40", "97.850,40", "1500,75", "1500.75"},
        {"DRPA", "ADP_DRPA", "OBS", -1, "VARCHAR(500)", "'REPASSE\r\nDE FEVEREIRO'", "REPASSE\nDE FEVEREIRO", "OUTRA OBSERVAÇÃO",
            "OUTRA OBSERVAÇÃO"},
        {"DRPA", "ADP_DRPA", "OBS", -1, "BLOB SUB_TYPE TEXT", "'REPASSE\r\nDE FEVEREIRO'", "REPASSE\nDE FEVEREIRO", "OUTRA",
            "OUTRA"},
        {"Cadastro de Parcelamentos", "ADP_CADDPARC", "OBS", -1, "BLOB SUB_TYPE TEXT", "'LEI 123/2021'", "LEI 123/2021", "LEI 456/2021",
            "LEI 456/2021"},
        {"DREI", "ADP_DREI", "DTAVALIACAO", -1, "DATE", "'2020-12-31'", "31/12/2020", "30062020", "30/06/2020"},
        {"DREI", "ADP_DREI", "RENTMETA", -1, "NUMERIC(18,4)", "5.0275", "5,0275", "6", "6.0000"},
        {"Cadastro de Parcelamentos", "ADP_CADDPARC", "VLRPARC", -1, "NUMERIC(18,2)", "240000", "240.000,00", "1500,75", "1500.75"},
        {"Cadastro de Parcelamentos", "ADP_CADDPARC", "QTDPARC", -1, "INTEGER", "60", "60", "12", "12"},
        {"Cadastro de Parcelamentos", "ADP_CADDPARC", "MESENVIO", -1, "VARCHAR(7)", "'04/2021'", "1º QUADRIM. 2021", "2º QUADRIM. 2021",
            "08/2021"},
        {"Movimento de Parcelamentos", "ADP_MOVDPARC", "TOTRECEB", -1, "NUMERIC(18,4)", "8000.1234", "8.000,1234", "1500,75",
            "1500.7500"},
    };
}

// The program's edits read numbers as its start-up sets them: in the Brazilian form.
struct LocalBrasileiro
{
    // Default-constructed before the constructor's body runs, so it holds the locale in force
    // until then, and the destructor can put that one back for later tests.
    QLocale antes;
    LocalBrasileiro() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    ~LocalBrasileiro() { QLocale::setDefault(antes); }
};

TEST_F(RegistryRoundTripWidgetTest, EveryFieldKindKeepsWhatIsStoredAndStoresWhatIsTyped)
{
    // Has to be a named variable that outlives the loop. A temporary would restore the old locale
    // at once, and a typed 1500,75 would then depend on the machine's settings.
    const LocalBrasileiro local;
    for (const Caso &c : casos()) {
        // Names the failing case, since all of them share one loop. The stored value is cut to 20
        // characters to keep the 300-letter text out of the messages.
        SCOPED_TRACE(std::string(c.form) + " " + c.campo + " " + c.tipo + " " + c.guardado.left(20).toStdString());
        const Formulario &d = formulario(c.form);
        const QString tabela = QString::fromLatin1(c.tabela);
        const QString campo = QString::fromLatin1(c.campo);
        // The order matters: empty the tables, change the column, insert the rows, store the
        // case's value, then take the snapshot. Taken last, the snapshot already holds the value
        // as the database converted it to the column's type.
        limpaTabelas();
        tipo(tabela, campo, QString::fromLatin1(c.tipo));
        d.dados(*this);
        // There is no WHERE, so every row of the table gets the value. The three arguments are
        // substituted in one pass, so a percent sign inside the literal would not be taken for a
        // placeholder.
        base.connection().exec(QStringLiteral("UPDATE %1 SET %2 = %3").arg(tabela, campo, c.guardado));
        const QStringList antes = linhas(d.tabelas);

        std::unique_ptr<TFormBase> f = d.cria();
        f->show();
        f->activateWindow();
        // Focus and typed keys need an active window; without one the later failures would say
        // nothing about the form.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        QTest::mouseClick(f->BtnAlterar, Qt::LeftButton);
        // An enabled Ok button is the sign that the change was opened. If it was not, the text of
        // the last dialog is printed as the likely reason.
        ASSERT_TRUE(f->BtnOk->isEnabled()) << ultimaCaixa().toStdString();
        QWidget *w = d.controle(*f, campo, c.aba);
        ASSERT_TRUE(w);
        // EXPECT rather than ASSERT, so the untouched save is still checked when the display is
        // wrong.
        EXPECT_EQ(mostrado(w), c.mostrado);
        // Dialogs raised while opening are dropped, so the one examined below was raised by the Ok
        // click.
        DialogService::clearHistory();
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        ASSERT_FALSE(caixas().isEmpty());
        EXPECT_TRUE(ultimaCaixa().startsWith(QStringLiteral("Registro Sal"))) << ultimaCaixa().toStdString();
        // Compares every column of every listed table, not just the tested one, so a save that
        // rewrites a neighbouring column fails here.
        EXPECT_EQ(linhas(d.tabelas), antes) << "saved untouched";

        if (!c.digitado)
            continue;
        // The same form is used again, so this also covers a second change made right after a
        // save.
        QTest::mouseClick(f->BtnAlterar, Qt::LeftButton);
        ASSERT_TRUE(f->BtnOk->isEnabled());
        // Looked up again after reopening the change, which also brings the related party's tab
        // back to the front.
        w = d.controle(*f, campo, c.aba);
        digita(w, QString::fromUtf8(c.digitado));
        DialogService::clearHistory();
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        ASSERT_FALSE(caixas().isEmpty());
        EXPECT_TRUE(ultimaCaixa().startsWith(QStringLiteral("Registro Sal"))) << ultimaCaixa().toStdString();
        // Only the tested column is compared this time, because the typed save is meant to change
        // the row.
        EXPECT_EQ(guardado(tabela, campo), QString::fromUtf8(c.depois));
    }
}

// A typed text longer than the column is refused with the field's name and the column's length, and
// nothing reaches the table; the same text fits once the column is as long as the field.
TEST_F(RegistryRoundTripWidgetTest, ATypedTextLongerThanItsColumnIsRefusedByName)
{
    const LocalBrasileiro local;
    const struct
    {
        // Each row runs twice, first on the short column and then on the long one. For that the
        // number of typed letters must lie above the first length and within the second, as 120
        // does between 100 and 200.
        const char *form;
        const char *tabela;
        const char *campo;
        int aba;
        const char *curto;  // the column of an older database
        const char *longo;  // the column as long as the field
        int digitados;
        // Compared whole, so it must carry the field's caption, not its column name, as well as
        // the limit and the typed count.
        const char *mensagem;
    } casos[] = {
        {"Cadastro de Fundos", "TABFUNDOINVCUSTOD", "NOMECUSTODIANTE", 0, "VARCHAR(100)", "VARCHAR(200)", 120,
            "Campo \"Nome\" aceita no máximo 100 caracteres (informados: 120)!!!"},
        {"Cadastro de Fundos", "TABFUNDOINVGESTOR", "NOMEGESTOR", 4, "VARCHAR(100)", "VARCHAR(200)", 150,
            "Campo \"Nome\" aceita no máximo 100 caracteres (informados: 150)!!!"},
        {"Cadastro de Fundos", "TABFUNDOINVEST", "MOEDA", -1, "VARCHAR(20)", "VARCHAR(100)", 25,
            "Campo \"Moeda\" aceita no máximo 20 caracteres (informados: 25)!!!"},
        {"Movimento de Fundos", "TABFUNDOINVESTMOV", "NUMERODOCUMENTOAPR", -1, "VARCHAR(30)", "VARCHAR(200)", 40,
            "Campo \"Número APR\" aceita no máximo 30 caracteres (informados: 40)!!!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        const Formulario &d = formulario(c.form);
        for (const char *t : {c.curto, c.longo}) {
            limpaTabelas();
            tipo(QString::fromLatin1(c.tabela), QString::fromLatin1(c.campo), QString::fromLatin1(t));
            d.dados(*this);
            const QStringList antes = linhas(d.tabelas);
            std::unique_ptr<TFormBase> f = d.cria();
            f->show();
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
            QTest::mouseClick(f->BtnAlterar, Qt::LeftButton);
            // Capital letters, because some fields turn their text to upper case (caixa is stored
            // as CAIXA) and the stored value is compared with exactly this text.
            const QString texto(c.digitados, QLatin1Char('X'));
            digita(d.controle(*f, QString::fromLatin1(c.campo), c.aba), texto);
            DialogService::clearHistory();
            QTest::mouseClick(f->BtnOk, Qt::LeftButton);
            // Exactly one dialog: a refusal must not be followed by the saved message, nor a save
            // by a warning.
            ASSERT_EQ(caixas().size(), 1);
            // This compares pointers, not texts. It works because t is a copy of one of the two
            // members, and it needs curto and longo to be different literals in every row.
            if (t == c.curto) {
                EXPECT_EQ(ultimaCaixa(), QString::fromUtf8(c.mensagem));
                EXPECT_EQ(DialogService::history().last().type, int(Dlg::Warning));
                // The snapshot covers the fund and all its related parties, so a save that wrote
                // some tables before refusing the long text would fail here.
                EXPECT_EQ(linhas(d.tabelas), antes);
                EXPECT_TRUE(f->BtnOk->isEnabled()) << "the change stays open for the correction";
            } else {
                EXPECT_TRUE(ultimaCaixa().startsWith(QStringLiteral("Registro Sal"))) << ultimaCaixa().toStdString();
                EXPECT_EQ(guardado(QString::fromLatin1(c.tabela), QString::fromLatin1(c.campo)), texto);
            }
        }
    }
}

} // namespace
