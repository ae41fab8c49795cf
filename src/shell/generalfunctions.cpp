/*
 * Cleans and pads text, rounds and prints amounts, recognises empty dates, builds LIKE filters,
 * maps agreement codes and answers small questions about folders and the version. The functions
 * keep no state between calls; their static tables are filled once and then only read. Unusable
 * input mostly comes back as an empty text, while UltimoDiaMes and ConverteTipoConvenio throw. The
 * second forms of Arredonda and FormataValorBR only reorder or convert their arguments and forward
 * them, so a rule is changed in one place.
 */
#include "shell/generalfunctions.h"

#include "shell/formatsettings.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cmath>
#include <stdexcept>

QString SoNumeros(const QString &texto)
{
    QString out;
    for (const QChar c : texto) {
        // The range test admits ASCII digits alone, where QChar::isDigit would also take those of
        // other scripts.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out.append(c);
    }
    return out;
}

QString StrZeroNumeros(const QString &texto, int n)
{
    if (n <= 0)
        return {};
    const QString digitos = SoNumeros(texto);
    // Short input is padded and long input loses its leading digits: "12-3" with n = 5 gives
    // "00123", "123456" with n = 4 gives "3456".
    return digitos.size() >= n ? digitos.right(n) : digitos.rightJustified(n, QLatin1Char('0'));
}

QString PreencheZeros(int tamanho, const QString &texto)
{
    return texto.size() >= tamanho ? texto : texto.rightJustified(tamanho, QLatin1Char('0'));
}

QString UltimoCaractere(const QString &texto)
{
    return texto.isEmpty() ? QString() : texto.right(1).toUpper();
}

namespace {

// The two lists of the system's map, position for position.
const QString &acentosDe()
{
    static const QString s = QStringLiteral(
        "*?!@\u2021&"
        "áàâãäéèêëíìîïóòôõöúùûü"
        "ÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜ"
        "çÇº°ª"
        "#´`¨^~\"><§¢¬£³²¹'\f,");
    return s;
}

const QString &acentosPara()
{
    // Must stay exactly as long as acentosDe(), since one index serves both. In the first group
    // "*", "?", "!" and "@" become blanks, U+2021 becomes "c" and "&" becomes "E".
    static const QString s = QStringLiteral(
        "    cE"
        "aaaaaeeeeiiiiooooouuuu"
        "AAAAAEEEEIIIIOOOOOUUUU"
        "cCooa"
        "                   ");
    return s;
}

} // namespace

QString RemoveAcentos(const QString &texto, bool singleByte)
{
    Q_UNUSED(singleByte);
    const QString &de = acentosDe();
    const QString &para = acentosPara();
    Q_ASSERT(de.size() == para.size());
    QString out = texto;
    for (QChar &c : out) {
        // Characters not in the list stay as they are: "Ação, nº 1" becomes "Acao  no 1", the
        // comma leaving a second blank.
        const qsizetype i = de.indexOf(c);
        if (i >= 0)
            c = para.at(i);
    }
    return out;
}

QString RemoveCaracteresInvalidos(const QString &texto)
{
    static const QString acentuadas = QStringLiteral(
        "áàâãäéèêëíìîïóòôõöúùûüçñÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇÑ");
    static const QString pontuacao = QStringLiteral(".,;:!?-_/\\()[]'\"%$&@#*+=ºª°");
    QString out;
    out.reserve(texto.size());
    for (const QChar c : texto) {
        const ushort u = c.unicode();
        const bool ascii = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')
                           || u == ' ';
        // A character in none of the three groups is dropped, not replaced, so tabs and line
        // breaks vanish too: "5<6" gives "56".
        if (ascii || acentuadas.contains(c) || pontuacao.contains(c))
            out.append(c);
    }
    return out;
}

int UltimoDiaMes(int mes, int ano)
{
    if (mes < 1)
        throw std::invalid_argument(QStringLiteral("Mês inválido: %1").arg(mes).toStdString());
    // Stepping back one day leaves leap years to QDate: month 2 of 2024 goes to 1 March 2024 and
    // back to 29.
    const QDate primeiroSeguinte = mes >= 12 ? QDate(ano + 1, 1, 1) : QDate(ano, mes + 1, 1);
    return primeiroSeguinte.addDays(-1).day();
}

double Arredonda(double valor, int decimais)
{
    // Infinity and NaN have no decimal digits to round.
    if (!std::isfinite(valor))
        return valor;
    const DecimalText t = RoundDecimal(valor, decimais);
    QString texto = t.negative ? QStringLiteral("-") : QString();
    texto += t.integerDigits.isEmpty() ? QStringLiteral("0") : t.integerDigits;
    if (!t.fractionDigits.isEmpty())
        texto += QLatin1Char('.') + t.fractionDigits;
    return texto.toDouble();
}

double Arredonda(int decimais, double valor)
{
    return Arredonda(valor, decimais);
}

bool DataVazia(const QString &data)
{
    // The argument is trimmed before the lookup, so the blank mask has to be listed in its trimmed
    // form as well.
    static const QStringList vazias = {
        QStringLiteral("30.12.1899"), QStringLiteral("12.30.1899"), QStringLiteral("30/12/1899"),
        QStringLiteral("12/30/1899"), QStringLiteral("30121899"),   QStringLiteral("12301899"),
        QStringLiteral("00/00/0000"), QStringLiteral("00.00.0000"), QStringLiteral("00000000"),
        QStringLiteral("  /  /    ").trimmed()};
    const QString t = data.trimmed();
    return t.isEmpty() || vazias.contains(t);
}

