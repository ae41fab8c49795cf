// The monthly run of June in process, as the monthly tests drive it (isolated package of entity 1,
// registers, trial balance and bank reconciliation): each document's time, the roll-up's inside the
// trial balance, the run's own share (checks, descriptor rows), the whole run, the trial balance's heap
// per XML element and the peak memory.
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

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <map>

namespace bench {

namespace {

struct Tempos
{
    std::map<QString, double> documento;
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
        bool ok = false;
        t.documento[QStringLiteral("registers")] += seconds([&] { ok = cad(dm, r); });
        return ok;
    };
    const auto contas = c.ContasContabeis;
    c.ContasContabeis = [&t, contas](TdmMensais &dm) {
        bool ok = false;
        t.heapAntes = t.heapPico = heapBytes();
        t.documento[QStringLiteral("trial balance")] += seconds([&] { ok = contas(dm); });
        return ok;
    };
    const auto conc = c.Conciliacao;
    c.Conciliacao = [&t, conc](TdmMensais &dm, const QString &d) {
        bool ok = false;
        t.documento[QStringLiteral("bank reconciliation")] += seconds([&] { ok = conc(dm, d); });
        return ok;
    };
    c.CalculaBalancete = [&t](int mes, int tipo, const QString &entidade) {
        t.rollup += seconds([&] {
            TDmBalanceteTRESKA modulo;
            modulo.Tag = 88;
            modulo.CALCULA_BALANCETE(mes, tipo, entidade);
        });
    };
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

void executa(const QString &pasta, int linhas, bool reusa)
{
    Tamanho tamanho;
    tamanho.linhas = linhas;
    const double montagem = seconds([&] { exercicio(pasta, tamanho, reusa); });
    std::printf("\n%d journal rows, %d suppliers, %d bank accounts (database built in %.1f s)\n", linhas,
        tamanho.fornecedores, tamanho.contasBancarias, montagem);

    QTemporaryDir config;
    const QString saida = config.path() + QStringLiteral("/saida");
    QDir().mkpath(saida);
    qputenv("TRESKA_CONFIG_DIR", config.path().toLocal8Bit() + "/");
    QFile ini(config.filePath(QStringLiteral("TRESKA.INI")));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[12.345.678/0001-95]\r\nDIR2024=" + saida.toLocal8Bit() + "/\r\nSIAFI_CODIGO=" + QByteArray(29, 'x')
            + "6291\r\n");
    ini.close();

    ConfiguracaoBanco cfg;
    cfg.ano = QStringLiteral("2024");
    cfg.principal = pasta + QStringLiteral("/PLAV2024.FDB");
    cfg.pcasp = cfg.plano = pasta + QStringLiteral("/PCASP.FDB");
    cfg.pastaAnterior = pasta + QLatin1Char('/');
    cfg.login.usuario = Usuario;
    TDM dm(cfg);
    // The user who reads and goes on: questions get No (keep what is there), messages OK.
    ScopedDialogAnswerer respostas([](const DialogRequest &r) {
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
    m.PreparaExecucao();
    m.ENTIDADE = QStringLiteral("1");
    m.Ano = QStringLiteral("2024");
    m.CAM = saida;
    m.SIAFI = QStringLiteral("6291");
    m.TCE = m.CODTRESKA = QStringLiteral("10");
    m.ANOSCHEMA = QStringLiteral("2024");
    m.ComboTipoIndex = 0;
    m.CONJUNTO = false;
    m.ComboTipoText = QStringLiteral("BALANCETE-ISOLADO");
    m.ComboMesIndex = 5;
    m.ComboMesText = QStringLiteral("Junho");
    m.CNPJ_CLI = QStringLiteral("12.345.678/0001-95");
    m.ckCadContabeisChecked = m.ckContaContabilChecked = m.ckConciBancariaChecked = true;
    m.abreArmazenado = [](const QString &, const QString &, bool) {};
    const double total = seconds([&] { m.GerarXML(); });
    amostra.stop();
    ConstrutoresMensais::instancia() = anteriores;

    if (!m.sucesso())
        std::printf("the run failed:\n  %s\n", qPrintable(m.LinhasMemo().join(QStringLiteral("\n  "))));
    double documentos = 0;
    for (const auto &[nome, s] : t.documento) {
        std::printf("  %-22s %8.3f s%s\n", qPrintable(nome), s,
            nome == QLatin1String("trial balance") ? qPrintable(QStringLiteral("  (roll-up %1 s)").arg(t.rollup, 0, 'f', 3)) : "");
        documentos += s;
    }
    std::printf("  %-22s %8.3f s\n", "run's own share", total - documentos);
    std::printf("  %-22s %8.3f s   %.2fx the trial balance\n", "whole run", total,
        total / std::max(1e-9, t.documento[QStringLiteral("trial balance")]));
    for (const QString &nome : QDir(saida).entryList({QStringLiteral("*.XML")}, QDir::Files)) {
        QFile f(saida + QLatin1Char('/') + nome);
        f.open(QIODevice::ReadOnly);
        const QByteArray xml = f.readAll();
        const qint64 n = std::max<qint64>(1, elementos(xml));
        std::printf("  %s: %lld elements, %.0f bytes of file per element\n", qPrintable(nome), n, double(xml.size()) / double(n));
        if (nome.contains(QLatin1String("CONTA-CONTABIL")))
            std::printf("    heap growth at the builder's peak: %.0f bytes per element\n", double(t.heapPico - t.heapAntes) / double(n));
    }
    std::printf("  peak memory %.1f MiB\n", peakMiB());
    qunsetenv("TRESKA_CONFIG_DIR");
}

} // namespace

void pacote(const Options &o)
{
    RegistraPCASP();
    RegistraConstrutoresContabeis();
    conciliacao::Registra();
    for (const int linhas : o.sizes.isEmpty() ? QList<int> {100'000, 400'000} : o.sizes)
        executa(o.folder, linhas, o.reuse);
}

} // namespace bench
