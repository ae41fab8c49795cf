/*
 * Opens an XML file, shows it as a tree and as text, validates it against a schema and prints it.
 * AbrirArquivo fills the shared state: the raw bytes go to the validator and the tree model, the
 * decoded text to the text view, which in turn feeds the line jumps and the printed report. Tree
 * items are made only when their parent is expanded. An empty m_fileName means no file is open,
 * and Validar and Imprimir both test it. Validar finds or asks for a schema, then fills the error
 * list, whose rows lead back to text lines.
 */
#include "ui/frmvisualizadorxml.h"

#include "report/report.h"
#include "report/reportdatasource.h"
#include "acao/acaoguardada.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/fonteinterface.h"

#include <QLoggingCategory>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStringDecoder>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextBlock>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

QString DiretorioSaida;

namespace {

Q_LOGGING_CATEGORY(lcEsquema, "treska.esquema")

constexpr int NodeRole = Qt::UserRole;
// False until expandirNo has given the item its children.
constexpr int FilledRole = Qt::UserRole + 1;

// The text as the file declares it: a byte-order mark first, then encoding="..." of the
// declaration, UTF-8 otherwise.
QString decodeXml(const QByteArray &bytes)
{
    if (const auto bom = QStringConverter::encodingForData(bytes))
        return QStringDecoder(*bom).decode(bytes);
    static const QRegularExpression declared(QStringLiteral("encoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)[\"']"));
    // Latin-1 turns every byte into one character, so the ASCII declaration can be searched before
    // the encoding is known. Only the first 200 bytes are looked at.
    const auto m = declared.match(QString::fromLatin1(bytes.left(200)));
    if (m.hasMatch()) {
        QStringDecoder decoder(m.captured(1).toLatin1().constData());
        // A name the decoder does not know falls through to UTF-8.
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return QString::fromUtf8(bytes);
}

class MensagemQuebrada : public QStyledItemDelegate
{
public:
    explicit MensagemQuebrada(QTreeWidget *tree)
        : QStyledItemDelegate(tree), m_tree(tree)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        // Room on both sides of the text: with a frame margin of 2 this is 2 * (2 + 1) = 6, so a
        // section of 300 wraps its text at 294. The width never goes below 50, however narrow the
        // column.
        const int margem = 2 * (m_tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_tree) + 1);
        const int largura = std::max(m_tree->header()->sectionSize(index.column()) - margem, 50);
        // The height of 1 << 20 is just a limit no message reaches; the rectangle returned has the
        // height of the wrapped text.
        const QRect texto = QFontMetrics(o.font).boundingRect(QRect(0, 0, largura, 1 << 20), Qt::TextWordWrap, o.text);
        // The base class's height is the lower bound, so a one-line message keeps the usual row
        // height.
        return { largura, std::max(texto.height() + margem, QStyledItemDelegate::sizeHint(option, index).height()) };
    }

private:
    QTreeWidget *m_tree;
};

} // namespace

