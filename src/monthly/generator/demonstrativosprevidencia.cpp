// The pension-revenue statement (DRPR) and the quarterly investment-return statement (DREI).
#include "monthly/generator/construtoresprevidencia.h"

#include "monthly/generator/tdmmensais.h"

#include "shell/tdm.h"
#include "xmlbinding/treska_drei_2020_a.h"
#include "xmlbinding/treska_drpr_2020_a.h"

namespace previdencia {

namespace {

// Shared by both statements, so a change here reaches the DRPR and the DREI alike.
const QString Caminho = QStringLiteral("demonstrativosprevidenciarios");

// The statement row of the entity and month in the shared result set; false when there is none.
ClientDataSet &abre(TdmMensais &dm, const QString &tabela, const QString &mes)
{
    // The data module's own dataset is taken when it is set, otherwise the one of DM. The caller
    // gets a reference to it, not a copy, so it must finish reading the fields before anything
    // else reopens that dataset.
    ClientDataSet &q = dm.cds.QRGERAL ? *dm.cds.QRGERAL : DM->QrGeral;
    q.close();
    // A table name cannot be a bound parameter, so it is joined into the text; both callers pass a
    // literal. Entity and month are bound.
    q.setCommandText(QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" WHERE EMPRESA = :E AND MESREF = :M"));
    // An entity code that is not a number converts to 0 here, and the query then looks for entity
    // 0.
    q.setParam(QStringLiteral("E"), dm.ENTIDADE.toInt());
    q.setParam(QStringLiteral("M"), mes);
    q.open();
    return q;
}

// Reports a month without data. It runs before a DocumentoMensal exists, so it lists the row and
// sets its status itself, and no output file is touched.
void vazio(TdmMensais &dm, const QString &titulo, const QString &mensagem)
{
    dm.alteraLabel(titulo);
    dm.Insere(QStringLiteral("Descritor"));
    dm.alteraStatusXML(TdmMensais::StatusProblema);
    dm.adicionaLinhaMemo(mensagem);
}

// Matches the two-digit text of a quarter's last month: "06" gives "2º Trimestre", while "6" or
// "05" gives an empty string. The result goes only into messages and does not decide whether the
// statement is built.
QString trimestre(const QString &mes)
{
    if (mes == QLatin1String("03"))
        return QStringLiteral("1º Trimestre");
    if (mes == QLatin1String("06"))
        return QStringLiteral("2º Trimestre");
    if (mes == QLatin1String("09"))
        return QStringLiteral("3º Trimestre");
    if (mes == QLatin1String("12"))
        return QStringLiteral("4º Trimestre");
    return QString();
}

} // namespace

