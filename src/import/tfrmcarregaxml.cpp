/*
 * Builds the loader dialog and switches it between an idle state, where a mode is picked, and a
 * choosing state, where kind, month, entity and file are filled in. repouso() and escolhaMeses()
 * set these two states; an enabled BtnIncluir marks the idle one, and both the cancel button and
 * the hint read it. BtnOkClick() packs the choices into an Escolha, runs m_dm.Confirma() and then
 * goes by its result and m_dm.foco. StatusXML() has to follow a change of kind, month or entity,
 * because the strip of months depends on all three.
 */
#include "import/tfrmcarregaxml.h"

#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/fonteinterface.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "ui/frmaguarde.h"
#include "ui/frmpesquisaempresa.h"
#include "ui/rotuloelidido.h"
#include "ui/saidacampo.h"
#include "ui/waitbox.h"
#include "shell/trataerrobanco.h"
#include "ui/desligasinais.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <optional>

TFrmCarregaXML::TFrmCarregaXML(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("FrmCarregaXML"));
    setWindowTitle(QStringLiteral("Carregar XML das Entidades"));
    setModal(true);
    resize(760, 560);
    auto *principal = new QVBoxLayout(this);
    PnTitulo = new QLabel(QStringLiteral("   Carregar XML das Entidades (exceto Prefeitura)"), this);
    QFont f = PnTitulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    PnTitulo->setFont(f);
    principal->addWidget(PnTitulo);
    LblDica = new QLabel(this);
    LblDica->setObjectName(QStringLiteral("LblDica"));
    LblDica->setWordWrap(true);
    LblDica->setStyleSheet(QStringLiteral("color: #1f4e79;"));
    principal->addWidget(LblDica);

    auto *grade = new QGridLayout;
    ArqRef = new QComboBox(this);
    ArqRef->addItems(TdmCarregaXML::TiposArquivo());
    MesRef = new QComboBox(this);
    MesRef->addItems(TdmCarregaXML::Meses());
    EdtEntidade = new QLineEdit(this);
    EdtEntidade->setMaximumWidth(90);
    LocEmpresa = new QPushButton(QStringLiteral("..."), this);
    LocEmpresa->setMaximumWidth(32);
    LblEntidade = new RotuloElidido(this);
    EdtLocal = new QLineEdit(this);
    EdtLocal->setReadOnly(true);
    btnlocal = new QPushButton(QStringLiteral("Arquivo..."), this);
    grade->addWidget(new QLabel(QStringLiteral("Tipo de Arquivo"), this), 0, 0);
    grade->addWidget(ArqRef, 0, 1, 1, 4);
    grade->addWidget(new QLabel(QStringLiteral("Mês de Referência"), this), 1, 0);
    grade->addWidget(MesRef, 1, 1, 1, 4);
    grade->addWidget(new QLabel(QStringLiteral("Entidade do PLAV"), this), 2, 0);
    grade->addWidget(EdtEntidade, 2, 1);
    grade->addWidget(LocEmpresa, 2, 2);
    grade->addWidget(LblEntidade, 2, 3, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Arquivo XML"), this), 3, 0);
    grade->addWidget(EdtLocal, 3, 1, 1, 3);
    grade->addWidget(btnlocal, 3, 4);
    grade->setColumnStretch(3, 1);
    principal->addLayout(grade);

    PMeses = new QWidget(this);
    auto *meses = new QHBoxLayout(PMeses);
    meses->setContentsMargins(0, 0, 0, 0);
    LblMeses = new QLabel(PMeses);
    meses->addWidget(LblMeses);
    // Label i stands for month i + 1, so Mes[0] shows "01" and is named "Mes01", and Mes[13] shows
    // "14". StatusXML() relies on the same offset.
    for (int i = 0; i < 14; ++i) {
        Mes[i] = new QLabel(QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), PMeses);
        Mes[i]->setObjectName(QStringLiteral("Mes%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        Mes[i]->setAlignment(Qt::AlignCenter);
        Mes[i]->setMinimumWidth(30);
        meses->addWidget(Mes[i]);
    }
    principal->addWidget(PMeses);
    PMeses->hide();

    MemoXml = new QPlainTextEdit(this);
    MemoXml->setReadOnly(true);
    MemoXml->setFont(FonteDeLarguraFixa());
    MemoXml->setLineWrapMode(QPlainTextEdit::NoWrap);
    principal->addWidget(MemoXml, 1);

    auto *botoes = new QHBoxLayout;
    BtnIncluir = new QPushButton(QStringLiteral("&Inserir"), this);
    BtnExcluir = new QPushButton(QStringLiteral("&Excluir"), this);
    BtnOk = new QPushButton(QStringLiteral("&Confirmar"), this);
    BtnCancel = new QPushButton(QStringLiteral("Fecha&r"), this);
    for (QPushButton *b : { BtnIncluir, BtnExcluir, BtnOk, BtnCancel }) {
        // Push buttons in a QDialog are auto-default, so without this Enter in a field could click
        // one of these four.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    // Inserted in front of the buttons already added, the stretch takes the spare width and keeps
    // them at the right.
    botoes->insertStretch(0, 1);
    principal->addLayout(botoes);

    Conecta(BtnIncluir, &QPushButton::clicked, this, [this] { btnincluirClick(); });
    Conecta(BtnExcluir, &QPushButton::clicked, this, [this] { BtnExcluirClick(); });
    Conecta(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    Conecta(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancelClick(); });
    Conecta(btnlocal, &QPushButton::clicked, this, [this] {
        btnlocalClick(QFileDialog::getOpenFileName(this, QStringLiteral("Arquivo XML"), EdtLocal->text(),
            QStringLiteral("*.xml (*.xml *.XML)")));
    });
    Conecta(LocEmpresa, &QPushButton::clicked, this, [this] { LocEmpresaClick(); });
    // Once per leaving: Enter, then the look-up it opens taking the focus, is one.
    Conecta(new SaidaCampo(EdtEntidade), &SaidaCampo::saiu, this, [this] { EdtEntidadeExit(); });
    // Connected after the combos were filled, since addItems() on an empty combo already moves its
    // index from -1 to 0 and would run StatusXML() during construction.
    Conecta(ArqRef, &QComboBox::currentIndexChanged, this, [this] { StatusXML(); });
    Conecta(MesRef, &QComboBox::currentIndexChanged, this, [this] { StatusXML(); });

    // Cancelling either dialog yields an empty string, which is how the data module learns that
    // nothing was chosen.
    m_dm.escolhePastaEsquemas = [this](const QString &inicio) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Selecione a Pasta dos esquemas (XSD) do tribunal"),
            inicio);
    };
    m_dm.localizaEsquema = [this](const QString &procurado) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Localize o arquivo"), procurado,
            QStringLiteral("*.XSD (*.xsd *.XSD)"));
    };
    // Comes last because it touches nearly all the widgets made above, and because the freshly
    // filled combos stand on their first item until it sets them to -1.
    repouso();
}

