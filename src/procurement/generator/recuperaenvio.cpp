// The start's judgment of the files killed runs left waiting: every record and file read once without
// following links and with a bound, and judged only by what the database committed for the file's
// kind and lot. The record says whose file it is and which rows a live run holds; the bytes put in
// place are the stored copy's, never the folder's word.
#include "procurement/generator/enviopendente.h"
#include "procurement/generator/tiposarquivoenvio.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "io/arquivolido.h"
#include "io/gravaarquivo.h"
#include "shell/dialogservice.h"
#include "shell/falhaarquivo.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "ui/frmaguarde.h"
#include "ui/waitbox.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>
#include <optional>
#include <utility>

#include <cerrno>

using namespace Qt::StringLiterals;

using Lido = ArquivoLido;
using V = VereditoEnvio;

std::function<void()> AntesDeColocarPendente;

namespace {

Q_LOGGING_CATEGORY(lcEnvio, "treska.envio")

// Far above the record of a real file (50 records of a kind and their marks), and read in an instant.
constexpr qint64 TamanhoMaximo = 4 * 1024 * 1024;
// Far above any court file of one kind and lot; what is larger is nothing the program wrote.
constexpr qint64 TamanhoMaximoArquivo = 256 * 1024 * 1024;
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

// A mark of the record that names a row the way this kind's generator marks it: a table and column
// of the kind, the catalogue's key columns and numbers for their values. Only such a row is locked.
bool marcaDoTipo(const LinhaEnvio &l, const TipoArquivoEnvio &tipo)
{
    const QStringList chaves = ChavesEnvio(l.TABELA);
    if (chaves.isEmpty() || !tipo.marca(l))
        return false;
    const QStringList nomes{l.CHAVE, l.CHAVE2, l.CHAVE3};
    const QStringList valores{l.CHAVEVALOR, l.CHAVEVALOR2, l.CHAVEVALOR3};
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        const bool chave = i < chaves.size();
        if (nomes[i] != (chave ? chaves[i] : QString()) || (chave && !numeroInteiro(valores[i])))
            return false;
    }
    return true;
}

// Whether another station's transaction holds a row that one of `travas` (SELECT … WITH LOCK, with
// their values) locks: a run that has not ended holds every row it marks. Rows that cannot be locked
// (a view) tell nothing.
bool travadaEmOutraEstacao(const QList<std::pair<QString, QVariantMap>> &travas)
{
    if (travas.isEmpty())
        return false;
    db::Connection &conexao = DM->Conexao;
    // Rolled back at the end: it only tries the locks.
    db::Transaction transacao(conexao, db::Connection::NoWait);
    for (const auto &[sql, valores] : travas) {
        db::Query q(conexao, sql);
        q.bindAll(valores);
        try {
            for (q.open(); !q.eof(); q.next()) { }
        } catch (const db::Error &e) {
            if (e.isDeadlock() || e.isLockTimeout())
                return true;
            // Any other failure says nothing of a live run: the file stays, and the start tells why.
            throw;
        }
    }
    return false;
}

// Whether a run of another station holds the record's rows in a transaction it has not ended: its
// file waits under the temporary name from before its commit until the rename, and is not this
// start's to remove. That run holds every row of its file, so the first rows of each table tell.
bool emCursoEmOutraEstacao(const EnvioPendente &e, const TipoArquivoEnvio &tipo)
{
    QHash<QString, QList<qint64>> porTabela;
    QStringList ordem;
    for (const LinhaEnvio &l : e.marcas) {
        if (TipoMarca(l.TABELA, l.CAMPO) != TipoMarcaEnvio::Lote || !marcaDoTipo(l, tipo))
            continue;
        QList<qint64> &valores = porTabela[l.TABELA];
        if (valores.isEmpty())
            ordem << l.TABELA;
        if (valores.size() < ChavesPorTrava && !valores.contains(l.CHAVEVALOR.toLongLong()))
            valores << l.CHAVEVALOR.toLongLong();
    }
    QList<std::pair<QString, QVariantMap>> travas;
    for (const QString &tabela : std::as_const(ordem)) {
        const QList<qint64> &valores = porTabela[tabela];
        const QString chave = ChavesEnvio(tabela).first();
        QStringList marcadores;
        QVariantMap valoresPorNome;
        for (qsizetype i = 0; i < valores.size(); ++i) {
            marcadores << u":C"_s + QString::number(i);
            valoresPorNome.insert(u"C"_s + QString::number(i), valores[i]);
        }
        travas.append({u"SELECT "_s + chave + u" FROM "_s + tabela + u" WHERE "_s + chave + u" IN ("_s
                + marcadores.join(u", "_s) + u") WITH LOCK"_s,
            valoresPorNome});
    }
    return travadaEmOutraEstacao(travas);
}

