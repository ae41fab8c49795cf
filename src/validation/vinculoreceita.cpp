// Links between revenue codes and the application-code groups (and, in "GO", source components)
// that money from that revenue may carry, kept by the chart-of-accounts base in TABRECEITA_FONTE.
#include "validation/verificacoescadastro.h"

#include "validation/conversao.h"

#include "db/query.h"
#include "shell/generalfunctions.h"

namespace {

// Doubles each single quote before quoting, so the value stays one SQL text literal when it is
// pasted into a condition.
QString literal(const QString &valor)
{
    QString v = valor;
    v.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

} // namespace

bool TVerificacoesCadastro::VerificaCamaraConfigurada()
{
    // With no chamber configured the answer is false even if CGC is empty too; without the isEmpty
    // test two empty texts would count as a match.
    const QString camara = CNPJCamaraConfigurada();
    if (camara.isEmpty() || CGC != camara)
        return false;
    return ano() <= 2017;
}

bool TVerificacoesCadastro::utilizaVinculoReceitaFonte()
{
    if (UF == QLatin1String("GO"))
        return true;
    return UF == QLatin1String("MG") && !VerificaCamaraConfigurada();
}

// Builds the list of linked codes, such as "100, 118", from the rows whose revenue code starts
// with the same digits as Codre. In "MG" the first 8 digits count, in "GO" the first 7; codes
// starting with 9 but not 999 use 10 and 8. In "GO" the digits 11125011 search for 1112501%. Any
// other state, or the configured chamber, leaves the prefix empty and gets an empty text before
// the chart base is opened.
QString TVerificacoesCadastro::RetornaFiltroVincReceita(const QString &Codre, const QString &campoSQL,
    const QString &campoFonteRetorno, const QStringList *filtros)
{
    QString resultado;
    const QString digitos = SoNumeros(Codre);
    const bool comecaCom9 = digitos.startsWith(QLatin1Char('9')) && !digitos.startsWith(QLatin1String("999"));
    QString prefixo;
    QString condicao;
    QVariantMap valores;
    if (UF == QLatin1String("MG") && !VerificaCamaraConfigurada()) {
        prefixo = digitos.left(comecaCom9 ? 10 : 8);
    } else if (UF == QLatin1String("GO")) {
        prefixo = digitos.left(comecaCom9 ? 8 : 7);
        if (filtros) {
            // Entries have the form name=value. One without "=", with a blank value or with a name
            // other than FRG and FRC adds no condition. Parameters are named by the count so far,
            // F0 then F1, so two entries never share one.
            for (const QString &entrada : *filtros) {
                const qsizetype igual = entrada.indexOf(QLatin1Char('='));
                const QString nome = igual < 0 ? entrada : entrada.left(igual);
                const QString valor = igual < 0 ? QString() : entrada.mid(igual + 1);
                if (Trim(valor).isEmpty() || (nome != QLatin1String("FRG") && nome != QLatin1String("FRC")))
                    continue;
                // The value goes to the server bound; the column name is one of the two above.
                const QString parametro = QStringLiteral("F%1").arg(valores.size());
                condicao += QStringLiteral(" AND (") + nome + QStringLiteral(" LIKE CAST(:") + parametro
                    + QStringLiteral(" AS VARCHAR(255))) ");
                valores.insert(parametro, valor + QLatin1Char('%'));
            }
        }
    }
    if (Trim(prefixo).isEmpty())
        return resultado;

    // qrx is shared with the other methods, so it must return to Conexao on every exit, including
    // an exception from open(). The guard stands before abre() so that a failed connection is
    // covered too, and it closes the dataset before the connection it reads from.
    struct Restaura
    {
        TVerificacoesCadastro *c;
        ~Restaura()
        {
            c->qrx->close();
            c->ConexaoPCASP->close();
            c->qrx->setConnection(c->Conexao.get());
        }
    } restaura{ this };

    abre(*ConexaoPCASP, m_bancoPCASP);
    qrx->close();
    qrx->setConnection(ConexaoPCASP.get());
    qrx->setCommandText(QStringLiteral("select distinct ") + campoSQL + QLatin1Char(' ')
        + QStringLiteral("from TABRECEITA_FONTE ")
        + QStringLiteral("where (replace (codre, '.', '') like CAST(:CODRE AS VARCHAR(255))) ")
        + QStringLiteral("  and exercicio = CAST(:EXERCICIO AS VARCHAR(255))") + QStringLiteral("  and uf = CAST(:UF AS VARCHAR(255))")
        + QLatin1Char(' ') + QStringLiteral("  and fonte_origem <> 'S' ") + condicao
        + QStringLiteral("order by exercicio, uf, codre, frg, frc, vingrupo "));
    qrx->bind(QStringLiteral("CODRE"), prefixo + QLatin1Char('%'));
    qrx->bind(QStringLiteral("EXERCICIO"), Mexer);
    qrx->bind(QStringLiteral("UF"), UF);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        qrx->bind(it.key(), it.value());
    qrx->open();
    // A blank row adds neither value nor separator. The separator is written after next(), once it
    // is known that another row follows.
    while (!qrx->eof()) {
        const QString valor = qrx->field(campoFonteRetorno).asString();
        const bool temValor = !Trim(valor).isEmpty();
        if (temValor)
            resultado += valor;
        qrx->next();
        if (temValor && !qrx->eof())
            resultado += QStringLiteral(", ");
    }
    return resultado;
}

// Turns the list into an SQL condition that starts with AND. For campoSQL VINGRUPO, "100, 118"
// becomes AND ((VINGRUPO LIKE '100%') OR (VINGRUPO LIKE '118%')). An empty result means no
// restriction: a blank argument, no links found, or VINGRUPO in "GO".
QString TVerificacoesCadastro::montaFiltroVinculoReceitaFonte(const QString &campoSQL, const QString &Codre,
    const QString &campoFonteRetorno, const QStringList *filtros)
{
    QString resultado;
    if (UF == QLatin1String("GO") && Trim(campoFonteRetorno).toUpper() == QLatin1String("VINGRUPO"))
        return resultado;
    if (Trim(campoSQL).isEmpty() || Trim(Codre).isEmpty() || Trim(campoFonteRetorno).isEmpty())
        return resultado;
    const QString lista = RetornaFiltroVincReceita(Codre, campoFonteRetorno, campoFonteRetorno, filtros);
    if (Trim(lista).isEmpty())
        return resultado;
    for (const QString &parte : lista.split(QLatin1Char(','))) {
        const QString digitos = SoNumeros(parte);
        // A piece without digits would become LIKE '%' and let every non-null value through.
        if (digitos.isEmpty())
            continue;
        resultado += resultado.isEmpty() ? QStringLiteral(" AND (") : QStringLiteral(" OR ");
        resultado += QLatin1Char('(') + campoSQL + QStringLiteral(" LIKE ") + literal(digitos + QLatin1Char('%'))
            + QLatin1Char(')');
    }
    if (!Trim(resultado).isEmpty())
        resultado += QStringLiteral(") ");
    return resultado;
}

// A source passes if it starts with one of the linked codes: "1181" passes against "100, 118"
// because of 118. Where there is nothing to compare with, because an argument is blank or no link
// is recorded, the answer is true, matching the empty condition of montaFiltroVinculoReceitaFonte.
bool TVerificacoesCadastro::validaVinculoReceitaFonte(const QString &Codre, const QString &fonte,
    const QString &campoFonteRetorno, const QStringList *filtros)
{
    if (UF == QLatin1String("GO") && Trim(campoFonteRetorno).toUpper() == QLatin1String("VINGRUPO"))
        return true;
    if (Trim(Codre).isEmpty() || Trim(fonte).isEmpty() || Trim(campoFonteRetorno).isEmpty())
        return true;
    const QString lista = RetornaFiltroVincReceita(Codre, campoFonteRetorno, campoFonteRetorno, filtros);
    if (Trim(lista).isEmpty())
        return true;
    const QString f = Trim(fonte);
    for (const QString &parte : lista.split(QLatin1Char(',')))
        if (f.startsWith(SoNumeros(parte)))
            return true;
    return false;
}
