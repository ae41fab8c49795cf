/*
 * Builds the dialog that opens a planning XML file and shows it as grids and totals, with one tab
 * per kind of document. criaAba gives a tab its path box, buttons and total labels; the open
 * button leads to abre, which lets Abre read the file and then hands the record lists to the data
 * sets and the PainelProgramas panels. A panel keeps the list it shows and refills its metas and
 * ações grids when another programme is selected. The tab number is the shared key for the
 * definition, path box, document set and labels, so the tab order and the arrays in abre must
 * agree with it.
 */
#include "planning/forms/tfrmvisualizaplanejamento.h"

#include "db/error.h"
#include "acao/acaoguardada.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/trataerrobanco.h"
#include "ui/dbgrid.h"
#include "ui/desligasinais.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace VisualizaPlanejamento;

namespace {

GridColumn coluna(const char *campo, const QString &titulo, int largura = 90)
{
    // The field name is read as Latin-1, so it must stay plain; titles with accents come in as
    // ready QStrings.
    return { QString::fromLatin1(campo), titulo, largura };
}

// Shared by the four LOA panels, so a change here shows in both LOA tabs. A column without a width
// takes the default of 90.
QVector<GridColumn> colunasLoaProgramas()
{
    return { coluna("CodigoPrograma", QStringLiteral("Programa")), coluna("Orgao", QStringLiteral("Entidade Treska"), 110),
        coluna("CustoAnualPrograma", QStringLiteral("Custo Programa"), 130) };
}

QVector<GridColumn> colunasLoaMetas()
{
    return { coluna("CodigoIndicador", QStringLiteral("Indicador")), coluna("IndiceRecente", QStringLiteral("Indice Recente")),
        coluna("IndiceFuturo", QStringLiteral("Indice Futuro")) };
}

QVector<GridColumn> colunasLoaAcoes()
{
    return { coluna("Orgao", QStringLiteral("Ent.Treska")), coluna("UO", QStringLiteral("UO"), 60), coluna("UE", QStringLiteral("UE"), 70),
        coluna("FuncaoGoverno", QStringLiteral("Função"), 60), coluna("SubfuncaoGoverno", QStringLiteral("SubFunção"), 80),
        coluna("CodigoAcao", QStringLiteral("Projativ"), 70), coluna("QuantidadeMetaFisica", QStringLiteral("Meta Fisica")),
        coluna("ValorCustoFinanceiro", QStringLiteral("Custo Financeiro"), 120) };
}

// The captions are also keys: criaAba files the value labels under them and CampoDoTotal finds the
// field by them. A changed caption must be changed in both places, down to the colon.
const QStringList TotaisComuns { QStringLiteral("Qtd.Programas:"), QStringLiteral("Valor Total dos Programas:"),
    QStringLiteral("Valor Total das Ações:") };

// The document field behind each total's caption.
const QHash<QString, QString> &CampoDoTotal()
{
    // Built on the first call and kept for the life of the program.
    static const QHash<QString, QString> campos {
        { QStringLiteral("Qtd.Programas:"), QStringLiteral("QuantidadeProgramas") },
        { QStringLiteral("Valor Total dos Programas:"), QStringLiteral("DespesaTotalProgramas") },
        { QStringLiteral("Valor Total das Ações:"), QStringLiteral("DespesaTotalAcoes") },
        { QStringLiteral("Previsão de Receita:"), QStringLiteral("PrevisaoTotalReceitas") },
        { QStringLiteral("Suplementado Anulação:"), QStringLiteral("TotalSuplementacaoAnulacao") },
        { QStringLiteral("Suplementado Excesso:"), QStringLiteral("TotalSuplementacaoExcesso") },
        { QStringLiteral("Suplementado Superávit:"), QStringLiteral("TotalSuplementacaoSuperavit") },
        { QStringLiteral("Especial Anulação:"), QStringLiteral("TotalEspecialAnulacao") },
        { QStringLiteral("Especial Excesso:"), QStringLiteral("TotalEspecialExcesso") },
        { QStringLiteral("Especial Superávit:"), QStringLiteral("TotalEspecialSuperavit") },
        { QStringLiteral("Receita Prevista:"), QStringLiteral("ReceitaPrevista") },
    };
    return campos;
}

// Puts a titled grid into the given layout and returns the grid. The box belongs to pai, and the
// label and grid belong to the box, so the caller keeps only a plain pointer and must not delete
// it.
TDBGrid *gradeCom(QWidget *pai, QLayout *layout, const QString &titulo, const QVector<GridColumn> &colunas)
{
    auto *caixa = new QWidget(pai);
    auto *l = new QVBoxLayout(caixa);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(titulo, caixa));
    auto *g = new TDBGrid(caixa);
    g->setColumns(colunas);
    // The stretch of 1 gives the spare height to the grid and leaves the title at its natural
    // height.
    l->addWidget(g, 1);
    layout->addWidget(caixa);
    return g;
}

} // namespace