// Without a record that reads, the rows of the file are not known: a run of the kind that has not
// ended holds rows of its tables still selected for sending ("X", as every station's reads see them
// until it commits), so those tell.
bool tipoEmCursoEmOutraEstacao(const TipoArquivoEnvio &tipo)
{
    QList<std::pair<QString, QVariantMap>> travas;
    for (const MarcaDoTipo &m : tipo.marcas) {
        const QStringList chaves = ChavesEnvio(m.tabela);
        if (chaves.isEmpty())
            continue;
        travas.append({u"SELECT "_s + chaves.first() + u" FROM "_s + m.tabela + u" WHERE "_s + m.envio().indicador
                + u" = 'X' WITH LOCK"_s,
            {}});
    }
    return travadaEmOutraEstacao(travas);
}

// What the database committed of the file of one kind and lot: whether rows hold the lot, and the
// bytes of the copies stored for those rows on their send date.
struct Comprometido
{
    bool marcado = false;
    std::optional<QByteArray> copia;
    bool divergentes = false; // the copies of the lot do not all hold the same bytes
};

QString chaveDeCopia(const QString &c1, const QString &c2, const QString &c3, const QDate &data)
{
    return c1.trimmed() + u'\n' + c2.trimmed() + u'\n' + c3.trimmed() + u'\n' + data.toString(Qt::ISODate);
}

// One statement per lot table, one per send date and one read of a copy, whatever the lot's size. The
// names are the kinds' own; the lot, the table of the copies and the dates are bound.
Comprometido comprometido(const TipoArquivoEnvio &tipo, int lote)
{
    Comprometido r;
    QSet<QString> procuradas;
    QList<QDate> datas;
    QStringList colunas;
    for (const QString &c : tipo.chavesCopia)
        colunas << MarcaDoTipo::em(c);
    // The kind's own rows of the lot, as its table tells them from other kinds' rows of that number.
    for (const MarcaDoTipo *l : tipo.lotes()) {
        db::Query q(DM->Conexao, u"SELECT "_s + colunas.join(u", "_s) + u", "_s + MarcaDoTipo::em(l->envio().data)
                + u" FROM "_s + l->de() + u" WHERE "_s + l->doLote());
        q.bind(u"LOTE"_s, lote);
        const int n = int(tipo.chavesCopia.size());
        for (q.open(); !q.eof(); q.next()) {
            r.marcado = true;
            QStringList chaves;
            for (int k = 0; k < n; ++k) {
                const db::Field f = q.field(k);
                if (tipo.chavesCopia[k] == tipo.colunaDataCopia)
                    chaves << (f.isNull() ? QString() : f.asDate().toString(u"dd.MM.yyyy"_s));
                else
                    chaves << f.asString();
            }
            const QDate data = q.field(n).isNull() ? QDate() : q.field(n).asDate();
            if (!data.isValid())
                continue;
            procuradas.insert(chaveDeCopia(chaves.value(0), chaves.value(1), chaves.value(2), data));
            if (!datas.contains(data))
                datas << data;
        }
    }
    // A record sent again the same day has the copies of both files under its key: its newest is this
    // lot's. The copies of one run hold the same bytes, so their sizes tell copies that differ.
    QHash<QString, std::pair<qint64, qint64>> escolhidas; // the newest copy of each record and its size
    for (const QDate &data : std::as_const(datas)) {
        db::Query q(DM->Conexao, u"SELECT CODIGO, CHAVE, CHAVE2, CHAVE3, OCTET_LENGTH(ARQUIVO) FROM TRESKA4_ARQUIVOS "
                                 "WHERE TABELA = :TABELA AND DATA = :DATA"_s);
        q.bind(u"TABELA"_s, tipo.copia);
        q.bind(u"DATA"_s, data);
        for (q.open(); !q.eof(); q.next()) {
            const QString chave
                = chaveDeCopia(q.field(1).asString(), q.field(2).asString(), q.field(3).asString(), data);
            if (!procuradas.contains(chave))
                continue;
            const qint64 codigo = q.field(0).asInt64();
            const qint64 tamanho = q.field(4).isNull() ? -1 : q.field(4).asInt64();
            const auto it = escolhidas.constFind(chave);
            if (it == escolhidas.constEnd() || it->first < codigo)
                escolhidas.insert(chave, {codigo, tamanho});
        }
    }
    if (escolhidas.isEmpty())
        return r;
    qint64 maisNova = -1;
    QSet<qint64> tamanhos;
    for (const auto &[codigo, tamanho] : std::as_const(escolhidas)) {
        maisNova = std::max(maisNova, codigo);
        tamanhos.insert(tamanho);
    }
    r.divergentes = tamanhos.size() > 1;
    db::Query q(DM->Conexao, u"SELECT ARQUIVO FROM TRESKA4_ARQUIVOS WHERE CODIGO = :CODIGO"_s);
    q.bind(u"CODIGO"_s, maisNova);
    q.open();
    if (!q.eof() && !q.field(0).isNull())
        r.copia = q.field(0).asBytes();
    return r;
}

