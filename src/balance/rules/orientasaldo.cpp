// Advice lines for an account whose balance is inverted: each case that fits the account's code,
// title and exercise adds its lines, in table order.
#include "balance/rules/validacaobalancete.h"

#include "shell/generalfunctions.h"

#include <functional>

namespace {

// Chooses advice text for an inverted account by walking a table of cases, where one function
// decides whether a case fits and a second builds its lines. ORIENTA_SALDO_INVERTIDO is the way
// in: it passes the account code, the title and the exercise to the tests, and appends the lines
// of the fitting cases to the memo. The table is built once and its order is the order of the
// output. This text and the next one are shared by the blocks that print the same-account advice
// as two separate lines.
const char *const Solucao1Conta = "          SOLUÇÃO 1:Verifique se o saldo já inscrito anteriormente encontra-se na mesma "
                                  "conta onde as baixas estão sendo lançadas! ";
const char *const CasoConta = "                    Caso não esteja na mesma conta, faça um lançamento independente "
                              "transferindo o saldo anterior para a mesma conta das baixas!";

// A case keeps its test apart from its text, so the lines are built only after the test has
// passed. A new case needs both functions, because calling an empty std::function throws.
struct Caso
{
    // The three arguments are the same for the whole table; a test leaves unnamed those it does
    // not use. Most look at the code prefix, one at the title, and one combines the code with the
    // exercise.
    std::function<bool(const QString &balco, const QString &titulo, int ano)> aplica;
    // The flag is the context's padrao. It changes the text of the contracts block (8123) and is
    // ignored by the others.
    std::function<QStringList(bool padrao)> linhas;
};

// Each array element becomes one memo line, while adjacent literals without a comma between them
// are joined by the compiler into a single line. A comma lost or added in the table therefore
// changes the number of lines printed, not just the layout of the source.
QStringList textos(std::initializer_list<const char *> l)
{
    QStringList r;
    // The literals hold accented letters as UTF-8 bytes, so they must be decoded as such;
    // QLatin1String would turn an accented letter into two wrong characters.
    for (const char *t : l)
        r << QString::fromUtf8(t);
    return r;
}

const QList<Caso> &casos()
{
    // A function-level static is built on the first call and lives until the program ends, which
    // keeps the returned reference valid. The prefix tests exclude one another, so an account gets
    // at most one block from its code, plus the precatório block if its title asks for it.
    static const QList<Caso> tabela = {
        {[](const QString &b, const QString &, int) { return b.startsWith(QLatin1String("1122")) || b.startsWith(QLatin1String("11211")); },
            [](bool) {
                return textos({"       ---RECONHECER SALDOS INICIAIS DE IPTU A RECEBER-------",
                    "          Indica que o total recebido de IPTU ultrapassou o valor do Saldo inscrito por reconhecimento!",
                    "          SOLUÇÃO:Faça o lançamento \"Independente da execução\" evento \"RECONHECIMENTO POR "
                    "COMPETÊNCIA - CRÉDITOS TRIBUTÁRIOS A RECEBER\""});
            }},
        {[](const QString &b, const QString &, int) { return b.startsWith(QLatin1String("11491")); },
            [](bool) {
                return textos({"       ---RECONHECER SALDOS DE PROVISÃO DE PERDAS DE INVESTIMENTOS DO RPPS-------",
                    "          Indica que o total lançado mês a mês das receitas negativas 1328xxx(rendimento de aplicação "
                    "do RPPS) agrupadas por conta contabil ",
                    "          ultrapassou o valor do Saldo inscrito por reconhecimento das perdas com investimentos do RPPS!",
                    "          SOLUÇÃO:Faça o lançamento \"Independente da execução\" evento \"PROVISÃO PARA PERDAS COM "
                    "INVESTIMENTO DO RPPS-INSCRIÇÃO\""});
            }},
        {[](const QString &b, const QString &, int ano) {
             // The older dívida ativa codes count in 2013 alone, the newer ones from 2014 on. An
             // exercise before 2013 fits neither test and gets no advice from this case.
             const bool antigo = (b.startsWith(QLatin1String("1123")) || b.startsWith(QLatin1String("11241"))) && ano == 2013;
             // mid counts from zero, so this takes the sixth and seventh digits. For 121110400 it
             // yields "04", which passes under 1211, while 121110100 yields "01" and does not. A
             // code too short for that gives a shorter or empty string and fails the comparison.
             const QString nivel = b.mid(5, 2);
             const bool novo = (b.startsWith(QLatin1String("1125")) || b.startsWith(QLatin1String("1126"))
                                   || (b.startsWith(QLatin1String("1211"))
                                       && (nivel == QLatin1String("04") || nivel == QLatin1String("05"))))
                 && ano >= 2014;
             return antigo || novo;
         },
            [](bool) {
                // CAUSA 2 carries its own copy of the same-account advice, joined into one line,
                // as does SOLUÇÃO 1 of the precatório block. A change to the shared constants does
                // not reach these two.
                return textos({"       ---VERIFICAR OU RECONHECER SALDOS INICIAIS DE DÍVIDA ATIVA-------",
                    "          CAUSA 1-Indica que o total recebido de DÍVIDA ATIVA ultrapassou o valor do Saldo inscrito "
                    "por reconhecimento!",
                    "          CAUSA 2:Verifique se o saldo já inscrito anteriormente encontra-se na mesma conta onde as "
                    "baixas estão sendo lançadas! Caso não esteja na mesma conta, faça um lançamento independente "
                    "transferindo o saldo anterior para a mesma conta das baixas!",
                    "          SOLUÇÃO:Faça o lançamento \"Independente da execução\" evento \"DÍVIDA ATIVA - "
                    "TRANSFERENCIA DE LONGO PARA CURTO PRAZO (VICE-VERSA)\" transferindo os saldos iniciais para as "
                    "mesmas contas onde estão sendo lançadas as baixas!"});
            }},
        {[](const QString &b, const QString &, int) { return b.startsWith(QLatin1String("2125")); },
            [](bool) {
                // The two shared constants can stand among the literals because textos takes plain
                // UTF-8 pointers. They remain two entries, so this block prints five lines.
                return textos({"       ---RECONHECER SALDOS A PAGAR DE JUROS E ENCARGOS DA DÍVIDA -------",
                    "          Indica que o total empenhado com JUROS E ENCARGOS (Elemento 21 E 22) ultrapassou o valor do "
                    "Saldo inscrito por reconhecimento!",
                    Solucao1Conta, CasoConta,
                    "          SOLUÇÃO 2:Verifique se foram feitos os lançamento de reconhecimento dos saldos a pagar com "
                    "Juros e Encargos! Caso não tenha feito, faça um lançamento independente inscrevendo os saldos a "
                    "pagar de JUROS e ENCARGOS!"});
            }},
        {[](const QString &b, const QString &, int) { return b.left(9) == QLatin1String("811219901"); },
            [](bool) {
                // The test on the first nine digits accepts longer codes too: 81121990100 passes
                // as 811219901 does, while a code cut to eight digits fails.
                return textos({"       ---RECONHECER SALDOS DE CONVÊNIOS A RECEBER -------",
                    "          Pelo cadastro do convênio no módulo contas será inscrito na conta 811219901 o saldo a "
                    "receber, ",
                    "          e após os recebimentos será transferido da 811219901 para a conta 811219904! ",
                    "          Verifique se o cadastro do convênio esteja correto, caso esteja correto, mas o cadastro é "
                    "de exercícios anteriores,",
                    "          será necessário um lançamendo independente inserindo o saldo a receber do convênio!",
                    "          Indica que o total recebido de convênios ultrapassou o valor do Saldo inscrito por "
                    "reconhecimento!",
                    Solucao1Conta, CasoConta,
                    "          SOLUÇÃO 2:Verifique se foram feitos os lançamento de reconhecimento dos saldos de convênios "
                    "a receber! Caso não tenha feito, faça um lançamento independente no evento \"4.R.16\" inscrevendo os "
                    "saldos de Convênios a Receber!"});
            }},
        {[](const QString &b, const QString &, int) { return b.startsWith(QLatin1String("8122")); },
            [](bool) {
                return textos({"       ---RECONHECER SALDOS INICIAIS DOS AUXILIOS, SUBVENÇOES E CONTRIBUIÇÕES A CONCEDER-------",
                    "          Indica que o total liquidado nos elemento (41,42,43 - Aux. Subvençoes e Contrib.) "
                    "ultrapassou o valor do Saldo inscrito por reconhecimento dos valores a repassar!",
                    "          SOLUÇÃO:Faça o lançamento \"Independente da execução\" evento \"Atos Potenciais Passivo - "
                    "Aux. Subvenções e contribuições - A Executar"});
            }},
        {[](const QString &b, const QString &, int) { return b.startsWith(QLatin1String("8123")); },
            [](bool padrao) {
                // The heading and the cause are common to both variants; the solution is added
                // afterwards. With padrao the block ends in two numbered solutions, four lines in
                // all, and without it in one general line, three in all.
                QStringList l = textos({"       ---RECONHECER SALDOS INICIAIS DOS CONTRATOS -----------------------",
                    "          Indica que o total liquidado nos empenhos com contrato ultrapassou o valor do Saldo inscrito "
                    "por reconhecimento dos valores dos contratos!"});
                if (padrao)
                    l << textos({"          SOLUÇÃO1:Entre no menu \"lançamento de Rotina\" - \"Ajustes de Contratos\" e "
                                 "Ajuste o saldo inicial dos contratos!",
                        "          SOLUÇÃO2:Entre no modulo contas \"Cadastro de Contratos\" e verifique se a conta contabil "
                        "informada no cadastro é a mesma onde está lançado o saldo inicial do contrato no diário!"});
                else
                    l << QStringLiteral("          SOLUÇÃO:Faça o lançamento \"Independente da execução\" ");
                return l;
            }},
        {[](const QString &, const QString &t, int) {
             // The title is stripped by RemoveAcentos and put in upper case before the search,
             // because the word sought is written without an accent and in capitals. It may stand
             // anywhere in the title, and the account code plays no part, so this block can follow
             // one chosen by prefix.
             return RemoveAcentos(t).toUpper().contains(QLatin1String("PRECATORIO"));
         },
            [](bool) {
                return textos({"       ---RECONHECER SALDOS DE PRECATÓRIOS -----------------------",
                    "          Indica que o total empenhado com PRECATÓRIO ultrapassou o valor do Saldo inscrito por "
                    "reconhecimento!",
                    "          SOLUÇÃO 1:Verifique se o saldo já inscrito anteriormente encontra-se na mesma conta onde as "
                    "baixas estão sendo lançadas! Caso não esteja na mesma conta, faça um lançamento independente "
                    "transferindo o saldo anterior para a mesma conta das baixas!",
                    "          SOLUÇÃO 2:Verifique se foram feitos os lançamento de reconhecimento dos saldos a pagar com "
                    "precatórios!Caso não tenha feito, faça um lançamento independente inscrevendo os saldos a pagar de "
                    "precatório!"});
            }},
        {[](const QString &b, const QString &, int) { return b.startsWith(QLatin1String("8323")); },
            [](bool) {
                // Two alternative remedies share this block, parted by a line holding only "ou".
                // The first heading is one long line made of three joined literals.
                return textos({"       ---VERIFICAR SE OS SALDOS INICIAIS DE DÍVIDA ATIVA A RECEBER NO SISTEMA COMPENSADO "
                               "FOI DIVIDIDO ENTRE AS CONTAS \"832310000-Dívida ativa tributária\" e \"832320000-Dívida "
                               "ativa não tributária\")-------",
                    "          SOLUÇÃO:Entre no menu \"Lançamento de Rotina\" \"Verificação e Ajuste <DÍVIDA ATIVA>\" e "
                    "faça as devidas transferencias",
                    "          ou",
                    "       ---RECONHECER SALDOS INICIAIS DE DÍVIDA ATIVA A RECEBER NO SISTEMA COMPENSADO-------",
                    "          Indica que o total recebido de dívida ativa ultrapassou o valor do Saldo inscrito por "
                    "reconhecimento nas contas de controle!",
                    "          SOLUÇÃO:Faça o lançamento \"Independente da execução\" evento \"DIVIDA ATIVA - APENAS CONTAS "
                    "CONTROLE COMPENSADO -  INSCRIÇÃO\""});
            }},
    };
    return tabela;
}

} // namespace

// The exercise and the padrao flag come from the context, so that must be filled before the call.
// An account that fits no case leaves the memo untouched, and the caller gets no sign of it.
void ValidacaoBalancete::ORIENTA_SALDO_INVERTIDO(const QString &balco, const QString &titco)
{
    // The loop does not stop at the first hit. An account 212500000 whose title contains
    // PRECATORIO gets the interest block first and the precatório block after it.
    for (const Caso &c : casos())
        if (c.aplica(balco, titco, m_ctx.exercicio))
            m_memo << c.linhas(m_ctx.padrao);
}