// The panel keeps conjunto as a reference, not a copy, so the definition passed in must outlive
// the panel. Its first two details must be the metas and the ações, in that order, because
// mostraDetalhes takes them by position.
PainelProgramas::PainelProgramas(const Conjunto &conjunto, const QVector<GridColumn> &colunasProgramas,
    const QVector<GridColumn> &colunasMetas, const QVector<GridColumn> &colunasAcoes, QWidget *parent)
    : QWidget(parent)
    , m_conjunto(conjunto)
{
    auto *l = new QVBoxLayout(this);
    auto *cima = new QHBoxLayout;
    gridProgramas = gradeCom(this, cima, QStringLiteral("Programas"), colunasProgramas);
    gridMetas = gradeCom(this, cima, QStringLiteral("Metas"), colunasMetas);
    l->addLayout(cima, 1);
    gridAcoes = gradeCom(this, l, QStringLiteral("Ações"), colunasAcoes);
    // The grid moves its data set only after this signal: the row comes from the signal.
    Conecta(gridProgramas->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &atual) { mostraDetalhes(atual.row()); });
    // Comes last because it needs the three grids. It ties them to their data sets, still closed,
    // so the panel starts out empty.
    limpa();
}

PainelProgramas::~PainelProgramas()
{
    // Must happen here, while the data sets and m_registros still exist. The child grids are
    // deleted later, by the QWidget destructor, and a row change signalled at that point would run
    // mostraDetalhes on members already destroyed.
    DesligaSinais(this);
}

void PainelProgramas::limpa()
{
    // Emptied before the data sets are touched, so a row change signalled meanwhile finds no
    // record and shows empty details.
    m_registros.clear();
    for (db::DataSet *d : { &programas, &metas, &acoes })
        d->close();
    gridProgramas->setDataSet(&programas);
    gridMetas->setDataSet(&metas);
    gridAcoes->setDataSet(&acoes);
}

// Shows a new programme list and the details of its first row. The position in registros serves as
// the grid row later on, so the grid has to keep the rows in the order of the list.
void PainelProgramas::mostra(const QList<Registro> &registros)
{
    // Stored before the grid changes, because the row signal may fire during the lines below and
    // mostraDetalhes looks the row up in this list.
    m_registros = registros;
    Preenche(programas, m_conjunto, registros);
    gridProgramas->setDataSet(&programas);
    gridProgramas->setCurrentRow(0);
    // Called directly because currentRowChanged is not emitted when the row stays the same, for
    // instance when row 0 was already current. Record number 1 becomes list index 0.
    mostraDetalhes(programas.recNo() - 1);
}

void PainelProgramas::mostraDetalhes(int linha)
{
    // The indicators and actions follow the program selected above.
    const Registro vazio;
    // A row of -1, which an invalid index reports, or one past the end falls back to the empty
    // record, so the detail grids are emptied instead of keeping the previous programme's rows.
    // Both choices are lvalues of the same type, so r refers to the record without copying it;
    // vazio must therefore live as long as r.
    const Registro &r = linha >= 0 && linha < m_registros.size() ? m_registros.at(linha) : vazio;
    const Conjunto &m = m_conjunto.detalhes.at(0);
    const Conjunto &a = m_conjunto.detalhes.at(1);
    // The details are filed under their element name. A programme without that element yields an
    // empty list, and the grid then shows no rows.
    Preenche(metas, m, r.detalhes.value(m.elemento));
    Preenche(acoes, a, r.detalhes.value(a.elemento));
    gridMetas->setDataSet(&metas);
    gridAcoes->setDataSet(&acoes);
}

