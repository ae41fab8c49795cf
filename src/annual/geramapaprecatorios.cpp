// The map of court-ordered debts: the descriptor and one record per debt of origin "3" of the debt
// register, each value logged and checked, or the negative declaration.
#include "annual/execucaoanual.h"

#include "annual/model/contasanuaismodels.h"
#include "shell/clientdataset.h"
#include "shell/configuracao.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"
#include "xml/xmldocument.h"

using namespace Qt::StringLiterals;
using namespace TRESKA_PRECATORIOS_2020_A;

namespace {

// Joined directly to the first words of a missing-value message, with no separator added; the
// leading marks do that job.
const QString Informe = u"!!! Entre no Módulo Contas > Cadatros Auxiliares > Dívida e informe"_s;
// Already in the yyyy-MM-dd form used for dates in the file, because it is passed to the setter as
// it stands.
const QString DataZero = u"1899-12-30"_s;

// The sums of a debt's movements (instalment movements of its instalments).
QString movimentos(const QString &condicao, const QString &sinal = {})
{
    // Builds a correlated sub-query as text: the condition may use M (movement), P (instalment)
    // and D (the debt of the outer query). SUM over no rows is null, so COALESCE makes it 0. The
    // sign goes before the whole term: with "-", movements adding up to -150.00 come out as
    // 150.00.
    return sinal + u"COALESCE((SELECT SUM(M.VALOR) FROM DIVIDA_PARCELA P INNER JOIN DIVIDA_PARCELA_MOV M ON "
                   u"M.PKDIVPARC = P.PKDIVPARC WHERE P.PKDIV = D.PKDIV AND "_s
           + condicao + u"), 0)"_s;
}

QString consultaDividas(const QString &condicao)
{
    // Both ends are included, so with INICIO and FIM set to the first and last day of the year a
    // movement on either day counts.
    const QString doAno = u"M.DTLAN >= :INICIO AND M.DTLAN <= :FIM"_s;
    // The aliases are the column names that Elementos looks up, so the two change together. NDIV
    // 57 of 2019 gives "000057/2019". The inner join drops a debt whose entity is not in
    // TABEMPRESA, while the left join keeps one without a creditor, with a null name. The final
    // balance starts from SALDO_INICIAL and leaves out movements of type 1. The extra condition
    // lands inside the WHERE, so it must begin with " AND ".
    return u"SELECT LPAD(CAST(D.NDIV AS VARCHAR(10)), 6, '0') || '/' || CAST(D.ANODIV AS VARCHAR(4)) AS NDIVIDA, "
           u"D.COD_TCE AS NPRECAT, F.NOME AS BENEFICIARIO, CAST(D.TIPO_TCE AS VARCHAR(10)) AS TIPOPRECAT, "
           u"D.PROC_JUD_NUM AS NACAO, D.DT_PROC_JUD AS DTAJUIZAMENTO, D.DT_APRES_JUD AS DATAAPRESENTACAO, "
           u"COALESCE(D.SALDO_INICIAL, 0) AS VLRORIGINAL, "_s
           + movimentos(u"M.DTLAN <= :FIMANTERIOR"_s) + u" AS VLRATU3112ANT, "_s
           + movimentos(u"M.DTLAN <= :FIM AND P.VENCI <= :FIM"_s) + u" AS VLRVENCIDO, "_s
           + movimentos(doAno + u" AND M.TIPO_LAN = 2"_s) + u" AS VLRATMONETARIO, "_s
           + movimentos(doAno + u" AND M.TIPO_LAN = 3"_s, u"-"_s) + u" AS VLRCANCELADO, "_s
           + movimentos(doAno + u" AND M.TIPO_LAN IN (4, 17)"_s, u"-"_s) + u" AS VLRPAGO, COALESCE(D.SALDO_INICIAL, 0) + "_s
           + movimentos(u"M.DTLAN <= :FIM AND M.TIPO_LAN <> 1"_s)
           + u" AS VLRATU3112ATU FROM DIVIDA D INNER JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA "
             u"LEFT JOIN DESFOR F ON F.CODIF = D.CODIF WHERE D.ORIGEM = '3'"_s
           + condicao + u" ORDER BY D.ANODIV, D.NDIV, D.PKDIV"_s;
}

// Indexed by the type code minus one; the range test in textoTipo has to match the number of
// entries.
const char16_t *const DescricoesTipo[] = {u"Ordinário - Ações Iniciadas até 31.12.1999 (Art. 78, caput, ADCT, CF)",
    u"Ordinário - Pendente em 05.10.1988 (Arts. 33 e 78, ADCT, CF)", u"Ordinário - Demais Casos (art. 100, caput, e 1º, CF)",
    u"Alimentício (art. 100, § 1º-A, CF)", u"De Pequeno Valor (§ 3º, art. 100, CF)",
    u"Decorrente de Desapropriação de Imóvel Residencial (§ 3º, art. 78, ADCT, CF)"};

QString textoTipo(int codigo)
{
    if (codigo == 0)
        return u"0 - Não Informado"_s;
    // A code outside 1 to 6 keeps its number and gets an empty description: 9 gives "9 -" and a
    // tab, whereas 5 is followed by the text at index 4.
    const QString descricao = codigo >= 1 && codigo <= 6 ? QString::fromUtf16(DescricoesTipo[codigo - 1]) : QString();
    return QString::number(codigo) + u" -\t"_s + descricao;
}

// The thirteen elements of a debt, in the order they are written.
enum class Valor { Texto, Data, Tipo, Quantia };
// One row of the table that drives the record loop: where a value comes from, how it is converted
// and logged, and which setter receives it.
struct Elemento
{
    const char16_t *coluna;
    const char16_t *rotulo;
    Valor valor;
    const char16_t *falta; // the error's first words when the value is missing; null when not checked
    // Null for the type row, because its setter takes the numeric code and is called by name; the
    // other kinds call through this pointer without testing it.
    void (TXMLPrecatorio_t::*texto)(const QString &);
};

// Row order is the order of both the setter calls and the log lines. The amounts have no
// missing-value message, since the query already turns a missing sum or initial balance into 0.
const Elemento Elementos[] = {
    {u"NACAO", u"Número Ação: ", Valor::Texto, u"Número da Ação não Informado", &TXMLPrecatorio_t::Set_NumAcao},
    {u"DTAJUIZAMENTO", u"Data Ajuizamento: ", Valor::Data, u"Número de Ajuizamento não Informado",
        &TXMLPrecatorio_t::Set_DataAjuizamento},
    {u"NPRECAT", u"N.Precatório Treska: ", Valor::Texto, u"Número do Precatório Treska não Informado",
        &TXMLPrecatorio_t::Set_NumPrecatorio},
    {u"TIPOPRECAT", u"Tipo Precatório: ", Valor::Tipo, u"Tipo de Precatório Treska não Informado", nullptr},
    {u"BENEFICIARIO", u"Beneficiário: ", Valor::Texto, u"Beneficíario não Informado", &TXMLPrecatorio_t::Set_NomeBeneficiario},
    {u"DATAAPRESENTACAO", u"Data Apresentacao: ", Valor::Data, u"Data de Apresentação não Informado",
        &TXMLPrecatorio_t::Set_DataApresentacao},
    {u"VLRORIGINAL", u"Valor Original: ", Valor::Quantia, nullptr, &TXMLPrecatorio_t::Set_ValorOriginal},
    {u"VLRATU3112ANT", u"Valor Exerc.Anterior: ", Valor::Quantia, nullptr, &TXMLPrecatorio_t::Set_ValorAtualExercAnterior},
    {u"VLRVENCIDO", u"Valor Vencido: ", Valor::Quantia, nullptr, &TXMLPrecatorio_t::Set_ValorVencido},
    {u"VLRATMONETARIO", u"Valor Atual.Montetária: ", Valor::Quantia, nullptr, &TXMLPrecatorio_t::Set_ValorAtualMonetaria},
    {u"VLRCANCELADO", u"Valor Cancelado: ", Valor::Quantia, nullptr, &TXMLPrecatorio_t::Set_ValorCancelado},
    {u"VLRPAGO", u"Valor Pago: ", Valor::Quantia, nullptr, &TXMLPrecatorio_t::Set_ValorPago},
    {u"VLRATU3112ATU", u"Valor Atualizado: ", Valor::Quantia, nullptr, &TXMLPrecatorio_t::Set_ValorAtualExerc},
};

} // namespace

