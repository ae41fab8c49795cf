// Tag 18, the budget revenue collected per day: one current account per revenue code, fund,
// application code, collection date and account; the month's revenue is then checked against the
// accounting module.
#include "monthly/currentaccounts/tags/tags.h"

#include "monthly/currentaccounts/conferenciasdiario.h"
#include "monthly/generator/tdmmensais.h"

#include "shell/generalfunctions.h"

namespace {

using M = DefinicaoTag::Mensagem;
using V = DefinicaoTag::Vazio;

// The lambda in `chaves` reads this prefix when a row is processed, not when the table is built.
// It ends in a space, so message text can be appended directly.
const QString Nome = QStringLiteral("(18)ARRECADAÇÃODIARIA - ERRO: ");

// Reads the columns that `chaves` writes, not the journal's own names, so it suits a row only
// after its keys are filled. A key left blank shows as nothing between its label and the next
// comma.
QString Descricao(const Linha &l)
{
    return QStringLiteral("CLASSIFICAÇÃO: ") + S(l, "CLASSIFICACAO") + QStringLiteral(", FONTE DE RECURSO: ")
        + S(l, "FONTERECURSOS") + QStringLiteral(", CÓDIGO DE APLICAÇÃO: ") + S(l, "CODIGOAPLICACAO")
        + QStringLiteral(", MÊS/DIA: ") + S(l, "MESDIA") + QStringLiteral(", CONTA CONTABIL: ")
        + S(l, "CONTACONTABIL") + QStringLiteral(", ENTIDADE PLAV: ") + S(l, "ENTIDADE_PLAV");
}

DefinicaoTag tag18()
{
    // Fields not assigned below keep the defaults of DefinicaoTag; for this tag that includes
    // `confereSaida` and `solucao`.
    DefinicaoTag t;
    t.numero = 18;
    t.tabela = QStringLiteral("ADP_CCR_ARRECADACAODIARIA");
    t.descricao = QStringLiteral("(18)ArrecadacaoDiaria");
    t.cabecalho = QStringLiteral("ERRO TAG: (18)ARRECADACAODIARIA");
    t.cabecalho2 = t.cabecalho + QLatin1Char(' ');
    // VINCODIGO_DET comes back as VINCODIGO, the name used by `vazios1` and the opening key.
    // `nulos1` has to use the real column name, since a select alias is not visible in an SQL
    // condition.
    t.selecao1
        = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.CODRE, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, "
                         "CONDIA_TCE.VINCODIGO_DET AS VINCODIGO, CONDIA_TCE.DATA_XML, CONDIA_TCE.BALCO");
    // TABEMPRESA is left out here on purpose of the null check: a null UG equals nothing, so an
    // inner join on it would drop the rows that have to be reported.
    t.juncoes1 = QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO ");
    // The outer parentheses keep the chain of ORs together when the text is combined with other
    // conditions by AND.
    t.nulos1 = QStringLiteral(
        "((CONDIA_TCE.BALCO IS null) or (CONDIA_TCE.ug IS NULL) or (CONDIA_TCE.FONGRUPO IS NULL) "
        "or (CONDIA_TCE.VINGRUPO IS NULL) or (CONDIA_TCE.VINCODIGO_DET IS NULL) "
        "or (CONDIA_TCE.CODRE IS NULL) or (CONDIA_TCE.DATA_XML IS NULL)) ");
    // Sorts by position, so UG has to stay the first column of `selecao1`.
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    // One entry for each of the seven columns tested in `nulos1`: the label for the user, then the
    // column name as `selecao1` returns it. A column added to one list needs its partner in the
    // other.
    t.vazios1 = { { QStringLiteral("Fonte de Recurso"), QStringLiteral("FONGRUPO"),
                      QStringLiteral("FONGRUPO") },
        { QStringLiteral("Grupo do Código de Aplicação"), QStringLiteral("VINGRUPO"),
            QStringLiteral("VINGRUPO") },
        { QStringLiteral("Desdobro do Código de Aplicação"), QStringLiteral("VINCODIGO"),
            QStringLiteral("VINCODIGO") },
        { QStringLiteral("Código da Receita"), QStringLiteral("CODRE"), QStringLiteral("CODRE") },
        { QStringLiteral("Data da Arrecadação"), QStringLiteral("DATA_XML"), QStringLiteral("DATA_XML") },
        { QStringLiteral("Código do Plano de Contas"), QStringLiteral("BALCO"), QStringLiteral("BALCO") },
        { QStringLiteral("Unidade Gestora"), QStringLiteral("UG"), QStringLiteral("UG") } };
    t.juncoes = QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO "
                               "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG ");
    // {CAMPO} is a placeholder and not SQL, so it must be replaced before the text can run. Both
    // selections share this one string.
    t.selecao2 = t.selecao3
        = QStringLiteral("{CAMPO} AS UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, "
                         "CONDIA_TCE.FONGRUPO, CONDIA_TCE.CODRE, CONDIA_TCE.DATA_XML, CONDIA_TCE.BALCO");
    // The positions count the seven columns of the selection above; a column added there needs its
    // number here as well. SALDO, which `linha2` prints, is not among them.
    t.agrupa2 = t.agrupa3 = QStringLiteral("GROUP BY 1,2,3,4,5,6,7 ");
    // Works on a grouped journal row, hence CODRE and FONGRUPO instead of the names used in
    // Descricao. Group 110 with detail 000 prints as "VINCULO: 110.000".
    t.linha2 = [](const Linha &l) {
        return QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTÁBIL: ")
            + S(l, "BALCO") + QStringLiteral("; RECEITA: ") + S(l, "CODRE") + QStringLiteral("; FONTE: ")
            + S(l, "FONGRUPO") + QStringLiteral("; VINCULO: ") + S(l, "VINGRUPO") + QLatin1Char('.')
            + S(l, "VINCODIGO") + QStringLiteral("; DATA: ") + S(l, "DATA_XML")
            + QStringLiteral(" == SALDO: ") + S(l, "SALDO");
    };
    // The same seven names, in the same order, as the columns of `selecao2` and `selecao3`.
    t.chaveAbertura = { QStringLiteral("UG"), QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"),
        QStringLiteral("FONGRUPO"), QStringLiteral("CODRE"), QStringLiteral("DATA_XML"),
        QStringLiteral("BALCO") };
    // These are names of the stored row. The last four hold what `chaves` derives; the account and
    // the entity are not set there.
    t.chaveContinuidade
        = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV"), QStringLiteral("CLASSIFICACAO"),
              QStringLiteral("MESDIA"), QStringLiteral("FONTERECURSOS"), QStringLiteral("CODIGOAPLICACAO") };
    t.chaves = [](MotorTag &m, const Linha &d, Linha &l) {
        // A code the court does not take is still the row's classification.
        QString codigo = Bruto(d, "CODRE");
        // The message and the insert below both use `codigo` as it stands after this call, so keep
        // the look-up ahead of them.
        if (!m.dm().DEVOLVE_CODRE(codigo))
            m.erro(Nome + QStringLiteral("MÓDULO CONTAS -  CODIGO DE RECEITA ") + codigo
                + QStringLiteral(" INVÁLIDO PARA TRESKA"));
        // A blank code leaves CLASSIFICACAO out of the row instead of storing an empty text.
        if (!codigo.isEmpty())
            l.insert(QStringLiteral("CLASSIFICACAO"), codigo);
        FonteRecursosInteira(
            m, d, l, Nome + QStringLiteral("CAMPO \"FONGRUPO\" DO LOMVIRA NÃO PODE SER VAZIO"));
        // The prefix is passed twice, once for the group check and once for the detail check; the
        // last argument is the whole message for a blank code.
        CodigoAplicacaoInformado(m, d, l, Nome, Nome,
            Nome + QStringLiteral("CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO LOMVIRA NÃO PODE SER VAZIO"));
        // The test is on the trimmed text, so a date of spaces only counts as blank and MESDIA
        // stays out of the row. The journal text is stored without conversion, unlike the DATA
        // column of tag 35.
        if (!S(d, "DATA_XML").isEmpty())
            l.insert(QStringLiteral("MESDIA"), S(d, "DATA_XML"));
        else
            m.erro(Nome + QStringLiteral("CAMPO \"DATA_XML\" DO LOMVIRA NÃO PODE SER VAZIO"));
    };
    // A difference message reads as part of a sentence; the other kinds start with the tag's name
    // and end in a space so that more text can follow.
    t.identifica = [](const Linha &l, M tipo) {
        return tipo == M::Diferenca
            ? QStringLiteral("PARA A RECEITA >= ") + Descricao(l)
            : QStringLiteral("ARRECADACAODIARIA(18): ") + Descricao(l) + QLatin1Char(' ');
    };
    t.prefixoDiferenca = QStringLiteral("ARRECADACAODIARIA(18): ");
    t.erroGravacao = QStringLiteral(
        "ARRECADACAODIARIA(18): ERRO AO GRAVAR A TABELA DE ARRECADAÇÃO DIÁRIA (ADP_CCR_ARRECADACAODIARIA)!");
    // The flag is only raised here and not reset on success, so an error marked earlier in the tag
    // survives a good check.
    t.aposEtapa4 = [](MotorTag &m) {
        if (!ConfereReceitasDiario(m.dm(), m.contexto()))
            m.contexto().ErroTag = true;
    };
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        auto e = cc->Get_ArrecadacaoDiaria()->Add();
        e->Set_Entidade(Inteiro(l, QStringLiteral("ENTIDADE_TRESKA")));
        // Written untrimmed, as stored, while the text columns below go through S and lose outer
        // spaces.
        e->Set_ClassificacaoEconomicaReceita(Bruto(l, "CLASSIFICACAO"));
        e->Set_FonteRecursos(S(l, "FONTERECURSOS"));
        // A row without an application code gets no such element, and TrataCodigoAplicacao is not
        // called with an empty text.
        if (!S(l, "CODIGOAPLICACAO").isEmpty())
            e->Set_CodigoAplicacao(TrataCodigoAplicacao(S(l, "CODIGOAPLICACAO")));
        e->Set_MesDia(S(l, "MESDIA"));
        e->Set_ContaContabil(S(l, "CONTACONTABIL"));
        EscreveMovimento(e->Get_MovimentoContabil(), l);
    };
    return t;
}

} // namespace

const DefinicaoTag &Tag18ArrecadacaoDiaria()
{
    // Built on the first call and shared afterwards, so callers may keep the reference while the
    // program runs. C++ makes this first construction happen once even with several threads.
    static const DefinicaoTag t = tag18();
    return t;
}
