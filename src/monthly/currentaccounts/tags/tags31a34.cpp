// Transfer tags: 31 pension-scheme transfers by programme, 32 balances per granting body, 33 the
// schedule of financial transfers and 34 that of pension-scheme transfers between two bodies.
#include "monthly/currentaccounts/tags/regrasorcamento.h"

#include "monthly/generator/tdmmensais.h"

namespace {

using M = DefinicaoTag::Mensagem;
using V = DefinicaoTag::Vazio;

// The constants from here on are shared by the builders below. Stage 1 joins the chart of accounts
// alone; the later stages use the longer text that follows, and tag 34 extends that one further.
const QString SoPlano = QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO ");
// Ends in a blank because tag 34 appends another join straight after it.
const QString ComEmpresa = QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO "
                                          "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG ");
// A null group or code counts as '000', so a line with null and a line with '000' fall into the
// same sum instead of two. The text ends in a comma and must be followed by another column. Tags
// 33 and 34 use it; tag 31 selects the bare columns and tests them for null.
const QString VinculoPadrao = QStringLiteral(
    "COALESCE(CONDIA_TCE.VINGRUPO, '000') AS VINGRUPO, COALESCE(CONDIA_TCE.VINCODIGO_DET, '000') AS VINCODIGO, ");

// As in the other tag files, the last string of an entry has to be an alias of the tag's selecao1.
// Sharing these entries obliges the tags to use the same aliases.
const V Fonte { QStringLiteral("Fonte de Recurso"), QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPO") };
const V Grupo { QStringLiteral("Grupo do Código de Aplicação"), QStringLiteral("VINGRUPO"), QStringLiteral("VINGRUPO") };
// VINCODIGO is an alias: the journal column is VINCODIGO_DET, so a select used with this entry has
// to rename it.
const V Desdobro { QStringLiteral("Desdobro do Código de Aplicação"), QStringLiteral("VINCODIGO"), QStringLiteral("VINCODIGO") };
const V Concessor { QStringLiteral("Orgão Concessor"), QStringLiteral("ORGAOCONCESSOR"), QStringLiteral("ORGAOCONCESSOR") };
const V Recebedor { QStringLiteral("Orgão Recebedor"), QStringLiteral("ORGAORECEBEDOR"), QStringLiteral("ORGAORECEBEDOR") };
const V MesRef { QStringLiteral("Mês de Referência"), QStringLiteral("MES"), QStringLiteral("MES") };
const V Conta { QStringLiteral("Código do Plano de Contas"), QStringLiteral("BALCO"), QStringLiteral("BALCO") };
const V Gestora { QStringLiteral("Unidade Gestora"), QStringLiteral("UG"), QStringLiteral("UG") };

// Stage 1 of these tags reads the journal and the chart only.
DefinicaoTag transferencia(int numero, const char *tabela, const char *descricao, const char *nome)
{
    // Sets what the four tags have in common. Stage selects, groupings, keys and lambdas are left
    // to the caller, which may also overwrite a field set here, as tag 34 does with the joins.
    DefinicaoTag t;
    t.numero = numero;
    // QLatin1String takes each byte as one character, so the names passed in have to be
    // unaccented; the accented messages are QStringLiteral texts in the builders.
    t.tabela = QLatin1String(tabela);
    t.descricao = QLatin1String(descricao);
    // For tag 31 this gives "ERRO TAG: (31)TRANSFERENCIAPREVIDENCIARIA".
    t.cabecalho = QStringLiteral("ERRO TAG: (%1)").arg(numero) + QLatin1String(nome);
    t.cabecalho2 = t.cabecalho + QLatin1Char(' ');
    t.juncoes1 = SoPlano;
    t.juncoes = ComEmpresa;
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    return t;
}

// The common tail of the identifications. It begins with a comma, so it can only follow a text
// that already has a field in it.
QString Entidade(const Linha &l)
{
    return QStringLiteral(", CONTA CONTABIL: ") + S(l, "CONTACONTABIL") + QStringLiteral(", ENTIDADE PLAV: ") + S(l, "ENTIDADE_PLAV");
}

// The description D of a row: nature and not-found lines begin with it; the mismatch line puts
// "PARA O/A" before its key part.
std::function<QString(const Linha &, M)> Identifica(const QString &nome, const QString &artigo,
    const std::function<QString(const Linha &)> &chave)
{
    // The three captures are copies, because the returned function outlives the arguments it was
    // made from.
    return [nome, artigo, chave](const Linha &l, M tipo) {
        // For tag 32 and body 7 a mismatch begins "PARA O ORGÃO CONCESSOR >= ORGÃO: 7", the other
        // kinds "ORGAOCONCESSOR(32): ORGÃO CONCESSOR >= ORGÃO: 7" and end in a blank. Neither part
        // is followed by a separator here, so nome and artigo must bring their own.
        return tipo == M::Diferenca ? artigo + chave(l) : nome + chave(l) + QLatin1Char(' ');
    };
}

// The tag with the widest classification: function, subfunction, programme, action, fund source
// and application code form the key together with entity and account. No column gets a default, so
// a null in any of them is caught by the null test.
DefinicaoTag tag31()
{
    DefinicaoTag t = transferencia(31, "ADP_CCR_TRANSFPREVIDENC", "(31)TransferenciaPrevidenciaria", "TRANSFERENCIAPREVIDENCIARIA");
    // The CD columns are renamed here, and the entries in vazios1 therefore give both the column
    // and its alias.
    t.selecao1 = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET AS VINCODIGO, CONDIA_TCE.FONGRUPO, "
                                "CONDIA_TCE.CDFUNCAO AS FUNCAO, CONDIA_TCE.CDSUBFUNCAO AS SUBFUNCAO, CONDIA_TCE.CDPROGRAMA AS PROGRAMA, "
                                "CONDIA_TCE.CDPROJATIV AS PROJATIV, CONDIA_TCE.BALCO");
    // Tests group and code too, unlike tags 33 and 34, because the sums of this tag put nothing in
    // the place of a null.
    t.nulos1 = QStringLiteral("((CONDIA_TCE.BALCO IS null) or (CONDIA_TCE.ug IS NULL) or (CONDIA_TCE.CDFUNCAO IS NULL) "
                              "or (CONDIA_TCE.CDSUBFUNCAO IS NULL) or (CONDIA_TCE.CDPROGRAMA IS NULL) "
                              "or (CONDIA_TCE.CDPROJATIV IS NULL) or (CONDIA_TCE.FONGRUPO IS NULL) "
                              "or (CONDIA_TCE.VINGRUPO IS NULL) or (CONDIA_TCE.VINCODIGO_DET IS NULL)) ");
    t.vazios1 = { Fonte, Grupo, Desdobro, V { QStringLiteral("Função"), QStringLiteral("CDFUNCAO"), QStringLiteral("FUNCAO") },
        V { QStringLiteral("SubFunção"), QStringLiteral("CDSUBFUNCAO"), QStringLiteral("SUBFUNCAO") },
        V { QStringLiteral("Programa"), QStringLiteral("CDPROGRAMA"), QStringLiteral("PROGRAMA") },
        V { QStringLiteral("Programa"), QStringLiteral("CDPROJATIV"), QStringLiteral("PROJATIV") }, Conta, Gestora };
    t.selecao2 = t.selecao3 = QStringLiteral(
        "{CAMPO} AS UG, CONDIA_TCE.CDFUNCAO AS FUNCAO, CONDIA_TCE.CDSUBFUNCAO AS SUBFUNCAO, CONDIA_TCE.CDPROGRAMA AS PROGRAMA, "
        "CONDIA_TCE.CDPROJATIV AS PROJATIV, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET AS VINCODIGO, CONDIA_TCE.FONGRUPO, "
        "CONDIA_TCE.BALCO");
    // Nine positions for the nine columns of the select; stage 2 and the sums share both texts and
    // so split the journal in the same way.
    t.agrupa2 = t.agrupa3 = QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9 ");
    // Group and code are printed as one value with a dot: '110' and '000' read "110.000".
    t.linha2 = [](const Linha &l) {
        return QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTÁBIL: ") + S(l, "BALCO")
            + QStringLiteral("; FUNÇÃO: ") + S(l, "FUNCAO") + QStringLiteral("; SUBFUNÇÃO: ") + S(l, "SUBFUNCAO")
            + QStringLiteral("; PROGRAMA: ") + S(l, "PROGRAMA") + QStringLiteral("; PROJATIV: ") + S(l, "PROJATIV")
            + QStringLiteral("; FONTE: ") + S(l, "FONGRUPO") + QStringLiteral("; VINCULO: ") + S(l, "VINGRUPO")
            + QLatin1Char('.') + S(l, "VINCODIGO") + QStringLiteral(" == SALDO: ") + S(l, "SALDO");
    };
    // The nine aliases in select order.
    t.chaveAbertura = { QStringLiteral("UG"), QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"), QStringLiteral("PROGRAMA"),
        QStringLiteral("PROJATIV"), QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"), QStringLiteral("FONGRUPO"),
        QStringLiteral("BALCO") };
    // Eight names stand against nine columns, because VINGRUPO and VINCODIGO are represented by
    // the single field CODIGOAPLICACAO. PROJATIV appears as ACAO.
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV"), QStringLiteral("FUNCAO"),
        QStringLiteral("SUBFUNCAO"), QStringLiteral("PROGRAMA"), QStringLiteral("ACAO"), QStringLiteral("FONTERECURSOS"),
        QStringLiteral("CODIGOAPLICACAO") };
    // The two helpers share one prefix, so their messages open alike. Together they have to leave
    // in l the classification, source and code fields that the continuity key, the identification
    // and the element read.
    t.chaves = [](MotorTag &m, const Linha &d, Linha &l) {
        const QString prefixo = QStringLiteral("(31)TRANSFERENCIAPREVIDENCIARIA - ERRO: ");
        ClassificacaoFuncional(m, d, l, prefixo);
        FonteECodigoInformados(m, d, l, prefixo);
    };
    t.identifica = Identifica(QStringLiteral("TRANSFERENCIAPREVIDENCIARIA(31): "), QStringLiteral("PARA A "), [](const Linha &l) {
        return QStringLiteral("TRANSF. PREVIDÊNCIARIA >= FUNÇÃO: ") + S(l, "FUNCAO") + QStringLiteral(", SUBFUNÇÃO: ")
            + S(l, "SUBFUNCAO") + QStringLiteral(", PROGRAMA: ") + S(l, "PROGRAMA") + QStringLiteral(", AÇÃO: ") + S(l, "ACAO")
            + QStringLiteral(", CÓDIGO DE APLICAÇÃO: ") + S(l, "CODIGOAPLICACAO") + QStringLiteral(",FONTE DE RECURSO: ")
            + S(l, "FONTERECURSOS") + Entidade(l);
    });
    t.prefixoDiferenca = QStringLiteral("TRANSFERENCIAPREVIDENCIARIA(31): ");
    t.erroGravacao = QStringLiteral(
        "TRANSFERENCIAPREVIDENCIARIA(31): ERRO AO GRAVAR A TABELA DE TRANSF. PREVIDÊNCIARIA (ADP_CCR_TRANSFPREVIDENC)!");
    // Adds one entry to the list of this tag for the row. The functional and source helpers take
    // the entry itself, since those fields sit directly on it, whereas the movement is a child
    // element.
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        auto e = cc->Get_TransferenciaPrevidenciaria()->Add();
        e->Set_Entidade(Inteiro(l, QStringLiteral("ENTIDADE_TRESKA")));
        EscreveFuncional(e, l);
        EscreveFonteECodigo(e, l);
        e->Set_ContaContabil(S(l, "CONTACONTABIL"));
        EscreveMovimento(e->Get_MovimentoContabil(), l);
    };
    return t;
}