TFrmVisualizaPlanejamento::TFrmVisualizaPlanejamento(QWidget *owner)
    : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Visualiza Arquivos Planejamento"));
    resize(1000, 680);
    // Held as a replaceable function, as is pastaTD below. The dialog returns an empty string when
    // the user cancels, which the browse handler in criaAba relies on.
    escolheArquivo = [](QWidget *dono) {
        return QFileDialog::getOpenFileName(dono, QStringLiteral("Localiza Arquivo XML"), {}, QStringLiteral("XML (*.xml)"));
    };
    pastaTD = [] { return DiretorioSistema(QStringLiteral("TD")); };

    auto *l = new QVBoxLayout(this);
    // Has to exist before the first criaAba call, which makes it the parent of the page.
    paginas = new QTabWidget(this);
    l->addWidget(paginas, 1);

    // "PPA Atualizado"
    {
        // Parented to the dialog only for the moment: criaAba adds it to the page's layout, and
        // the layout moves it under the page.
        auto *conteudo = new QTabWidget(this);
        const Conjunto &ppa = Definicao(PPAAtualizado).documento;
        QVector<GridColumn> acoes { coluna("Orgao", QStringLiteral("Orgão")), coluna("UO", QStringLiteral("UO"), 60),
            coluna("UE", QStringLiteral("UE"), 70), coluna("CodigoAcao", QStringLiteral("Projativ"), 70) };
        // Two columns for each of the four years. With n = 1 the fields are
        // MFCFAno1_QuantidadeMetaFisica and MFCFAno1_ValorCustoFinanceiro; after the loop the list
        // holds 4 + 8 = 12 columns.
        for (int n = 1; n <= 4; ++n) {
            acoes.append({ QStringLiteral("MFCFAno%1_QuantidadeMetaFisica").arg(n), QStringLiteral("Meta Fisica Ano %1").arg(n), 110 });
            acoes.append({ QStringLiteral("MFCFAno%1_ValorCustoFinanceiro").arg(n), QStringLiteral("Vlr. Financ. Ano %1").arg(n), 120 });
        }
        // The result of detalhe is dereferenced without a test, so the name must be one that the
        // PPA definition contains. The same holds for the other detalhe calls in this constructor
        // and in abre.
        ppaProgramas = new PainelProgramas(*ppa.detalhe(QStringLiteral("ProgramaContinuado")),
            { coluna("CodigoPrograma", QStringLiteral("CodigoPrograma"), 110), coluna("Orgao", QStringLiteral("Orgao")),
                coluna("UO", QStringLiteral("UO"), 60), coluna("UE", QStringLiteral("UE"), 70),
                coluna("CustoTotalPrograma", QStringLiteral("CustoTotalPrograma"), 130) },
            { coluna("CodigoIndicador", QStringLiteral("Cód.Indicador")), coluna("IndiceRecente", QStringLiteral("Ind. Recente")),
                coluna("IndiceFuturo", QStringLiteral("Ind. Futuro")), coluna("QuantidadeAno1", QStringLiteral("Qtd.Ano 1")),
                coluna("QuantidadeAno2", QStringLiteral("Qtd.Ano 2")), coluna("QuantidadeAno3", QStringLiteral("Qtd.Ano 3")),
                coluna("QuantidadeAno4", QStringLiteral("Qtd.Ano 4")) },
            acoes, conteudo);
        conteudo->addTab(ppaProgramas, QStringLiteral("Programas Continuado"));
        auto *receita = new QWidget(conteudo);
        auto *lr = new QVBoxLayout(receita);
        gridReceitas = gradeCom(receita, lr, QStringLiteral("Receitas"),
            { coluna("Tipo", QStringLiteral("Tipo")), coluna("Codigo", QStringLiteral("Receita"), 110),
                coluna("ReceitaDeducao", QStringLiteral("Dedução"), 70), coluna("ValorAno1", QStringLiteral("Valor Ano 1"), 110),
                coluna("ValorAno2", QStringLiteral("Valor Ano 2"), 110), coluna("ValorAno3", QStringLiteral("Valor Ano 3"), 110),
                coluna("ValorAno4", QStringLiteral("Valor Ano 4"), 110) });
        conteudo->addTab(receita, QStringLiteral("Estimativa de Receita"));
        // criaAba also fills the three widget members passed to it, which are not set before this
        // call.
        paginas->addTab(criaAba(PPAAtualizado, edcaminhoppaat, SpeedButton2, RzBitBtn3, conteudo,
                            TotaisComuns + QStringList { QStringLiteral("Previsão de Receita:") }),
            QStringLiteral("PPA Atualizado"));
    }

    // "LOA Inicial"
    {
        auto *conteudo = new QTabWidget(this);
        const Conjunto &loa = Definicao(LOAInicial).documento;
        // The continued and non-continued programmes are separate lists in the document, so each
        // has a panel with its own data sets and its own selection.
        loaInicialContinuados = new PainelProgramas(*loa.detalhe(QStringLiteral("ProgramaContinuadoAnual")), colunasLoaProgramas(),
            colunasLoaMetas(), colunasLoaAcoes(), conteudo);
        loaInicialNaoContinuados = new PainelProgramas(*loa.detalhe(QStringLiteral("ProgramaNaoContinuado")), colunasLoaProgramas(),
            colunasLoaMetas(), colunasLoaAcoes(), conteudo);
        conteudo->addTab(loaInicialContinuados, QStringLiteral("Programas Continuado"));
        conteudo->addTab(loaInicialNaoContinuados, QStringLiteral("Programas não Continuado"));
        paginas->addTab(criaAba(LOAInicial, Edcaminho, BitBtn1, RzBitBtn1, conteudo, TotaisComuns), QStringLiteral("LOA Inicial"));
    }

    // "LOA Atualizada"
    {
        auto *conteudo = new QTabWidget(this);
        const Conjunto &loa = Definicao(LOAAtualizada).documento;
        loaAtualizadaContinuados = new PainelProgramas(*loa.detalhe(QStringLiteral("ProgramaContinuadoAnual")), colunasLoaProgramas(),
            colunasLoaMetas(), colunasLoaAcoes(), conteudo);
        loaAtualizadaNaoContinuados = new PainelProgramas(*loa.detalhe(QStringLiteral("ProgramaNaoContinuado")),
            colunasLoaProgramas(), colunasLoaMetas(), colunasLoaAcoes(), conteudo);
        conteudo->addTab(loaAtualizadaContinuados, QStringLiteral("Programas Continuado"));
        conteudo->addTab(loaAtualizadaNaoContinuados, QStringLiteral("Programas não Continuado"));
        auto *alt = new QWidget(conteudo);
        auto *la = new QVBoxLayout(alt);
        auto *lei = new QHBoxLayout;
        lei->addWidget(new QLabel(QStringLiteral("Legislação:"), alt));
        lblLegislacaoAlteracao = new QLabel(alt);
        lei->addWidget(lblLegislacaoAlteracao, 1);
        la->addLayout(lei);
        // The member and the short local name point to the same grid.
        TDBGrid *g = gridAlteracoes = gradeCom(alt, la, QStringLiteral("Alterações"),
            { coluna("Finalidade", QStringLiteral("Finalidade"), 200), coluna("SuplementacaoAnulacao", QStringLiteral("Supl. Anulação"), 110),
                coluna("SuplementacaoExcesso", QStringLiteral("Supl. Excesso"), 110),
                coluna("SuplementacaoSuperavit", QStringLiteral("Supl. Superávit"), 110),
                coluna("EspecialAnulacao", QStringLiteral("Esp. Anulação"), 110), coluna("EspecialExcesso", QStringLiteral("Esp. Excesso"), 110),
                coluna("EspecialSuperavit", QStringLiteral("Esp. Superávit"), 110) });
        // The law above the grid follows the row given by the signal, not the current record of
        // the data set, as in PainelProgramas.
        Conecta(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) { mostraAlteracao(atual.row()); });
        conteudo->addTab(alt, QStringLiteral("Alterações Orçamentárias"));
        paginas->addTab(criaAba(LOAAtualizada, edcaminholoaat, SpeedButton1, RzBitBtn2, conteudo,
                            TotaisComuns
                                + QStringList { QStringLiteral("Suplementado Anulação:"), QStringLiteral("Suplementado Excesso:"),
                                    QStringLiteral("Suplementado Superávit:"), QStringLiteral("Especial Anulação:"),
                                    QStringLiteral("Especial Excesso:"), QStringLiteral("Especial Superávit:"),
                                    QStringLiteral("Receita Prevista:") }),
            QStringLiteral("LOA Atualizada"));
    }
    // Uses the Aba value as a tab position, so the tabs must be added in the order PPA, initial
    // LOA, updated LOA, which is also the order of the arrays in abre.
    paginas->setCurrentIndex(LOAAtualizada);

    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    rodape->addWidget(btnFechar);
    l->addLayout(rodape);
    Conecta(btnFechar, &QPushButton::clicked, this, &QDialog::close);
    // Runs only after the three tabs are built: limpa ends in mostraGrades, which touches the
    // grids of the PPA tab and of the updated LOA tab whichever tab is being cleared.
    for (int aba : { PPAAtualizado, LOAInicial, LOAAtualizada })
        limpa(aba);
}

