// Compositions of the source-of-funds components accepted by the court of "MA".
#include "validation/verificacoescadastro.h"

#include "shell/generalfunctions.h"
#include "validation/tabelascomposicoes.h"

namespace {

void completa(QString &texto, int largura)
{
    while (texto.size() < largura)
        texto.prepend(QLatin1Char('0'));
}

} // namespace

QStringList TVerificacoesCadastro::Composicoes(const QString &uf)
{
    if (uf == QLatin1String("MA") && ano() >= 2018)
        return ComposicoesMA(ano());
    return {};
}

bool TVerificacoesCadastro::Composicao_valida(QString &Foniduso, QString &FONGRUPO, QString &Foncodigo, QString &FONRO)
{
    if (UF != QLatin1String("MA"))
        return true;
    const int y = ano();
    if (y < 2018 || y > 2020)
        return true;
    completa(Foniduso, 1);
    completa(FONGRUPO, 1);
    completa(Foncodigo, 2);
    completa(FONRO, y == 2020 ? 9 : 6);
    const QString composicao = Foniduso + QLatin1Char('.') + FONGRUPO + QLatin1Char('.') + Foncodigo
        + QLatin1Char('.') + FONRO;
    return Composicoes(UF).contains(composicao);
}

QString TVerificacoesCadastro::Composicao_valida_string(const QString &Desdobro)
{
    QString resultado;
    int contador = 0;
    for (const QString &c : Composicoes(UF)) {
        if (Desdobro.isEmpty() || c.contains(Desdobro)) {
            if (contador > 4) {
                resultado += QuebraLinha();
                contador = 0;
            }
            resultado += c + QStringLiteral("  ");
        }
        ++contador;
    }
    return resultado;
}
