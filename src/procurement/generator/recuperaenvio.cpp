// The start's judgment of the files killed runs left waiting: every file and record read once without
// following links, and trusted only for what the database confirms, in a bounded number of statements
// per table whatever the record's size.
#include "procurement/generator/enviopendente.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "io/gravaarquivo.h"
#include "shell/clientdataset.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "ui/frmaguarde.h"
#include "ui/waitbox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <utility>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using Lido = ArquivoLido;

namespace {

Q_LOGGING_CATEGORY(lcEnvio, "treska.envio")

// Far above the record of a real file (50 records of a kind and their marks), and read in an instant.
constexpr qint64 TamanhoMaximo = 4 * 1024 * 1024;
// Rows of one table locked in one statement to learn whether another station's run holds them.
constexpr qsizetype ChavesPorTrava = 500;

QString nativo(const QString &caminho)
{
    return QDir::toNativeSeparators(caminho);
}

QString curto(const QString &texto)
{
    return texto.size() > 40 ? texto.left(40) + u"…"_s : texto;
}

bool numeroInteiro(const QString &valor)
{
    static const QRegularExpression numero(u"\\A-?[0-9]{1,10}\\z"_s);
    bool ok = false;
    valor.toInt(&ok);
    return ok && numero.match(valor).hasMatch();
}

// The tables whose marks a kind of file carries, and those of its stored copies. A table written
// "TABELA:CADOBRA" takes only its works columns, "TABELA" only its others.
struct TipoArquivo
{
    QStringList marcas;
    QStringList copias;
};

const QHash<QString, TipoArquivo> &TiposArquivo()
{
    const TipoArquivo licitacao{{u"CADLIC"_s, u"CADLICITACAO"_s}, {u"CADLICITACAO"_s}};
    const TipoArquivo ajuste{{u"AJUSTE_TRESKA"_s, u"DESPES"_s}, {u"AJUSTE_TRESKA"_s}};
    static const QHash<QString, TipoArquivo> tipos{
        {u"TRESKA4_0_REGISTRO_PRECO"_s, licitacao},
        {u"TRESKA4_1_LICITACAO"_s, licitacao},
        {u"TRESKA4_3_DISPENSA_INEXIGIBILIDADE"_s, licitacao},
        {u"TRESKA4_0_AJUSTE_CONTRATO"_s, ajuste},
        {u"TRESKA4_0_AJUSTE_EMPENHO"_s, ajuste},
        {u"TRESKA4_EMPENHO"_s, {{u"DESPES"_s}, {u"DESPES"_s}}},
        {u"TRESKA4_EXECUCAO"_s, {{u"AJUSTE_TRESKA_EXECUCAO"_s, u"VIEWLIQ"_s}, {u"AJUSTE_TRESKA_EXECUCAO"_s}}},
        {u"TRESKA4_EXIGENCIAOBRA"_s, {{u"AJUSTE_TRESKA:CADOBRA"_s}, {u"AJUSTE_TRESKA(OBRA)"_s}}},
        {u"TRESKA4_TERMOADITIVO"_s, {{u"CONTRATOSADITAMENTO"_s}, {u"CONTRATOSADITAMENTO"_s}}},
        {u"TRESKA4_DOCUMENTOFISCAL"_s, {{u"VIEWLIQ"_s, u"NOTA"_s, u"VIEWLIQ_DOCFISCAL"_s}, {u"VIEWLIQ"_s}}},
        {u"TRESKA4_PAGAMENTO"_s, {{u"DESSUB"_s}, {u"DESSUB"_s}}},
    };
    return tipos;
}

bool doTipo(const TipoArquivo &tipo, const LinhaEnvio &l)
{
    const bool obra = l.CAMPO.endsWith(u"_CADOBRA"_s);
    return tipo.marcas.contains(obra ? l.TABELA + u":CADOBRA"_s : l.TABELA);
}

QString chaveRegistro(const QString &tabela, const QString &v1, const QString &v2)
{
    return tabela + u'\n' + v1 + u'\n' + v2;
}

QString chaveDaMarca(const LinhaEnvio &l)
{
    return chaveRegistro(l.TABELA, l.CHAVEVALOR, l.CHAVEVALOR2);
}

// The marked table whose record a stored copy stands for; empty for a copy of no marked record. The
// amendment's copy is keyed by its contract, date and term, which the database ties to its CODIGO.
QString tabelaDaCopia(const QString &tabela)
{
    static const QHash<QString, QString> tabelas{{u"CADLICITACAO"_s, u"CADLICITACAO"_s},
        {u"AJUSTE_TRESKA"_s, u"AJUSTE_TRESKA"_s}, {u"AJUSTE_TRESKA(OBRA)"_s, u"AJUSTE_TRESKA"_s},
        {u"DESPES"_s, u"DESPES"_s}, {u"AJUSTE_TRESKA_EXECUCAO"_s, u"AJUSTE_TRESKA_EXECUCAO"_s},
        {u"VIEWLIQ"_s, u"VIEWLIQ"_s}, {u"DESSUB"_s, u"DESSUB"_s}, {u"CONTRATOSADITAMENTO"_s, u"CONTRATOSADITAMENTO"_s}};
    return tabelas.value(tabela);
}

QString chaveDaCopia(const CopiaEnvio &c)
{
    const QString tabela = tabelaDaCopia(c.tabela);
    return ChavesEnvio(tabela).size() > 1 ? chaveRegistro(tabela, c.chave, c.chave2)
                                          : chaveRegistro(tabela, c.chave, QString());
}

QString chaveDeCopiaGuardada(const QString &tabela, const QString &c1, const QString &c2, const QString &c3)
{
    return tabela + u'\n' + c1.trimmed() + u'\n' + c2.trimmed() + u'\n' + c3.trimmed();
}

QString chaveDeCopiaGuardada(const CopiaEnvio &c)
{
    return chaveDeCopiaGuardada(c.tabela, c.chave, c.chave2, c.chave3);
}

// Why a mark is not one that a generator of this kind writes, with the value its column takes; empty
// when it is.
QString recusaMarca(const LinhaEnvio &l, const EnvioPendente &e, const TipoArquivo &tipo)
{
    const QStringList chaves = ChavesEnvio(l.TABELA);
    const TipoMarcaEnvio marca = TipoMarca(l.TABELA, l.CAMPO);
    const QString coluna = curto(l.TABELA + u'.' + l.CAMPO);
    if (chaves.isEmpty() || marca == TipoMarcaEnvio::Nenhuma || l.TABELA != l.TABELA.trimmed().toUpper()
        || l.CAMPO != l.CAMPO.trimmed().toUpper())
        return u"nomeia uma coluna que não é marca de envio ("_s + coluna + u')';
    if (!doTipo(tipo, l))
        return u"marca uma coluna que não é deste tipo de arquivo ("_s + coluna + u')';
    const QStringList nomes{l.CHAVE, l.CHAVE2, l.CHAVE3};
    const QStringList valores{l.CHAVEVALOR, l.CHAVEVALOR2, l.CHAVEVALOR3};
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        const bool chave = i < chaves.size();
        if (nomes[i] != (chave ? chaves[i] : QString()) || (!chave && !valores[i].isEmpty()))
            return u"nomeia as chaves de "_s + curto(l.TABELA) + u" de um modo que não é o das marcas"_s;
        if (chave && !numeroInteiro(valores[i]))
            return u"tem uma chave que não é um número ("_s + curto(l.TABELA + u'.' + nomes[i] + u" = "_s + valores[i])
                + u')';
    }
    bool cabe = true;
    switch (marca) {
    case TipoMarcaEnvio::Indicador:
        cabe = l.CAMPOVALOR == u"S"_s;
        break;
    case TipoMarcaEnvio::Data:
        cabe = l.CAMPOVALOR == e.data.toString(u"dd.MM.yyyy"_s);
        break;
    case TipoMarcaEnvio::Lote:
        cabe = l.CAMPOVALOR == QString::number(e.lote);
        break;
    case TipoMarcaEnvio::TipoEnvio:
        cabe = l.CAMPOVALOR == u"A"_s || l.CAMPOVALOR == u"C"_s || l.CAMPOVALOR == u"E"_s;
        break;
    case TipoMarcaEnvio::CodigoTce:
        cabe = l.CAMPOVALOR.size() <= 20;
        break;
    case TipoMarcaEnvio::Nenhuma:
        break;
    }
    if (!cabe)
        return u"tem um valor que não é o da coluna "_s + coluna + u" ("_s + curto(l.CAMPOVALOR) + u')';
    return {};
}

