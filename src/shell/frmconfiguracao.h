// Configuration module: edits the TRESKA.INI keys the modules read, for the client's CNPJ section
// (output folder of the year, the SIAFI municipality code inside SIAFI_CODIGO) and section PATH (schemas, collector, court portal).
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class TFrmConfiguracao : public QWidget
{
    Q_OBJECT
public:
    TFrmConfiguracao(const QString &arquivoIni, const QString &cnpj, const QString &ano,
                     QWidget *parent = nullptr);

    QLineEdit *edtDiretorio() const { return m_diretorio; }
    QLineEdit *edtSiafi() const { return m_siafi; }
    QLineEdit *edtXsd() const { return m_xsd; }
    QLineEdit *edtColetorTipo() const { return m_coletorTipo; }
    QLineEdit *edtColetor() const { return m_coletor; }
    QLineEdit *edtPortal() const { return m_portal; }
    QPushButton *btnGravar() const { return m_gravar; }

    // Writes the edited keys; false (with a message) for a SIAFI code the run cannot use or when the
    // file cannot be written.
    bool grava();
    // True while an edit is not yet written.
    bool alterado() const;

    // The folder dialog of the folder fields (title, current folder); an empty answer keeps the field.
    std::function<QString(const QString &titulo, const QString &atual)> escolhePasta;

protected:
    // Leaving the form with unwritten edits asks "Salvar as alterações?" (Sim, Não, Cancelar).
    void closeEvent(QCloseEvent *event) override;
    // Esc closes the form as its window's Fechar does, as on the other forms.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void carrega();
    QStringList valores() const;
    // False, with a message naming it, when a folder changed here does not exist.
    bool pastasExistem();
    QWidget *comPasta(QLineEdit *campo, const QString &titulo);

    QString m_arquivo;
    QString m_cnpj;
    QString m_ano;
    QString m_siafiGravado; // the whole stored SIAFI_CODIGO: the form edits only its characters 30 to 33
    QLineEdit *m_diretorio;
    QLineEdit *m_siafi;
    QLineEdit *m_xsd;
    QLineEdit *m_coletorTipo;
    QLineEdit *m_coletor;
    QLineEdit *m_portal;
    QPushButton *m_gravar;
    QStringList m_gravados; // the fields as last read or written
};
