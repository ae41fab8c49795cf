/*
 * Keeps report layouts as serialized text in RB_RELATORIOS and puts them into Report objects. Rows
 * are read through Layouts(), Conteudo() and Carrega(), while new ones from copies, imports and
 * direct saves all go through Grava(), which takes the code from a generator. Before printing,
 * CarregarLayoutPadrao() filters the rows of a form down to the defaults the user may use, settles
 * on one and hands it to aplica(), which adds the footer stamp. AbrirGerenciadorLayout() ends in
 * the same aplica() with the layout chosen in the dialog. Rows whose text does not parse stay
 * listed but are marked unreadable.
 */
#include "ui/tdmrelatorios.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "io/gravaarquivo.h"
#include "report/report.h"
#include "shell/configuracao.h"
#include "ui/frmgerenciadorlayout.h"
#include "ui/modalbackdrop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>

std::function<int(const QList<LayoutArmazenado> &)> TdmRelatorios::Escolhedor;
std::function<bool(TFrmGerenciadorLayout &)> TdmRelatorios::ExecutaGerenciador;

namespace {

const QString Nome = QStringLiteral("dmRelatorios");

// Parses the whole layout just to get its name, and reports through *legivel whether that worked,
// so the caller must pass a valid pointer.
QString descricaoDe(const QByteArray &conteudo, bool *legivel)
{
    const auto layout = ReportLayout::parse(QString::fromUtf8(conteudo));
    *legivel = layout.has_value();
    if (!layout)
        return QStringLiteral("(modelo do sistema anterior, não pode ser lido)");
    return layout->name;
}

} // namespace

TdmRelatorios::TdmRelatorios(QObject *owner, db::Connection &conexao) : QObject(owner), m_conexao(&conexao)
{
    setObjectName(Nome);
}

TdmRelatorios *TdmRelatorios::dmRelatorios()
{
    // Looks among the application's direct children only, which is where Garante() puts the
    // object; an instance made under another owner is not found.
    return qApp ? qApp->findChild<TdmRelatorios *>(Nome, Qt::FindDirectChildrenOnly) : nullptr;
}

TdmRelatorios *TdmRelatorios::Garante(db::Connection &conexao)
{
    // The store outlives a main data module made again (a new start-up in the same process): it
    // follows the connection it is given, never one that is gone.
    if (TdmRelatorios *existente = dmRelatorios()) {
        existente->m_conexao = &conexao;
        return existente;
    }
    return new TdmRelatorios(qApp, conexao);
}

QString TdmRelatorios::usuario() const
{
    return UsuarioLogin;
}

QList<LayoutArmazenado> TdmRelatorios::Layouts(const QString &formulario, const QString &relatorio) const
{
    db::Query q(*m_conexao, QStringLiteral("SELECT CODIGO, FORMULARIO, NOME, USUARIO, PADRAO, LAYOUT FROM RB_RELATORIOS "
                                           "WHERE FORMULARIO = :FORMULARIO AND NOME = :NOME ORDER BY CODIGO"));
    // Grava() stores the form in upper case, so the search must convert it too; the report name is
    // bound as given.
    q.bind(QStringLiteral("FORMULARIO"), formulario.toUpper());
    q.bind(QStringLiteral("NOME"), relatorio);
    q.open();
    QList<LayoutArmazenado> lista;
    for (; !q.eof(); q.next()) {
        LayoutArmazenado l;
        l.codigo = q.field(QStringLiteral("CODIGO")).asInt();
        l.formulario = q.field(QStringLiteral("FORMULARIO")).asString();
        l.relatorio = q.field(QStringLiteral("NOME")).asString();
        l.usuario = q.field(QStringLiteral("USUARIO")).asString();
        l.padrao = q.field(QStringLiteral("PADRAO")).asString().trimmed() == QLatin1String("S");
        // Fills two fields in one call: descricao from the return value and legivel through the
        // pointer.
        l.descricao = descricaoDe(q.field(QStringLiteral("LAYOUT")).asBytes(), &l.legivel);
        lista << l;
    }
    return lista;
}

QByteArray TdmRelatorios::Conteudo(int codigo) const
{
    db::Query q(*m_conexao, QStringLiteral("SELECT LAYOUT FROM RB_RELATORIOS WHERE CODIGO = :CODIGO"));
    q.bind(QStringLiteral("CODIGO"), codigo);
    q.open();
    // An empty array stands both for a missing row and for an empty layout; Carrega() and
    // Exporta() treat the two alike.
    return q.eof() ? QByteArray() : q.field(QStringLiteral("LAYOUT")).asBytes();
}

std::optional<ReportLayout> TdmRelatorios::Carrega(int codigo) const
{
    const QByteArray conteudo = Conteudo(codigo);
    if (conteudo.isEmpty())
        return std::nullopt;
    return ReportLayout::parse(QString::fromUtf8(conteudo));
}

