// The XML viewer: opens a generated or loaded file, shows it as a tree and as text, checks it
// against the court's schema from the schema folder and prints it.
#pragma once

#include "ui/xmltreemodel.h"
#include "ui/xmlvalidator.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class Report;
class TableDataSource;

// The output folder of the run in progress: the annual form sets it, its generators read it.
extern QString DiretorioSaida;

class TFrmVisualizadorXML : public QWidget
{
    Q_OBJECT

public:
    explicit TFrmVisualizadorXML(QWidget *parent = nullptr);
    ~TFrmVisualizadorXML() override;

    // The "XSDOFICIAL" folder of the configuration.
    void setPastaEsquemas(const QString &folder) { m_schemaFolder = folder; }
    QString pastaEsquemas() const { return m_schemaFolder; }

    // Loads and shows the file; false (with the reason in the status line) when it cannot be
    // read. A file that is not well formed is still shown as text.
    bool AbrirArquivo(const QString &fileName);
    QString arquivo() const { return m_fileName; }
    // Checks the open file against the given XSD, or against the one the file names in the
    // schema folder; when that is not found, says which schema was looked for and where, then asks
    // for it. Errors fill the error list.
    XmlValidationResult Validar(const QString &xsdFile = QString());
    // The schema file dialog (title, where it opens: a folder and the schema's name); tests answer it.
    std::function<QString(const QString &titulo, const QString &inicio)> localizaEsquema;
    // The file's lines as a report: its name at the top, "Página n de m" at the foot.
    std::unique_ptr<Report> relatorio();
    void Imprimir();

    QTreeWidget *arvore() const { return m_tree; }
    QPlainTextEdit *texto() const { return m_text; }
    QTreeWidget *erros() const { return m_errors; }
    QLabel *situacao() const { return m_status; }
    // Puts the text view on a line (the error list's double click).
    void IrParaLinha(int line);

private:
    void escolherArquivo();
    // The schema the file names, looked for in the schema folder, else asked of the user; empty when
    // the user gives none.
    QString esquemaDoArquivo();
    // No file open: nothing shown, nothing to validate or print.
    void limpa();
    void mostraErros(const XmlValidationResult &result);
    void expandirNo(QTreeWidgetItem *item);
    QTreeWidgetItem *itemDoNo(int node) const;

    QString m_fileName;
    QString m_schemaFolder;
    QByteArray m_bytes;
    XmlTreeModel m_model;
    std::unique_ptr<TableDataSource> m_printLines;
    QLabel *m_fileLabel;
    QTabWidget *m_tabs;
    QTreeWidget *m_tree;
    QPlainTextEdit *m_text;
    QTreeWidget *m_errors;
    QLabel *m_status;
    QPushButton *m_validate;
    QPushButton *m_print;
};