TFrmVisualizaPlanejamento::~TFrmVisualizaPlanejamento()
{
    // Done before the data sets and m_alteracoes are destroyed, since the child widgets outlive
    // them and could still signal the handlers connected here.
    DesligaSinais(this);
}

// Builds the page around conteudo and returns it for the caller to add to paginas. The three
// reference parameters are outputs that set the dialog's members; aba is the key for the total
// labels and for the open button.
QWidget *TFrmVisualizaPlanejamento::criaAba(int aba, QLineEdit *&caixa, QToolButton *&procura, QPushButton *&abrir,
    QWidget *conteudo, const QStringList &totais)
{
    auto *pagina = new QWidget(paginas);
    auto *l = new QVBoxLayout(pagina);
    auto *arquivo = new QHBoxLayout;
    arquivo->addWidget(new QLabel(QStringLiteral("Arquivo XML"), pagina));
    caixa = new QLineEdit(pagina);
    procura = new QToolButton(pagina);
    procura->setText(QStringLiteral("..."));
    procura->setToolTip(QStringLiteral("Localiza Arquivo XML"));
    abrir = new QPushButton(QStringLiteral("&Abrir Arquivo"), pagina);
    arquivo->addWidget(caixa, 1);
    arquivo->addWidget(procura);
    arquivo->addWidget(abrir);
    l->addLayout(arquivo);
    auto *g = new QGridLayout;
    for (int i = 0; i < totais.size(); ++i) {
        auto *valor = new QLabel(pagina);
        valor->setMinimumWidth(120);
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Three totals to a line, each taking two grid columns. With i = 4 the caption goes to row
        // 1, column 2 and its value to column 3; the ten totals of the updated LOA fill rows 0 to
        // 3.
        g->addWidget(new QLabel(totais.at(i), pagina), i / 3, (i % 3) * 2);
        g->addWidget(valor, i / 3, (i % 3) * 2 + 1);
        // The first insert creates the tab's entry. Captions must be unique within a tab, or a
        // later label would replace the earlier one in the hash and the earlier one would never be
        // filled.
        m_totais[aba].insert(totais.at(i), valor);
    }
    l->addLayout(g);
    l->addWidget(conteudo, 1);
    // The click handler keeps its own copy of the pointer, since the reference parameter ends with
    // this call.
    QLineEdit *c = caixa;
    Conecta(procura, &QToolButton::clicked, this, [this, c] {
        const QString escolhido = escolheArquivo(this);
        // Cancelling the file dialog keeps the path already typed.
        if (!escolhido.isEmpty())
            c->setText(escolhido);
    });
    Conecta(abrir, &QPushButton::clicked, this, [this, aba] { abre(aba); });
    return pagina;
}

