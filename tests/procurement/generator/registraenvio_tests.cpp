// The send marks: only send columns of the record kinds reach a statement, values are bound, and
// a registration row also takes CADLIC = "S".
#include "licitacaofixture.h"

#include "db/error.h"
#include "procurement/generator/registraenvio.h"
#include "procurement/generator/tiposarquivoenvio.h"

using namespace Qt::StringLiterals;

namespace {

const auto linha = linhaEnvio;

TEST(LinhaEnvio, OnlySendColumnsOfKnownTablesPass)
{
    struct Caso
    {
        const char *tabela, *chave, *campo, *chave2;
        bool permitida;
    };
    const Caso casos[] = {
        {"CADLIC", "NUMLIC", "ENVIOTCE", "", true},
        {"cadlicitacao ", "NUMLIC", "lote envio_tce", "", false},
        {"CADLICITACAO", "NUMLIC", "LOTEENVIO_TCE", "", true},
        {"VIEWLIQ", "PKEMP", "ENVIOU_DOC_TCE", "NUMSUB", true},
        {"CADLIC", "NUMLIC", "DISCR", "", false},
        {"CADLIC; DROP TABLE CADLIC", "NUMLIC", "ENVIOTCE", "", false},
        {"SENHA", "CODIGO", "LOGIN", "", false},
        {"DESPES", "PKEMP", "ENVIO_TIPO_TCE", "EMPRESA", false},
    };
    for (const Caso &c : casos) {
        LinhaEnvio l = linha(QLatin1String(c.tabela), QLatin1String(c.chave), u"1"_s, QLatin1String(c.campo), u"S"_s);
        l.CHAVE2 = QLatin1String(c.chave2);
        EXPECT_EQ(LinhaEnvioPermitida(l), c.permitida) << c.tabela << "." << c.campo;
    }
}

// What each kind of file marks is made only of send columns, and each kind numbers its files in a lot
// column it marks, one of a table it marks, whose copies it names by that table's own columns.
TEST(TiposArquivoEnvio, EveryKindMarksSendColumnsAndNumbersItsFilesInOneOfThem)
{
    QStringList bases;
    for (const TipoArquivoEnvio &t : TiposArquivoEnvio()) {
        SCOPED_TRACE(t.base.toStdString());
        EXPECT_FALSE(bases.contains(t.base));
        bases << t.base;
        EXPECT_EQ(TipoArquivoEnvioDe(t.base + u".XML"_s), &t);
        for (const MarcaDoTipo &m : t.marcas) {
            for (const QString &campo : m.colunas())
                EXPECT_NE(TipoMarca(m.tabela, campo), TipoMarcaEnvio::Nenhuma) << m.tabela.toStdString() << '.' << campo.toStdString();
            // Every column of the set, once; the sending kind where the set has one.
            QStringList colunas = m.colunas();
            QStringList todas = m.envio().colunas();
            colunas.sort();
            todas.sort();
            EXPECT_EQ(colunas, todas) << m.tabela.toStdString();
            EXPECT_EQ(m.tipoEnvio.isEmpty(), m.envio().coluna(TipoMarcaEnvio::TipoEnvio).isEmpty()) << m.tabela.toStdString();
            EXPECT_EQ(&t.marcaDe(m.tabela), &m);
        }
        ASSERT_FALSE(t.lotes().isEmpty());
        for (const MarcaDoTipo *l : t.lotes())
            EXPECT_TRUE(t.marca(linha(l->tabela, ChavesEnvio(l->tabela).value(0), u"1"_s, l->envio().lote, u"1"_s)));
        EXPECT_THROW(t.marcaDe(u"SENHA"_s), std::logic_error);
        EXPECT_FALSE(t.copia.isEmpty());
        EXPECT_FALSE(t.chavesCopia.isEmpty());
        EXPECT_LE(t.chavesCopia.size(), 3);
    }
    EXPECT_EQ(TipoArquivoEnvioDe(u"TRESKA4_OUTRO"_s), nullptr);

    // Every set of send columns of a record table is one that some kind of file marks whole.
    for (const TabelaEnvio &tabela : TabelasEnvio())
        for (const ColunasEnvio &envio : tabela.envios) {
            SCOPED_TRACE((tabela.tabela + u'.' + envio.indicador).toStdString());
            bool marcado = false;
            for (const TipoArquivoEnvio &t : TiposArquivoEnvio())
                for (const MarcaDoTipo &m : t.marcas)
                    marcado = marcado || (m.tabela == tabela.tabela && m.indicador == envio.indicador);
            EXPECT_TRUE(marcado);
        }
}

using Envio = LicitacaoFixture;

TEST_F(Envio, AppliesBoundValuesAndRefusesOtherColumns)
{
    licitacao(10, u"CONVITE"_s);
    licitacao(11, u"CONVITE"_s);
    dm();
    const FilaEnvio fila{linha(u"CADLICITACAO"_s, u"NUMLIC"_s, u"10"_s, u"ENVIOU_TCE"_s, u"S"_s),
        linha(u"CADLICITACAO"_s, u"NUMLIC"_s, u"10"_s, u"DTENVIO_TCE"_s, u"10.05.2021"_s),
        linha(u"CADLIC"_s, u"NUMLIC"_s, u"10"_s, u"LOTEENVIO_TCE"_s, u"3"_s)};
    {
        db::Transaction t(base.connection());
        RegistraEnvio(fila, base.connection());
        t.commit();
    }
    EXPECT_EQ(enviado(10), u"S 10/05/2021  S |   3"_s);
    EXPECT_EQ(enviado(11), u"X    |   "_s);

    // A key value is a value: it cannot widen the update to other rows.
    db::Transaction t(base.connection());
    EXPECT_THROW(RegistraEnvio({linha(u"CADLICITACAO"_s, u"NUMLIC"_s, u"11 OR 1=1"_s, u"ENVIOU_TCE"_s, u"S"_s)},
                     base.connection()),
        db::Error);
    EXPECT_THROW(RegistraEnvio({linha(u"CADLIC"_s, u"NUMLIC"_s, u"11"_s, u"DISCR"_s, u"x"_s)}, base.connection()),
        std::invalid_argument);
    t.rollback();
    EXPECT_EQ(enviado(11), u"X    |   "_s);
}

} // namespace
