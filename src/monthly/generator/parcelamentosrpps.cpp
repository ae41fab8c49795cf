// The register of instalment agreements with the pension scheme and their four-monthly movements.
#include "monthly/generator/construtoresprevidencia.h"

#include "monthly/generator/tdmmensais.h"

#include "db/query.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "xmlbinding/treska_cadastro_parcelamentos_rpps_2021_a.h"
#include "xmlbinding/treska_parcelamentos_rpps_2021_a.h"

namespace previdencia {

namespace {

const QString Caminho = QStringLiteral("demonstrativosprevidenciarios");

// With QRGERAL not set, DM must exist. Either way the dataset is shared working space, not a
// private one: running another statement through it closes the rows a caller is still reading.
ClientDataSet &resultado(TdmMensais &dm)
{
    return dm.cds.QRGERAL ? *dm.cds.QRGERAL : DM->QrGeral;
}

// A file-list row for one value, in the document's current state.
void linha(TdmMensais &dm, const QString &descricao, int status)
{
    // Insere has to come first. It makes the new row the current one and gives it
    // StatusPreenchendo; alteraStatusXML then overwrites the status of the current row. The other
    // way round, the status would land on the row before.
    dm.Insere(descricao);
    dm.alteraStatusXML(status);
}

// A date column: written "YYYY-MM-DD", or logged as missing and left out.
QString data(TdmMensais &dm, DocumentoMensal &doc, int &status, const db::Field &f, const QString &rotulo,
             const QString &parcelamento)
{
    // The caller's status is changed through the reference, so the row it adds after this call
    // already shows the problem. The empty text returned tells the caller to skip its setter.
    const QString v = Data(f);
    if (v.isEmpty()) {
        dm.adicionaLinhaMemo(rotulo + QStringLiteral(" não foi informada (Parcelamento: ") + parcelamento
                             + QLatin1Char(')'));
        status = TdmMensais::StatusProblema;
        doc.marcaProblema();
    }
    return v;
}

// The entity's rows of the query, the other parameters bound in order.
ClientDataSet &consulta(TdmMensais &dm, const QString &sql, std::initializer_list<std::pair<QString, QVariant>> params)
{
    // The dataset is closed before its command text changes, as it may still hold the rows of the
    // last document. E is bound for each statement, so the SQL passed in must have an :E
    // parameter.
    ClientDataSet &q = resultado(dm);
    q.close();
    q.setCommandText(sql);
    q.setParam(QStringLiteral("E"), dm.ENTIDADE.toInt());
    for (const auto &[nome, valor] : params)
        q.setParam(nome, valor);
    q.open();
    return q;
}

// The progress total set; false when the user cancelled.
bool inicia(TdmMensais &dm, ClientDataSet &q)
{
    // The total is set before the messages are handled, and the messages before CANCELA is asked,
    // so that a click already waiting in the queue can count. Callers must return on false, before
    // any row is read.
    dm.tela.Progresso.setTotal(q.recordCount());
    dm.processaMensagens();
    if (dm.CANCELA())
        return false;
    dm.processaMensagens();
    return true;
}

// An amount column, logged as a problem when it is empty.
QString obrigatorio(TdmMensais &dm, DocumentoMensal &doc, int &status, const db::Field &f, const QString &rotulo)
{
    // Unlike a missing date, an empty amount does not drop the element: the text from Valor is
    // returned in either case and the callers set it.
    if (Vazio(f)) {
        dm.adicionaLinhaMemo(rotulo + QStringLiteral(" não pode ser vazio!!!"));
        status = TdmMensais::StatusProblema;
        doc.marcaProblema();
    }
    return Valor(f);
}

} // namespace

// Builds the register document from the agreements sent in the given month of the current year.
// MESENVIO is compared in pieces: characters 1 to 2 are the month and 4 to 7 the year, so
// "04/2021" matches mes "04" and year "2021", whatever stands in position 3. For that reason mes
// must come as two digits. Without a single agreement no document is created and the result is
// false.
bool CadParcRPPS(TdmMensais &dm, const QString &mes)
{
    const QString titulo = QStringLiteral("Cadastro de Parcelamentos com RPPS");
    const QString ano = Exercicio();
    ClientDataSet &q = consulta(dm,
                                QStringLiteral("SELECT * FROM ADP_CADDPARC WHERE EMPRESA = :E AND SUBSTRING(MESENVIO "
                                               "FROM 1 FOR 2) = :M AND SUBSTRING(MESENVIO FROM 4 FOR 4) = :A"),
                                {{QStringLiteral("M"), mes}, {QStringLiteral("A"), ano}});
    if (q.isEmpty()) {
        // The label is set before Insere because Insere copies the label's text into the first
        // column of the new row.
        dm.alteraLabel(titulo);
        dm.Insere(QStringLiteral("Descritor"));
        dm.alteraStatusXML(TdmMensais::StatusProblema);
        dm.adicionaLinhaMemo(QStringLiteral("Cadastro de Parcelamentos não foram definidos para o ") + Quadrimestre(mes)
                             + QStringLiteral(", clique no botão \"Previdência\" > \"Parcelamentos com RPPS\" > "
                                              "\"Cadastro\" e informe"));
        dm.adicionaLinhaMemo(QStringLiteral("Caso seja \"Declaração Negativa\" o arquivo deve ser gerado pela opção "
                                            "\"Movimento de Parcelamento\" sem informar registros de movimento para o "
                                            "Período de Referência"));
        return false;
    }
    DefinicaoDocumento def = Definicao(titulo, QStringLiteral("CADASTRO_PARCELAMENTO_RPPS_"), ano, mes, dm,
                                       QStringLiteral("CadastrodeParcelamentoscomRPPS"), Caminho,
                                       dm.SCHEMA_CADASTRO_PARC_RPPS, QStringLiteral("Cadastro de Parcelamentos com RPPS"),
                                       QStringLiteral("CADASTRO_PARCELAMENTOS_RPPS"));
    def.mesExercicio = false;
    DocumentoMensal doc(dm, def);
    auto raiz = doc.cria<TRESKA_CADASTRO_PARCELAMENTOS_RPPS_2021_A::TXMLCadastrodeParcelamentoscomRPPS_t>();
    doc.descritor(raiz);
    // A cancelled run leaves here without reaching grava.
    if (!inicia(dm, q))
        return false;

    // Kept outside the loop and not set back for the next agreement. If the first agreement has no
    // DTPARC, its date row and the rows after it, those of later agreements included, show
    // StatusProblema.
    int status = TdmMensais::StatusGerado;
    dm.alteraLabel(QStringLiteral("     Cadastro Parcelamento"));
    for (q.first(); !q.eof(); q.next()) {
        auto p = raiz->Get_CadastrodeParcelamentocomRPPS()->Add();
        const QString numero = QString::number(q.field(QStringLiteral("CODTRESKA")).asInt64());
        // The document takes the number as 32 unsigned bits while the row shows all 64, so the two
        // agree only for 0 to 4294967295.
        p->Set_NumerodoParcelamento(quint32(q.field(QStringLiteral("CODTRESKA")).asInt64()));
        linha(dm, QStringLiteral("Número do Parcelamento: ") + numero, status);
        // The check runs before the row is added, since it may change status and the row must show
        // the result. The other checked columns keep this order too.
        const QString total = obrigatorio(dm, doc, status, q.field(QStringLiteral("VLRPARC")),
                                          QStringLiteral("Vlr.Total do Novo Parcelamento"));
        p->Set_ValorTotaldoNovoParcelamento(total);
        linha(dm, QStringLiteral("Vlr.Total do Novo Parcelamento: ") + ValorLido(q.field(QStringLiteral("VLRPARC"))), status);
        QString d = data(dm, doc, status, q.field(QStringLiteral("DTPARC")), QStringLiteral("Data do Parcelamento"), numero);
        // With no date the setter is not called, so the element is left unset instead of being set
        // to an empty text. The gap is already in the log under the agreement's number.
        if (!d.isEmpty())
            p->Set_DatadoParcelamento(d);
        linha(dm, QStringLiteral("Data do Parcelamento: ") + DataLida(q.field(QStringLiteral("DTPARC"))), status);
        d = data(dm, doc, status, q.field(QStringLiteral("DTPARCVENC")),
                 QStringLiteral("Data de Venc. da 1ª Parcela"), numero);
        if (!d.isEmpty())
            p->Set_DatadoVencimentodaPrimeiraParcela(d);
        linha(dm, QStringLiteral("Data de Venc. da 1ª Parcela: ") + DataLida(q.field(QStringLiteral("DTPARCVENC"))), status);
        const qint64 qtd = q.field(QStringLiteral("QTDPARC")).asInt64();
        p->Set_QuantidadedeParcelas(quint32(qtd));
        linha(dm, QStringLiteral("Quantidade de Parcelas: ") + QString::number(qtd), status);
        const db::Field obs = q.field(QStringLiteral("OBS"));
        // The remark is optional: an empty one is neither logged nor marked as a problem.
        if (!Vazio(obs))
            p->Set_Observacao(obs.asString());
        dm.atualizaProgressBar(dm.tela.Progresso, -1, -1, true, false);
    }
    dm.processaMensagens();
    // Missing values do not end the loop, so the log lists the gaps of all agreements in one run.
    // The document still goes to grava, whose answer is the result; doc has been told of the
    // problems through marcaProblema.
    return doc.grava();
}

// Builds the movement document, one element for each movement row, with the agreement's CODTRESKA
// taken from the register by the join. The entity is checked on the register's row, not on the
// movement. In contrast to CadParcRPPS, an empty result is valid here: the document is still
// created and carries a negative declaration.
bool MovParcRPPS(TdmMensais &dm, const QString &mes)
{
    const QString titulo = QStringLiteral("Parcelamentos com RPPS");
    const QString ano = Exercicio();
    ClientDataSet &q = consulta(dm,
                                QStringLiteral("SELECT C.CODTRESKA, M.* FROM ADP_MOVDPARC M JOIN ADP_CADDPARC C ON "
                                               "C.ID = M.IDCADPARC WHERE C.EMPRESA = :E AND M.MESREF = :M"),
                                {{QStringLiteral("M"), mes}});
    DocumentoMensal doc(dm, Definicao(titulo, QStringLiteral("MOV_PARCELAMENTO_RPPS_"), ano, mes, dm,
                                      QStringLiteral("ParcelamentoscomRPPS"), Caminho, dm.SCHEMA_MOVIMENTO_PARC_RPPS,
                                      QStringLiteral("Parcelamentos com RPPS"), QStringLiteral("MOV_PARCELAMENTOS_RPPS")));
    auto raiz = doc.cria<TRESKA_PARCELAMENTOS_RPPS_2021_A::TXMLParcelamentoscomRPPS_t>();
    doc.descritor(raiz);
    if (!inicia(dm, q))
        return false;

    int status = TdmMensais::StatusGerado;
    // After the declaration is set, control goes on to the row loop, which has nothing to visit,
    // and then to grava. The label is changed before linha, as the row, with its empty
    // description, takes its first column from it.
    if (q.isEmpty()) {
        MensagemDlg(QStringLiteral("Não foi definido movimento de Parcelamento para o ") + Quadrimestre(mes)
                        + QStringLiteral(".\rSerá gerado arquivo com declaração negativa. \r\rCaso hava movimentação "
                                         "clique no botão \"Previdência\" > \"Parcelamentos com RPPS\" > \"Movimento\" "
                                         "e informe "),
                    Dlg::Information, Dlg::Ok);
        raiz->Set_Declaracao(QStringLiteral("Não havia nenhum parcelamento vigente no quadrimestre de referência."));
        dm.alteraLabel(QStringLiteral("     Declaração Negativa"));
        linha(dm, QString(), status);
    }
    // Each entry ties a column to its label and to the setter that receives its text, so a further
    // amount needs only a new entry. There are two arrays because the paid instalments are filled
    // in between them; the setters run in the order written here.
    const struct
    {
        const char *coluna;
        const char *rotulo;
        void (TRESKA_PARCELAMENTOS_RPPS_2021_A::TXMLParcelamentocomRPPS_t::*define)(const QString &);
    } antes[] = {
        {"SLDINICIAL", "Saldo Anterior (Principal)", &TRESKA_PARCELAMENTOS_RPPS_2021_A::TXMLParcelamentocomRPPS_t::Set_SaldoAnterior},
        {"JUR_ATU_MON_ANT", "Juros/At.Monetária (Saldo Anterior)",
         &TRESKA_PARCELAMENTOS_RPPS_2021_A::TXMLParcelamentocomRPPS_t::Set_JuroseAtualizacaoMonetaria},
        {"TOTAPREV", "Vlr.Previsto no Quadrim.(Principal)",
         &TRESKA_PARCELAMENTOS_RPPS_2021_A::TXMLParcelamentocomRPPS_t::Set_ValorPrevistonoQuadrimestre},
        {"JUR_ATU_MON_PREV", "Juros/At.Monetária Previstos Receb. Quadrim.",
         &TRESKA_PARCELAMENTOS_RPPS_2021_A::TXMLParcelamentocomRPPS_t::Set_JurosAtualizacaoMonetariaeMultaPrevistosnoQuadrimestre},
        {"TOTRECEB", "Vlr. Recebido no Quadrim.(Principal)",
         &TRESKA_PARCELAMENTOS_RPPS_2021_A::TXMLParcelamentocomRPPS_t::Set_ValorRecebidonoQuadrimestre},
        {"JUR_ATU_MON_REC", "Juros/At.Monetária Receb. Quadrim.",
         &TRESKA_PARCELAMENTOS_RPPS_2021_A::TXMLParcelamentocomRPPS_t::Set_JurosAtualizacaoMonetariaRecebidosnoQuadrimestre},
        {"JUROS_MULTA_REC", "Juros e Multas de Mora Receb. Quadrim.",
         &TRESKA_PARCELAMENTOS_RPPS_2021_A::TXMLParcelamentocomRPPS_t::Set_JurosMultaemCasodeMoraRecebidosnoQuadrimestre},
    }, depois[] = {
        {"SLDFINAL", "Saldo Final Parcelamento Quadrim. (Principal)",
         &TRESKA_PARCELAMENTOS_RPPS_2021_A::TXMLParcelamentocomRPPS_t::Set_SaldodoParcelamentonoFinalnoQuadrimestre},
        {"JUR_ATU_MON_SLD", "Juros/At.Monetária relativo ao Sld. Parcelamento",
         &TRESKA_PARCELAMENTOS_RPPS_2021_A::TXMLParcelamentocomRPPS_t::Set_JuroseAtualizacaoMonetariaRelativosaoSaldodoParcelamento},
    };
    for (q.first(); !q.eof(); q.next()) {
        auto p = raiz->Get_ParcelamentocomRPPS()->Add();
        const qint64 numero = q.field(QStringLiteral("CODTRESKA")).asInt64();
        p->Set_NumerodoParcelamento(quint32(numero));
        linha(dm, QStringLiteral("Número do Parcelamento: ") + QString::number(numero), status);
        // A generic lambda, because the arrays have different sizes, seven entries and two, and so
        // different types. Taking them by reference keeps the size that the range loop needs.
        const auto valores = [&](const auto &colunas) {
            for (const auto &c : colunas) {
                // The labels hold accented letters and are read as UTF-8; the column names are
                // plain ASCII, for which QLatin1String is enough.
                const QString rotulo = QString::fromUtf8(c.rotulo);
                const QString v = obrigatorio(dm, doc, status, q.field(QLatin1String(c.coluna)), rotulo);
                ((*p).*c.define)(v);
                linha(dm, rotulo + QStringLiteral(": ") + ValorLido(q.field(QLatin1String(c.coluna))), status);
            }
        };
        valores(antes);
        // The details need a query of their own: q is in the middle of its rows, and running this
        // statement through consulta would close them.
        db::Query det(DM->Conexao, QStringLiteral("SELECT NPARC FROM ADP_MOVDPARC_DET WHERE ID_MOVDPARC = :ID ORDER BY NPARC"));
        det.bind(QStringLiteral("ID"), q.field(QStringLiteral("ID")).asInt64());
        det.open();
        // At the end right after opening means the movement has no detail rows. The element then
        // gets the declaration and the list is not touched; with rows 3 and 4 the list gets 3 and
        // 4, in that order, and no declaration is set.
        if (det.eof()) {
            p->Set_DeclaracaoNaoHouveParcelasPagas(QStringLiteral("Não houve parcelas pagas."));
        } else {
            auto pagas = p->Get_NumerodasParcelasPagasnoQuadrimestre();
            for (; !det.eof(); det.next())
                pagas->Add(quint32(det.field(0).asInt64()));
        }
        valores(depois);
        const db::Field obs = q.field(QStringLiteral("OBS"));
        if (!Vazio(obs))
            p->Set_Observacao(obs.asString());
        dm.atualizaProgressBar(dm.tela.Progresso, -1, -1, true, false);
    }
    dm.processaMensagens();
    return doc.grava();
}

} // namespace previdencia