// One marked record of the file: its table, its keys and its marks, and whether the database holds
// every one of them.
struct Registro
{
    QString tabela;
    QStringList chaves;
    QStringList valores;
    QList<LinhaEnvio> marcas;
    bool comLote = false;
    bool confirmado = false;
    QString aditamento; // an amendment's contract, date and term, as its copy names them
};

QList<Registro> registros(const EnvioPendente &e)
{
    QList<Registro> r;
    QHash<QString, qsizetype> indice;
    for (const LinhaEnvio &l : e.marcas) {
        const QString chave = chaveDaMarca(l);
        auto it = indice.constFind(chave);
        if (it == indice.constEnd()) {
            const QStringList chaves = ChavesEnvio(l.TABELA);
            it = indice.insert(chave, r.size());
            r.append({l.TABELA, chaves, QStringList{l.CHAVEVALOR, l.CHAVEVALOR2}.mid(0, chaves.size()), {}});
        }
        Registro &registro = r[*it];
        registro.marcas.append(l);
        registro.comLote = registro.comLote || TipoMarca(l.TABELA, l.CAMPO) == TipoMarcaEnvio::Lote;
    }
    return r;
}

// The copies checked against the record's own marks and kind: each of a marked record, and no more
// of them than its records.
QString recusaCopias(const EnvioPendente &e, const TipoArquivo &tipo, qsizetype quantosRegistros)
{
    if (e.copias.size() > quantosRegistros)
        return u"pede mais cópias (%1) do que os registros que marca (%2)"_s.arg(e.copias.size()).arg(quantosRegistros);
    QSet<QString> marcados;
    for (const LinhaEnvio &l : e.marcas)
        marcados.insert(chaveDaMarca(l));
    const bool aditamento = std::any_of(
        e.marcas.cbegin(), e.marcas.cend(), [](const LinhaEnvio &l) { return l.TABELA == u"CONTRATOSADITAMENTO"_s; });
    for (const CopiaEnvio &c : e.copias) {
        const QString tabela = tabelaDaCopia(c.tabela);
        const bool cabe = c.tabela.size() <= 30 && c.chave.size() <= 20 && c.chave2.size() <= 20 && c.chave3.size() <= 20;
        const bool deMarca = tabela == u"CONTRATOSADITAMENTO"_s
            ? aditamento
            : !tabela.isEmpty() && c.chave3.isEmpty() && (ChavesEnvio(tabela).size() > 1 || c.chave2.isEmpty())
                && marcados.contains(chaveDaCopia(c));
        if (!cabe || !deMarca || !tipo.copias.contains(c.tabela))
            return u"pede uma cópia que não é de um registro marcado ("_s + curto(c.tabela + u' ' + c.chave) + u')';
    }
    return {};
}