// Fills the DRPR from one ADP_DRPA row. False means that the row is missing or the run was
// cancelled; a broken rule still lets the file be written and shows only in the status.
bool RecFundoInvest(TdmMensais &dm, const QString &mes)
{
    const QString titulo = QStringLiteral("Receita Previdênciaria (DRPA)");
    const QString ano = Exercicio();
    ClientDataSet &q = abre(dm, QStringLiteral("ADP_DRPA"), mes);
    if (q.isEmpty()) {
        vazio(dm, titulo,
              QStringLiteral("Valores do DRPA não foram definidos para o Mês ") + mes
                  + QStringLiteral(", clique no botão \"Previdência\" > \"Receitas Previdênciarias (DRPA)\" e informe"));
        return false;
    }
    // Built only once a row is known to exist. It lives until the function returns, so its
    // destructor also runs on the cancel path below and closes the listing there.
    DocumentoMensal doc(dm, Definicao(titulo, QStringLiteral("DEMONSTRATIVO_DRPA_"), ano, mes, dm, QStringLiteral("DRPR"),
                                      Caminho, dm.SCHEMA_FUNDO_REC_PREV,
                                      QStringLiteral("Demonstrativo de Receitas Previdenciárias"),
                                      QStringLiteral("RECEITA_PREV")));
    auto raiz = doc.cria<TRESKA_DRPR_2020_A::TXMLDRPR_t>();
    doc.descritor(raiz);
    // Messages are handled right before the test so that a cancel still waiting in the queue is
    // seen by CANCELA.
    dm.processaMensagens();
    if (dm.CANCELA())
        return false;
    dm.processaMensagens();

    auto receitas = raiz->Get_ReceitasPrevidenciarias();
    // Each entry ties a screen label and a column prefix to the getter of its XML group. A new
    // group needs one entry here plus its two columns: prefix "PAR" reads PAR_PREVISTO and
    // PAR_RECEBIDO.
    const struct
    {
        const char *rotulo;
        const char *prefixo;
        xmlbind::Ref<TRESKA_DRPR_2020_A::TXMLValoresDRPR> (TRESKA_DRPR_2020_A::TXMLReceitasPrevidenciarias_t::*grupo)();
    } grupos[] = {
        {"     Contribuição Patronal", "CPA", &TRESKA_DRPR_2020_A::TXMLReceitasPrevidenciarias_t::Get_ContribuicoesPatronais},
        {"     Contribuição Servidor", "CSE", &TRESKA_DRPR_2020_A::TXMLReceitasPrevidenciarias_t::Get_ContribuicoesdeServidores},
        {"     Parcelamentos", "PAR", &TRESKA_DRPR_2020_A::TXMLReceitasPrevidenciarias_t::Get_Parcelamentos},
        {"     Aportes para Equacionamento", "AEQ", &TRESKA_DRPR_2020_A::TXMLReceitasPrevidenciarias_t::Get_AportesparaEquacionamento},
        {"     Aportes para Cobertura", "ACO", &TRESKA_DRPR_2020_A::TXMLReceitasPrevidenciarias_t::Get_AportesparaCobertura},
        {"     Compensação Previdênciaria", "CPR", &TRESKA_DRPR_2020_A::TXMLReceitasPrevidenciarias_t::Get_CompensacaoPrevidenciaria},
    };
    // Declared outside the loop, so once the rule on CPA fails, the lines of the groups after it
    // carry the problem status too.
    int status = TdmMensais::StatusGerado;
    for (const auto &g : grupos) {
        dm.alteraLabel(QString::fromUtf8(g.rotulo));
        const QString prefixo = QString::fromLatin1(g.prefixo);
        const db::Field previsto = q.field(prefixo + QStringLiteral("_PREVISTO"));
        const QString vPrevisto = Valor(previsto);
        const QString vRecebido = Valor(q.field(prefixo + QStringLiteral("_RECEBIDO")));
        // The reference is dereferenced first because the getter is a pointer to member, and the
        // outer parentheses are needed because a call binds tighter than ".*".
        auto valores = ((*receitas).*g.grupo)();
        valores->Set_ValorTotalPrevisto(vPrevisto);
        valores->Set_ValorTotalRecebido(vRecebido);
        // From 2021 on, the forecast of the employer group must be above zero after rounding to
        // whole units. A null counts as zero, so null, 0.00 and 0.30 all fail, while 1.00 passes;
        // for 2020 the test is skipped.
        if (prefixo == QLatin1String("CPA") && ano.toInt() >= 2021
            && (previsto.isNull() ? db::Money() : previsto.asMoney()).rounded(0) <= db::Money()) {
            dm.adicionaLinhaMemo(QStringLiteral("Valor Previsto da Contribuição Patronal deve ser maior que zero"));
            status = TdmMensais::StatusProblema;
            // The local status colours only the lines listed here; the mark on the document is
            // what keeps grava from ending with the generated status.
            doc.marcaProblema();
        }
        // The screen gets the ValorLido form of the field, the XML the Valor form, so the two
        // texts are made separately from the same column.
        dm.Insere(QStringLiteral("Valor Previsto: ") + ValorLido(previsto));
        dm.alteraStatusXML(status);
        dm.Insere(QStringLiteral("Valor Recebido: ") + ValorLido(q.field(prefixo + QStringLiteral("_RECEBIDO"))));
        dm.alteraStatusXML(status);
    }
    const db::Field obs = q.field(QStringLiteral("OBS"));
    // The observation is optional: with an empty field the setter is not called.
    if (!Vazio(obs))
        receitas->Set_Observacao(obs.asString());
    dm.atualizaProgressBar(dm.tela.Progresso, -1, -1, true, false);
    dm.processaMensagens();
    return doc.grava();
}

