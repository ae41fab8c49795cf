// Tags 18 to 25 and 35 on the engine: daily collection with the revenue check (part 4); advances,
// agreements and contracts (part 5); budget-revenue anticipation (part 7). Golden files per part and
// the creditor, agreement- and contract-number rules in case tables.
#include "correntestest.h"

#include "monthly/currentaccounts/tags/tags.h"

#include "db/query.h"

#include <QTimer>

#include <tuple>

namespace {

// Builds entries in layers: a base map with the tag's key fields, then comCodigo for source and
// application code, then single inserts or removals for the faulty variants. The maps are passed
// and copied by value, so changing one variant leaves the others as they were.
class TagsParte2Test : public CorrentesTest
{
protected:
    // Fields in extra are inserted last and replace a base field of the same name. Commitment
    // 30/2024 and DATA_XML of 8 March are fixed, so entries differ in creditor and extras unless a
    // test overrides more.
    QVariantMap adiantamento(const QVariant &tipo, const char *credor, QVariantMap extra = {})
    {
        QVariantMap e { { "CODLO", "010203" }, { "NDOC", "30" }, { "ANO_DOC", 2024 },
            { "DATA_XML", QDate(2024, 3, 8) }, { "FORN_TIPO", tipo }, { "FORN_IDENT", credor } };
        for (auto it = extra.begin(); it != extra.end(); ++it)
            e.insert(it.key(), it.value());
        return e;
    }
    QVariantMap comCodigo(
        QVariantMap e, const char *fonte = "1", const char *grupo = "110", const char *detalhe = "000")
    {
        e.insert("FONGRUPO", fonte);
        e.insert("VINGRUPO", grupo);
        e.insert("VINCODIGO_DET", detalhe);
        return e;
    }
    // Compares whole log lines, so a changed blank or accent fails. EXPECT lets the loop go on and
    // report each missing line together with the full log.
    void confereLinhas(const QStringList &esperadas)
    {
        const QStringList l = log();
        for (const QString &e : esperadas)
            EXPECT_TRUE(l.contains(e)) << e.toStdString() << "\n---\n" << l.join('\n').toStdString();
    }
};

TEST_F(TagsParte2Test, DailyCollectionValidatesTheCodeAndChecksTheRevenue)
{
    plano.insert("TABRECEITA",
        { { "UF", "SP" }, { "ANO", 2024 }, { "CODRE", "1112500100" }, { "TIPO", "A" }, { "UTILIZA", "S" } });
    conta("621200000", "(18)", "C");
    // The entries below use 001 both as source and as group, so the code is put in the registry
    // first.
    base.insert("FONGRUPO", { { "FONGRUPO", "001" } });
    const QVariantMap receita
        = comCodigo({ { "CODRE", "11125001" }, { "DATA_XML", QDate(2024, 3, 15) } }, "001", "001", "2");
    // Each copy departs from receita in one respect: another day, an unknown revenue code, no
    // DATA_XML, or no application code.
    QVariantMap outroDia = receita, invalida = receita, semData = receita, semCodigo = receita;
    outroDia.insert("DATA_XML", QDate(2024, 3, 16));
    invalida.insert("CODRE", "19999999");
    semData.remove("DATA_XML");
    semCodigo.remove("VINGRUPO");
    semCodigo.remove("VINCODIGO_DET");
    lanca("621200000", QDate(2024, 3, 15), 4, 0, 700, receita);
    lanca("621200000", QDate(2024, 3, 16), 4, 0, 300, outroDia);
    lanca("621200000", QDate(2024, 3, 16), 4, 0, 50, invalida);
    lanca("621200000", QDate(2024, 3, 17), 4, 0, 20, semData);
    lanca("621200000", QDate(2024, 3, 17), 4, 0, 10, semCodigo);
    // The accounting module collected less than the journal holds.
    receitaArrecadada(QDate(2024, 3, 15), 700);
    gera(3, { 4 });
    // Five entries, five rows: a refused code or a missing field is logged, but the entry is still
    // stored.
    EXPECT_EQ(linhas("ADP_CCR_ARRECADACAODIARIA"), 5);
    // Source 001 is stored as 01, and group 001 with detail 2 as 1100000. The fifth row is the one
    // without group and detail.
    EXPECT_EQ(linhas("ADP_CCR_ARRECADACAODIARIA", "FONTERECURSOS = '01' AND CODIGOAPLICACAO = '1100000'"), 4);
    // The journal date of 17 March does not stand in for the missing DATA_XML; the day stays null.
    EXPECT_EQ(linhas("ADP_CCR_ARRECADACAODIARIA", "MESDIA IS NULL"), 1);
    // The closing totals set the 700 of the accounting module against 700 + 300 + 50 + 20 + 10 =
    // 1.080 in the journal, so the entries with faulty fields count as well.
    confereLinhas({ "(18)ARRECADAÇÃODIARIA - ERRO: MÓDULO CONTAS -  CODIGO DE RECEITA 19999999 INVÁLIDO PARA "
                    "TRESKA",
        "(18)ARRECADAÇÃODIARIA - ERRO: CAMPO \"DATA_XML\" DO LOMVIRA NÃO PODE SER VAZIO",
        "(18)ARRECADAÇÃODIARIA - ERRO: CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO LOMVIRA NÃO PODE SER VAZIO",
        "**Campo Data da Arrecadação (DATA_XML) não pode ser vazio",
        "-----------------TOTAL ORÇAMENTÁRIO DE RECEITAS------------------------",
        "MODULO CONTAS        =700,00", "MÓDULO DIÁRIO-TRESKA =1.080,00" });
    confereGolden(nomeArquivo(3, 4), "tag18_marco.xml");
}

TEST_F(TagsParte2Test, AdvancesKeyCommitmentCreditorDateAndPeriod)
{
    conta("113110100", "(19)", "D");
    conta("113110200", "(20)", "C");
    conta("113110300", "(21)", "C");
    lanca("113110100", QDate(2024, 3, 8), 4, 500, 0,
        adiantamento("1", "12345678000195", { { "AD_PERIODO", "3" } }));
    lanca("113110100", QDate(2024, 3, 8), 4, 80, 0,
        adiantamento("2", " 12345678909", { { "AD_PERIODO", "3" } }));
    lanca("113110100", QDate(2024, 3, 9), 4, 70, 0,
        adiantamento("2", " 12345678909", { { "AD_PERIODO", "4" } }));
    lanca("113110200", QDate(2024, 3, 20), 4, 0, 400, adiantamento("3", "ESP-1"));
    lanca("113110200", QDate(2024, 3, 20), 4, 0, 30, adiantamento(QVariant(), "77"));
    // A returned advance opened in February and never stored: the short not-found line.
    lanca("113110300", QDate(2024, 2, 10), 4, 0, 90, adiantamento("12", "99"));
    // The opening of 90 is fully returned here, and the account is still reported because
    // February's balance has no stored counterpart. The line quotes 2024-03-08, which is DATA_XML,
    // not the journal date of 21 March.
    lanca("113110300", QDate(2024, 3, 21), 4, 90, 0, adiantamento("12", "99"));
    gera(3, { 5 });
    EXPECT_EQ(linhas("ADP_CCR_CONCADIANTAMENTO"), 3);
    // The creditor number keeps its leading blank while the type is padded to two digits. These
    // two rows share creditor and DATA_XML and are kept apart by AD_PERIODO, 3 and 4.
    EXPECT_EQ(linhas("ADP_CCR_CONCADIANTAMENTO", "NUMEROCREDOR = ' 12345678909' AND TIPOCREDOR = '02'"), 2);
    EXPECT_EQ(linhas("ADP_CCR_UTILADIANTAMENTO", "TIPOCREDOR IS NULL AND NUMEROCREDOR = '77'"), 1);
    confereLinhas({ "(20)ADIANTAMENTOUTILIZADO - ERRO: CAMPO \"FORN_TIPO\" DO LOMVIRA NÃO PODE SER VAZIO!!!",
        "**Campo Tipo do Fornecedor (FORN_TIPO) não pode ser vazio",
        "DEVOLUCAOADIANTAMENTOS(21): EMPENHO >= NUMERO: 30/2024, ORGÃO: 10, UO: 2, UE: 3, DATA DA DEVOLUÇÃO: "
        "2024-03-08, "
        "TIPO DE CREDOR: 12, NUMERO CREDOR: 99, CONTA CONTABIL: 113110300, ENTIDADE PLAV: 1" });
    confereGolden(nomeArquivo(3, 5), "tags19a21_marco.xml");
}

TEST_F(TagsParte2Test, AgreementsKeepTheirNumbersAndAlwaysWriteTheCode)
{
    conta("812310100", "(22)", "D");
    conta("812320100", "(23)", "C");
    conta("812330100", "(24)", "D");
    for (const char *g : { "5", "110" })
        base.insert("FONGRUPO", { { "FONGRUPO", g } });
    const QVariantMap convenio { { "NUMCONV", " 0045 " }, { "ANO_CONV", 2023 }, { "FORN_TIPO", "1" },
        { "FORN_IDENT", "12345678000195" }, { "DATA_XML", QDate(2024, 3, 12) } };
    lanca("812310100", QDate(2024, 3, 12), 4, 1000, 0, comCodigo(convenio, "5", "002", " 000"));
    // A source of three digits is stored unchanged as 110, whereas the 5 of the entry before is
    // padded to 05. That entry's detail loses its leading blank, giving 002000.
    lanca("812310100", QDate(2024, 3, 13), 4, 200, 0, comCodigo(convenio, "110", "110", "000"));
    QVariantMap semCodigo = convenio;
    semCodigo.insert("FONGRUPO", "1");
    lanca("812320100", QDate(2024, 3, 12), 4, 0, 600, semCodigo);
    // Settlement opened in February with nothing stored: the not-found line with its "RECURCO".
    lanca("812330100", QDate(2024, 2, 5), 4, 50, 0, comCodigo(convenio));
    // The final balance would be 60, but the not-found line quotes 50.00, the opening brought from
    // February. Its source 01 and code 110000 come from the defaults of comCodigo.
    lanca("812330100", QDate(2024, 3, 5), 4, 10, 0, comCodigo(convenio));
    gera(3, { 5 });
    EXPECT_EQ(linhas("ADP_CCR_CONCESSAOCONVENIO", "NUMEROCONVENIO = ' 0045 ' AND ANOCONVENIO = '2023'"), 2);
    EXPECT_EQ(linhas("ADP_CCR_CONCESSAOCONVENIO", "FONTERECURSOS = '05' AND CODIGOAPLICACAO = '002000'"), 1);
    EXPECT_EQ(linhas("ADP_CCR_CONCESSAOCONVENIO", "FONTERECURSOS = '110'"), 1);
    EXPECT_EQ(linhas("ADP_CCR_RECEBCONVENIO", "CODIGOAPLICACAO IS NULL"), 1);
    confereLinhas({ "(23)RECEBIMENTOCONVÊNIOS - ERRO: CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO LOMVIRA NÃO "
                    "PODE SER VAZIO",
        "**Campo Grupo do Vínculo (VINGRUPO) não pode ser vazio",
        "QUITACAOCONVENIO(24): CONVÊNIO >= NUMERO: 0045/2023, TIPO DE CREDOR: 01, NÚMERO DO CREDOR: "
        "12345678000195, "
        "FONTE DE RECURCO: 01, CÓDIGO DE APLICAÇÃO: 110000, DATA QUITAÇÃO: 2024-03-12, CONTA CONTABIL: "
        "812330100, "
        "ENTIDADE PLAV: 1 COM SALDO DE 50.00 E NÃO ENCONTRANDO NO XML ANTERIOR!" });
    const QByteArray xml = arquivo(nomeArquivo(3, 5));
    // The file and the table keep the blanks around the agreement number; the log line above shows
    // it trimmed, as 0045/2023.
    EXPECT_TRUE(xml.contains("<gen:Numero> 0045 </gen:Numero>")) << xml.toStdString();
    // Written for every entry, the row without a code as an empty element.
    EXPECT_EQ(xml.count("<CodigoAplicacao>") + xml.count("<CodigoAplicacao/>"), 4);
    // The empty element belongs to the tag 23 entry, whose code is null. Both ways of writing an
    // empty element are accepted.
    EXPECT_EQ(xml.count("<CodigoAplicacao/>") + xml.count("<CodigoAplicacao></CodigoAplicacao>"), 1);
    confereGolden(nomeArquivo(3, 5), "tags22a24_marco.xml");
}

// The creditor rule on the contract tag, case by case: stored type and number, and the child written.
TEST_F(TagsParte2Test, CreditorAndContractNumberRules)
{
    conta("812100000", "(25)", "D");
    struct Caso
    {
        // The first three are the entry's fields as typed. tipoGravado is the type padded to two
        // digits, and filho the XML element chosen by it: 1, 2 and 3 have elements of their own,
        // while 4 and 12 share the generic one.
        const char *tipo, *numero, *contrato, *tipoGravado, *filho;
    };
    const Caso casos[] = {
        { "1", "12345678000195", "10", "01", "gen:CNPJ" },
        { "2", "123.456.789-09", "11", "02", "gen:CPF" },
        { "3", "EX-77", "12", "03", "gen:IdentificacaoEspecial" },
        { "4", "4444", "13", "04", "gen:InscricaoGenerica" },
        { "12", " 1212", "14", "12", "gen:InscricaoGenerica" },
    };
    for (const Caso &c : casos)
        lanca("812100000", QDate(2024, 3, 2), 4, 100, 0,
            { { "FORN_TIPO", c.tipo }, { "FORN_IDENT", c.numero }, { "NUMCONTRATO", c.contrato },
                { "ANO_CONTRATO", 2024 } });
    // No contract number: reported by the missing-key check, the stored row and the entry.
    lanca("812100000", QDate(2024, 3, 2), 4, 5, 0,
        { { "FORN_TIPO", "1" }, { "FORN_IDENT", "1" }, { "ANO_CONTRATO", 2024 } });
    gera(3, { 5 });
    const QByteArray xml = arquivo(nomeArquivo(3, 5));
    for (const Caso &c : casos) {
        // Numbers are matched exactly as typed, so the points and dash of 123.456.789-09 and the
        // blank before 1212 must survive storage.
        EXPECT_EQ(
            linhas("ADP_CCR_CONTRATOS",
                QStringLiteral("NUMEROCONTRATO = '%1' AND TIPOCREDOR = '%2' AND NUMEROCREDOR = '%3'")
                    .arg(QLatin1String(c.contrato), QLatin1String(c.tipoGravado), QLatin1String(c.numero))),
            1)
            << c.tipo;
        const QByteArray filho = QByteArray("<") + c.filho + " Tipo=\"" + c.tipoGravado + "\">";
        EXPECT_TRUE(xml.contains(filho + "\n") || xml.contains(filho)) << filho.toStdString();
        EXPECT_TRUE(xml.contains(QByteArray("<gen:Numero>") + c.numero + "</gen:Numero>")) << c.numero;
    }
    confereLinhas({ "**Campo Número do Contrato (NUMCONTRATO) não pode ser vazio",
        "(25)CONTRATOS - ERRO: CAMPO \"NUMCONTRATO\" DO LOMVIRA NÃO PODE SER VAZIO!!!",
        "ERRO: NÚMERO DO CONTRATO NÃO ENCONTRADO NA TABELA DE CONTRATOS DAS ENTIDADES!!!" });
    confereGolden(nomeArquivo(3, 5), "tag25_marco.xml");
}

// Creditor "1"/"23" and "12"/"3" read alike when joined: each is its own key and takes its own opening.
TEST_F(TagsParte2Test, KeysThatReadAlikeWhenJoinedEachTakeTheirOpening)
{
    conta("812100000", "(25)", "D");
    // Joined without a separator, both creditors read 123. A lookup on such a key could hand one
    // creditor the other's opening, so the openings differ, 100 and 40, and each has to arrive
    // with its own movement of 1.
    for (const auto &[tipo, numero, abertura] :
        { std::tuple { "1", "23", 100.0 }, std::tuple { "12", "3", 40.0 } }) {
        const QVariantMap c { { "FORN_TIPO", tipo }, { "FORN_IDENT", numero }, { "NUMCONTRATO", "5" },
            { "ANO_CONTRATO", 2024 } };
        lanca("812100000", QDate(2024, 2, 10), 4, abertura, 0, c);
        lanca("812100000", QDate(2024, 3, 10), 4, 1, 0, c);
    }
    gera(3, { 5 });
    EXPECT_EQ(
        linhas("ADP_CCR_CONTRATOS", "NUMEROCREDOR = '23' AND SALDOINICIAL = 100 AND SALDOFINAL = 101"), 1)
        << log().join('\n').toStdString();
    EXPECT_EQ(linhas("ADP_CCR_CONTRATOS", "NUMEROCREDOR = '3' AND SALDOINICIAL = 40 AND SALDOFINAL = 41"), 1);
}

TEST_F(TagsParte2Test, RevenueAnticipationKeysTheDateAndACancelStoresNothing)
{
    conta("212110100", "(35)", "C");
    const QVariantMap antecipacao = comCodigo({ { "NUMCONTRATO", "7" }, { "ANO_CONTRATO", 2024 },
        { "FORN_TIPO", "2" }, { "FORN_IDENT", "123.456.789-09" } });
    QVariantMap a = antecipacao, b = antecipacao, c = antecipacao;
    a.insert("DATA_XML", QDate(2024, 3, 1));
    b.insert("DATA_XML", QDate(2024, 3, 20));
    c.insert("DATA_XML", QDate(2024, 3, 20));
    // Shares the date of b but has another creditor type and no application code, so it forms a
    // third row, which is stored despite the logged error.
    c.insert("FORN_TIPO", "5");
    c.remove("VINGRUPO");
    c.remove("VINCODIGO_DET");
    lanca("212110100", QDate(2024, 3, 1), 4, 0, 5000, a);
    lanca("212110100", QDate(2024, 3, 20), 4, 0, 3000, b);
    lanca("212110100", QDate(2024, 3, 20), 4, 0, 10, c);
    gera(3, { 7 });
    EXPECT_EQ(linhas("ADP_CCR_ANTECRECEITA"), 3);
    confereLinhas({ "(35)ANTECRECEITAORC - ERRO: CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO LOMVIRA NÃO PODE "
                    "SER VAZIO" });
    confereGolden(nomeArquivo(3, 7), "tag35_marco.xml");

    // A cancel confirmed at the tag's cancel point stores nothing new and writes no file.
    respostas.append({ "Cancelar?", int(Dlg::ResultYes) });
    // Were this entry processed, the first row would move from 5000 to 5001; the last two checks
    // look for that value and for the unchanged count of three.
    lanca("212110100", QDate(2024, 3, 21), 4, 0, 1, a);
    TdmMensais &d = dm(3);
    for (int p = 0; p < 7; ++p)
        caixas[p]->setChecked(p == 6);
    // The flag is raised before the run starts and is still seen at the tag's cancel point, where
    // the prepared answer Yes makes contasCorrentes return false.
    d.BtnGerarTag = 1;
    EXPECT_FALSE(ConstrutoresMensais::instancia().contasCorrentes(d));
    EXPECT_EQ(linhas("ADP_CCR_ANTECRECEITA"), 3);
    EXPECT_EQ(linhas("ADP_CCR_ANTECRECEITA", "MOVIMENTOCREDITO = 5001"), 0);
}

TEST_F(TagsParte2Test, ClosingMonthZeroedDetailByTag)
{
    conta("212110100", "(35)", "C");
    conta("812100000", "(25)", "D");
    conta("812320100", "(23)", "C");
    // One map carries contract and agreement fields together, so the same entries can serve all
    // three accounts.
    const QVariantMap chave = comCodigo(
        { { "NUMCONTRATO", "7" }, { "ANO_CONTRATO", 2024 }, { "NUMCONV", "4" }, { "ANO_CONV", 2024 },
            { "FORN_TIPO", "2" }, { "FORN_IDENT", "1" }, { "DATA_XML", QDate(2024, 3, 1) } });
    QVariantMap outro = chave;
    outro.insert("NUMCONTRATO", "8");
    outro.insert("NUMCONV", "5");
    // Each account totals zero while its two contracts (agreements) do not.
    for (const char *balco : { "212110100", "812100000", "812320100" }) {
        // Contract 7 ends at 50 on the credit side and contract 8 at 50 on the debit side, which
        // cancel out in the account.
        lanca(balco, QDate(2024, 3, 1), 4, 0, 50, chave);
        lanca(balco, QDate(2024, 3, 2), 4, 50, 0, outro);
    }
    lanca("111110100", QDate(2024, 12, 31), 34, 0, 0);
    gera(13, { 7 });
    // Tag 35 has the same offsetting balances as tag 25 but logs no detail for them.
    EXPECT_FALSE(log().join('\n').contains(QStringLiteral("(35)ANTECIPACAORECEITAORCAMENTARIA")));
    gera(13, { 5 });
    const QString l = log().join('\n');
    EXPECT_TRUE(log().contains(QStringLiteral("ERRO TAG: (25)CONTRATOS "))) << l.toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("ERRO TAG: (23)RECEBIMENTOCONVENIO ")));
    // Tag 23 words its advice apart; the others keep the engine's.
    EXPECT_EQ(l.count(QStringLiteral("SOLUÇÃO: NTRE NO MÓDULO DIÁRIO TRESKA")), 1);
    // The prefix keeps the two counts apart, because NTRE by itself also occurs inside ENTRE.
    EXPECT_EQ(l.count(QStringLiteral("SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO TRESKA")), 1);
}

