// Tags 1 to 3: financial availability, bank domicile, creditor.
#include "monthly/currentaccounts/tags/tags.h"

#include "monthly/generator/tdmmensais.h"

#include "db/query.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"

namespace {

using M = DefinicaoTag::Mensagem;
using V = DefinicaoTag::Vazio;

// Describes tags 1 to 3 for the engine, MotorTag: a filled DefinicaoTag carries SQL fragments over
// the journal CONDIA_TCE, message texts, key lists and lambdas. Data passes through two row
// shapes. The chaves lambda reads a journal row d and inserts renamed values into an output row l,
// which identifica puts into words and elemento writes as an XML element. The names inserted into
// l therefore have to agree with chaveContinuidade, identifica and elemento. Tag 1 also hooks in a
// balance check with a query of its own. Definitions are built on first access and then shared as
// constants.
const QString JuncaoPlano = QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO ");
// Uses JuncaoPlano, so it has to stay below it: constants in one source file are initialised in
// the order they are written. The trailing blank matters because fragments are glued together
// without a separator. Both joins are inner, so an entry whose UG has no row in TABEMPRESA drops
// out.
const QString JuncaoEmpresa = JuncaoPlano + QStringLiteral("INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG ");
const V Balco { QStringLiteral("Código do Plano de Contas"), QStringLiteral("BALCO"), QStringLiteral("BALCO") };
const V Ug { QStringLiteral("Unidade Gestora"), QStringLiteral("UG"), QStringLiteral("UG") };

// Group and detail of the application code: empty, checked, then stored.
void CodigoAplicacao(MotorTag &m, const Linha &d, Linha &l, const QString &nome)
{
    // With the name of tag 1 the prefix becomes "(1)DISPONIBILIDADEFINANCEIRA - ERRO: ".
    const QString prefixo = nome + QStringLiteral(" - ERRO: ");
    // The same prefix fills two arguments, while the third is a finished sentence that already
    // contains it.
    CodigoAplicacaoInformado(m, d, l, prefixo, prefixo,
        prefixo + QStringLiteral("CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO LOMVIRA NÃO PODE SER VAZIO"));
}

// Month 13 and 14: credit balances left in account 821110100 must move to 821110200.
void Confere821110100(MotorTag &m)
{
    ContextoContasCorrentes &ctx = m.contexto();
    // Leaves before touching the database for months 1 to 12, so the check can stay attached to
    // the tag in ordinary months.
    if (ctx.mes < 13)
        return;
    // Works on a copy, so the filter in the data module stays as it is for other statements. The
    // query below gives the tables the aliases A and B, and once a table has an alias its full
    // name can no longer qualify a column. The upper limit of IE rises from 33 to 34 because the
    // filter is added to a WHERE that already admits 34, and the lower limit would win. The
    // replacement is literal: a filter spelled with other spacing would keep its limit.
    QString f = m.dm().FILTRO_DETALHAMENTO;
    f.replace(QStringLiteral("CONDIA_TCE."), QStringLiteral("A."))
        .replace(QStringLiteral("CONPLA_TCE."), QStringLiteral("B."))
        .replace(QStringLiteral("IE <= 33"), QStringLiteral("IE <= 34"));
    // VALOR is credits less debits: 1,500.00 against 1,200.00 gives 300.00 and is listed, while
    // equal sums give 0.00 and are not. The cast comes before the comparison, so a remainder below
    // one cent, such as 0.004, does not count. UG is part of the grouping, so a credit of 100.00
    // in one unit is not offset by a debit of 100.00 in another. The filter f follows the
    // conditions directly and must bring its own leading AND.
    const QString sql = QStringLiteral(
                            "SELECT A.UG AS EMPRESA, A.BALCO, A.FONGRUPO, A.VINGRUPO, A.VINCODIGO, "
                            "CAST(SUM(A.credi-A.debit) AS NUMERIC(14,2)) AS VALOR FROM CONDIA_TCE A "
                            "INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO "
                            "WHERE (A.BALCO = '821110100') AND A.IE <= 34 AND A.DATAE <= :FIMEXERCICIO ")
        + f
        + QStringLiteral(" GROUP BY A.FONGRUPO, A.VINGRUPO, A.VINCODIGO, A.UG, A.BALCO "
                         "HAVING CAST(SUM(A.credi-A.debit) AS NUMERIC(14,2)) > 0");
    db::Query q(DM->Conexao, sql);
    // The parameters are asked for with the finished text, so those that came in with the filter
    // are included. FIMEXERCICIO belongs to this query alone and is bound separately.
    q.bindAll(m.parametros(sql));
    // The limit is the last day of the year, whichever of the closing months is running.
    // AnoExercicio must be a year in digits: other text converts to 0, and QDate has no year 0.
    q.bind(QStringLiteral("FIMEXERCICIO"), QDate(ctx.AnoExercicio.toInt(), 12, 31));
    q.open();
    // No row means no credit balance is left, and then neither the error nor the list appears.
    // This test has to come before the heading, which is written once for all rows.
    if (q.eof())
        return;
    m.erro(QStringLiteral("Erro Impeditivo: O Saldo Credor dos detalhamentos abaixo, pertencentes a conta contabil "
                          "821110100 devem ser tranferidos para a conta contábil 821110200 conforme comunicado "
                          "Treska 048/2021"));
    for (; !q.eof(); q.next())
        m.dm().adicionaLinhaMemo(QStringLiteral("Fonte Grupo: ") + q.field(QStringLiteral("FONGRUPO")).asString().trimmed()
            + QStringLiteral("; Vinc.Grupo: ") + q.field(QStringLiteral("VINGRUPO")).asString().trimmed()
            + QStringLiteral("; Vinc.Código: ") + q.field(QStringLiteral("VINCODIGO")).asString().trimmed()
            + QStringLiteral("; Saldo: ") + FormataValorBR(q.field(QStringLiteral("VALOR")).asMoney()) + QStringLiteral(";"));
}

DefinicaoTag tag01()
{
    DefinicaoTag t;
    t.numero = 1;
    t.tabela = QStringLiteral("ADP_CCR_DISPONIBILIDADE");
    t.descricao = QStringLiteral("(1)DisponibilidadeFinanceira");
    t.cabecalho = t.cabecalho2 = QStringLiteral("ERRO TAG: (1)DISPONIBILIDADEFINANCEIRA ");
    t.formasCurtas = true;
    t.selecao1 = QStringLiteral("CONDIA_TCE.BALCO, CONDIA_TCE.UG, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, "
                                "CONDIA_TCE.VINCODIGO_DET AS VINCODIGO");
    // The checks for missing values join only the chart of accounts. With JuncaoEmpresa an entry
    // with a null UG would find no partner and vanish before the UG test in nulos1 could see it.
    t.juncoes1 = JuncaoPlano;
    // Conditions need the real column VINCODIGO_DET, since the alias VINCODIGO from the select
    // list is not visible in a WHERE clause.
    t.nulos1 = QStringLiteral("((CONDIA_TCE.BALCO IS NULL) OR (CONDIA_TCE.UG IS NULL) OR (CONDIA_TCE.FONGRUPO IS NULL) "
                              "OR (CONDIA_TCE.VINGRUPO IS NULL) OR (CONDIA_TCE.VINCODIGO_DET IS NULL)) ");
    t.ordem1 = QStringLiteral("ORDER BY 1,2,3,4,5");
    // The column names here are those selecao1 returns, aliases included, so renaming a column
    // there means renaming it here.
    t.vazios1 = { { QStringLiteral("Grupo do Código de Aplicação"), QStringLiteral("VINGRUPO"), QStringLiteral("VINGRUPO") },
        { QStringLiteral("Desdobro do Código de Aplicação"), QStringLiteral("VINCODIGO"), QStringLiteral("VINCODIGO") },
        { QStringLiteral("Fonte de Recurso"), QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPO") }, Balco, Ug };
    t.juncoes = JuncaoEmpresa;
    // {CAMPO} is a placeholder, not SQL, and has to be replaced before the statement is sent. Its
    // alias UG keeps the column name fixed whatever expression is put in, so linha2 and
    // chaveAbertura can rely on it.
    t.selecao2 = t.selecao3 = QStringLiteral("CONDIA_TCE.BALCO, {CAMPO} AS UG, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, "
                                             "CONDIA_TCE.VINCODIGO_DET AS VINCODIGO");
    // Grouping by position also covers the expression that replaces {CAMPO}. The numbers stand for
    // the five columns of selecao2, so a column added there needs its number here, and an
    // aggregate must not be placed among them.
    t.agrupa2 = t.agrupa3 = QStringLiteral("GROUP BY 1,2,3,4,5 ");
    t.ordem2 = t.ordemAbertura = t.ordemMovimento = QStringLiteral("ORDER BY 1,2,3,4,5 ");
    // Reads the journal names (BALCO, FONGRUPO), not the renamed ones that identifica uses. SALDO
    // is not in selecao2, so the row must receive it from the code that completes the statement.
    t.linha2 = [](const Linha &l) {
        return QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTABIL: ") + S(l, "BALCO")
            + QStringLiteral("; FONTE: ") + S(l, "FONGRUPO") + QStringLiteral("; VINCULO: ") + S(l, "VINGRUPO")
            + QStringLiteral(".") + S(l, "VINCODIGO") + QStringLiteral(" == SALDO: ") + S(l, "SALDO");
    };
    t.aposEtapa2 = Confere821110100;
    // Names columns of selecao2, whereas chaveContinuidade names fields of the output row. Group
    // and detail are two keys here but a single CODIGOAPLICACAO there.
    t.chaveAbertura = { QStringLiteral("BALCO"), QStringLiteral("UG"), QStringLiteral("FONGRUPO"), QStringLiteral("VINGRUPO"),
        QStringLiteral("VINCODIGO") };
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV"), QStringLiteral("FONTERECURSOS"),
        QStringLiteral("CODIGOAPLICACAO") };
    t.chaves = [](MotorTag &m, const Linha &d, Linha &l) {
        const QString nome = QStringLiteral("(1)DISPONIBILIDADEFINANCEIRA");
        // An empty source is reported and FONTERECURSOS stays out of l, but the method goes on, so
        // one row can also report a faulty application code.
        if (!S(d, "FONGRUPO").isEmpty())
            l.insert(QStringLiteral("FONTERECURSOS"), DoisDigitos(S(d, "FONGRUPO")));
        else
            m.erro(nome + QStringLiteral(" - ERRO: CAMPO \"FONGRUPO\" DO DIÁRIO NÃO PODE SER VAZIO"));
        CodigoAplicacao(m, d, l, nome);
    };
    t.aposLinha = [](MotorTag &m, const Linha &d, const Linha &) {
        // VERIFICA_CODIGO_APLICACAO receives the error text, so no message is raised here. A false
        // result only sets ErroTag in the context, which the whole run shares, and nothing here
        // sets it back.
        if (!m.dm().VERIFICA_CODIGO_APLICACAO(Bruto(d, "VINGRUPO"), QStringLiteral("ERRO: MÓDULO CONTAS - CÓDIGO DE APLICAÇÃO INVÁLIDO")))
            m.contexto().ErroTag = true;
    };
    t.identifica = [](const Linha &l, M tipo) {
        const QString grupo = QStringLiteral("(UG: ") + S(l, "_UG") + QStringLiteral(", CONTA: ") + S(l, "CONTACONTABIL")
            + QStringLiteral(", FONTE: ") + S(l, "FONTERECURSOS") + QStringLiteral(", VINCULO: ") + S(l, "CODIGOAPLICACAO")
            + QStringLiteral(")");
        // For a difference only the bracketed group is returned, because the tag's label is kept
        // apart in prefixoDiferenca. Other messages get label and group in one text, with a
        // closing blank so that a phrase such as semAnterior can follow.
        return tipo == M::Diferenca ? grupo : QStringLiteral("DISPONIBILIDADE(1): AGRUPAMENTO ") + grupo + QLatin1Char(' ');
    };
    t.prefixoDiferenca = QStringLiteral("DISPONIBILIDADE(1): ");
    t.semAnterior = QStringLiteral("COM SALDO: ");
    t.erroGravacao = QStringLiteral("DISPONIBILIDADE(1): ERRO AO GRAVAR A TABELA DE DISPONIBILIDADE (ADP_CCR_DISPONIBILIDADE)!");
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        auto e = cc->Get_DisponibilidadeFinanceira()->Add();
        e->Set_Entidade(Inteiro(l, QStringLiteral("ENTIDADE_TRESKA")));
        e->Set_FonteRecursos(S(l, "FONTERECURSOS"));
        // The application code is optional in the element: when l has none, the setter is not
        // called at all, rather than called with an empty text.
        if (!S(l, "CODIGOAPLICACAO").isEmpty())
            e->Set_CodigoAplicacao(TrataCodigoAplicacao(S(l, "CODIGOAPLICACAO")));
        e->Set_ContaContabil(S(l, "CONTACONTABIL"));
        EscreveMovimento(e->Get_MovimentoContabil(), l);
    };
    t.solucao = [](int m) { return SolucaoSaldos(m, QStringLiteral("DISPONIBILIDADE FINANCEIRA")); };
    return t;
}

DefinicaoTag tag02()
{
    DefinicaoTag t;
    t.numero = 2;
    t.tabela = QStringLiteral("ADP_CCR_BANCARIO");
    t.descricao = QStringLiteral("(2)DomicilioBancario");
    t.cabecalho = t.cabecalho2 = QStringLiteral("ERRO TAG: (2)DOMICILIOBANCARIO ");
    t.selecao1 = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.DVAGENCIA, "
                                "CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.BALCO");
    t.juncoes1 = JuncaoPlano;
    // The check digits DVAGENCIA and DVCONTA_XML are selected but not tested here or in vazios1,
    // because an account may lack them. The chaves and elemento lambdas treat them as optional
    // too.
    t.nulos1 = QStringLiteral("((CONDIA_TCE.BALCO IS NULL) OR (CONDIA_TCE.UG IS NULL) OR (CONDIA_TCE.BANCO IS NULL) "
                              "OR (CONDIA_TCE.AGENCIA IS NULL) OR (CONDIA_TCE.CONTA_XML IS NULL)) ");
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    t.vazios1 = { { QStringLiteral("Código do Banco"), QStringLiteral("BANCO"), QStringLiteral("BANCO") },
        { QStringLiteral("Código da Agência"), QStringLiteral("AGENCIA"), QStringLiteral("AGENCIA") },
        { QStringLiteral("Conta Corrente"), QStringLiteral("CONTA_XML"), QStringLiteral("CONTA_XML") }, Balco, Ug };
    t.juncoes = JuncaoEmpresa;
    t.selecao2 = t.selecao3 = QStringLiteral(
        "{CAMPO} AS UG, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, "
        "CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET AS VINCODIGO, "
        "CONDIA_TCE.BALCO");
    // Ten positions for the ten columns of selecao2, from UG to BALCO. Unlike in tag 1, BALCO
    // comes last, so position 1 is the unit.
    t.agrupa2 = t.agrupa3 = QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10 ");
    t.linha2 = [](const Linha &l) {
        return QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTÁBIL: ") + S(l, "BALCO")
            + QStringLiteral("; BANCO: ") + S(l, "BANCO") + QStringLiteral("; AGENCIA: ") + S(l, "AGENCIA")
            + QStringLiteral("; DIG. AGENCIA: ") + S(l, "DVAGENCIA") + QStringLiteral("; CONTA: ") + S(l, "CONTA_XML")
            + QStringLiteral("; DIG. CONTA: ") + S(l, "DVCONTA_XML") + QStringLiteral("; FONTE GRUPO: ") + S(l, "FONGRUPO")
            + QStringLiteral("; VINCULO GRUPO: ") + S(l, "VINGRUPO") + QStringLiteral("; VINCULO CODIGO: ")
            + S(l, "VINCODIGO") + QStringLiteral(" == SALDO: ") + S(l, "SALDO");
    };
    t.chaveAbertura = { QStringLiteral("BALCO"), QStringLiteral("UG"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"),
        QStringLiteral("DVAGENCIA"), QStringLiteral("CONTA_XML"), QStringLiteral("DVCONTA_XML"), QStringLiteral("FONGRUPO"),
        QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO") };
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV"), QStringLiteral("CODIGOBANCO"),
        QStringLiteral("CODIGOAGENCIA"), QStringLiteral("DVAGENCIA"), QStringLiteral("CONTACORRENTE"),
        QStringLiteral("DVCONTACORRENTE"), QStringLiteral("FONTERECURSOS"), QStringLiteral("CODIGOAPLICACAO") };
    t.chaves = [](MotorTag &m, const Linha &d, Linha &l) {
        const QString nome = QStringLiteral("(2)DOMICILIOBANCARIO");
        TdmMensais &dm = m.dm();
        // The bank code goes through the shared member dm.BANCO, and what is stored is that member
        // after VALIDA_BANCO has returned, not a fresh read of the row. The member still holds
        // this row's code when the lambda ends. An invalid bank leaves CODIGOBANCO out of l, and
        // the message takes the code from the row again.
        dm.BANCO = Bruto(d, "BANCO");
        if (dm.VALIDA_BANCO(dm.BANCO))
            l.insert(QStringLiteral("CODIGOBANCO"), dm.BANCO);
        else
            m.erro(nome + QStringLiteral(" - ERRO: MÓDULO CONTAS - CONTA CORRENTE - ") + S(d, "CONTA_XML")
                + QStringLiteral(" BANCO INVÁLIDO->") + Bruto(d, "BANCO"));
        // Copies one journal field under its output name. S decides whether the field counts as
        // empty, and Bruto supplies the value stored. For an empty field the key stays out of l,
        // and an error follows only if vazio names the field: an empty AGENCIA is reported, an
        // empty DVAGENCIA passes silently because its third argument is null. The lambda captures
        // by reference and must not outlive this call.
        const auto copia = [&](const char *de, const char *para, const char *vazio) {
            if (!S(d, de).isEmpty())
                l.insert(QLatin1String(para), Bruto(d, de));
            else if (vazio)
                m.erro(nome + QStringLiteral(" - ERRO: CAMPO \"") + QLatin1String(vazio)
                    + QStringLiteral("\" DO DIÁRIO NÃO PODE SER VAZIO"));
        };
        copia("AGENCIA", "CODIGOAGENCIA", "AGENCIA");
        copia("DVAGENCIA", "DVAGENCIA", nullptr);
        copia("CONTA_XML", "CONTACORRENTE", "CONTA_XML");
        copia("DVCONTA_XML", "DVCONTACORRENTE", nullptr);
        if (!S(d, "FONGRUPO").isEmpty())
            l.insert(QStringLiteral("FONTERECURSOS"), PreencheZeros(2, Bruto(d, "FONGRUPO")));
        else
            m.erro(nome + QStringLiteral(" - ERRO: CAMPO \"FONTE GRUPO\" DO DIÁRIO NÃO PODE SER VAZIO"));
        // Comes last and runs even if fields above failed, so one pass over the row reports its
        // errors together.
        CodigoAplicacao(m, d, l, nome);
    };
    t.identifica = [](const Linha &l, M tipo) {
        const QString chave = QStringLiteral("DOMICILIO BANCÁRIO >= BANCO: ") + S(l, "CODIGOBANCO")
            + QStringLiteral(", AGENCIA: ") + S(l, "CODIGOAGENCIA") + QStringLiteral(", CONTA CORRENTE: ")
            + S(l, "CONTACORRENTE") + QStringLiteral(", FONTE GRUPO: ") + S(l, "FONTERECURSOS")
            + QStringLiteral(", CÓDIGO DE APLICAÇÃO: ") + S(l, "CODIGOAPLICACAO") + QStringLiteral(", CONTA CONTABIL: ")
            + S(l, "CONTACONTABIL") + QStringLiteral(", ENTIDADE PLAV: ") + S(l, "ENTIDADE_PLAV");
        return tipo == M::Diferenca ? QStringLiteral("PARA O ") + chave
                                    : QStringLiteral("DOMICILIOBANCARIO(2): ") + chave + QLatin1Char(' ');
    };
    t.prefixoDiferenca = QStringLiteral("DOMICILIOBANCARIO(2): ");
    t.erroGravacao = QStringLiteral("DOMICILIOBANCARIO(2): ERRO AO GRAVAR A TABELA DE DOMICILIO BANCÁRIO (ADP_CCR_BANCARIO)!");
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        auto e = cc->Get_DomicilioBancario()->Add();
        e->Set_Entidade(Inteiro(l, QStringLiteral("ENTIDADE_TRESKA")));
        e->Set_Banco(S(l, "CODIGOBANCO"));
        e->Set_Agencia(S(l, "CODIGOAGENCIA"));
        // Matches the silent case in chaves: a missing check digit reads as empty here, and its
        // setter is skipped. The account's digit below is handled the same way.
        if (!S(l, "DVAGENCIA").isEmpty())
            e->Set_DVAgencia(S(l, "DVAGENCIA"));
        e->Set_ContaCorrente(S(l, "CONTACORRENTE"));
        if (!S(l, "DVCONTACORRENTE").isEmpty())
            e->Set_DVContaCorrente(S(l, "DVCONTACORRENTE"));
        e->Set_FonteRecursos(S(l, "FONTERECURSOS"));
        e->Set_CodigoAplicacao(S(l, "CODIGOAPLICACAO"));
        e->Set_ContaContabil(S(l, "CONTACONTABIL"));
        EscreveMovimento(e->Get_MovimentoContabil(), l);
    };
    t.solucao = [](int m) { return SolucaoSaldos(m, QStringLiteral("DOMICILIO BANCARIO")); };
    return t;
}

