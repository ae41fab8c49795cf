/*
 * Sorts database errors into categories, gives each a Portuguese message, and shows, logs or
 * recovers from the error. An error object is tried by its driver codes first and then by rules on
 * its text; both ways end in TraducaoDaCategoria, which builds the message. Some functions return
 * the text for callers with their own box, while MostraErroBanco and TrataErroBanco use the common
 * box of mostra. RecuperaDoErroBanco acts on DM->Conexao. In the messages "\r" parts the lines,
 * and several functions here cut a text at it.
 */
#include "shell/trataerrobanco.h"

#include "db/connection.h"
#include "db/error.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"

#include <QLoggingCategory>

#include <QRegularExpression>

namespace {

Q_LOGGING_CATEGORY(lcBanco, "treska.banco")

bool contem(const QString &texto, std::initializer_list<const char *> trechos)
{
    // The pieces are read as Latin-1, so they have to stay plain ASCII: an accented letter from a
    // UTF-8 source would count as two characters and never match. A test for accented text uses
    // QStringLiteral instead.
    for (const char *t : trechos) {
        if (texto.contains(QLatin1String(t), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QString EntreParenteses(const QString &textoBiblioteca)
{
    QString t = textoBiblioteca;
    // The data layer's Portuguese first line is the message itself, not part of the library's text.
    if (t.startsWith(QLatin1String("O servidor de banco de dados")))
        t = t.section(QLatin1Char('\r'), 1);
    // Line breaks and runs of spaces shrink to one space: "a\r\n  b" gives "(a b)". If the first
    // line dropped above was the whole text, the result is "()".
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QLatin1Char('(') + t.simplified() + QLatin1Char(')');
}

QString TituloErroBanco()
{
    return QStringLiteral("Erro na Base de Dados");
}

// erro goes into the message only for ServidorSemResposta, BaseInvalida, BaseBloqueada and Outro;
// the other categories have a fixed text. Only BaseEmUso has no second line.
TraducaoErroBanco TraducaoDaCategoria(CategoriaErroBanco categoria, const QString &erro)
{
    using C = CategoriaErroBanco;
    const QString r = QStringLiteral("\r");
    // There is no default branch, so a compiler that checks enum switches can point out a new
    // category that has no case yet.
    switch (categoria) {
    case C::ChavePrimaria:
        return {categoria, QStringLiteral("Registro já cadastrado!") + r
                               + QStringLiteral("Já existe um registro com esta chave na base de dados.")};
    case C::ChaveEstrangeira:
        return {categoria, QStringLiteral("Este registro está relacionado a outra tabela!") + r
                               + QStringLiteral("Não é possível gravar ou excluir um registro que outro utiliza ou de que depende.")};
    case C::Restricao:
        return {categoria, QStringLiteral("O registro não atende a uma restrição da base de dados!") + r
                               + QStringLiteral("Verifique os valores informados.")};
    case C::ValorObrigatorio:
        return {categoria, QStringLiteral("Campo obrigatório sem valor!") + r
                               + QStringLiteral("Preencha todos os campos obrigatórios e tente novamente.")};
    case C::EstruturaInexistente:
        return {categoria, QStringLiteral("A estrutura da base de dados está desatualizada (tabela ou campo inexistente).") + r
                               + QStringLiteral("Atualize as definições das tabelas do sistema executando o VORDEX.")};
    case C::Deadlock:
        return {categoria, QStringLiteral("O registro está sendo alterado por outro usuário (deadlock)!") + r
                               + QStringLiteral("A operação foi desfeita. Aguarde alguns instantes e tente novamente.")};
    case C::RegistroEmUso:
        return {categoria, QStringLiteral("Registro em uso por outro usuário!") + r
                               + QStringLiteral("A espera pela liberação terminou e a operação foi desfeita. Tente novamente em alguns instantes.")};
    case C::BaseEmUso:
        return {categoria, QStringLiteral("O banco de dados já está aberto por outro programa (talvez outra cópia do Treska).")};
    case C::ConexaoPerdida:
        return {categoria, QStringLiteral("A conexão com a base de dados foi perdida!") + r
                               + QStringLiteral("Verifique a rede e o servidor e tente novamente.")};
    case C::ServidorSemResposta: {
        // The data layer names the host in the first line.
        const QString primeira = erro.section(QLatin1Char('\r'), 0, 0).trimmed();
        // An error placed here by its code may carry other wording; it then gets the general
        // sentence without a host.
        return {categoria, (primeira.startsWith(QLatin1String("O servidor de banco de dados"))
                                   ? primeira
                                   : QStringLiteral("O servidor de banco de dados não responde."))
                               + r
                               + QStringLiteral("Verifique se o servidor está ligado e se a rede o alcança e "
                                                "tente novamente.")};
    }
    case C::BaseInexistente:
        return {categoria, QStringLiteral("O arquivo da base de dados não foi encontrado!") + r
                               + QStringLiteral("Verifique no PLAV.INI o ano do exercício (\"ano\") e a pasta das "
                                                "bases (\"CAMINHO\") e se o arquivo está nessa pasta.")};
    case C::BaseInvalida: {
        // The engine names the file it read: "file X is not a valid database", "... for file "X"".
        static const QRegularExpression arquivo(
            QStringLiteral("for file \"([^\"\\r\\n]+)\"|file \"?([^\"\\r\\n]+?)\"? is not a valid database"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = arquivo.match(erro);
        // Each alternative of the pattern has its own group and only the matching one is filled,
        // so joining both gives the name for either wording. "file /d/X.FDB is not a valid
        // database" fills the second group with "/d/X.FDB".
        const QString nome = m.hasMatch() ? m.captured(1) + m.captured(2) : QString();
        return {categoria, (nome.isEmpty() ? QStringLiteral("O arquivo da base de dados")
                                           : QStringLiteral("O arquivo \"%1\"").arg(nome))
                               + QStringLiteral(" não é uma base de dados Firebird: está danificado ou é de outro "
                                                "programa!")
                               + r
                               + QStringLiteral("Verifique no PLAV.INI o ano do exercício (\"ano\") e a pasta das "
                                                "bases (\"CAMINHO\"), que dizem qual arquivo é aberto, ou restaure a "
                                                "base de uma cópia de segurança.")};
    }
    case C::ValorGrandeDemais:
        return {categoria, QStringLiteral("Um valor é maior do que o campo que o recebe (um texto longo demais ou um "
                                          "número fora do limite)!")
                               + r
                               + QStringLiteral("A operação não foi concluída. Verifique os valores informados ou "
                                                "gravados; se estiverem corretos, informe o suporte.")};
    case C::SemPermissao:
        return {categoria, QStringLiteral("Sem permissão para gravar na base de dados!") + r
                               + QStringLiteral("O arquivo da base está somente leitura ou o usuário não tem direito "
                                                "de gravação nele: peça a liberação ao responsável pela rede e tente "
                                                "novamente.")};
    case C::BaseBloqueada:
        // The block's text names who blocked the database and why; the user needs both.
        return {categoria, QStringLiteral("A base de dados está bloqueada para manutenção!") + r
                               + erro.trimmed() + r
                               + QStringLiteral("Aguarde a liberação pelo responsável e tente novamente.")};
    case C::Outro:
        break;
    }
    // Three parts separated by "\r": headline, advice, and the original text flattened to one
    // line. TextoErroComDetalhe relies on this order when it keeps the first two parts, so a
    // change here has to be made there too.
    return {C::Outro, QStringLiteral("Ocorreram Problemas...") + r
                          + QStringLiteral("A operação não foi concluída. Tente novamente; se o erro continuar, "
                                           "informe o suporte.")
                          + r + EntreParenteses(erro)};
}

TraducaoErroBanco TraduzErroBanco(const QString &erro)
{
    using C = CategoriaErroBanco;
    // Order matters: the key texts all contain "constraint". A lost connection is told by the data
    // layer's codes alone (see the db::Error overload), never by a text.
    // The data layer's own first line names the server; the network text after it is only the cause.
    if (erro.startsWith(QLatin1String("O servidor de banco de dados")) && erro.contains(QStringLiteral("não responde")))
        return TraducaoDaCategoria(C::ServidorSemResposta, erro);
    if (contem(erro, {"PRIMARY or UNIQUE KEY", "unique key", "primary key", "duplicate value",
                      "attempt to store duplicate"}))
        return TraducaoDaCategoria(C::ChavePrimaria, erro);
    if (contem(erro, {"FOREIGN KEY"}))
        return TraducaoDaCategoria(C::ChaveEstrangeira, erro);
    if (contem(erro, {"constraint"}))
        return TraducaoDaCategoria(C::Restricao, erro);
    // Stands after the constraint rule, so a text that reports a missing value but also says
    // "constraint" is told as Restricao.
    if (contem(erro, {"*** null ***", "validation error for column", "cannot be null",
                      "must have a value", "requires a value"}))
        return TraducaoDaCategoria(C::ValorObrigatorio, erro);
    // Both halves have to stand on the same line: "column NOME not found" matches, but "column" on
    // one line and "not found" on the next does not. The stem "encontrad" covers both the
    // masculine and the feminine ending.
    static const QRegularExpression campoInexistente(
        QStringLiteral("(field|column|table|campo|tabela)\\b[^\\r\\n]*\\b(not found|n[ãa]o encontrad)"),
        QRegularExpression::CaseInsensitiveOption);
    if (contem(erro, {"Table unknown", "Column unknown", "Procedure unknown", "Function unknown"})
        || campoInexistente.match(erro).hasMatch())
        return TraducaoDaCategoria(C::EstruturaInexistente, erro);
    if (contem(erro, {"Database already opened with engine instance"}))
        return TraducaoDaCategoria(C::BaseEmUso, erro);
    if (contem(erro, {"read-write access to database", "read-only database"}))
        return TraducaoDaCategoria(C::SemPermissao, erro);
    if (contem(erro, {"is not a valid database", "File size is less than expected"}))
        return TraducaoDaCategoria(C::BaseInvalida, erro);
    // A failed open is split by the reason given in the same text: a refused permission means the
    // user lacks the right to the file, and any other reason is told as a file that was not found.
    if (contem(erro, {"Error while trying to open file", "I/O error during \"open\""}))
        return TraducaoDaCategoria(
            contem(erro, {"Permission denied", "Access is denied"}) ? C::SemPermissao : C::BaseInexistente, erro);
    // Comes before the deadlock rule, so a text that names both a time-out and a deadlock is told
    // as RegistroEmUso.
    if (contem(erro, {"lock time-out on wait transaction"}))
        return TraducaoDaCategoria(C::RegistroEmUso, erro);
    if (contem(erro, {"deadlock", "lock conflict", "update conflicts with concurrent update",
                      "concurrent transaction"}))
        return TraducaoDaCategoria(C::Deadlock, erro);
    // The file path stands between the two words, so a fixed substring would not do: "database
    // /d/X.FDB shutdown" matches.
    static const QRegularExpression baseEncerrada(QStringLiteral("database\\b[^\\r\\n]*\\bshutdown"),
        QRegularExpression::CaseInsensitiveOption);
    // The last piece stops before the cedilla because contem takes ASCII pieces only.
    if (baseEncerrada.match(erro).hasMatch() || contem(erro, {"database is locked", "bloqueada para manuten"}))
        return TraducaoDaCategoria(C::BaseBloqueada, erro);
    // Whatever no rule recognises ends here, an empty text included.
    return TraducaoDaCategoria(C::Outro, erro);
}

// ConexaoPerdida and ValorGrandeDemais come only from this overload; the text rules never give
// them. A caller that passes just the message therefore loses these two categories.
TraducaoErroBanco TraduzErroBanco(const db::Error &erro)
{
    using C = CategoriaErroBanco;
    // The codes of the driver first; the text rules cover what they do not tell apart.
    if (erro.isServerNotAnswering())
        return TraducaoDaCategoria(C::ServidorSemResposta, erro.message());
    if (erro.isConnectionLost())
        return TraducaoDaCategoria(C::ConexaoPerdida, erro.message());
    if (erro.isUniqueViolation())
        return TraducaoDaCategoria(C::ChavePrimaria, erro.message());
    if (erro.isForeignKeyViolation())
        return TraducaoDaCategoria(C::ChaveEstrangeira, erro.message());
    // An error that answers yes to both lock tests is told as RegistroEmUso, the same precedence
    // as in the text rules.
    if (erro.isLockTimeout())
        return TraducaoDaCategoria(C::RegistroEmUso, erro.message());
    if (erro.isDeadlock())
        return TraducaoDaCategoria(C::Deadlock, erro.message());
    if (erro.isUnknownTable() || erro.isUnknownColumn())
        return TraducaoDaCategoria(C::EstruturaInexistente, erro.message());
    // By its codes only: a step that names the record it was writing carries the engine's text inside
    // its own message, which stays its box's words.
    if (erro.isValueOutOfRange())
        return TraducaoDaCategoria(C::ValorGrandeDemais, erro.message());
    // Categories without a code test above, such as a missing file, a damaged database or a
    // missing value, are still found by their words.
    return TraduzErroBanco(erro.message());
}

namespace {

// An Outro message already holds the original text, so its detail stays empty and the box is an
// error; a recognised category is a warning with the original as detail. The result is true in
// every case and says nothing about the user's answer.
bool mostra(const TraducaoErroBanco &t, const QString &mensagem)
{
    DialogRequest request;
    request.caption = TituloErroBanco();
    request.text = t.mensagem;
    request.detail = t.categoria == CategoriaErroBanco::Outro ? QString() : mensagem;
    request.type = t.categoria == CategoriaErroBanco::Outro ? Dlg::Error : Dlg::Warning;
    request.buttons = Dlg::Ok;
    request.defaultButton = Dlg::Ok;
    DialogService::show(request);
    return true;
}

} // namespace

QString TextoErroUsuario(const std::exception &erro)
{
    // The cast keeps the driver codes in use: a db::Error goes to the overload that reads them,
    // while another exception is judged by what() alone.
    if (const auto *banco = dynamic_cast<const db::Error *>(&erro)) {
        const TraducaoErroBanco t = TraduzErroBanco(*banco);
        // The layer's own failures (a usage, a conversion) are already said in Portuguese.
        if (t.categoria == CategoriaErroBanco::Outro && banco->kind() != db::Error::Kind::Database)
            return banco->message();
        // This message already ends with the original in parentheses; going on to the line below
        // would show it twice.
        if (t.categoria == CategoriaErroBanco::Outro)
            return t.mensagem;
        return t.mensagem + QLatin1Char('\r') + EntreParenteses(banco->message());
    }
    const QString texto = QString::fromUtf8(erro.what());
    const TraducaoErroBanco t = TraduzErroBanco(texto);
    // An unrecognised text from outside the data layer comes back bare, without the "Ocorreram
    // Problemas..." headline, since it can be one of the system's own messages.
    if (t.categoria == CategoriaErroBanco::Outro)
        return texto;
    return t.mensagem + QLatin1Char('\r') + EntreParenteses(texto);
}

TextoComDetalhe TextoErroComDetalhe(const std::exception &erro)
{
    const auto *banco = dynamic_cast<const db::Error *>(&erro);
    // Only a failure of the layer itself that no rule places returns from inside this block. One
    // that a rule does recognise goes on to the common path and gets its translated message with
    // the original as detail.
    if (banco && banco->kind() != db::Error::Kind::Database) {
        const TraducaoErroBanco t = TraduzErroBanco(*banco);
        if (t.categoria == CategoriaErroBanco::Outro)
            return { banco->message(), {} };
    }
    const QString original = banco ? banco->message() : QString::fromUtf8(erro.what());
    const TraducaoErroBanco t = banco ? TraduzErroBanco(*banco) : TraduzErroBanco(original);
    if (t.categoria != CategoriaErroBanco::Outro)
        return { t.mensagem, original };
    // Only Outro is left from here on. A plain exception keeps its own text; an engine error keeps
    // parts 0 and 1 of the message, headline and advice, and loses the third, which would repeat
    // the detail.
    if (!banco)
        return { original, {} };
    // The general message without the engine's words, which go to the detail.
    return { t.mensagem.section(QLatin1Char('\r'), 0, 1), original };
}

// With only a text there are no codes to log, and the connection is left alone; a caller that
// holds the db::Error gets both from the other overload.
bool TrataErroBanco(const QString &mensagem)
{
    return mostra(TraduzErroBanco(mensagem), mensagem);
}

// Message, both codes and the statement go into one log entry. noquote writes the strings without
// added quotes or escapes, so a statement can be copied from the log as it ran.
void RegistraErroBanco(const db::Error &erro)
{
    // The layer never puts a password into the message or the SQL.
    qCWarning(lcBanco).noquote() << "Erro de banco:" << erro.message() << "| SQLCODE" << erro.sqlCode()
                                 << "| GDS" << erro.gdsCode() << "| SQL:" << erro.sql();
}

bool MostraErroBanco(const db::Error &erro)
{
    // Logged before the box opens, so the entry exists whatever happens while the message is
    // shown.
    RegistraErroBanco(erro);
    return mostra(TraduzErroBanco(erro), erro.message());
}

void RecuperaDoErroBanco(const db::Error &erro)
{
    // Uses the same translation as the user's message, so a deadlock recognised only by its text
    // is also rolled back, and what the user reads agrees with what is done.
    const CategoriaErroBanco categoria = TraduzErroBanco(erro).categoria;
    // Without DM there is no main connection to recover, as can happen early in start-up.
    if (DM) {
        // The rollback and Reconecta can raise errors of their own. They are logged and stop here,
        // so TrataErroBanco still goes on to show the first error. The rollback is skipped when
        // the transaction has already ended.
        try {
            // The caller's restore (locks, separators) still runs: roll back, never end the program.
            if ((categoria == CategoriaErroBanco::Deadlock || categoria == CategoriaErroBanco::RegistroEmUso)
                && DM->Conexao.inTransaction())
                DM->Conexao.rollback();
            // Kept apart from the rollback above: one error has one category, so a single call
            // does one of the two steps or neither.
            if (categoria == CategoriaErroBanco::ConexaoPerdida)
                DM->Reconecta();
        } catch (const db::ConnectionLost &perda) {
            // The server is still away: the connection stays lost and its next use tries again.
            qCWarning(lcBanco).noquote() << "Falha ao recuperar a conexão:" << perda.error().message();
        } catch (const std::exception &e) {
            qCWarning(lcBanco).noquote() << "Falha ao recuperar a conexão:" << e.what();
        }
    }
}

void RegistraERecupera(const std::exception &erro)
{
    if (const auto *banco = dynamic_cast<const db::Error *>(&erro)) {
        // The original error is logged first, so its entry precedes any that a failed recovery
        // adds.
        RegistraErroBanco(*banco);
        RecuperaDoErroBanco(*banco);
    }
}

bool TrataErroBanco(const db::Error &erro)
{
    // Recovery runs before the box, so the locks of a deadlocked transaction are not held while
    // the user reads the message. An error inside a larger unit of work belongs in MostraErroBanco
    // instead, because the rollback here would undo the whole unit.
    RecuperaDoErroBanco(erro);
    return MostraErroBanco(erro);
}
