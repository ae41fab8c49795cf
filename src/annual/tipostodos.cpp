/*
 * Fills one pick-list data set with codes and descriptions, chosen by the name of the form that
 * asks. CriaLista lays out the columns and has to run first; Preenche then picks the table,
 * appends its rows and returns the window title. Most tables are fixed or depend on the state,
 * while the direct purchase list is built from the legal articles for a state, kind and year and
 * can be followed by texts users typed before. Rows carry search tags, which AceitaFiltro compares
 * with the words TermosFiltro takes from the search box, so Tags and these two must agree on
 * spacing and letter case.
 */
#include "annual/tipostodos.h"

#include "annual/codigosfundo.h"
#include "annual/licitacaouf.h"
#include "annual/plavutils.h"
#include "db/dataset.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "shell/servicosbanco.h"

#include <QLoggingCategory>

#include <initializer_list>
#include <stdexcept>

namespace tipostodos {

namespace {

void linha(db::DataSet &cds, const QString &codigo, const QString &descr)
{
    cds.append();
    cds.setValue(QStringLiteral("Codigo"), codigo);
    // The cut matches the width given to Descr in CriaLista; the tags below take the whole text,
    // so words past the cut can still be found.
    cds.setValue(QStringLiteral("Descr"), descr.left(150));
    // The fixed tables get tags of their code and text, so the filter finds their rows too.
    cds.setValue(QStringLiteral("TagsPesquisa"), Tags(descr, {}, codigo, {}, {}));
    cds.post();
}

// The codes are plain digits, but the texts have accents and must be read as UTF-8 or they would
// come out garbled.
void linhas(db::DataSet &cds, std::initializer_list<std::pair<const char *, const char *>> l)
{
    for (const auto &[c, d] : l)
        linha(cds, QString::fromLatin1(c), QString::fromUtf8(d));
}

Q_LOGGING_CATEGORY(lcTipos, "treska.tipos")

bool existeColuna(db::Connection &conexao, const QString &tabela, const QString &campo)
{
    // Asks Firebird's own catalogue whether the column exists. The names are compared exactly, and
    // Firebird keeps unquoted names in upper case, so a name in lower case would count as missing.
    db::Query q(conexao, QStringLiteral("select first 1 1 from rdb$relation_fields where rdb$relation_name = :t and "
                                        "rdb$field_name = :c"));
    q.bind(QStringLiteral("t"), tabela);
    q.bind(QStringLiteral("c"), campo);
    q.open();
    return !q.eof();
}

} // namespace

// Discards any earlier layout and starts an empty set. The Preencher methods append without
// clearing, so filling twice without this call would leave both lists in the set.
void CriaLista(db::DataSet &cds)
{
    cds.close();
    cds.clearFields();
    cds.addField(QStringLiteral("Codigo"), db::FieldType::String, 60);
    cds.addField(QStringLiteral("Descr"), db::FieldType::String, 150);
    cds.addField(QStringLiteral("Detalhado"), db::FieldType::Memo);
    cds.addField(QStringLiteral("Modalidade"), db::FieldType::String, 50);
    cds.addField(QStringLiteral("TagsPesquisa"), db::FieldType::Memo);
    cds.addField(QStringLiteral("Fonte"), db::FieldType::String, 50);
    cds.createDataSet();
}

// Short form for the lists that need no purchase context; a position found for the cursor is
// dropped.
QString Preenche(db::DataSet &cds, const QString &f)
{
    QString locate;
    return Preenche(cds, f, ContextoCompraDireta{}, locate);
}

// The names are compared with their exact letter case. A form listed here gets the direct purchase
// list from Preenche, and needs the overload that takes a context to be useful.
bool ListaCompraDireta(const QString &f)
{
    return f == QLatin1String("Frmempenho") || f == QLatin1String("frmContrato") || f == QLatin1String("FrmInciso")
        || f == QLatin1String("frmCadLic");
}

// The form names tested below do not overlap, so one call fills at most one list. An unknown form
// adds no rows and gets the plain title. Only the direct purchase list can change
// codigoLocateAbertura.
QString Preenche(db::DataSet &cds, const QString &f, const ContextoCompraDireta &contexto, QString &codigoLocateAbertura)
{
    QString titulo = QStringLiteral("  Tipos");
    if (f == QLatin1String("FrmLiqDocs_F2")) {
        titulo = QStringLiteral("  Tipos de Documentos Fiscais");
        PreencherTipoDocFiscal(cds);
    }
    if (f == QLatin1String("FrmLiqDocs_F3") || f == QLatin1String("FrmNotas_F3")) {
        titulo = QStringLiteral("  Tipos de Séries de Documentos Fiscais");
        PreencherTipoSerieDocFiscal(cds);
    }
    if (ListaCompraDireta(f)) {
        titulo = QStringLiteral("  Tipos de Fundamentos de Compra Direta");
        // The filling method returns the end of the title, giving for instance "  Tipos de
        // Fundamentos de Compra Direta - Dispensa".
        titulo += PreencherTipoCompraDireta_MT(cds, contexto, codigoLocateAbertura);
    }
    if (f == QLatin1String("FrmAlteraPrevReceita")) {
        titulo = QStringLiteral("  Tipos de Atualização da Receita e Despesa Orçamentária");
        PreencherTipoAtualizacaoOrcamentaria_PR(cds);
    }
    if (f == QLatin1String("FrmConvenios")) {
        titulo = QStringLiteral("  Tipos de Situação de Convênio");
        PreencherTipoSituacaoConvenio_PR(cds);
    }
    if (f == QLatin1String("FrmConvenios_Mov")) {
        titulo = QStringLiteral("  Tipos de Execução Antecipada");
        PreencherTipoExecucaoAntecipada_PR(cds);
    }
    if (f == QLatin1String("FrmFundoInvestTipoNovo")) {
        titulo = QStringLiteral("  Enquadramento de Fundos de Investimento");
        PreencherTipoFundoInvest(cds);
    }
    // Appending leaves the cursor on the last row, so it is moved back for the list to open at the
    // top.
    cds.first();
    return titulo;
}

void PreencherTipoFundoInvest(db::DataSet &cds)
{
    for (const CodigoFundo &c : Enquadramentos2017())
        linha(cds, QString::number(c.codigo), c.texto);
}

// Code and series name are separate things here: code 1 is series D-1, while the series called 1
// has code 11.
void PreencherTipoSerieDocFiscal(db::DataSet &cds)
{
    linhas(cds, {{"1", "D-1"}, {"2", "M-1"}, {"3", "A"}, {"4", "A-1"}, {"5", "A-2"}, {"6", "B"}, {"7", "B-1"},
                    {"8", "B-2"}, {"9", "M-7"}, {"10", "M-8"}, {"11", "1"}, {"99", "Outras Séries"}});
}

void PreencherTipoAtualizacaoOrcamentaria_PR(db::DataSet &cds)
{
    linhas(cds, {{"1", "Reestimativa da Receita"}, {"2", "Estorno de Reestimativa da Receita"},
                    {"3", "Correção Monetária da Receita Orçamentária"},
                    {"4", "Estorno de Correção Monetária da Receita Orçamentária"},
                    {"5", "Correção Monetária da Despesa Orçamentária"},
                    {"6", "Estorno da Correção Monetária da Despesa Orçamentária"}});
}

void PreencherTipoSituacaoConvenio_PR(db::DataSet &cds)
{
    linhas(cds, {{"1", "Em Andamento"}, {"2", "Cancelado"}, {"3", "Paralisado"},
                    {"4", "Execução Antecipada com Recursos Própios"}, {"5", "Conclusão com Recursos Própios"},
                    {"6", "Concluído com Recursos do Concedente"}});
}

void PreencherTipoExecucaoAntecipada_PR(db::DataSet &cds)
{
    linhas(cds, {{"1", "Depósito de Contrapartida"}, {"2", "Pagamento de Empenho com Contrapartida"},
                    {"3", "Execução Antecipada de Operações de Crédito"}, {"4", "Ressarcimento de Execução Antecipada"}});
}

// The state decides the table: SP and GO share a base with additions of their own, PI has its own
// numbering, and other states get the general list.
void PreencherTipoDocFiscal(db::DataSet &cds)
{
    const bool sp = EstadoSP();
    // GO is asked only when the state is not SP, so the two sets of additions cannot both be used.
    const bool go = !sp && EstadoGO();
    if (sp || go) {
        linhas(cds, {{"1", "Recibo Aluguel"}, {"2", "Fatura Telefônica"}, {"3", "Fatura de Energia Elétrica"}, {"4", "Fatura de Água"}});
        // The additions are split into several tests to keep the codes rising: GO gets 1 to 6, 9
        // and 99, and SP gets 1 to 4, 7, 8 and 99.
        if (go)
            linhas(cds, {{"5", "Cupom Fiscal"}, {"6", "Despesas Bancárias"}});
        if (sp)
            linhas(cds, {{"7", "Faturas Diversas"}, {"8", "Boleto"}});
        if (go)
            linhas(cds, {{"9", "Folha de Pagamento"}});
        linhas(cds, {{"99", "Outros"}});
    } else if (EstadoPI()) {
        // This numbering has gaps, for example from 3 to 8 and from 18 to 21, so the codes are
        // written out rather than counted.
        linhas(cds, {{"3", "Cupom Fiscal emitido por equipamento Emissor de Cupom Fiscal (ECF)"},
                        {"8", "Conhecimento de Transporte Rodoviário de Cargas"},
                        {"9", "Conhecimento de Transporte Aquaviário de Cargas"}, {"10", "Conhecimento Aéreo"},
                        {"11", "Conhecimento de Transporte Ferroviário de Cargas"}, {"12", "Bilhete de Passagem Rodoviário"},
                        {"13", "Bilhete de Passagem Aquaviário"}, {"14", "Bilhete de Passagem e Nota de Bagagem"},
                        {"15", "Bilhete de Passagem Ferroviário"}, {"16", "Despacho de Transporte"},
                        {"17", "Resumo de Movimento Diário"}, {"18", "Ordem de Coleta de Cargas"},
                        {"21", "Guia Nacional de Recolhimento de Tributos Estaduais On-Line"}, {"22", "Manifesto de Carga"},
                        {"23", "Conhecimento de Transporte Multimodal de Cargas"},
                        {"27", "Conhecimento de Transporte Eletrônico - CT-e"},
                        {"28", "Manifesto Eletrônico  de Documentos Fiscais - MDF-e"},
                        {"30", "Guia de Recolhimento da União - GRU"},
                        {"31", "Resgates de dívidas (Emprestímos/Parcelamentos)"},
                        {"32", "PASEP (Retido no ato da distribuição da arrecadação)"},
                        {"33", "Documento de Arrecadação de Receitas Federais - DARF"},
                        {"34", "Guia da Previdência Social - GPS"}, {"35", "Tarifas bancárias"}, {"36", "Recibo"},
                        {"37", "Folha de Pagamento"}});
    } else {
        // The code comes from the position: the first text gets 3, the second 4 and the last of
        // the forty gets 42. Moving, inserting or removing a text in the middle shifts the codes
        // after it, so a new text belongs at the end.
        static const char *const textos[] = {"RPA - Serviços", "Recibo Aluguel", "Guia de Recolhimento - União",
            "Guia de Recolhimento - Estado", "Guia de Recolhimento - Entidade de Classe", "Bilhete de Passagem",
            "Folha de Pagamento", "Folha de Pagamento - Abono FUNDEF", "Sentença Judicial", "Aviso de Débito",
            "Repasse a Pessoas - Programa Federal", "Número do Contrato - Operação de Crédito",
            "Termo de Confissão de Dívida", "Processo de Adiantamento", "Devolução de Saldo de Convênio",
            "Guia de Retenção", "Fatura Telefônica", "Fatura de Energia Elétrica", "Fatura de Água",
            "Termo de Convênio", "Diárias", "DAM - Documento de Arrecadação Municipal", "Recibos de entidades",
            "Auxílio Concedido", "Subvenção Concedida", "Contribuição", "Recibos Cartórios", "Fatura Correio",
            "Indenizações", "Restituições", "Cupom Fiscal", "Apólice de Seguro",
            "Devolução de Tributos Municipais (Processo)", "Gratificações", "Contribuições Associativas",
            "Rescisão Contrato de Trabalho", "Cancelamento de RAP", "Ajuda de Custo", "Escritura Pública",
            "Nota Fiscal Eletrônica"};
        int codigo = 3;
        for (const char *t : textos)
            linha(cds, QString::number(codigo++), QString::fromUtf8(t));
    }
}

namespace {

// Turns the exercise into a number or throws: " 2024 " gives 2024, while an empty text or "20x4"
// raises invalid_argument. Neither caller in this namespace catches it, so it reaches whoever
// asked for the list or the check.
int exercicioInteiro(const QString &exercicio)
{
    bool ok = false;
    const int ano = exercicio.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("'%1' não é um valor inteiro válido").arg(exercicio).toStdString());
    return ano;
}

bool inteiro(const QString &texto)
{
    bool ok = false;
    // Only the flag matters and the number is dropped: "12" is accepted, "IV" and an empty text
    // are not.
    texto.toLongLong(&ok);
    return ok;
}

} // namespace