DefinicaoTag tag03()
{
    DefinicaoTag t;
    t.numero = 3;
    t.tabela = QStringLiteral("ADP_CCR_FORNECEDOR");
    t.descricao = QStringLiteral("(3)Credor/Fornecedor");
    t.cabecalho = t.cabecalho2 = QStringLiteral("ERRO TAG: (3)CREDORFORNECEDOR ");
    t.selecao1 = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.BALCO");
    t.juncoes1 = JuncaoPlano;
    // Document and type are both required, since together they identify the creditor. Either one
    // being null is enough to select the row.
    t.nulos1 = QStringLiteral("((CONDIA_TCE.BALCO IS NULL) OR (CONDIA_TCE.UG IS NULL) OR (CONDIA_TCE.FORN_IDENT IS NULL) "
                              "OR (CONDIA_TCE.FORN_TIPO IS NULL)) ");
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    t.vazios1 = { { QStringLiteral("Tipo do Fornecedor"), QStringLiteral("FORN_TIPO"), QStringLiteral("FORN_TIPO") },
        { QStringLiteral("Documento do Fornecedor"), QStringLiteral("FORN_IDENT"), QStringLiteral("FORN_IDENT") }, Balco, Ug };
    t.juncoes = JuncaoEmpresa;
    t.selecao2 = t.selecao3 = QStringLiteral("{CAMPO} AS UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO");
    t.agrupa2 = t.agrupa3 = QStringLiteral("GROUP BY 1,2,3,4 ");
    t.linha2 = [](const Linha &l) {
        return QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTÁBIL: ") + S(l, "BALCO")
            + QStringLiteral("; DOCUMENTO: ") + S(l, "FORN_IDENT") + QStringLiteral("; TIPO DOCUMENTO: ")
            + S(l, "FORN_TIPO") + QStringLiteral(" == SALDO: ") + S(l, "SALDO");
    };
    t.chaveAbertura = { QStringLiteral("BALCO"), QStringLiteral("UG"), QStringLiteral("FORN_TIPO"), QStringLiteral("FORN_IDENT") };
    t.chaveContinuidade = { QStringLiteral("ENTIDADE_PLAV"), QStringLiteral("CONTACONTABIL"), QStringLiteral("TIPO"),
        QStringLiteral("NUMERO") };
    // TIPO is stored after DoisDigitos while NUMERO keeps the raw document, so only the type may
    // differ in form from the journal. Two empty fields give two errors, because the second test
    // does not depend on the first.
    t.chaves = [](MotorTag &m, const Linha &d, Linha &l) {
        const QString nome = QStringLiteral("(3)CREDORFORNECEDOR");
        if (!S(d, "FORN_TIPO").isEmpty())
            l.insert(QStringLiteral("TIPO"), DoisDigitos(S(d, "FORN_TIPO")));
        else
            m.erro(nome + QStringLiteral(" - ERRO: CAMPO \"FORN_TIPO\" DO DIÁRIO NÃO PODE SER VAZIO"));
        if (!S(d, "FORN_IDENT").isEmpty())
            l.insert(QStringLiteral("NUMERO"), Bruto(d, "FORN_IDENT"));
        else
            m.erro(nome + QStringLiteral(" - ERRO: CAMPO \"FORN_IDENT\" DO DIÁRIO NÃO PODE SER VAZIO"));
    };
    t.identifica = [](const Linha &l, M tipo) {
        const QString chave = QStringLiteral("CREDOR/FORNECEDOR >= NUMERO: ") + S(l, "NUMERO") + QStringLiteral(", TIPO: ")
            + S(l, "TIPO") + QStringLiteral(", CONTA CONTABIL: ") + S(l, "CONTACONTABIL")
            + QStringLiteral(", ENTIDADE PLAV: ") + S(l, "ENTIDADE_PLAV");
        return tipo == M::Diferenca ? QStringLiteral("PARA O ") + chave
                                    : QStringLiteral("CREDOR/FORNECEDOR(3): ") + chave + QLatin1Char(' ');
    };
    t.prefixoDiferenca = QStringLiteral("CREDOR/FORNECEDOR(3): ");
    t.erroGravacao = QStringLiteral("CREDOR/FORNECEDOR(3): ERRO AO GRAVAR A TABELA DE CREDOR/FORNECEDOR (ADP_CCR_FORNECEDOR)!");
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        auto e = cc->Get_CredorFornecedor()->Add();
        e->Set_Entidade(Inteiro(l, QStringLiteral("ENTIDADE_TRESKA")));
        // Type and number go into the nested creditor object together. The type comes first, and
        // as both are texts a swap would not be noticed by the compiler.
        EscreveCredor(e->Get_Credor(), S(l, "TIPO"), S(l, "NUMERO"));
        e->Set_ContaContabil(S(l, "CONTACONTABIL"));
        EscreveMovimento(e->Get_MovimentoContabil(), l);
    };
    t.solucao = [](int m) { return SolucaoSaldos(m, QStringLiteral("CREDOR/FORNECEDOR")); };
    return t;
}

} // namespace

const DefinicaoTag &Tag01DisponibilidadeFinanceira()
{
    // Built on the first call, once even if several threads arrive together, and kept until the
    // program ends, so callers may hold the reference. The builder reads the constants at the top,
    // so the first call must not come from the initialisation of another source file's globals.
    static const DefinicaoTag t = tag01();
    return t;
}

const DefinicaoTag &Tag02DomicilioBancario()
{
    static const DefinicaoTag t = tag02();
    return t;
}

const DefinicaoTag &Tag03CredorFornecedor()
{
    static const DefinicaoTag t = tag03();
    return t;
}