QString TFrmVisualizaPlanejamento::total(int aba, const QString &rotulo) const
{
    // An unknown tab gives an empty hash and an unknown caption a null pointer, so both end as an
    // empty string.
    const QLabel *l = m_totais.value(aba).value(rotulo);
    return l ? l->text() : QString();
}

// Empties the labels, data sets and panels of one tab and leaves the contents of the others alone.
// The default branch serves the updated LOA, so any other number would clear that tab too.
void TFrmVisualizaPlanejamento::limpa(int aba)
{
    // The hash is a copy, but it holds the same label pointers, so the labels on screen are the
    // ones cleared.
    for (QLabel *l : m_totais.value(aba))
        l->clear();
    switch (aba) {
    case PPAAtualizado:
        CdsPPAAtualizado.close();
        receitas.close();
        ppaProgramas->limpa();
        break;
    case LOAInicial:
        CdsLoaInicial.close();
        loaInicialContinuados->limpa();
        loaInicialNaoContinuados->limpa();
        break;
    default:
        CdsLoaAtualizada.close();
        alteracoes.close();
        m_alteracoes.clear();
        lblLegislacaoAlteracao->clear();
        loaAtualizadaContinuados->limpa();
        loaAtualizadaNaoContinuados->limpa();
        break;
    }
    mostraGrades();
}

