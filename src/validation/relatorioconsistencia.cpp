// The consistency report of budget execution, and on its way the one-time repair of commitments
// carried over from the previous year on extra-budget allocations.
#include "validation/verificacoescadastro.h"

#include "validation/conversao.h"

#include "db/error.h"
#include "shell/formatsettings.h"

#include <QRegularExpression>

namespace {

// Placed inside single entries of check 4, so one element of the list can show as several lines;
// the number of entries is not the number of visible lines.
const QChar CR(13);

// The amount with the mask the report names; "#.0,00" has three decimals and no forced integer digit.
QString valor(const db::Field &f, const char *mascara)
{
    const double v = f.asDouble();
    // This mask is not passed on but rebuilt from "#,##0.000". With a comma as decimal separator,
    // 0.5 formats as "0,500" and comes out as ",500", -0.5 becomes "-,500", and 1234.5 keeps all
    // its digits.
    if (qstrcmp(mascara, "#.0,00") == 0) {
        QString t = FormatFloat(QStringLiteral("#,##0.000"), v);
        const bool negativo = t.startsWith(QLatin1Char('-'));
        QString corpo = negativo ? t.mid(1) : t;
        // The sign is set aside first so that the zero is at index 0 for negative amounts too. The
        // zero is dropped only when the decimal separator follows it.
        if (corpo.startsWith(QLatin1Char('0')) && corpo.size() > 1 && corpo.at(1) == FormatSettings::global().decimalSeparator())
            corpo.remove(0, 1);
        return negativo ? QLatin1Char('-') + corpo : corpo;
    }
    return FormatFloat(QString::fromLatin1(mascara), v);
}

QString texto(SqlDataSet &q, const char *campo)
{
    return q.field(QString::fromLatin1(campo)).asString();
}

} // namespace

// Derives the previous year's database path by lowering every standalone occurrence of the
// exercise by one: with "2020", "/dados/2020/base2020.fdb" gives "/dados/2019/base2019.fdb". A
// path that does not contain the year comes back unchanged.
QString CaminhoExercicioAnterior(const QString &caminho, const QString &exercicio)
{
    const int y = StrToInt(exercicio);
    QString anterior = caminho;
    // The lookarounds reject a match that touches another digit, so "2020" inside "12020" or
    // "20201" stays as it is. The text is escaped so that it is matched literally.
    const QRegularExpression ano(QStringLiteral("(?<!\\d)%1(?!\\d)").arg(QRegularExpression::escape(exercicio)));
    anterior.replace(ano, QString::number(y - 1));
    return anterior;
}