// Everything a record says checked against itself and the file's name: its marks and their kind, its
// lot, its copies. No database yet.
QString recusa(const EnvioPendente &e, const QString &base, int loteDoNome, qsizetype quantosRegistros)
{
    if (e.lote != loteDoNome)
        return u"é do lote %1, e o arquivo é do lote %2"_s.arg(e.lote).arg(loteDoNome);
    const auto tipo = TiposArquivo().constFind(base);
    if (tipo == TiposArquivo().constEnd())
        return u"é de um tipo de arquivo que o programa não gera ("_s + curto(base) + u')';
    bool comLote = false;
    for (const LinhaEnvio &l : e.marcas) {
        if (const QString r = recusaMarca(l, e, *tipo); !r.isEmpty())
            return r;
        comLote = comLote || TipoMarca(l.TABELA, l.CAMPO) == TipoMarcaEnvio::Lote;
    }
    if (!comLote)
        return u"não marca o lote de nenhum registro"_s;
    return recusaCopias(e, *tipo, quantosRegistros);
}

bool marcaVale(const LinhaEnvio &l, const db::Field &f, const EnvioPendente &e)
{
    if (f.isNull())
        return false;
    switch (TipoMarca(l.TABELA, l.CAMPO)) {
    case TipoMarcaEnvio::Data:
        return f.asDate() == e.data;
    case TipoMarcaEnvio::Lote:
        return f.asInt() == e.lote;
    case TipoMarcaEnvio::Nenhuma:
        return false;
    default:
        return f.asString().trimmed() == l.CAMPOVALOR.trimmed();
    }
}

QString chaveDeValores(const QStringList &valores)
{
    QStringList r;
    for (const QString &v : valores)
        r << QString::number(v.toLongLong());
    return r.join(u'\n');
}