// Whether `bytes` are a copy the database stores of the kind: the older file of a lot that was
// emptied by an unlock and sent again, which the run would have replaced.
bool copiaGuardadaDoTipo(const TipoArquivoEnvio &tipo, const QByteArray &bytes)
{
    if (!tipo.doTipo(bytes))
        return false;
    db::Query q(DM->Conexao, u"SELECT FIRST 1 CODIGO FROM TRESKA4_ARQUIVOS WHERE TABELA = :TABELA "
                             "AND OCTET_LENGTH(ARQUIVO) = :TAMANHO AND ARQUIVO = :ARQUIVO"_s);
    q.bind(u"TABELA"_s, tipo.copia);
    q.bind(u"TAMANHO"_s, qint64(bytes.size()));
    q.bind(u"ARQUIVO"_s, bytes);
    q.open();
    return !q.eof();
}

struct Nome
{
    QString temporario;
    QString destino;
    QString base; // the kind: the file's name without its lot
    int lote = 0;
};

JulgamentoEnvio julgamento(V veredito, const Nome &n, const QString &motivo = {})
{
    JulgamentoEnvio j;
    j.veredito = veredito;
    j.temporario = n.temporario;
    j.destino = n.destino;
    j.lote = n.lote;
    j.motivo = motivo;
    return j;
}

JulgamentoEnvio silencioso(V veredito, const Nome &n)
{
    JulgamentoEnvio j = julgamento(veredito, n);
    j.silencioso = true;
    return j;
}

// Something named like a waiting file or its record that is not one to judge.
JulgamentoEnvio alheio(const Nome &n, const QString &nomeado, const QString &motivo)
{
    JulgamentoEnvio j = julgamento(V::Alheio, n, motivo);
    j.nomeado = nomeado;
    return j;
}

// The waiting file that was read, found to hold the copy's bytes just before, is moved into the place
// of `antigo` (nothing, or the older file of that name); whatever the name led to when it moved, the
// place must then hold the copy's bytes. 0, or the system's error number (EEXIST; ESTALE when a name
// no longer points at the file read).
int moveOProprio(const Nome &n, const Lido &lido, const Lido &antigo, const QByteArray &copia)
{
    const int erro = MoveSobreArquivoLido(n.temporario, lido, n.destino, antigo);
    if (erro != 0)
        return erro;
    const QByteArray destino = QFile::encodeName(n.destino);
    if (!ContemExatamente(destino, copia)) {
        try {
            GravaNoNome(n.destino, copia, true);
        } catch (const FileCreateError &e) {
            return e.erro() != 0 ? e.erro() : EIO;
        }
    }
    return 0;
}