// Appends a row for each legal article that has a description for the state, and returns the end
// of the window title. Along the way it looks for the row matching c.inciso, so that the list can
// open on it.
QString PreencherTipoCompraDireta_MT(db::DataSet &cds, const ContextoCompraDireta &c, QString &codigoLocateAbertura)
{
    namespace fl = fundamentolegal;
    // The lower-case kind serves both the title and the choice of articles. "Dispensa de
    // Licitação" gives " - Dispensa" and "Inexigível" gives " - Inexigibilidade"; other texts are
    // shown as they were given, only trimmed.
    const QString f = c.fundamentoLegal.trimmed().toLower();
    QString titulo = QStringLiteral(" - ");
    if (f.contains(QLatin1String("dispensa")))
        titulo += QStringLiteral("Dispensa");
    else if (f.contains(QLatin1String("inex")))
        titulo += QStringLiteral("Inexigibilidade");
    else
        titulo += c.fundamentoLegal.trimmed();

    const TLicitacaoUFEnum u = TLicitacaoUFUtil::ConverterLicitacaoUFEnum(c.sigla);
    // The state goes through the enum and back, so the lookups below use the abbreviation
    // belonging to the recognised state rather than the caller's spelling.
    const QString sigla = licitacaouf::ObterSigla(u);
    const int ano = exercicioInteiro(c.exercicio);
    // Outside the states with own rules (and MT) no code is the court's own.
    const bool fonteTce = TLicitacaoUFUtil::VerificarLicitacaoUFEnumComRegras(u) || sigla == QLatin1String("MT");
    // Decides once how the current choice is compared: a number against the codes, other text
    // against the descriptions.
    const bool incisoNumero = inteiro(c.inciso);
    for (TLicitacaoDispensaInexigivelEnum g : licitacaouf::ObterArtigosIncisos(u, f, ano)) {
        const QString codigo = fl::ObterCodigoTCE(g, sigla, ano);
        const QString descr = fl::ObterDescricaoTCE(g, sigla);
        // An article without a description for this state is not offered at all.
        if (descr.isEmpty())
            continue;
        const QString modalidade = fl::ObterModalidade(g);
        // A row counts as the court's when it has a code and the state qualifies. In MT a row with
        // a code gets TCE and one without gets PLAV.
        const QString fonte = codigo.isEmpty() || !fonteTce ? QStringLiteral("PLAV") : QStringLiteral("TCE");
        const QString lei = fl::ObterLei(g);
        QString referencia = fl::ObterReferencia(g);
        // The law already heads the detail text, so its repeat inside the reference is taken out:
        // "A, L" with law L becomes "A".
        referencia.remove(QStringLiteral(", ") + lei);
        QString detalhado;
        // Without a reference the detail stays empty, and the row shows its description alone.
        if (!referencia.isEmpty()) {
            detalhado = lei + QStringLiteral("\r\n") + referencia
                + (modalidade.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(modalidade)) + QStringLiteral(":\r\n\r\n")
                + fl::ObterTextoLegal(g) + QStringLiteral("\r\n");
            if (const QString obs = fl::ObterObservacao(g); !obs.isEmpty())
                detalhado += QStringLiteral("(%1)").arg(obs);
        }
        cds.append();
        cds.setValue(QStringLiteral("Codigo"), codigo);
        cds.setValue(QStringLiteral("Descr"), descr.left(150));
        cds.setValue(QStringLiteral("Modalidade"), modalidade);
        cds.setValue(QStringLiteral("Fonte"), fonte);
        cds.setValue(QStringLiteral("Detalhado"), detalhado);
        cds.setValue(QStringLiteral("TagsPesquisa"), Tags(descr.left(150), detalhado, codigo, modalidade, fonte));
        cds.post();
        // The first match wins, and the search runs only if codigoLocateAbertura is still empty,
        // so a caller that reuses the variable must clear it first.
        if (!c.inciso.isEmpty() && codigoLocateAbertura.isEmpty()) {
            if (incisoNumero && c.inciso == codigo)
                codigoLocateAbertura = codigo;
            else if (!incisoNumero && c.inciso.trimmed().toLower() == descr.trimmed().toLower())
                codigoLocateAbertura = descr.left(150);
        }
    }
    // History comes last so that its search for repeats already sees the legal texts. It needs a
    // connection, a table and a field; with one of them missing the list simply ends here.
    if (c.conexao && !c.historicoTabela.trimmed().isEmpty() && !c.historicoCampo.trimmed().isEmpty())
        AdicionaHistorico(*c.conexao, cds, c.historicoTabela, c.historicoCampo);
    return titulo;
}

