// The state sections of the catalogue loader: per exercise, which list goes through which writer
// and under which condition. Each section does nothing for a base of another state.
#include "validation/atualizafontes_p.h"

#include "validation/catalogofontes.h"

#include "shell/dialogservice.h"

void AtualizadorFontes::CE()
{
    if (uf() != QLatin1String("CE"))
        return;
    const int a = ano();
    if (a == 2019) {
        grava(QStringLiteral("CE 2019 FONINDUSO"), Modo::Inteira);
        if (vazia(QStringLiteral("SELECT * FROM VINGRUPO WHERE VINGRUPO = '116'")))
            gravaVinculos(QStringLiteral("CE 2019 VINCULO"));
        if (vazia(QStringLiteral("SELECT * FROM VINCODIGO WHERE VINGRUPO = '116' AND VINCODIGO = '040' ")))
            grava(QStringLiteral("CE 2019 VINCODIGO"), Modo::Sonda);
        if (vazia(QStringLiteral("SELECT * FROM FONRO WHERE FONRO = 1990000003 ")))
            grava(QStringLiteral("CE 2019 FONRO"), Modo::Sonda);
    } else if (a <= 2021) {
        grava(QStringLiteral("CE ate2021 FONINDUSO"), Modo::Inteira);
        if (vazia(QStringLiteral("SELECT * FROM VINGRUPO WHERE VINGRUPO = '971'")))
            gravaVinculos(QStringLiteral("CE ate2021 VINCULO"));
        if (vazia(QStringLiteral("SELECT * FROM FONRO WHERE FONRO = 1971000000 ")))
            grava(QStringLiteral("CE ate2021 FONRO"), Modo::Sonda);
    } else if (vazia(QStringLiteral("SELECT * FROM FONRO WHERE FONRO = 1500000000"))) {
        grava(QStringLiteral("CE 2022+ FONRO"), Modo::Sonda);
    }
}
void AtualizadorFontes::RN() { }
void AtualizadorFontes::RR() { }
void AtualizadorFontes::PB() { }
void AtualizadorFontes::PI() { }
void AtualizadorFontes::TO() { }
void AtualizadorFontes::SE() { }
void AtualizadorFontes::BA() { }
void AtualizadorFontes::AL() { }
void AtualizadorFontes::SP() { }
void AtualizadorFontes::PA() { }
void AtualizadorFontes::PE() { }
void AtualizadorFontes::MG() { }
void AtualizadorFontes::RO() { }
void AtualizadorFontes::GO() { }
void AtualizadorFontes::MA() { }
void AtualizadorFontes::MT() { }
void AtualizadorFontes::MS() { }
