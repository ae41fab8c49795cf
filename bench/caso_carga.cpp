// The entity import of a large file: a current-account file and a registers file of a given size (MB)
// loaded into a fresh staging database through the loader's own steps (file choice, then Confirmar),
// with the stand-in schemas of the tests. Beside it the floor, in the same run: the same file read
// through by the streaming reader without validation, plus the rows the load stored inserted again in
// batches into another fresh database opened the same way, in each round. Prints time, rows, peak memory
// and the ratio, each the median of the rounds after a warm-up round of both.
#include "exerciciogerado.h"
#include "harness.h"

#include "import/lotecarga.h"
#include "import/tabelascarga.h"
#include "import/tdmcarregaxml.h"
#include "db/query.h"
#include "db/script.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <libxml/xmlreader.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace bench {

namespace {

const char *const Amostras = TRESKA_SOURCE_DIR "/tests";

struct Tipo
{
    const char *nome;
    const char *amostra; // under tests/
    const char *lista;   // the list element whose records are repeated
    int tipo;            // the loader's kind
    const char *entidade;
    QStringList tabelas;
};

QStringList tabelas(const std::vector<carga::TipoRegistro> &tipos)
{
    QStringList t;
    for (const auto &r : tipos)
        t << QString::fromLatin1(r.tabela);
    return t;
}

QByteArray le(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + arquivo.toStdString());
    return f.readAll();
}

// The sample's records repeated until the file has `mb` megabytes; each copy's numbers differ a little.
qint64 geraArquivo(const Tipo &t, const QString &destino, qint64 mb)
{
    const QByteArray amostra = le(QLatin1String(Amostras) + QLatin1Char('/') + QLatin1String(t.amostra));
    const QByteArray abre = QByteArray("<") + t.lista + ">";
    const QByteArray fecha = QByteArray("</") + t.lista + ">";
    const qsizetype i = amostra.indexOf(abre) + abre.size();
    const qsizetype f = amostra.indexOf(fecha);
    const QByteArray cabeca = amostra.left(i);
    const QByteArray corpo = amostra.mid(i, f - i);
    const QByteArray cauda = amostra.mid(f);
    QFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + destino.toStdString());
    saida.write(cabeca);
    const qint64 alvo = mb * 1024 * 1024;
    qint64 copias = 0;
    while (saida.size() + corpo.size() + cauda.size() <= alvo || copias == 0) {
        QByteArray c = corpo;
        c.replace(">100.00<", ">" + QByteArray::number(100 + copias % 100000) + ".25<");
        saida.write(c);
        ++copias;
    }
    saida.write(cauda);
    return saida.size();
}

void esquema(db::Connection &c, const char *nome)
{
    db::Script::runFile(c, QStringLiteral(TRESKA_SCHEMA_DIR "/") + QLatin1String(nome) + QStringLiteral(".sql"));
}

// A fresh staging database as the loader's tests make it: entities 1 (court code 10) and 5 (20).
void geraBase(const QString &principal, const QString &pcasp)
{
    QFile::remove(principal);
    QFile::remove(pcasp);
    db::Connection c;
    c.create(principal, Usuario);
    for (const char *nome : { "shell", "ui", "balance", "monthly", "registers", "import" })
        esquema(c, nome);
    c.exec(QStringLiteral("INSERT INTO CADCLI (MEXER, CGC, EMPRESA, EST, CLNT1, CONSIDERA_ANOANT) "
                          "VALUES ('2024', '12.345.678/0001-95', 1, 'SP', 'PREFEITURA', 'S')"));
    c.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODTRESKA) VALUES (1, 'PREFEITURA', 2, 10)"));
    c.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODTRESKA) VALUES (5, 'CAMARA', 2, 20)"));
    c.exec(QStringLiteral("INSERT INTO VERSAO (SCRIPT, VERSAO) VALUES (15702, '2024.1')"));
    c.close();
    db::Connection p;
    p.create(pcasp, Usuario);
    esquema(p, "pcasp");
    p.exec(QStringLiteral("INSERT INTO VERSAO (VERSAO) VALUES (2120)"));
    p.close();
}