// Follows the same path as RecFundoInvest, with one ADP_DREI row. The month is used as given to
// find the row, so data stored under "03" is not found when "02" is asked for.
bool Rentabilidade(TdmMensais &dm, const QString &mes)
{
    const QString titulo = QStringLiteral("Rentabilidade de Investimentos (DREI)");
    const QString ano = Exercicio();
    ClientDataSet &q = abre(dm, QStringLiteral("ADP_DREI"), mes);
    if (q.isEmpty()) {
        vazio(dm, titulo,
              QStringLiteral("Valores do DREI não foram definidos para o ") + trimestre(mes)
                  + QStringLiteral(", clique no botão \"Previdência\" > \"Rentabilidade de Investimentos (DREI)\" e informe"));
        return false;
    }
    DocumentoMensal doc(dm, Definicao(titulo, QStringLiteral("DEMONSTRATIVO_DREI_"), ano, mes, dm, QStringLiteral("DREI"),
                                      Caminho, dm.SCHEMA_RENTABILIDADE_PREV,
                                      QStringLiteral("Demonstrativo da Rentabilidade e Evolução dos Investimentos"),
                                      QStringLiteral("RENT_PREV")));
    auto raiz = doc.cria<TRESKA_DREI_2020_A::TXMLDREI_t>();
    doc.descritor(raiz);
    dm.processaMensagens();
    if (dm.CANCELA())
        return false;
    dm.processaMensagens();

    int status = TdmMensais::StatusGerado;
    dm.alteraLabel(QStringLiteral("     Rentabilidade de Investimento"));
    auto r = raiz->Get_RentabilidadeEvolucao();
    // The lambda holds status by reference, so each line takes the value current at its call.
    // After a missing date, the date, target and inflation lines show a problem, while the
    // accumulated return listed before it keeps the generated status.
    const auto linha = [&](const char *rotulo, const QString &valor) {
        dm.alteraLabel(QString::fromUtf8(rotulo));
        dm.Insere(valor);
        dm.alteraStatusXML(status);
    };
    QString v = Valor(q.field(QStringLiteral("RENTACUM")));
    r->Set_RentabilidadeAcumuladaAteoTrimestre(v);
    linha("Rentabilidade Acumulada até o Trimestre: ", ValorLido(q.field(QStringLiteral("RENTACUM"))));
    v = Data(q.field(QStringLiteral("DTAVALIACAO")));
    if (v.isEmpty()) {
        // A missing date is reported, not written as a made-up day.
        dm.adicionaLinhaMemo(QStringLiteral("Data da Ultima Avaliação Atuarial não foi informada no DREI do ")
                             + trimestre(mes));
        // Must be set before the date line is listed below, or that line would appear as generated
        // although its date is missing.
        status = TdmMensais::StatusProblema;
        doc.marcaProblema();
    } else {
        r->Set_DataUltimaAvaliacaoAtuarial(v);
    }
    linha("Data da Ultima Avaliação Atuarial: ", DataLida(q.field(QStringLiteral("DTAVALIACAO"))));
    v = Valor(q.field(QStringLiteral("RENTMETA")));
    r->Set_MetaRentabilidadeUltimaAvaliacaoAtuarialSemInflacao(v);
    linha("Meta de Rentabilidade na Ultima Avaliação Atuarial sem Inflação: ", ValorLido(q.field(QStringLiteral("RENTMETA"))));
    v = Valor(q.field(QStringLiteral("INFLACUM")));
    r->Set_InflacaoAcumuladaAteoTrimestre(v);
    linha("Inflação Acumulada até o Trimestre: ", ValorLido(q.field(QStringLiteral("INFLACUM"))));
    const db::Field obs = q.field(QStringLiteral("OBS"));
    if (!Vazio(obs))
        r->Set_Observacao(obs.asString());
    dm.atualizaProgressBar(dm.tela.Progresso, -1, -1, true, false);
    dm.processaMensagens();
    // True also when the date was missing, since the mark changes the status and not the result; a
    // failed write leaves as an exception.
    return doc.grava();
}

} // namespace previdencia
