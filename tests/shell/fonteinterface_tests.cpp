// The screens' font: a face that draws its accents above its line (a mathematical face answering for
// the generic name when no alias rule says which face is a sans) gives way to one of the machine's
// faces that keeps them inside; a common interface face stays.
#include "shell/fonteinterface.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

TEST(FonteInterface, AFaceThatDrawsOutsideItsLineGivesWayAtTheSameSize)
{
    const struct
    {
        const char *familia;
        bool desenhaDentro;
    } casos[] = {
        { "DejaVu Sans", true },
        { "Liberation Sans", true },
        { "DejaVu Math TeX Gyre", false },
    };
    int vistos = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.familia);
        const QString familia = QString::fromLatin1(c.familia);
        if (!QFontDatabase::hasFamily(familia))
            continue;
        ++vistos;
        QFont fonte(familia);
        fonte.setPointSizeF(9);
        EXPECT_EQ(DesenhaDentroDaLinha(fonte), c.desenhaDentro);
        const QFont escolhida = FonteDaInterface(fonte);
        EXPECT_EQ(escolhida.pointSizeF(), 9);
        if (c.desenhaDentro) {
            EXPECT_EQ(escolhida, fonte);
            continue;
        }
        // Another face of the machine, one that keeps accents and descenders in its line.
        EXPECT_NE(QFontInfo(escolhida).family(), familia);
        EXPECT_TRUE(DesenhaDentroDaLinha(escolhida)) << QFontInfo(escolhida).family().toStdString();
    }
    if (vistos == 0)
        GTEST_SKIP() << "none of the faces of the table is on this machine";
}
