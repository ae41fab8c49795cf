/*
 * Derives account lengths, search prefixes and court codes for the balance routines, as free
 * functions that keep no state of their own. Length and level count come from the data module DM
 * when it exists and are otherwise counted from the mask text; zero-filling builds on that length,
 * prefix cleaning on the mask itself. The detail lookup reads the client row and, for short codes,
 * a stored procedure, so without DM it gives an empty string.
 */
#include "balance/rollup/rotinasconta.h"

#include "db/query.h"
#include "shell/servicosbanco.h"
#include "shell/tdm.h"

namespace {

// Without the main data module (tools and tests of plain routines) the mask gives the same numbers.
int digitosMascara()
{
    // Only the part before the first ';' describes the code: "!9.9.9.99.99.99" has nine '9'
    // places, hence 9 digits.
    return int(TDM::MascaraConta().section(QLatin1Char(';'), 0, 0).count(QLatin1Char('9')));
}

int niveisMascara()
{
    // Five dots part six levels, so the count needs the +1.
    return int(TDM::MascaraConta().section(QLatin1Char(';'), 0, 0).count(QLatin1Char('.'))) + 1;
}

} // namespace

QString RETORNA_MASCARA_CONTA()
{
    return TDM::MascaraConta();
}

int RETORNA_TAMANHO_CONTA()
{
    return DM ? DM->TamanhoConta() : digitosMascara();
}

int RETORNA_NIVEIS_CONTA()
{
    return DM ? DM->NiveisConta() : niveisMascara();
}

QStringList PrefixosConta(const QString &texto)
{
    QString separadores = RETORNA_MASCARA_CONTA().section(QLatin1Char(';'), 0, 0);
    // With '!' and the digit places gone, only the separators are left, which are then stripped
    // from the typed text.
    separadores.remove(QLatin1Char('!')).remove(QLatin1Char('9'));
    QStringList prefixos;
    for (const QString &termo : texto.split(QLatin1Char(';'))) {
        QString p;
        for (const QChar c : termo)
            if (!c.isSpace() && !separadores.contains(c))
                p += c;
        // An empty prefix would match every account, so "211;;3" gives just "211" and "3".
        if (!p.isEmpty())
            prefixos << p;
    }
    return prefixos;
}

QString COMPLETA_CONTA(const QString &conta)
{
    const int tamanho = RETORNA_TAMANHO_CONTA();
    // With length 9, "211" gets six zeros and becomes "211000000".
    return conta.size() >= tamanho ? conta : conta + QString(tamanho - conta.size(), QLatin1Char('0'));
}

QString RETORNA_SQL_SALDO_CC(const QString &tag, const QString &conta, int having, QString &resultado,
    int entidade, const QString &flag, const QString &condicao)
{
    return SQL_SALDO_CONTA_CORRENTE(tag, conta, having, resultado, entidade, flag, condicao);
}

QString RETORNA_ANEXO_PE(int exercicio, int qual)
{
    struct Anexo
    {
        int ate;
        const char *codigo;
        const char *resolucao;
    };
    // Kept in ascending order of last year, because the first row that fits wins: 2017 takes the
    // first, 2020 the third, 2021 and later the last.
    static const Anexo anexos[] = {
        {2018, "ANEXO TC-47", "Resolução TC Nº 47, de 19 de dezembro de 2018"},
        {2019, "ANEXO TC-66", "Resolução TC Nº 66, de 04 de dezembro de 2019"},
        {2020, "ANEXO TC-112", "Resolução TC Nº 112, de 09 de dezembro de 2020"},
        {9999, "ANEXO TC-147", "Resolução TC Nº 147, de 1º de dezembro de 2021"},
    };
    if (qual != 0 && qual != 1)
        return {};
    for (const Anexo &a : anexos) {
        if (exercicio <= a.ate)
            return QString::fromUtf8(qual == 0 ? a.codigo : a.resolucao);
    }
    return {};
}

QString RETORNA_DETALHA_VINCULO(const QString &grupo, const QString &codigo, bool deriva)
{
    if (grupo.trimmed().isEmpty() || codigo.trimmed().isEmpty() || !DM)
        return {};
    if (!DM->QrCliente.isOpen())
        DM->QrCliente.open();
    if (DM->QrCliente.field(QStringLiteral("EST")).asString().trimmed() != QLatin1String("SP")
        || DM->QrCliente.field(QStringLiteral("MEXER")).asInt() < 2021)
        return {};
    if (deriva) {
        // Up to three characters stay as they are; longer codes lose the first one, so "1234"
        // gives "234". The two codes of group 260 must be tested before that cut, which would turn
        // "7001" into "001".
        if (codigo.size() <= 3)
            return codigo;
        if (grupo == QLatin1String("260") && codigo == QLatin1String("7001"))
            return QStringLiteral("701");
        if (grupo == QLatin1String("260") && codigo == QLatin1String("7002"))
            return QStringLiteral("702");
        return codigo.mid(1, 10);
    }
    if (codigo.size() >= 4)
        return codigo;
    db::Query q(DM->Conexao, QStringLiteral("select detalha_treska from treska_vinculo_detalhe(:GRUPO, :CODIGO)"));
    q.bind(QStringLiteral("GRUPO"), grupo);
    q.bind(QStringLiteral("CODIGO"), codigo);
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}