// The fresh staging database of every round, made once by the schema scripts and copied.
void copiaBase(const QString &pasta, const QString &principal, const QString &pcasp)
{
    const QString modelo = pasta + QStringLiteral("/CARGA.FDB.modelo");
    const QString modeloPcasp = pasta + QStringLiteral("/CARGA_PCASP.FDB.modelo");
    if (!QFile::exists(modelo) || !QFile::exists(modeloPcasp))
        geraBase(modelo, modeloPcasp);
    for (const auto &[de, para] : {std::pair {modelo, principal}, std::pair {modeloPcasp, pcasp}}) {
        QFile::remove(para);
        if (!QFile::copy(de, para))
            throw std::runtime_error("cannot copy " + de.toStdString() + " to " + para.toStdString());
    }
}

qint64 linhas(db::Connection &c, const QStringList &tabelas)
{
    qint64 n = 0;
    for (const QString &t : tabelas) {
        db::Query q(c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(t));
        q.open();
        n += q.field(0).asInt64();
    }
    return n;
}

// The streaming reader over the file, every value looked at, no schema.
double leitura(const QString &arquivo)
{
    return seconds([&] {
        xmlTextReaderPtr r = xmlReaderForFile(QFile::encodeName(arquivo).constData(), nullptr,
            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES);
        qint64 bytes = 0;
        while (xmlTextReaderRead(r) == 1)
            if (const xmlChar *v = xmlTextReaderConstValue(r))
                bytes += xmlStrlen(v);
        xmlFreeTextReader(r);
        if (bytes < 0)
            std::printf("?");
    });
}

