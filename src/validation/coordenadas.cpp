// A coordinate typed for a place in a town against the town's bounding box in TABMUNICIPIO. For
// "MG" the stored bounds are the magnitudes of negative coordinates.
#include "validation/verificacoescadastro.h"

#include "validation/conversao.h"

#include "db/query.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/trataerrobanco.h"

#include <QLocale>

#include <stdexcept>

// It stands outside the unnamed namespace because the signatures of the class's intervalo and
// permitida use it. One instance per axis lets the same two methods serve latitude and longitude.
struct EixoCoordenada
{
    const char *palavra; // "Latitude" or "Longitude"
    // Becomes part of the SQL text, not a bound value: "LATITUDE" gives LATITUDE_MINIMA and
    // LATITUDE_MAXIMA. It must stay a fixed column prefix and never hold typed text.
    const char *coluna; // "LATITUDE" or "LONGITUDE"
};

namespace {

const EixoCoordenada latitude { "Latitude", "LATITUDE" };
const EixoCoordenada longitude { "Longitude", "LONGITUDE" };

// Writes the fewest digits that read back as the same double, with a point and without an
// exponent: -19.5 gives "-19.5".
QString decimal(const db::Field &f)
{
    return QString::number(f.asDouble(), 'f', QLocale::FloatingPointShortest);
}

void avisa(const char *mensagem, const std::exception &e)
{
    AvisoDlg(QString::fromUtf8(mensagem) + QuebraLinha() + TextoErroUsuario(e), Dlg::Error);
}

} // namespace

// An empty text means a blank code or a town that is not in the table; database errors go up to
// the public methods.
QString TVerificacoesCadastro::intervalo(const EixoCoordenada &eixo, const QString &codCidade_IBGE)
{
    const QString codigo = Trim(codCidade_IBGE);
    if (codigo.isEmpty())
        return {};
    const QString c = QString::fromLatin1(eixo.coluna);
    // Negating reverses the order, so the bounds swap places: stored 14 and 23 come out as -23 for
    // _MINIMA and -14 for _MAXIMA. The aliases keep the plain column names, so the reading below
    // is the same for each state.
    const QString lista = UF == QLatin1String("MG")
        ? QStringLiteral(" (A.%1_MAXIMA * -1) AS %1_MINIMA, (A.%1_MINIMA * -1) AS %1_MAXIMA ").arg(c)
        : QStringLiteral(" A.%1_MINIMA, A.%1_MAXIMA ").arg(c);
    db::Query q(*Conexao, QStringLiteral("SELECT ") + lista
            + QStringLiteral(" FROM TABMUNICIPIO A WHERE A.CODIGO = CAST(:CODIGO AS VARCHAR(20))"));
    q.bind(QStringLiteral("CODIGO"), codigo);
    q.open();
    if (q.eof())
        return {};
    return QString::fromLatin1(eixo.palavra) + QStringLiteral(" entre: ") + decimal(q.field(c + QStringLiteral("_MINIMA")))
        + QStringLiteral(" e ") + decimal(q.field(c + QStringLiteral("_MAXIMA")));
}

// A blank code or value passes, as there is nothing to compare; a town without a row is refused.
// Text that is not a number throws, and the public methods turn that into a dialog and false.
bool TVerificacoesCadastro::permitida(const EixoCoordenada &eixo, const QString &codCidade_IBGE, const QString &valor)
{
    const QString codigo = Trim(codCidade_IBGE);
    const QString texto = Trim(valor);
    if (codigo.isEmpty() || texto.isEmpty())
        return true;
    bool ok = false;
    double v = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        throw std::invalid_argument(("'" + texto + "' não é um valor numérico válido").toStdString());
    // Brings the typed value to the stored magnitudes: -19.5 becomes 19.5 and fits between 14 and
    // 23. This must agree with the negation in intervalo, or the range shown would differ from the
    // range enforced.
    if (UF == QLatin1String("MG"))
        v = -v;
    const QString c = QString::fromLatin1(eixo.coluna);
    // Only the existence of a row matters. BETWEEN includes both bounds, so a value equal to a
    // limit is allowed.
    db::Query q(*Conexao,
        QStringLiteral("SELECT FIRST 1 A.CODIGO FROM TABMUNICIPIO A WHERE A.CODIGO = CAST(:CODIGO AS VARCHAR(20))"
                       "  AND CAST(:VALOR AS DOUBLE PRECISION) BETWEEN A.%1_MINIMA AND A.%1_MAXIMA")
            .arg(c));
    q.bind(QStringLiteral("CODIGO"), codigo);
    q.bind(QStringLiteral("VALOR"), v);
    q.open();
    return !q.eof();
}

// The exception stops here: the user sees the dialog and the caller gets the same empty text as
// for an unknown town.
QString TVerificacoesCadastro::getIntervaloLatitude(const QString &codCidade_IBGE)
{
    try {
        return intervalo(latitude, codCidade_IBGE);
    } catch (const std::exception &e) {
        avisa("Erro ao buscar intervalo de latitude! ", e);
        return {};
    }
}

QString TVerificacoesCadastro::getIntervaloLongitude(const QString &codCidade_IBGE)
{
    try {
        return intervalo(longitude, codCidade_IBGE);
    } catch (const std::exception &e) {
        avisa("Erro ao buscar intervalo de longitude! ", e);
        return {};
    }
}

bool TVerificacoesCadastro::latitudePermitida(const QString &codCidade_IBGE, const QString &latitudeTexto)
{
    try {
        return permitida(latitude, codCidade_IBGE, latitudeTexto);
    } catch (const std::exception &e) {
        avisa("Erro ao verificar se a latitude está dentro do intervalo permitido! ", e);
        return false;
    }
}

// A check that could not be made is not a pass: like the latitude, the answer after an error is false.
bool TVerificacoesCadastro::longitudePermitida(const QString &codCidade_IBGE, const QString &longitudeTexto)
{
    try {
        return permitida(longitude, codCidade_IBGE, longitudeTexto);
    } catch (const std::exception &e) {
        avisa("Erro ao verificar se a longitude está dentro do intervalo permitido! ", e);
        return false;
    }
}
