#include "shell/trataerrobanco.h"

#include "shell/dialogservice.h"

#include <QRegularExpression>

namespace {

bool contem(const QString &texto, std::initializer_list<const char *> trechos)
{
    for (const char *t : trechos) {
        if (texto.contains(QLatin1String(t), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QString TituloErroBanco()
{
    return QStringLiteral("Erro na Base de Dados");
}

TraducaoErroBanco TraduzErroBanco(const QString &erro)
{
    using C = CategoriaErroBanco;
    const QString r = QStringLiteral("\r");
    // Order matters: the key texts all contain "constraint", a lost connection may say "shutdown".
    if (contem(erro, {"PRIMARY or UNIQUE KEY", "unique key", "primary key", "duplicate value",
                      "attempt to store duplicate"}))
        return {C::ChavePrimaria,
                QStringLiteral("Registro já cadastrado!") + r
                    + QStringLiteral("Já existe um registro com esta chave na base de dados.")};
    if (contem(erro, {"FOREIGN KEY"}))
        return {C::ChaveEstrangeira,
                QStringLiteral("Este registro está relacionado a outra tabela!") + r
                    + QStringLiteral("Não é possível gravar ou excluir um registro que outro utiliza ou de que depende.")};
    if (contem(erro, {"constraint"}))
        return {C::Restricao,
                QStringLiteral("O registro não atende a uma restrição da base de dados!") + r
                    + QStringLiteral("Verifique os valores informados.")};
    if (contem(erro, {"*** null ***", "validation error for column", "cannot be null",
                      "must have a value", "requires a value"}))
        return {C::ValorObrigatorio,
                QStringLiteral("Campo obrigatório sem valor!") + r
                    + QStringLiteral("Preencha todos os campos obrigatórios e tente novamente.")};
    static const QRegularExpression campoInexistente(
        QStringLiteral("(field|column|table|campo|tabela)\\b[^\\r\\n]*\\b(not found|n[ãa]o encontrad)"),
        QRegularExpression::CaseInsensitiveOption);
    if (contem(erro, {"Table unknown", "Column unknown", "Procedure unknown", "Function unknown"})
        || campoInexistente.match(erro).hasMatch())
        return {C::EstruturaInexistente,
                QStringLiteral("A estrutura da base de dados está desatualizada (tabela ou campo inexistente).") + r
                    + QStringLiteral("Atualize as definições das tabelas do sistema executando o VORDEX.")};
    if (contem(erro, {"deadlock", "lock conflict", "update conflicts with concurrent update",
                      "concurrent transaction"}))
        return {C::Deadlock,
                QStringLiteral("O registro está sendo alterado por outro usuário (deadlock)!") + r
                    + QStringLiteral("A operação foi desfeita. Aguarde alguns instantes e tente novamente.")};
    if (contem(erro, {"connection lost", "connection shutdown", "connection rejected",
                      "Error reading data from the connection", "Error writing data to the connection",
                      "Unable to complete network request", "network error"}))
        return {C::ConexaoPerdida,
                QStringLiteral("A conexão com a base de dados foi perdida!") + r
                    + QStringLiteral("Verifique a rede e o servidor e tente novamente.")};
    if (contem(erro, {"shutdown", "database is locked", "bloqueada para manuten"}))
        return {C::BaseBloqueada,
                QStringLiteral("A base de dados está bloqueada para manutenção!") + r
                    + QStringLiteral("Aguarde a liberação pelo responsável e tente novamente.")};
    return {C::Outro, QStringLiteral("Ocorreram Problemas...") + r + erro};
}

bool TrataErroBanco(const QString &mensagem)
{
    const TraducaoErroBanco t = TraduzErroBanco(mensagem);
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
