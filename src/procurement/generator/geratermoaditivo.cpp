/*
 * Writes the XML of contract amendments selected for sending. For each row of ConsultaPrincipal,
 * preencheRegistro does the whole job: it gives the amendment a code, fills its node, adds
 * commitments, publications and signers from further queries, reports missing data, and queues the
 * marks and the copy. These queries take turns on shared data sets, so each one is closed before
 * the next opens. Codes depend on the order of the records, because m_ultimoCodigo carries the
 * last one given from one record to the next.
 */
#include "procurement/generator/geratermoaditivo.h"

#include "shell/configuracao.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"

#include "xmlbinding/treska4_termoaditivo_2021_a.h"

using namespace Qt::StringLiterals;
using namespace valorlic;
namespace TA = TRESKA4_TERMOADITIVO_2021_A;

namespace {

// Second line of the messages about data of the amendment itself; U2 serves those about its
// signers.
const QString U1 = u"Solução: Entre no módulo Contas ou Compras, altere o Contrato, clique na aba Aditamentos e informe!"_s;
const QString U2 = u"Solução: Entre no módulo Contas ou Compras, altere o Contrato, clique na aba Aditamentos em "
                   "seguida clique no botão \"Termo de Ciência\" e informe!"_s;

} // namespace

struct GeradorTermoAditivo::Raiz
{
    xmlbind::Ref<TA::TXMLTermoAditivo> no;
};

void GeraTermoAditivo(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2)
{
    // Each call builds a new generator, so the code counter starts empty.
    GeradorTermoAditivo(argumentos, saida, CdsGrava, QrGeral, QrAux, QRAUX2).executa();
}

DefinicaoGerador GeradorTermoAditivo::Definicao()
{
    return GeradorContrato::Definicao(u"TRESKA4_TERMOADITIVO.XML"_s, u"ns3:TermoAditivo"_s,
        u"TERMOADITIVO"_s, u"Termo Aditivo"_s, u"TERMOADITIVO"_s);
}

GeradorTermoAditivo::GeradorTermoAditivo(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &fila,
    ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2)
    : GeradorContrato(Definicao(), argumentos, saida, fila, {QrGeral, QrAux, QRAUX2})
    , m_raiz(std::make_unique<Raiz>())
{ }

// Needs the complete Raiz above, as unique_ptr deletes it here.
GeradorTermoAditivo::~GeradorTermoAditivo() = default;

ConsultaLic GeradorTermoAditivo::ConsultaPrincipal(const QString &empresa)
{
    // TERMO must start with five characters that read as a number: '00012/2021' gives 12, while
    // other text makes the whole statement fail. The value goes out without its sign, so -1500.00
    // becomes 1500.00 and null becomes 0. An amendment is taken only when its date falls in the
    // year held in CADCLI.
    return {u"SELECT A.CODIGO AS CODIGOTERMO, A.CONTRATO, A.TERMO, B.EMPRESA, C.PROCLIC, C.NUMLIC, "
            "A.DTLAN AS DTTERMO, C.CODTCE AS CODIGOLICITACAO, D.CODAJUSTE AS CODIGOAJUSTE, D.NUMAJUSTE, "
            "A.CODTCE AS TERMOADITIVOCODIGO, CAST(SUBSTRING(A.TERMO FROM 1 FOR 5) AS INTEGER) AS TERMOADITIVONUMERO, "
            "EXTRACT(YEAR FROM A.DTLAN) AS TERMOADITIVOANO, "
            "COALESCE(ABS(CAST(A.VALOR AS NUMERIC(14,2))), 0) AS TERMOADITIVOVALOR, "
            "A.DESCRICAO AS TERMOADITIVOOBJETIVO, A.TIPO_TCE AS TIPOTADITIVO, A.JUSTIF AS TADITIVOJUSTIFICATIVA, "
            "A.DATAABERTURA AS TADITIVOINICIOVIGENCIA, A.DATAENCERRAMENTO AS TADITIVOFIMVIGENCIA, "
            "A.DTLAN AS TADITIVOASSINATURADT, A.POSSUIGARANTIA, A.POSSUIAUTORIZTERMO, "
            "A.DTAUTORIZ AS TADITIVOAUTORIZACAODT, COALESCE(A.TIPOHIST, 'Outros') AS TADITIVOOUTROS, "
            "A.ENVIOU_TCE, A.DTENVIO_TCE "
            "FROM CONTRATOSADITAMENTO A "
            "INNER JOIN CONTRATOS B ON B.CODIGO = A.CONTRATO "
            "INNER JOIN CADLICITACAO C ON C.NLICITACAO = B.NUMLIC "
            "INNER JOIN AJUSTE_TRESKA D ON D.CODAJUSTE = B.AJUSTE_TRESKA AND D.NLICITACAO = B.NUMLIC "
            "WHERE C.ENVIOU_TCE = 'S' AND D.ENVIOU = 'S' AND B.EMPRESA = D.EMPRESA "
            "AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) "
            "AND B.EMPRESA = :EMPRESA AND COALESCE(A.ENVIOU_TCE, 'N') = 'X'"_s,
        {{u"EMPRESA"_s, licsql::chaveInteira(empresa)}}};
}

