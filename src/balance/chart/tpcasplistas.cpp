// The pick lists of the chart model: the complement codes and the tracking codes that a fund source
// admits, loaded into a combo box (captions with the codes as item data) or into the pick list of a
// grid's COMPFR_STN column.
#include "balance/chart/tpcasp.h"

#include "ui/dbgrid.h"

#include <QComboBox>

#include <functional>

namespace {

// An entry of a pick list. item() derives codigo from the caption, so the two cannot drift apart;
// a grid column receives the captions alone.
struct Item
{
    QString caption;
    QString codigo;
};

const QString NaoSeAplica = QStringLiteral("0000-Não se Aplica");

// The code is the caption's first four characters, so a caption must begin with its four-digit
// code: "1070-Identificação…" gives "1070". The exact text of NaoSeAplica is the one exception and
// gives "0", not "0000", which is the value carrega() looks for.
Item item(const QString &caption)
{
    return {caption, caption == NaoSeAplica ? QStringLiteral("0") : caption.left(4)};
}

const QString C1001 = QStringLiteral("1001-Identificação das despesas com manutenção e desenvolvimento do ensino");
const QString C1002 = QStringLiteral("1002-Identificação das despesas com ações e serviços públicos de saúde");
const QString C1070 = QStringLiteral("1070-Identificação do percentual aplicado no pagamento da remuneração dos profissionais da educação básica em efetivo exercício");
// These four captions must stay equal, dashes included, to those previdencia() builds for the same
// codes, or the complement list and the tracking list would show one code under two texts.
const QString C1111 = QStringLiteral("1111-Benefícios previdenciários - Poder Executivo – Fundo em Capitalização (Plano Previdenciário)");
const QString C1121 = QStringLiteral("1121-Benefícios previdenciários - Poder Legislativo – Fundo em Capitalização (Plano Previdenciário)");
const QString C2111 = QStringLiteral("2111-Benefícios previdenciários - Poder Executivo - Fundo em Repartição (Plano Financeiro)");
const QString C2121 = QStringLiteral("2121-Benefícios previdenciários - Poder Legislativo - Fundo em Repartição (Plano Financeiro)");
const QString C3110 = QStringLiteral("3110-Transf.União Emenda Parlam. individual");
const QString C3120 = QStringLiteral("3120-Transf.União Emenda Parlam. bancada");

// Compares whole strings, not beginnings, so callers first cut the text to the length of the
// entries, as in cod.left(4). A shorter text matches nothing.
bool umDe(const QString &s, std::initializer_list<const char *> lista)
{
    for (const char *v : lista) {
        if (s == QLatin1String(v))
            return true;
    }
    return false;
}

// The ten pension-scheme tracking codes of a series (1 capitalisation, 2 pay-as-you-go).
QList<Item> previdencia(int serie)
{
    static const struct
    {
        int codigo;
        const char *poder;
    } poderes[] = {{11, "Poder Executivo"}, {21, "Poder Legislativo"}, {22, "Tribunal de Contas"},
        {23, "Tribunal de Contas dos Municípios"}, {24, "Ministério Público de Contas"},
        {25, "Ministério Público de Contas dos Municípios"}, {31, "Tribunal de Justiça"},
        {32, "Tribunal de Justiça Militar"}, {41, "Ministério Público"}, {51, "Defensoria Pública"}};
    QList<Item> r;
    for (const auto &p : poderes) {
        // Series 1 with 11 gives 1000 + 100 + 11 = 1111; series 2 with 51 gives 2151.
        const QString codigo = QString::number(serie * 1000 + 100 + p.codigo);
        // Capitalisation captions use an en dash before "Fundo", except the last one.
        const bool travessao = serie == 1 && p.codigo != 51;
        const QString fundo = serie == 1 ? QStringLiteral("Fundo em Capitalização (Plano Previdenciário)")
                                         : QStringLiteral("Fundo em Repartição (Plano Financeiro)");
        // The code goes first in the caption because item() reads it back from there. The names
        // hold accented letters, hence fromUtf8.
        r << item(codigo + QStringLiteral("-Benefícios previdenciários - ") + QString::fromUtf8(p.poder)
            + (travessao ? QStringLiteral(" – ") : QStringLiteral(" - ")) + fundo);
    }
    return r;
}

// Replaces the control's list; true when something besides "0000" is offered.
bool carrega(QObject *controle, const QList<Item> &itens)
{
    // A control that is neither a combo box nor a grid, or is null, is left alone, yet the result
    // below is still worked out from the items.
    if (auto *combo = qobject_cast<QComboBox *>(controle)) {
        combo->clear();
        for (const Item &i : itens)
            combo->addItem(i.caption, i.codigo);
    } else if (auto *grade = qobject_cast<TDBGrid *>(controle)) {
        for (const GridColumn &c : grade->columns()) {
            // The field name is matched in any letter case, but the grid's own spelling is passed
            // on. A grid without this column keeps its lists.
            if (c.field.toUpper() == QLatin1String("COMPFR_STN")) {
                QStringList captions;
                for (const Item &i : itens)
                    captions << i.caption;
                grade->setPickList(c.field, captions);
                break;
            }
        }
    }
    // The answer depends on the codes, not on the length: a list with just NaoSeAplica is loaded
    // and gives false, {C3110} gives true, and an empty list clears a combo box and gives false.
    for (const Item &i : itens) {
        if (i.codigo != QLatin1String("0"))
            return true;
    }
    return false;
}

// Runs a list builder on the fund source's digits (d) and its characters 2 to 4 (s), then loads the
// control. A failure leaves the control as it was and only means "nothing to offer".
bool carregaDaFonte(QObject *controle, const QString &fonte,
    const std::function<QList<Item>(const QString &d, const QString &s)> &monta)
{
    try {
        // "1.500.0000" becomes "15000000", whose characters 2 to 4 are "500". A source that is
        // empty after this returns before the control is touched, so the former list stays.
        const QString d = QString(fonte).remove(QLatin1Char('.')).trimmed();
        if (d.isEmpty())
            return false;
        // The builder runs to its end before carrega() is entered, so one that throws cannot leave
        // the control half filled.
        return carrega(controle, monta(d, d.mid(1, 3)));
    } catch (...) {
        return false;
    }
}

} // namespace