// The smallest key of the group: entity, granting body and account. Lines that differ in anything
// else, such as the fund source, are summed into one current account.
DefinicaoTag tag32()
{
    DefinicaoTag t = transferencia(32, "ADP_CCR_ORGAOCONCESSOR", "(32)OrgaoConcessor", "ORGAOCONCESSOR");
    t.selecao1 = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.ORGAOCONCESSOR, CONDIA_TCE.BALCO");
    t.nulos1 = QStringLiteral("((CONDIA_TCE.BALCO IS null) or (CONDIA_TCE.ug IS NULL) or (CONDIA_TCE.ORGAOCONCESSOR IS NULL)) ");
    t.vazios1 = { Concessor, Conta, Gestora };
    t.selecao2 = t.selecao3 = QStringLiteral("{CAMPO} AS UG, CONDIA_TCE.ORGAOCONCESSOR, CONDIA_TCE.BALCO");
    // Three positions, for UG, ORGAOCONCESSOR and BALCO.
    t.agrupa2 = t.agrupa3 = QStringLiteral("GROUP BY 1,2,3 ");
    t.linha2 = [](const Linha &l) {
        return QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTÁBIL: ") + S(l, "BALCO")
            + QStringLiteral("; ORGÃO CONCESSOR: ") + S(l, "ORGAOCONCESSOR") + QStringLiteral(" == SALDO: ") + S(l, "SALDO");
    };
    t.chaveAbertura = { QStringLiteral("UG"), QStringLiteral("ORGAOCONCESSOR"), QStringLiteral("BALCO") };
    // The granting body is called ORGAO in the output row, the name chaves passes as the target
    // below.
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV"), QStringLiteral("ORGAO") };
    // The granting body follows the receiving-body rule of tag 30.
    t.chaves = [](MotorTag &m, const Linha &d, Linha &l) {
        PreencheInteiro(m, d, l, "ORGAOCONCESSOR", CampoVazio(QStringLiteral("(32)ORGÃOCONCESSOR - ERRO: "), QStringLiteral("ORGAOCONCESSOR")),
            QStringLiteral("ORGAO"));
    };
    t.identifica = Identifica(QStringLiteral("ORGAOCONCESSOR(32): "), QStringLiteral("PARA O "), [](const Linha &l) {
        return QStringLiteral("ORGÃO CONCESSOR >= ORGÃO: ") + S(l, "ORGAO") + Entidade(l);
    });
    t.prefixoDiferenca = QStringLiteral("ORGAOCONCESSOR(32): ");
    t.erroGravacao = QStringLiteral("ORGAOCONCESSOR(32): ERRO AO GRAVAR A TABELA DE ORGÃO CONCESSOR (ADP_CCR_ORGAOCONCESSOR)!");
    // Reads the body back as ORGAO, not under its journal name.
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        auto e = cc->Get_OrgaoConcessor()->Add();
        e->Set_Entidade(Inteiro(l, QStringLiteral("ENTIDADE_TRESKA")));
        e->Set_Orgao(Inteiro(l, QStringLiteral("ORGAO")));
        e->Set_ContaContabil(S(l, "CONTACONTABIL"));
        EscreveMovimento(e->Get_MovimentoContabil(), l);
    };
    // Asked before the opening sums are read.
    t.cancela = DefinicaoTag::Cancela::AposEtapa2;
    return t;
}

