// The extra-budget source of funds of "SP" from 2021: its codes, whether the suite's parameter
// makes extra-budget records use them, and the checks of one record's components.
#include "validation/verificacoescadastro.h"

#include "shell/generalfunctions.h"

#include <QHash>

namespace {

// Messages by kind of check ("FICHA", "RECEITA", "PAGAMENTO"); another kind has none.
QString porTipo(const QString &tipoValidacao, const char *ficha, const char *receita, const char *pagamento)
{
    // The kind is matched without regard to case, so "ficha" and "FICHA" choose the same message.
    const QString tipo = tipoValidacao.toUpper();
    if (tipo == QLatin1String("FICHA"))
        return QString::fromUtf8(ficha);
    if (tipo == QLatin1String("RECEITA"))
        return QString::fromUtf8(receita);
    if (tipo == QLatin1String("PAGAMENTO"))
        return QString::fromUtf8(pagamento);
    // Callers test for this empty text and then leave msgErro empty, but they still refuse the
    // record.
    return {};
}

// One component of a budget record: the key to its extra code, the label put before that code, and
// the message for each kind of check.
struct ComponenteOrcam
{
    // Passed to Retorna_Fonte_Extra, so it must be spelled like a key there; a component without
    // an extra code is passed over.
    const char *tipo;
    const char *rotulo;
    const char *ficha;
    const char *receita;
    const char *pagamento;
};

// The rows must keep the order of the valores array in Valida_Fonte_Orcam, which pairs them by
// index. The order also decides which component is reported when several hold an extra code: the
// source group comes before the application-code group.
const ComponenteOrcam componentesOrcam[] = {
    { "FONINDUSO", "F.R.Iduso Extra: ", "Não é permitido cadastrar ficha orçamentária com Iduso da Fonte de Recurso Extra! ",
        "Não é permitido lançar receita orçamentária em conta bancária com Iduso da Fonte de Recurso Extra! ",
        "Não é permitido realizar pagamento de empenho orçamentário ou restos em conta bancária com Iduso da Fonte de Recurso Extra! " },
    { "FONGRUPO", "F.R.Grupo Extra: ", "Não é permitido cadastrar ficha orçamentária com Grupo da Fonte de Recurso Extra! ",
        "Não é permitido lançar receita orçamentária em conta bancária com Grupo da Fonte de Recurso Extra! ",
        "Não é permitido realizar pagamento de empenho orçamentário ou restos em conta bancária com Grupo da Fonte de Recurso Extra! " },
    { "FONCODIGO", "F.R.Código Extra: ", "Não é permitido cadastrar ficha orçamentária com Código da Fonte de Recurso Extra! ",
        "Não é permitido lançar receita orçamentária em conta bancária com Código da Fonte de Recurso Extra! ",
        "Não é permitido realizar pagamento de empenho orçamentário ou restos em conta bancária com Código da Fonte de Recurso Extra! " },
    { "FONRO", "F.R.Detalhamento Extra: ",
        "Não é permitido cadastrar ficha orçamentária com Detalhamento da Fonte de Recurso Extra! ",
        "Não é permitido lançar receita orçamentária em conta bancária com Detalhamento da Fonte de Recurso Extra! ",
        "Não é permitido realizar pagamento de empenho orçamentário ou restos em conta bancária com Detalhamento da Fonte de Recurso Extra! " },
    { "VINGRUPO", "C.A.Grupo Extra: ", "Não é permitido cadastrar ficha orçamentária com Grupo do Código de Aplicação Extra! ",
        "Não é permitido lançar receita orçamentária em conta bancária com Grupo do Código de Aplicação Extra! ",
        "Não é permitido realizar pagamento de empenho orçamentário ou restos em conta bancária com Grupo do Código de Aplicação Extra! " },
};

} // namespace

// The gate for the whole file: outside "SP", or before 2021, Retorna_Fonte_Extra gives no code, so
// neither the extra-budget nor the budget check refuses anything.
bool TVerificacoesCadastro::Existe_Fonte_Extra()
{
    return UF == QLatin1String("SP") && ano() >= 2021;
}

// The parameter is read only once the state and year allow it, and only the exact text "S"
// switches the obligation on.
bool TVerificacoesCadastro::Obriga_fonte_extra_tce()
{
    if (!Existe_Fonte_Extra())
        return false;
    return RetornaParametroControleExtra(QStringLiteral("CONTAS"), QStringLiteral("CONTROLE_EXTRA")) == QLatin1String("S");
}

// The key is matched without regard to case, and an unknown key gives an empty text.
// VINGRUPOVINCODIGO is the group followed by the code, "190" and "000" making "190000", so these
// three entries must change together.
QString TVerificacoesCadastro::Retorna_Fonte_Extra(const QString &AtpFonte)
{
    if (!Existe_Fonte_Extra())
        return {};
    static const QHash<QString, QString> extras = { { QStringLiteral("FONGRUPO"), QStringLiteral("19") },
        { QStringLiteral("VINGRUPO"), QStringLiteral("190") }, { QStringLiteral("VINCODIGO"), QStringLiteral("000") },
        { QStringLiteral("VINGRUPOVINCODIGO"), QStringLiteral("190000") } };
    return extras.value(AtpFonte.toUpper());
}

