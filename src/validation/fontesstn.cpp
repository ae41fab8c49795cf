// The national (STN) classification of sources of funds: validity of a code and of its four-digit
// complement for the exercise, the value list of the valid codes, and the long form of 2019.
#include "validation/verificacoescadastro.h"

#include "validation/conjuntocodigos.h"
#include "validation/conversao.h"
#include "validation/tabelasstn.h"

#include "shell/generalfunctions.h"

#include <QHash>
#include <QSet>

namespace {

// Punctuation and leading zeros do not matter: the code is compared by the number its digits make.
int chave(const QString &codigo)
{
    const QString digitos = Trim(SoNumeros(codigo));
    return StrToInt(digitos.isEmpty() ? QStringLiteral("0") : digitos);
}

const QSet<int> &chavesSTN(const ListaFontesSTN &lista)
{
    static QHash<const ListaFontesSTN *, QSet<int>> lidas;
    auto it = lidas.find(&lista);
    if (it == lidas.end()) {
        QSet<int> chaves;
        for (const QString &c : CodigosSTN(lista))
            chaves.insert(SoNumeros(c).toInt());
        it = lidas.insert(&lista, chaves);
    }
    return *it;
}

} // namespace

bool TVerificacoesCadastro::VALIDA_FONTESTN(const QString &F)
{
    const ListaFontesSTN *lista = ListaSTN(ano());
    if (!lista)
        return true;
    return chavesSTN(*lista).contains(chave(F));
}

bool TVerificacoesCadastro::VALIDA_COMPL_FONTESTN(const QString &F)
{
    const int y = ano();
    // Before 2020 there is no complement list: nothing is a valid complement.
    if (y < 2020)
        return false;
    return ConjuntoCodigos::le(QString::fromLatin1(ComplementosSTN(y))).contem(chave(F));
}

QString TVerificacoesCadastro::RETORNA_LISTA_FONTE_STN()
{
    const ListaFontesSTN *lista = ListaSTN(ano());
    if (!lista)
        return {};
    QStringList citados;
    for (const QString &c : CodigosSTN(*lista))
        citados << QLatin1Char('\'') + c + QLatin1Char('\'');
    return citados.join(QStringLiteral(", "));
}

QString TVerificacoesCadastro::RETORNA_FONTE_STN(const QString &FONTE_STN)
{
    if (!CDSAUX->isActive()) {
        CDSAUX->setCommandText(QStringLiteral("SELECT * FROM FONTE_STN ORDER BY FONTE_STN"));
        CDSAUX->open();
        CDSAUX->setIndexFieldNames(QStringLiteral("FONTE_STN"));
    }
    if (!Trim(FONTE_STN).isEmpty() && ano() == 2019) {
        if (CDSAUX->locate(QStringLiteral("FONTE_STN"), FONTE_STN + QStringLiteral(".0000")))
            return CDSAUX->field(QStringLiteral("FONTE_STN")).asString();
        return {};
    }
    return FONTE_STN;
}
