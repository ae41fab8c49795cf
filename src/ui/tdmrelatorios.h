// The report-layout store over table RB_RELATORIOS: layouts kept per form (upper case) and report
// name, the user's default loaded before printing, and the layout manager. One instance named
// "dmRelatorios" under the application, made again when a module released it.
#pragma once

#include "report/reportlayout.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class Report;
class QWidget;

namespace db {
class Connection;
}

struct LayoutArmazenado
{
    int codigo = 0;
    QString formulario;
    QString relatorio; // column NOME
    QString usuario;
    bool padrao = false;
    QString descricao; // the layout's own name; a foreign template has none
    bool legivel = false; // false for templates another program stored, which this one does not read
};

class TdmRelatorios : public QObject
{
    Q_OBJECT

public:
    static inline const QString RelatorioPadrao = QStringLiteral("RELATORIO");

    TdmRelatorios(QObject *owner, db::Connection &conexao);

    // The instance named "dmRelatorios" under the application, or null.
    static TdmRelatorios *dmRelatorios();
    // That instance (now on this connection), made on the connection when there is none.
    static TdmRelatorios *Garante(db::Connection &conexao);

    db::Connection &conexao() const { return *m_conexao; }

    // Layouts stored under the form (matched upper case) and report, in the order they were stored.
    QList<LayoutArmazenado> Layouts(const QString &formulario, const QString &relatorio) const;
    // The layout of a row; nothing for a foreign template or a missing row.
    std::optional<ReportLayout> Carrega(int codigo) const;
    QByteArray Conteudo(int codigo) const;
    // Stores a new row for the current user and returns its code.
    int Grava(const QString &formulario, const QString &relatorio, const ReportLayout &layout, bool padrao = false);
    void Atualiza(int codigo, const ReportLayout &layout);
    int Copia(int codigo);
    void Exclui(int codigo);
    // Makes the row the user's only default of its form and report.
    void DefinePadrao(int codigo);
    // A layout file of ours stored as a new row; 0 with the reason in *erro otherwise.
    int Importa(const QString &formulario, const QString &relatorio, const QString &arquivo, QString *erro = nullptr);
    bool Exporta(int codigo, const QString &arquivo, QString *erro = nullptr);

    // Before printing: loads the user's default layout of the form and report into the report (a
    // chooser when several are marked) and returns true; otherwise the report keeps its own layout.
    // The form is the owner's name (upper case), or the text when the owner has none.
    bool CarregarLayoutPadrao(QObject *dono, const QString &nome, Report &relatorio,
                              const QString &nomeRelatorio = RelatorioPadrao);
    // The manager over the modal backdrop for the layouts of the form and report; with a report name
    // the report's current layout first goes through "TMP" of the folder of code "RTM". Returns true
    // when it closed with OK, the report then holding the chosen layout.
    bool AbrirGerenciadorLayout(const QString &formulario, const QString &nomeRelatorio, Report &relatorio,
                                Report *relatorio2 = nullptr);

    // Line added to the page foot of a loaded layout (the entity master row's stamp); empty: none.
    void setCarimboRodape(const QString &texto) { m_carimbo = texto; }
    QString carimboRodape() const { return m_carimbo; }

    // Picks one of several defaults (index, or -1 for none); a list dialog unless a test sets it.
    static std::function<int(const QList<LayoutArmazenado> &)> Escolhedor;
    // Runs the manager dialog (exec) unless a test replaces it; returns whether it ended with OK.
    static std::function<bool(class TFrmGerenciadorLayout &)> ExecutaGerenciador;

    // Where AbrirGerenciadorLayout passes the report's current layout.
    static QString ArquivoTemporario(const QString &nomeRelatorio);

private:
    void aplica(Report &relatorio, const ReportLayout &layout) const;
    QString usuario() const;

    db::Connection *m_conexao;
    QString m_carimbo;
};