int TdmRelatorios::Grava(const QString &formulario, const QString &relatorio, const ReportLayout &layout, bool padrao)
{
    db::Transaction t(*m_conexao);
    // Firebird generators run outside transactions: when the insert fails its number stays used,
    // which leaves a gap but never a duplicate.
    db::Query gerador(*m_conexao, QStringLiteral("SELECT GEN_ID(GEN_RB_RELATORIOS, 1) FROM RDB$DATABASE"));
    gerador.open();
    const int codigo = gerador.field(0).asInt();
    gerador.close();
    db::Query q(*m_conexao, QStringLiteral("INSERT INTO RB_RELATORIOS (CODIGO, FORMULARIO, NOME, USUARIO, PADRAO, LAYOUT) "
                                           "VALUES (:CODIGO, :FORMULARIO, :NOME, :USUARIO, 'N', :LAYOUT)"));
    q.bind(QStringLiteral("CODIGO"), codigo);
    q.bind(QStringLiteral("FORMULARIO"), formulario.toUpper());
    q.bind(QStringLiteral("NOME"), relatorio);
    q.bind(QStringLiteral("USUARIO"), usuario());
    q.bind(QStringLiteral("LAYOUT"), layout.serialize().toUtf8());
    q.exec();
    t.commit();
    // The row goes in as 'N' and is committed first, because DefinePadrao() opens its own
    // transaction and finds the form and report through the stored row. If that step throws, the
    // layout remains stored without being the default.
    if (padrao)
        DefinePadrao(codigo);
    return codigo;
}

void TdmRelatorios::Atualiza(int codigo, const ReportLayout &layout)
{
    m_conexao->exec(QStringLiteral("UPDATE RB_RELATORIOS SET LAYOUT = :LAYOUT WHERE CODIGO = :CODIGO"),
                    {{QStringLiteral("LAYOUT"), layout.serialize().toUtf8()}, {QStringLiteral("CODIGO"), codigo}});
}

// Returns 0 for a missing row or one that does not parse. The copy goes through Grava(), so it
// gets a new code, belongs to the current user and is not a default, whoever owned the source.
int TdmRelatorios::Copia(int codigo)
{
    db::Query q(*m_conexao, QStringLiteral("SELECT FORMULARIO, NOME, LAYOUT FROM RB_RELATORIOS WHERE CODIGO = :CODIGO"));
    q.bind(QStringLiteral("CODIGO"), codigo);
    q.open();
    if (q.eof())
        return 0;
    const QString formulario = q.field(QStringLiteral("FORMULARIO")).asString();
    const QString relatorio = q.field(QStringLiteral("NOME")).asString();
    auto layout = ReportLayout::parse(QString::fromUtf8(q.field(QStringLiteral("LAYOUT")).asBytes()));
    q.close();
    if (!layout)
        return 0;
    layout->name += QStringLiteral(" (cópia)");
    return Grava(formulario, relatorio, *layout);
}

void TdmRelatorios::Exclui(int codigo)
{
    m_conexao->exec(QStringLiteral("DELETE FROM RB_RELATORIOS WHERE CODIGO = :CODIGO"), {{QStringLiteral("CODIGO"), codigo}});
}

void TdmRelatorios::DefinePadrao(int codigo)
{
    // One transaction covers both updates, so no other connection sees the moment between clearing
    // the old default and setting the new one. The EXISTS takes form and report from the given row
    // itself, which is why the code alone is enough.
    db::Transaction t(*m_conexao);
    m_conexao->exec(QStringLiteral("UPDATE RB_RELATORIOS R SET PADRAO = 'N' WHERE COALESCE(R.USUARIO, '') = :USUARIO "
                                   "AND EXISTS (SELECT 1 FROM RB_RELATORIOS E WHERE E.CODIGO = :CODIGO "
                                   "AND E.FORMULARIO = R.FORMULARIO AND E.NOME = R.NOME)"),
                    {{QStringLiteral("USUARIO"), usuario()}, {QStringLiteral("CODIGO"), codigo}});
    m_conexao->exec(QStringLiteral("UPDATE RB_RELATORIOS SET PADRAO = 'S' WHERE CODIGO = :CODIGO"),
                    {{QStringLiteral("CODIGO"), codigo}});
    t.commit();
}

int TdmRelatorios::Importa(const QString &formulario, const QString &relatorio, const QString &arquivo, QString *erro)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erro)
            *erro = QStringLiteral("Não foi possível abrir o arquivo ") + arquivo + QStringLiteral(": ") + f.errorString();
        return 0;
    }
    QString motivo;
    // Parsed before anything is stored, so a file that is no layout leaves the table untouched and
    // the parser's reason goes into the message.
    const auto layout = ReportLayout::parse(QString::fromUtf8(f.readAll()), &motivo);
    if (!layout) {
        if (erro)
            *erro = QStringLiteral("O arquivo ") + arquivo + QStringLiteral(" não é um layout de relatório: ") + motivo;
        return 0;
    }
    return Grava(formulario, relatorio, *layout);
}

bool TdmRelatorios::Exporta(int codigo, const QString &arquivo, QString *erro)
{
    const QByteArray conteudo = Conteudo(codigo);
    // With no content the target file is not touched, so an earlier file of that name survives.
    if (conteudo.isEmpty()) {
        if (erro)
            *erro = QStringLiteral("Não foi possível gravar o arquivo ") + arquivo;
        return false;
    }
    try {
        GravaArquivo(arquivo, conteudo);
    } catch (const FileCreateError &e) {
        if (erro)
            *erro = QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral(": ") + e.reason();
        return false;
    }
    return true;
}