// Which records the database confirms, one statement per table and set of marked columns: the rows
// that hold the record's lot (or, for marks without a lot, its date), matched in memory. The names are
// the catalogue's, as the reading checked; the lot and date are bound.
void confirma(QList<Registro> &rs, const EnvioPendente &e)
{
    QHash<QString, QList<qsizetype>> grupos;
    for (qsizetype i = 0; i < rs.size(); ++i) {
        QStringList colunas;
        for (const LinhaEnvio &l : rs[i].marcas)
            colunas << l.CAMPO;
        grupos[rs[i].tabela + u'\n' + colunas.join(u',')].append(i);
    }
    for (auto g = grupos.cbegin(); g != grupos.cend(); ++g) {
        const Registro &modelo = rs[g->first()];
        QString filtro;
        QVariant valor;
        for (const LinhaEnvio &l : modelo.marcas) {
            const TipoMarcaEnvio tipo = TipoMarca(l.TABELA, l.CAMPO);
            if (tipo == TipoMarcaEnvio::Lote) {
                filtro = l.CAMPO;
                valor = e.lote;
                break;
            }
            if (tipo == TipoMarcaEnvio::Data && filtro.isEmpty()) {
                filtro = l.CAMPO;
                valor = e.data;
            }
        }
        if (filtro.isEmpty())
            continue;
        const bool aditamento = modelo.tabela == u"CONTRATOSADITAMENTO"_s;
        QStringList colunas = modelo.chaves;
        for (const LinhaEnvio &l : modelo.marcas)
            colunas << l.CAMPO;
        if (aditamento)
            colunas << u"CONTRATO"_s << u"DTLAN"_s << u"TERMO"_s;
        db::Query q(DM->Conexao, u"SELECT "_s + colunas.join(u", "_s) + u" FROM "_s + modelo.tabela + u" WHERE "_s
                + filtro + u" = :VALOR"_s);
        q.bind(u"VALOR"_s, valor);
        QHash<QString, qsizetype> porChave;
        for (qsizetype i : *g)
            porChave.insert(chaveDeValores(rs[i].valores), i);
        const int nChaves = int(modelo.chaves.size());
        for (q.open(); !q.eof(); q.next()) {
            QStringList valores;
            for (int k = 0; k < nChaves; ++k)
                valores << QString::number(q.field(k).asInt64());
            const auto it = porChave.constFind(valores.join(u'\n'));
            if (it == porChave.constEnd())
                continue;
            Registro &r = rs[*it];
            bool todas = true;
            for (qsizetype m = 0; m < r.marcas.size() && todas; ++m)
                todas = marcaVale(r.marcas[m], q.field(nChaves + int(m)), e);
            if (!todas || r.confirmado)
                continue;
            r.confirmado = true;
            if (aditamento) {
                const int base = nChaves + int(r.marcas.size());
                const db::Field dtlan = q.field(base + 1);
                r.aditamento = chaveDeCopiaGuardada(u"CONTRATOSADITAMENTO"_s, q.field(base).asString(),
                    dtlan.isNull() ? QString() : dtlan.asDate().toString(u"dd.MM.yyyy"_s), q.field(base + 2).asString());
            }
        }
    }
}

// Whether a run of another station holds the record's rows in a transaction it has not ended: its
// file waits under the temporary name from before its commit until the rename, and is not this
// start's to remove. That run holds every row of its file, so the first rows of each table tell.
// Rows that cannot be locked (a view) tell nothing.
bool emCursoEmOutraEstacao(const QList<Registro> &rs)
{
    db::Connection &conexao = DM->Conexao;
    const int espera = conexao.lockTimeout();
    conexao.setLockTimeout(db::Connection::NoWait);
    std::optional<db::Transaction> transacao;
    try {
        transacao.emplace(conexao);
    } catch (...) {
        conexao.setLockTimeout(espera);
        throw;
    }
    conexao.setLockTimeout(espera);
    QHash<QString, QList<qint64>> porTabela;
    QStringList ordem;
    for (const Registro &r : rs) {
        if (!r.comLote)
            continue;
        QList<qint64> &valores = porTabela[r.tabela];
        if (valores.isEmpty())
            ordem << r.tabela;
        if (valores.size() < ChavesPorTrava && !valores.contains(r.valores.first().toLongLong()))
            valores << r.valores.first().toLongLong();
    }
    for (const QString &tabela : std::as_const(ordem)) {
        const QList<qint64> &valores = porTabela[tabela];
        const QString chave = ChavesEnvio(tabela).first();
        QStringList marcadores;
        for (qsizetype i = 0; i < valores.size(); ++i)
            marcadores << u":C"_s + QString::number(i);
        db::Query q(conexao, u"SELECT "_s + chave + u" FROM "_s + tabela + u" WHERE "_s + chave + u" IN ("_s
                + marcadores.join(u", "_s) + u") WITH LOCK"_s);
        for (qsizetype i = 0; i < valores.size(); ++i)
            q.bind(u"C"_s + QString::number(i), valores[i]);
        try {
            for (q.open(); !q.eof(); q.next()) { }
        } catch (const db::Error &e) {
            if (e.isDeadlock())
                return true;
        }
    }
    return false;
}