ConsultaLic GeradorTermoAditivo::ConsultaMaiorCodigo(const QString &empresa)
{
    // The cast makes MAX compare numbers instead of text. A four-digit year and nine digits make
    // 13 digits, well below 2^53 (about 9.0e15), up to which a double holds whole numbers exactly.
    // As an aggregate it returns one row even when nothing matches, with CODTCE null.
    return {u"SELECT MAX(CAST(A.CODTCE AS DOUBLE PRECISION)) AS CODTCE "
            "FROM CONTRATOSADITAMENTO A "
            "INNER JOIN CONTRATOS B ON B.CODIGO = A.CONTRATO "
            "INNER JOIN AJUSTE_TRESKA C ON C.CODAJUSTE = B.AJUSTE_TRESKA "
            "INNER JOIN CADLICITACAO D ON D.NLICITACAO = C.NLICITACAO "
            "WHERE B.EMPRESA = :EMPRESA AND C.ENVIOU = 'S' AND D.ENVIOU_TCE = 'S' AND A.CODTCE STARTING WITH :ANO"_s,
        {{u"EMPRESA"_s, licsql::chaveInteira(empresa)}, {u"ANO"_s, AnoLayoutLicitacao}}};
}

ConsultaLic GeradorTermoAditivo::ConsultaEmpenhos(const QString &contrato, const QString &termo, const QString &empresa)
{
    // Takes commitments not yet sent, of an amendment that is itself selected. The value is what
    // remains after annulment: 1000.00 with 400.00 annulled gives 600.00, and one annulled in full
    // is left out. They are found by contract and TERMO, not by the amendment's CODIGO.
    return {u"SELECT A.PKEMP, A.NEMPG AS NUMNOTAEMPENHO, A.DATAE AS NOTAEMPENHODT, "
            "CAST((A.VADEM-A.ANULA) AS NUMERIC(14,2)) AS NOTAEMPENHOVALOR, COALESCE(A.FRG, B.FONGRUPO) FONGRUPO "
            "FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
            "INNER JOIN CADLICITACAO C ON C.NLICITACAO = A.NUMLIC "
            "INNER JOIN CONTRATOS D ON D.CODIGO = A.CONTRATO "
            "INNER JOIN CONTRATOSADITAMENTO E ON E.CONTRATO = A.CONTRATO AND E.TERMO = A.TERMO "
            "INNER JOIN AJUSTE_TRESKA F ON F.CODAJUSTE = D.AJUSTE_TRESKA "
            "WHERE COALESCE(A.ENVIOU_TCE, 'N') = 'N' AND COALESCE(C.ENVIOU_TCE, 'N') = 'S' "
            "AND COALESCE(E.ENVIOU_TCE, 'N') = 'X' AND CAST((A.VADEM-A.ANULA) AS NUMERIC(14,2)) > 0 "
            "AND A.CONTRATO = :CONTRATO AND A.TERMO = :TERMO AND B.EMPRESA = :EMPRESA ORDER BY A.NEMPG"_s,
        {{u"CONTRATO"_s, contrato}, {u"TERMO"_s, termo}, {u"EMPRESA"_s, licsql::chaveInteira(empresa)}}};
}

