/*
 * Turns the budget columns of a journal row into keys of the stored row, logging an error for each
 * blank column and carrying on, so one row can report several. Integers and the functional
 * classification both pass through Preenche, while fund and application code go on to the rules in
 * regras.cpp. CodigoAplicacaoEscrito serves the later step, when the stored row is written out.
 */
#include "monthly/currentaccounts/tags/regrasorcamento.h"

#include "monthly/generator/tdmmensais.h"

#include "shell/generalfunctions.h"

QString CampoVazio(const QString &prefixo, const QString &campo)
{
    return prefixo + QStringLiteral("CAMPO \"") + campo + QStringLiteral("\" DO LOMVIRA NÃO PODE SER VAZIO!!!");
}

void Preenche(MotorTag &m, const Linha &d, Linha &l, const char *coluna, const QString &para, const QVariant &valor,
    const QString &mensagem)
{
    if (S(d, coluna).isEmpty())
        m.erro(mensagem);
    else
        l.insert(para, valor);
}

void PreencheInteiro(MotorTag &m, const Linha &d, Linha &l, const char *coluna, const QString &mensagem, const QString &para)
{
    // The conversion runs before the blank test: an empty column gives 0 here, which Preenche
    // drops.
    Preenche(m, d, l, coluna, para.isEmpty() ? QLatin1String(coluna) : para, S(d, coluna).toInt(), mensagem);
}

void ClassificacaoFuncional(MotorTag &m, const Linha &d, Linha &l, const QString &prefixo)
{
    struct Regra
    {
        const char *coluna, *para;
    };
    // PROJATIV alone changes name, to ACAO; its error still shows PROJATIV.
    for (const Regra &r : { Regra { "FUNCAO", "FUNCAO" }, Regra { "SUBFUNCAO", "SUBFUNCAO" }, Regra { "PROGRAMA", "PROGRAMA" },
             Regra { "PROJATIV", "ACAO" } })
        Preenche(m, d, l, r.coluna, QLatin1String(r.para), Bruto(d, r.coluna), CampoVazio(prefixo, QLatin1String(r.coluna)));
}

void FonteECodigoInformados(MotorTag &m, const Linha &d, Linha &l, const QString &prefixo)
{
    FonteRecursosInteira(m, d, l, CampoVazio(prefixo, QStringLiteral("FONGRUPO")));
    CodigoAplicacaoInformado(m, d, l, prefixo, prefixo,
        prefixo + QStringLiteral("CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO LOMVIRA NÃO PODE SER VAZIO"));
}

QString CodigoAplicacaoEscrito(const Linha &l)
{
    const QString codigo = S(l, "CODIGOAPLICACAO");
    return codigo.isEmpty() ? QString() : TrataCodigoAplicacao(codigo);
}