// The two bodies of a schedule line (body rule), then the fund source.
void Orgaos(MotorTag &m, const Linha &d, Linha &l, const QString &prefixo)
{
    // No target name is passed for the two bodies, and the later code reads them from l under the
    // column's own name; tag 32 passes ORGAO instead. Tags 33 and 34 both call this before they
    // take the application code.
    PreencheInteiro(m, d, l, "ORGAOCONCESSOR", CampoVazio(prefixo, QStringLiteral("ORGAOCONCESSOR")));
    PreencheInteiro(m, d, l, "ORGAORECEBEDOR", CampoVazio(prefixo, QStringLiteral("ORGAORECEBEDOR")));
    FonteRecursosInteira(m, d, l, CampoVazio(prefixo, QStringLiteral("FONGRUPO")));
}

// The head of a schedule entry: entity, the two bodies, fund source and code.
template <class E> void EscreveCronograma(const xmlbind::Ref<E> &e, const Linha &l)
{
    // A template because tags 33 and 34 have different entry types with the same setters. Month,
    // account and movement stay with the callers, as the month field has another name in each tag.
    e->Set_Entidade(Inteiro(l, QStringLiteral("ENTIDADE_TRESKA")));
    e->Set_OrgaoConcessor(Inteiro(l, QStringLiteral("ORGAOCONCESSOR")));
    e->Set_OrgaoRecebedor(Inteiro(l, QStringLiteral("ORGAORECEBEDOR")));
    EscreveFonteECodigo(e, l);
}