// The names the start removes, and the files that took one of them meanwhile and were left aside.
struct Remocoes
{
    QList<std::pair<QString, QString>> afastados;

    void remove(const QString &caminho, const Lido &lido)
    {
        const QString lado = RemoveSeAindaNomeia(caminho, lido);
        if (!lado.isEmpty())
            afastados.append({caminho, lado});
    }
    // A file left aside is told, also where the verdict itself tells nothing.
    JulgamentoEnvio &em(JulgamentoEnvio &j) const
    {
        j.afastados = afastados;
        if (!afastados.isEmpty())
            j.silencioso = false;
        return j;
    }
};

// The lot stands with its stored copy: the copy's bytes go in place, unless the folder holds another
// file of that name. The older file of a lot that an unlock emptied and a run sent again (bytes the
// database stores as a copy of the kind) is replaced, as the run would have replaced it. The waiting
// file is moved when it holds the copy's bytes; otherwise they are written from the database and the
// waiting file goes.
JulgamentoEnvio colocado(const Nome &n, const TipoArquivoEnvio &tipo, const Lido &arquivo, const Lido &registro,
    const QByteArray &copia)
{
    const QString caminhoRegistro = EnvioPendente::caminhoDe(n.temporario);
    bool proprio = arquivo.estado == Lido::Comum && arquivo.bytes == copia;
    const Lido la = LeSemSeguirLink(n.destino, TamanhoMaximoArquivo);
    Remocoes remocoes;
    if (la.estado == Lido::Comum && la.bytes == copia) {
        remocoes.remove(n.temporario, arquivo);
        remocoes.remove(caminhoRegistro, registro);
        JulgamentoEnvio j = julgamento(V::JaNoLugar, n);
        j.trocado = arquivo.estado != Lido::Ausente && !proprio;
        j.silencioso = arquivo.estado == Lido::Ausente;
        return remocoes.em(j);
    }
    if (la.estado == Lido::Outro || (la.estado == Lido::Comum && !copiaGuardadaDoTipo(tipo, la.bytes)))
        return julgamento(V::OutroNoLugar, n);
    if (AntesDeColocarPendente)
        AntesDeColocarPendente();
    int erro = 0;
    if (proprio) {
        if (!AindaNomeia(n.temporario, arquivo))
            erro = ESTALE;
        // Changed in place since it was read: never renamed into the place; the copy is written instead.
        else if (!ContemExatamente(QFile::encodeName(n.temporario), copia))
            proprio = false;
        else
            erro = moveOProprio(n, arquivo, la, copia);
    }
    if (!proprio && erro == 0)
        erro = SubstituiArquivoLido(n.destino, la, copia);
    if (erro == EEXIST)
        return julgamento(V::OutroNoLugar, n);
    if (erro != 0) {
        const DesfechoArquivo espera{n.destino, Desfecho::GuardadoParaDepois, erro, MotivoFalhaGravacao(erro)};
        if (FalhaEncerraExecucao(espera) && DesfechosExecucao::atual()) {
            // The run's end box tells it, and the run stops there: the file waits with its record for
            // the next start.
            DesfechosExecucao::registra(espera);
            return silencioso(V::NaoColocadoAgora, n);
        }
        // The file stays under its temporary name with its record: the next run tries again. A name that
        // no longer points at the file read is the waiting file's or its place's.
        QString motivo = MotivoFalhaGravacao(erro);
        if (erro == ESTALE)
            motivo = arquivo.estado == Lido::Comum && !AindaNomeia(n.temporario, arquivo)
                ? u"ele foi trocado na pasta"_s
                : u"outro arquivo tomou o seu lugar na pasta"_s;
        return julgamento(V::NaoColocadoAgora, n, motivo);
    }
    if (!proprio)
        remocoes.remove(n.temporario, arquivo);
    remocoes.remove(caminhoRegistro, registro);
    JulgamentoEnvio j = julgamento(V::Colocado, n);
    j.trocado = arquivo.estado != Lido::Ausente && !proprio;
    return remocoes.em(j);
}