ConsultaLic GeradorTermoAditivo::ConsultaPublicacoes(const QString &contrato, const QString &codigoTermo)
{
    // CODADIT is matched with the amendment's CODIGO, which preencheRegistro reads as CODIGOTERMO;
    // neither TERMO nor the court code finds these rows.
    return {u"SELECT A.VEICPUB AS VEICULOPUBLICACAO, A.DTPUB AS PUBLICACAODATA, A.DESCR AS PUBLICACAODESCRICAO, "
            "A.PUBVEIOFICIAL AS PUBLICACAOOFICIAL FROM CONTRATOS_PUBLICACOES A "
            "WHERE A.CONTRATO = :CONTRATO AND A.CODADIT = :CODADIT AND A.TIPO = 'A'"_s,
        {{u"CONTRATO"_s, contrato}, {u"CODADIT"_s, licsql::chaveInteira(codigoTermo)}}};
}

// The contracting party's signers are found under the code with its slashes as dots.
ConsultaLic GeradorTermoAditivo::ConsultaAssinantes(
    const QString &contrato, const QString &codigoTermo, const QString &tipo)
{
    // For type E a code '12/2021' is looked up as '12.2021'; for any other type it is bound
    // unchanged.
    QString codigo = codigoTermo;
    if (tipo == u"E"_s)
        codigo.replace(u'/', u'.');
    return {u"SELECT CPF, NOME, EMAILPRO, EMAILPES, ASSINATURA AS ASSINOUCONTRATO FROM CPFCONTRATOS "
            "WHERE TIPOASSINATURA = :TIPO AND TIPO = 'A' AND CONTRATO = :CONTRATO AND CODADIT = :CODADIT"_s,
        {{u"TIPO"_s, tipo}, {u"CONTRATO"_s, contrato}, {u"CODADIT"_s, codigo}}};
}

QString GeradorTermoAditivo::TextoSimples(const QString &texto, int n)
{
    // The cut comes first, so n counts characters of the source text. Separators removed
    // afterwards are not made up from the rest, and the result can be shorter than n.
    QString t = RemoveAcentos(QString::fromLatin1(texto.left(n).toLatin1()));
    t.remove(QChar(31));
    return t;
}

void GeradorTermoAditivo::criaDocumento()
{
    m_raiz->no = montaDocumento<TA::TXMLTermoAditivo>();
    // From here the first amendment without a code asks the database for the highest one again
    // instead of counting on.
    m_ultimoCodigo.clear();
}

void GeradorTermoAditivo::mensagemTermo(const QString &texto, const QString &solucao, bool linhaVazia)
{
    // Reports and returns, so preencheRegistro goes on filling the node and one pass can list
    // everything an amendment lacks. Contract and term come from the current row.
    erro(u"Termo Aditivo: "_s + texto + u" - Contrato: "_s + f(u"CONTRATO"_s).asString() + u" - Termo: "_s
        + f(u"TERMO"_s).asString());
    erro(solucao);
    if (linhaVazia)
        erro(QString());
}

// The record's own code; else one after the last code given in this run, or after the highest code
// of the layout year already sent, or the year's first.
QString GeradorTermoAditivo::codigoTermo()
{
    // An amendment that already has a code keeps it and leaves the counter alone, so it makes no
    // gap in the numbers given to the others.
    if (!vazio(f(u"TERMOADITIVOCODIGO"_s)))
        return aparado(f(u"TERMOADITIVOCODIGO"_s));
    // Must come before the query: a code given in this run reaches the table only with its mark,
    // so asking again could return the same maximum and give the code twice.
    if (!m_ultimoCodigo.trimmed().isEmpty()) {
        m_ultimoCodigo = QString::number(m_ultimoCodigo.toLongLong() + 1);
        return m_ultimoCodigo;
    }
    AbreConsultaLic(A, ConsultaMaiorCodigo(m_args.empresa));
    // Covers a result without rows as well as the null that MAX gives when no code matches.
    const db::Field maior = A.isEmpty() ? db::Field() : A.field(u"CODTCE"_s);
    // With the prefix 2021, a highest code of 2021000000007 gives 2021000000008, and no code at
    // all gives 2021000000001.
    m_ultimoCodigo = maior.isNull() ? AnoLayoutLicitacao + u"000000001"_s
                                    : QString::number(qint64(maior.asDouble()) + 1);
    // preencheRegistro opens the same data set for the commitments later, so this call has to come
    // before that.
    A.close();
    return m_ultimoCodigo;
}