TFrmCarregaXML::~TFrmCarregaXML()
{
    // Done in the destructor's body, while m_dm and the child widgets still exist: members go
    // next, and QObject deletes the children after them.
    DesligaSinais(this);
}

// Applies the mode the opener set. It can't be done in the constructor, because Tag is assigned
// between construction and showing.
void TFrmCarregaXML::showEvent(QShowEvent *event)
{
    ExecutaGuardada([this] {
        m_dm.XMLANTERIOR = anterior();
        if (anterior()) {
            PnTitulo->setText(QStringLiteral("   Carregar XML do exercício anterior"));
            BtnExcluir->hide();
        }
        // The constructor wrote its hint before BtnExcluir could be hidden, so the text is chosen
        // again here; otherwise previous-year mode would offer a deletion it has no button for.
        mostraDica();
    });
    QDialog::showEvent(event);
}

// The idle state: mode buttons on, every choice off and empty.
void TFrmCarregaXML::repouso()
{
    for (QWidget *w : std::initializer_list<QWidget *> { MesRef, ArqRef, EdtLocal, EdtEntidade, LocEmpresa, btnlocal, BtnOk })
        w->setEnabled(false);
    BtnIncluir->setEnabled(true);
    BtnExcluir->setEnabled(true);
    // Index -1 means no choice. The change signal runs StatusXML(), which hides the strip and
    // returns before any query because the kind is missing.
    ArqRef->setCurrentIndex(-1);
    MesRef->setCurrentIndex(-1);
    LblEntidade->clear();
    EdtEntidade->clear();
    EdtLocal->clear();
    MemoXml->clear();
    BtnCancel->setText(QStringLiteral("Fecha&r"));
    // Runs after the buttons are set, since the hint is picked by whether BtnIncluir is enabled.
    mostraDica();
}

