// The state courts' annex printouts of the balance: MS annex 35, whose lines are kept per entity in
// the stored data set "BG_XML_35.XML", and PE annex VII.
#include "balance/rollup/tdmbalancetetreska.h"

#include "balance/rollup/balancete_p.h"
#include "balance/rollup/impressaobalancete_p.h"
#include "balance/rollup/relatoriosbalancete.h"
#include "balance/rollup/rotinasconta.h"
#include "report/imprimerelatorio.h"
#include "report/report.h"
#include "report/reportdatasource.h"
#include "shell/dialogservice.h"
#include "shell/formatsettings.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"

#include <QApplication>
#include <QDir>

using namespace balancete;
using namespace impressao;

namespace {

// The path of the one file that holds the annex lines of every entity. CARREGA_ANEXO35 loads it
// whole, replaces the lines of one entity and writes it back.
QString ArquivoAnexo35()
{
    return QDir(DM->DiretorioSistema(QStringLiteral("D"))).filePath(QStringLiteral("BG_XML_35.XML"));
}

// Rebuilds the field list from nothing, so a repeated call does not add the fields twice. Names
// and types must fit both the stored file and the values CARREGA_ANEXO35 sets.
void CamposAnexo35(db::DataSet &d)
{
    d.clearFields();
    const auto campo = [&d](const char *nome, db::FieldType tipo, int tamanho = 0, int escala = 0) {
        d.addField(QLatin1String(nome), tipo, tamanho, escala);
    };
    campo("ENTIDADE", db::FieldType::Integer);
    campo("ANEXO_NUMERO", db::FieldType::Integer);
    campo("ANEXO_DESCRICAO", db::FieldType::String, 100);
    campo("ANEXO_TIPO", db::FieldType::Integer);
    campo("GRUPO_NUMERO", db::FieldType::Integer);
    campo("GRUPO_DESCRICAO", db::FieldType::String, 100);
    campo("LINHA_NUMERO", db::FieldType::Integer);
    campo("LINHA_CODIGO", db::FieldType::String, 50);
    campo("LINHA_DESCRICAO", db::FieldType::String, 100);
    // Opening balance, movement and closing balance each have a debtor and a creditor column, so
    // no stored amount needs a sign.
    for (const char *c : {"LINHA_SALDO_ANTERIOR_DEVEDOR", "LINHA_SALDO_ANTERIOR_CREDOR", "LINHA_MOVIMENTO_DEVEDOR",
             "LINHA_MOVIMENTO_CREDOR", "LINHA_SALDO_FINAL_DEVEDOR", "LINHA_SALDO_FINAL_CREDOR"})
        campo(c, db::FieldType::Decimal, 0, 2);
}

// Money counts in ten-thousandths here, the column in hundredths. 12.3456 is rounded to 12.35,
// that is 123500 units, and divided to 1235 with scale 2. Without the rounding first, the integer
// division would cut it to 12.34.
QVariant dinheiro(db::Money m)
{
    return QVariant::fromValue(db::Decimal{m.rounded(2).units() / 100, 2});
}

} // namespace