// Reads the file named in the tab's box and shows it. There are three ways out: a message from
// Abre, an exception, or the full path down to the totals. The first two return early and never
// reach the totals.
void TFrmVisualizaPlanejamento::abre(int aba)
{
    // A table of member pointers in Aba order, so the tab number picks the box. The documento
    // array below is indexed in the same way.
    static QLineEdit *TFrmVisualizaPlanejamento::*const Caixas[]
        = { &TFrmVisualizaPlanejamento::edcaminhoppaat, &TFrmVisualizaPlanejamento::Edcaminho, &TFrmVisualizaPlanejamento::edcaminholoaat };
    const Conjunto &doc = Definicao(aba).documento;
    Abertura a;
    try {
        a = Abre(aba, pastaTD(), (this->*Caixas[aba])->text());
        if (!a.mensagem.isEmpty()) {
            // A missing transformation file leaves the tab as it was; any later stop closes it.
            if (!a.semTransformacao)
                limpa(aba);
            MensagemDlg(a.mensagem, Dlg::Warning, Dlg::Ok);
            return;
        }
        // Only now, with the file read, is the old content dropped, so rows of the previous file
        // cannot mix with the new ones.
        limpa(aba);
        db::DataSet *documento[] = { &CdsPPAAtualizado, &CdsLoaInicial, &CdsLoaAtualizada };
        // The document is a single record, passed as a list of one to suit Preenche.
        Preenche(*documento[aba], doc, { a.documento });
        // A list missing from the file comes back empty, and its grid then has no rows.
        const auto detalhes = [&a](const char *nome) { return a.documento.detalhes.value(QLatin1String(nome)); };
        switch (aba) {
        case PPAAtualizado:
            ppaProgramas->mostra(detalhes("ProgramaContinuado"));
            Preenche(receitas, *doc.detalhe(QStringLiteral("EstimativaReceitasPPA")), detalhes("EstimativaReceitasPPA"));
            break;
        case LOAInicial:
            loaInicialContinuados->mostra(detalhes("ProgramaContinuadoAnual"));
            loaInicialNaoContinuados->mostra(detalhes("ProgramaNaoContinuado"));
            break;
        default:
            loaAtualizadaContinuados->mostra(detalhes("ProgramaContinuadoAnual"));
            loaAtualizadaNaoContinuados->mostra(detalhes("ProgramaNaoContinuado"));
            // Kept as a member because mostraAlteracao needs the nested laws, and set before the
            // grid gets its rows so that a row signal finds the new list.
            m_alteracoes = detalhes("DemonstrativoAltOrcam");
            Preenche(alteracoes, *doc.detalhe(QStringLiteral("DemonstrativoAltOrcam")), m_alteracoes);
            // Shows the law of the first change without waiting for a row signal. With no changes,
            // row 0 is out of range and the label is cleared.
            mostraAlteracao(0);
            break;
        }
    } catch (const db::Error &e) {
        // The failure may come halfway through the filling, so the tab is emptied rather than left
        // with part of a document.
        limpa(aba);
        TrataErroBanco(e);
        return;
    } catch (const std::exception &e) {
        limpa(aba);
        MensagemDlg(TextoErroUsuario(e), Dlg::Error, Dlg::Ok);
        return;
    }
    for (auto it = m_totais.value(aba).cbegin(); it != m_totais.value(aba).cend(); ++it) {
        // The caption leads to the field name, and the field is read from the document record
        // itself, not from its details.
        const QString campo = CampoDoTotal().value(it.key());
        const QString v = a.documento.valor(campo);
        if (v.isEmpty())
            it.value()->clear();
        else if (campo == QLatin1String("QuantidadeProgramas"))
            it.value()->setText(v);
        else
            it.value()->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'f', 2));
    }
    mostraGrades();
}

// Hands the two grids outside the panels their data sets again after these were closed or filled;
// the panels do the same for their own grids.
void TFrmVisualizaPlanejamento::mostraGrades()
{
    gridReceitas->setDataSet(&receitas);
    gridAlteracoes->setDataSet(&alteracoes);
}

void TFrmVisualizaPlanejamento::mostraAlteracao(int linha)
{
    // Row -1 arrives when no row is current, and row 0 when the file has no changes.
    if (linha < 0 || linha >= m_alteracoes.size()) {
        lblLegislacaoAlteracao->clear();
        return;
    }
    // Only the first law of the change is shown, as type and number: Tipo 03 with Numero 120 reads
    // 03/120. A change without a law leaves the label empty.
    const QList<Registro> leis = m_alteracoes.at(linha).detalhes.value(QStringLiteral("Legislacao"));
    lblLegislacaoAlteracao->setText(
        leis.isEmpty() ? QString() : leis.first().valor(QStringLiteral("Tipo")) + QLatin1Char('/') + leis.first().valor(QStringLiteral("Numero")));
}
