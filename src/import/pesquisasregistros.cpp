/*
 * Builds the SQL text and the bound values of the supplier and contract searches, and the fixed
 * SQL of three lists; nothing here opens a query. The two searches add a condition only for what
 * was typed and put the typed text in the parameter map, never in the SQL. The remaining functions
 * turn typed or stored values into something the screen can use: DataDigitada yields the dates
 * that Contratos takes, and TextoRecusa words the refusal when a value cannot be searched.
 */
#include "import/pesquisasregistros.h"

#include <QStringList>

#include <stdexcept>

namespace PesquisasRegistros {

// An all-blank text leaves both the condition and the map empty, but the blanks around any other
// text stay in the pattern. With option 1, `contem` set and "silva", the bound value is "%SILVA%";
// without `contem` it is "SILVA%", a match on the beginning.
ConsultaPesquisa Fornecedores(int opcao, bool contem, const QString &texto)
{
    ConsultaPesquisa c;
    QString condicao;
    if (!texto.trimmed().isEmpty()) {
        const QString inicio = contem ? QStringLiteral("%") : QString();
        switch (opcao) {
        // The code takes no added "%" and ignores `contem`: "12" finds 12 and not 120. The column
        // is cast so that LIKE compares text with text.
        case 0:
            condicao = QStringLiteral(" WHERE CAST(CODIF AS VARCHAR(20)) LIKE CAST(:TEXTO AS VARCHAR(1000))");
            c.parametros.insert(QStringLiteral("TEXTO"), texto);
            break;
        case 1:
        case 2:
            condicao = QStringLiteral(" WHERE UPPER(%1) LIKE CAST(:TEXTO AS VARCHAR(1000))").arg(opcao == 1 ? QStringLiteral("NOME") : QStringLiteral("NOM_FANT"));
            c.parametros.insert(QStringLiteral("TEXTO"), inicio + texto.toUpper() + QLatin1Char('%'));
            break;
        default:
            condicao = QStringLiteral(" WHERE INSMF LIKE CAST(:TEXTO AS VARCHAR(1000))");
            c.parametros.insert(QStringLiteral("TEXTO"), inicio + texto + QLatin1Char('%'));
        }
    }
    c.sql = QStringLiteral("SELECT CODIF AS CODIGO, NOME, NOM_FANT AS NOME_FANTASIA, CEPCI AS CIDADE, INSMF FROM DESFOR")
        + condicao + QStringLiteral(" ORDER BY NOME");
    return c;
}

// The filled conditions are joined by AND; with none filled there is no WHERE and every contract
// is listed. An invalid QDate counts as not filled.
ConsultaPesquisa Contratos(const QString &numero, const QDate &assinatura, const QDate &publicacao,
    const QString &objeto)
{
    ConsultaPesquisa c;
    QStringList partes;
    if (!numero.trimmed().isEmpty() && numero.trimmed() != QLatin1String("/")) {
        partes << QStringLiteral("CODIGO = :NUMERO");
        c.parametros.insert(QStringLiteral("NUMERO"), numero);
    }
    if (assinatura.isValid()) {
        partes << QStringLiteral("DTASSI = :DTASSI");
        c.parametros.insert(QStringLiteral("DTASSI"), assinatura);
    }
    if (publicacao.isValid()) {
        partes << QStringLiteral("DTPUBL = :DTPUBL");
        c.parametros.insert(QStringLiteral("DTPUBL"), publicacao);
    }
    if (!objeto.isEmpty()) {
        partes << QStringLiteral("OBJETO LIKE CAST(:OBJETO AS VARCHAR(1000))");
        c.parametros.insert(QStringLiteral("OBJETO"),
            objeto.startsWith(QLatin1Char(';')) ? QLatin1Char('%') + objeto : objeto);
    }
    c.sql = QStringLiteral("SELECT CODIGO, DTASSI, DTPUBL, OBJETO, VALCON FROM CONTRATOS");
    if (!partes.isEmpty())
        c.sql += QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" AND "));
    return c;
}

// The limit itself falls below: 3 gives "CONCEDIDO" and 4 gives "RECEBIDO".
QString TipoConvenio(const QVariant &tipo)
{
    int n = 0;
    if (!tipo.isNull() && tipo.isValid()) {
        bool ok = false;
        n = tipo.toString().trimmed().toInt(&ok);
        if (!ok)
            throw std::invalid_argument(
                QStringLiteral("Há convênio com TIPO \"%1\", que não é um número: corrija o "
                               "tipo no cadastro de convênios.")
                    .arg(tipo.toString())
                    .toStdString());
    }
    return n > 3 ? QStringLiteral("RECEBIDO") : QStringLiteral("CONCEDIDO");
}

// Callers must tell the two failures apart: an empty optional is a refusal ("31/02/2024"), while
// an invalid date inside the optional means the field was left blank, which Contratos skips.
std::optional<QDate> DataDigitada(const QString &texto)
{
    // Trimming turns the blank mask "  /  /    " into "/  /", the form compared below.
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == QLatin1String("/  /"))
        return QDate();
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

QString TextoRecusa(Recusa recusa, const QString &campo, const QString &valor)
{
    switch (recusa) {
    case Recusa::NaoData:
        return QStringLiteral(
            "O campo \"%1\" não contém uma data válida: \"%2\".\rInforme o dia, o mês e o ano de "
            "uma data que exista (dd/mm/aaaa).")
            .arg(campo, valor);
    case Recusa::PedidoSemNumero:
        return QStringLiteral(
            "O campo \"%1\" não tem um número antes da barra: \"%2\".\rInforme só algarismos "
            "no número do pedido.")
            .arg(campo, valor);
    // Leaves the switch for the return at the end, so every path of the function returns a text.
    case Recusa::NaoInteiro:
        break;
    }
    return QStringLiteral("O campo \"%1\" aceita somente números inteiros: \"%2\" não é um deles.\rCorrija o "
                          "valor e pesquise de novo.")
        .arg(campo, valor);
}

QString Convenios()
{
    // The left join keeps an agreement whose CODIF has no supplier; its NOMEFOR is then null.
    return QStringLiteral("SELECT C.*, F.NOME AS NOMEFOR FROM CADCONV C LEFT JOIN DESFOR F ON F.CODIF = C.CODIF");
}

QString AditamentosContrato()
{
    // DESCRICAO keeps its column name but holds only the first 60 characters, so it must not be
    // written back as the whole description.
    return QStringLiteral("SELECT CONTRATO, DTLAN, TERMO, DATAENCERRAMENTO, VALOR, SUBSTRING(DESCRICAO FROM 1 FOR 60) "
                          "AS DESCRICAO, REENVIO FROM CONTRATOSADITAMENTO ORDER BY CONTRATO");
}

QString AditamentosConvenio()
{
    return QStringLiteral("SELECT CONVENIO, DTLAN, SUBSTRING(DESCRICAO FROM 1 FOR 60) AS DESCRICAO, VALOR, REENVIO "
                          "FROM CADCONVADITAMENTO ORDER BY CONVENIO");
}

} // namespace PesquisasRegistros
