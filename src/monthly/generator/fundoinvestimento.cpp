// The investment-fund register (funds included or changed in the month) and the month's fund positions.
#include "monthly/generator/construtoresprevidencia.h"

#include "monthly/generator/tdmmensais.h"

#include "db/query.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"
#include "xmlbinding/treska_cadastro_fundos_investimento_2019_a.h"
#include "xmlbinding/treska_fundos_investimento_2015_a.h"

namespace previdencia {

namespace {

namespace CFI = TRESKA_CADASTRO_FUNDOS_INVESTIMENTO_2019_A;
namespace FI = TRESKA_FUNDOS_INVESTIMENTO_2015_A;

// Both documents built here share this path; their root element names and schemas tell them apart.
const QString Caminho = QStringLiteral("fundosinvestimento");

// The funds of the run's entity or, under court-code grouping, of every entity sharing its code.
QString filtroEntidade(const QString &coluna)
{
    // Both branches leave a single :ENT parameter, so callers bind the run's entity the same way
    // whichever is chosen. For F.EMPRESA without grouping the text is "F.EMPRESA = :ENT"; with
    // grouping the entity is first turned into its code and then into the entities that carry it.
    if (AgrupaCodigoTreska())
        return coluna + QStringLiteral(" IN (SELECT E.EMPRESA FROM TABEMPRESA E WHERE E.CODTRESKA = (SELECT T.CODTRESKA "
                                       "FROM TABEMPRESA T WHERE T.EMPRESA = :ENT))");
    return coluna + QStringLiteral(" = :ENT");
}

// A check that failed: its line in the error log and the document ends as a problem.
struct Estado
{
    // These are references, so an Estado must not outlive the run or the document it reports on;
    // both builders create it as a local after the document.
    TdmMensais &dm;
    DocumentoMensal &doc;
    // An error does not stop the record or the loop. The builder goes on, so one run can list the
    // problems of several funds, and the mark on the document is what keeps it from ending as
    // "generated".
    void erro(const QString &texto)
    {
        dm.adicionaLinhaMemo(texto);
        doc.marcaProblema();
    }
};

// One party of the fund (custodian, broker, …) from the first row of its table, or nothing without a
// CNPJ of digits.
class Parte
{
public:
    // The lookup runs in the constructor. The table name is pasted into the SQL text and must be a
    // literal from the code; the fund code is the bound value.
    Parte(const char *tabela, const char *colunaDoc, qint64 codfi)
        : m_q(DM->Conexao, QStringLiteral("SELECT FIRST 1 * FROM %1 WHERE CODFI = :C").arg(QLatin1String(tabela)))
    {
        m_q.bind(QStringLiteral("C"), codfi);
        m_q.open();
        // With no row the number stays empty, so a missing row and a row whose document has no
        // digits look the same to existe().
        if (!m_q.eof())
            m_numero = SoNumeros(m_q.field(QLatin1String(colunaDoc)).asString());
    }
    // Ask this before reading the other columns: campo() reads the row the query stands on, and
    // without a row there is nothing to read.
    bool existe() const { return !m_numero.isEmpty(); }
    const QString &numero() const { return m_numero; }
    db::Field campo(const char *nome) const { return m_q.field(QLatin1String(nome)); }
    QString texto(const char *nome) const { return campo(nome).asString(); }
    quint32 inteiro(const char *nome) const { return quint32(campo(nome).asInt64()); }

private:
    // The query stays open on its first row for as long as the object lives, which is why the
    // callers hold the Parte through their whole block.
    db::Query m_q;
    QString m_numero;
};

// Works on whatever binding type has Set_Tipo and Set_Numero, so it also writes the manager's CPF.
// The callers pass "01" with a CNPJ and "02" with a CPF.
template<class Cnpj>
void cnpj(const xmlbind::Ref<Cnpj> &c, const QString &tipo, const QString &numero)
{
    c->Set_Tipo(tipo);
    c->Set_Numero(numero);
}

// The elements a registration and a change share, up to the redemption term, in their order.
template<class Registro>
void preenche(Estado &e, const xmlbind::Ref<Registro> &r, const db::DataSet &q, bool inclusao, const QString &mes,
              const QString &exercicio)
{
    // Two codes identify a fund: CODFI is the key that finds its parties in their tables, while
    // COD_TCE is the one written to the document and quoted in the error lines.
    const qint64 codfi = q.field(QStringLiteral("CODFI")).asInt64();
    const QString codigo = q.field(QStringLiteral("COD_TCE")).asString();
    r->Set_Codigo(quint32(q.field(QStringLiteral("COD_TCE")).asInt64()));

    // Each party follows the same pattern: the if declares the lookup and tests it, and a party
    // that does not exist has none of its elements touched and logs no error. The blocks stand in
    // the order of the elements, so a new party has to be inserted at its place and not at the
    // end.
    if (Parte p("TABFUNDOINVCUSTOD", "CNPJ", codfi); p.existe()) {
        auto c = r->Get_Custodiante();
        cnpj(c->Get_CNPJCustodiante(), QStringLiteral("01"), p.numero());
        c->Set_NomeCustodiante(p.texto("NOMECUSTODIANTE"));
        c->Set_TotalPatrimonioCustodiante(Valor(p.campo("TOTPATRIMCUSTODIANTE")));
        c->Set_TempoAtuacaoCustodiante(p.inteiro("TEMPOATUACAO"));
    }
    if (Parte p("TABFUNDOINVCORRET", "CNPJ", codfi); p.existe()) {
        auto c = r->Get_Corretora();
        cnpj(c->Get_CNPJCorretora(), QStringLiteral("01"), p.numero());
        c->Set_NomeCorretora(p.texto("NOMECORRETORA"));
        c->Set_TempoAtuacaoCorretora(p.inteiro("TEMPOATUACAO"));
    }
    if (Parte p("TABFUNDOINVCONSULT", "CNPJ", codfi); p.existe()) {
        auto c = r->Get_Consultoria();
        cnpj(c->Get_CNPJConsultoria(), QStringLiteral("01"), p.numero());
        c->Set_NomeConsultoria(p.texto("NOMECONSULTORIA"));
        c->Set_TempoAtuacaoConsultoria(p.inteiro("TEMPOATUACAO"));
    }
    // The manager may be a company or a person, so its column is CPFCNPJ and CODTIP decides. "01"
    // fills the CNPJ element; another value, an empty one included, fills the CPF element with
    // type "02".
    if (Parte p("TABFUNDOINVGESTOR", "CPFCNPJ", codfi); p.existe()) {
        auto g = r->Get_Gestor();
        if (p.texto("CODTIP").trimmed() == QLatin1String("01"))
            cnpj(g->Get_CNPJGestor(), QStringLiteral("01"), p.numero());
        else
            cnpj(g->Get_CPFGestor(), QStringLiteral("02"), p.numero());
        g->Set_NomeGestor(p.texto("NOMEGESTOR"));
        g->Set_TotalPatrimonioGestor(Valor(p.campo("TOTPATRIMGESTOR")));
        g->Set_TempoAtuacaoGestor(p.inteiro("TEMPOATUACAO"));
    }
    if (Parte p("TABFUNDOINVADMIN", "CNPJ", codfi); p.existe()) {
        auto a = r->Get_Administradora();
        cnpj(a->Get_CNPJAdministradora(), QStringLiteral("01"), p.numero());
        a->Set_NomeAdministradora(p.texto("NOMEADMINISTRADORA"));
        a->Set_TotalPatrimonioAdministradora(Valor(p.campo("TOTPATRIMADMIN")));
        a->Set_TempoAtuacaoAdministradora(p.inteiro("TEMPOATUACAO"));
    }
    if (Parte p("TABFUNDOINVDISTR", "CNPJ", codfi); p.existe()) {
        auto d = r->Get_Distribuidor();
        cnpj(d->Get_CNPJDistribuidor(), QStringLiteral("01"), p.numero());
        d->Set_NomeDistribuidor(p.texto("NOMEDISTRIBUIDOR"));
        d->Set_TempoAtuacaoDistribuidor(p.inteiro("TEMPOATUACAO"));
    }

    // FUNDOTIPO decides what the digits of the CNPJ column mean: "C" a CNPJ, "S" a SELIC code, "I"
    // a property. With another value no Fundo element is filled here.
    const QString tipoFundo = q.field(QStringLiteral("FUNDOTIPO")).asString().trimmed();
    const QString digitos = SoNumeros(q.field(QStringLiteral("CNPJ")).asString());
    const QString nome = q.field(QStringLiteral("NOMEFUNDO")).asString();
    if (tipoFundo == QLatin1String("C")) {
        auto f = r->Get_Fundo();
        cnpj(f->Get_CNPJFundo(), QStringLiteral("01"), digitos);
        f->Set_NomeFundo(nome);
    } else if (tipoFundo == QLatin1String("S")) {
        auto f = r->Get_Fundo();
        bool ok = false;
        // toInt() fails on an empty text and also on a number too large for an int: 760199 is
        // accepted, while 12345678000190 takes the error path. The fund's name is written in both
        // cases.
        const int selic = digitos.toInt(&ok);
        // A SELIC code without digits is reported; the document is not ended by a conversion error.
        if (ok)
            f->Set_SELIC(selic);
        else
            e.erro(QStringLiteral("Cadastro: Código SELIC não informado para o Fundo: ") + codigo);
        f->Set_NomeFundo(nome);
    } else if (tipoFundo == QLatin1String("I")) {
        auto f = r->Get_Fundo();
        f->Set_Imovel(digitos);
        f->Set_NomeFundo(nome);
    }

    // The code is compared as a number in three places: below 201 it belongs to the older
    // resolution, from 201 on it is accepted, and above 226 the record also needs a currency.
    const int rendaFixa = q.field(QStringLiteral("RENDAFIXA")).asInt();
    if (rendaFixa < 201) {
        // In this branch no Enquadramento is set, but the rest of the record is still filled. The
        // two texts differ because an inclusion sends the user to the fund's register first.
        e.erro(inclusao ? QStringLiteral("Enquadramento informado esta conforme a Resolução 4604/17!!!\rEntre no cadastro "
                                         "do Fundo e efetue a alteração para Enquadramento da Resolução 4695/18. - "
                                         "Código Fundo: ") + codigo + QLatin1Char(')')
                        : QStringLiteral("Enquadramento informado esta conforme a Resolução 4604/17!!!\rEfetue a "
                                         "alteração para Enquadramento da Resolução 4695/18. - Código Fundo: ")
                              + codigo + QLatin1Char(')'));
    } else if (exercicio == QLatin1String("2019") && mes.toInt() <= 6) {
        // For January to June 2019 the document carries the previous classification, not the
        // current one. With RENDAFIXA 215 and RENDAFIXA_ANT 118, month "06" of 2019 writes 118 and
        // month "07" writes 215.
        const db::Field anterior = q.field(QStringLiteral("RENDAFIXA_ANT"));
        if (anterior.isNull()) {
            e.erro(QStringLiteral("Enquadramento Anterior referente a Resolução 4604/17 não foi informado!!!\rCódigo "
                                  "Fundo: ") + codigo + QLatin1Char(')'));
            // The record still receives an Enquadramento, and the error just logged marks the
            // document as a problem.
            r->Set_Enquadramento(0);
        } else {
            r->Set_Enquadramento(anterior.asInt());
        }
    } else {
        r->Set_Enquadramento(rendaFixa);
    }
    r->Set_LimitePercentualCMN(Valor(q.field(QStringLiteral("LIMITEPERCCMN"))));
    r->Set_PercentualInvestido(Valor(q.field(QStringLiteral("PERCINVESTIDO"))));
    r->Set_PercentualAutorizado(Valor(q.field(QStringLiteral("PERCAUTORIZADO"))));
    r->Set_PatrimonioLiquido(Valor(q.field(QStringLiteral("PATRIMONIOLIQUIDO"))));
    // The currency goes out for codes from 227 up; 226 leaves it out.
    if (rendaFixa > 226)
        r->Set_Moeda(q.field(QStringLiteral("MOEDA")).asString());
    r->Set_QuantidadeCotistas(quint32(q.field(QStringLiteral("QTDCOTISTAS")).asInt64()));

    const QString tipoPrazo = q.field(QStringLiteral("PRAZORESGATETIPO")).asString().trimmed();
    const db::Field prazo = q.field(QStringLiteral("PRAZORESGATE"));
    // Built ahead of the branches because the messages for days and for years end with the same
    // text.
    const QString valorPrazo = QStringLiteral("\"") + prazo.asString() + QStringLiteral("\"; Código Fundo: ") + codigo
                               + QLatin1Char(')');
    // The kind of term chooses which one of four elements is written: days, years, a fixed date or
    // the indefinite text. An empty kind writes none of them and is logged.
    if (tipoPrazo.isEmpty()) {
        e.erro(QStringLiteral("Cadastro: Campo Tipo de Prazo de Resgate não informado para Fundo: ") + codigo);
    } else if (tipoPrazo == QLatin1String("DIA")) {
        // The limit is a check, not a clamp: 100000 passes, while 100001 is logged and still
        // written as it stands.
        if (prazo.asInt64() > 100000)
            e.erro(QStringLiteral("Cadastro: O prazo de resgate foi definido em \"DIAS\". \rO Valor deve ser maior que 0 e "
                                  "menor ou igual a 100000. Valor informado ") + valorPrazo);
        r->Set_PrazoResgateDias(prazo.asInt());
    } else if (tipoPrazo == QLatin1String("ANO")) {
        // Same rule as for days, with its own limit: 1000 years pass, 1001 are logged and written.
        if (prazo.asInt64() > 1000)
            e.erro(QStringLiteral("Cadastro: O prazo de resgate foi definido em \"ANOS\". \rO Valor deve ser maior que 0 e "
                                  "menor ou igual a 1000. Valor informado ") + valorPrazo);
        r->Set_PrazoResgateAnos(prazo.asInt());
    } else if (tipoPrazo == QLatin1String("DATA")) {
        const db::Field dt = q.field(QStringLiteral("PRAZORESGATEDT"));
        // The missing date is caught before it is compared with the limit, and the element is then
        // left out.
        if (Data(dt).isEmpty()) {
            e.erro(QStringLiteral("Cadastro: Data do Prazo de Resgate não informada para Fundo: ") + codigo);
        } else {
            // 31/12/2099 itself is accepted. 01/01/2100 is logged, and the date is written all the
            // same.
            if (dt.asDate() > QDate(2099, 12, 31))
                e.erro(QStringLiteral("Cadastro: O prazo de resgate foi definido em \"DATA FIXA\". \rA data limite não "
                                      "pode ultrapassar 31/12/2099. Valor informado \"")
                       + dt.asDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\"; Código Fundo: ")
                       + codigo + QLatin1Char(')'));
            r->Set_PrazoResgateData(Data(dt));
        }
    } else if (tipoPrazo == QLatin1String("IND")) {
        r->Set_PrazoResgateIndefinido(QStringLiteral("Prazo indefinido"));
    }
}

// The setter comes in as a function because registration, change and position are different
// binding types. The origin word opens the error line and tells the user whether to look in the
// register or in the movement.
void observacao(Estado &e, const db::Field &obs, const QString &origem, const QString &codigo,
                const std::function<void(const QString &)> &define)
{
    // An empty remark is allowed: nothing is logged and the element is not set.
    if (Vazio(obs))
        return;
    // A remark such as "ok", with 2 characters, is logged and still written; 3 characters pass.
    if (obs.asString().size() < 3)
        e.erro(origem + QStringLiteral(": Campo Observação deve ter mais de 2 caracteres (Código Fundo: ") + codigo
               + QLatin1Char(')'));
    define(obs.asString());
}

} // namespace