QString exercicioAberto()
{
    if (!DM->QrCliente.isOpen())
        DM->QrCliente.open();
    return DM->QrCliente.field(u"MEXER"_s).asString().trimmed();
}

// Nothing of the lot was committed, so nothing was sent: the file and its record go, whatever they say.
JulgamentoEnvio removido(const Nome &n, const Lido &arquivo, const Lido &registro)
{
    Remocoes remocoes;
    remocoes.remove(n.temporario, arquivo);
    remocoes.remove(EnvioPendente::caminhoDe(n.temporario), registro);
    JulgamentoEnvio j = arquivo.estado == Lido::Ausente ? silencioso(V::Removido, n) : julgamento(V::Removido, n);
    return remocoes.em(j);
}

// What the database committed of the name's kind and lot: rows of the kind that hold the lot and the
// copy stored for them on their send date. `envio`, when the record reads, tells which rows a live run
// of another station would hold; without it, the kind's rows selected for sending tell.
JulgamentoEnvio peloBanco(const Nome &n, const TipoArquivoEnvio &tipo, const Lido &arquivo, const Lido &registro,
    const EnvioPendente *envio)
{
    const Comprometido c = comprometido(tipo, n.lote);
    if (!c.marcado) {
        if (envio ? emCursoEmOutraEstacao(*envio, tipo) : tipoEmCursoEmOutraEstacao(tipo))
            return silencioso(V::EmCurso, n);
        return removido(n, arquivo, registro);
    }
    if (c.divergentes)
        return julgamento(V::CopiasDivergentes, n);
    if (!c.copia)
        // Only the stored copy says what was sent: the folder's bytes attest nothing.
        return julgamento(V::SemCopia, n);
    if (!tipo.doTipo(*c.copia))
        // Kinds that number their files in one lot column: this lot is another kind's file.
        return julgamento(V::CopiaDeOutroTipo, n);
    return colocado(n, tipo, arquivo, registro, *c.copia);
}

// A waiting file with its record, or a record whose file is gone. The record tells whose run it was
// (its entity and exercise) and which rows that run holds while it lives; whether the file was sent,
// and what it holds, only the database tells.
JulgamentoEnvio comRegistro(const Nome &n, const Lido &arquivo, const Lido &registro, int entidade)
{
    const QString caminhoRegistro = EnvioPendente::caminhoDe(n.temporario);
    const RegistroLido lido = LeRegistroEnvio(registro.bytes);
    const TipoArquivoEnvio *tipo = TipoArquivoEnvioDe(n.base);
    const auto refutado = [&](const QString &motivo) {
        // A record alone is no file's: it is named as what it is.
        return arquivo.estado == Lido::Ausente
            ? alheio(n, caminhoRegistro, u"não é um registro que o programa aceite (ele "_s + motivo + u')')
            : julgamento(V::RegistroRecusado, n, motivo);
    };
    if (!lido.envio) {
        // A record that does not read (a kill inside its write, a power loss, a damaged share) says
        // nothing; its name tells the kind and lot, and the database whether that lot was sent.
        if (lido.ilegivel && tipo)
            return peloBanco(n, *tipo, arquivo, registro, nullptr);
        return refutado(lido.recusa);
    }
    const EnvioPendente &e = *lido.envio;
    if (e.entidade != entidade)
        return julgamento(V::OutraEntidade, n, QString::number(e.entidade));
    if (QString::number(e.exercicio) != exercicioAberto())
        return julgamento(V::OutroExercicio, n, QString::number(e.exercicio));
    if (!tipo)
        return refutado(u"é de um tipo de arquivo que o programa não gera ("_s + curto(n.base) + u')');
    return peloBanco(n, *tipo, arquivo, registro, &e);
}

