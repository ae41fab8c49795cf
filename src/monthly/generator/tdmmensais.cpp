/*
 * Runs the shared state behind the monthly generation: working datasets, the file list, the log
 * memo and the two progress bars. A run borrows its datasets in PreparaExecucao, clears the screen
 * with limpaTela and starts the progress views with iniciaAvanco. Document builders then add rows
 * through Insere, which moves the index i that the status methods work on. Log lines and bar
 * repaints are held back for a short while and shown in batches. Messages are processed in the
 * middle of a run, so handlers may change this state between two steps.
 */
#include "monthly/generator/tdmmensais.h"

#include "monthly/generator/construtoresmensais.h"
#include "monthly/generator/tfrmarmazenado.h"

#include "db/error.h"
#include "io/gravaarquivo.h"
#include "acao/acaoguardada.h"
#include "shell/cancelamento.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/fimexecucao.h"
#include "shell/inifile.h"
#include "shell/tcadcli.h"
#include "ui/paginaslog.h"
#include "ui/saidageracao.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "ui/evtimeedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTime>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <stdexcept>

BarraProgresso::BarraProgresso()
    : m_adiado(std::make_unique<QTimer>())
{
    m_adiado->setSingleShot(true);
    // The timer serves a repaint that mostra put off; aplica reads the values at the time it
    // fires, not those of the call that started it.
    Conecta(m_adiado.get(), &QTimer::timeout, m_adiado.get(), [this] { aplica(); });
}

BarraProgresso::~BarraProgresso() = default;

void BarraProgresso::setTotal(int total)
{
    m_total = total;
    mostra();
}

void BarraProgresso::setCompleto(int completo)
{
    m_completo = completo;
    mostra();
}

void BarraProgresso::setBarra(QProgressBar *barra)
{
    m_barra = barra;
    aplica();
}

// With a view set, the bar shows what the view returns on the AvancoExecucao::Escala range, and
// its own count is only kept, not shown. The bar in junto is repainted first each time, so it must
// not lead back to this one, or aplica would call itself without end.
void BarraProgresso::setVista(std::function<int()> vista, BarraProgresso *junto)
{
    m_vista = std::move(vista);
    m_junto = junto;
    aplica();
}

// Held within the range the bar is given: a count of 12 with a total of 10 shows as 10, a negative
// one as 0.
int BarraProgresso::mostrado() const
{
    return m_vista ? qBound(0, m_vista(), AvancoExecucao::Escala) : qBound(0, m_completo, maximo());
}

// At least 1 even when there is nothing to count, because QProgressBar shows a busy indicator for
// a range of 0 to 0.
int BarraProgresso::maximo() const
{
    return m_vista ? AvancoExecucao::Escala : qMax(m_total, 1);
}

// Limits how often the bar is repainted. If the interval were 100 ms and 30 had passed, the timer
// would start with the remaining 70; calls made meanwhile only change the counts, which the coming
// repaint reads. A bar not painted before counts as due at once.
void BarraProgresso::mostra()
{
    if (!m_barra)
        return;
    const qint64 passado = m_mostrado.isValid() ? m_mostrado.elapsed() : IntervaloRepintura;
    if (passado >= IntervaloRepintura) {
        aplica();
    } else if (!m_adiado->isActive()) {
        m_adiado->start(int(IntervaloRepintura - passado));
    }
}

void BarraProgresso::aplica()
{
    // An immediate repaint makes a waiting one needless, so the timer is stopped and the interval
    // is measured anew from here.
    m_adiado->stop();
    m_mostrado.start();
    if (m_junto)
        m_junto->aplica();
    if (!m_barra)
        return;
    m_barra->setRange(0, maximo());
    m_barra->setValue(mostrado());
}

QIcon TdmMensais::IconeStatus(int status)
{
    // The pictures of the legend every generation form shows.
    return IconeEstadoLog(status);
}

namespace {

ClientDataSet *novo(TdmMensais *dm, const char *nome, const QString &sql = {})
{
    auto *c = new ClientDataSet(nullptr, dm);
    c->setObjectName(QLatin1String(nome));
    if (!sql.isEmpty())
        c->setCommandText(sql);
    return c;
}

} // namespace