// The copies the confirmed records owe: at most one for each that the database holds no copy of for
// this lot (a copy of its table and key stored on the date its marks hold). `conflito` tells a
// record whose stored copy has other bytes than the file.
QList<CopiaEnvio> copiasDevidas(
    const EnvioPendente &e, const QList<Registro> &rs, const QByteArray &bytes, bool &conflito)
{
    conflito = false;
    QHash<QString, const Registro *> porMarca;
    QHash<QString, const Registro *> aditamentos;
    for (const Registro &r : rs) {
        porMarca.insert(chaveRegistro(r.tabela, r.valores.value(0), r.valores.value(1)), &r);
        if (!r.aditamento.isEmpty())
            aditamentos.insert(r.aditamento, &r);
    }
    QList<CopiaEnvio> candidatas;
    QSet<QString> vistas;
    QSet<QString> tabelas;
    for (const CopiaEnvio &c : e.copias) {
        const bool aditamento = tabelaDaCopia(c.tabela) == u"CONTRATOSADITAMENTO"_s;
        const Registro *r = aditamento ? aditamentos.value(chaveDeCopiaGuardada(c)) : porMarca.value(chaveDaCopia(c));
        const QString chave = chaveDeCopiaGuardada(c);
        if (!r || !r->confirmado || vistas.contains(chave))
            continue;
        vistas.insert(chave);
        tabelas.insert(c.tabela);
        candidatas.append(c);
    }
    // The copies of this day: those of the file's bytes, and those of other bytes.
    QSet<QString> iguais;
    QSet<QString> guardadas;
    for (const QString &tabela : std::as_const(tabelas)) {
        db::Query q(DM->Conexao, u"SELECT CHAVE, CHAVE2, CHAVE3, OCTET_LENGTH(ARQUIVO) FROM TRESKA4_ARQUIVOS "
                                 "WHERE TABELA = :TABELA AND DATA = :DATA"_s);
        q.bind(u"TABELA"_s, tabela);
        q.bind(u"DATA"_s, e.data);
        bool algumDoTamanho = false;
        for (q.open(); !q.eof(); q.next()) {
            guardadas.insert(chaveDeCopiaGuardada(
                tabela, q.field(0).asString(), q.field(1).asString(), q.field(2).asString()));
            algumDoTamanho = algumDoTamanho || (!q.field(3).isNull() && q.field(3).asInt64() == bytes.size());
        }
        if (!algumDoTamanho)
            continue;
        db::Query b(DM->Conexao, u"SELECT CHAVE, CHAVE2, CHAVE3, ARQUIVO FROM TRESKA4_ARQUIVOS WHERE TABELA = :TABELA "
                                 "AND DATA = :DATA AND OCTET_LENGTH(ARQUIVO) = :TAMANHO"_s);
        b.bind(u"TABELA"_s, tabela);
        b.bind(u"DATA"_s, e.data);
        b.bind(u"TAMANHO"_s, qint64(bytes.size()));
        for (b.open(); !b.eof(); b.next())
            if (b.field(3).asBytes() == bytes)
                iguais.insert(chaveDeCopiaGuardada(
                    tabela, b.field(0).asString(), b.field(1).asString(), b.field(2).asString()));
    }
    QList<CopiaEnvio> devidas;
    for (const CopiaEnvio &c : std::as_const(candidatas)) {
        const QString chave = chaveDeCopiaGuardada(c);
        if (iguais.contains(chave))
            continue;
        if (guardadas.contains(chave))
            conflito = true;
        else
            devidas.append(c);
    }
    return devidas;
}

// The copies a killed run owed, stored now with the bytes of its file, by the user who stores them.
FalhaCopias guardaCopias(const QList<CopiaEnvio> &devidas, const QByteArray &bytes, const EnvioPendente &envio)
{
    // The copies go on every way out, a lost connection's included: the files generated after the
    // reattach must not store them as their own.
    struct Fecha
    {
        ClientDataSet &copias;
        ~Fecha() { copias.close(); }
    } fecha{DM->CdsArqTreska};
    DM->AbreArqTreska();
    for (const CopiaEnvio &c : devidas)
        DM->AdicionaArqTreska(c.tabela, c.chave, c.chave2, c.chave3);
    FalhaCopias r;
    {
        db::Transaction transacao(DM->Conexao);
        r = AplicaCopiasArquivo(bytes, envio.data, envio.hora);
        try {
            if (r.falhou)
                transacao.rollback();
            else
                transacao.commit();
        } catch (const db::Error &e) {
            RegistraErroBanco(e);
            r.falhou = true;
            r.erro = e;
        }
    }
    return r;
}

// Whether a file without a record (left by a program that wrote its record after the file) was
// committed: its copies, committed with the marks, hold its bytes.
bool copiaGuardada(const QByteArray &bytes)
{
    db::Query q(DM->Conexao, u"SELECT ARQUIVO FROM TRESKA4_ARQUIVOS WHERE OCTET_LENGTH(ARQUIVO) = :TAMANHO"_s);
    q.bind(u"TAMANHO"_s, qint64(bytes.size()));
    for (q.open(); !q.eof(); q.next())
        if (q.field(0).asBytes() == bytes)
            return true;
    return false;
}

