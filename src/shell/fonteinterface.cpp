#include "shell/fonteinterface.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

namespace {

// Accented capitals over the tallest letters, and the letters that go down the furthest.
const QString Amostra = QStringLiteral("ÃÇÉÊÕÍÚ ÂÔ gjpqyÇ");

bool cabeNaLinha(const QFont &fonte)
{
    const QFontMetrics fm(fonte);
    const QRect tinta = fm.tightBoundingRect(Amostra);
    return -tinta.top() <= fm.ascent() + 1 && tinta.bottom() + 1 <= fm.descent();
}

// Fixed-pitch by its letters' advances: fontconfig tells no spacing for some mono faces (Noto Sans
// Mono), and QFontInfo then says they have none.
bool larguraFixa(const QFont &fonte)
{
    const QFontMetricsF fm(fonte);
    return QFontInfo(fonte).fixedPitch()
        || qAbs(fm.horizontalAdvance(QStringLiteral("iiiiiiiiii")) - fm.horizontalAdvance(QStringLiteral("MMMMMMMMMM"))) < 0.5;
}

} // namespace

bool DesenhaDentroDaLinha(const QFont &fonte)
{
    QFont negrito = fonte;
    negrito.setBold(true);
    return cabeNaLinha(fonte) && cabeNaLinha(negrito);
}

QFont FonteDaInterface(const QFont &plataforma)
{
    if (DesenhaDentroDaLinha(plataforma))
        return plataforma;
    QStringList sans;
    QStringList outras;
    for (const QString &familia : QFontDatabase::families(QFontDatabase::Latin)) {
        if (QFontDatabase::isFixedPitch(familia) || QFontDatabase::isPrivateFamily(familia)
            || QFontDatabase::writingSystems(familia).contains(QFontDatabase::Symbol))
            continue;
        (familia.contains(QLatin1String("Sans"), Qt::CaseInsensitive) ? sans : outras) << familia;
    }
    for (const QString &familia : sans + outras) {
        QFont candidata = plataforma;
        candidata.setFamilies({ familia });
        if (DesenhaDentroDaLinha(candidata))
            return candidata;
    }
    return plataforma;
}

QFont FonteDeLarguraFixa()
{
    // The machine's fonts do not change while the program runs: the family is chosen once, not at every
    // form that shows a log (a walk over every family when the platform's is not fixed-pitch). Kept as
    // names, so no font outlives the application; empty for the platform's own.
    static const QStringList escolhida = [] {
        const QFont plataforma = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        if (larguraFixa(plataforma))
            return QStringList();
        QStringList mono;
        QStringList outras;
        for (const QString &familia : QFontDatabase::families(QFontDatabase::Latin)) {
            if (QFontDatabase::isPrivateFamily(familia)
                || QFontDatabase::writingSystems(familia).contains(QFontDatabase::Symbol))
                continue;
            (familia.contains(QLatin1String("Mono"), Qt::CaseInsensitive) ? mono : outras) << familia;
        }
        // One that keeps its accents inside its line first, as the interface's own face does.
        QStringList primeira;
        for (const QString &familia : mono + outras) {
            QFont candidata = plataforma;
            candidata.setFamilies({ familia });
            if (!larguraFixa(candidata))
                continue;
            if (DesenhaDentroDaLinha(candidata))
                return QStringList{ familia };
            if (primeira.isEmpty())
                primeira = QStringList{ familia };
        }
        return primeira;
    }();
    QFont fonte = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!escolhida.isEmpty())
        fonte.setFamilies(escolhida);
    return fonte;
}

void AplicaFonteDaInterface()
{
    const QFont atual = QApplication::font();
    const QFont escolhida = FonteDaInterface(atual);
    if (escolhida != atual)
        QApplication::setFont(escolhida);
}
