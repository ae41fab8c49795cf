/*
 * Six text fields are moved between this form and the ini file, with a snapshot of their last
 * known values deciding what counts as an edit. carrega fills the fields and takes the snapshot;
 * grava checks the input, writes the file and renews the snapshot. Closing goes through
 * closeEvent, which asks only when alterado finds a difference and may then call grava itself. The
 * order of the list in valores is shared with the indices in pastasExistem, so the two must change
 * together.
 */
#include "shell/frmconfiguracao.h"

#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/inifile.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The main window reads the collector and portal from this section through its own literal, so a
// new name here must be made there too.
const QString kPath = QStringLiteral("PATH");
// SIAFI_CODIGO is a stored format whose characters 30 to 33 are the municipality's code.
constexpr int kSiafiInicio = 29;
// Counted from zero, the code fills positions 29 to 32, so the untouched tail of the stored value
// starts at 33.
constexpr int kSiafiTamanho = 4;

// The object name is also the base of the folder button's name in comPasta: edtXsd gives
// edtXsdPasta.
QLineEdit *novoEdit(const char *nome, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

} // namespace

// The CNPJ is used as a section name and the year as the end of a key, so both are trimmed once
// here and carrega and grava address the same entry.
TFrmConfiguracao::TFrmConfiguracao(const QString &arquivoIni, const QString &cnpj, const QString &ano,
                                   QWidget *parent)
    : QWidget(parent)
    , m_arquivo(arquivoIni)
    , m_cnpj(cnpj.trimmed())
    , m_ano(ano.trimmed())
    , m_diretorio(novoEdit("edtDiretorio", this))
    , m_siafi(novoEdit("edtSiafi", this))
    , m_xsd(novoEdit("edtXsd", this))
    , m_coletorTipo(novoEdit("edtColetorTipo", this))
    , m_coletor(novoEdit("edtColetor", this))
    , m_portal(novoEdit("edtPortal", this))
    , m_gravar(new QPushButton(QStringLiteral("&Gravar"), this))
{
    setObjectName(QStringLiteral("TFrmConfiguracao"));
    setWindowTitle(QStringLiteral("Configurações"));

    auto *cliente = new QGroupBox(m_cnpj.isEmpty() ? QStringLiteral("Entidade (CNPJ não definido)")
                                                   : QStringLiteral("Entidade %1").arg(m_cnpj),
                                  this);
    auto *formCliente = new QFormLayout(cliente);
    // The folder buttons look this function up at each click, so a caller may replace it after the
    // form is built.
    escolhePasta = [this](const QString &titulo, const QString &atual) {
        return QFileDialog::getExistingDirectory(this, titulo, atual);
    };
    formCliente->addRow(QStringLiteral("Pasta dos arquivos de %1:").arg(m_ano),
                        comPasta(m_diretorio, QStringLiteral("Pasta dos arquivos XML de %1").arg(m_ano)));
    formCliente->addRow(QStringLiteral("Código SIAFI:"), m_siafi);
    // Without the client's CNPJ there is no section to write these keys into.
    cliente->setEnabled(!m_cnpj.isEmpty() && !m_ano.isEmpty());

    auto *caminhos = new QGroupBox(QStringLiteral("Caminhos"), this);
    auto *formCaminhos = new QFormLayout(caminhos);
    formCaminhos->addRow(QStringLiteral("Pasta dos esquemas (XSD):"),
                         comPasta(m_xsd, QStringLiteral("Pasta dos esquemas (XSD)")));
    formCaminhos->addRow(QStringLiteral("Tipo do coletor (WEB = endereço):"), m_coletorTipo);
    formCaminhos->addRow(QStringLiteral("Coletor do Tribunal:"), m_coletor);
    formCaminhos->addRow(QStringLiteral("Portal do Tribunal:"), m_portal);

    m_gravar->setObjectName(QStringLiteral("btnGravar"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_gravar);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(cliente);
    layout->addWidget(caminhos);
    layout->addLayout(botoes);
    layout->addStretch();

    // Nothing is said here on failure, because grava has already shown its own message on each
    // path that returns false.
    Conecta(m_gravar, &QPushButton::clicked, this, [this] {
        if (grava())
            MensagemDlg(QStringLiteral("Configurações gravadas."), Dlg::Information, Dlg::Ok);
    });
    // Needed before the form is used: against an empty snapshot, alterado would report an edit
    // even with six blank fields.
    carrega();
}

// With a CNPJ and the year 2021 the folder comes from key DIR2021 of the client's section. Without
// a CNPJ both client fields stay empty, and the PATH fields load all the same.
void TFrmConfiguracao::carrega()
{
    const IniFile ini(m_arquivo);
    if (!m_cnpj.isEmpty()) {
        m_diretorio->setText(ini.readString(m_cnpj, QStringLiteral("DIR") + m_ano));
        m_siafiGravado = ini.readString(m_cnpj, QStringLiteral("SIAFI_CODIGO"));
        // A stored value of 29 characters or fewer gives an empty field. The trim removes the four
        // blanks that grava stores for a cleared code.
        m_siafi->setText(m_siafiGravado.mid(kSiafiInicio, kSiafiTamanho).trimmed());
    }
    m_xsd->setText(ini.readString(kPath, QStringLiteral("XSDOFICIAL")));
    m_coletorTipo->setText(ini.readString(kPath, QStringLiteral("COLETORTIPO")));
    m_coletor->setText(ini.readString(kPath, QStringLiteral("COLETOROFICIAL")));
    m_portal->setText(ini.readString(kPath, QStringLiteral("PORTAL")));
    // Taken from the fields rather than the file, so blanks around a stored value do not count as
    // an edit.
    m_gravados = valores();
}

// Positions 0 (output folder) and 2 (schemas) are used by pastasExistem; a field inserted before
// them shifts its indices. Trimming means that added outer blanks alone are no change.
QStringList TFrmConfiguracao::valores() const
{
    QStringList v;
    for (const QLineEdit *e : {m_diretorio, m_siafi, m_xsd, m_coletorTipo, m_coletor, m_portal})
        v << e->text().trimmed();
    return v;
}

bool TFrmConfiguracao::alterado() const
{
    return valores() != m_gravados;
}

// The layout moves the edit into the new row, and the caller puts that row into its group, so
// disabling the group disables the edit and its button together.
QWidget *TFrmConfiguracao::comPasta(QLineEdit *campo, const QString &titulo)
{
    auto *linha = new QWidget(this);
    auto *layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(campo, 1);
    auto *botao = new QToolButton(linha);
    botao->setObjectName(campo->objectName() + QStringLiteral("Pasta"));
    botao->setText(QStringLiteral("..."));
    botao->setToolTip(QStringLiteral("Escolher a pasta"));
    layout->addWidget(botao);
    Conecta(botao, &QToolButton::clicked, this, [this, campo, titulo] {
        // An empty std::function would throw when called, so a cleared escolhePasta is treated
        // like a cancelled dialog and the field keeps its text.
        const QString pasta = escolhePasta ? escolhePasta(titulo, campo->text().trimmed()) : QString();
        if (!pasta.isEmpty())
            campo->setText(pasta);
    });
    return linha;
}

void TFrmConfiguracao::closeEvent(QCloseEvent *event)
{
    // What could not be asked or saved keeps the form open with its edits.
    bool fecha = true;
    // Both results are needed: if the action breaks off before it assigns fecha, fecha is still
    // true and only respondeu tells that the question was not settled.
    const bool respondeu = ExecutaGuardada([this, &fecha] {
        if (alterado()) {
            const int resposta = PerguntaDlg(QStringLiteral("Salvar as alterações?"), Dlg::Confirmation,
                                             Dlg::Yes | Dlg::No | Dlg::Cancel, Dlg::Yes);
            // Não closes and drops the edits, Cancelar stays, and Sim closes only if grava
            // succeeds, so a refused folder or a failed write keeps the form open.
            fecha = !(resposta == Dlg::ResultCancel || (resposta == Dlg::ResultYes && !grava()));
        }
    });
    if (!respondeu || !fecha) {
        // An ignored event makes close() return false, which is how the main window learns that it
        // must not open another module or close itself.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TFrmConfiguracao::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Closing the sub-window also closes the form inside it, so closeEvent still asks about
        // edits; a form shown on its own closes directly.
        if (auto *janela = qobject_cast<QMdiSubWindow *>(parentWidget()))
            janela->close();
        else
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Both checks come before the first write, so a refused value leaves the file as it was, including
// the fields that were valid.
bool TFrmConfiguracao::grava()
{
    const QString siafi = m_siafi->text().trimmed();
    static const QRegularExpression quatroDigitos(QStringLiteral("^[0-9]{4}$"));
    // An empty code is accepted and clears the stored one; 123 or 12A4 is refused.
    if (!siafi.isEmpty() && !quatroDigitos.match(siafi).hasMatch()) {
        MensagemDlg(QStringLiteral("O código SIAFI do município tem 4 dígitos; \"%1\" não pode ser usado na "
                                   "geração dos arquivos.").arg(siafi),
                    Dlg::Warning, Dlg::Ok);
        return false;
    }
    if (!pastasExistem())
        return false;
    IniFile ini(m_arquivo);
    if (!m_cnpj.isEmpty() && !m_ano.isEmpty()) {
        // Callers append file names to the folder directly, so it must end in a separator.
        QString pasta = m_diretorio->text().trimmed();
        if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/')) && !pasta.endsWith(QLatin1Char('\\')))
            pasta += QLatin1Char('/');
        // The field takes the text that is written, so C:/saida becomes C:/saida/ in both and the
        // new snapshot matches the file.
        m_diretorio->setText(pasta);
        ini.writeString(m_cnpj, QStringLiteral("DIR") + m_ano, pasta);
        // The characters around the code stay as stored; a short stored value is padded with zeros,
        // since the reader trims leading blanks.
        if (!siafi.isEmpty() || !m_siafiGravado.isEmpty()) {
            // With nothing stored, code 1234 gives 29 zeros followed by 1234. A cleared code puts
            // four blanks in its place, and whatever follows position 32 is kept.
            const QString valor = m_siafiGravado.left(kSiafiInicio).leftJustified(kSiafiInicio, QLatin1Char('0'))
                + siafi.leftJustified(kSiafiTamanho, QLatin1Char(' ')) + m_siafiGravado.mid(kSiafiInicio + kSiafiTamanho);
            ini.writeString(m_cnpj, QStringLiteral("SIAFI_CODIGO"), valor);
            m_siafiGravado = valor;
        }
    }
    ini.writeString(kPath, QStringLiteral("XSDOFICIAL"), m_xsd->text().trimmed());
    ini.writeString(kPath, QStringLiteral("COLETORTIPO"), m_coletorTipo->text().trimmed());
    ini.writeString(kPath, QStringLiteral("COLETOROFICIAL"), m_coletor->text().trimmed());
    ini.writeString(kPath, QStringLiteral("PORTAL"), m_portal->text().trimmed());
    QString erro;
    if (!ini.save(&erro)) {
        MensagemDlg(QStringLiteral("Não foi possível gravar as configurações em \"%1\".\r%2")
                        .arg(m_arquivo, erro),
                    Dlg::Error, Dlg::Ok);
        return false;
    }
    // Reached only after a successful save, so after a failure the edits still count as unwritten
    // and closing asks again.
    m_gravados = valores();
    return true;
}

// A folder typed or chosen here must be there: the runs write into the output folder and read the
// schemas from the other, and would only fail later, far from this form. A stored value left as it
// was is not judged again.
bool TFrmConfiguracao::pastasExistem()
{
    struct Pasta
    {
        QLineEdit *campo;
        int indice; // in valores()
        QString nome;
    };
    const Pasta pastas[] = {
        {m_diretorio, 0, QStringLiteral("A pasta dos arquivos de %1").arg(m_ano)},
        {m_xsd, 2, QStringLiteral("A pasta dos esquemas (XSD)")},
    };
    for (const Pasta &p : pastas) {
        const QString pasta = p.campo->text().trimmed();
        // The comparison is by text: a missing folder stored as D:/x does not block saving another
        // field, but retyping it as D:/x/ has it checked. A disabled field is passed over because
        // grava does not write it.
        if (!p.campo->isEnabled() || pasta.isEmpty() || pasta == m_gravados.value(p.indice) || QFileInfo(pasta).isDir())
            continue;
        MensagemDlg(QStringLiteral("%1 \"%2\" não existe.\rCrie a pasta ou escolha outra com o botão \"...\"; "
                                   "as configurações não foram gravadas.").arg(p.nome, pasta),
                    Dlg::Warning, Dlg::Ok);
        // The check stops at the first missing folder, so the focus lands on the field that the
        // message names.
        p.campo->setFocus();
        return false;
    }
    return true;
}