// Moves the file that was read to `destino` unless something is there: a rename that never replaces,
// or a link and an unlink where the file system has no such rename. 0, or the system's error number
// (EEXIST; ESTALE when the name no longer points at the file read).
int colocaSemSubstituir(const QString &temporario, const QString &destino, const Lido &lido)
{
    if (!AindaNomeia(temporario, lido))
        return ESTALE;
    const QByteArray de = QFile::encodeName(temporario);
    const QByteArray para = QFile::encodeName(destino);
    if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, para.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (::link(de.constData(), para.constData()) == 0) {
        ::unlink(de.constData());
        return 0;
    }
    if (errno == EEXIST || (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP))
        return errno;
    // A file system without links either: the name is checked just before the rename.
    struct stat s {};
    if (::lstat(para.constData(), &s) == 0)
        return EEXIST;
    return std::rename(de.constData(), para.constData()) == 0 ? 0 : errno;
}

// What the start did with one file: the paragraph the user reads, and whether it asks for care.
struct DesfechoRecuperacao
{
    QString texto; // empty: nothing to tell, the file is another station's to finish
    bool aviso = true;
};

// A record refused, as one that does not read: nothing is removed on its word.
DesfechoRecuperacao mantido(const QString &temporario, const QString &destino, const QString &motivo,
    const QString &fazer = u"informe o suporte"_s)
{
    return {u"A geração anterior do arquivo "_s + nativo(destino) + u" foi interrompida e o seu registro "_s
        + nativo(EnvioPendente::caminhoDe(temporario)) + u' ' + motivo
        + u". O arquivo e o registro foram mantidos como estão; "_s + fazer + u'.'};
}

DesfechoRecuperacao semBase(const QString &temporario, const QString &destino, const QString &motivo)
{
    return {u"A geração anterior do arquivo "_s + nativo(destino)
        + u" foi interrompida, e a base de dados não pôde dizer se os seus registros foram marcados como enviados ("_s
        + motivo + u"). O arquivo e o seu registro "_s + nativo(EnvioPendente::caminhoDe(temporario))
        + u" foram mantidos; a próxima geração tentará de novo."_s};
}

// Something named like a waiting file or its record that is not one to judge.
DesfechoRecuperacao alheio(const QString &caminho, const QString &motivo)
{
    return {u"O arquivo "_s + nativo(caminho) + u" tem o nome de um arquivo em espera de uma geração anterior, mas "_s
        + motivo + u". Foi deixado como está; informe o suporte."_s};
}

DesfechoRecuperacao removido(const QString &temporario, const QString &destino, const Lido &arquivo, const Lido &registro)
{
    RemoveSeAindaNomeia(temporario, arquivo);
    RemoveSeAindaNomeia(EnvioPendente::caminhoDe(temporario), registro);
    return {u"A geração anterior do arquivo "_s + nativo(destino)
        + u" foi interrompida antes de terminar e o arquivo não foi gravado. Gere-o novamente."_s};
}

// The marks stand: the file goes in place, unless the folder holds another file of its name. The
// copies the database lacks are stored only for a file that has its place, before it is moved, so
// that a failure leaves the file waiting for the next start to store them.
DesfechoRecuperacao colocado(const QString &temporario, const QString &destino, const Lido &arquivo,
    const Lido &registro, const EnvioPendente *envio, const QList<CopiaEnvio> &devidas)
{
    const QString inicio = u"A geração anterior foi interrompida antes de colocar o arquivo "_s + nativo(destino)
        + u" na pasta. Seus registros já estavam marcados como enviados"_s;
    const QString outro = inicio + u", mas a pasta já tem outro arquivo com esse nome, que não foi substituído. O arquivo da "
                                   u"geração interrompida foi mantido em "_s
        + nativo(temporario) + u" com o seu registro; informe o suporte."_s;
    const Lido la = LeSemSeguirLink(destino);
    if (la.estado != Lido::Ausente && (la.estado != Lido::Comum || la.bytes != arquivo.bytes))
        return {outro};
    QString copias;
    bool aviso = false;
    if (envio && !devidas.isEmpty()) {
        const FalhaCopias falha = guardaCopias(devidas, arquivo.bytes, *envio);
        if (falha.falhou) {
            const QString motivo = falha.motivo();
            copias = u" As cópias do arquivo, porém, não puderam ser guardadas na base de dados."_s
                + (motivo.isEmpty() ? QString() : u'\r' + motivo);
            aviso = true;
        } else {
            copias = u" As cópias do arquivo, que não tinham sido guardadas, foram guardadas na base de dados agora."_s;
        }
    }
    const QString caminhoRegistro = EnvioPendente::caminhoDe(temporario);
    if (la.estado == Lido::Comum) {
        RemoveSeAindaNomeia(temporario, arquivo);
        RemoveSeAindaNomeia(caminhoRegistro, registro);
        return {inicio + u", e o arquivo já estava na pasta."_s + copias, aviso};
    }
    const int erro = colocaSemSubstituir(temporario, destino, arquivo);
    if (erro == EEXIST)
        return {outro + copias};
    if ((erro == ENOSPC || erro == EDQUOT) && DesfechosExecucao::atual()) {
        // A full disk is the run's to tell, in its end box, and it stops the run: the file waits with
        // its record, and its copies, stored or not, are settled by the next start.
        DesfechosExecucao::registra({destino, Desfecho::GuardadoParaDepois, erro, MotivoFalhaGravacao(erro)});
        return {};
    }
    if (erro != 0)
        // The file stays under its temporary name with its record: the next run tries again.
        return {inicio + u", mas o arquivo não pôde ser colocado na pasta agora ("_s
            + (erro == ESTALE ? u"ele foi trocado na pasta"_s : MotivoFalhaGravacao(erro))
            + u"). A próxima geração tentará de novo."_s + copias};
    RemoveSeAindaNomeia(caminhoRegistro, registro);
    return {inicio + u": o arquivo foi colocado na pasta agora."_s + copias, aviso};
}

