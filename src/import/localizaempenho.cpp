#include "import/localizaempenho.h"

#include <stdexcept>

namespace LocalizaEmpenho {

namespace {

const char *const Colunas
    = "DESPES.LICIT, DESPES.NEMPG, DESPES.TPEM, DESPES.PROC, DESPES.FICHA, DESPES.DATAE, DESFOR.NOME, "
      "DESPES.VADEM, DESPES.ANULA, DESPES.DTPAG, DESPES.VAPAG, DESDIS.CODLO, DESDIS.CFPRO, DESPES.CATEC, "
      "DESPES.ORDCRE, DESPES.DESCO, DESPES.PKEMP, DESDIS.BALCO, DESDIS.EXTRA, DESPES.SUBEM, DESPES.CODIF, "
      "DESPES.NUMPED, DESPES.REFORCO, DESPESAD.PKEMP AS PRESTOU_CONTA, DESDIS.EMPRESA, DESPES.VINGRUPO, "
      "DESPES.VINCODIGO, UPPER(SUBSTRING(DESPES.PRODU FROM 1 FOR 255)) AS HISTORICO";

const char *const Origem
    = " FROM DESPES INNER JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF INNER JOIN DESDIS ON DESDIS.FICHA = "
      "DESPES.FICHA LEFT JOIN DESPESAD ON DESPES.PKEMP = DESPESAD.PKEMP";

// A masked field's pattern: every blank one character, then anything. Patterns are bound as long
// texts: a parameter takes its column's length otherwise, and the pattern is longer.
QString padrao(const QString &texto)
{
    QString r = texto;
    r.replace(QLatin1Char(' '), QLatin1Char('_'));
    return r + QLatin1Char('%');
}

struct Condicoes
{
    QStringList partes;
    QVariantMap p;
    void soma(const QString &condicao, const QString &nome, const QVariant &valor)
    {
        partes << condicao;
        p.insert(nome, valor);
    }
};

bool preenchido(const QString &texto, const QString &vazio = {})
{
    const QString t = texto.trimmed();
    return !t.isEmpty() && t != vazio;
}

} // namespace

QString CompletaPedido(const QString &texto, const QString &exercicio)
{
    if (texto.trimmed().size() >= 8)
        return texto;
    const QString numero = texto.left(5);
    if (numero.trimmed().isEmpty())
        return {};
    bool ok = false;
    const int n = numero.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument("'" + numero.trimmed().toStdString() + "' is not a valid integer value");
    return QStringLiteral("%1/").arg(n, 5, 10, QLatin1Char('0')) + exercicio.mid(2, 2);
}

Consultas Monta(const FiltrosEmpenho &f)
{
    Condicoes c;
    QStringList tipos;
    for (int i = 0; i < f.tipos.size(); ++i) {
        const QString nome = QStringLiteral("FCL%1").arg(i + 1);
        if (f.tipos.at(i).isEmpty()) {
            tipos << QStringLiteral("DESPES.TIPO IS NULL");
        } else {
            tipos << QStringLiteral("DESPES.TIPO = :") + nome;
            c.p.insert(nome, f.tipos.at(i));
        }
    }
    if (preenchido(f.empenho))
        c.soma(QStringLiteral("DESPES.NEMPG = :NEMPG"), QStringLiteral("NEMPG"), f.empenho.trimmed());
    if (preenchido(f.pedido, QStringLiteral("/")))
        c.soma(QStringLiteral("DESPES.NUMPED = :NUMPED"), QStringLiteral("NUMPED"), f.pedido);
    if (preenchido(f.reserva))
        c.soma(QStringLiteral("DESPES.RESERVA = :RESERVA"), QStringLiteral("RESERVA"), f.reserva.trimmed());
    if (preenchido(f.historico))
        c.soma(QStringLiteral("UPPER(SUBSTRING(DESPES.PRODU FROM 1 FOR 255)) LIKE CAST(:PRODU AS VARCHAR(1000))"), QStringLiteral("PRODU"),
            QLatin1Char('%') + f.historico.toUpper() + QLatin1Char('%'));
    if (preenchido(f.balco))
        c.soma(QStringLiteral("DESDIS.BALCO STARTING WITH :BALCO"), QStringLiteral("BALCO"), f.balco.trimmed());
    if (preenchido(f.processo))
        c.soma(QStringLiteral("DESPES.PROC = :PROC"), QStringLiteral("PROC"), f.processo.trimmed());
    if (preenchido(f.vinculoCodigo))
        c.soma(QStringLiteral("DESPES.VINCODIGO = :VINCODIGO"), QStringLiteral("VINCODIGO"), f.vinculoCodigo.trimmed());
    if (preenchido(f.vinculoGrupo))
        c.soma(QStringLiteral("DESPES.VINGRUPO STARTING WITH :VINGRUPO"), QStringLiteral("VINGRUPO"),
            f.vinculoGrupo.trimmed());
    if (f.data.isValid())
        c.soma(QStringLiteral("DESPES.DATAE = :DATAE"), QStringLiteral("DATAE"), f.data);
    if (preenchido(f.empresa))
        c.soma(QStringLiteral("DESDIS.EMPRESA = :EMPRESA"), QStringLiteral("EMPRESA"), f.empresa.trimmed());
    if (preenchido(f.ficha))
        c.soma(QStringLiteral("DESPES.FICHA = :FICHA"), QStringLiteral("FICHA"), f.ficha.trimmed());
    if (preenchido(f.local))
        c.soma(QStringLiteral("DESDIS.CODLO LIKE CAST(:CODLO AS VARCHAR(1000))"), QStringLiteral("CODLO"), padrao(f.local));
    if (preenchido(f.funcional, QStringLiteral(".   .    .    .")))
        c.soma(QStringLiteral("DESDIS.CFPRO LIKE CAST(:CFPRO AS VARCHAR(1000))"), QStringLiteral("CFPRO"), padrao(f.funcional));
    if (preenchido(f.categoria, QStringLiteral(". .  .  .")))
        c.soma(QStringLiteral("DESPES.CATEC LIKE CAST(:CATEC AS VARCHAR(1000))"), QStringLiteral("CATEC"), padrao(f.categoria));
    if (preenchido(f.fornecedor)) {
        QStringList partes = f.fornecedor.split(QLatin1Char(';'));
        for (int i = 0; i < partes.size(); ++i) {
            const QString parte = (i + 1 < partes.size() ? partes.at(i).trimmed() : partes.at(i)).toUpper();
            c.soma(QStringLiteral("UPPER(DESFOR.NOME) LIKE CAST(:NOME%1 AS VARCHAR(1000))").arg(i), QStringLiteral("NOME%1").arg(i),
                (i == 0 ? QString() : QStringLiteral("%")) + parte + QLatin1Char('%'));
        }
    }
    if (preenchido(f.codif))
        c.soma(QStringLiteral("DESPES.CODIF = :CODIF"), QStringLiteral("CODIF"), f.codif.trimmed());
    if (preenchido(f.tpem))
        c.soma(QStringLiteral("DESPES.TPEM = :TPEM"), QStringLiteral("TPEM"), f.tpem.trimmed());
    if (f.pagos && !f.aPagar)
        c.partes << QStringLiteral("DESPES.VAPAG <> 0");
    else if (f.aPagar && !f.pagos)
        c.partes << QStringLiteral("DESPES.VADEM - (DESPES.VAPAG + DESPES.ANULA) > 0 AND DESPES.VADEM > 0");
    QStringList tiposDotacao;
    if (f.orcamentaria)
        tiposDotacao << QStringLiteral("DESDIS.EXTRA = 'N'");
    if (f.restos)
        tiposDotacao << QStringLiteral("(DESDIS.BALCO STARTING WITH '3211' AND DESDIS.EXTRA = 'S')");
    if (f.extras)
        tiposDotacao << QStringLiteral("(DESDIS.BALCO NOT STARTING WITH '3211' AND DESDIS.EXTRA = 'S')");
    if (!tiposDotacao.isEmpty())
        c.partes << QLatin1Char('(') + tiposDotacao.join(QStringLiteral(" OR ")) + QLatin1Char(')');

    Consultas r;
    const QString resto = c.partes.isEmpty() ? QString() : c.partes.join(QStringLiteral(" AND "));
    QStringList todas = c.partes;
    if (!tipos.isEmpty())
        todas.prepend(QLatin1Char('(') + tipos.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
    r.lista.sql = QStringLiteral("SELECT ") + QLatin1String(Colunas) + QLatin1String(Origem)
        + (todas.isEmpty() ? QString() : QStringLiteral(" WHERE ") + todas.join(QStringLiteral(" AND ")))
        + QStringLiteral(" ORDER BY DESPES.NEMPG");
    r.lista.parametros = c.p;
    r.totais.sql = QStringLiteral("SELECT COUNT(DESPES.NEMPG) AS QUANT, SUM(DESPES.VADEM) AS VADEM, SUM(DESPES.VAPAG) AS "
                                  "VAPAG")
        + QLatin1String(Origem) + (resto.isEmpty() ? QString() : QStringLiteral(" WHERE ") + resto);
    r.totais.parametros = c.p;
    for (int i = 0; i < f.tipos.size(); ++i)
        r.totais.parametros.remove(QStringLiteral("FCL%1").arg(i + 1));
    return r;
}

Estilo EstiloLinha(const QString &extra, const QString &balco, const QString &tpem, bool prestouConta,
    const QString &reforco)
{
    Estilo e;
    if (extra == QLatin1String("S"))
        e.cor = balco.left(4) == QLatin1String("3211") ? QStringLiteral("#ff0000") : QStringLiteral("#000080");
    if (tpem == QLatin1String("AD") && prestouConta)
        e.cor = QStringLiteral("#008000");
    if (tpem == QLatin1String("RD"))
        e.cor = QStringLiteral("#800080");
    e.negrito = !reforco.isEmpty();
    return e;
}

} // namespace LocalizaEmpenho