// The classification check comes first, before the document exists, so a refused register never
// starts one. After that the funds scheduled for the month are read and each becomes a
// registration or a change. The result is false for a refused register, a cancel after the query
// or a query that did not open, true for a month with nothing scheduled, and otherwise what
// grava() returns.
bool FundoInvestCad(TdmMensais &dm, const QString &mes, const QString &exercicio)
{
    {
        // This dataset is shared through the data module, so it is closed before its command
        // changes and again before the dialog opens.
        SqlDataSet &q = DM->QrAtualiza;
        q.close();
        // The check covers the whole table, not just the run's entity or month: a single fund
        // without a classification stops the register.
        q.setCommandText(QStringLiteral("select * from tabfundoinvest where rendafixa is null "));
        q.open();
        const bool semEnquadramento = !q.eof();
        q.close();
        if (semEnquadramento) {
            // The dialog and the log share this text; the log copy has its line break turned into
            // a space so that it stays on one line.
            const QString aviso = QStringLiteral("Existem registros do cadastro de Fundo de Investimento sem informação do "
                                                 "Enquadramento!!!\rEntre no cadastro de Fundo de Investimento e Informe!!!");
            MensagemDlg(aviso, Dlg::Warning, Dlg::Ok);
            // The register is refused: the run must not count as good.
            dm.adicionaLinhaMemo(QString(aviso).replace(QLatin1Char('\r'), QLatin1Char(' ')));
            return false;
        }
    }
    // The returned year is not used here: this builder works with the year it receives, whereas
    // FundoInvestMov() takes its year from this call.
    Exercicio(); // opens the entity row
    const QString filtro = filtroEntidade(QStringLiteral("F.EMPRESA"));
    DocumentoMensal doc(dm, Definicao(QStringLiteral("Cadastro de Fundo de Investimento"),
                                      QStringLiteral("FUNDO_INVESTIMENTO_CADASTRO_"), exercicio, mes, dm,
                                      QStringLiteral("CadastrosFundosInvestimento"), Caminho, dm.SCHEMA_FUNDO_CAD,
                                      QStringLiteral("Cadastro de Fundos de Investimento"), QString()));
    auto raiz = doc.cria<CFI::TXMLCadastrosFundosInvestimento_t>();
    // Called before the records are added, so that the Descritor stands ahead of them under the
    // root.
    doc.descritor(raiz);
    // MESANOENVIO holds the month in characters 1 to 2 and the year in 4 to 7, as in "03/2019";
    // mes must therefore have two digits, since "3" would not match "03". The descending TIPOENVIO
    // puts "I" before "A", so registrations are written before changes.
    dm.sql(QStringLiteral("CadastroFundo"),
           QStringLiteral("SELECT F.* FROM TABFUNDOINVEST F WHERE SUBSTRING(F.MESANOENVIO FROM 1 FOR 2) = :MES AND "
                          "SUBSTRING(F.MESANOENVIO FROM 4 FOR 4) = :ANO AND ") + filtro
               + QStringLiteral(" ORDER BY F.TIPOENVIO DESC, F.CODFI"),
           {{QStringLiteral("MES"), mes}, {QStringLiteral("ANO"), exercicio}, {QStringLiteral("ENT"), dm.ENTIDADE.toInt()}});
    dm.processaMensagens();
    if (dm.CANCELA())
        return false;
    // The rows are read from the run's own dataset when it has one, otherwise from the shared one
    // of the data module.
    ClientDataSet &q = dm.cds.QRGERAL ? *dm.cds.QRGERAL : DM->QrGeral;
    if (!q.isActive() || q.isEmpty()) {
        // Nothing scheduled for the month is a good outcome: no file, and the old one goes with the
        // run's files.
        dm.alteraStatusXML(TdmMensais::StatusGerado);
        // An inactive dataset means the query failed, not that the month is empty, so the previous
        // file is dropped only when the query did open.
        if (q.isActive())
            doc.semArquivo();
        return q.isActive();
    }
    Estado e{dm, doc};
    // The cancel is tested before every row. After a cancel the loop ends early and grava() below
    // finds it pending, so a half-filled document is not written.
    for (q.first(); !q.eof() && !dm.CANCELA(); q.next()) {
        dm.processaMensagens();
        const QString tipo = q.field(QStringLiteral("TIPOENVIO")).asString().trimmed();
        const QString codigo = q.field(QStringLiteral("COD_TCE")).asString();
        if (tipo == QLatin1String("I")) {
            // A registration takes the shared elements first and then the data of the first
            // application, which a change does not have.
            auto r = raiz->Get_CadastroFundoInvestimento()->Add();
            preenche(e, r, q, true, mes, exercicio);
            const db::Field dt = q.field(QStringLiteral("DTAPLICINICIAL"));
            // A missing date is logged and its element left out; the amounts after it are still
            // written.
            if (Data(dt).isEmpty())
                e.erro(QStringLiteral("Cadastro: Data da Aplicação Inicial não informada para Fundo: ") + codigo);
            else
                r->Set_DataAplicacaoInicial(Data(dt));
            r->Set_ValorAplicacaoInicial(Valor(q.field(QStringLiteral("VLRAPLICINICIAL"))));
            r->Set_QuantidadeInicialCotas(Cotas(q.field(QStringLiteral("QTDINICIALCOTAS"))));
            r->Set_ValorInicialUnitarioCota(Unitario(q.field(QStringLiteral("VLRINICIALUNITCOTA"))));
            observacao(e, q.field(QStringLiteral("OBSERVACAO")), QStringLiteral("Cadastro"), codigo,
                       [&](const QString &v) { r->Set_Observacao(v); });
        } else if (tipo == QLatin1String("A")) {
            auto r = raiz->Get_AlteracaoCadastroFundoInvestimento()->Add();
            preenche(e, r, q, false, mes, exercicio);
            observacao(e, q.field(QStringLiteral("OBSERVACAO")), QStringLiteral("Cadastro"), codigo,
                       [&](const QString &v) { r->Set_Observacao(v); });
        }
        dm.atualizaProgressBar(dm.tela.Progresso, -1, -1, true, false);
    }
    return doc.grava();
}