bool DataEmBranco(const QString &data)
{
    return DataVazia(data);
}

QString QuebraLinha()
{
    return QStringLiteral("\r");
}

QVariant IIFVariant(bool condicao, const QVariant &primeiro, const QVariant &segundo)
{
    // Both values are evaluated before the call, unlike with a plain "?:".
    return condicao ? primeiro : segundo;
}

QString FiltroLikeOR(const QString &campo, const QString &termos)
{
    QStringList condicoes;
    for (const QString &termo : termos.split(QLatin1Char(';'))) {
        QString t = termo.trimmed().toUpper();
        if (t.isEmpty())
            continue;
        t.replace(QLatin1Char('\''), QStringLiteral("''"));
        // The two-argument arg() fills both places in one pass, so a "%1" inside a term is not
        // expanded. "ab; ;d'e" on NOME gives (UPPER(NOME) LIKE 'AB%' OR UPPER(NOME) LIKE 'D''E%').
        condicoes.append(QStringLiteral("UPPER(%1) LIKE '%2%'").arg(campo, t));
    }
    if (condicoes.isEmpty())
        return {};
    return QLatin1Char('(') + condicoes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString DescricaoGrupoFonte(int grupo)
{
    static const QStringList grupos = {
        QStringLiteral("Ensino Infantil - Creche (R.Próprios-25%)"),
        QStringLiteral("Ensino Infantil - Pré-Escola (R.Próprios-25%)"),
        QStringLiteral("Ensino Fundamental (R.Próprios-25%)"),
        QStringLiteral("Ensino Vinculado (100%)"),
        QStringLiteral("Fundeb Prof. Educação Básica - Infantil - Creche"),
        QStringLiteral("Fundeb Prof. Educação Básica - Infantil - Pré-Escola"),
        QStringLiteral("Fundeb Prof .Educação Básica - Fundamental"),
        QStringLiteral("Fundeb Outros - Infantil - Creche"),
        QStringLiteral("Fundeb Outros - Infantil - Pré-Escola"),
        QStringLiteral("Fundeb Outros - Fundamental"),
        QStringLiteral("COVID-19"),
        QStringLiteral("Saúde (R.Próprios-15%)"),
        QStringLiteral("Saúde Vínculado(100%)"),
        QStringLiteral("Recurso não Vinculado"),
        QStringLiteral("Transf.União Emenda Parlam. individual"),
        QStringLiteral("Transf.União Emenda Parlam. bancada"),
    };
    // The group number is the zero-based position in the list, so its order must not change; a
    // number outside it, negative ones included, gives an empty text.
    return grupos.value(grupo);
}

QString FormataValorBR(db::Money valor)
{
    // From the exact amount, so the log shows the cents the file holds.
    const db::Money arredondado = valor.rounded(2);
    const QString t = arredondado.abs().toString(2);
    QString inteiro = t.left(t.size() - 3);
    // Points go in from the right, so the positions still to come do not shift: "1234567" becomes
    // "1234.567", then "1.234.567". Stopping at 0 avoids a leading point for "123456".
    for (qsizetype p = inteiro.size() - 3; p > 0; p -= 3)
        inteiro.insert(p, QLatin1Char('.'));
    // The sign comes from the rounded amount, so -0.004 prints without a minus.
    const bool negativo = arredondado < db::Money();
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') + t.right(2);
}

QString FormataValorBR(double valor)
{
    return FormataValorBR(db::Money::fromDouble(valor));
}

QString FormataDataBR(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString TrataCodigoAplicacao(const QString &codigo)
{
    return codigo;
}

QString ConverteTipoConvenio(const QString &tipo, const QString &estado, int exercicio)
{
    if (estado != QLatin1String("SP") || exercicio < 2020)
        return tipo;
    const QString t = tipo.trimmed();
    if (t.isEmpty())
        return {};
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("'%1' não é um valor inteiro válido").arg(tipo).toStdString());
    static const char *const codigos[] = {"00", "01", "02", "03", "04", "05", "06", "09",
                                          "09", "08", "07", "11", "10", "13", "12"};
    // Guards the fifteen-entry table: "10" gives "07", while 15 gives an empty text. 7 and 8 share
    // "09", so a code cannot be mapped back.
    if (n < 0 || n > 14)
        return {};
    return QString::fromLatin1(codigos[n]);
}

bool VerificaDiretorio(const QString &pasta, bool cria)
{
    if (pasta.trimmed().isEmpty())
        return false;
    if (QFileInfo(pasta).isDir())
        return true;
    // mkpath also fails when the path names an existing plain file.
    return cria && QDir().mkpath(pasta);
}

QString VersaoExe(const QString &nome, const QString &parte)
{
    Q_UNUSED(parte);
    if (!nome.isEmpty()) {
        const QString proprio = QCoreApplication::applicationFilePath();
        // Canonical paths make relative names and links to the running program compare equal; a
        // file that does not exist has an empty one and never matches.
        if (QFileInfo(nome).canonicalFilePath() != QFileInfo(proprio).canonicalFilePath())
            return {};
    }
    return QStringLiteral(TRESKA_VERSION);
}