QString OrgaosDescritos(const Linha &l, bool vinculo)
{
    // Ends with the label of the month and no value, so the caller must append the month at once:
    // tag 33 takes it from MESCROTRANFIN, tag 34 from MESCROTRANPREV. The flag leaves the
    // application code out where it is not part of the key.
    return QStringLiteral("ORGÃO CONCESSOR: ") + S(l, "ORGAOCONCESSOR") + QStringLiteral(", ORGÃO RECEBEDOR: ")
        + S(l, "ORGAORECEBEDOR")
        + (vinculo ? QStringLiteral(", CÓDIGO DE APLICAÇÃO: ") + S(l, "CODIGOAPLICACAO") : QString())
        + QStringLiteral(", FONTE DE RECURSO: ") + S(l, "FONTERECURSOS") + QStringLiteral(", MÊS REF.: ");
}

// One current account per pair of bodies, fund source, application code and reference month. The
// month is that of the schedule line, so one pair of bodies with lines for months 3 and 4 gives
// two accounts.
DefinicaoTag tag33()
{
    DefinicaoTag t = transferencia(33, "ADP_CCR_CROTRANFIN", "(33)CronogramaTransferenciasFinanceiras",
        "CRONOGRAMATRANSFERENCIASFINANCEIRAS");
    t.selecao1 = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.ORGAOCONCESSOR, CONDIA_TCE.ORGAORECEBEDOR, CONDIA_TCE.VINGRUPO, "
                                "CONDIA_TCE.VINCODIGO_DET AS VINCODIGO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.MES, CONDIA_TCE.BALCO");
    // Group and code are not tested, because VinculoPadrao turns their nulls into '000' when the
    // later stages select them.
    t.nulos1 = QStringLiteral("((CONDIA_TCE.BALCO IS null) or (CONDIA_TCE.ug IS NULL) or (CONDIA_TCE.FONGRUPO IS NULL) "
                              "or (CONDIA_TCE.MES IS NULL) or (CONDIA_TCE.ORGAORECEBEDOR IS NULL) "
                              "or (CONDIA_TCE.ORGAOCONCESSOR IS NULL)) ");
    t.vazios1 = { Concessor, Recebedor, Grupo, Desdobro, Fonte, MesRef, Conta, Gestora };
    // VinculoPadrao brings two columns and its closing comma, which is why the next text starts
    // directly with a column.
    t.selecao2 = t.selecao3 = QStringLiteral("{CAMPO} AS UG, ") + VinculoPadrao
        + QStringLiteral("CONDIA_TCE.FONGRUPO, CONDIA_TCE.ORGAOCONCESSOR, CONDIA_TCE.ORGAORECEBEDOR, CONDIA_TCE.MES, CONDIA_TCE.BALCO");
    // Eight positions, the two columns of VinculoPadrao among them.
    t.agrupa2 = t.agrupa3 = QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8 ");
    t.linha2 = [](const Linha &l) {
        return QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTÁBIL: ") + S(l, "BALCO")
            + QStringLiteral("; ORGÃO CONCESSOR: ") + S(l, "ORGAOCONCESSOR") + QStringLiteral("; ORGÃO RECEBEDOR: ")
            + S(l, "ORGAORECEBEDOR") + QStringLiteral("; MÊS: ") + S(l, "MES") + QStringLiteral("; FONTE: ") + S(l, "FONGRUPO")
            + QStringLiteral("; VINCULO: ") + S(l, "VINGRUPO") + QLatin1Char('.') + S(l, "VINCODIGO")
            + QStringLiteral(" == SALDO: ") + S(l, "SALDO");
    };
    // VINGRUPO and VINCODIGO hold the defaulted values here, since the key reads the aliases and
    // not the journal columns.
    t.chaveAbertura = { QStringLiteral("UG"), QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"), QStringLiteral("FONGRUPO"),
        QStringLiteral("ORGAOCONCESSOR"), QStringLiteral("ORGAORECEBEDOR"), QStringLiteral("MES"), QStringLiteral("BALCO") };
    // MES of the sums becomes MESCROTRANFIN in the output row; key, message and element all use
    // the new name.
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV"), QStringLiteral("ORGAOCONCESSOR"),
        QStringLiteral("ORGAORECEBEDOR"), QStringLiteral("FONTERECURSOS"), QStringLiteral("CODIGOAPLICACAO"),
        QStringLiteral("MESCROTRANFIN") };
    t.chaves = [](MotorTag &m, const Linha &d, Linha &l) {
        const QString prefixo = QStringLiteral("(33)CRONOGRAMATRANSFERENCIAFINANCEIRAS - ERRO: ");
        // Fills both bodies and the fund source; the application code and the month follow
        // separately, as tag 34 treats them differently.
        Orgaos(m, d, l, prefixo);
        CodigoAplicacaoLido(m, d, l, prefixo);
        PreencheInteiro(m, d, l, "MES", prefixo + QStringLiteral("CAMPO \"MES\" DO LOMVIRA NÃO PODE SER VAZIO"),
            QStringLiteral("MESCROTRANFIN"));
    };
    t.identifica = Identifica(QStringLiteral("CRONOGRAMATRANSFERENCIASFINANCEIRAS(33): "), QStringLiteral("PARA O "),
        [](const Linha &l) {
            // The month has to come directly after OrgaosDescritos, whose text stops at its label.
            // The code is always described, being part of this tag's key.
            return QStringLiteral("CRONOGRAMA TRANSF. FINANC. >= ") + OrgaosDescritos(l, true) + S(l, "MESCROTRANFIN") + Entidade(l);
        });
    t.prefixoDiferenca = QStringLiteral("CRONOGRAMATRANSFERENCIASFINANCEIRAS(33): ");
    t.erroGravacao = QStringLiteral("CRONOGRAMATRANSFERENCIASFINANCEIRAS(33): ERRO AO GRAVAR A TABELA DE CRONOGRAMA DE TRANSF. "
                                    "FINANCEIRA (ADP_CCR_CROTRANFIN)!");
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        auto e = cc->Get_CronogramaTransferenciasFinanceiras()->Add();
        EscreveCronograma(e, l);
        // Gives the schedule's own month, taken from the key and not from the run.
        e->Set_Mes(Inteiro(l, QStringLiteral("MESCROTRANFIN")));
        e->Set_ContaContabil(S(l, "CONTACONTABIL"));
        EscreveMovimento(e->Get_MovimentoContabil(), l);
    };
    return t;
}