TdmMensais::TdmMensais(QObject *owner)
    : TdmBase(owner)
    , CdsDescritor(novo(this, "CdsDescritor"))
    , CdsTabela(novo(this, "CdsTabela"))
    , CdsTabAnt(novo(this, "CdsTabAnt"))
    , CdsConjunto(novo(this, "CdsConjunto"))
    , CdsBalco(novo(this, "CdsBalco",
          QStringLiteral("select a.balco, a.d_c, a.especific, a.inverte_saldo from conpla_tce a "
                         "where inverte_saldo = 'N'")))
    , CdsLocReceita(novo(this, "CdsLocReceita"))
    , CdsLocDespesa(novo(this, "CdsLocDespesa"))
    , CdsConcilia(novo(this, "CdsConcilia"))
    , CdsConciliaMov(novo(this, "CdsConciliaMov"))
    , CdsDescon(novo(this, "CdsDescon"))
    , CdsLocaliza(novo(this, "CdsLocaliza"))
    , CdsFiltro(novo(this, "CdsFiltro"))
    , CdsEntidade(novo(this, "CdsEntidade"))
    , CDS_UO(novo(this, "CDS_UO"))
    , CDS_UE(novo(this, "CDS_UE"))
    , CdsEnt(novo(this, "CdsEnt", QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = :cod")))
{
    if (DM) {
        for (ClientDataSet *c : { CdsLocReceita, CdsLocDespesa }) {
            c->setConnection(&DM->ConexaoPCASP);
            // The function is only handed over here; the PCASP connection is not opened by this
            // constructor.
            c->setConnector([] { DM->AbreConexao(DM->ConexaoPCASP); });
        }
    }
    CdsFiltro->addField(QStringLiteral("BALCO"), db::FieldType::String, 21);
    CdsEnt->setTableName(QStringLiteral("TABEMPRESA"));
    CdsEnt->setKeyFields({ QStringLiteral("EMPRESA") });
    CdsTabela->onUpdateError = [](const db::UpdateRow &, const db::Error &e) { TrataErroBanco(e.message()); };
    CDS_UO->addCalculatedField(QStringLiteral("UO"), db::FieldType::String);
    CDS_UO->setCalcFields([](db::Record &r) {
        // Both parts are trimmed before they are joined: PODER "01 " and ORGAO "02" give "0102".
        r.setValue(QStringLiteral("UO"),
            r.field(QStringLiteral("PODER")).asString().trimmed()
                + r.field(QStringLiteral("ORGAO")).asString().trimmed());
    });
    CDS_UO->setSkipFields({ QStringLiteral("UO") });
    bindDataSets();
    // The dialog gets its three values before exec, which blocks until the user closes it.
    abreArmazenado = [this](const QString &mes, const QString &codtreska, bool conjunto) {
        TFrmArmazenado dialogo(janela);
        dialogo.AMES = mes;
        dialogo.ACODTRESKA = codtreska;
        dialogo.ACONJUNTO = conjunto;
        dialogo.exec();
    };
}

// Lines still waiting for the memo's timer would be lost with the object, so they are written out
// now.
TdmMensais::~TdmMensais()
{
    descarregaMemo();
}

// The datasets in cds belong to DM and are only borrowed, while the two SqlDataSets are owned here
// and replaced by new ones on each call. Without DM the cds pointers stay as they were; sql
// reports a null QRGERAL as an error.
void TdmMensais::PreparaExecucao()
{
    if (DM) {
        cds.QRGERAL = &DM->QrGeral;
        cds.cdsAux = &DM->CdsAux;
        cds.cdsAux2 = &DM->CdsAux2;
        cds.cdsAux3 = &DM->CdsAux3;
        cds.qrAux = &DM->QrAux;
        cds.qrAux2 = &DM->QRAUX2;
        cds.qrAux3 = &DM->Qraux3;
    }
    db::Connection *c = DM ? &DM->Conexao : nullptr;
    query.qrAtualiza = std::make_unique<SqlDataSet>(c);
    query.qrAtualiza2 = std::make_unique<SqlDataSet>(c);
}

void TdmMensais::alteraLabel(const QString &Texto)
{
    if (tela.lblarqatu)
        tela.lblarqatu->setText(Texto);
}

// Acts on row i, the one Insere added last. With no list, or with i at -1 after limpaTela, nothing
// happens. The status is also stored under Qt::UserRole because marcaNaoGravados later reads it
// from there.
void TdmMensais::alteraStatusXML(int Status)
{
    if (!tela.lstArqs || i < 0 || i >= tela.lstArqs->topLevelItemCount())
        return;
    QTreeWidgetItem *item = tela.lstArqs->topLevelItem(i);
    item->setData(0, Qt::UserRole, Status);
    item->setIcon(0, TdmMensais::IconeStatus(Status));
}

// Incrementa wins over Completa, and both make Posicao and Total irrelevant. Otherwise -1 means
// leave as it is: Posicao 5 with Total -1 moves the bar to 5 and keeps its total.
void TdmMensais::atualizaProgressBar(
    BarraProgresso &Bar, int Posicao, int Total, bool Incrementa, bool Completa)
{
    if (Incrementa) {
        Bar.setCompleto(Bar.completo() + 1);
    } else if (Completa) {
        Bar.setCompleto(Bar.total());
    } else {
        if (Total != -1)
            Bar.setTotal(Total);
        if (Posicao != -1)
            Bar.setCompleto(Posicao);
    }
}

void TdmMensais::incrementaProgressBar(BarraProgresso &Bar, int Qtd)
{
    Bar.setTotal(Bar.total() + Qtd);
}

void TdmMensais::decrementaProgressBar(BarraProgresso &Bar, int Qtd)
{
    Bar.setTotal(Bar.total() - Qtd);
}

void TdmMensais::adicionaLinhaMemo(const QString &Texto)
{
    if (!tela.Memo1)
        return;
    // A line is laid out whole by the memo: one of megabytes (a path from an over-long setting)
    // would hold the run for minutes. Past a screen's worth it is cut, and says so.
    if (Texto.size() > LimiteLinhaMemo) {
        // The limit is tested on the whole text first but applied to each line, so a long text
        // made of short lines goes through uncut.
        QStringList linhas = Texto.split(QLatin1Char('\n'));
        for (QString &l : linhas)
            if (l.size() > LimiteLinhaMemo)
                l = l.left(LimiteLinhaMemo) + QChar(0x2026);
        m_memoPendente << linhas.join(QLatin1Char('\n'));
    } else {
        m_memoPendente << Texto;
    }
    // Only the line that starts a batch starts the timer. Fifty lines added within the 100 ms
    // reach the memo in one append, and the first line after that starts a new batch.
    if (m_memoPendente.size() == 1)
        QTimer::singleShot(100, this, Guardada([this] { descarregaMemo(); }));
}

// Writes the waiting lines to the memo. They are swapped out first, so a line added while the memo
// is being updated opens a batch of its own. Without a memo they are dropped. Code that reads the
// memo or opens a dialog calls this first, so as not to miss recent lines.
void TdmMensais::descarregaMemo() const
{
    QStringList linhas;
    linhas.swap(m_memoPendente);
    if (!tela.Memo1 || linhas.isEmpty())
        return;
    // An empty line appended to an empty memo leaves it empty, as appending them one by one did.
    if (tela.Memo1->document()->isEmpty()) {
        qsizetype vazias = 0;
        while (vazias < linhas.size() && linhas[vazias].isEmpty())
            ++vazias;
        linhas.remove(0, vazias);
        if (linhas.isEmpty())
            return;
    }
    tela.Memo1->appendPlainText(linhas.join(QLatin1Char('\n')));
}

// The answer is what ExecucaoComErros finds in the lines, turned round; the amount of text in the
// memo is not tested.
bool TdmMensais::MemoVazio() const
{
    return !ExecucaoComErros(LinhasMemo());
}

QStringList TdmMensais::LinhasMemo() const
{
    descarregaMemo();
    // Splitting an empty text would give a list with one empty line, so an empty memo is answered
    // apart with an empty list.
    if (!tela.Memo1 || tela.Memo1->toPlainText().isEmpty())
        return {};
    return tela.Memo1->toPlainText().split(QLatin1Char('\n'));
}

void TdmMensais::MsgDialog(const QString &Msg, const QString &Titulo, int Tipo)
{
    descarregaMemo();
    DialogRequest r;
    r.text = Msg;
    r.caption = Titulo;
    r.buttons = Dlg::Ok;
    // Without a title the type is Information, whatever Tipo says. Otherwise bits 0xF0 choose the
    // icon: 0x31 masked gives 0x30, MB_ICONWARNING, and the low digit is ignored.
    if (Titulo.isEmpty())
        r.type = Dlg::Information;
    else if ((Tipo & 0xF0) == MB_ICONERROR)
        r.type = Dlg::Error;
    else if ((Tipo & 0xF0) == MB_ICONWARNING)
        r.type = Dlg::Warning;
    else
        r.type = Dlg::Information;
    DialogService::show(r);
}

int TdmMensais::PerguntaDialog(const QString &Msg, const QString &Titulo, int Tipo)
{
    descarregaMemo();
    DialogRequest r;
    r.text = Msg;
    r.caption = Titulo;
    r.type = Dlg::Confirmation;
    // The style's low bits choose the buttons (4 Yes/No), 0x100 makes the second the default.
    r.buttons = (Tipo & 0x0F) == 4 ? (Dlg::Yes | Dlg::No) : Dlg::Ok;
    // With Tipo 0x124 the low digit 4 gives Yes and No, and the 0x100 bit makes No the default.
    r.defaultButton = (Tipo & 0x100) ? Dlg::No : Dlg::Yes;
    return DialogService::show(r);
}

void TdmMensais::ControlaAba(int TabIndex)
{
    descarregaMemo();
    if (tela.page)
        tela.page->setCurrentIndex(TabIndex);
}

// Parts are counted from 1 to 7 and stored from 0 to 6. A number outside the range, or a part
// without a check box on this form, counts as not ticked.
bool TdmMensais::verificaCheckBox(int parte) const
{
    if (parte < 1 || parte > 7 || !tela.check[parte - 1])
        return false;
    return tela.check[parte - 1]->isChecked();
}

void TdmMensais::TimerAtivo(bool Ativa)
{
    if (Ativa && tela.EditTempo)
        tela.EditTempo->setTimeValue(QTime::currentTime());
    if (tela.Timer1) {
        if (Ativa)
            tela.Timer1->start();
        else
            tela.Timer1->stop();
    }
}

void TdmMensais::mostraBotaoGerar(bool Mostrar)
{
    if (!tela.btnGerar)
        return;
    tela.btnGerar->setVisible(Mostrar);
    if (Mostrar)
        tela.btnGerar->setProperty("Tag", 0);
}

void TdmMensais::limpaTela()
{
    // Waiting lines are dropped before the memo is cleared; otherwise the timer would write the
    // last run's lines into the new log.
    m_memoPendente.clear();
    if (tela.Memo1)
        tela.Memo1->clear();
    if (tela.lstArqs)
        tela.lstArqs->clear();
    // The last run's document name is not this run's status.
    alteraLabel(QStringLiteral("Status"));
    // Until the next Insere there is no current row, so a status set in between changes nothing.
    i = -1;
}

// The calculation is whatever function is registered in ConstrutoresMensais. With none registered
// this throws, so callers must be ready for the exception.
void TdmMensais::abreFormBalancete(int Mes, int Tipo, const QString &entidade)
{
    const auto &calcula = ConstrutoresMensais::instancia().CalculaBalancete;
    if (!calcula)
        throw std::runtime_error("O cálculo do balancete não está disponível nesta versão.");
    calcula(Mes, Tipo, entidade);
}

// Adds a row and makes it current. The label and the progress total are copied into it, so both
// must be set beforehand. The row also remembers its file, by which marcaNaoGravados finds it
// after writing. With no list, i still counts the rows.
void TdmMensais::Insere(const QString &Descricao)
{
    if (tela.lstArqs) {
        auto *item = new QTreeWidgetItem(tela.lstArqs);
        item->setText(0, tela.lblarqatu ? tela.lblarqatu->text() : QString());
        item->setText(1, QString::number(tela.Progresso.total()));
        item->setText(2, Descricao);
        item->setData(0, Qt::UserRole, StatusPreenchendo);
        item->setData(0, PapelArquivo, m_arquivoDasLinhas);
        item->setIcon(0, TdmMensais::IconeStatus(StatusPreenchendo));
        tela.lstArqs->scrollToItem(item);
        i = tela.lstArqs->topLevelItemCount() - 1;
    } else {
        ++i;
    }
    tela.Progresso.setCompleto(0);
    processaMensagens();
    tela.Progtotal.setCompleto(tela.Progtotal.completo() + 1);
}

// Runs a statement on the working dataset and adds its row. The total is set before Insere, which
// shows it in the row and starts the count at 0. Standard exceptions do not leave this method: the
// error is logged and shown, and the dataset is left closed.
void TdmMensais::sql(const QString &NODE, const QString &S, const QVariantMap &params)
{
    ClientDataSet *q = cds.QRGERAL;
    try {
        if (!q)
            throw std::runtime_error("Conjunto de dados de trabalho não preparado.");
        q->close();
        q->setCommandText(S);
        for (auto it = params.begin(); it != params.end(); ++it)
            q->setParam(it.key(), it.value());
        processaMensagens();
        q->open();
        tela.Progresso.setTotal(q->recordCount());
        Insere(NODE);
        alteraStatusXML(StatusPreenchendo);
    } catch (const std::exception &e) {
        const QString mensagem = TextoErroUsuario(e);
        alteraStatusXML(StatusProblema);
        adicionaLinhaMemo(QStringLiteral("ERRO: ") + mensagem);
        MsgDialog(mensagem, QStringLiteral("Atenção"), MB_ICONWARNING);
        if (q)
            q->close();
    }
}

QString TdmMensais::CAMINHO(const QString &A, const QString &B) const
{
    const QString arquivo = ArquivoTreskaIni();
    if (!QFile::exists(IniFile::resolveCaseInsensitive(arquivo)))
        return QString();
    return IniFile::read(arquivo, A, B);
}

// CAM is trimmed because a setting may carry stray blanks. With CAM "/saida " and nome "a//b.xml"
// the result is "/saida/a/b.xml"; an absolute nome is used by itself, as QDir::filePath does.
QString TdmMensais::ArquivoSaida(const QString &nome) const
{
    return QDir::cleanPath(QDir(CAM.trimmed()).filePath(nome));
}

// Handlers of waiting clicks and timers run inside this call, so callers should not rely on shared
// state being the same after it.
void TdmMensais::processaMensagens()
{
    QCoreApplication::processEvents();
}

bool TdmMensais::CONTINUA()
{
    // With the tag at 1 and no confirmation yet, the log is brought up to date before
    // CancelamentoConfirmado is asked.
    if (BtnGerarTag == 1 && !m_cancelaConfirmado)
        descarregaMemo();
    return !CancelamentoConfirmado(BtnGerarTag, m_cancelaConfirmado);
}

void TdmMensais::marcaCancelado()
{
    if (!tela.lstArqs || i < 0 || i >= tela.lstArqs->topLevelItemCount())
        return;
    QTreeWidgetItem *item = tela.lstArqs->topLevelItem(i);
    const QString sufixo = QStringLiteral(" (cancelado)");
    // The check keeps a second call from adding the suffix twice.
    if (!item->text(2).endsWith(sufixo))
        item->setText(2, item->text(2) + sufixo);
}

// Compares the rows with the writer's outcomes once files have been handled, and turns rows whose
// file was not written into problems. Rows without a file, and rows already showing another status
// such as StatusProblema, are left alone.
void TdmMensais::marcaNaoGravados(const QString &motivo, bool soFalhas)
{
    const DesfechosExecucao *d = DesfechosExecucao::atual();
    if (!tela.lstArqs || !d)
        return;
    for (int linha = 0; linha < tela.lstArqs->topLevelItemCount(); ++linha) {
        QTreeWidgetItem *item = tela.lstArqs->topLevelItem(linha);
        const QString arquivo = item->data(0, PapelArquivo).toString();
        const int estado = item->data(0, Qt::UserRole).toInt();
        if (arquivo.isEmpty() || (estado != StatusGerado && estado != StatusPreenchendo))
            continue;
        // The writer's word on the row's own file; a file it never heard of was never finished.
        const auto desfecho = std::find_if(d->todos().cbegin(), d->todos().cend(),
            [&](const DesfechoArquivo &a) { return a.arquivo == arquivo; });
        const bool semDesfecho = desfecho == d->todos().cend();
        // Rows skipped here keep their status. A file in place or kept for another entity is
        // skipped in both modes, and a failed one is marked in both. With soFalhas true, a file
        // without an outcome or with some other outcome is skipped; with it false, both are
        // marked.
        if (semDesfecho ? soFalhas
                        : desfecho->desfecho == Desfecho::NoLugar || desfecho->desfecho == Desfecho::MantidoOutraEntidade
                    || (soFalhas && desfecho->desfecho != Desfecho::Falhou))
            continue;
        item->setData(0, Qt::UserRole, StatusProblema);
        item->setIcon(0, IconeStatus(StatusProblema));
        // The writer's own reason is preferred for a failed file; the caller's motivo fills in
        // when there is none or the file did not fail.
        const QString sufixo = QStringLiteral(" (não gravado: ")
            + (!semDesfecho && desfecho->desfecho == Desfecho::Falhou && !desfecho->motivo.isEmpty() ? desfecho->motivo
                                                                                                   : motivo)
            + QLatin1Char(')');
        if (!item->text(2).endsWith(sufixo))
            item->setText(2, item->text(2) + sufixo);
    }
}

// Starts the progress of a run. Both views recalculate from the same three counts before they
// answer, so either bar can be painted first. Progtotal is tied to Progresso and is repainted with
// it. An earlier cancel confirmation is forgotten here.
void TdmMensais::iniciaAvanco()
{
    m_avanco.inicia(tela.Progtotal.total());
    m_documentosPrevidencia = 0;
    m_cancelaConfirmado = false;
    const auto calcula = [this] {
        m_avanco.calcula(tela.Progtotal.completo(), tela.Progresso.completo(), tela.Progresso.total());
    };
    tela.Progresso.setVista(
        [this, calcula] {
            calcula();
            return m_avanco.documento();
        },
        &tela.Progtotal);
    tela.Progtotal.setVista([this, calcula] {
        calcula();
        return m_avanco.execucao();
    });
}

void TdmMensais::iniciaDocumento(const QString &tipo)
{
    int restantes = 1;
    // The pension documents share their kind's part, one after the other.
    if (tipo == QLatin1String("FUNDOINV")) {
        const bool caixas[] = { ckcadfundoChecked, ckmovfundoChecked, ckrecfundoChecked, ckrentChecked,
            ckCadParcChecked, ckMovParcChecked };
        // The number of ticked pension documents still to come, this one included: with three
        // ticked, the calls give 3, 2 and 1. The counter is set back to 0 in iniciaAvanco.
        restantes = int(std::count(std::begin(caixas), std::end(caixas), true)) - m_documentosPrevidencia++;
    }
    m_avanco.iniciaDocumento(tipo, restantes, tela.Progtotal.completo());
    tela.Progresso.mostraAgora();
}

void TdmMensais::terminaDocumento()
{
    // A cancelled document is reported as not completed.
    m_avanco.terminaDocumento(!cancelado());
    tela.Progresso.mostraAgora();
}

void TdmMensais::terminaAvanco()
{
    m_avanco.terminaExecucao();
    tela.Progtotal.mostraAgora();
}

void TdmMensais::passosDocumento(int passos)
{
    m_avanco.definePassos(passos);
}

QString TdmMensais::MM() const
{
    // Pads to two digits, so month 4 gives "04" and month 12 stays "12".
    return QStringLiteral("%1").arg(mes(), 2, 10, QLatin1Char('0'));
}

// A missing DM or CADCLI and a null value all give an empty text, so callers cannot tell them
// apart.
QString TdmMensais::cadcli(const char *coluna) const
{
    if (!DM || !DM->CADCLI)
        return QString();
    const QVariant v = DM->CADCLI->parametro(QLatin1String(coluna));
    return v.isValid() && !v.isNull() ? v.toString().trimmed() : QString();
}

int TdmMensais::exercicio() const
{
    // An empty or non-numeric MEXER gives 0, so 0 stands for an unknown year.
    return cadcli("MEXER").toInt();
}
