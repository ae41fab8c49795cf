// Revenue tags: 4 revenue identifier (per classification), 5 revenue to collect (with fund source and
// application code), 6 budget revenue forecast (as 5 plus the forecast month).
#include "monthly/currentaccounts/tags/tags.h"

#include "monthly/currentaccounts/conferenciasdiario.h"

#include "monthly/generator/tdmmensais.h"

#include "db/query.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"

namespace {

using M = DefinicaoTag::Mensagem;
using V = DefinicaoTag::Vazio;

// Describes tags 4 to 6 for the engine and brings revenue codes in the journal into a uniform
// shape for tag 4. The rewrite, NormalizaReceitas, takes its rows from the run's reading of the
// journal if that is conclusive and otherwise queries them, then updates CONDIA_TCE. Tags 5 and 6
// share one builder whose two switches decide columns, grouping, keys and messages together. In
// the three tags, chaves turns a journal row into an output row that identifica and elemento read.
// Finished definitions are static, and for tags 5 and 6 the context picks the variant at each
// call.
const QString Codre = QStringLiteral("SUBSTRING(CONDIA_TCE.CODRE FROM 1 FOR 10) AS CODRE");
// A null group or detail becomes '000', so such entries fall into one group with those that really
// hold '000'. An empty text is not null and stays empty. The fragment ends in a comma because
// further columns follow it.
const QString Vinculo = QStringLiteral(
    "COALESCE(CONDIA_TCE.VINGRUPO, '000') AS VINGRUPO, COALESCE(CONDIA_TCE.VINCODIGO_DET, '000') AS VINCODIGO, ");
const V VCodre { QStringLiteral("Código da Receita"), QStringLiteral("CODRE"), QStringLiteral("CODRE") };
const V VFonte { QStringLiteral("Fonte de Recurso"), QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPO") };
const V VGrupo { QStringLiteral("Grupo do Código de Aplicação"), QStringLiteral("VINGRUPO"), QStringLiteral("VINGRUPO") };
const V VDesdobro { QStringLiteral("Desdobro do Código de Aplicação"), QStringLiteral("VINCODIGO"), QStringLiteral("VINCODIGO") };
const V VMes { QStringLiteral("Mês da Previsão de Receita"), QStringLiteral("MES"), QStringLiteral("MES") };
const V VBalco { QStringLiteral("Código do Plano de Contas"), QStringLiteral("BALCO"), QStringLiteral("BALCO") };
const V VUg { QStringLiteral("Unidade Gestora"), QStringLiteral("UG"), QStringLiteral("UG") };
const QString JuncaoPlano = QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO ");
const QString JuncaoEmpresa = JuncaoPlano + QStringLiteral("INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG ");

// A revenue code as the rewrite leaves it: its first eight digits.
QString CodigoCortado(const QString &codigo)
{
    // For instance 1.1.1.2.50.0.1 and 1112500101 both become 11125001. A code with fewer than
    // eight digits is returned with the digits it has, without padding.
    return SoNumeros(codigo).left(8);
}

// The rows the rewrite takes, as the run's reading of the journal found them; none when it could not
// tell, or when two rows of one SEQUENCIA would get different codes (the last update wins then, in
// the statement's order).
std::optional<QList<QPair<int, QString>>> ReceitasLidas(const ChavesDiario *k)
{
    // No value means "not known, ask the database", while an empty list means "known, nothing to
    // do". The caller treats the two differently, so they must not be merged.
    if (!k || !k->receitas())
        return std::nullopt;
    QList<QPair<int, QString>> linhas;
    QHash<int, QString> porSequencia;
    for (const ChavesDiario::Receita &r : *k->receitas()) {
        const QString codigo = CodigoCortado(r.codigo);
        const auto it = porSequencia.constFind(r.sequencia);
        // Compares the codes after cutting. One SEQUENCIA with 11125001 and 1112500101 agrees, and
        // both rows are kept, the second update merely repeating the first. With 11125001 and
        // 17180121 the whole reading is given up, because the update addresses rows by SEQUENCIA
        // and the result would depend on the order.
        if (it != porSequencia.cend() && *it != codigo)
            return std::nullopt;
        porSequencia.insert(r.sequencia, codigo);
        linhas.append({ r.sequencia, codigo });
    }
    return linhas;
}

// Revenue codes with points or past eight digits are cut to their first eight digits; only the run
// entity's journal is touched, with its lock lifted around the writes.
void NormalizaReceitas(MotorTag &m)
{
    TdmMensais &dm = m.dm();
    ContextoContasCorrentes &ctx = m.contexto();
    QStringList condicoes;
    // The marks become part of the SQL text, so they must not contain a single quote. The list
    // needs at least one mark, since an empty pair of brackets is not a valid condition. The
    // brackets keep the OR chain together when other conditions are joined with AND.
    for (const QString &marca : MarcasReceita())
        condicoes << QStringLiteral("B.ESPECIFIC LIKE '%") + marca + QStringLiteral("%'");
    const QString marcas = QLatin1Char('(') + condicoes.join(QStringLiteral(" OR ")) + QStringLiteral(") ");
    const ChavesDiario *k = m.chavesDiario();
    // The list holds its own copies of sequence and code, so nothing below depends on the run's
    // reading once the journal is reported as changed.
    std::optional<QList<QPair<int, QString>>> linhas = ReceitasLidas(k);
    if (!linhas) {
        // The revenue accounts' rows, when the run knows them and they are few.
        QString recorte;
        // A known journal can still lead here when its revenue rows are absent or contradictory.
        // It then serves only to narrow the query. Without it recorte stays empty and the query
        // runs on its other conditions alone.
        if (k) {
            QStringList contas;
            db::Query c(DM->Conexao, QStringLiteral("SELECT B.BALCO FROM CONPLA_TCE B WHERE ") + marcas);
            for (c.open(); !c.eof(); c.next())
                contas << c.field(0).asString();
            // The alias passed must be the one the query below gives to CONDIA_TCE. If the journal
            // has no entry on these accounts, there is nothing to rewrite and the method ends.
            const ChavesDiario::Recorte r = k->recorte(contas, ChavesDiario::Trecho::Ate, QStringLiteral("A"));
            if (r.nenhuma)
                return;
            recorte = r.condicao;
        }
        // Takes codes that contain a point or have a tenth character, up to the final date and for
        // the run's entity only.
        db::Query q(DM->Conexao,
            QStringLiteral("SELECT A.SEQUENCIA, A.CODRE FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO "
                           "WHERE A.DATAE <= :DATAFINAL AND A.UG = :ENTIDADE AND ")
                + marcas + recorte + QStringLiteral("AND (A.CODRE LIKE '%.%' OR SUBSTRING(A.CODRE FROM 10 FOR 1) <> '')"));
        q.bind(QStringLiteral("DATAFINAL"), ctx.fim);
        q.bind(QStringLiteral("ENTIDADE"), dm.ENTIDADE.toInt());
        q.open();
        // Turns "not known" into an empty list before filling it, so from here on linhas has a
        // value even if the query finds nothing.
        linhas.emplace();
        for (; !q.eof(); q.next())
            linhas->append({ q.field(QStringLiteral("SEQUENCIA")).asInt(),
                CodigoCortado(q.field(QStringLiteral("CODRE")).asString()) });
    }
    // Without rows the journal is neither reported as changed nor unlocked.
    if (linhas->isEmpty())
        return;
    const int entidade = dm.ENTIDADE.toInt();
    m.diarioAlterado(QStringLiteral("CODRE"));
    // The block captures local variables by reference, so it has to be run before SemTravaDiario
    // returns. Writes to the journal belong inside it, because the lock is lifted only there.
    SemTravaDiario(DM->Conexao, entidade, dm.CONJUNTO, [&] {
        for (const auto &[sequencia, codigo] : *linhas)
            DM->Conexao.exec(
                QStringLiteral("UPDATE CONDIA_TCE SET CODRE = :C WHERE SEQUENCIA = :S AND UG = :E"),
                { { QStringLiteral("C"), codigo }, { QStringLiteral("S"), sequencia },
                    { QStringLiteral("E"), entidade } });
    });
}

void Receita(MotorTag &m, const Linha &d, Linha &l, const QString &prefixo, bool silencia)
{
    QString codigo = Bruto(d, "CODRE");
    // DEVOLVE_CODRE stands first in the condition, so it is called even when its error is to be
    // silenced. It works on the local codigo, while CLASSIFICACAO below is read from the row
    // again. An invalid code is therefore reported but still stored.
    if (!m.dm().DEVOLVE_CODRE(codigo) && !silencia)
        m.erro(prefixo + S(d, "CODRE") + QStringLiteral(" INVÁLIDO PARA TRESKA"));
    if (!S(d, "CODRE").isEmpty())
        l.insert(QStringLiteral("CLASSIFICACAO"), Bruto(d, "CODRE"));
}

DefinicaoTag tag04()
{
    DefinicaoTag t;
    t.numero = 4;
    t.tabela = QStringLiteral("ADP_CCR_IDENTRECEITA");
    t.descricao = QStringLiteral("(4)IdentificadorReceitas");
    t.cabecalho = t.cabecalho2 = QStringLiteral("ERRO TAG: (4)IDENTIFICADORRECEITAS ");
    // Runs the rewrite as a step of this tag. It changes the journal itself, so later readers of
    // CODRE see the short codes as well.
    t.antes = NormalizaReceitas;
    t.cortaReceitas = true;
    t.selecao1 = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.CODRE, CONDIA_TCE.BALCO");
    t.juncoes1 = JuncaoPlano;
    t.nulos1 = QStringLiteral("((CONDIA_TCE.BALCO IS NULL) OR (CONDIA_TCE.UG IS NULL) OR (CONDIA_TCE.CODRE IS NULL)) ");
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    t.vazios1 = { VCodre, VBalco, VUg };
    t.juncoes = JuncaoEmpresa;
    // Codre cuts the code to ten characters inside the SQL, and grouping uses the cut value.
    // Entries with 17180121010 and 17180121012 thus share 1718012101 and are added up as one line.
    t.selecao2 = t.selecao3 = QStringLiteral("{CAMPO} AS UG, CONDIA_TCE.BALCO, ") + Codre;
    t.agrupa2 = t.agrupa3 = QStringLiteral("GROUP BY 1,2,3 ");
    t.ordem2 = t.ordemAbertura = t.ordemMovimento = QStringLiteral("ORDER BY 1,2 ");
    t.linha2 = [](const Linha &l) {
        return QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTÁBIL: ") + S(l, "BALCO")
            + QStringLiteral("; RECEITA: ") + S(l, "CODRE") + QStringLiteral(" == SALDO: ") + S(l, "SALDO");
    };
    t.chaveAbertura = { QStringLiteral("BALCO"), QStringLiteral("UG"), QStringLiteral("CODRE") };
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV"), QStringLiteral("CLASSIFICACAO") };
    t.chaves = [](MotorTag &m, const Linha &d, Linha &l) {
        Receita(m, d, l, QStringLiteral("(4)IDENTIFICADORRECEITAS - ERRO: FICHA DA RECEITA - CODIGO DE RECEITA "),
            m.contexto().mes == 14 || S(d, "CODRE") == QLatin1String("19909900"));
    };
    t.identifica = [](const Linha &l, M tipo) {
        const QString r = QStringLiteral("CLASSIFICAÇÃO: ") + S(l, "CLASSIFICACAO") + QStringLiteral(", CONTA CONTABIL: ")
            + S(l, "CONTACONTABIL") + QStringLiteral(", ENTIDADE PLAV: ") + S(l, "ENTIDADE_PLAV");
        // The difference text leaves out the label, which is held in prefixoDiferenca, and has no
        // closing blank. Other messages carry both.
        return tipo == M::Diferenca ? QStringLiteral("PARA A RECEITA >= ") + r
                                    : QStringLiteral("IDENTIFICADORRECEITAS(4): RECEITA >=  ") + r + QLatin1Char(' ');
    };
    t.invertidoAntes = QStringLiteral("COM SALDO FINAL INVERTIDO DE ");
    t.invertidoDepois = QStringLiteral(" EM RELAÇÃO A SUA NATUREZA!");
    t.prefixoDiferenca = QStringLiteral("IDENTIFICADORRECEITAS(4): ");
    t.erroGravacao = QStringLiteral(
        "IDENTIFICADORRECEITAS(4): ERRO AO GRAVAR A TABELA DE IDENTIFICADOR DE RECEITAS (ADP_CCR_IDENTRECEITA)!");
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        auto e = cc->Get_IdentificadorReceitas()->Add();
        e->Set_Entidade(Inteiro(l, QStringLiteral("ENTIDADE_TRESKA")));
        e->Set_ClassificacaoEconomicaReceita(S(l, "CLASSIFICACAO"));
        e->Set_ContaContabil(S(l, "CONTACONTABIL"));
        EscreveMovimento(e->Get_MovimentoContabil(), l);
    };
    return t;
}

// Tags 5 (no forecast month) and 6 (with it), with or without the application code.
DefinicaoTag tag05ou06(bool previsao, bool vinculo)
{
    const QString nome = previsao ? QStringLiteral("(6)PREVISAORECEITAORCAMENTARIA") : QStringLiteral("(5)RECEITAARRECADAR");
    DefinicaoTag t;
    t.numero = previsao ? 6 : 5;
    t.tabela = previsao ? QStringLiteral("ADP_CCR_PREVRECORC") : QStringLiteral("ADP_CCR_ARRECRECEITA");
    t.descricao = previsao ? QStringLiteral("(6)PrevisãoReceitaOrçamentária") : QStringLiteral("(5)ReceitaArrecadar");
    t.cabecalho = t.cabecalho2 = QStringLiteral("ERRO TAG: ") + nome + QLatin1Char(' ');
    t.selecao1 = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.CODRE, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET AS VINCODIGO, "
                                "CONDIA_TCE.FONGRUPO, CONDIA_TCE.BALCO")
        + (previsao ? QStringLiteral(", CONDIA_TCE.MES") : QString());
    t.juncoes1 = JuncaoPlano;
    // The first text leaves its outer bracket open, and both endings close it, so a new condition
    // has to go before that last bracket. Group and detail are not tested for null, since Vinculo
    // replaces nulls with '000' in the later selections.
    t.nulos1 = QStringLiteral("((CONDIA_TCE.BALCO IS NULL) OR (CONDIA_TCE.UG IS NULL) OR (CONDIA_TCE.FONGRUPO IS NULL) "
                              "OR (CONDIA_TCE.CODRE IS NULL)")
        + (previsao ? QStringLiteral(" OR (CONDIA_TCE.MES IS NULL)) ") : QStringLiteral(") "));
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    t.vazios1 = { VCodre, VFonte };
    // Group and detail are checked for emptiness only in the variant that uses them, so the other
    // variant does not report fields it never writes.
    if (vinculo)
        t.vazios1 += { VGrupo, VDesdobro };
    if (previsao)
        t.vazios1 << VMes;
    t.vazios1 += { VBalco, VUg };
    t.juncoes = JuncaoEmpresa;
    // The column order is fixed: BALCO, UG, FONGRUPO, then VINGRUPO and VINCODIGO if used, then
    // MES if used, and CODRE last. The positions computed below depend on it.
    t.selecao2 = t.selecao3 = QStringLiteral("CONDIA_TCE.BALCO, {CAMPO} AS UG, CONDIA_TCE.FONGRUPO, ")
        + (vinculo ? Vinculo : QString()) + (previsao ? QStringLiteral("CONDIA_TCE.MES, ") : QString()) + Codre;
    // Counts the columns of selecao2 for the grouping. Tag 5 has 4 without the application code
    // and 6 with it, tag 6 has 5 and 7. A column added to the selection has to be counted here
    // too.
    const int colunas = 4 + (vinculo ? 2 : 0) + (previsao ? 1 : 0);
    QStringList grupo;
    for (int c = 1; c <= colunas; ++c)
        grupo << QString::number(c);
    t.agrupa2 = t.agrupa3 = QStringLiteral("GROUP BY ") + grupo.join(QLatin1Char(',')) + QLatin1Char(' ');
    const QString porFonte = QStringLiteral("ORDER BY 1,2,3 ");
    // MES stands just before the last column, so its position is the count less one: 6 of 7 with
    // the application code, 4 of 5 without. Only tag 6 uses this text, since in tag 5 that
    // position holds another column.
    const QString porMes = QStringLiteral("ORDER BY 1,2,3,") + QString::number(colunas - 1) + QLatin1Char(' ');
    t.ordem2 = t.ordemMovimento = previsao ? porMes : porFonte;
    t.ordemAbertura = previsao ? QStringLiteral("ORDER BY 1,2 ") : porFonte;
    t.linha2 = [vinculo, previsao](const Linha &l) {
        return QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTÁBIL: ") + S(l, "BALCO")
            + QStringLiteral("; FONTE: ") + S(l, "FONGRUPO")
            + (vinculo ? QStringLiteral("; VINCULO: ") + S(l, "VINGRUPO") + QLatin1Char('.') + S(l, "VINCODIGO") : QString())
            + (previsao ? QStringLiteral("; MÊS: ") + S(l, "MES") : QString()) + QStringLiteral("; RECEITA: ") + S(l, "CODRE")
            + QStringLiteral(" == SALDO: ") + S(l, "SALDO");
    };
    t.chaveAbertura = previsao ? QStringList { QStringLiteral("UG"), QStringLiteral("BALCO"), QStringLiteral("FONGRUPO") }
                               : QStringList { QStringLiteral("BALCO"), QStringLiteral("UG"), QStringLiteral("FONGRUPO") };
    // The optional keys follow the same switches as the columns in selecao2. A key without its
    // column, or a column left out of the key, would make the two disagree.
    if (vinculo)
        t.chaveAbertura += { QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO") };
    if (previsao)
        t.chaveAbertura << QStringLiteral("MES");
    t.chaveAbertura << QStringLiteral("CODRE");
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV"), QStringLiteral("FONTERECURSOS"),
        QStringLiteral("CLASSIFICACAO") };
    if (vinculo)
        t.chaveContinuidade << QStringLiteral("CODIGOAPLICACAO");
    if (previsao)
        t.chaveContinuidade << QStringLiteral("MESPREV");
    // The captures are by value because the definition lives on after this function has returned.
    // A reference to nome would then point to a destroyed local.
    t.chaves = [nome, vinculo, previsao](MotorTag &m, const Linha &d, Linha &l) {
        Receita(m, d, l,
            nome + (previsao ? QStringLiteral(" - ERRO: FICHA DA RECEITA- CODIGO DE RECEITA ")
                             : QStringLiteral(" - ERRO: FICHA DA RECEITA - CODIGO DE RECEITA ")),
            false);
        if (!S(d, "FONGRUPO").isEmpty())
            l.insert(QStringLiteral("FONTERECURSOS"), PreencheZeros(2, Bruto(d, "FONGRUPO")));
        else
            m.erro(nome + QStringLiteral(" - ERRO: CAMPO \"FONGRUPO\" DO LOMVIRA NÃO PODE SER VAZIO"));
        // Without this step l has no CODIGOAPLICACAO, and elemento takes that as its signal to
        // leave the code out.
        if (vinculo)
            CodigoAplicacaoLido(m, d, l, nome + QStringLiteral(" - ERRO: "));
        if (previsao) {
            // The month is stored as a number, so "03" becomes 3, and a text that is not a number
            // would become 0. It gets the new name MESPREV, which chaveContinuidade and elemento
            // use.
            if (!S(d, "MES").isEmpty())
                l.insert(QStringLiteral("MESPREV"), S(d, "MES").toInt());
            else
                m.erro(nome + QStringLiteral(" - ERRO: CAMPO \"MES\" DO LOMVIRA NÃO PODE SER VAZIO"));
        }
    };
    const QString prefixo = previsao ? QStringLiteral("PREVISÃORECEITAORÇAMENTÁRIA(6): ") : QStringLiteral("RECEITAARRECADAR(5): ");
    t.identifica = [vinculo, previsao, prefixo](const Linha &l, M tipo) {
        const QString r = QStringLiteral("CLASSIFICAÇÃO: ") + S(l, "CLASSIFICACAO") + QStringLiteral(", FONTE DE RECURSO: ")
            + S(l, "FONTERECURSOS")
            + (vinculo ? QStringLiteral(", CODIGO DE APLICAÇÃO: ") + S(l, "CODIGOAPLICACAO") : QString())
            + QStringLiteral(", CONTA CONTABIL: ") + S(l, "CONTACONTABIL") + QStringLiteral(", ENTIDADE PLAV: ")
            + S(l, "ENTIDADE_PLAV");
        // The label is left out for differences because the same prefixo is also handed over as
        // prefixoDiferenca.
        if (tipo == M::Diferenca)
            return QStringLiteral("PARA A RECEITA >= ") + r;
        return prefixo + (previsao ? QStringLiteral("RECEITA >= ") : QStringLiteral("RECEITA >=  ")) + r + QLatin1Char(' ');
    };
    t.prefixoDiferenca = prefixo;
    t.erroGravacao = previsao
        ? QStringLiteral("PREVISÃORECEITAORÇAMENTÁRIA(6): ERRO AO GRAVAR A TABELA DE PREVISÃO DE RECEITA ORÇAMENTARIA "
                         "(ADP_CCR_PREVRECORC)!")
        : QStringLiteral("RECEITAARRECADAR(5): ERRO AO GRAVAR A TABELA DE RECEITA ARRECADAR (ADP_CCR_ARRECRECEITA)!");
    // Two separate lambdas are needed because the lists return different element types. Only the
    // forecast element has a month. A change to the shared fields has to be made in both.
    if (previsao)
        t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
            auto e = cc->Get_PrevisaoReceitaOrcamentaria()->Add();
            e->Set_Entidade(Inteiro(l, QStringLiteral("ENTIDADE_TRESKA")));
            e->Set_ClassificacaoEconomicaReceita(S(l, "CLASSIFICACAO"));
            e->Set_FonteRecursos(S(l, "FONTERECURSOS"));
            if (!S(l, "CODIGOAPLICACAO").isEmpty())
                e->Set_CodigoAplicacao(TrataCodigoAplicacao(S(l, "CODIGOAPLICACAO")));
            e->Set_Mes(Inteiro(l, QStringLiteral("MESPREV")));
            e->Set_ContaContabil(S(l, "CONTACONTABIL"));
            EscreveMovimento(e->Get_MovimentoContabil(), l);
        };
    else
        t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
            auto e = cc->Get_ReceitaArrecadar()->Add();
            e->Set_Entidade(Inteiro(l, QStringLiteral("ENTIDADE_TRESKA")));
            e->Set_ClassificacaoEconomicaReceita(S(l, "CLASSIFICACAO"));
            e->Set_FonteRecursos(S(l, "FONTERECURSOS"));
            // One lambda serves both variants of tag 5: it looks at the row, not at the vinculo
            // switch, to decide whether the application code is written.
            if (!S(l, "CODIGOAPLICACAO").isEmpty())
                e->Set_CodigoAplicacao(TrataCodigoAplicacao(S(l, "CODIGOAPLICACAO")));
            e->Set_ContaContabil(S(l, "CONTACONTABIL"));
            EscreveMovimento(e->Get_MovimentoContabil(), l);
        };
    return t;
}

} // namespace

const DefinicaoTag &Tag04IdentificadorReceitas()
{
    static const DefinicaoTag t = tag04();
    return t;
}

const DefinicaoTag &Tag05ReceitaArrecadar(const ContextoContasCorrentes &ctx)
{
    // Both variants are built on the first call, whichever is wanted. The flag is not stored in
    // them but read at each call, so a later run with another setting gets the other definition
    // without a rebuild.
    static const DefinicaoTag com = tag05ou06(false, true), sem = tag05ou06(false, false);
    return ctx.VincTreska ? com : sem;
}

const DefinicaoTag &Tag06PrevisaoReceitaOrcamentaria(const ContextoContasCorrentes &ctx)
{
    static const DefinicaoTag com = tag05ou06(true, true), sem = tag05ou06(true, false);
    // The forecast has its own flag, VincPrevRecOrc, separate from the VincTreska that tag 5
    // follows, so one tag can carry the application code while the other does not.
    return ctx.VincPrevRecOrc ? com : sem;
}