// Tells whether a code belongs to the articles for this state, kind and year, without building the
// list. Zeros on the left are ignored on both sides, so "07" matches "7". An exercise that is not
// a number throws, as in the list itself.
bool VerificarIncisoValidoTCE_UF(const QString &ACodigoInciso, const QString &AFundamentoLegal, const QString &sigla,
                                 const QString &exercicio)
{
    const QString f = AFundamentoLegal.trimmed().toLower();
    const QString w = TPLAVUtil::RemoverZerosEsquerda(ACodigoInciso.trimmed());
    ListaArtigosIncisos lista;
    licitacaouf::PreencherListaArtigosIncisos(TLicitacaoUFUtil::ConverterLicitacaoUFEnum(sigla), &lista, f,
                                              exercicioInteiro(exercicio));
    // Entries without a second part have no code to compare and are passed over.
    for (const LinhaArtigoInciso &linha : lista)
        if (linha.second && TPLAVUtil::RemoverZerosEsquerda(linha.second->StringValue().trimmed()) == w)
            return true;
    return false;
}

// Joins the searchable parts in lower case with a space on both sides, since AceitaFiltro looks
// for a space followed by the term. Description "Boleto" with code "8" gives " boleto  8 ".
QString Tags(const QString &descr, const QString &detalhado, const QString &codigo, const QString &modalidade,
             const QString &fonte)
{
    QString t = QLatin1Char(' ') + descr.toLower() + QLatin1Char(' ');
    if (!detalhado.isEmpty())
        t += QLatin1Char(' ') + detalhado.toLower() + QLatin1Char(' ');
    for (const QString &v : {codigo, modalidade, fonte}) {
        const QString p = QLatin1Char(' ') + v.toLower() + QLatin1Char(' ');
        // Empty parts add nothing, and a part already present as a whole word is not repeated.
        if (!v.isEmpty() && !t.contains(p))
            t += p;
    }
    return t;
}