QString exercicioAberto()
{
    if (!DM->QrCliente.isOpen())
        DM->QrCliente.open();
    return DM->QrCliente.field(u"MEXER"_s).asString().trimmed();
}

struct Nome
{
    QString temporario;
    QString destino;
    QString base; // the kind: the file's name without its lot
    int lote = 0;
};

// A file with its record, or a record whose file is gone: judged by the database on the record's own
// marks. A record is committed when the lot holds on every mark of one of its records; records whose
// marks carry no lot (the liquidations of an execution file) never decide alone, since their flag and
// date could be another file's. A record unlocked since then does not undo the others'.
DesfechoRecuperacao comRegistro(const Nome &n, const Lido &arquivo, const Lido &registro, int entidade)
{
    const RegistroLido lido = LeRegistroEnvio(registro.bytes);
    const auto refutado = [&](const QString &motivo) {
        // A record alone is no file's: it is named as what it is.
        return arquivo.estado == Lido::Ausente
            ? alheio(EnvioPendente::caminhoDe(n.temporario), u"não é um registro que o programa aceite (ele "_s + motivo + u')')
            : mantido(n.temporario, n.destino, motivo);
    };
    if (!lido.envio)
        return refutado(lido.recusa);
    const EnvioPendente &e = *lido.envio;
    QList<Registro> rs = registros(e);
    if (const QString r = recusa(e, n.base, n.lote, rs.size()); !r.isEmpty())
        return refutado(r);
    if (e.entidade != entidade)
        return mantido(n.temporario, n.destino, u"é da entidade %1"_s.arg(e.entidade),
            u"eles serão tratados no início de uma geração dessa entidade"_s);
    if (QString::number(e.exercicio) != exercicioAberto())
        return mantido(n.temporario, n.destino, u"é do exercício %1"_s.arg(e.exercicio),
            u"eles serão tratados no início de uma geração desse exercício"_s);
    confirma(rs, e);
    const bool confirmado = std::any_of(rs.cbegin(), rs.cend(), [](const Registro &r) { return r.comLote && r.confirmado; });
    if (!confirmado && emCursoEmOutraEstacao(rs))
        return {};
    const bool doArquivo = arquivo.estado == Lido::Comum
        && QCryptographicHash::hash(arquivo.bytes, QCryptographicHash::Sha256).toHex() == lido.sha256;
    if (arquivo.estado == Lido::Ausente) {
        // The file was put in place or removed before its record went; or it was lost.
        const Lido noLugar = LeSemSeguirLink(n.destino);
        const bool colocado = noLugar.estado == Lido::Comum
            && QCryptographicHash::hash(noLugar.bytes, QCryptographicHash::Sha256).toHex() == lido.sha256;
        if (!confirmado || colocado) {
            RemoveSeAindaNomeia(EnvioPendente::caminhoDe(n.temporario), registro);
            return {};
        }
        return {u"Os registros do arquivo "_s + nativo(n.destino) + u" foram marcados como enviados no lote "_s
            + QString::number(e.lote) + u", mas o arquivo não está na pasta nem em espera. O seu registro "_s
            + nativo(EnvioPendente::caminhoDe(n.temporario)) + u" foi mantido; informe o suporte."_s};
    }
    if (!doArquivo)
        return mantido(n.temporario, n.destino, u"não corresponde ao conteúdo do arquivo"_s);
    if (!confirmado)
        return removido(n.temporario, n.destino, arquivo, registro);
    bool conflito = false;
    const QList<CopiaEnvio> devidas = copiasDevidas(e, rs, arquivo.bytes, conflito);
    if (conflito)
        return mantido(n.temporario, n.destino,
            u"descreve um arquivo cujo conteúdo não é o da cópia que a base de dados já guarda desse lote"_s);
    return colocado(n.temporario, n.destino, arquivo, registro, &e, devidas);
}