// Turns the balance held in cdsbalancete into annex lines, so a view that includes the entity's
// rows must be loaded before the call. Afterwards cdsBG stays open and filtered to the entity,
// which is the state ImpANX35 prints from.
void TDmBalanceteTRESKA::CARREGA_ANEXO35(const QString &entidade)
{
    const QString arquivo = ArquivoAnexo35();
    // Parsed before cdsBG is touched: a code that is no whole number throws here and leaves data
    // set and file as they were.
    const int codigo = NumeroEntidade(entidade);
    cdsBG->close();
    cdsBG->setFiltered(false);
    CamposAnexo35(*cdsBG);
    // On first use an empty file with the right fields is written, so that the load below has
    // something to read.
    if (!DM->XML_DB_EXISTE(arquivo)) {
        cdsBG->createDataSet();
        DM->SAVE_XML_DB(*cdsBG, arquivo);
        cdsBG->close();
    }
    DM->LOAD_XML_DB(*cdsBG, arquivo);
    if (!cdsBG->isActive())
        cdsBG->createDataSet();
    if (!cdsBG->indexNames().contains(QStringLiteral("INDICE")))
        cdsBG->addIndex(QStringLiteral("INDICE"), QStringLiteral("LINHA_NUMERO"));
    // The code is captured by value because the filter outlives this call.
    cdsBG->setFilter([codigo](const db::Record &r) { return r.field(QStringLiteral("ENTIDADE")).asInt() == codigo; });
    cdsBG->setFiltered(true);
    // The entity's old lines go; those of the other entities stay in the file.
    while (cdsBG->recordCount() > 0) {
        // With the filter on, the first visible row belongs to the entity. Removing it takes it
        // out of the view, so each pass starts again at the first row until none is left.
        cdsBG->first();
        cdsBG->remove();
    }
    // Counts only the lines written, so the numbers run from 1 without gaps in account order,
    // whatever rows are skipped below.
    int numero = 0;
    // The sort order in use is kept and put back after the loop, since cdsbalancete is shared with
    // the other methods.
    const QString indice = cdsbalancete->indexFieldNames();
    cdsbalancete->setIndexFieldNames(QStringLiteral("BALCO"));
    for (cdsbalancete->first(); cdsbalancete->isActive() && !cdsbalancete->eof(); cdsbalancete->next()) {
        if (cdsbalancete->field(QStringLiteral("UG")).asInt() != codigo)
            continue;
        const db::Money inicial = cdsbalancete->field(QStringLiteral("SALDO_INICIAL")).asMoney();
        const db::Money debito = cdsbalancete->field(QStringLiteral("DEBIT")).asMoney();
        const db::Money credito = cdsbalancete->field(QStringLiteral("CREDI")).asMoney();
        const db::Money final_ = cdsbalancete->field(QStringLiteral("SALDO_FINAL")).asMoney();
        // All four amounts must be zero to drop an account. One with 100.00 debited and 100.00
        // credited has zero balances but still gets its line.
        if (inicial.isZero() && debito.isZero() && credito.isZero() && final_.isZero())
            continue;
        cdsBG->append();
        cdsBG->setValue(QStringLiteral("ENTIDADE"), codigo);
        cdsBG->setValue(QStringLiteral("ANEXO_NUMERO"), 35);
        cdsBG->setValue(QStringLiteral("ANEXO_DESCRICAO"), QStringLiteral("Anexo 35 - BG"));
        cdsBG->setValue(QStringLiteral("ANEXO_TIPO"), 3);
        cdsBG->setValue(QStringLiteral("GRUPO_NUMERO"), 1);
        cdsBG->setValue(QStringLiteral("GRUPO_DESCRICAO"), QStringLiteral("Grupo 1"));
        cdsBG->setValue(QStringLiteral("LINHA_NUMERO"), ++numero);
        cdsBG->setValue(QStringLiteral("LINHA_CODIGO"), cdsbalancete->field(QStringLiteral("BALCO")).asString().trimmed());
        // Cut to 100 characters, the size CamposAnexo35 gives the field.
        cdsBG->setValue(QStringLiteral("LINHA_DESCRICAO"),
            RemoveAcentos(cdsbalancete->field(QStringLiteral("TITCO")).asString().trimmed()).left(100));
        const db::Money zero;
        // A positive balance is a debtor one. An opening balance of -250.00 gives 0.00 as debtor
        // and 250.00 as creditor; the closing balance is split the same way.
        cdsBG->setValue(QStringLiteral("LINHA_SALDO_ANTERIOR_DEVEDOR"), dinheiro(inicial > zero ? inicial : zero));
        cdsBG->setValue(QStringLiteral("LINHA_SALDO_ANTERIOR_CREDOR"), dinheiro(inicial < zero ? -inicial : zero));
        cdsBG->setValue(QStringLiteral("LINHA_MOVIMENTO_DEVEDOR"), dinheiro(debito));
        cdsBG->setValue(QStringLiteral("LINHA_MOVIMENTO_CREDOR"), dinheiro(credito));
        cdsBG->setValue(QStringLiteral("LINHA_SALDO_FINAL_DEVEDOR"), dinheiro(final_ > zero ? final_ : zero));
        cdsBG->setValue(QStringLiteral("LINHA_SALDO_FINAL_CREDOR"), dinheiro(final_ < zero ? -final_ : zero));
        cdsBG->post();
    }
    cdsbalancete->setIndexFieldNames(indice);
    cdsbalancete->first();
    DM->SAVE_XML_DB(*cdsBG, arquivo);
}

// Computes its own view of period 15 for the module's entity, stores the annex lines from it and
// prints them, so it does not depend on what was shown before.
void TDmBalanceteTRESKA::ImpANX35()
{
    QStringList inconsistencias;
    VISUALIZAR(_Empresa, 15, Consolidado, false, false, QString(), false, inconsistencias, false);
    CARREGA_ANEXO35(_Empresa);
    cdsBG->setIndexName(QStringLiteral("INDICE"));

    auto relatorio = std::make_shared<Report>(relatoriosbalancete::LayoutAnexo35());
    Cabecalho(*relatorio);
    // Header fields and row values come from the same list in the same order, which keeps each
    // value under its column.
    auto fonte = std::make_shared<TableDataSource>(relatoriosbalancete::CamposAnexo35());
    const QString formato = QStringLiteral("#,0.00;-#,0.00");
    for (cdsBG->first(); !cdsBG->eof(); cdsBG->next()) {
        QStringList linha;
        // The column name decides the format: names with SALDO or MOVIMENTO print as amounts, the
        // others as plain text.
        for (const QString &c : relatoriosbalancete::CamposAnexo35())
            linha << (c.contains(QLatin1String("SALDO")) || c.contains(QLatin1String("MOVIMENTO"))
                    ? Valor(cdsBG->value(c), formato)
                    : cdsBG->field(c).asString());
        fonte->addRow(linha);
    }
    // The report receives a bare pointer. Keeping the source in a member beside the report keeps
    // it alive as long as the last report is held.
    relatorio->setDataSource(fonte.get());
    m_ultimoRelatorio = relatorio;
    m_fonteUltimoRelatorio = fonte;
    // The annex's own view of the year is no view the form chose: it goes before the form shows it.
    FechaVisao();
    QString erro;
    // The rows were copied into the source above, so printing needs neither cdsBG nor the balance
    // view.
    if (!ImprimeRelatorio(*relatorio, ArquivoImpressao, QStringLiteral("Anexo 35"), QApplication::activeWindow(), &erro))
        MensagemDlg(erro, Dlg::Error, Dlg::Ok);
}

