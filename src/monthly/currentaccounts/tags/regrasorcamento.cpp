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
    Preenche(m, d, l, coluna, para.isEmpty() ? QLatin1String(coluna) : para, S(d, coluna).toInt(), mensagem);
}

void UnidadesOrcamentarias(MotorTag &m, const Linha &d, Linha &l, const QString &nome)
{
    const QString cti = nome + QStringLiteral(" - ERRO: CAMPO \"COD. TRESKA\" DA ");
    const QString nci = QStringLiteral(" NÃO INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!!");
    PreencheInteiro(m, d, l, "ORGAO", cti + QStringLiteral("ENTIDADE ") + S(d, "UG") + nci);
    PreencheInteiro(m, d, l, "UO", cti + QStringLiteral("UNIDADE ORÇAMENTÁRIA") + nci);
    PreencheInteiro(m, d, l, "UE", cti + QStringLiteral("UNIDADE EXECUTORA") + nci);
}

void ClassificacaoFuncional(MotorTag &m, const Linha &d, Linha &l, const QString &prefixo)
{
    struct Regra
    {
        const char *coluna, *para;
    };
    for (const Regra &r : { Regra { "FUNCAO", "FUNCAO" }, Regra { "SUBFUNCAO", "SUBFUNCAO" }, Regra { "PROGRAMA", "PROGRAMA" },
             Regra { "PROJATIV", "ACAO" } })
        Preenche(m, d, l, r.coluna, QLatin1String(r.para), Bruto(d, r.coluna), CampoVazio(prefixo, QLatin1String(r.coluna)));
}

void FonteRecursosInteira(MotorTag &m, const Linha &d, Linha &l, const QString &prefixo)
{
    // A text of blanks holds no number: it is as missing as an empty one.
    Preenche(m, d, l, "FONGRUPO", QStringLiteral("FONTERECURSOS"), DoisDigitos(Bruto(d, "FONGRUPO")),
        CampoVazio(prefixo, QStringLiteral("FONGRUPO")));
}

void CodigoAplicacaoObrigatorio(MotorTag &m, const Linha &d, Linha &l, const QString &prefixo)
{
    const QString g = Bruto(d, "VINGRUPO"), c = Bruto(d, "VINCODIGO");
    if ((g.trimmed() + c.trimmed()).isEmpty()) {
        m.erro(prefixo + QStringLiteral("CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO LOMVIRA NÃO PODE SER VAZIO"));
        return;
    }
    if (!m.dm().VERIFICA_CODIGO_APLICACAO(g, prefixo))
        m.contexto().ErroTag = true;
    if (!m.dm().VERIFICA_DESDOBRO_CODIGO_APLICACAO(g, c, prefixo))
        m.contexto().ErroTag = true;
    l.insert(QStringLiteral("CODIGOAPLICACAO"), CodigoAplicacaoDe(g, c));
}

QString CodigoAplicacaoEscrito(const Linha &l)
{
    const QString codigo = S(l, "CODIGOAPLICACAO");
    return codigo.isEmpty() ? QString() : TrataCodigoAplicacao(codigo);
}