// Runs one check's query on the shared qrx, which discards the previous check's rows; a caller
// must finish reading before the next call. Each key in valores needs a placeholder of the same
// name in sql.
void TVerificacoesCadastro::abreLista(const QString &sql, const QVariantMap &valores)
{
    qrx->close();
    // marcaCorrecaoExtra also runs on qrx but does not choose a connection; it relies on the one
    // set here.
    qrx->setConnection(Conexao.get());
    qrx->setCommandText(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        qrx->bind(it.key(), it.value());
    qrx->open();
}

// valor is pasted into the statement as SQL, so a text value must bring its own quotes: "'C'", but
// "NULL". With direto the update goes straight through the connection and leaves qrx alone; every
// reset to NULL is done that way.
void TVerificacoesCadastro::marcaCorrecaoExtra(const char *valor, bool direto)
{
    const QString sql = QStringLiteral("update cadcli set corr_extra = %1 ").arg(QString::fromLatin1(valor))
        + FiltraDB(QString(), QStringLiteral("WHERE"));
    if (direto) {
        Conexao->exec(sql);
        return;
    }
    // Reusing qrx ends whatever result was open on it, so no list may still be in use when the
    // marker is written this way.
    qrx->close();
    qrx->setCommandText(sql);
    qrx->execSQL();
}

// Releases the repair's datasets and then the previous year's connection. It is called on the two
// exits where nothing was corrected: no previous database, or no commitment to move.
void TVerificacoesCadastro::fechaCorrecaoExtra()
{
    qrx->close();
    CDSAUX->close();
    CDSANT->close();
    CDSVERIFICA->close();
    ConexaoAnt->close();
}

// Commitments carried over to an extra-budget allocation are moved to the allocation that continues
// the previous year's extra-budget record. All corrections and the "C" marker go in one transaction;
// a correction that cannot be applied undoes them all and the marker is cleared so a later run retries.
void TVerificacoesCadastro::corrigeEmpenhosExtras(QStringList &linhas)
{
    const QString erro = QStringLiteral("*** ERRO ao efetuar a conferência dos empenhos extras ***");
    // The pending edit is cancelled before the rollback. TD tells whether this routine began the
    // transaction: only then is it rolled back here, while one that was already open is left to
    // whoever started it.
    const auto desfaz = [this] {
        if (CDSVERIFICA->state() == db::DataSet::State::Edit)
            CDSVERIFICA->cancel();
        if (TD && Conexao->inTransaction())
            Conexao->rollback();
        TD = false;
    };
    try {
        // Without the previous year's database there is nothing to compare with. The marker is
        // cleared and the routine returns without adding a line to the report.
        if (!AbreConexaoAnt(CaminhoExercicioAnterior(Conexao->database(), Mexer))) {
            marcaCorrecaoExtra("NULL", true);
            fechaCorrecaoExtra();
            return;
        }
        // The caller skips the repair while CORR_EXTRA is "V" or "C". This mark is written ahead
        // of begin(), which is why the unsuccessful exits clear it explicitly after desfaz instead
        // of counting on the rollback.
        marcaCorrecaoExtra("'V'", false);
        if (!Conexao->inTransaction()) {
            Conexao->begin();
            TD = true;
        }

        CDSVERIFICA->close();
        // PKEMPE holds the commitment's PKEMP in the previous year's database; rows without it
        // were not carried over and are left out.
        CDSVERIFICA->setCommandText(QStringLiteral("SELECT PKEMP, PKEMPE, FICHA FROM DESPES WHERE PKEMPE IS NOT NULL "));
        CDSVERIFICA->setKeyFields({ QStringLiteral("PKEMP") });
        // The handler does nothing on purpose here: the result is judged by the sum of what
        // applyUpdates returns in the loop.
        CDSVERIFICA->onUpdateError = [](const db::UpdateRow &, const db::Error &) {};
        CDSVERIFICA->open();
        CDSANT->close();
        // Selects the previous year's extra-budget commitments with a remaining balance: vadem
        // 100.00, vapag 60.00 and anula 40.00 leave zero and drop out, while vapag 30.00 leaves
        // 30.00 and stays. The casts keep fractions below a cent from counting as a balance. The
        // column named ficha is really the extra-budget record's number, not an allocation.
        CDSANT->setCommandText(QStringLiteral(
            "select a.pkemp, a.nempg, a.tpem, c.extra as ficha from despes a inner join desdis b on b.ficha = a.ficha "
            "inner join extra c on c.extra = b.ficha_extra where b.extra = 'S' and substring(b.balco from 1 for 4) not in "
            "('3237', '3211') and a.vadem > 0 and cast(a.vadem as numeric(14,2)) - (cast(a.vapag as numeric(14,2)) + "
            "cast(a.anula as numeric(14,2))) <> 0 order by a.pkemp "));
        CDSANT->open();
        CDSANT->setIndexFieldNames(QStringLiteral("PKEMP"));
        CDSAUX->close();
        // Maps the previous year's extra-budget record (extra_ant) to the current allocation that
        // continues it.
        CDSAUX->setCommandText(
            QStringLiteral("select a.ficha, b.extra_ant from desdis a inner join extra b on b.extra = a.ficha_extra"));
        CDSAUX->open();
        CDSAUX->setIndexFieldNames(QStringLiteral("EXTRA_ANT"));

        // The two results are kept apart: corrigiu is set even when applying a row fails, so a
        // failure reaches the undo branch and is reported instead of passing for "nothing to
        // correct".
        bool corrigiu = false;
        int falhas = 0;
        // For example, a commitment with PKEMPE 41 and FICHA 12 finds previous PKEMP 41, whose
        // FICHA is extra record 7. CDSAUX has EXTRA_ANT 7 with FICHA 15, so the commitment moves
        // from 12 to 15. A row missing either match is skipped and does not count as a failure.
        for (CDSVERIFICA->first(); !CDSVERIFICA->eof(); CDSVERIFICA->next()) {
            if (!CDSANT->locate(QStringLiteral("PKEMP"), CDSVERIFICA->value(QStringLiteral("PKEMPE"))))
                continue;
            if (!CDSAUX->locate(QStringLiteral("EXTRA_ANT"), CDSANT->value(QStringLiteral("FICHA"))))
                continue;
            const int nova = CDSAUX->field(QStringLiteral("FICHA")).asInt();
            // Commitments already on the right allocation are not touched, so repeating the repair
            // does not rewrite them.
            if (nova == CDSVERIFICA->field(QStringLiteral("FICHA")).asInt())
                continue;
            CDSVERIFICA->edit();
            CDSVERIFICA->setValue(QStringLiteral("FICHA"), nova);
            CDSVERIFICA->post();
            falhas += CDSVERIFICA->applyUpdates(-1);
            corrigiu = true;
        }

        // Ends the transaction that was begun for nothing and clears the marker, so the comparison
        // is not recorded as done.
        if (!corrigiu) {
            desfaz();
            marcaCorrecaoExtra("NULL", true);
            fechaCorrecaoExtra();
            return;
        }
        if (falhas == 0) {
            // Written before the commit so that the marker and the corrections become permanent
            // together. If the transaction belongs to someone else, the commit is left to them.
            marcaCorrecaoExtra("'C'", false);
            if (TD && Conexao->inTransaction())
                Conexao->commit();
            TD = false;
            return;
        }
        // The order matters: a marker cleared before the rollback would be undone along with the
        // corrections.
        desfaz();
        marcaCorrecaoExtra("NULL", true);
        linhas << erro;
    } catch (const std::exception &) {
        desfaz();
        // Clearing the marker can fail for the same reason as the repair. That second failure is
        // swallowed so the error line still gets into the report and the remaining checks still
        // run.
        try {
            marcaCorrecaoExtra("NULL", true);
        } catch (const std::exception &) {
        }
        linhas << erro;
    }
}

// Builds the report as text lines, running each check in turn on qrx; an empty list means that
// nothing was found. It is not read-only: the repair near the end can change DESPES and cadcli.
QStringList TVerificacoesCadastro::VERIFICACOES_COM_ERRO()
{
    QStringList linhas;
    const QString anoTexto = Mexer;
    // Day-first date text that is pasted into the SQL: exercise "2020" gives "31.12.2020" here and
    // "01.01.2020" for the start.
    const QString fim = QStringLiteral("31.12.") + anoTexto;
    const QString inicio = QStringLiteral("01.01.") + anoTexto;
    QVariantMap empresa;
    if (!Empresa.isEmpty())
        empresa.insert(QStringLiteral("EMPRESA"), Empresa);
    // Yields the entity condition only when Empresa is set, the same test that fills the empresa
    // map, so the :EMPRESA placeholder and its value are present or absent together. A query built
    // with it must be opened with that map.
    const auto porEmpresa = [this](const char *coluna) {
        return Empresa.isEmpty() ? QString() : QStringLiteral(" AND %1 = CAST(:EMPRESA AS INTEGER)").arg(QLatin1String(coluna));
    };
    const auto cabecalho = [&linhas](std::initializer_list<const char *> textos) {
        for (const char *t : textos)
            linhas << QString::fromUtf8(t);
    };

    // 1. Negative allocation balances.
    abreLista(QStringLiteral("SELECT A.EMPRESA, A.FICHA, A.SATUA FROM DESDIS A WHERE CAST(SATUA AS NUMERIC(14,2))<0 AND (A.EXTRA = 'N') "));
    // This check has no entity condition; it covers the whole database, and each line names its
    // entity.
    if (!qrx->eof())
        cabecalho({ "  ********************    URGENTE ***************************",
            "  As seguintes fichas de despesa estão com SALDOS DE DOTAÇÃO NEGATIVOS!!!",
            "  Providencie a correção da dotação através de decretos de suplementação ou com anulação de empenhos!!!",
            "  Esse erro só ocorre em casos que o banco de dados esta com problemas estruturais e com triggers de verificação de saldos desligadas ou com mal funcionamento!!!",
            "  O banco deve ser enviado ao suporte técnico ou Representação para correção e inspeção para verificar possível correção do problema!!!",
            "  Após corrigir os saldos o script 8943 deve ser executado novamente até que o banco possa ser enviado para correção !!!",
            "  ********************    URGENTE ***************************" });
    for (; !qrx->eof(); qrx->next())
        linhas << QStringLiteral("Ficha n.º ") + texto(*qrx, "FICHA") + QStringLiteral(" --- Entidade: ") + texto(*qrx, "EMPRESA")
                + QStringLiteral(" --SALDO DE DOTAÇÃO ") + valor(qrx->field(QStringLiteral("SATUA")), "#.0,00");

    // 2. Negative amounts to pay. The procedure's columns are qualified: DESDIS has an EMPRESA too.
    abreLista(QStringLiteral("SELECT A.PKEMP,A.EMPRESA,A.NEMPG,SUM(APAGAR) APAGAR,SUM(PROCESSADO) PROCESSADO,SUM(NPROCESSADO) NPROCESSADO FROM CALCULA_APAGAR('")
            + fim + QStringLiteral("') A INNER JOIN DESDIS ON DESDIS.FICHA=A.FICHA WHERE (DESDIS.EXTRA = 'N' OR (DESDIS.EXTRA = 'S' AND DESDIS.BALCO LIKE '3211%')) ")
            + porEmpresa("DESDIS.EMPRESA")
            + QStringLiteral(" GROUP BY A.PKEMP,A.EMPRESA,A.NEMPG HAVING SUM(APAGAR)<0 OR SUM(PROCESSADO)<0 OR SUM(NPROCESSADO) < 0 "),
        empresa);
    if (!qrx->eof())
        cabecalho({ "Inconsistência encontrada com o valor a pagar dos seguintes empenhos! Tire a situação do empenho e verifique a possível solução!" });
    for (; !qrx->eof(); qrx->next())
        linhas << QStringLiteral("EMPENHO:") + texto(*qrx, "NEMPG") + QStringLiteral(" A PAGAR:") + valor(qrx->field(QStringLiteral("APAGAR")), "#,##0.00")
                + QStringLiteral(" A PAGAR PROCESSADO:") + valor(qrx->field(QStringLiteral("PROCESSADO")), "#,##0.00")
                + QStringLiteral(" A PAGAR NÃO PROCESSADO: ") + valor(qrx->field(QStringLiteral("NPROCESSADO")), "#,##0.00");

    // 3. Negative processed amount to pay.
    const QString situacao = QStringLiteral(" from calcula_situacao('") + fim
        + QStringLiteral("') A INNER JOIN DESPES E ON E.PKEMP = A.PKEMP INNER JOIN DESDIS D ON D.FICHA=A.FICHA "
                         "WHERE (D.EXTRA = 'N' OR (D.EXTRA = 'S' AND D.BALCO LIKE '3211%')) ")
        + porEmpresa("D.EMPRESA");
    // The situacao text, shared with check 4, may contain :EMPRESA, so both calls pass empresa.
    // Here valiq 80.00 against vapag 100.00 gives -20.00 and is reported; the cast rounds to cents
    // first, so a tiny binary remainder does not raise a false alarm.
    abreLista(QStringLiteral("select D.EMPRESA,E.NEMPG,A.pkemp,sum(A.vadem),sum(A.vapag),sum(A.valiq),sum(A.valiq)-sum(A.vapag)PROCESSADO")
            + situacao + QStringLiteral(" group by A.pkemp,D.EMPRESA,E.NEMPG having (cast(sum(A.valiq)-sum(A.vapag) as numeric(14,2))<0)"),
        empresa);
    if (!qrx->eof())
        cabecalho({ "Inconsistência encontrada com o valor a pagar processado dos seguintes empenhos! Tire a situação do empenho e verifique a possível solução!" });
    for (; !qrx->eof(); qrx->next())
        linhas << QStringLiteral("ENTIDADE:") + texto(*qrx, "EMPRESA") + QStringLiteral("->   EMPENHO:") + texto(*qrx, "NEMPG")
                + QStringLiteral("     VALOR A PAGAR PROCESSADO ESTÁ NEGATIVO:") + valor(qrx->field(QStringLiteral("PROCESSADO")), "#,##0.00");

    // 4. Liquidated above committed.
    abreLista(QStringLiteral("select D.EMPRESA,E.NEMPG, E.TPEM,A.pkemp,SUM(A.VADEM) AS EMPENHADO, sum(A.vadem),sum(A.vapag),sum(A.valiq), SUM(A.VALIQ) AS LIQUIDADO,sum(A.valiq)-sum(A.vapag)PROCESSADO")
            + situacao
            + QStringLiteral(" group by A.pkemp,E.TPEM,D.EMPRESA,E.NEMPG having (cast(sum(A.vadem)-sum(A.valiq) as numeric(14,2))<0) ORDER BY D.EMPRESA, E.NEMPG, E.TPEM"),
        empresa);
    if (!qrx->eof())
        cabecalho({ "Inconsistência encontrada com o valor Liquidado maior que o empenhado dos seguintes empenhos! Tire a situação do empenho e verifique a possível solução!" });
    // The number is padded to six digits, 123 becoming "000123/" followed by TPEM. The whole
    // block, with its line breaks, is a single entry.
    for (; !qrx->eof(); qrx->next())
        linhas << QStringLiteral("ENTIDADE:") + texto(*qrx, "EMPRESA") + QStringLiteral("->   EMPENHO:")
                + QStringLiteral("%1").arg(qrx->field(QStringLiteral("NEMPG")).asInt(), 6, 10, QLatin1Char('0')) + QLatin1Char('/')
                + texto(*qrx, "TPEM") + CR + QStringLiteral("     EMPENHADO:") + valor(qrx->field(QStringLiteral("EMPENHADO")), "#,##0.00")
                + CR + QStringLiteral("     LIQUIDADO:") + valor(qrx->field(QStringLiteral("LIQUIDADO")), "#,##0.00") + CR + CR;

    // 5. Revenue entries outside the exercise.
    abreLista(QStringLiteral("SELECT NLANC,FICHA,DTLAN FROM RECEIT WHERE DTLAN<'") + inicio + QStringLiteral("' OR DTLAN>'") + fim
        + QStringLiteral("'"));
    // There is no heading because each line carries its own instruction. Both limits are
    // inclusive: entries on the first and last day of the year are accepted. A row with a null
    // DTLAN meets neither comparison and is not listed.
    for (; !qrx->eof(); qrx->next())
        linhas << QStringLiteral("Receita Numero ") + texto(*qrx, "NLANC") + QStringLiteral(" no dia ") + texto(*qrx, "DTLAN")
                + QStringLiteral("! Não podem haver receitas efetuadas fora do exercício! Altere a data ou zere a receita!");

    // 6. Budget commitments dated outside the exercise.
    abreLista(QStringLiteral("SELECT DESPES.NEMPG,despes.TPEM,despes.DATAE,despes.VADEM FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA=DESPES.FICHA WHERE EXTRA='N' AND (DATAE<'")
        + inicio + QStringLiteral("' OR DATAE>'") + fim + QStringLiteral("')"));
    // The blank lines around this block are added only when it has rows.
    if (!qrx->eof()) {
        linhas << QString();
        cabecalho({ "ERRO:EXISTEM EMPENHOS COM DATA FORA DO EXERCÍCIO!",
            "SOLUÇÃO: Altere a data dos empenhos abaixo para o data correta ou zere o valor do empenho!" });
        for (; !qrx->eof(); qrx->next())
            linhas << QStringLiteral("Empenho Numero ") + texto(*qrx, "NEMPG") + QLatin1Char('-') + texto(*qrx, "TPEM")
                    + QStringLiteral(" no valor de ") + valor(qrx->field(QStringLiteral("VADEM")), "#,0.00") + QStringLiteral(" !");
        linhas << QString();
    }

    // 7.
    if (!linhas.isEmpty())
        linhas << QString() << QString() << QString();

    // 8. Budget allocations carrying extra-budget commitments.
    abreLista(QStringLiteral("select a.*, b.empresa from despes a inner join desdis b on b.ficha = a.ficha where b.extra ='N' and a.tpem = 'EX' order by b.ficha, a.nempg"));
    if (!qrx->eof())
        cabecalho({ "Os seguintes empenhos estão classificadas com fichas Orçamentárias e com o Tipo do Empenho Extra-Orçamentário!!! ",
            "Entre na tela de empenho e efetue a alteração ou reincorpore!!! " });
    for (; !qrx->eof(); qrx->next())
        linhas << QStringLiteral("Empenho n.º ") + texto(*qrx, "NEMPG") + QStringLiteral(" - Entidade: ") + texto(*qrx, "EMPRESA");

    // 10. Paid payment orders without commitments.
    abreLista(QStringLiteral("select a.* from ordpag a where a.comp = 'S' and not exists (select b.ordpg from subord b where b.ordpg = a.ordpg)"));
    if (!qrx->eof())
        cabecalho({ "As seguintes Ordens de Pagamento estão pagas e não constam os empenhos!!! ",
            "Entre na Ordem de Pagamento (tecla F10) e efetue a correção!!! " });
    for (; !qrx->eof(); qrx->next())
        linhas << QStringLiteral("Ordem de Pagamento n.º ") + texto(*qrx, "ORDPGSEQ") + QStringLiteral(" - Entidade: ") + texto(*qrx, "EMPRESA");

    // 11. Revenue variation control.
    if (PCASP == QLatin1String("S")) {
        // COALESCE treats a missing control as '0': null against '0' counts as equal, null against
        // '1' is reported. A plain <> with null would be neither true nor false, and the second
        // case would be lost.
        abreLista(QStringLiteral("SELECT A.FICHA, B.CODRE, C.NOMRE, a.empresa FROM RECDIS A INNER JOIN RECORC B ON B.FICHA = A.FICHA INNER JOIN RECTAB C ON C.CODRE = A.CODRE WHERE COALESCE(A.CONTR_VARIACAO,'0') <> COALESCE(B.CONTR_VARIACAO,'0')"));
        if (!qrx->eof())
            cabecalho({ "As seguintes Fichas de Receita estão com o Controle de Variação divergente do Orçamento com o Contas!!! " });
        for (; !qrx->eof(); qrx->next())
            linhas << QStringLiteral("Ficha n.º ") + texto(*qrx, "FICHA") + QLatin1Char('-') + texto(*qrx, "CODRE")
                    + QStringLiteral(" --- Entidade: ") + texto(*qrx, "EMPRESA");
    }

    // 12. Withdrawn expense classifications.
    if (UF == QLatin1String("SP") && Mexer == QLatin1String("2020")) {
        abreLista(QStringLiteral("SELECT A.NEMPG, A.FICHA, A.CATEC FROM DESPES A INNER JOIN TABCATEC B ON B.CATEGORIA = A.CATEGORIA AND B.GRUPO = A.GRUPO AND B.MODALIDADE = A.MODALIDADE AND B.ELEMENTO = A.ELEMENTO AND B.DESDOBRO = A.DESDOBRO INNER JOIN DESDIS C ON C.FICHA = A.FICHA WHERE COALESCE(B.EXCLUIDO,'N') = 'S' ")
                + porEmpresa("C.EMPRESA") + QStringLiteral(" ORDER BY A.NEMPG "),
            empresa);
        if (!qrx->eof())
            cabecalho({ "Os Empenhos abaixo estão com Categoria Econômica inválida para o TRESKA!!! " });
        for (; !qrx->eof(); qrx->next())
            linhas << QStringLiteral("Empenho n.º ") + texto(*qrx, "NEMPG") + QStringLiteral("- Ficha: ") + texto(*qrx, "FICHA")
                    + QStringLiteral(" --- Categoria: ") + texto(*qrx, "CATEC");
    }
    qrx->close();

    // 13. The unattended repair, once per entity.
    bool repara = false;
    // An exception while deciding leaves repara false: the repair is skipped, the marker is
    // cleared if possible, and an error line is added.
    try {
        // Exercises up to 2011 are never repaired. "C" stands for a finished repair and "V" for
        // one that was started; either prevents another run.
        repara = ano() >= 2012 && CORR_EXTRA != QLatin1String("C") && CORR_EXTRA != QLatin1String("V");
    } catch (const std::exception &) {
        try {
            marcaCorrecaoExtra("NULL", true);
        } catch (const std::exception &) {
        }
        linhas << QStringLiteral("*** ERRO ao efetuar a conferência dos empenhos extras ***");
    }
    if (repara)
        corrigeEmpenhosExtras(linhas);

    // 14. Classification differences between the accounts and the budget modules.
    if (UF == QLatin1String("RR") && ano() >= 2018)
        diferencasContasOrcamento(linhas);
    return linhas;
}

// Compares the classification of each allocation in the accounts tables with the budget tables,
// revenue and expense in one query, then prints the two groups by filtering that result. It reuses
// CDSAUX, so the repair must be done with it.
void TVerificacoesCadastro::diferencasContasOrcamento(QStringList &linhas)
{
    // One table drives the flag columns, the WHERE conditions and the messages. A new row needs
    // its column in recdis, recorc, desdis and desorc. Each cauda ends in a comma except the last,
    // which ends in a period.
    static const struct
    {
        const char *coluna;
        const char *rotulo;
        const char *cauda;
    } itens[] = {
        { "FONINDUSO", "Identificador de Uso", " da Fonte de Recurso (IDUSO)," },
        { "FONCODIGO", "Código", " da Fonte de Recurso," },
        { "FONGRUPO", "Grupo", " da Fonte de Recurso," },
        { "FONRO", "Detalhamento", " da Fonte de Recurso (FONRO)," },
        { "VINGRUPO", "Grupo", " do Código de Aplicação," },
        { "VINCODIGO", "Código", " do Código de Aplicação." },
    };
    const auto parte = [](const char *tipo, const char *contas, const char *orcamento) {
        QStringList flags;
        QStringList difere;
        for (const auto &i : itens) {
            const QString c = QString::fromLatin1(i.coluna);
            // The alias is read back by name when the lines are built, so both places must keep
            // the same suffix. A null on either side makes the comparison unknown: the flag is 'N'
            // and the row is not selected on that column.
            flags << QStringLiteral("CASE WHEN A.%1 <> B.%1 THEN 'S' ELSE 'N' END AS %1_Diferente").arg(c);
            difere << QStringLiteral("A.%1 <> B.%1").arg(c);
        }
        // All five values go into one arg call, which substitutes them in a single pass, so
        // inserted text is not scanned for markers again.
        return QStringLiteral("SELECT '%1' AS TIPO, A.FICHA, %2 FROM %3 A INNER JOIN %4 B ON B.FICHA = A.FICHA WHERE (%5)")
            .arg(QLatin1String(tipo), flags.join(QStringLiteral(", ")), QLatin1String(contas), QLatin1String(orcamento),
                difere.join(QStringLiteral(" OR ")));
    };
    CDSAUX->close();
    // Sorting is by position, group and then FICHA, so the lines of each block come out in
    // allocation order.
    CDSAUX->setCommandText(parte("RECEITA", "recdis", "recorc") + QStringLiteral(" UNION ALL ")
        + parte("DESPESA", "desdis", "desorc") + QStringLiteral(" ORDER BY 1, 2"));
    CDSAUX->open();
    const struct
    {
        const char *tipo;
        const char *cabecalho;
    } blocos[] = {
        { "DESPESA", "As seguintes Fichas da Despesa estão com informações divergentes no módulo contas e no módulo orçamento:" },
        { "RECEITA", "As seguintes Fichas da Receita estão com informações divergentes no módulo contas e no módulo orçamento:" },
    };
    for (const auto &b : blocos) {
        const QString tipo = QString::fromLatin1(b.tipo);
        // tipo is captured by value because the filter stays installed in CDSAUX after this
        // iteration's variable is gone.
        CDSAUX->setFilter([tipo](const db::Record &r) { return r.field(QStringLiteral("TIPO")).asString().trimmed() == tipo; });
        CDSAUX->setFiltered(true);
        // The previous block left the cursor at the end, so it must go back to the first row the
        // new filter admits.
        CDSAUX->first();
        if (CDSAUX->eof())
            continue;
        // Separates the block from earlier text without starting an otherwise empty report with a
        // blank line.
        if (!linhas.isEmpty())
            linhas << QString();
        linhas << QString::fromUtf8(b.cabecalho);
        for (; !CDSAUX->eof(); CDSAUX->next()) {
            QString linha = QStringLiteral("Ficha ") + CDSAUX->field(QStringLiteral("FICHA")).asString() + QLatin1Char(':');
            for (const auto &i : itens)
                if (Trim(CDSAUX->field(QString::fromLatin1(i.coluna) + QStringLiteral("_Diferente")).asString()) == QLatin1String("S"))
                    linha += QStringLiteral(" \"") + QString::fromUtf8(i.rotulo) + QLatin1Char('"') + QString::fromUtf8(i.cauda);
            // Closes the sentence whichever item came last: if only FONRO differs, the text ends
            // in "(FONRO)," and the comma becomes a period. When VINCODIGO differs, the line
            // already ends in one.
            if (linha.endsWith(QLatin1Char(',')))
                linha[linha.size() - 1] = QLatin1Char('.');
            linhas << linha;
        }
    }
    // CDSAUX is shared with the repair; a filter left on would hide rows from its next user.
    CDSAUX->setFiltered(false);
    CDSAUX->setFilter(nullptr);
}