// Tag 35 asks before every movement row: "Não" goes on and stores every row, "Sim" stores nothing.
TEST_F(TagsParte2Test, AnticipationAsksBeforeEveryRow)
{
    conta("212110100", "(35)", "C");
    // A different DATA_XML each day gives three keys, hence three rows when the run is allowed to
    // finish.
    for (int dia : { 1, 2, 3 })
        lanca("212110100", QDate(2024, 3, dia), 4, 0, 10,
            comCodigo({ { "NUMCONTRATO", "7" }, { "ANO_CONTRATO", 2024 }, { "FORN_TIPO", "2" },
                { "FORN_IDENT", "1" }, { "DATA_XML", QDate(2024, 3, dia) } }));
    for (const int resposta : { int(Dlg::ResultNo), int(Dlg::ResultYes) }) {
        SCOPED_TRACE(resposta);
        respostas = { { "Cancelar?", resposta } };
        TdmMensais &d = dm(3);
        for (int p = 0; p < 7; ++p)
            caixas[p]->setChecked(p == 6);
        // "Cancelar" pressed once the tag's movement is listed, so inside its row loop.
        QTimer botao;
        // The timer can fire only while the run processes events. It waits for the tag's line in
        // the list, raises the flag once and stops, so the press falls inside the run and not
        // before it.
        QObject::connect(&botao, &QTimer::timeout, [&] {
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                if (lista->topLevelItem(i)->text(2) == QStringLiteral("(35)AntecipaçãoReceitaOrçamentária")) {
                    d.BtnGerarTag = 1;
                    botao.stop();
                }
        });
        botao.start(0);
        // The line left by the first pass would make the timer raise the flag too early in the
        // second.
        lista->clear();
        base.connection().exec("DELETE FROM ADP_CCR_ANTECRECEITA");
        const bool gerou = ConstrutoresMensais::instancia().contasCorrentes(d);
        // One press leads to one question although three rows follow, so a No is not asked again
        // for the remaining rows.
        EXPECT_EQ(perguntas().count(QStringLiteral("Cancelar?")), 1);
        DialogService::clearHistory();
        EXPECT_EQ(gerou, resposta == int(Dlg::ResultNo));
        // After Yes no row remains at all, not even one handled before the question.
        EXPECT_EQ(linhas("ADP_CCR_ANTECRECEITA"), resposta == int(Dlg::ResultNo) ? 3 : 0);
    }
}

} // namespace