// From 2022 the list depends on tipo: "R" reads the revenue code, "D" the function, and any other
// value leaves just "0000", hence false. Before 2022 only the source counts, and tipo, funcao and
// codigo are ignored.
bool TPCASP::CarregaListaComplemento(QObject *controle, const QString &fonte, const QString &tipo,
    const QString &funcao, const QString &codigo) const
{
    return carregaDaFonte(controle, fonte, [&](const QString &d, const QString &s) {
        QList<Item> itens;
        if (exercicio() >= 2022) {
            itens << item(NaoSeAplica);
            const QString cod = QString(codigo).remove(QLatin1Char('.'));
            if (tipo == QLatin1String("R")) {
                if (umDe(cod.left(4), {"1715", "1751"}) && umDe(s, {"540", "541", "542"}))
                    itens << item(C1070);
                // The two full codes qualify whatever the source; other codes under 171 need one
                // of the listed sources. One condition joins both cases, so the pair is added just
                // once.
                if (umDe(cod.left(8), {"17199901", "24199901"})
                    || (cod.left(3) == QLatin1String("171") && umDe(s, {"600", "601", "603", "700", "706"})))
                    itens << item(C3110) << item(C3120);
                if (cod.left(3) == QLatin1String("111"))
                    itens << item(C1001) << item(C1002);
            } else if (tipo == QLatin1String("D")) {
                // The conditions from here on are independent and add up. Source 500 with function
                // "12" offers 0000, 1001, 3110 and 3120.
                if (s == QLatin1String("500") && funcao.startsWith(QLatin1String("12")))
                    itens << item(C1001);
                if (s == QLatin1String("500") && funcao.startsWith(QLatin1String("10")))
                    itens << item(C1002);
                if (umDe(s, {"540", "541", "542", "543"}))
                    itens << item(C1070);
                if (s == QLatin1String("800"))
                    itens << item(C1111) << item(C1121);
                if (s == QLatin1String("801"))
                    itens << item(C2111) << item(C2121);
                if (umDe(s, {"500", "501", "599", "659", "669", "706", "749", "799", "899"}))
                    itens << item(C3110) << item(C3120);
            }
        } else if (s == QLatin1String("410")) {
            // The older lists have shorter captions of their own and put "0000" last instead of
            // first.
            itens << item(QStringLiteral("1111-Plano Previdênciario - Poder Executivo"))
                  << item(QStringLiteral("1121-Plano Previdênciario - Poder Legislativo"))
                  << item(QStringLiteral("1123-Plano Previdênciario - Tribunal de Contas dos Municípios")) << item(NaoSeAplica);
        } else if (s == QLatin1String("420")) {
            itens << item(QStringLiteral("2111-Plano Financeiro - Poder Executivo"))
                  << item(QStringLiteral("2121-Plano Financeiro - Poder Legislativo"))
                  << item(QStringLiteral("2123-Plano Financeiro - Tribunal de Contas dos Municípios")) << item(NaoSeAplica);
        } else if (s == QLatin1String("550")) {
            // The one list without "0000": 3110 is all that can be picked.
            itens << item(C3110);
        } else if (d.mid(1, 2) != QLatin1String("97")) {
            // 940, RS sources of group 2 and every other source but "x97…" offer the same three.
            itens << item(NaoSeAplica) << item(C3110) << item(C3120);
        }
        // Before 2022 a source such as "197…" arrives here with an empty list, which still
        // replaces the control's former one.
        return itens;
    });
}

// Before 2022 the list is empty, so the control is emptied and the answer is false. From 2022 the
// source alone decides; neither the function nor the revenue code is asked for.
bool TPCASP::CarregaListaCodigoAcompanhamento(QObject *controle, const QString &fonte) const
{
    return carregaDaFonte(controle, fonte, [&](const QString &, const QString &s) {
        QList<Item> itens;
        if (exercicio() >= 2022) {
            itens << item(NaoSeAplica);
            // Both codes are offered together here, while the complement list picks one of them by
            // function. Source 500 ends up with 0000, 1001, 1002, 3110 and 3120.
            if (s == QLatin1String("500"))
                itens << item(C1001) << item(C1002);
            if (umDe(s, {"540", "541", "542", "543"}))
                itens << item(C1070);
            if (s == QLatin1String("800"))
                itens << previdencia(1);
            if (s == QLatin1String("801"))
                itens << previdencia(2);
            if (umDe(s, {"500", "501", "599", "659", "669", "706", "749", "799", "899"}))
                itens << item(C3110) << item(C3120);
        }
        return itens;
    });
}