// Picks the hint from the widgets' state and OPERACAO, so callers must set both first. isHidden()
// is used rather than isVisible() because it is true just for a button hidden explicitly, and so
// answers correctly before the dialog is on screen.
void TFrmCarregaXML::mostraDica()
{
    QString dica;
    if (BtnIncluir->isEnabled())
        dica = BtnExcluir->isHidden()
            ? QStringLiteral("Clique em \"Inserir\" para escolher o arquivo XML a carregar.")
            : QStringLiteral("Clique em \"Inserir\" para carregar um arquivo XML ou em \"Excluir\" para apagar "
                             "os dados de um arquivo já carregado.");
    else if (OPERACAO == QLatin1String("E"))
        dica = QStringLiteral("Escolha o tipo de arquivo, o mês e a entidade dos dados a excluir e clique em "
                              "\"Confirmar\".");
    else
        dica = QStringLiteral("Escolha o tipo de arquivo, o mês e a entidade, localize o arquivo XML em "
                              "\"Arquivo...\" e clique em \"Confirmar\".");
    LblDica->setText(dica);
}

// Enters the choosing state. comArquivo is false for a deletion, which needs no file, so the path
// and its button stay disabled. Disabling BtnIncluir is also what makes the cancel button go back
// to idle instead of closing.
void TFrmCarregaXML::escolhaMeses(bool comArquivo)
{
    for (QWidget *w : std::initializer_list<QWidget *> { MesRef, ArqRef, EdtEntidade, LocEmpresa, BtnOk })
        w->setEnabled(true);
    EdtLocal->setEnabled(comArquivo);
    btnlocal->setEnabled(comArquivo);
    BtnIncluir->setEnabled(false);
    BtnExcluir->setEnabled(false);
    BtnCancel->setText(QStringLiteral("Cancela&r"));
    mostraDica();
}

// Starts a load. OPERACAO is set before escolhaMeses(), whose hint reads it, and the locks come
// after it because it enables both combos.
void TFrmCarregaXML::btnincluirClick()
{
    OPERACAO = QStringLiteral("I");
    escolhaMeses(true);
    if (XMLANTERIOR) {
        // Item 2 is the third kind, "CORRENTE" for the data module; previous-year mode accepts no
        // other.
        ArqRef->setCurrentIndex(2);
        ArqRef->setEnabled(false);
    }
    if (anterior() && m_dm.ExercicioMestre() >= 2010) {
        // Index 13 is month 14, since BtnOkClick() adds 1 to the index. Before 2010 the month is
        // left for the user to choose.
        MesRef->setCurrentIndex(13);
        MesRef->setEnabled(false);
    }
    // Tested last, so if CADASTRO is "S" together with XMLANTERIOR, kind 0 replaces kind 2.
    if (CADASTRO == QLatin1String("S")) {
        ArqRef->setCurrentIndex(0);
        ArqRef->setEnabled(false);
    }
}

void TFrmCarregaXML::BtnExcluirClick()
{
    OPERACAO = QStringLiteral("E");
    escolhaMeses(false);
}