DesfechoRecuperacao recupera(const Nome &n, int entidade)
{
    WaitBox espera(u"Verificando arquivos pendentes..."_s);
    const QString caminhoRegistro = EnvioPendente::caminhoDe(n.temporario);
    const Lido arquivo = LeSemSeguirLink(n.temporario);
    if (arquivo.estado == Lido::Outro)
        return alheio(n.temporario, arquivo.recusa);
    const Lido registro = LeSemSeguirLink(caminhoRegistro, TamanhoMaximo);
    if (registro.estado == Lido::Outro)
        return arquivo.estado == Lido::Ausente ? alheio(caminhoRegistro, registro.recusa)
                                               : mantido(n.temporario, n.destino, registro.recusa);
    if (registro.estado == Lido::Ausente) {
        if (arquivo.estado == Lido::Ausente)
            return {};
        if (copiaGuardada(arquivo.bytes))
            return colocado(n.temporario, n.destino, arquivo, registro, nullptr, {});
        return {u"A geração anterior do arquivo "_s + nativo(n.destino) + u" foi interrompida e deixou o arquivo "_s
            + nativo(n.temporario)
            + u" sem o seu registro, e a base de dados não guarda esse conteúdo. O arquivo foi mantido como está; "
              u"informe o suporte."_s};
    }
    return comRegistro(n, arquivo, registro, entidade);
}

// Any failure keeps the file and its record: a database error is logged, and a lost connection
// attached again, so that the generation goes on.
DesfechoRecuperacao recuperaMantendo(const Nome &n, int entidade) noexcept
{
    try {
        try {
            return recupera(n, entidade);
        } catch (const db::ConnectionLost &perda) {
            const db::Error &e = perda.error();
            RegistraErroBanco(e);
            RecuperaDoErroBanco(e);
            return semBase(n.temporario, n.destino, TraduzErroBanco(e).mensagem);
        } catch (const db::Error &e) {
            RegistraErroBanco(e);
            RecuperaDoErroBanco(e);
            const TraducaoErroBanco t = TraduzErroBanco(e);
            return semBase(n.temporario, n.destino, t.categoria == CategoriaErroBanco::Outro ? TextoErroUsuario(e) : t.mensagem);
        } catch (const std::exception &e) {
            return semBase(n.temporario, n.destino, TextoErroUsuario(e));
        }
    } catch (...) {
        qCWarning(lcEnvio) << "recuperação interrompida de" << n.temporario << "por uma exceção desconhecida";
        return {u"A geração anterior do arquivo "_s + nativo(n.destino) + u" foi interrompida; o arquivo e o seu registro foram mantidos."_s};
    }
}

// The names the writer makes, whole: ".NAME_LTn.XML.XXXXXX" beside the file, and its record.
const QRegularExpression &NomeTemporario()
{
    static const QRegularExpression nome(u"\\A\\.((TRESKA4_[A-Za-z0-9_]+)_LT([0-9]{1,9})\\.XML)\\.[A-Za-z0-9]{6}("_s
        + QRegularExpression::escape(EnvioPendente::caminhoDe(QString())) + u")?\\z"_s);
    return nome;
}

} // namespace

void RecuperaEnviosPendentes(const QString &pasta, int entidade) noexcept
{
    try {
        const QDir dir(pasta);
        const QStringList nomes = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        // Each waiting file once, by its own name or its record's.
        QStringList vistos;
        QList<Nome> pendentes;
        for (const QString &nome : nomes) {
            const QRegularExpressionMatch m = NomeTemporario().match(nome);
            if (!m.hasMatch())
                continue;
            const QString temporario = dir.filePath(nome.chopped(m.captured(4).size()));
            if (vistos.contains(temporario) || ArquivoEnvio::emCurso(temporario))
                continue;
            vistos << temporario;
            pendentes.append({temporario, dir.filePath(m.captured(1)), m.captured(2), m.captured(3).toInt()});
        }
        QStringList textos;
        bool aviso = false;
        for (const Nome &n : std::as_const(pendentes)) {
            const DesfechoRecuperacao d = recuperaMantendo(n, entidade);
            if (d.texto.isEmpty())
                continue;
            textos << d.texto;
            aviso = aviso || d.aviso;
        }
        if (!textos.isEmpty())
            DialogService::show({TituloAtencao(), textos.join(u"\r\r"_s), {},
                aviso ? Dlg::Warning : Dlg::Information, Dlg::Ok, 0});
    } catch (...) {
        // What could not be looked at stays as it is for the next start; the log says so.
        qCWarning(lcEnvio) << "arquivos pendentes da pasta" << pasta << "não examinados: exceção desconhecida";
    }
}