JulgamentoEnvio recupera(const Nome &n, int entidade)
{
    WaitBox espera(u"Verificando arquivos pendentes..."_s);
    const QString caminhoRegistro = EnvioPendente::caminhoDe(n.temporario);
    // A live run, at this station or another, holds its record locked: the file is its own.
    const TravaEspera trava(caminhoRegistro);
    if (trava.emUso())
        return silencioso(V::EmCurso, n);
    // The record first, as the writer writes it first.
    const Lido registro = LeSemSeguirLink(caminhoRegistro, TamanhoMaximo);
    const Lido arquivo = LeSemSeguirLink(n.temporario, TamanhoMaximoArquivo);
    if (arquivo.estado == Lido::Outro)
        return alheio(n, n.temporario, arquivo.recusa);
    const QString recusa = registro.estado == Lido::Comum && !trava.sobre(registro) ? u"foi trocado enquanto era lido"_s
                                                                                    : registro.recusa;
    if (registro.estado == Lido::Outro || !recusa.isEmpty())
        return arquivo.estado == Lido::Ausente ? alheio(n, caminhoRegistro, recusa)
                                               : julgamento(V::RegistroRecusado, n, recusa);
    if (registro.estado == Lido::Ausente) {
        if (arquivo.estado == Lido::Ausente)
            return silencioso(V::Removido, n);
        // The writer writes the record first: a file without one is no run's, and never goes in place.
        return julgamento(V::SemRegistro, n);
    }
    return comRegistro(n, arquivo, registro, entidade);
}

// Any failure keeps the file and its record: a database error is logged, and a lost connection
// attached again, so that the generation goes on; `perdida` tells the loss, which ends the start.
JulgamentoEnvio recuperaMantendo(const Nome &n, int entidade, bool &perdida) noexcept
{
    try {
        try {
            return recupera(n, entidade);
        } catch (const db::ConnectionLost &perda) {
            const db::Error &e = perda.error();
            perdida = true;
            RegistraErroBanco(e);
            RecuperaDoErroBanco(e);
            return julgamento(V::SemBase, n, TraduzErroBanco(e).mensagem);
        } catch (const db::Error &e) {
            RegistraErroBanco(e);
            RecuperaDoErroBanco(e);
            const TraducaoErroBanco t = TraduzErroBanco(e);
            return julgamento(
                V::SemBase, n, t.categoria == CategoriaErroBanco::Outro ? TextoErroUsuario(e) : t.mensagem);
        } catch (const std::exception &e) {
            qCWarning(lcEnvio) << "recuperação de" << n.temporario << "interrompida:" << e.what();
            return julgamento(V::SemBase, n, TextoErroUsuario(e));
        }
    } catch (...) {
        qCWarning(lcEnvio) << "recuperação interrompida de" << n.temporario << "por uma exceção desconhecida";
        return julgamento(V::SemBase, n);
    }
}

// The names the writer makes, whole: ".NAME_LTn.XML.XXXXXX" beside the file, and its record.
const QRegularExpression &NomeTemporario()
{
    static const QRegularExpression nome(u"\\A\\.((TRESKA4_[A-Za-z0-9_]+)_LT([0-9]{1,9})\\.XML)\\.[A-Za-z0-9]{6}("_s
        + QRegularExpression::escape(EnvioPendente::caminhoDe(QString())) + u")?\\z"_s);
    return nome;
}

// Names like those, their lot written otherwise ("_lt1", "_LT1 ", "_LT-1", "_LT0001"): never the
// program's, and named so that nobody takes one for a file the start judged.
const QRegularExpression &NomeParecido()
{
    static const QRegularExpression nome(u"\\A\\.((TRESKA4_.*)_LT(.*)\\.XML)\\.[A-Za-z0-9]{6}("_s
            + QRegularExpression::escape(EnvioPendente::caminhoDe(QString())) + u")?\\z"_s,
        QRegularExpression::CaseInsensitiveOption);
    return nome;
}