// The rows the load stored, read back in slices and inserted again in batches (only the inserts and
// the commit timed) into a fresh database opened as the load's was (the program's data module).
double insercao(db::Connection &origem, const QStringList &tabelas, db::Connection &c)
{
    double tempo = 0;
    {
        db::Transaction tr(c);
        carga::LoteCarga lote(c);
        for (const QString &t : tabelas) {
            db::Query q(origem, QStringLiteral("SELECT * FROM %1").arg(t));
            q.open();
            const QList<db::FieldDef> campos = q.fieldDefs();
            while (!q.eof()) {
                QList<QList<QVariant>> fatia;
                for (int k = 0; k < 20'000 && !q.eof(); ++k, q.next())
                    fatia << q.rowValues();
                tempo += seconds([&] {
                    lote.abre(t);
                    for (const QList<QVariant> &valores : std::as_const(fatia)) {
                        lote.novaLinha(QString());
                        for (int i = 0; i < campos.size(); ++i)
                            lote.setValue(campos[i].name, valores[i]);
                        lote.grava();
                    }
                    lote.descarrega();
                });
            }
        }
        tempo += seconds([&] { tr.commit(); });
    }
    return tempo;
}

void executa(const Options &o, const Tipo &t, qint64 mb)
{
    const QString &pasta = o.folder;
    const QString arquivo = pasta + QStringLiteral("/%1_MAIO.xml").arg(QLatin1String(t.nome));
    const qint64 bytes = geraArquivo(t, arquivo, mb);
    const QString principal = pasta + QStringLiteral("/PLAV2024.FDB");
    const QString pcasp = pasta + QStringLiteral("/PCASP.FDB");
    const QString piso = pasta + QStringLiteral("/PISO.FDB");
    const QString pisoPcasp = pasta + QStringLiteral("/PISO_PCASP.FDB");
    std::printf("\n%s file: %.1f MB\n", t.nome, double(bytes) / 1024 / 1024);

    QTemporaryDir config;
    qputenv("TRESKA_CONFIG_DIR", config.path().toLocal8Bit() + "/");
    QFile ini(config.filePath(QStringLiteral("TRESKA.INI")));
    if (ini.open(QIODevice::WriteOnly))
        ini.write(QByteArray("[PATH]\r\nXSDOFICIAL=") + Amostras + "/import/data/xsdoficial\r\n");
    ini.close();

    ConfiguracaoBanco cfg;
    cfg.ano = QStringLiteral("2024");
    cfg.principal = principal;
    cfg.pcasp = cfg.plano = pcasp;
    cfg.pastaAnterior = pasta + QLatin1Char('/');
    cfg.login.usuario = Usuario;
    Rodadas importacoes, pisos, leituras, insercoes, razao;
    double picoCarga = 0; // the loads' own, beside the floor's slices of rows
    Custo gasto;
    qint64 guardadas = 0;
    emRodadas(o, [&](int rodada) {
        // Each round loads into a fresh staging database, and its floor inserts into another.
        copiaBase(pasta, principal, pcasp);
        paraOServidor(cfg);
        double importacao = 0;
        bool gravou = false;
        QStringList mensagens;
        {
            TDM dm(cfg);
            ScopedDialogAnswerer respostas([&mensagens](const DialogRequest &r) {
                mensagens << r.text;
                return (r.buttons & Dlg::Yes) ? int(Dlg::ResultYes) : int(Dlg::ResultOk);
            });
            TdmCarregaXML carga;
            TdmCarregaXML::Escolha e;
            e.OPERACAO = QStringLiteral("I");
            e.tipo = t.tipo;
            e.mes = 5;
            e.entidade = QLatin1String(t.entidade);
            e.nomeEntidade = QStringLiteral("ENTIDADE");
            e.arquivo = arquivo;
            const Custo antes = custo();
            reiniciaPico();
            importacao = seconds([&] {
                carga.EscolheArquivo(arquivo);
                gravou = carga.Confirma(e);
            });
            gasto = {custo().comandos - antes.comandos, custo().idas - antes.idas};
            picoCarga = std::max(picoCarga, picoDesdeMiB());
            if (!gravou)
                throw std::runtime_error("the load failed: " + mensagens.join(QStringLiteral(" | ")).toStdString());
            guardadas = linhas(dm.Conexao, t.tabelas);
        }
        const double lido = leitura(arquivo);
        copiaBase(pasta, piso, pisoPcasp);
        ConfiguracaoBanco cfgPiso = cfg;
        cfgPiso.principal = piso;
        cfgPiso.pcasp = cfgPiso.plano = pisoPcasp;
        paraOServidor(cfgPiso);
        double inserido = 0;
        {
            TDM dmPiso(cfgPiso);
            db::Connection origem;
            origem.open(principal, Usuario);
            inserido = insercao(origem, t.tabelas, dmPiso.Conexao);
            origem.close();
        }
        const double total = lido + inserido;
        std::printf("  round %d%s: import %.2f s, floor %.2f s\n", rodada, rodada == 0 ? " (warm-up)" : "", importacao,
            total);
        std::fflush(stdout);
        if (rodada == 0)
            return;
        importacoes.soma(importacao);
        pisos.soma(total);
        leituras.soma(lido);
        insercoes.soma(inserido);
        razao.soma(importacao / std::max(total, 1e-9));
    });
    std::printf("  import    %s s, %s, %lld rows stored\n", qPrintable(importacoes.texto(2)),
        qPrintable(gastoDe({}, gasto)), guardadas);
    std::printf("  floor     %s s (streaming read %s s, batch inserts %s s)\n", qPrintable(pisos.texto(2)),
        qPrintable(leituras.texto(2)), qPrintable(insercoes.texto(2)));
    std::printf("  peak memory of the loads %.1f MiB\n", picoCarga);
    imprimeRazao(QStringLiteral("import / floor, %1 file of %2 MB").arg(QLatin1String(t.nome)).arg(mb), razao);
    qunsetenv("TRESKA_CONFIG_DIR");
    for (const QString &f : { arquivo, principal, pcasp, piso, pisoPcasp })
        QFile::remove(f);
}

} // namespace

void carga(const Options &o)
{
    const Tipo tipos[] = {
        { "CORRENTES", "import/data/correntes_2024_05.xml", "ContasCorrentes", 2, "5", tabelas(carga::TiposCorrentes()) },
        { "CADASTROS", "monthly/generator/data/cadastros_normal.xml", "ListaCadastros", 0, "1",
            tabelas(carga::TiposCadastro()) },
    };
    for (const int mb : o.sizes)
        for (const Tipo &t : tipos)
            executa(o, t, mb);
    for (const char *modelo : { "/CARGA.FDB.modelo", "/CARGA_PCASP.FDB.modelo" })
        QFile::remove(o.folder + QLatin1String(modelo));
}

} // namespace bench