void TFrmCarregaXML::BtnCancelClick()
{
    if (m_carregando) {
        m_dm.cancelar = true;
        return;
    }
    PMeses->hide();
    // In the idle state the button closes the dialog; in the choosing state it drops the choices
    // and a second click is needed to close.
    if (BtnIncluir->isEnabled()) {
        reject();
        return;
    }
    repouso();
}

void TFrmCarregaXML::btnlocalClick(const QString &escolhido)
{
    if (escolhido.trimmed().isEmpty())
        return;
    // Shown before the file is read, so a failure that is not a final refusal leaves the path in
    // place.
    EdtLocal->setText(escolhido);
    try {
        // ArquivoRecusado derives from std::runtime_error, so its handler must stand before the
        // one for std::exception, which would otherwise catch it and keep the refused path.
        MemoXml->setPlainText(m_dm.EscolheArquivo(escolhido));
    } catch (const TdmCarregaXML::ArquivoRecusado &e) {
        // Refused for good: told once here, and Confirmar then asks for another file.
        EdtLocal->clear();
        MemoXml->clear();
        MensagemDlg(QString::fromUtf8(e.what()), Dlg::Error, Dlg::Ok);
    } catch (const std::exception &e) {
        // The path stays in EdtLocal; just the preview goes, so that it can't show the text of an
        // earlier file.
        MemoXml->clear();
        MensagemDlg(TextoErroUsuario(e), Dlg::Error, Dlg::Ok);
    }
}

void TFrmCarregaXML::BtnOkClick()
{
    TdmCarregaXML::Escolha e;
    e.OPERACAO = OPERACAO;
    e.tipo = ArqRef->currentIndex();
    // With no month chosen the index is -1 and this gives 0, the data module's "none"; the last
    // item, index 13, gives 14.
    e.mes = MesRef->currentIndex() + 1;
    e.entidade = EdtEntidade->text();
    e.nomeEntidade = LblEntidade->text();
    e.arquivo = EdtLocal->text();
    // The callbacks and the guard below hold references to this pointer, so it has to be declared
    // before them and outlive them.
    std::unique_ptr<WaitBox> espera;
    m_dm.aguarde = [&espera, this](const QString &texto) {
        if (!espera)
            espera = std::make_unique<WaitBox>(texto, this);
        else
            espera->setText(texto);
    };
    // The bar lets the form's events through, so Cancelar (kept enabled) can stop the load.
    m_dm.progresso = [&espera, this](int porcento) {
        if (!espera)
            espera = std::make_unique<WaitBox>(QString(), this);
        espera->setProgress(porcento);
    };
    m_dm.fimAguarde = [&espera] { espera.reset(); };
    m_carregando = true;
    BtnOk->setEnabled(false);
    // Also when the load leaves by a lost connection: the same choices can be confirmed again once the
    // server is back.
    struct Fim
    {
        TFrmCarregaXML *form;
        std::unique_ptr<WaitBox> &espera;
        ~Fim()
        {
            form->m_carregando = false;
            form->BtnOk->setEnabled(true);
            espera.reset();
            form->m_dm.aguarde = nullptr;
            form->m_dm.progresso = nullptr;
            form->m_dm.fimAguarde = nullptr;
        }
    };
    std::optional<Fim> fim(std::in_place, Fim { this, espera });
    const bool gravou = m_dm.Confirma(e);
    fim.reset();
    using Foco = TdmCarregaXML::Foco;
    // Confirma() names the choice it stopped at. The focus goes there and the method returns with
    // the fields untouched, so the user can correct that one and confirm again.
    switch (m_dm.foco) {
    case Foco::Tipo:
        ArqRef->setFocus();
        return;
    case Foco::Mes:
        MesRef->setFocus();
        return;
    case Foco::Entidade:
        EdtEntidade->setFocus();
        return;
    case Foco::Arquivo:
        EdtLocal->setFocus();
        return;
    case Foco::Nenhum:
        break;
    }
    // After a commit the dialog goes back to idle. After a load that failed, the memo shows the
    // start of the working copy, which is what was validated, not the user's own file; a failed
    // deletion has no file to show.
    if (gravou)
        repouso();
    else if (!m_dm.copiaTrabalho().isEmpty() && e.OPERACAO == QLatin1String("I"))
        MemoXml->setPlainText(QString::fromLatin1([&] {
            // Reads at most 256 * 1024 = 262144 bytes. Latin-1 turns each byte into one character,
            // so the cut can't split a character. If the copy can't be opened, the memo is
            // emptied.
            QFile f(m_dm.copiaTrabalho());
            return f.open(QIODevice::ReadOnly) ? f.read(TdmCarregaXML::MemoMaximo) : QByteArray();
        }()));
    // A load that stopped keeps its choices, and with them the strip of the months already loaded.
    StatusXML();
}