// Why a name like a waiting file's is not one to judge, with the name of its lot's file where the lot
// reads as a number.
QString loteEscritoDeOutroModo(const QString &base, const QString &lote)
{
    static const QRegularExpression numero(u"\\A[0-9]{1,9}\\z"_s);
    const QString texto = lote.trimmed();
    const TipoArquivoEnvio *tipo = TipoArquivoEnvioDe(base.toUpper());
    QString r = u"o número do seu lote não está escrito como o programa o escreve"_s;
    if (numero.match(texto).hasMatch() && texto.toInt() > 0)
        r += u" (o arquivo desse lote se chama "_s + (tipo ? tipo->base : base) + u"_LT"_s
            + QString::number(texto.toInt()) + u".XML)"_s;
    return r;
}

// The paragraph of the verdict itself.
QString textoDoVeredito(const JulgamentoEnvio &j)
{
    const QString destino = nativo(j.destino);
    const QString registro = nativo(EnvioPendente::caminhoDe(j.temporario));
    const QString inicio = u"A geração anterior foi interrompida antes de colocar o arquivo "_s + destino
        + u" na pasta. Seus registros já estavam marcados como enviados"_s;
    const QString trocado = j.trocado
        ? u" O arquivo em espera não tinha o conteúdo que a base de dados guarda desse lote: foi colocada na pasta a "
          u"cópia guardada, e o arquivo em espera foi removido."_s
        : QString();
    const QString marcados = u"Os registros do arquivo "_s + destino + u" foram marcados como enviados no lote "_s;
    const QString lote = QString::number(j.lote);
    const QString mantidos = u". O arquivo em espera e o seu registro "_s + registro
        + u" foram mantidos como estão; informe o suporte."_s;
    // A record refused, as one that does not read: nothing is removed on its word.
    const auto mantido = [&](const QString &motivo, const QString &fazer) {
        return u"A geração anterior do arquivo "_s + destino + u" foi interrompida e o seu registro "_s + registro + u' '
            + motivo + u". O arquivo e o registro foram mantidos como estão; "_s + fazer + u'.';
    };
    switch (j.veredito) {
    case V::Colocado:
        return inicio + u": o arquivo foi colocado na pasta agora."_s + trocado;
    case V::JaNoLugar:
        return inicio + u", e o arquivo já estava na pasta."_s + trocado;
    case V::Removido:
        return u"A geração anterior do arquivo "_s + destino
            + u" foi interrompida antes de terminar e o arquivo não foi gravado. Gere-o novamente."_s;
    case V::OutroNoLugar:
        return inicio + u", mas a pasta já tem outro arquivo com esse nome, que não foi substituído. O arquivo da "
                        u"geração interrompida foi mantido em "_s
            + nativo(j.temporario) + u" com o seu registro; informe o suporte."_s;
    case V::NaoColocadoAgora:
        return inicio + u", mas o arquivo não pôde ser colocado na pasta agora ("_s + j.motivo
            + u"). A próxima geração tentará de novo."_s;
    case V::SemCopia:
        return marcados + lote + u", mas a base de dados não guarda a cópia desse lote, e só ela diz o conteúdo do arquivo"_s
            + mantidos;
    case V::CopiasDivergentes:
        return marcados + lote + u", mas as cópias desse lote guardadas na base de dados não são iguais entre si"_s
            + mantidos;
    case V::CopiaDeOutroTipo:
        return marcados + lote + u", mas a cópia desse lote guardada na base de dados é de outro tipo de arquivo"_s
            + mantidos;
    case V::SemRegistro:
        return u"A geração anterior do arquivo "_s + destino + u" foi interrompida e deixou o arquivo "_s
            + nativo(j.temporario) + u" sem o seu registro. O arquivo foi mantido como está; informe o suporte."_s;
    case V::RegistroRecusado:
        return mantido(j.motivo, u"informe o suporte"_s);
    case V::OutraEntidade:
        return mantido(u"é da entidade "_s + j.motivo, u"eles serão tratados no início de uma geração dessa entidade"_s);
    case V::OutroExercicio:
        return mantido(u"é do exercício "_s + j.motivo, u"eles serão tratados no início de uma geração desse exercício"_s);
    case V::Alheio:
        return u"O arquivo "_s + nativo(j.nomeado) + u" tem o nome de um arquivo em espera de uma geração anterior, mas "_s
            + j.motivo + u". Foi deixado como está; informe o suporte."_s;
    case V::SemBase:
        if (j.motivo.isEmpty())
            return u"A geração anterior do arquivo "_s + destino + u" foi interrompida; o arquivo e o seu registro foram mantidos."_s;
        return u"A geração anterior do arquivo "_s + destino
            + u" foi interrompida, e a base de dados não pôde dizer se os seus registros foram marcados como enviados ("_s
            + j.motivo + u"). O arquivo e o seu registro "_s + registro + u" foram mantidos; a próxima geração tentará de novo."_s;
    case V::EmCurso:
        return {};
    }
    return {};
}

} // namespace