// Works in a fixed order: create the document, choose the query and the entity by package type,
// write the descriptor, bind the dates, add the records and save. The entity must be settled
// before the descriptor, which carries it.
void TExecucaoAnual::GeraMapaPrecatorios()
{
    // The print set keeps the balance file's lines: "Imprimir Balanços" prints them after this map too.
    // The year read by verifica() for this run.
    const int exercicio = ANO.toInt();
    m_saida.alteraLabel(u"Mapa de Precatórios"_s);
    const QString arquivo = u"TRESKA_PRECATORIOS_"_s + tipoTexto() + u'_' + ANO + u".XML"_s;

    xmlbind::Ref<xmlbind::TXMLDocument> doc;
    auto raiz = criaDocumento<TXMLMapaPrecatorios_t>(doc, u"prec"_s, u"MapaPrecatorios"_s, u"precatorios"_s,
        u"PRECATORIOS"_s);
    // This is the data module's dataset, not a private one. It is closed before its command
    // changes, and code called while the debts are being read must not reopen it for another
    // query.
    ClientDataSet &dividas = DM->QrAux;
    dividas.close();
    int entidade = 0;
    // A joint package covers the debts of every entity of the package, grouped or not: the court
    // code the balance file leaves behind is only its last block's.
    if (tipo == 0 && GERA_CODIGO_TRESKA && !CODTRESKA.isEmpty()) {
        // The filter is on the entity table's CODTRESKA, so debts of several EMPRESA values
        // sharing the code are listed together. With the option off or the code empty, type 0
        // takes the last branch and is limited to ENTIDADE.
        entidade = CODTRESKA.toInt();
        dividas.setCommandText(consultaDividas(u" AND T.CODTRESKA = :CODTRESKA"_s));
        dividas.setParam(u"CODTRESKA"_s, entidade);
    } else if (tipo == 1) {
        entidade = entidadeDescritor();
        dividas.setCommandText(consultaDividas(QString()));
    } else {
        entidade = entidadeDescritor();
        dividas.setCommandText(consultaDividas(u" AND D.EMPRESA = :EMPRESA"_s));
        dividas.setParam(u"EMPRESA"_s, ENTIDADE.toInt());
    }
    // Leaves before the query is opened and before grava, so nothing from this run is saved under
    // that name.
    if (mantidoOutraEntidade(arquivo, entidade))
        return;
    escreveDescritor(raiz->Get_Descritor(), exercicio, u"Mapa de Precatórios"_s, entidade);

    // Set after the command text that names them, and needed by all three variants of the query.
    // For 2020 they are 2020-01-01, 2020-12-31 and 2019-12-31.
    dividas.setParam(u"INICIO"_s, QDate(exercicio, 1, 1));
    dividas.setParam(u"FIM"_s, QDate(exercicio, 12, 31));
    dividas.setParam(u"FIMANTERIOR"_s, QDate(exercicio - 1, 12, 31));
    dividas.open();

    // With no debts the loop below does nothing, and the file is still saved, holding the
    // descriptor and the negative declaration.
    if (dividas.isEmpty()) {
        Insere(u"Declaração Negativa"_s);
        estado(EstadoGerado);
        raiz->Set_DeclaracaoNegativa(u"Nenhum dado a declarar"_s);
        erro(u"Informativo: Não foi informado nenhum precatório no cadastro de dívida do módulo contas"_s);
    }
    for (dividas.first(); !dividas.eof(); dividas.next()) {
        Insere(u"Número Dívida PLAV: "_s + dividas.field(u"NDIVIDA"_s).asString());
        estado(EstadoGerado);
        auto p = raiz->Get_Precatorio()->Add();
        for (const Elemento &e : Elementos) {
            const db::Field f = dividas.field(QString::fromUtf16(e.coluna));
            QString texto;
            QString lido; // what the log shows, when it differs from the file's text
            bool falta = false;
            switch (e.valor) {
            case Valor::Texto:
                texto = f.asString();
                // Blanks alone count as missing, but the text itself goes to the file untrimmed.
                falta = texto.trimmed().isEmpty();
                ((*p).*e.texto)(texto);
                break;
            case Valor::Data:
                // The layout wants the element: a missing date is written as the zero date, and the
                // check and a warning naming the debt tell the user to complete it.
                falta = f.isNull() || !f.asDate().isValid();
                if (!falta) {
                    // The file gets the ISO form and the log the FormataDataBR form. When the date
                    // is missing both strings stay empty, so the log shows the bare label although
                    // the file holds DataZero.
                    texto = f.asDate().toString(u"yyyy-MM-dd"_s);
                    lido = FormataDataBR(f.asDate());
                }
                ((*p).*e.texto)(falta ? DataZero : texto);
                break;
            case Valor::Tipo: {
                const QString t = f.asString().trimmed();
                // An empty field and text that is not a number both end as 0, which is written to
                // the file and reported as not informed.
                const int codigo = t.isEmpty() ? 0 : t.toInt();
                p->Set_TipoPrecatorio(codigo);
                texto = textoTipo(codigo);
                falta = codigo == 0;
                break;
            }
            case Valor::Quantia:
                texto = f.asMoney().toString(2);
                lido = FormataValorBR(f.asMoney());
                ((*p).*e.texto)(texto);
                break;
            }
            Insere(QString::fromUtf16(e.rotulo) + (lido.isEmpty() ? texto : lido));
            // Only a row with a message can raise the error state; a missing value does not stop
            // the record, and the remaining elements are still written.
            if (falta && e.falta) {
                estado(EstadoErro);
                erro(QString::fromUtf16(e.falta) + Informe);
                // Dates get a second message, naming the debt and the substituted date. Removing
                // two characters takes the ": " off the label, so "Data Ajuizamento: " is quoted
                // as "Data Ajuizamento".
                if (e.valor == Valor::Data)
                    erro(u"AVISO: Dívida "_s + dividas.field(u"NDIVIDA"_s).asString() + u" sem "_s
                        + QString::fromUtf16(e.rotulo).chopped(2) + u": gravada como "_s + DataZero
                        + u"; informe a data no cadastro da dívida."_s);
            } else {
                estado(EstadoGerado);
            }
        }
        Insere(QString(59, u'*'));
        estado(EstadoGerado);
    }

    // Reached with or without debts, and also after missing values, which are reported but do not
    // hold the file back.
    grava(doc->XML(), arquivo);
}