void GeradorTermoAditivo::preencheRegistro()
{
    auto t = m_raiz->no->Get_ArrayTermoAditivo()->Add();
    t->Set_CodigoAjuste(Inteiro64(f(u"NUMAJUSTE"_s)));
    // Called once per record and kept: for an amendment without a code every call uses up a
    // number, and the node and the mark at the end must carry the same one.
    const QString codigo = codigoTermo();
    t->Set_TermoAditivoCodigo(codigo.toLongLong());
    t->Set_TermoAditivoNumero(f(u"TERMOADITIVONUMERO"_s).asString());
    t->Set_TermoAditivoAno(Inteiro32(f(u"TERMOADITIVOANO"_s)));
    t->Set_TermoAditivoValor(valor(f(u"TERMOADITIVOVALOR"_s)));
    t->Set_TermoAditivoObjeto(TextoSimples(f(u"TERMOADITIVOOBJETIVO"_s).asString(), 1000));
    // Tests the field rather than the converted value. The node is filled either way; the message
    // tells the user what is missing.
    if (vazio(f(u"TERMOADITIVOOBJETIVO"_s)))
        mensagemTermo(u"Descrição do Termo Aditivo não informado:"_s, U1, true);

    calculaLote();

    auto tipo = t->Get_TermoAditivoTipo()->Add();
    const qint32 tipoTce = Inteiro32(f(u"TIPOTADITIVO"_s));
    // Type 99 goes out in the node for other types, with the fixed code 14 and the text of
    // TIPOHIST, or 'Outros' where that is null. Any other number goes out as it is, so 3 stays 3.
    if (tipoTce == 99) {
        auto outros = tipo->Get_TAditivoOutros();
        outros->Set_TipoTAditivoOutros(u"14"_s);
        outros->Set_DescricaoTAditivoOutros(f(u"TADITIVOOUTROS"_s).asString());
    } else {
        tipo->Set_TipoTAditivo(tipoTce);
    }
    if (vazio(f(u"TIPOTADITIVO"_s)))
        mensagemTermo(u"Tipo do Termo Aditivo não informado:"_s, U1, true);

    // Exactly one of the two justification elements is written, and the text is cut at 100
    // characters, against 1000 for the object.
    if (!vazio(f(u"TADITIVOJUSTIFICATIVA"_s))) {
        auto j = t->Get_TermoAditivoJustificativaSim();
        j->Set_JustificativaSim(u"S"_s);
        j->Set_JustificativaApresentada(TextoSimples(f(u"TADITIVOJUSTIFICATIVA"_s).asString(), 100));
    } else {
        t->Set_TermoAditivoJustificativaNao(u"N"_s);
    }

    t->Set_TermoAditivoInicioVigenciaDt(DataOuZero(f(u"TADITIVOINICIOVIGENCIA"_s)));
    // The date checks pass false, so their messages follow one another without a blank line.
    if (vazio(f(u"TADITIVOINICIOVIGENCIA"_s)))
        mensagemTermo(u"Data de Início de Vigência do Termo Aditivo não informado:"_s, U1, false);
    t->Set_TermoAditivoFimVigenciaDt(DataOuZero(f(u"TADITIVOFIMVIGENCIA"_s)));
    if (vazio(f(u"TADITIVOFIMVIGENCIA"_s)))
        mensagemTermo(u"Data do Fim da Vigência do Termo Aditivo não informado:"_s, U1, false);
    t->Set_TermoAditivoAssinaturaDt(DataOuZero(f(u"TADITIVOASSINATURADT"_s)));
    if (vazio(f(u"TADITIVOASSINATURADT"_s)))
        mensagemTermo(u"Data de Assinatura do Termo Aditivo não informado:"_s, U1, false);

    const QString contrato = f(u"CONTRATO"_s).asString();
    const QString termo = f(u"TERMO"_s).asString();
    // The row's key in CONTRATOSADITAMENTO, used for publications, signers and the mark. It is not
    // the court code, which is in codigo.
    const QString codigoTermoLocal = f(u"CODIGOTERMO"_s).asString();
    AbreConsultaLic(A, ConsultaEmpenhos(contrato, termo, m_args.empresa));
    // States that there are no commitments; the loop below then does not run, so the two forms
    // never appear together.
    if (A.isEmpty())
        t->Set_NotaEmpenhoDocSimilarNao(u"N"_s);
    for (A.first(); !A.eof(); A.next()) {
        notaEmpenho(t->Get_NotaEmpenhoDocSimilarSim()->Add(), A, u"NUMNOTAEMPENHO"_s, u"NOTAEMPENHODT"_s,
            u"NOTAEMPENHOVALOR"_s);
        const QString pkemp = A.field(u"PKEMP"_s).asString();
        // The commitment goes out inside this file, so it is queued along with the amendment.
        // ConsultaEmpenhos takes only those whose ENVIOU_TCE is null or 'N', and GeradorPagamento
        // takes payments only of those with 'S'.
        marca(u"DESPES"_s, {pkemp});
    }
    A.close();

    // Anything but S, including an empty field, goes out as N.
    t->Set_PossuiExigenciaGarantia(aparado(f(u"POSSUIGARANTIA"_s)) == u"S"_s ? u"S"_s : u"N"_s);
    // The authorization date is written only on the S side; a date stored without the S is left
    // out.
    if (aparado(f(u"POSSUIAUTORIZTERMO"_s)) == u"S"_s) {
        auto a = t->Get_AutorizacaoAssinaturaSim();
        a->Set_AutorizacaoSim(u"S"_s);
        a->Set_TermoAditivoAutorizacaoDt(DataOuZero(f(u"TADITIVOAUTORIZACAODT"_s)));
    } else {
        t->Set_AutorizacaoAssinaturaNao(u"N"_s);
    }

    AbreConsultaLic(A, ConsultaPublicacoes(contrato, codigoTermoLocal));
    if (A.isEmpty())
        t->Set_TermoAditivoPublicacaoNao(u"N"_s);
    else
        publicacoes(t->Get_TermoAditivoPublicacaoSim(), A);
    A.close();

    // E is the contracting party and F the contracted one. Each side is queried by itself, so one
    // without signers is reported by name and gets no node, while the other is still written.
    for (const char *lado : {"E", "F"}) {
        const bool contratante = *lado == 'E';
        AbreConsultaLic(A2, ConsultaAssinantes(contrato, codigoTermoLocal, QString::fromLatin1(lado)));
        if (A2.isEmpty())
            mensagemTermo(contratante ? u"Não foi informado os dados dos Assinantes do Termo Aditivo por parte do "
                                        "Contratante."_s
                                      : u"Não foi informado os dados dos Assinantes do Termo Aditivo por parte do "
                                        "Contratado."_s,
                U2, false);
        else
            termosCiencia(contratante ? t->Get_TermoCienciaContratantes() : t->Get_TermoCienciaContratados(), A2,
                u"EMAILPRO"_s, u"EMAILPES"_s, false);
        A2.close();
    }

    // Passes the court code along with the row's key, so that a number given in this run is stored
    // with the mark.
    marca(u"CONTRATOSADITAMENTO"_s, {codigoTermoLocal}, true, codigo);
    // comprometido in recuperaenvio.cpp writes a date key as dd.MM.yyyy when it looks for stored
    // copies, so another format here would keep it from finding this one. A null date gives an
    // empty text, as it does there.
    const QDate data = f(u"DTTERMO"_s).isNull() ? QDate() : f(u"DTTERMO"_s).asDate();
    guardaCopia(contrato, data.toString(u"dd.MM.yyyy"_s), termo);
}