// Prints the rows already in cdsbalancete without recomputing them, and stops when visaoImprimivel
// refuses the given choices.
void TDmBalanceteTRESKA::IMPRIMIR_BALANCETE_PE_ANX7(const QString &EDITEMPRESA, int RzMesITEMINDEX,
    const QString &, int COMBOTIPOITEMINDEX, const QString &, bool PAINELEMPRESAVISIBLE, const QString &,
    const QString &LABELEMPRESACaption, bool PAINELGRUPOVISIBLE, const QString &EDGRUPOTEXT)
{
    const Assinaturas flags = CARREGA_ASSINATURAS(EDITEMPRESA, PAINELEMPRESAVISIBLE);
    if (!visaoImprimivel(QStringLiteral("Antes de imprimir clique primeiramente no botão visualizar|!"),
            EDITEMPRESA, RzMesITEMINDEX, COMBOTIPOITEMINDEX, PAINELEMPRESAVISIBLE, PAINELGRUPOVISIBLE,
            EDGRUPOTEXT))
        return;
    auto relatorio = std::make_shared<Report>(relatoriosbalancete::LayoutAnexo7());
    relatorio->setVariable(QStringLiteral("ENTIDADE"), LABELEMPRESACaption);
    const int ano = LeCliente().exercicio;
    relatorio->setVariable(QStringLiteral("ANEXO_CODIGO"), RETORNA_ANEXO_PE(ano, 0));
    relatorio->setVariable(QStringLiteral("RESOLUCAO"), RETORNA_ANEXO_PE(ano, 1));
    // Qualified because the plain name is the type of the flags above.
    impressao::Assinaturas(*relatorio, flags);

    // The joint and consolidated views print their per-account sums (UG 0) only.
    if (!PAINELEMPRESAVISIBLE) {
        cdsbalancete->setFilter([](const db::Record &r) { return r.field(QStringLiteral("UG")).asInt() == 0; });
        cdsbalancete->setFiltered(true);
    }
    // Switches the filter off on every way out from here, an exception included, so the rows
    // hidden for printing come back. It does not own the data set.
    struct Desfiltra
    {
        ClientDataSet *d;
        ~Desfiltra() { d->setFiltered(false); }
    } desfiltra{cdsbalancete};
    auto fonte = std::make_shared<TableDataSource>(relatoriosbalancete::CamposAnexo7());
    // The negative section has no minus sign, so -1500 prints like 1500.
    const QString formato = QStringLiteral("#,0.00;#,0.00");
    // Skips account and title, which the loop formats itself; they must stay the first two fields
    // of the list.
    const QStringList valores = relatoriosbalancete::CamposAnexo7().mid(2);
    // One total for each entry of valores, at the same position. A summary account of 100 over
    // postings of 60 and 40 adds nothing itself, so the total is 100 and not 200.
    QList<db::Money> totais(valores.size());
    for (cdsbalancete->first(); !cdsbalancete->eof(); cdsbalancete->next()) {
        QStringList linha = {Conta(cdsbalancete->field(QStringLiteral("BALCO")).asString()),
            cdsbalancete->field(QStringLiteral("TITCO")).asString().trimmed()};
        for (int i = 0; i < valores.size(); ++i) {
            const QVariant v = cdsbalancete->value(valores.at(i));
            linha << Valor(v, formato);
            // Summary accounts repeat their postings' amounts: the total counts each posting once.
            if (cdsbalancete->field(QStringLiteral("TIPO")).asString().trimmed() == QLatin1String("A"))
                totais[i] += cdsbalancete->field(valores.at(i)).asMoney();
        }
        fonte->addRow(linha);
    }
    // The layout finds each total by TOTAL_ plus the field name, so renaming a field means
    // renaming its variable there too.
    for (int i = 0; i < valores.size(); ++i)
        relatorio->setVariable(QStringLiteral("TOTAL_") + valores.at(i), FormatFloat(formato, totais.at(i).toDouble()));
    relatorio->setDataSource(fonte.get());
    m_ultimoRelatorio = relatorio;
    m_fonteUltimoRelatorio = fonte;
    // LeCliente opened this query above to read the year.
    DM->QrCliente.close();
    QString erro;
    if (!ImprimeRelatorio(*relatorio, ArquivoImpressao, QStringLiteral("ANEXO VII"), QApplication::activeWindow(), &erro))
        MensagemDlg(erro, Dlg::Error, Dlg::Ok);
}
