#include "procurement/generator/registraenvio.h"

#include "db/connection.h"
#include "db/query.h"
#include "shell/configuracao.h"
#include "shell/tdmlog.h"

#include <QHash>
#include <QSet>
#include <QVariantMap>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The send columns and keys of the record kinds that generators mark; names in the queue come only
// from the generators, and nothing else may reach the statement's text.
const QHash<QString, QSet<QString>> &ColunasEnvio()
{
    static const QHash<QString, QSet<QString>> colunas{
        {u"CADLIC"_s, {u"NUMLIC"_s, u"ENVIOTCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s}},
        {u"CADLICITACAO"_s, {u"NUMLIC"_s, u"NLICITACAO"_s, u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s}},
        {u"AJUSTE_TRESKA"_s, {u"CODAJUSTE"_s, u"ENVIOU"_s, u"DTENVIO"_s, u"LOTEENVIO_TCE"_s, u"ENVIOU_TCE_CADOBRA"_s,
                                u"DTENVIO_TCE_CADOBRA"_s, u"LOTEENVIO_TCE_CADOBRA"_s}},
        {u"CONTRATOSADITAMENTO"_s, {u"CODIGO"_s, u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s, u"CODTCE"_s}},
        {u"DESPES"_s, {u"PKEMP"_s, u"CONTRATO"_s, u"TERMO"_s, u"AJUSTE_TRESKA"_s, u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s,
                          u"LOTEENVIO_TCE"_s, u"ENVIO_TIPO_TCE"_s}},
        {u"AJUSTE_TRESKA_EXECUCAO"_s, {u"ID"_s, u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s}},
        {u"VIEWLIQ"_s, {u"PKEMP"_s, u"NUMSUB"_s, u"AJUSTEEXEC"_s, u"ENVIOU_DOC_TCE"_s, u"DTENVIO_DOC_TCE"_s,
                           u"LOTEENVIO_TCE"_s, u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s}},
        {u"NOTA"_s, {u"PKEMP"_s, u"NUMSUB"_s, u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s}},
        {u"VIEWLIQ_DOCFISCAL"_s, {u"PKEMP"_s, u"NUMSUB"_s, u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s}},
        {u"DESSUB"_s, {u"PKEMP"_s, u"NUMSUB"_s, u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s}},
    };
    return colunas;
}

QString nome(const QString &identificador)
{
    return identificador.trimmed().toUpper();
}

} // namespace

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

bool LinhaEnvioPermitida(const LinhaEnvio &linha)
{
    const auto tabela = ColunasEnvio().constFind(nome(linha.TABELA));
    if (tabela == ColunasEnvio().constEnd())
        return false;
    for (const QString &coluna : {linha.CHAVE, linha.CAMPO})
        if (!tabela->contains(nome(coluna)))
            return false;
    for (const QString &coluna : {linha.CHAVE2, linha.CHAVE3})
        if (!coluna.trimmed().isEmpty() && !tabela->contains(nome(coluna)))
            return false;
    return true;
}

void RegistraEnvio(const FilaEnvio &fila, db::Connection &conexao)
{
    for (const LinhaEnvio &linha : fila) {
        if (!LinhaEnvioPermitida(linha))
            throw std::invalid_argument(
                (u"Coluna de envio desconhecida: "_s + linha.TABELA + u'.' + linha.CAMPO).toStdString());
        const QString tabela = nome(linha.TABELA);
        QString sql = u"UPDATE "_s + tabela + u" SET "_s + nome(linha.CAMPO) + u" = :VALOR"_s;
        QString log = sql;
        log.replace(u":VALOR"_s, u'\'' + linha.CAMPOVALOR + u'\'');
        if (tabela == u"CADLICITACAO"_s) {
            sql += u", CADLIC = 'S'"_s;
            log += u", CADLIC = 'S'"_s;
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