TFrmVisualizadorXML::TFrmVisualizadorXML(QWidget *parent)
    : QWidget(parent), m_fileLabel(new QLabel(this)), m_tabs(new QTabWidget(this)),
      m_tree(new QTreeWidget(this)), m_text(new QPlainTextEdit(this)), m_errors(new QTreeWidget(this)),
      m_status(new QLabel(this)), m_validate(new QPushButton(QStringLiteral("&Validar"), this)),
      m_print(new QPushButton(QStringLiteral("&Imprimir"), this))
{
    setObjectName(QStringLiteral("FrmVisualizadorXML"));
    setWindowTitle(QStringLiteral("Visualizador de XML"));

    auto *open = new QPushButton(QStringLiteral("&Abrir..."), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(open);
    buttons->addWidget(m_validate);
    buttons->addWidget(m_print);
    buttons->addWidget(m_fileLabel, 1);

    m_tree->setHeaderLabels({QStringLiteral("Elemento"), QStringLiteral("Valor"), QStringLiteral("Linha")});
    // The values (long texts, addresses) take the width the names and the line numbers leave.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_tree->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(FonteDeLarguraFixa());
    m_tabs->addTab(m_tree, QStringLiteral("Árvore"));
    m_tabs->addTab(m_text, QStringLiteral("Texto"));

    m_errors->setHeaderLabels({QStringLiteral("Linha"), QStringLiteral("Coluna"), QStringLiteral("Mensagem")});
    m_errors->setRootIsDecorated(false);
    // Schema messages run long: the whole text wraps in its cell instead of being cut.
    m_errors->setWordWrap(true);
    // With uniform heights the view would take one row's height for all rows, and the wrapped
    // messages would not get their own.
    m_errors->setUniformRowHeights(false);
    m_errors->setTextElideMode(Qt::ElideNone);
    // The tree measures a row on one line whatever its width: the message column is measured wrapped
    // at its width, and again when it is resized.
    m_errors->setItemDelegateForColumn(2, new MensagemQuebrada(m_errors));
    m_errors->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    Conecta(m_errors->header(), &QHeaderView::sectionResized, m_errors, [this] { m_errors->doItemsLayout(); });
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_errors);
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);

    m_status->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_status);

    // Both stay off until AbrirArquivo has loaded a file; limpa turns them off again.
    m_validate->setEnabled(false);
    m_print->setEnabled(false);
    localizaEsquema = [this](const QString &titulo, const QString &inicio) {
        return QFileDialog::getOpenFileName(this, titulo, inicio, QStringLiteral("Esquemas (*.xsd *.XSD)"));
    };
    Conecta(open, &QPushButton::clicked, this, &TFrmVisualizadorXML::escolherArquivo);
    // The lambda drops the button's checked flag, leaving xsdFile at its empty default so that the
    // schema is looked up.
    Conecta(m_validate, &QPushButton::clicked, this, [this] { Validar(); });
    Conecta(m_print, &QPushButton::clicked, this, &TFrmVisualizadorXML::Imprimir);
    Conecta(m_tree, &QTreeWidget::itemExpanded, this, &TFrmVisualizadorXML::expandirNo);
    // The line is read back from the cell's text. A row with an empty cell, as Validar adds for a
    // schema that fails to load, gives 0, which IrParaLinha ignores.
    Conecta(m_errors, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { IrParaLinha(item->text(0).toInt()); });
}

// Defined here because the header only forward-declares TableDataSource, and the unique_ptr member
// needs the complete type to delete it.
TFrmVisualizadorXML::~TFrmVisualizadorXML() = default;

