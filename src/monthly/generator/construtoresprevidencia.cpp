/*
 * Fills in what the pension-scheme builders have in common. Registra puts the six builders into
 * the one ConstrutoresMensais set, which is how the monthly run reaches them. Definicao gives each
 * document its frame, and the small functions turn database fields into the text the XML or the
 * file list needs, so a NULL is settled here and not in the builders. Exercicio and
 * AgrupaCodigoTreska read the entity row through the shared DM connection.
 */
#include "monthly/generator/construtoresprevidencia.h"

#include "monthly/generator/construtoresmensais.h"
#include "monthly/generator/tdmmensais.h"

#include "db/query.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"

namespace previdencia {

void Registra()
{
    // The names on the right are the free functions of this namespace; installing again only
    // overwrites the same slots.
    ConstrutoresMensais &c = ConstrutoresMensais::instancia();
    c.FundoInvestCad = FundoInvestCad;
    c.FundoInvestMov = FundoInvestMov;
    c.RecFundoInvest = RecFundoInvest;
    c.Rentabilidade = Rentabilidade;
    c.CadParcRPPS = CadParcRPPS;
    c.MovParcRPPS = MovParcRPPS;
}

DefinicaoDocumento Definicao(const QString &titulo, const QString &prefixoArquivo, const QString &ano,
                             const QString &mes, const TdmMensais &dm, const QString &raiz, const QString &caminho,
                             const QString &esquema, const QString &tipoDocumento, const QString &chave)
{
    DefinicaoDocumento d;
    d.titulo = titulo;
    // With prefix "X_", year "2024", month "03" and entity "1" the name is "X_2024_03_ENT_1.XML".
    d.arquivo = prefixoArquivo + ano + QLatin1Char('_') + mes + QStringLiteral("_ENT_") + dm.ENTIDADE
                + QStringLiteral(".XML");
    d.raiz = raiz;
    d.caminho = caminho;
    // `caminho` serves three times: as the document path, as the source of the "fi" namespace and
    // as the schema folder, so the three cannot drift apart.
    d.prefixos = {{QStringLiteral("fi"), DocumentoMensal::Namespace(caminho)}};
    d.pastaEsquema = QStringLiteral("./") + caminho + QLatin1Char('/');
    d.esquema = esquema;
    d.tipoDocumento = tipoDocumento;
    d.chave = chave;
    return d;
}

QString Valor(const db::Field &f)
{
    return f.isNull() ? QStringLiteral("0.00") : f.asMoney().toString(2);
}

QString Cotas(const db::Field &f)
{
    // 12.3456 becomes "12.3456" and then "12.345600".
    return (f.isNull() ? db::Money() : f.asMoney()).toString(4) + QStringLiteral("00");
}

QString Unitario(const db::Field &f)
{
    // The text does not pass through db::Money, so "1,23456789" keeps all its decimals as
    // "1.23456789".
    return f.asString().replace(QLatin1Char(','), QLatin1Char('.'));
}

QString Data(const db::Field &f)
{
    const QDate d = f.asDate();
    // A date that is not valid also gives an empty text, like NULL.
    return f.isNull() || !d.isValid() ? QString() : d.toString(QStringLiteral("yyyy-MM-dd"));
}

QString ValorLido(const db::Field &f)
{
    return FormataValorBR(f.isNull() ? db::Money() : f.asMoney());
}

QString DataLida(const db::Field &f)
{
    return f.isNull() ? QString() : FormataDataBR(f.asDate());
}

bool Vazio(const db::Field &f)
{
    return f.isNull() || f.asString().trimmed().isEmpty();
}

QString Exercicio()
{
    SqlDataSet &c = DM->QrCliente;
    // The shared data set is opened on first need and left open for later callers.
    if (!c.isOpen())
        c.open();
    return c.field(QStringLiteral("MEXER")).asString().trimmed();
}

bool AgrupaCodigoTreska()
{
    db::Query q(DM->Conexao, QStringLiteral("SELECT ADP_TIPOBALANC FROM CADCLI"));
    q.open();
    return q.field(0).asString().trimmed() == QLatin1String("G");
}

QString Quadrimestre(const QString &mes)
{
    // The month must have two digits: "4" gives an empty text.
    if (mes == QLatin1String("04"))
        return QStringLiteral("1º Quadrimestre");
    if (mes == QLatin1String("08"))
        return QStringLiteral("2º Quadrimestre");
    if (mes == QLatin1String("12"))
        return QStringLiteral("3º Quadrimestre");
    return QString();
}

} // namespace previdencia