QString TextoJulgamento(const JulgamentoEnvio &j)
{
    if (j.silencioso)
        return {};
    QString texto = textoDoVeredito(j);
    for (const auto &[nome, lado] : j.afastados)
        texto += u" Enquanto "_s + nativo(nome) + u" era removido, outro arquivo tomou esse nome; ele não pôde voltar a "
                 u"ele, porque um terceiro arquivo o tomou em seguida, e foi deixado em "_s
            + nativo(lado) + u"; informe o suporte."_s;
    return texto;
}

bool JulgamentoPedeCuidado(const JulgamentoEnvio &j)
{
    if (!j.afastados.isEmpty())
        return true;
    if (j.veredito == V::Colocado || j.veredito == V::JaNoLugar)
        return j.trocado;
    return true;
}

QList<JulgamentoEnvio> RecuperaEnviosPendentes(const QString &pasta, int entidade) noexcept
{
    QList<JulgamentoEnvio> julgados;
    try {
        const QDir dir(pasta);
        const QStringList nomes = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        // Each waiting file once, by its own name or its record's.
        QStringList vistos;
        QList<Nome> pendentes;
        for (const QString &nome : nomes) {
            const QRegularExpressionMatch m = NomeTemporario().match(nome);
            const QRegularExpressionMatch parecido = m.hasMatch() ? m : NomeParecido().match(nome);
            if (!parecido.hasMatch())
                continue;
            const QString temporario = dir.filePath(nome.chopped(parecido.captured(4).size()));
            if (vistos.contains(temporario) || TemporarioEmCurso(QFile::encodeName(temporario)))
                continue;
            vistos << temporario;
            const Nome n{temporario, dir.filePath(parecido.captured(1)), parecido.captured(2),
                m.hasMatch() ? m.captured(3).toInt() : 0};
            // The run names lot 2 "LT2", never "LT02", "lt2" or "LT2 ": another spelling would put the lot
            // in the court's folder under a second name.
            if (!m.hasMatch() || m.captured(3) != QString::number(n.lote)) {
                julgados << alheio(n, dir.filePath(nome), loteEscritoDeOutroModo(parecido.captured(2), parecido.captured(3)));
                continue;
            }
            pendentes.append(n);
        }
        bool perdida = false;
        for (const Nome &n : std::as_const(pendentes)) {
            julgados << recuperaMantendo(n, entidade, perdida);
            // Without its connection the start tells nothing more: the files left wait for the next.
            if (perdida)
                break;
        }
        // The claims of the copies of a killed run, whatever became of its file.
        if (!perdida)
            DM->RemoveReservasAbandonadas();
        QStringList textos;
        bool aviso = false;
        for (const JulgamentoEnvio &j : std::as_const(julgados)) {
            const QString texto = TextoJulgamento(j);
            if (texto.isEmpty())
                continue;
            textos << texto;
            aviso = aviso || JulgamentoPedeCuidado(j);
        }
        if (!textos.isEmpty())
            DialogService::show({TituloAtencao(), textos.join(u"\r\r"_s), {},
                aviso ? Dlg::Warning : Dlg::Information, Dlg::Ok, 0});
    } catch (...) {
        // What could not be looked at stays as it is for the next start; the log says so.
        qCWarning(lcEnvio) << "arquivos pendentes da pasta" << pasta << "não examinados: exceção desconhecida";
    }
    return julgados;
}