// Resolves the typed code to a name. A code that is not offered opens the look-up; cancelling that
// leaves the code in the field with an empty name beside it.
void TFrmCarregaXML::EdtEntidadeExit()
{
    const QString codigo = EdtEntidade->text().trimmed();
    if (codigo.isEmpty())
        return;
    const QString nome = m_dm.NomeEntidade(codigo);
    if (nome.isEmpty()) {
        LblEntidade->clear();
        LocEmpresaClick();
    } else {
        LblEntidade->setText(nome);
        // Previous-year mode expects the open entity's own code. This is a warning and does not
        // clear the choice. Text that is not a number counts as 0 in the comparison.
        if (anterior() && codigo.toInt() != DM->CADCLI->FEmpresa)
            MensagemDlg(QStringLiteral("É necessário carregar somente as entidades que prestam contas por esta "
                                       "instituição!"),
                Dlg::Warning, Dlg::Ok);
    }
    StatusXML();
}

void TFrmCarregaXML::LocEmpresaClick()
{
    TFrmPesquisaEmpresa pesquisa(this, DM->Conexao);
    pesquisa.cdsLocEmpresa.setCommandText(m_dm.ComandoEntidades());
    if (pesquisa.exec() != QDialog::Accepted || pesquisa.cdsLocEmpresa.isEmpty())
        return;
    EdtEntidade->setText(pesquisa.cdsLocEmpresa.field(QStringLiteral("EMPRESA")).asString());
    LblEntidade->setText(pesquisa.cdsLocEmpresa.field(QStringLiteral("NOME")).asString().trimmed());
    // setText() does not count as leaving the field, so the strip has to be refreshed here.
    StatusXML();
}

// Shows which of the 14 months are loaded for the chosen kind and entity. With any of the three
// choices missing the strip is hidden and the database is not asked.
void TFrmCarregaXML::StatusXML()
{
    const int tipo = ArqRef->currentIndex();
    if (tipo < 0 || MesRef->currentIndex() < 0 || EdtEntidade->text().trimmed().isEmpty()) {
        PMeses->hide();
        return;
    }
    // Indexed by the kind, so a kind added to TiposArquivo() needs its title here, or the index
    // runs past the array.
    static const char *const titulos[] = { "Meses Carregados (Cadastros)", "Meses Carregados (Conta-Contábil)",
        "Meses Carregados (Conta-Corrente)" };
    LblMeses->setText(QString::fromUtf8(titulos[tipo]));
    const QSet<int> carregados = m_dm.MesesCarregados(EdtEntidade->text(), tipo);
    for (int i = 0; i < 14; ++i) {
        const bool sim = carregados.contains(i + 1);
        // The state is kept as a property beside the colour, so it can be read without parsing the
        // style sheet.
        Mes[i]->setProperty("carregado", sim);
        Mes[i]->setStyleSheet(sim ? QStringLiteral("background:#2e7d32;color:white;border-radius:3px")
                                  : QStringLiteral("background:#bdbdbd;color:black;border-radius:3px"));
    }
    PMeses->show();
}