void TFrmVisualizadorXML::escolherArquivo()
{
    // Outside an annual run the run's folder is empty: the exercise's output folder is where files are.
    QString start = m_fileName.isEmpty() ? DiretorioSaida : QFileInfo(m_fileName).path();
    if (start.isEmpty())
        start = PastaSaidaExercicio();
    QFileDialog dialog(this, QStringLiteral("Abrir arquivo XML"), start,
                       QStringLiteral("Arquivos XML (*.xml *.XML);;Todos (*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A native dialog has no child widgets, so the QTreeView search below needs Qt's own dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(960, 560);
    // Court file names are long: give the name column most of the width instead of eliding it.
    if (auto *view = dialog.findChild<QTreeView *>())
        view->setColumnWidth(0, 560);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        AbrirArquivo(dialog.selectedFiles().constFirst());
}

bool TFrmVisualizadorXML::AbrirArquivo(const QString &fileName)
{
    QFile file(fileName);
    // A file that cannot be opened changes the status line only: the file shown before stays open.
    // Content that is not XML, further down, clears the viewer instead.
    if (!file.open(QIODevice::ReadOnly)) {
        m_status->setText(QStringLiteral("Não foi possível abrir o arquivo \"%1\".").arg(fileName));
        return false;
    }
    const QByteArray bytes = file.readAll();
    const QString nome = QFileInfo(fileName).fileName();
    // Bytes of no text are not shown as one: there is no tree, no text and nothing to validate.
    if (!XmlValidator::pareceXml(bytes.left(4096))) {
        limpa();
        const QString texto = QStringLiteral("O arquivo \"%1\" não é um arquivo XML. Abra um arquivo XML gerado pelo "
                                             "sistema ou recebido de outra entidade.")
                                  .arg(nome);
        m_status->setText(texto);
        MensagemDlg(texto, Dlg::Warning, Dlg::Ok);
        return false;
    }
    m_fileName = fileName;
    // The bytes are kept as read, because the validator and the model work on them and not on the
    // decoded text.
    m_bytes = bytes;
    m_fileLabel->setText(nome);
    m_errors->clear();
    // Items hold indexes into the model's nodes, so the old ones must go before the model is
    // loaded with another file.
    m_tree->clear();
    m_text->setPlainText(decodeXml(m_bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    const bool wellFormed = m_model.load(m_bytes);
    // A broken file may still have a root; the part that was read is then shown in the tree.
    if (m_model.root() >= 0) {
        QTreeWidgetItem *root = itemDoNo(m_model.root());
        m_tree->addTopLevelItem(root);
        // Must come after the item is in the tree: expanding it there emits itemExpanded, and
        // expandirNo then adds the first level.
        root->setExpanded(true);
    }
    if (wellFormed) {
        m_status->setText(QStringLiteral("Arquivo \"%1\" aberto.").arg(nome));
    } else if (m_model.endedEarly()) {
        // The parser's words ("premature end") would not say which: an empty file or a cut one.
        m_status->setText(m_bytes.trimmed().isEmpty()
                ? QStringLiteral("O arquivo \"%1\" está vazio.").arg(nome)
                : QStringLiteral("O arquivo \"%1\" termina antes do fim do documento: está incompleto, cortado na "
                                 "gravação ou na cópia.")
                      .arg(nome));
        m_tabs->setCurrentWidget(m_text);
    } else {
        // The reader's own words are English; "Validar" tells the error in Portuguese.
        m_status->setText(QStringLiteral("O arquivo \"%1\" não é um XML bem formado (linha %2).")
                              .arg(nome)
                              .arg(m_model.errorLine()));
        m_tabs->setCurrentWidget(m_text);
    }
    // Reached for a file that is not well formed too: it can be validated, to get its errors
    // listed, and printed as text.
    m_validate->setEnabled(true);
    m_print->setEnabled(true);
    return true;
}

QTreeWidgetItem *TFrmVisualizadorXML::itemDoNo(int index) const
{
    const XmlTreeModel::Node &node = m_model.nodes().at(index);
    auto *item = new QTreeWidgetItem({node.name, node.value, QString::number(node.line)});
    item->setData(0, NodeRole, index);
    item->setData(0, FilledRole, false);
    // The children are not there yet, so the expand arrow has to be forced; without it the user
    // could not open the node and expandirNo would not run.
    if (!node.children.isEmpty())
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

void TFrmVisualizadorXML::expandirNo(QTreeWidgetItem *item)
{
    // Collapsing and expanding again emits the signal again; without this mark the children would
    // be added twice.
    if (item->data(0, FilledRole).toBool())
        return;
    item->setData(0, FilledRole, true);
    const int index = item->data(0, NodeRole).toInt();
    QList<QTreeWidgetItem *> children;
    // One level at a time: the children come unfilled and get their own children when they are
    // expanded.
    for (int child : m_model.nodes().at(index).children)
        children.append(itemDoNo(child));
    item->addChildren(children);
}

void TFrmVisualizadorXML::limpa()
{
    // The empty name is what Validar and Imprimir read as no open file. The schema folder is a
    // setting and is kept.
    m_fileName.clear();
    m_bytes.clear();
    m_fileLabel->clear();
    m_errors->clear();
    m_tree->clear();
    m_text->clear();
    m_model.load(QByteArray());
    m_validate->setEnabled(false);
    m_print->setEnabled(false);
}

QString TFrmVisualizadorXML::esquemaDoArquivo()
{
    const QString achado = XmlValidator::findSchema(m_schemaFolder, m_fileName);
    if (!achado.isEmpty())
        return achado;
    // The schema name is searched for in the first 64 KiB of the file; it may come back empty,
    // which the title below allows for.
    const QString nome = XmlValidator::declaredSchemaName(m_bytes.left(64 * 1024));
    MensagemDlg(XmlValidator::textoEsquemaAusente(nome, m_schemaFolder)
            + QStringLiteral("\r\rIndique a seguir o arquivo do esquema para validar \"%1\", ou corrija a pasta de "
                             "esquemas em Configurações.")
                  .arg(QFileInfo(m_fileName).fileName()),
        Dlg::Warning, Dlg::Ok);
    // Where the schema belongs, or the nearest folder that exists; the output folder without one.
    QString pasta = XmlValidator::pastaExistente(m_schemaFolder);
    if (pasta.isEmpty())
        pasta = XmlValidator::pastaExistente(PastaSaidaExercicio());
    const QString titulo = nome.isEmpty() ? QStringLiteral("Localize o esquema (XSD) do arquivo")
                                          : QStringLiteral("Localize o esquema %1").arg(nome);
    // Folder "esquemas" and name "nota.xsd" open the dialog at "esquemas/nota.xsd"; without a
    // folder the name alone is proposed.
    const QString inicio = pasta.isEmpty() ? nome : QDir(pasta).filePath(nome);
    // Empty when no function is set or the user cancels; Validar reports that as a file not
    // validated.
    return localizaEsquema ? localizaEsquema(titulo, inicio) : QString();
}

XmlValidationResult TFrmVisualizadorXML::Validar(const QString &xsdFile)
{
    if (m_fileName.isEmpty()) {
        XmlValidationResult none;
        none.summary = QStringLiteral("Nenhum arquivo aberto.");
        m_status->setText(none.summary);
        return none;
    }
    // A schema passed by the caller skips both the search and the dialogs.
    const QString schema = xsdFile.isEmpty() ? esquemaDoArquivo() : xsdFile;
    XmlValidationResult result;
    XmlValidator validator;
    // Only the last branch checks the file. The other two leave the error list of the result empty
    // and explain themselves in the summary, so a caller must not take an empty list for a valid
    // file.
    if (schema.isEmpty()) {
        result.summary = QStringLiteral("Nenhum esquema (XSD) escolhido: o arquivo não foi validado.");
    } else if (!validator.loadSchema(schema)) {
        // The schema's fault, told as such: not a list of errors of the file.
        result.summary = validator.schemaErrorString();
        qCWarning(lcEsquema).noquote() << validator.schemaErrorDetail();
    } else {
        result = validator.validate(m_bytes, QFileInfo(m_fileName).fileName());
    }
    // Clears the list first, so the row for a failed schema has to be added after it.
    mostraErros(result);
    // Only a schema that was chosen but did not load gets a row; with none chosen the status line
    // alone tells it.
    if (!schema.isEmpty() && !validator.hasSchema()) {
        auto *row = new QTreeWidgetItem({QString(), QString(), result.summary});
        row->setToolTip(2, result.summary);
        m_errors->addTopLevelItem(row);
    }
    m_status->setText(result.summary);
    return result;
}

void TFrmVisualizadorXML::mostraErros(const XmlValidationResult &result)
{
    m_errors->clear();
    QList<QTreeWidgetItem *> rows;
    for (const XmlValidationError &e : result.errors) {
        // A column of 0 or less is not a known position and leaves the cell blank.
        auto *row = new QTreeWidgetItem({QString::number(e.line), e.column > 0 ? QString::number(e.column) : QString(), e.texto()});
        row->setToolTip(2, e.texto());
        rows.append(row);
    }
    m_errors->addTopLevelItems(rows);
}

void TFrmVisualizadorXML::IrParaLinha(int line)
{
    const QTextBlock block = m_text->document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return;
    m_tabs->setCurrentWidget(m_text);
    QTextCursor cursor(block);
    // With wrapping off, the line under the cursor is the whole line of the file.
    cursor.select(QTextCursor::LineUnderCursor);
    m_text->setTextCursor(cursor);
    m_text->centerCursor();
}

std::unique_ptr<Report> TFrmVisualizadorXML::relatorio()
{
    ReportLayout layout;
    layout.name = QFileInfo(m_fileName).fileName();
    const double width = layout.bodySize().width();
    auto text = [](ReportElement::Kind kind, const QString &t, double x, double w, double size) {
        ReportElement e;
        e.kind = kind;
        e.text = t;
        e.x = x;
        e.width = w;
        // Points to millimetres (25.4 / 72) with 40% added for line spacing: size 10 gives about
        // 4.94 mm.
        e.height = size * 25.4 / 72 * 1.4;
        e.font.family = QStringLiteral("Courier New");
        e.font.size = size;
        return e;
    };
    // One line element serves header and footer; its y is set before each append, 6.5 in the
    // header and 1 in the footer.
    ReportElement rule;
    rule.kind = ReportElement::Kind::Line;
    rule.width = width;

    ReportBand &header = layout.addBand(ReportBand::Kind::PageHeader, 8);
    header.elements.append(text(ReportElement::Kind::Text, QStringLiteral("{ARQUIVO}"), 0, width, 10));
    header.elements.last().font.bold = true;
    rule.y = 6.5;
    header.elements.append(rule);

    // An 8-point line with 25% spacing, about 3.53 mm high.
    ReportBand &detail = layout.addBand(ReportBand::Kind::Detail, 8 * 25.4 / 72 * 1.25);
    // The number takes 0 to 11 and the text starts at 13, leaving a gap of 2 and using the rest of
    // the width. The field names must match the columns of m_printLines below.
    detail.elements.append(text(ReportElement::Kind::Field, QStringLiteral("LINHA"), 0, 11, 7));
    detail.elements.last().alignment = Qt::AlignRight;
    detail.elements.append(text(ReportElement::Kind::Field, QStringLiteral("TEXTO"), 13, width - 13, 8));
    detail.elements.last().stretch = true;

    ReportBand &footer = layout.addBand(ReportBand::Kind::PageFooter, 7);
    rule.y = 1;
    footer.elements.append(rule);
    footer.elements.append(text(ReportElement::Kind::Text, Report::PageOfPages, 0, width, 8));
    footer.elements.last().alignment = Qt::AlignRight;
    footer.elements.last().y = 2;

    // Each call replaces the rows of the call before.
    m_printLines = std::make_unique<TableDataSource>(QStringList{QStringLiteral("LINHA"), QStringLiteral("TEXTO")});
    // The tokenizer hands out views into this string, so it must stay alive through the loop;
    // toString makes the copy that is stored.
    const QString all = m_text->toPlainText();
    int number = 0;
    // Empty parts are kept, so blank lines are numbered as well: "a", a blank line and "b" become
    // rows 1, 2 and 3, in step with the text view.
    for (const QStringView line : QStringTokenizer(all, QLatin1Char('\n')))
        m_printLines->addRow({QString::number(++number), line.toString()});
    auto report = std::make_unique<Report>(layout);
    // The report gets a plain pointer while the viewer keeps ownership, so a report must not be
    // used after the viewer is gone or relatorio is called again.
    report->setDataSource(m_printLines.get());
    report->setVariable(QStringLiteral("ARQUIVO"), m_fileName);
    return report;
}

void TFrmVisualizadorXML::Imprimir()
{
    // The button is disabled without a file, but this method is public and can be called directly.
    if (m_fileName.isEmpty())
        return;
    // The temporary report lives until preview returns.
    relatorio()->preview(this);
}