// Builds one of two shapes: with the flag, group and code split the accounts; without it, lines
// that differ only in them are summed together. Select, grouping, both keys, the lambdas and the
// list of empty fields must follow the flag together. The keys also take the contribution code and
// the exercise of competence.
DefinicaoTag tag34(bool vinculo)
{
    DefinicaoTag t = transferencia(34, "ADP_CCR_CROTRANPREV", "(34)CronogramaTransferenciasPrevidenciarias",
        "CRONOGRAMATRANSFERENCIAPREVIDENCIARIA");
    t.selecao1 = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.ORGAOCONCESSOR, CONDIA_TCE.ORGAORECEBEDOR, CONDIA_TCE.VINGRUPO, "
                                "CONDIA_TCE.VINCODIGO_DET AS VINCODIGO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.MES, CONDIA_TCE.ANO_DOC, "
                                "CONDIA_TCE.BALCO");
    // A null document year must be reported here, because the CASE in the sums would not show it:
    // comparing null with the exercise is not true, so such a line would fall to '00' like one of
    // the current year.
    t.nulos1 = QStringLiteral("((CONDIA_TCE.BALCO IS null) or (CONDIA_TCE.ug IS NULL) or (CONDIA_TCE.FONGRUPO IS NULL) "
                              "or (CONDIA_TCE.ANO_DOC IS NULL) or (CONDIA_TCE.MES IS NULL) "
                              "or (CONDIA_TCE.ORGAORECEBEDOR IS NULL) or (CONDIA_TCE.ORGAOCONCESSOR IS NULL)) ");
    t.vazios1 = { Concessor, Recebedor };
    // Placed between the bodies and the fund source, so the order of the entries matches tag 33
    // when the flag is set.
    if (vinculo)
        t.vazios1 += { Grupo, Desdobro };
    t.vazios1 += { Fonte, MesRef, V { QStringLiteral("Ano de Referência"), QStringLiteral("ANO_DOC"), QStringLiteral("ANO_DOC") },
        Conta, Gestora };
    // No zeroed-detail check: stage 2 has no select list.
    // The client's exercise joined once, so that the exercise of competence can be grouped on.
    t.juncoes = ComEmpresa + QStringLiteral("CROSS JOIN (SELECT FIRST 1 MEXER FROM CADCLI) EXERCICIO ");
    // The document year enters the key only through the exercise of competence: the sums group by that,
    // so the lines of one key with several other years give one row and one opening.
    t.selecao3 = QStringLiteral("{CAMPO} AS UG, ") + (vinculo ? VinculoPadrao : QString())
        + QStringLiteral("CONDIA_TCE.FONGRUPO, CONDIA_TCE.ORGAOCONCESSOR, CONDIA_TCE.ORGAORECEBEDOR, CONDIA_TCE.MES, "
                         "COALESCE(CONDIA_TCE.CODCONTRIBUICAO, '04') AS CODCONTRIBUICAO, "
                         "CASE WHEN CONDIA_TCE.ANO_DOC <> EXERCICIO.MEXER THEN '01' ELSE '00' END AS EXERC_COMPET, "
                         "CONDIA_TCE.BALCO");
    // Ten positions with group and code, eight without. With an exercise of 2024, lines of 2022
    // and 2023 both get '01' and share one group, while those of 2024 get '00'. Grouping on
    // ANO_DOC itself would split the first two again.
    t.agrupa3 = vinculo ? QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10 ") : QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8 ");
    t.chaveAbertura = { QStringLiteral("UG") };
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV"), QStringLiteral("ORGAOCONCESSOR"),
        QStringLiteral("ORGAORECEBEDOR"), QStringLiteral("FONTERECURSOS") };
    // Both keys gain the code under the same condition as the select; naming VINGRUPO without the
    // flag would refer to a column the sums do not return.
    if (vinculo) {
        t.chaveAbertura += { QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO") };
        t.chaveContinuidade << QStringLiteral("CODIGOAPLICACAO");
    }
    // Continues in select order. ANO_DOC is absent on purpose of the grouping, with EXERC_COMPET
    // standing in its place.
    t.chaveAbertura += { QStringLiteral("FONGRUPO"), QStringLiteral("ORGAOCONCESSOR"), QStringLiteral("ORGAORECEBEDOR"),
        QStringLiteral("MES"), QStringLiteral("CODCONTRIBUICAO"), QStringLiteral("EXERC_COMPET"), QStringLiteral("BALCO") };
    // The renamed forms of MES, CODCONTRIBUICAO and EXERC_COMPET, as chaves writes them below.
    t.chaveContinuidade += { QStringLiteral("MESCROTRANPREV"), QStringLiteral("CODIGOCONTRIBUICAO"),
        QStringLiteral("EXERCICIOCOMPETENCIA") };
    // The flag is copied into the lambda, so the two stored variants keep their own behaviour.
    t.chaves = [vinculo](MotorTag &m, const Linha &d, Linha &l) {
        const QString prefixo = QStringLiteral("(34)CRONOGRAMATRANSFPREV  - ERRO: ");
        Orgaos(m, d, l, prefixo);
        if (vinculo)
            CodigoAplicacaoLido(m, d, l, prefixo);
        // The select has already replaced a null contribution code with '04', so a null in the
        // journal reaches this point as that code.
        TextoLido(m, d, l, "CODCONTRIBUICAO", QStringLiteral("CODIGOCONTRIBUICAO"), prefixo);
        // The CASE yields '01' or '00' and nothing else, so this field has a value in every summed
        // row.
        TextoLido(m, d, l, "EXERC_COMPET", QStringLiteral("EXERCICIOCOMPETENCIA"), prefixo);
        PreencheInteiro(m, d, l, "MES", CampoVazio(prefixo, QStringLiteral("MES")), QStringLiteral("MESCROTRANPREV"));
    };
    t.identifica = Identifica(QStringLiteral("CRONOGRAMATRANSFERENCIASPREVIDENCIARIAS(34): "), QStringLiteral("PARA O "),
        [vinculo](const Linha &l) {
            // The month completes the text of OrgaosDescritos, then the exercise of competence is
            // added, since two rows may differ in it alone.
            return QStringLiteral("CRONOGRAMA TRANSF. PREV. >= ") + OrgaosDescritos(l, vinculo) + S(l, "MESCROTRANPREV")
                + QStringLiteral(", EXERCICIO COMPETENCIA : ") + S(l, "EXERCICIOCOMPETENCIA") + Entidade(l);
        });
    t.prefixoDiferenca = QStringLiteral("CRONOGRAMATRANSFERENCIASPREVIDENCIARIAS(34): ");
    t.erroGravacao = QStringLiteral("CRONOGRAMATRANSFERENCIASPREVIDENCIARIAS(34): ERRO AO GRAVAR A TABELA DE CRONOGRAMA DE "
                                    "TRANSF. PREVID.(ADP_CCR_CROTRANPREV)!");
    // The head is written by the helper shared with tag 33; contribution code and exercise of
    // competence exist in this tag's entry only.
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        auto e = cc->Get_CronogramaTransferenciasPrevidenciarias()->Add();
        EscreveCronograma(e, l);
        // The contribution code goes out as an integer, so '04' becomes 4, while the exercise of
        // competence stays text and keeps its leading zero.
        e->Set_CodigoContribuicao(Inteiro(l, QStringLiteral("CODIGOCONTRIBUICAO")));
        e->Set_ExercicioCompetencia(S(l, "EXERCICIOCOMPETENCIA"));
        e->Set_Mes(Inteiro(l, QStringLiteral("MESCROTRANPREV")));
        e->Set_ContaContabil(S(l, "CONTACONTABIL"));
        EscreveMovimento(e->Get_MovimentoContabil(), l);
    };
    return t;
}

} // namespace

const DefinicaoTag &Tag31TransferenciaPrevidenciaria()
{
    // Built on the first call, not at program start, because the builder reads the constants at
    // the top, which are themselves set up at start. It should therefore not be called while
    // another file's static objects are still being initialised.
    static const DefinicaoTag t = tag31();
    return t;
}

const DefinicaoTag &Tag32OrgaoConcessor()
{
    static const DefinicaoTag t = tag32();
    return t;
}

const DefinicaoTag &Tag33CronogramaTransferenciasFinanceiras()
{
    static const DefinicaoTag t = tag33();
    return t;
}

const DefinicaoTag &Tag34CronogramaTransferenciasPrevidenciarias(const ContextoContasCorrentes &ctx)
{
    // Both variants are built on the first call, whichever is asked for, and the context picks one
    // at each call. Two runs with different settings thus get the right definition in one session,
    // but a reference kept from an earlier call does not follow a later change of VincTreska.
    static const DefinicaoTag com = tag34(true), sem = tag34(false);
    return ctx.VincTreska ? com : sem;
}
