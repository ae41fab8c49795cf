// The stored-copy viewer offscreen: the copies of one record by kind and keys, oldest first, the text
// of the chosen copy, the amendment's date with points, and nothing for a user without the right.
#include "procurement/forms/tfrmtreskaxml.h"
#include "procurement/selection/selecaofixture.h"

#include "ui/dbgrid.h"

#include <QApplication>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Each test starts as the user with code "dozedi", with two users stored, and reads the viewer
// through lista().
class ViewerWidgetTest : public SelecaoFixture
{
protected:
    ViewerWidgetTest()
    {
        // UsuarioCodigo outlives the fixture, so its value is kept here and put back by the
        // destructor; otherwise later tests in the same process would run as "dozedi".
        m_usuario = UsuarioCodigo;
        base.insert(u"SENHA"_s, {{"CODIGO", "dozedi"}, {"LOGIN", "suporte"}, {"NOME", "Suporte"}});
        base.insert(u"SENHA"_s, {{"CODIGO", "5"}, {"LOGIN", "maria"}, {"NOME", "Maria"}});
        UsuarioCodigo = u"dozedi"_s; // the special code, any case
    }
    ~ViewerWidgetTest() override { UsuarioCodigo = m_usuario; }

    // Every copy gets the same date, so only `hora` can order the copies of one record.
    void copia(int codigo, const QString &tabela, const QString &c1, const QString &c2, const QString &c3, QTime hora,
        const QByteArray &texto)
    {
        base.insert(u"TRESKA4_ARQUIVOS"_s, {{"CODIGO", codigo}, {"TABELA", tabela}, {"CHAVE", c1}, {"CHAVE2", c2},
                                               {"CHAVE3", c3}, {"USUARIO", "Maria"}, {"DATA", QDate(2021, 5, 10)},
                                               {"HORA", hora}, {"ARQUIVO", texto}});
    }
    // The times of the copies listed for a record, and the text shown first.
    QStringList lista(const QString &tipo, const QString &c1, const QString &c2 = {}, const QString &c3 = {})
    {
        mainModule(2021);
        TFrmTreskaXML v;
        // The kind and the keys are set before show(), and the pending events run before the grid
        // and the memo are read.
        v.TPARQ = tipo;
        v.CHAVE1 = c1;
        v.CHAVE2 = c2;
        v.CHAVE3 = c3;
        v.show();
        QApplication::processEvents();
        QStringList horas;
        // Column 1 holds the time; its first five characters are kept, so "09:30:00" compares as
        // "09:30".
        for (int r = 0; r < v.DBGrid1->model()->rowCount(); ++r)
            horas << v.DBGrid1->model()->index(r, 1).data().toString().left(5);
        // Each call overwrites `texto`, so a test must check it before calling lista() again.
        texto = v.DBMemo1->toPlainText();
        return horas;
    }

    QString texto;
    QString m_usuario;
};

} // namespace

TEST_F(ViewerWidgetTest, ListsTheRecordsCopiesByKindAndKeys)
{
    // The later copy goes in first and with the lower CODIGO, so neither insertion order nor code
    // order could pass for the order by time.
    copia(1, u"AJUSTE_TRESKA"_s, u"10"_s, {}, {}, QTime(15, 0), "<ajuste segundo/>");
    copia(2, u"AJUSTE_TRESKA"_s, u"10"_s, {}, {}, QTime(9, 30), "<ajuste primeiro/>");
    // Shares key 10 with the two copies above and differs in TABELA, so it shows that the kind
    // takes part in the search.
    copia(3, u"AJUSTE_TRESKA(OBRA)"_s, u"10"_s, {}, {}, QTime(10, 0), "<obra/>");
    copia(4, u"VIEWLIQ"_s, u"100"_s, u"1"_s, {}, QTime(11, 0), "<doc 1/>");
    copia(5, u"VIEWLIQ"_s, u"100"_s, u"2"_s, {}, QTime(11, 5), "<doc 2/>");
    copia(6, u"CONTRATOSADITAMENTO"_s, u"0001/21"_s, u"05.03.2022"_s, u"00001/21"_s, QTime(12, 0), "<termo/>");
    copia(7, u"AJUSTE_TRESKA"_s, u"-1"_s, {}, {}, QTime(8, 0), "<sem chave/>");

    EXPECT_EQ(lista(u"AJUSTE"_s, u"10"_s), (QStringList{u"09:30"_s, u"15:00"_s})) << "oldest first";
    EXPECT_EQ(texto, u"<ajuste primeiro/>"_s);
    EXPECT_EQ(lista(u"OBRA"_s, u"10"_s), QStringList{u"10:00"_s});
    EXPECT_EQ(lista(u"DOCFISCAL"_s, u"100"_s, u"2"_s), QStringList{u"11:05"_s}) << "both keys";
    // The date is asked for with slashes, 05/03/2022, and must find the copy stored under
    // 05.03.2022.
    EXPECT_EQ(lista(u"ADITIVO"_s, u"0001/21"_s, u"05/03/2022"_s, u"00001/21"_s), QStringList{u"12:00"_s});
    EXPECT_EQ(lista(u"AJUSTE"_s, u"   "_s), QStringList{u"08:00"_s}) << "a blank key looks for -1";
    EXPECT_TRUE(lista(u"AJUSTE"_s, u" 10"_s).isEmpty()) << "blanks of a key take part";
    EXPECT_TRUE(lista(u"ajuste"_s, u"10"_s).isEmpty()) << "the kind is compared exactly";
    // Refers to the last lista() call, the one for "ajuste": with no copy listed the memo stays
    // empty.
    EXPECT_TRUE(texto.isEmpty());
}

TEST_F(ViewerWidgetTest, AUserWithoutTheRightSeesNothing)
{
    // The same kind and key list copies for "dozedi" in the test above, so the empty result here
    // comes from the user alone.
    copia(1, u"AJUSTE_TRESKA"_s, u"10"_s, {}, {}, QTime(15, 0), "<ajuste/>");
    UsuarioCodigo = u"5"_s;
    EXPECT_TRUE(lista(u"AJUSTE"_s, u"10"_s).isEmpty());
    EXPECT_TRUE(texto.isEmpty());
}
