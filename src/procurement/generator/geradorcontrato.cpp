/*
 * Sets the frame options of contract-phase files and turns query fields into the values their XML
 * takes. Inteiro32 narrows what Inteiro64 parsed, and both throw on bad text, whereas mensagem
 * reports through erro and returns, so the caller can go on checking.
 */
#include "procurement/generator/geradorcontrato.h"

#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

DefinicaoGerador GeradorContrato::Definicao(const QString &arquivoBase, const QString &raiz,
    const QString &tipoDocumento, const QString &descricao, const QString &chaveGravacao)
{
    // Filled by position: the five texts must stay in the order DefinicaoGerador declares them, as
    // a swap would still compile.
    DefinicaoGerador d{arquivoBase, raiz, tipoDocumento, descricao, chaveGravacao};
    d.raizNs1 = raiz.startsWith(u"ns1:"_s);
    d.documentoAntesDaConsulta = false;
    d.inicioProgresso = DefinicaoGerador::Progresso::MantemTotal;
    d.geradoAposLaco = true;
    d.avisoFalha = false;
    d.avisoSucesso = false;
    return d;
}

qint32 GeradorContrato::FonteRecursos(qint32 grupo)
{
    // 95 gives 5, while 90 and 99 come back unchanged.
    return grupo >= 91 && grupo <= 98 ? grupo - 90 : grupo;
}

QString GeradorContrato::DataOuZero(const db::Field &campo)
{
    const QDate d = campo.isNull() ? QDate() : campo.asDate();
    return (d.isValid() ? d : QDate(1899, 12, 30)).toString(u"yyyy-MM-dd"_s);
}

QString GeradorContrato::TextoLimpo(const QString &texto)
{
    QString t = texto;
    t.remove(QChar(0x201C)).remove(QChar(0x201D)).remove(QChar(0x2013));
    return t;
}

qint64 GeradorContrato::Inteiro64(const db::Field &campo)
{
    // An empty column reads as 0, as the suite's integer columns do.
    const QString t = campo.asString().trimmed();
    if (t.isEmpty())
        return 0;
    // Turns false for decimals such as "12,5" and for numbers too large for 64 bits.
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok)
        throw std::runtime_error(("'" + t + "' não é um valor inteiro válido").toStdString());
    return v;
}

qint32 GeradorContrato::Inteiro32(const db::Field &campo)
{
    const qint64 v = Inteiro64(campo);
    // Checked before the cast, which would turn 2147483648 into -2147483648 without a word.
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        throw std::runtime_error(("'" + QString::number(v) + "' não é um valor inteiro válido").toStdString());
    return qint32(v);
}

void GeradorContrato::mensagem(const QString &texto, const QString &solucao)
{
    erro(texto);
    if (!solucao.isEmpty()) {
        erro(solucao);
        erro(QString());
    }
}
