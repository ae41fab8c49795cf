// The current-account detail of June in the monthly run, beside the trial balance of the same run: the
// generated exercise with the tag markers on a share of the chart like a city hall's (about a seventh
// of the posting accounts on each of tags 1, 2 and 3, the 81... accounts on tag 25, a few accounts on
// every other tag) and the key columns of every posting filled; January to May generated and stored
// first, each month on the history of the one before, as a user sends them, then June timed with the
// trial balance and all seven parts, in rounds that each start from May's database (one warm-up, then
// the recorded ones). Prints each run's end message, each tag's time and stored rows, the trial
// balance's time, the least the detail's statements take on the same database, the peak memory and the
// ratios of the two documents and of the floor, each the median of the recorded rounds.
#include "exerciciogerado.h"
#include "harness.h"

#include "balance/chart/registrapcasp.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "db/query.h"
#include "db/script.h"
#include "monthly/currentaccounts/contascorrentes.h"
#include "monthly/currentaccounts/tags/tags.h"
#include "monthly/generator/construtorescontabeis.h"
#include "monthly/generator/construtoresmensais.h"
#include "monthly/generator/tdmmensais.h"
#include "monthly/generator/tfrmarmazenado.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace bench {

namespace {

// The tag markers of the chart and the key columns of the journal, on the generated exercise.
void marcaContas(const QString &principal, const QString &pcasp)
{
    db::Connection c;
    c.open(principal, Usuario);
    for (const char *nome : { "pension", "chart", "import", "currentaccounts" })
        db::Script::runFile(c, QStringLiteral(TRESKA_SCHEMA_DIR "/") + QLatin1String(nome) + QStringLiteral(".sql"));
    {
        db::Transaction t(c);
        QStringList contas;
        db::Query q(c, QStringLiteral("SELECT BALCO FROM CONPLA_TCE WHERE TIPO = 'A' ORDER BY BALCO"));
        for (q.open(); !q.eof(); q.next())
            contas << q.field(0).asString().trimmed();
        std::map<QString, QString> marcas;
        for (qsizetype i = 0; i < contas.size(); ++i) {
            if (i % 7 < 3)
                marcas[contas[i]] += QStringLiteral("(%1)").arg(i % 7 + 1);
            if (contas[i].startsWith(QLatin1String("81")))
                marcas[contas[i]] += QStringLiteral("(25)");
        }
        // Four accounts for each of the other tags, spread over the chart.
        for (int tag = 4; tag <= 36; ++tag) {
            if (tag == 13 || tag == 25)
                continue;
            for (int k = 0; k < 4; ++k)
                marcas[contas[(7 * (tag * 13 + k * 113) + 3 + k) % contas.size()]] += QStringLiteral("(%1)").arg(tag);
        }
        db::Query u(c, QStringLiteral("UPDATE CONPLA_TCE SET ESPECIFIC = :E WHERE BALCO = :B"));
        for (const auto &[conta, marca] : marcas) {
            u.bind(QStringLiteral("E"), marca);
            u.bind(QStringLiteral("B"), conta);
            u.exec();
        }
        c.exec(QStringLiteral("UPDATE TABEMPRESA SET TRAVA = '2024-12-31', TRAVADIARIO = '2024-12-31'"));
        // The generated exercise is the first one reported: January has no file of the year before to
        // continue from.
        c.exec(QStringLiteral("UPDATE CADCLI SET CONSIDERA_ANOANT = 'S', SEMXML = 'S'"));
        c.exec(QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, CODTRESKA) VALUES ('01', '02', 2)"));
        c.exec(QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODTRESKA) VALUES ('01', '02', '03', 3)"));
        for (const char *g : { "01", "02", "03" })
            c.exec(QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO) VALUES ('%1')").arg(QLatin1String(g)));
        t.commit();
    }
    // Keys that repeat over the year, so that each key has an opening and the month's movement.
    db::Transaction t(c);
    c.exec(QStringLiteral(
        "UPDATE CONDIA_TCE SET DISCRI = 'LANCAMENTO', EVENTO = '1', GRUPO = '1', "
        "FONGRUPO = '0' || (1 + MOD(SEQUENCIA / 2, 3)), VINGRUPO = IIF(MOD(SEQUENCIA / 2, 4) = 0, '220', '110'), "
        "VINCODIGO = IIF(MOD(SEQUENCIA / 2, 4) = 0, '001', '000'), VINCODIGO_DET = IIF(MOD(SEQUENCIA / 2, 4) = 0, '01', '000'), "
        "CODLO = '010203', NDOC = 1 + MOD(SEQUENCIA / 2, 40), ANO_DOC = 2024, DATA_XML = DATEADD(-MOD(SEQUENCIA / 2, 3) DAY TO DATAE), "
        "CDFUNCAO = '04', CDSUBFUNCAO = '122', CDPROGRAMA = '0001', CDPROJATIV = '2001', CDCATEC = '3.3.90.30.00', "
        "TPEM_NDOC = '1', FORN_TIPO = '1', FORN_IDENT = '12345678000195', REGIMEDESPESA = '1', LICIT = '5', "
        "NUMLIC = '1', PROCESSO = '1', AD_PERIODO = '1', NUMCONV = 1 + MOD(SEQUENCIA / 2, 5), ANO_CONV = 2024, "
        "CONVENIO_TIPO = '1', NUMCONTRATO = 1 + MOD(SEQUENCIA / 2, 7), ANO_CONTRATO = 2024, CONTRATO_TIPO = '1', "
        "CODRE = '11125001', BANCO = '001', AGENCIA = '01234', DVAGENCIA = '5', CONTA_XML = 1000 + MOD(SEQUENCIA / 2, 9), "
        "DVCONTA_XML = '1', ORGAOCONCESSOR = '10', ORGAORECEBEDOR = '20', CODCONTRIBUICAO = '1', TIPOATO = '1', "
        "NUMEROATO = '1', GRUPO_DES = '1', BALCOC = BALCO, MES = EXTRACT(MONTH FROM DATAE)"));
    t.commit();
    c.close();

    db::Connection p;
    p.open(pcasp, Usuario);
    p.exec(QStringLiteral("INSERT INTO TABCATEC (UF, ANO, CATEC, TIPO) VALUES ('SP', 2024, '33903000', 'A')"));
    p.exec(QStringLiteral("INSERT INTO TABRECEITA (UF, ANO, CODRE, TIPO, UTILIZA) VALUES ('SP', 2024, '1112500100', 'A', 'S')"));
    p.close();
}

// The tags by their file-list description, with their history tables.
struct Tag
{
    int numero;
    QString tabela;
    double segundos = 0;
};

void executa(const Options &o, int linhas)
{
    const QString &pasta = o.folder;
    Tamanho tamanho;
    tamanho.linhas = linhas;
    const ExercicioGerado g { pasta + QStringLiteral("/PLAV2024.FDB"), pasta + QStringLiteral("/PCASP.FDB") };
    const double montagem = seconds([&] {
        exercicio(pasta, tamanho, o.reuse);
        marcaContas(g.principal, g.pcasp);
    });
    std::printf("\n%d journal rows (database built and marked in %.1f s)\n", linhas, montagem);

    QTemporaryDir config;
    const QString saida = configuraSaida(config.path());
    std::optional<TDM> dm(std::in_place, configuracaoBanco(pasta));
    ScopedDialogAnswerer respostas([](const DialogRequest &r) {
        return (r.buttons & Dlg::No) ? int(Dlg::ResultNo) : int(Dlg::ResultOk);
    });

    ConstrutoresMensais &construtores = ConstrutoresMensais::instancia();
    const ConstrutoresMensais anteriores = construtores;
    double balancete = 0, detalhe = 0;
    Custo balanceteAntes, balanceteDepois, detalheAntes, detalheDepois;
    const auto contas = construtores.ContasContabeis;
    construtores.ContasContabeis = [&](TdmMensais &d) {
        bool ok = false;
        balanceteAntes = custo();
        balancete = seconds([&] { ok = contas(d); });
        balanceteDepois = custo();
        return ok;
    };
    construtores.CalculaBalancete = [](int mes, int tipo, const QString &entidade) {
        TDmBalanceteTRESKA modulo;
        modulo.Tag = 88;
        modulo.CALCULA_BALANCETE(mes, tipo, entidade);
    };
    // The registry's application-code checks accept every code, as in the current-account tests.
    construtores.VerificaGrupoVinculo = [](const QString &) { return true; };
    construtores.ValidaAplicacao = [](const QString &, const QString &) { return true; };
    const auto correntes = construtores.contasCorrentes;
    QElapsedTimer relogio;
    double ultimo = 0;
    construtores.contasCorrentes = [&](TdmMensais &d) {
        bool ok = false;
        relogio.start();
        ultimo = 0;
        detalheAntes = custo();
        detalhe = seconds([&] { ok = correntes(d); });
        detalheDepois = custo();
        return ok;
    };

    ContextoContasCorrentes ctx;
    std::map<QString, Tag> tags;
    for (const TagDaParte &t : TagsContasCorrentes()) {
        const DefinicaoTag &def = t.definicao(ctx);
        tags.emplace(def.descricao, Tag { t.numero, def.tabela });
    }

    const auto gera = [&](int mes, const char *nome) {
        TdmMensais m;
        QPlainTextEdit memo;
        QTreeWidget lista;
        std::array<QCheckBox, 7> caixas;
        std::set<QTreeWidgetItem *> terminadas;
        for (int p = 0; p < 7; ++p) {
            caixas[p].setChecked(true);
            m.tela.check[p] = &caixas[p];
        }
        // A tag's time runs from the previous row's end to its own row's end state.
        QObject::connect(&lista, &QTreeWidget::itemChanged, [&](QTreeWidgetItem *item, int) {
            const QVariant estado = item->data(0, Qt::UserRole);
            if (!relogio.isValid() || !estado.isValid() || estado.toInt() == TdmMensais::StatusPreenchendo)
                return;
            // The state and then its icon: the first change ends the row.
            if (!terminadas.insert(item).second)
                return;
            const double agora = double(relogio.nsecsElapsed()) / 1e9;
            auto it = tags.find(item->text(2));
            if (it != tags.end())
                it->second.segundos = agora - ultimo;
            ultimo = agora;
        });
        m.tela.Memo1 = &memo;
        m.tela.lstArqs = &lista;
        preparaMensal(m, saida, mes, QString::fromUtf8(nome));
        m.GERA_ISOLADO = m.gravatabela = true;
        m.ckContaContabilChecked = m.ckContaCorrenteChecked = true;
        DialogService::clearHistory();
        m.GerarXML();
        relogio.invalidate();
        const QStringList log = m.LinhasMemo();
        if (!log.isEmpty())
            std::printf("  %s: %lld lines in the error log, the first: %s\n", nome, qlonglong(log.size()),
                qPrintable(log.first()));
        const QList<DialogRequest> mensagens = DialogService::history();
        for (qsizetype i = 0; i + 1 < mensagens.size(); ++i)
            std::printf("  %s: %s\n", nome, qPrintable(mensagens[i].text));
        std::printf("  %s ends: %s\n", nome,
            mensagens.isEmpty() ? "(no message)" : qPrintable(mensagens.last().text));
        // A month that failed, or logged errors, leaves the next months and the figures nothing to stand on.
        if (!log.isEmpty() || mensagens.isEmpty() || !mensagens.last().text.startsWith(QStringLiteral("Arquivos gerados com sucesso!")))
            throw std::runtime_error(std::string(nome) + " did not end in success");
        // What the month wrote, beside the databases, so that the runs of two builds can be compared.
        QFile registro(pasta + QLatin1Char('/') + QString::fromUtf8(nome) + QStringLiteral(".log"));
        if (registro.open(QIODevice::WriteOnly))
            registro.write(log.join(QLatin1Char('\n')).toUtf8());
        for (const QString &arquivo : QDir(saida).entryList({ QStringLiteral("*.XML") }, QDir::Files)) {
            QFile::remove(pasta + QLatin1Char('/') + arquivo);
            QFile::copy(saida + QLatin1Char('/') + arquivo, pasta + QLatin1Char('/') + arquivo);
        }
    };
    // Each month finds the one before it in the history, and the court took it: stored, as the
    // stored-months form of the next month marks it.
    const char *const meses[] = { "Janeiro", "Fevereiro", "Março", "Abril", "Maio" };
    for (int mes = 1; mes <= 5; ++mes) {
        gera(mes, meses[mes - 1]);
        TFrmArmazenado armazenado;
        armazenado.AMES = QStringLiteral("%1").arg(mes + 1, 2, 10, QLatin1Char('0'));
        armazenado.ACODTRESKA = QStringLiteral("10");
        armazenado.FormShow();
        for (int linha = 0; linha < armazenado.CdsD.recordCount(); ++linha)
            armazenado.DBGrid3CellClick(linha, QStringLiteral("SIM"));
        armazenado.BtnOkClick();
    }
    // June's rounds each start from the database and the folder as May left them.
    dm.reset();
    const QStringList bases {g.principal, g.pcasp};
    for (const QString &f : bases) {
        QFile::remove(f + QStringLiteral(".maio"));
        QFile::copy(f, f + QStringLiteral(".maio"));
    }
    const QStringList deMaio = QDir(saida).entryList(QDir::Files);

    // What the detail cannot do without, timed on the same database: the journal has no index on its
    // account, so any statement over the marked accounts' rows walks the date range; the revenue
    // codes of the rows outside the reading are the check's own.
    const auto consulta = [&](const QString &sql) {
        return seconds([&] {
            db::Query f(DM->Conexao, sql);
            if (sql.contains(QLatin1String(":E")))
                f.bind(QStringLiteral("E"), 1);
            f.bind(QStringLiteral("FIM"), QDate(2024, 6, 30));
            for (f.open(); !f.eof(); f.next())
                for (int i = 0; i < f.fieldCount(); ++i)
                    (void)f.bruto(i);
        });
    };
    std::map<int, Rodadas> porTag;
    std::map<int, qint64> linhasDaTag;
    Rodadas detalhes, balancetes, passadas, marcadasR, tag1R, receitasR, razao, piso;
    Custo gastoDetalhe, gastoBalancete;
    emRodadas(o, [&](int rodada) {
        for (const QString &f : bases) {
            QFile::remove(f);
            QFile::copy(f + QStringLiteral(".maio"), f);
        }
        for (const QString &f : QDir(saida).entryList(QDir::Files))
            if (!deMaio.contains(f))
                QFile::remove(saida + QLatin1Char('/') + f);
        dm.emplace(configuracaoBanco(pasta));
        for (auto &[descricao, t] : tags)
            t.segundos = 0;
        gera(6, "Junho");
        const double passada = consulta(
            QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE UG = :E AND DATAE <= :FIM"));
        const double marcadas = consulta(QStringLiteral(
            "SELECT C.RDB$DB_KEY, C.BALCO, C.DATAE, C.CREDI, C.DEBIT FROM CONDIA_TCE C JOIN CONPLA_TCE P ON "
            "P.BALCO = C.BALCO WHERE C.UG = :E AND C.DATAE <= :FIM AND P.ESPECIFIC LIKE '%(%'"));
        const double tag1 = consulta(QStringLiteral(
            "SELECT C.BALCO, C.UG, C.FONGRUPO, C.VINGRUPO, C.VINCODIGO_DET, SUM(C.CREDI), SUM(C.DEBIT) FROM "
            "CONDIA_TCE C JOIN CONPLA_TCE P ON P.BALCO = C.BALCO WHERE C.UG = :E AND C.DATAE <= :FIM AND "
            "P.ESPECIFIC LIKE '%(1)%' GROUP BY 1, 2, 3, 4, 5"));
        const double receitas = consulta(QStringLiteral(
            "SELECT DISTINCT CODRE FROM CONDIA_TCE A WHERE CODRE NOT LIKE '9%' AND CODRE IS NOT NULL AND "
            "(A.UG < :E OR A.UG > :E OR A.UG IS NULL OR A.DATAE > :FIM OR A.DATAE IS NULL)"));
        std::printf("  round %d%s: current-account detail %.3f s, trial balance %.3f s\n", rodada,
            rodada == 0 ? " (warm-up)" : "", detalhe, balancete);
        std::fflush(stdout);
        if (rodada > 0) {
            for (const auto &[descricao, t] : tags) {
                porTag[t.numero].soma(t.segundos);
                db::Query n(DM->Conexao, QStringLiteral("SELECT COUNT(*) FROM ") + t.tabela
                                             + QStringLiteral(" WHERE MES = '06' AND EXERC = '2024'"));
                n.open();
                linhasDaTag[t.numero] = n.field(0).asInt64();
            }
            detalhes.soma(detalhe);
            balancetes.soma(balancete);
            passadas.soma(passada);
            marcadasR.soma(marcadas);
            tag1R.soma(tag1);
            receitasR.soma(receitas);
            razao.soma(detalhe / std::max(1e-9, balancete));
            piso.soma((marcadas + receitas) / std::max(1e-9, balancete));
            gastoDetalhe = {detalheDepois.comandos - detalheAntes.comandos, detalheDepois.idas - detalheAntes.idas};
            gastoBalancete = {balanceteDepois.comandos - balanceteAntes.comandos,
                balanceteDepois.idas - balanceteAntes.idas};
        }
        dm.reset();
    });
    construtores = anteriores;

    std::map<int, QString> tabelas;
    for (const auto &[descricao, t] : tags)
        tabelas[t.numero] = t.tabela;
    for (const auto &[numero, r] : porTag)
        std::printf("  tag %2d %-28s %s s %7lld rows\n", numero, qPrintable(tabelas[numero]), qPrintable(r.texto()),
            qlonglong(linhasDaTag[numero]));
    std::printf("  %-36s %s s, %s\n", "current-account detail", qPrintable(detalhes.texto()),
        qPrintable(gastoDe({}, gastoDetalhe)));
    std::printf("  %-36s %s s, %s\n", "trial balance", qPrintable(balancetes.texto()), qPrintable(gastoDe({}, gastoBalancete)));
    std::printf("  %-36s %s s\n", "journal walked to June 30 (COUNT)", qPrintable(passadas.texto()));
    std::printf("  %-36s %s s\n", "marked accounts' rows fetched", qPrintable(marcadasR.texto()));
    std::printf("  %-36s %s s\n", "tag 1's opening grouped by the engine", qPrintable(tag1R.texto()));
    std::printf("  %-36s %s s\n", "revenue codes of the other rows", qPrintable(receitasR.texto()));
    std::printf("  peak memory %.1f MiB\n", peakMiB());
    imprimeRazao(QStringLiteral("floor (marked rows + revenue codes) / trial balance, %1 journal rows").arg(linhas), piso);
    imprimeRazao(QStringLiteral("current-account detail / trial balance, %1 journal rows").arg(linhas), razao);
    for (const QString &f : bases)
        QFile::remove(f + QStringLiteral(".maio"));
    qunsetenv("TRESKA_CONFIG_DIR");
}

} // namespace

void correntes(const Options &o)
{
    RegistraPCASP();
    RegistraConstrutoresContabeis();
    RegistraContasCorrentes();
    for (const int linhas : o.sizes)
        executa(o, linhas);
}

} // namespace bench
