/*
 * Fills the exercise database with one sent procurement and the supplier and budget data that the
 * contract-phase generators read, then lets tests add records on top of it. The adding helpers
 * work alike: a map of defaults, the caller's columns merged over it, one insert. The defaults
 * meet on shared keys (procurement 10, supplier 200, budget record 5), so records added without
 * overrides already belong together. After a run, linha() reads columns back from the database and
 * filaTexto() reads the queue.
 */
#include "contratofixture.h"

#include "db/query.h"

using namespace Qt::StringLiterals;

ContratoFixture::ContratoFixture(const QStringList &extras)
    : LicitacaoFixture(QStringList{u"contratos"_s} + extras)
{
    base.insert(u"CADLIC"_s, {{u"NUMLIC"_s, 1}, {u"EMPRESA"_s, 1}, {u"PROCLIC"_s, u"000001/21"_s},
                                 {u"CARONA"_s, u"N"_s}, {u"DISCR7"_s, u"Menor Preco Unitario"_s},
                                 {u"TIPOOBJETOTCE"_s, u"Compras e Serviços"_s}});
    // The two procurement rows join by NUMLIC 1, but contrato() and empenho() put 10 in their own
    // NUMLIC column: there it carries this row's NLICITACAO, not CADLIC's number.
    base.insert(u"CADLICITACAO"_s, {{u"NLICITACAO"_s, 10}, {u"NUMLIC"_s, 1}, {u"EMPRESA"_s, 1},
                                       {u"ENVIOU_TCE"_s, u"S"_s}, {u"CODTCE"_s, u"2021000123"_s},
                                       {u"PROCLIC"_s, u"000001/21"_s}});
    db::Query(base.connection(),
        u"UPDATE DESDIS SET FONGRUPO = 94, BALCO = '333903000' WHERE FICHA = 5"_s)
        .exec();
    // There is no WHERE, so every supplier already stored is changed; CODTIP '01' gives type '1',
    // '02' gives '2', and any other value, null included, gives '3'.
    db::Query(base.connection(),
        u"UPDATE DESFOR SET NOME = NOMEFOR, INSMF = TRESKA_NUMERO, DOC_XML = TRESKA_NUMERO, "
        "TRESKA_TIPO = CASE CODTIP WHEN '01' THEN '1' WHEN '02' THEN '2' ELSE '3' END"_s)
        .exec();
}

void ContratoFixture::ajuste(int codajuste, const QString &instrumento, const QString &enviou, const QVariantMap &campos)
{
    // The number is the code plus 5000000000, so record 7 gets "5000000007"; the sum is done in 64
    // bits because it does not fit in 32.
    QVariantMap a{{u"CODAJUSTE"_s, codajuste}, {u"NUMAJUSTE"_s, QString::number(5000000000LL + codajuste)},
        {u"NLICITACAO"_s, 10}, {u"EMPRESA"_s, 1}, {u"INSTRUMENTO"_s, instrumento}, {u"ENVIOU"_s, enviou}};
    // Merged after the defaults so that the caller's values win. Names are compared with case, so
    // a column must be spelt exactly as above to replace its default.
    a.insert(campos);
    base.insert(u"AJUSTE_TRESKA"_s, a);
}

void ContratoFixture::contrato(const QString &codigo, int codajuste, const QVariantMap &campos)
{
    // `codajuste` goes in as given, with no check that ajuste() has created that record.
    QVariantMap c{{u"CODIGO"_s, codigo}, {u"EMPRESA"_s, 1}, {u"ANO"_s, u"2021"_s}, {u"AJUSTE_TRESKA"_s, codajuste},
        {u"NUMLIC"_s, 10}, {u"CODIF"_s, 200}, {u"VALCON"_s, 15000.0},
        {u"OBJETO_COMPLETO"_s, u"Aquisição de material de escritório"_s}, {u"CLAUFINAN"_s, u"Cláusula sexta"_s},
        {u"ELEMENTO"_s, u"3.3.90.30.16"_s}, {u"EXIGARANTIA"_s, u"N"_s}, {u"EXICLAUPENAL"_s, u"S"_s},
        {u"CLAUPENAL"_s, u"Cláusula décima"_s}, {u"VIGENI"_s, QDate(2021, 3, 1)},
        {u"VIGENF"_s, QDate(2021, 12, 31)}, {u"DTASSI"_s, QDate(2021, 3, 1)}};
    c.insert(campos);
    base.insert(u"CONTRATOS"_s, c);
}

void ContratoFixture::empenho(int pkemp, const QVariantMap &campos)
{
    // The commitment number is derived from the key, so PKEMP 1 gets "246" and the two cannot be
    // mistaken for each other.
    QVariantMap e{{u"PKEMP"_s, pkemp}, {u"EMPRESA"_s, 1}, {u"NEMPG"_s, QString::number(pkemp + 245)},
        {u"DATAE"_s, QDate(2021, 3, 5)}, {u"VADEM"_s, 1234.5}, {u"ANULA"_s, 0.0}, {u"FICHA"_s, 5},
        {u"NUMLIC"_s, 10}, {u"CODIF"_s, 200}};
    e.insert(campos);
    base.insert(u"DESPES"_s, e);
}

void ContratoFixture::assinante(const QString &tipo, const QString &tipoassinatura, const QVariantMap &chave,
    const QString &cpf, const QString &nome)
{
    QVariantMap s{{u"TIPO"_s, tipo}, {u"TIPOASSINATURA"_s, tipoassinatura}, {u"CPF"_s, cpf}, {u"NOME"_s, nome},
        {u"CARGO"_s, u"Prefeito"_s}, {u"EMAILPRO"_s, u"gabinete@prefeitura.sp.gov.br"_s}, {u"EMAILPES"_s, u" "_s},
        {u"ASSINATURA"_s, u"s"_s}};
    // Adds the column that ties the signer to its contract, commitment or amendment; the defaults
    // hold no such key.
    s.insert(chave);
    base.insert(u"CPFCONTRATOS"_s, s);
}

QString ContratoFixture::linha(const QString &sql, const QVariantMap &params)
{
    db::Query q(base.connection(), sql);
    q.bindAll(params);
    q.open();
    QStringList v;
    // No row gives "", the same as a single null column, so a query expected to find nothing is
    // clearer with a COUNT. With more columns the blanks remain: 'S' and a null give "S ".
    if (!q.eof())
        for (int i = 0; i < q.fieldCount(); ++i)
            v << q.field(i).asString();
    return v.join(u' ');
}

QStringList ContratoFixture::filaTexto() const
{
    QStringList linhas;
    for (const LinhaEnvio &l : fila) {
        QString t = l.TABELA + u' ' + l.CHAVE + u'=' + l.CHAVEVALOR;
        // The second key is written just when it has a name, so entries with one key have no gap
        // in their line.
        if (!l.CHAVE2.isEmpty())
            t += u' ' + l.CHAVE2 + u'=' + l.CHAVEVALOR2;
        linhas << t + u' ' + l.CAMPO + u'=' + l.CAMPOVALOR;
    }
    return linhas;
}
