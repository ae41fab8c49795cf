/*
 * Applies a queue of column marks to the database, one UPDATE per queued row, and answers which
 * columns and keys a row may name. Table and column names cannot be bound, so each row is checked
 * against the declarations behind TabelaEnvioDe before its names enter the SQL, while the values
 * go in as parameters. Rows run in queue order, and a refused row stops the run after earlier rows
 * were already executed, so the caller has to roll back.
 */
#include "procurement/generator/registraenvio.h"
#include "procurement/generator/tiposarquivoenvio.h"

#include "db/connection.h"
#include "db/query.h"
#include "shell/configuracao.h"
#include "shell/tdmlog.h"

#include <QVariantMap>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

QString nome(const QString &identificador)
{
    return identificador.trimmed().toUpper();
}

} // namespace

// CHAVE2 and CHAVE3 stay empty, so a row for a two-key table such as VIEWLIQ needs CHAVE2 filled
// in afterwards or LinhaEnvioPermitida refuses it.
LinhaEnvio linhaEnvio(
    const QString &tabela, const QString &chave, const QString &valor, const QString &campo, const QString &campoValor)
{
    LinhaEnvio linha;
    linha.TABELA = tabela;
    linha.CHAVE = chave;
    linha.CHAVEVALOR = valor;
    linha.CAMPO = campo;
    linha.CAMPOVALOR = campoValor;
    return linha;
}

TipoMarcaEnvio TipoMarca(const QString &tabela, const QString &campo)
{
    const TabelaEnvio *t = TabelaEnvioDe(tabela);
    return t ? t->marca(campo) : TipoMarcaEnvio::Nenhuma;
}

QStringList ChavesEnvio(const QString &tabela)
{
    const TabelaEnvio *t = TabelaEnvioDe(tabela);
    return t ? t->chaves : QStringList();
}

bool LinhaEnvioPermitida(const LinhaEnvio &linha)
{
    const QStringList chaves = ChavesEnvio(linha.TABELA);
    if (chaves.isEmpty() || TipoMarca(linha.TABELA, linha.CAMPO) == TipoMarcaEnvio::Nenhuma)
        return false;
    // All three slots are compared, so a surplus key is refused like a missing one: NOTA needs
    // PKEMP, NUMSUB and an empty third slot.
    const QStringList dadas{linha.CHAVE, linha.CHAVE2, linha.CHAVE3};
    for (qsizetype i = 0; i < dadas.size(); ++i)
        if (nome(dadas[i]) != (i < chaves.size() ? chaves[i] : QString()))
            return false;
    return true;
}

void RegistraEnvio(const FilaEnvio &fila, db::Connection &conexao)
{
    for (const LinhaEnvio &linha : fila) {
        if (!LinhaEnvioPermitida(linha))
            throw std::invalid_argument(
                (u"Coluna de envio desconhecida: "_s + linha.TABELA + u'.' + linha.CAMPO).toStdString());
        const TabelaEnvio &definicao = *TabelaEnvioDe(linha.TABELA);
        const QString tabela = definicao.tabela;
        QString sql = u"UPDATE "_s + tabela + u" SET "_s + nome(linha.CAMPO) + u" = :VALOR"_s;
        QString log = sql;
        // Done before the keys are appended, so only the SET value is replaced.
        log.replace(u":VALOR"_s, u'\'' + linha.CAMPOVALOR + u'\'');
        if (!definicao.cadastro.isEmpty()) {
            sql += u", "_s + definicao.cadastro + u" = 'S'"_s;
            log += u", "_s + definicao.cadastro + u" = 'S'"_s;
        }
        QVariantMap valores{{u"VALOR"_s, linha.CAMPOVALOR}};
        const QList<std::pair<QString, QString>> chaves{
            {linha.CHAVE, linha.CHAVEVALOR}, {linha.CHAVE2, linha.CHAVEVALOR2}, {linha.CHAVE3, linha.CHAVEVALOR3}};
        QString where;
        for (qsizetype i = 0; i < chaves.size(); ++i) {
            if (chaves[i].first.trimmed().isEmpty())
                continue;
            const QString parametro = u"CHAVE"_s + QString::number(i + 1);
            where += (where.isEmpty() ? u" WHERE "_s : u" AND "_s) + nome(chaves[i].first);
            // Testing i == 0 suffices because a permitted row always fills the first key.
            log += (i == 0 ? u" WHERE "_s : u" AND "_s) + nome(chaves[i].first) + u" = '"_s + chaves[i].second + u'\'';
            where += u" = :"_s + parametro;
            valores.insert(parametro, chaves[i].second);
        }
        db::Query q(conexao, sql + where);
        q.bindAll(valores);
        q.exec();
        GravaLogAcao(UsuarioNome, log, 6);
    }
}