void TdmRelatorios::aplica(Report &relatorio, const ReportLayout &layout) const
{
    // The stamp goes on a copy, so the caller's layout stays as it was.
    ReportLayout l = layout;
    if (!m_carimbo.isEmpty()) {
        ReportBand *rodape = nullptr;
        for (ReportBand &b : l.bands) {
            if (b.kind == ReportBand::Kind::PageFooter)
                rodape = &b;
        }
        // With several page footers the loop ends on the last one; with none, a band of height 0
        // is added to carry the stamp.
        if (!rodape)
            rodape = &l.addBand(ReportBand::Kind::PageFooter, 0);
        ReportElement carimbo;
        carimbo.text = m_carimbo;
        // The stamp sits below what the footer already holds, and the band grows by the stamp's
        // height: a footer of 10 gets it at y 10 and becomes 14, a new one gets it at 0 and
        // becomes 4.
        carimbo.y = rodape->height;
        carimbo.width = l.bodySize().width();
        carimbo.height = 4;
        carimbo.font.size = 6;
        rodape->elements << carimbo;
        rodape->height += 4;
    }
    relatorio.setLayout(l);
}

bool TdmRelatorios::CarregarLayoutPadrao(QObject *dono, const QString &nome, Report &relatorio, const QString &nomeRelatorio)
{
    const QString formulario = dono && !dono->objectName().isEmpty() ? dono->objectName() : nome;
    QList<LayoutArmazenado> padroes;
    for (const LayoutArmazenado &l : Layouts(formulario, nomeRelatorio)) {
        // Rows without a user serve everybody. A user with a default of their own and a shared one
        // therefore has two candidates and is asked to choose.
        if (l.padrao && l.legivel && (l.usuario.isEmpty() || l.usuario == usuario()))
            padroes << l;
    }
    if (padroes.isEmpty())
        return false;
    int escolha = 0;
    if (padroes.size() > 1) {
        if (Escolhedor) {
            escolha = Escolhedor(padroes);
        } else {
            QStringList itens;
            for (const LayoutArmazenado &l : std::as_const(padroes))
                itens << l.descricao + (l.usuario.isEmpty() ? QString() : QStringLiteral(" (") + l.usuario + QLatin1Char(')'));
            bool ok = false;
            const QString item = QInputDialog::getItem(qobject_cast<QWidget *>(dono), QStringLiteral("Layouts do relatório"),
                                                       QStringLiteral("Escolha o layout:"), itens, 0, false, &ok);
            // The dialog gives back the text, which is mapped to its position in the list; a
            // cancel becomes -1.
            escolha = ok ? int(itens.indexOf(item)) : -1;
        }
    }
    // Catches the cancel and also an index out of range from Escolhedor; the report then keeps its
    // own layout.
    if (escolha < 0 || escolha >= padroes.size())
        return false;
    // The list holds no layout text, so the row is read again by its code; it may have been
    // deleted while the chooser was open.
    const auto layout = Carrega(padroes.at(escolha).codigo);
    if (!layout)
        return false;
    aplica(relatorio, *layout);
    return true;
}

QString TdmRelatorios::ArquivoTemporario(const QString &nomeRelatorio)
{
    return DiretorioSistema(QStringLiteral("RTM")) + QStringLiteral("TMP/") + nomeRelatorio + QStringLiteral(".rtm");
}

bool TdmRelatorios::AbrirGerenciadorLayout(const QString &formulario, const QString &nomeRelatorio, Report &relatorio,
                                           Report *relatorio2)
{
    Q_UNUSED(relatorio2);
    if (!nomeRelatorio.isEmpty()) {
        // The layout manager reads the template from a file.
        const QString arquivo = ArquivoTemporario(nomeRelatorio);
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        try {
            // The report takes back the layout as read from the file, so it holds what survives a
            // save and load. If the file cannot be opened or parsed again, the layout in memory
            // stays.
            GravaArquivo(arquivo, relatorio.layout().serialize().toUtf8());
            QFile f(arquivo);
            if (f.open(QIODevice::ReadOnly)) {
                if (const auto lido = ReportLayout::parse(QString::fromUtf8(f.readAll())))
                    relatorio.setLayout(*lido);
            }
        } catch (const FileCreateError &) {
            // The template in memory serves as well; the file only mirrored it.
        }
    }
    ModalBackdrop::install();
    TFrmGerenciadorLayout gerenciador(QApplication::activeWindow(), *this, formulario,
                                      nomeRelatorio.isEmpty() ? RelatorioPadrao : nomeRelatorio, relatorio);
    const bool ok = ExecutaGerenciador ? ExecutaGerenciador(gerenciador) : gerenciador.exec() == QDialog::Accepted;
    if (!ok)
        return false;
    // Closing with OK but without a chosen layout still returns true and leaves the report as it
    // was.
    if (const auto escolhido = gerenciador.layoutEscolhido())
        aplica(relatorio, *escolhido);
    return true;
}