// Splits the search text into lower-case words: "  Fatura   de " gives "fatura" and "de". Spaces
// that survive the replacements do no harm, as empty parts are skipped.
QStringList TermosFiltro(const QString &texto)
{
    QString t = texto.trimmed();
    t.replace(QStringLiteral("   "), QStringLiteral(" "));
    t.replace(QStringLiteral("  "), QStringLiteral(" "));
    t = t.toLower();
    // A blank text or a lone asterisk gives no terms, which AceitaFiltro takes as showing every
    // row.
    if (t.isEmpty() || t == QLatin1String("*"))
        return {};
    return t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// All the terms must be found, in any order, and a match must follow a space. "fat" finds "fatura"
// but "tura" does not. The comparison respects letter case, so the terms must be in lower case, as
// TermosFiltro returns them.
bool AceitaFiltro(const QString &tags, const QStringList &termos)
{
    for (const QString &termo : termos)
        if (!tags.contains(QLatin1Char(' ') + termo))
            return false;
    return true;
}

// Adds the distinct texts already stored in a table's column as extra rows and returns how many
// were new. A missing column gives 0. Errors are caught here, so the caller gets the count reached
// so far instead of an exception.
int AdicionaHistorico(db::Connection &conexao, db::DataSet &cds, const QString &tabela, const QString &campo,
                      const QList<QPair<QString, QVariant>> &condicoes)
{
    int novos = 0;
    try {
        // Table and column names cannot be bound as parameters and become part of the SQL text, so
        // they go through checkedIdentifier first; the condition values below are bound.
        const QString t = db::checkedIdentifier(tabela.trimmed());
        const QString c = db::checkedIdentifier(campo.trimmed());
        if (!existeColuna(conexao, t, c))
            return 0;
        // Texts shorter than four characters are left out, not counting tabs or the spaces at the
        // ends: "abc" is dropped and "abcd" stays. A null counts as empty and is dropped too.
        QString sql = QStringLiteral("SELECT DISTINCT %1 \r\nFROM %2 \r\nWHERE CHAR_LENGTH( REPLACE(TRIM(COALESCE(%1,'')), "
                                     "ASCII_CHAR(9), '') ) >= 4")
                          .arg(c, t);
        QVariantMap params;
        for (int i = 0; i < condicoes.size(); ++i) {
            const QString coluna = db::checkedIdentifier(condicoes[i].first);
            // A condition on a missing column ends the search with 0; leaving the condition out
            // instead would bring in rows it was meant to exclude.
            if (!existeColuna(conexao, t, coluna))
                return 0;
            // Parameters are numbered by position, v0 for the first condition and v1 for the
            // second, so the same column may appear twice.
            sql += QStringLiteral(" AND %1 = :v%2").arg(coluna).arg(i);
            params.insert(QStringLiteral("v%1").arg(i), condicoes[i].second);
        }
        db::Query q(conexao, sql);
        q.bindAll(params);
        for (q.open(); !q.eof(); q.next()) {
            const QString v = q.field(0).asString();
            // DISTINCT still returns texts that differ in letter case or after character 150.
            // Searching by the cut text without regard to case merges them, so "Compra" and
            // "COMPRA" add one row, and a text already in the legal list adds none.
            if (cds.locate(QStringLiteral("Descr"), v.left(150), db::LocateOption::CaseInsensitive))
                continue;
            cds.append();
            // History rows get no code, only a description, a source and tags, so they are told
            // apart by Fonte.
            cds.setValue(QStringLiteral("Descr"), v.left(150));
            cds.setValue(QStringLiteral("Fonte"), QStringLiteral("Histórico"));
            cds.setValue(QStringLiteral("TagsPesquisa"), Tags(v, {}, {}, {}, QStringLiteral("Histórico")));
            cds.post();
            ++novos;
        }
    } catch (const std::exception &e) {
        // The history is a help: a failure leaves the list as it is, and only the log says why.
        qCWarning(lcTipos).noquote() << "Histórico de" << tabela << campo << "não lido:" << e.what();
    }
    return novos;
}

} // namespace tipostodos
