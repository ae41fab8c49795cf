/*
 * Records a generation run in its own members and mirrors each report to the form's controls,
 * which are tested before use because they may be absent or already destroyed.
 * AdicionaArquivoLista appends a row and makes it current; alteraEstado and renomeiaArquivoAtual
 * then work on that row, until limpa() sets the index back to -1. One index serves both m_arquivos
 * and the tree's top-level items, so the tree must keep its rows in the order they were added.
 */
#include "ui/saidageracao.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextDocument>
#include <QTabWidget>
#include <QTreeWidget>

QIcon IconeEstadoArquivo(const QColor &cor)
{
    QPixmap p(12, 12);
    // A new pixmap has undefined contents; without this fill the corners around the circle could
    // show garbage.
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(cor);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, 10, 10);
    return QIcon(p);
}

void SaidaGeracao::RegistraErroGeracao(const QString &mensagem)
{
    // The message is kept even when no file row exists yet; alteraEstado then does nothing.
    adicionaLinhaMemo(mensagem);
    alteraEstado(EstadoErro);
}

void SaidaGeracao::adicionaLinhaMemo(const QString &texto)
{
    m_memo << texto;
    if (!Memo1)
        return;
    // Appending to an empty document adds no line, so leading empty lines would vanish from the tab.
    if (m_memo.size() > 1 && Memo1->document()->isEmpty())
        Memo1->setPlainText(m_memo.join(u'\n'));
    else
        Memo1->appendPlainText(texto);
}

void SaidaGeracao::AtualizaProgresso(int posicao, int total, bool passo)
{
    // A step adds one to the position and ignores the other two arguments.
    if (passo) {
        ++m_posicao;
    } else {
        // -1 leaves the total as it is.
        if (total != -1)
            m_total = total;
        m_posicao = posicao;
    }
    mostraBarra();
}

void SaidaGeracao::completa()
{
    // A run that counted nothing ends at 1 of 1, which is drawn full, where a total of 0 would be
    // drawn empty.
    m_total = qMax(m_total, 1);
    m_posicao = m_total;
    mostraBarra();
}

void SaidaGeracao::mostraBarra()
{
    if (!Progresso)
        return;
    // A total of zero is an empty bar: a range of 0..0 would be the moving busy bar, which would run
    // on after a run that was refused or found nothing.
    const int maximo = qMax(m_total, 1);
    Progresso->setRange(0, maximo);
    // Position 12 of 10 shows 10; with a total of 0 any position shows 0.
    Progresso->setValue(qBound(0, m_posicao, m_total > 0 ? maximo : 0));
    Progresso->repaint();
}

void SaidaGeracao::AdicionaArquivoLista(const QString &descricao, int registros)
{
    // The row's name is the current label, so alteraLabel must be called before this.
    m_arquivos.append({m_label, registros, descricao, EstadoPreenchendo});
    ItemArquivoAtual = int(m_arquivos.size()) - 1;
    // Only the position restarts; the total stays that of the previous file until
    // AtualizaProgresso sets another.
    m_posicao = 0;
    mostraBarra();
    if (lstArqs) {
        auto *item = new QTreeWidgetItem(lstArqs, {m_label, QString::number(registros), descricao});
        item->setData(0, Qt::UserRole, EstadoPreenchendo);
        if (icone)
            item->setIcon(0, icone(EstadoPreenchendo));
        lstArqs->scrollToItem(item);
    }
    // Pending events run here, user input included, so slots can be called in the middle of a run.
    // The new row is complete by then.
    processaMensagens();
}

void SaidaGeracao::alteraEstado(int estado)
{
    if (ItemArquivoAtual < 0 || ItemArquivoAtual >= m_arquivos.size())
        return;
    m_arquivos[ItemArquivoAtual].estado = estado;
    if (lstArqs && ItemArquivoAtual < lstArqs->topLevelItemCount()) {
        QTreeWidgetItem *item = lstArqs->topLevelItem(ItemArquivoAtual);
        item->setData(0, Qt::UserRole, estado);
        // EstadoNenhum is not passed to `icone`: IconeEstadoLog, for one, would bound -1 to 0 and
        // draw the error picture.
        if (icone)
            item->setIcon(0, estado == EstadoNenhum ? QIcon() : icone(estado));
    }
}

void SaidaGeracao::renomeiaArquivoAtual(const QString &nome)
{
    if (ItemArquivoAtual < 0 || ItemArquivoAtual >= m_arquivos.size())
        return;
    m_arquivos[ItemArquivoAtual].nome = nome;
    if (lstArqs && ItemArquivoAtual < lstArqs->topLevelItemCount())
        lstArqs->topLevelItem(ItemArquivoAtual)->setText(0, nome);
}

void SaidaGeracao::alteraLabel(const QString &texto)
{
    m_label = texto;
    if (lblarqatu) {
        lblarqatu->setText(texto);
        lblarqatu->repaint();
    }
}

void SaidaGeracao::mostraPagina(int pagina)
{
    m_pagina = pagina;
    if (RzPageControl1)
        RzPageControl1->setCurrentIndex(pagina);
}

void SaidaGeracao::processaMensagens()
{
    QCoreApplication::processEvents();
}

void SaidaGeracao::limpa()
{
    m_memo.clear();
    m_arquivos.clear();
    ItemArquivoAtual = -1;
    m_posicao = m_total = 0;
    if (Memo1)
        Memo1->clear();
    if (lstArqs)
        lstArqs->clear();
    // The last run's document is not this run's status.
    alteraLabel(QString());
    mostraBarra();
}
