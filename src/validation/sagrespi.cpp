// The SAGRES auxiliary tables of the court of Piauí: which application-code groups a source may
// carry and which sources a source complement may go with, with the court's refusal messages.
#include "validation/verificacoescadastro.h"

#include "validation/conjuntocodigos.h"
#include "validation/conversao.h"
#include "validation/tabelassagres.h"

namespace {

// The court's messages quote the source or complement and the list text each between double quotes.
const QChar aspas = QLatin1Char('"');

// The row of the table that names the code; the 2021-only codes count in 2021 alone.
const LinhaSagres *linha(const std::vector<LinhaSagres> &tabela, int codigo, bool com2021)
{
    for (const LinhaSagres &l : tabela) {
        if (ConjuntoDoTexto(l.codigos).contem(codigo))
            return &l;
        if (com2021 && ConjuntoDoTexto(l.codigos2021).contem(codigo))
            return &l;
    }
    return nullptr;
}

// Whether the other component goes with the row; converted only when the row needs it.
bool aceita(const LinhaSagres &l, const QString &outro)
{
    if (l.aceitos[0] == '*')
        return true;
    if (l.aceitos[0] == '!')
        return !ConjuntoDoTexto(l.aceitos + 1).contem(StrToInt(Trim(outro)));
    return ConjuntoDoTexto(l.aceitos).contem(StrToInt(Trim(outro)));
}

} // namespace

bool TVerificacoesCadastro::VALIDA_VINGRUPO_SAGRES_PI(const QString &FONGRUPO, const QString &VINGRUPO, QString &MSG)
{
    MSG.clear();
    if (Trim(VINGRUPO).isEmpty()) {
        MSG = QStringLiteral("Fonte de recurso ") + aspas + FONGRUPO + aspas + QStringLiteral(" inválido para o SAGRES!");
        return false;
    }
    const int y = ano();
    const std::vector<LinhaSagres> &tabela = y <= 2017 ? SagresGrupos2017()
        : y == 2018                                     ? SagresGrupos2018()
        : y == 2019                                     ? SagresGrupos2019()
        : y <= 2021                                     ? SagresGrupos2020()
                                                        : SagresGrupos2022();
    QString listaTexto;
    const LinhaSagres *l = linha(tabela, StrToInt(Trim(FONGRUPO)), y == 2021);
    if (l) {
        if (aceita(*l, VINGRUPO))
            return true;
        listaTexto = aspas + QString::fromUtf8(l->listaTexto) + aspas;
    }
    MSG = QStringLiteral("Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para a Fonte ") + aspas
        + FONGRUPO + aspas + QStringLiteral(" seriam apenas os grupos de código de aplicação ") + listaTexto;
    return false;
}

bool TVerificacoesCadastro::VALIDA_COMPL_FONTE_SAGRES_PI(const QString &FONGRUPO, const QString &FONRO, QString &MSG)
{
    MSG.clear();
    const int y = ano();
    // The court gives complement tables for these exercises only; without one nothing is refused.
    if (y < 2020 || y > 2022)
        return true;
    const QString complemento = Trim(FONRO).isEmpty() ? QStringLiteral("0000") : FONRO;
    const int codigo = StrToInt(Trim(complemento));
    if (codigo == 0)
        return true;
    QString listaTexto;
    const LinhaSagres *l = linha(y == 2022 ? SagresComplementos2022() : SagresComplementos2020(), codigo, y == 2021);
    if (l) {
        if (aceita(*l, FONGRUPO))
            return true;
        listaTexto = aspas + QString::fromUtf8(l->listaTexto) + aspas;
    }
    MSG = QStringLiteral("Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para o complemnto de fonte ")
        + aspas + complemento + aspas + QStringLiteral(" seriam apenas as Fontes ") + listaTexto;
    return false;
}