// Builds one element per fund position of the month. Unlike the register, an empty month still
// produces a file, with a negative declaration in place of the positions. A cancel after the query
// or a query that did not open gives false before anything is written.
bool FundoInvestMov(TdmMensais &dm, const QString &mes)
{
    const QString ano = Exercicio();
    const QString filtro = filtroEntidade(QStringLiteral("F.EMPRESA"));
    DocumentoMensal doc(dm, Definicao(QStringLiteral("Movimento de Fundo de Investimento"),
                                      QStringLiteral("FUNDO_INVESTIMENTO_MOVIMENTO_"), ano, mes, dm,
                                      QStringLiteral("FundosInvestimento"), Caminho, dm.SCHEMA_FUNDO_MOV,
                                      QStringLiteral("Fundos de Investimento"), QString()));
    auto raiz = doc.cria<FI::TXMLFundosInvestimento_t>();
    doc.descritor(raiz);
    // The join brings the classification, the kind of redemption term and the fund's code, which
    // the movement row is checked and labelled with. The entity filter applies to the fund's
    // owner, and the highest CODMOV comes first.
    dm.sql(QStringLiteral("MovimentoFundo"),
           QStringLiteral("SELECT M.*, F.RENDAFIXA, F.PRAZORESGATETIPO, F.COD_TCE FROM TABFUNDOINVESTMOV M JOIN "
                          "TABFUNDOINVEST F ON F.CODFI = M.CODFI JOIN TABEMPRESA E ON E.EMPRESA = F.EMPRESA WHERE M.MES = "
                          ":MES AND ") + filtro + QStringLiteral(" ORDER BY M.CODMOV DESC"),
           {{QStringLiteral("MES"), mes}, {QStringLiteral("ENT"), dm.ENTIDADE.toInt()}});
    if (dm.CANCELA())
        return false;
    ClientDataSet &q = dm.cds.QRGERAL ? *dm.cds.QRGERAL : DM->QrGeral;
    // `sql` has logged the failed query; that is not a month without positions.
    if (!q.isActive())
        return false;
    Estado e{dm, doc};
    if (q.isEmpty()) {
        raiz->Set_DeclaracaoNegativa(QStringLiteral("Nenhum dado a declarar"));
        // The negative declaration is written, but a month without positions fails the run.
        dm.adicionaLinhaMemo(QStringLiteral("Não foi informada nenhuma movimentação de Fundo de Investimento"));
        return doc.grava();
    }
    for (q.first(); !q.eof() && !dm.CANCELA(); q.next()) {
        dm.processaMensagens();
        const QString codigo = q.field(QStringLiteral("COD_TCE")).asString();
        // Kept as text for the comparison with single codes further down; the range check reads
        // the same field as a number.
        const QString rendaFixa = q.field(QStringLiteral("RENDAFIXA")).asString().trimmed();
        if (q.field(QStringLiteral("RENDAFIXA")).asInt() < 201)
            e.erro(QStringLiteral("Cadastro: Enquadramento informado para o Fundo ") + codigo
                   + QStringLiteral(" não está de acordo com a Resolução 4695/2018!!! Entre no cadastro do Fundo de "
                                    "Investimento e efetue a alteração."));
        // This field is not written to this document. It is checked because a gap in the register
        // also makes the position a problem.
        if (Vazio(q.field(QStringLiteral("PRAZORESGATETIPO"))))
            e.erro(QStringLiteral("Cadastro: Campo Tipo de Prazo de Resgate deve ser informado (Código Fundo: ") + codigo
                   + QLatin1Char(')'));
        auto f = raiz->Get_FundoInvestimento()->Add();
        f->Set_Codigo(quint32(q.field(QStringLiteral("COD_TCE")).asInt64()));
        f->Set_PercentualInvestido(Valor(q.field(QStringLiteral("PERCINVESTIDO"))));
        f->Set_Resgate(Valor(q.field(QStringLiteral("RESGATE"))));
        f->Set_Reinvestimento(Valor(q.field(QStringLiteral("REINVESTIMENTO"))));
        f->Set_RendimentonoPeriodo(Valor(q.field(QStringLiteral("RENDIMENTOPERIODO"))));
        f->Set_Saldo(Valor(q.field(QStringLiteral("SALDO"))));
        f->Set_NumeroDocumentoAPR(q.field(QStringLiteral("NUMERODOCUMENTOAPR")).asString());
        // Codes 201, 211 and 224 leave out both risk measures; a fund with 212, for instance,
        // carries them.
        if (rendaFixa != QLatin1String("201") && rendaFixa != QLatin1String("211") && rendaFixa != QLatin1String("224")) {
            f->Set_ValueatRisk(Valor(q.field(QStringLiteral("VALUEATRISK"))));
            f->Set_Volatilidade(q.field(QStringLiteral("VOLATILIDADE")).asString());
        }
        f->Set_FatoRelevante(q.field(QStringLiteral("FATORELEVANTE")).asString());
        f->Set_Provisionamento(Valor(q.field(QStringLiteral("PROVISIONAMENTO"))));
        f->Set_QuantidadeCotas(Cotas(q.field(QStringLiteral("QTDCOTAS"))));
        f->Set_ValorUnitarioCota(Unitario(q.field(QStringLiteral("VALORUNITCOTA"))));
        // The number of holders and the net worth are required here: an empty one is logged by
        // fund, and the element is set anyway, so the record keeps its shape.
        if (Vazio(q.field(QStringLiteral("QTDCOTISTAS"))))
            e.erro(QStringLiteral("Movimento: Campo \"Qtd. Cotistas\" deve ser informado (Código Fundo: ") + codigo
                   + QLatin1Char(')'));
        f->Set_QuantidadeCotistas(quint32(q.field(QStringLiteral("QTDCOTISTAS")).asInt64()));
        if (Vazio(q.field(QStringLiteral("PATRIMONIOLIQUIDO"))))
            e.erro(QStringLiteral("Movimento: Campo \"Patrimonio Liquido\" deve ser informado (Código Fundo: ") + codigo
                   + QLatin1Char(')'));
        f->Set_PatrimonioLiquido(Valor(q.field(QStringLiteral("PATRIMONIOLIQUIDO"))));
        observacao(e, q.field(QStringLiteral("OBSERVACAO")), QStringLiteral("Movimento"), codigo,
                   [&](const QString &v) { f->Set_Observacao(v); });
        dm.atualizaProgressBar(dm.tela.Progresso, -1, -1, true, false);
    }
    return doc.grava();
}

} // namespace previdencia
