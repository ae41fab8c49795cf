// The monthly run of June in process, as the monthly tests drive it (isolated package of entity 1,
// registers, trial balance and bank reconciliation): each document's time, the roll-up's inside the
// trial balance, the run's own share (checks, descriptor rows), the whole run, the trial balance's heap
// per XML element and the peak memory; each time and the ratio the median of the rounds after a warm-up.
#include "exerciciogerado.h"
#include "harness.h"

#include "balance/chart/registrapcasp.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "monthly/generator/conciliacao.h"
#include "monthly/generator/construtorescontabeis.h"
#include "monthly/generator/construtoresmensais.h"
#include "monthly/generator/tdmmensais.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "xml/xmldocument.h"
#include "xmlbinding/ucontascontabeis.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace bench {

namespace {

struct Tempos
{
    std::map<QString, double> documento;
    std::map<QString, Custo> gasto; // statements and round trips of each document
    // Times a document under its name with what it cost.
    bool mede(const QString &nome, const std::function<bool()> &f)
    {
        bool ok = false;
        const Custo antes = custo();
        documento[nome] += seconds([&] { ok = f(); });
        const Custo depois = custo();
        gasto[nome].comandos += depois.comandos - antes.comandos;
        gasto[nome].idas += depois.idas - antes.idas;
        return ok;
    }
    double rollup = 0;
    qint64 heapAntes = 0;
    qint64 heapPico = 0;
};

// Each builder of the run timed under its name; the roll-up timed on its own.
void instala(Tempos &t)
{
    ConstrutoresMensais &c = ConstrutoresMensais::instancia();
    const auto cad = c.cadastros;
    c.cadastros = [&t, cad](TdmMensais &dm, const QString &r) {
        return t.mede(QStringLiteral("registers"), [&] { return cad(dm, r); });
    };
    const auto contas = c.ContasContabeis;
    c.ContasContabeis = [&t, contas](TdmMensais &dm) {
        t.heapAntes = t.heapPico = heapBytes();
        return t.mede(QStringLiteral("trial balance"), [&] { return contas(dm); });
    };
    const auto conc = c.Conciliacao;
    c.Conciliacao = [&t, conc](TdmMensais &dm, const QString &d) {
        return t.mede(QStringLiteral("bank reconciliation"), [&] { return conc(dm, d); });
    };
    c.CalculaBalancete = [&t](int mes, int tipo, const QString &entidade) {
        t.rollup += seconds([&] {
            TDmBalanceteTRESKA modulo;
            modulo.Tag = 88;
            modulo.CALCULA_BALANCETE(mes, tipo, entidade);
        });
    };
}

// The heap the texts of the elements take as strings (header, UTF-16 characters and their end, in
// 16-byte steps), to tell the tree's own cost from its texts'.
qint64 textos(const QByteArray &xml)
{
    qint64 bytes = 0;
    for (qsizetype i = xml.indexOf('>'); i >= 0; i = xml.indexOf('>', i + 1)) {
        const qsizetype fim = xml.indexOf('<', i + 1);
        if (fim < 0)
            break;
        const QByteArray texto = xml.mid(i + 1, fim - i - 1);
        if (!texto.trimmed().isEmpty())
            bytes += (24 + 2 * (QString::fromUtf8(texto).size() + 1) + 15) / 16 * 16;
    }
    return bytes;
}

qint64 elementos(const QByteArray &xml)
{
    qint64 n = 0;
    for (qsizetype i = xml.indexOf('<'); i >= 0 && i + 1 < xml.size(); i = xml.indexOf('<', i + 1)) {
        const char c = xml[i + 1];
        n += c != '/' && c != '?' && c != '!' ? 1 : 0;
    }
    return n;
}

// The trial balance's tree alone, built as the builder builds its lines (same calls, same options and
// namespaces, texts of the same lengths): heap per element without and with its texts.
void arvoreBalancete(qint64 linhas)
{
    namespace CC = UContasContabeis;
    const qint64 antes = heapBytes();
    qint64 textos = 0;
    {
        auto doc = xmlbind::NewXMLDocument();
        auto raiz = doc->GetDocBinding<CC::TXMLBalanceteContabilGeral_t>(QStringLiteral("BalanceteContabilGeral"));
        doc->SetOptions(xmlbind::doNodeAutoCreate | xmlbind::doNodeAutoIndent);
        raiz->DeclareNamespace(QString(), QStringLiteral("http://www.tce.sp.gov.br/treska/xml/treska_balancetecontabil_2021_a"));
        raiz->DeclareNamespace(QStringLiteral("gen"), QStringLiteral("http://www.tce.sp.gov.br/treska/xml/generico"));
        const auto texto = [&textos](qint64 n, int largura) {
            QString t = QString::number(n).rightJustified(largura, QLatin1Char('0'));
            textos += (24 + 2 * (t.size() + 1) + 15) / 16 * 16;
            return t;
        };
        for (qint64 i = 0; i < linhas; ++i) {
            auto mov = raiz->Get_MovimentoMensal()->Add();
            auto codigo = xmlbind::interfaceCast<CC::TXMLCodigoContabil_t>(mov->AddChild(QStringLiteral("CodigoContabil")));
            codigo->Set_ContaContabil(texto(111110100 + i, 9));
            codigo->Set_EntidadeCtb(10);
            textos += 32; // its text "10"
            auto valores = xmlbind::interfaceCast<CC::TXMLMovimentoContabil_t>(mov->AddChild(QStringLiteral("MovimentoContabil")));
            valores->Set_SaldoInicial(texto(i * 37, 10));
            valores->Set_NatInicial(texto(0, 1));
            valores->Set_MovimentoCredito(texto(i * 13, 10));
            valores->Set_MovimentoDebito(texto(i * 17, 10));
            valores->Set_SaldoFinal(texto(i * 41, 10));
            valores->Set_NatFinal(texto(1, 1));
        }
        const double elementos = double(linhas) * 11;
        const double total = double(heapBytes() - antes);
        std::printf("  trial balance tree alone (%lld lines): %.0f bytes per element plus its text (%.0f with it)\n",
            linhas, (total - double(textos)) / elementos, total / elementos);
    }
}

void executa(const Options &o, int linhas)
{
    Tamanho tamanho;
    tamanho.linhas = linhas;
    const double montagem = seconds([&] { exercicio(o.folder, tamanho, o.reuse); });
    std::printf("\n%d journal rows, %d suppliers, %d bank accounts, %d contracts (database built in %.1f s)\n", linhas,
        tamanho.fornecedores, tamanho.contasBancarias, tamanho.contratos, montagem);

    std::map<QString, Rodadas> documentos;
    Rodadas rollup, propria, inteira, razao;
    Tempos ultima; // the statements and round trips of the last round, the same in every round
    QStringList arquivos; // what the last round wrote, per file
    emRodadas(o, [&](int rodada) {
        // Each round runs on the database as generated: the run before wrote June's rows and descriptors.
        if (rodada > 0)
            exercicio(o.folder, tamanho, true);
        QTemporaryDir config;
        const QString saida = configuraSaida(config.path());
        TDM dm(configuracaoBanco(o.folder));
        // The user who reads and goes on: questions get No (keep what is there), messages OK.
        bool caixaSucesso = false;
        ScopedDialogAnswerer respostas([&caixaSucesso](const DialogRequest &r) {
            caixaSucesso = caixaSucesso || r.text.startsWith(QStringLiteral("Arquivos gerados com sucesso!"));
            return (r.buttons & Dlg::No) ? int(Dlg::ResultNo) : int(Dlg::ResultOk);
        });

        Tempos t;
        const ConstrutoresMensais anteriores = ConstrutoresMensais::instancia();
        instala(t);
        // The run yields to the event loop at record boundaries: sample the heap there.
        QTimer amostra;
        QObject::connect(&amostra, &QTimer::timeout, [&t] { t.heapPico = std::max(t.heapPico, heapBytes()); });
        amostra.start(0);

        TdmMensais m;
        QPlainTextEdit memo;
        QTreeWidget lista;
        m.tela.Memo1 = &memo;
        m.tela.lstArqs = &lista;
        preparaMensal(m, saida, 6, QStringLiteral("Junho"));
        m.ckCadContabeisChecked = m.ckContaContabilChecked = m.ckConciBancariaChecked = true;
        const Custo inicio = custo();
        const double total = seconds([&] { m.GerarXML(); });
        const Custo fim = custo();
        amostra.stop();
        ConstrutoresMensais::instancia() = anteriores;

        // What its user would read: the success box and an empty error log.
        if (!caixaSucesso || !m.MemoVazio())
            throw std::runtime_error("the run failed:\n  " + m.LinhasMemo().join(QStringLiteral("\n  ")).toStdString());
        double soma = 0;
        for (const auto &[nome, segundos] : t.documento)
            soma += segundos;
        std::printf("  round %d%s: whole run %.3f s, trial balance %.3f s\n", rodada, rodada == 0 ? " (warm-up)" : "",
            total, t.documento[QStringLiteral("trial balance")]);
        std::fflush(stdout);
        if (rodada == 0)
            return;
        for (const auto &[nome, segundos] : t.documento)
            documentos[nome].soma(segundos);
        rollup.soma(t.rollup);
        propria.soma(total - soma);
        inteira.soma(total);
        razao.soma(total / std::max(1e-9, t.documento[QStringLiteral("trial balance")]));
        t.gasto[QStringLiteral("whole run")] = {fim.comandos - inicio.comandos, fim.idas - inicio.idas};
        ultima = t;
        arquivos.clear();
        for (const QString &nome : QDir(saida).entryList({QStringLiteral("*.XML")}, QDir::Files)) {
            QFile f(saida + QLatin1Char('/') + nome);
            f.open(QIODevice::ReadOnly);
            const QByteArray xml = f.readAll();
            const qint64 n = std::max<qint64>(1, elementos(xml));
            arquivos << QStringLiteral("  %1: %2 elements, %3 bytes of file per element")
                            .arg(nome).arg(n).arg(double(xml.size()) / double(n), 0, 'f', 0);
            if (nome.contains(QLatin1String("CONTA-CONTABIL")))
                arquivos << QStringLiteral("    heap growth at the builder's peak (tree, its texts, the builder's rows): "
                                           "%1 bytes per element, %2 plus its text")
                                .arg(double(t.heapPico - t.heapAntes) / double(n), 0, 'f', 0)
                                .arg(double(t.heapPico - t.heapAntes - textos(xml)) / double(n), 0, 'f', 0);
        }
    });
    qunsetenv("TRESKA_CONFIG_DIR");

    const auto custoDoDocumento = [&ultima](const QString &nome) { return gastoDe({}, ultima.gasto[nome]); };
    for (const auto &[nome, r] : documentos)
        std::printf("  %-22s %s s, %s%s\n", qPrintable(nome), qPrintable(r.texto()), qPrintable(custoDoDocumento(nome)),
            nome == QLatin1String("trial balance") ? qPrintable(QStringLiteral("  (roll-up %1 s)").arg(rollup.texto())) : "");
    std::printf("  %-22s %s s\n", "run's own share", qPrintable(propria.texto()));
    std::printf("  %-22s %s s, %s\n", "whole run", qPrintable(inteira.texto()),
        qPrintable(custoDoDocumento(QStringLiteral("whole run"))));
    for (const QString &linha : std::as_const(arquivos))
        std::printf("%s\n", qPrintable(linha));
    arvoreBalancete(10'000);
    std::printf("  peak memory %.1f MiB\n", peakMiB());
    imprimeRazao(QStringLiteral("whole run / trial balance, %1 journal rows").arg(linhas), razao);
}

} // namespace

void pacote(const Options &o)
{
    RegistraPCASP();
    RegistraConstrutoresContabeis();
    conciliacao::Registra();
    for (const int linhas : o.sizes)
        executa(o, linhas);
}

} // namespace bench