// Passes everything while the parameter does not oblige. Otherwise the texts must be identical:
// "19" passes as FONGRUPO, while "019" or "19 " does not.
bool TVerificacoesCadastro::Fonte_Extra_Valida(const QString &AtpFonte, const QString &AFonte)
{
    if (!Obriga_fonte_extra_tce())
        return true;
    return AFonte == Retorna_Fonte_Extra(AtpFonte);
}

// Checks an extra-budget record, which must carry the extra codes. The source group is tested
// before the application code, so a record wrong in both gets only the message about the group.
// The use identifier, source code and detail take no part.
bool TVerificacoesCadastro::Valida_Fonte_Extra(const QString &foninduso, const QString &FONGRUPO,
    const QString &Foncodigo, const QString &FONRO, const QString &VINGRUPO, const QString &VINCODIGO,
    const QString &tipoValidacao, QString &msgErro)
{
    Q_UNUSED(foninduso);
    Q_UNUSED(Foncodigo);
    Q_UNUSED(FONRO);
    // Cleared before the first return, so a message left by an earlier check never accompanies a
    // pass.
    msgErro.clear();
    if (!Obriga_fonte_extra_tce() || UF != QLatin1String("SP"))
        return true;
    if (!Fonte_Extra_Valida(QStringLiteral("FONGRUPO"), FONGRUPO)) {
        const QString texto = porTipo(tipoValidacao,
            "Conforme parametrizado, nas fichas extras deve ser informado o Grupo da Fonte de Recurso Extra!",
            "Conforme parametrizado, lançamento de receita extra deve ser realizado em conta bancária com o Grupo da Fonte de Recurso Extra!",
            "Conforme parametrizado, pagamento de empenho extra deve ser realizado em conta bancária com o Grupo da Fonte de Recurso Extra!");
        // For an unknown kind of check the record is still refused, but without a message; callers
        // must go by the result, not by whether msgErro is empty.
        if (!texto.isEmpty())
            msgErro = texto + QuebraLinha() + QStringLiteral("F.R.Grupo Extra: ") + Retorna_Fonte_Extra(QStringLiteral("FONGRUPO"));
        return false;
    }
    // Group and code are compared joined: "190" and "000" give "190000" and pass, while "190" and
    // "001" give "190001" and fail.
    if (Fonte_Extra_Valida(QStringLiteral("VINGRUPOVINCODIGO"), VINGRUPO + VINCODIGO))
        return true;
    const QString texto = porTipo(tipoValidacao,
        "Conforme parametrizado, nas fichas extras deve ser informado o Código de Aplicação Extra!",
        "Conforme parametrizado, lançamento de receita extra deve ser realizado em conta bancária com o Código de Aplicação Extra!",
        "Conforme parametrizado, pagamento de empenho extra deve ser realizado em conta bancária com o Código de Aplicação Extra!");
    // The comparison used the joined code, but the user fills in two fields, so the expected
    // values are shown separately.
    if (!texto.isEmpty())
        msgErro = texto + QuebraLinha() + QStringLiteral("C.A.Grupo Extra: ") + Retorna_Fonte_Extra(QStringLiteral("VINGRUPO"))
            + QStringLiteral(" e C.A.Código Extra: ") + Retorna_Fonte_Extra(QStringLiteral("VINCODIGO"));
    return false;
}

// The reverse of Valida_Fonte_Extra: a budget record must not carry an extra code. It does not ask
// Obriga_fonte_extra_tce, so in "SP" from 2021 it refuses such codes even when the parameter is
// off. VINCODIGO takes no part; the application code is judged by its group alone.
bool TVerificacoesCadastro::Valida_Fonte_Orcam(const QString &foninduso, const QString &FONGRUPO,
    const QString &Foncodigo, const QString &FONRO, const QString &VINGRUPO, const QString &VINCODIGO,
    const QString &tipoValidacao, QString &msgErro)
{
    Q_UNUSED(VINCODIGO);
    msgErro.clear();
    // Parallel to componentesOrcam. A component added to one must be added at the same place in
    // the other, and the loop limit of 5 raised with them.
    const QString *valores[] = { &foninduso, &FONGRUPO, &Foncodigo, &FONRO, &VINGRUPO };
    for (int i = 0; i < 5; ++i) {
        const ComponenteOrcam &c = componentesOrcam[i];
        const QString extra = Retorna_Fonte_Extra(QString::fromLatin1(c.tipo)).trimmed();
        // An empty extra code means the component has none, or that the state or year has no extra
        // source. Without this test an empty field would equal the empty code and be refused. With
        // codes present, FONGRUPO "19" or VINGRUPO "190" stops the record.
        if (extra.isEmpty() || extra != *valores[i])
            continue;
        const QString texto = porTipo(tipoValidacao, c.ficha, c.receita, c.pagamento);
        if (!texto.isEmpty())
            msgErro = texto + QuebraLinha() + QString::fromUtf8(c.rotulo) + extra;
        return false;
    }
    return true;
}
