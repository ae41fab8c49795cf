#include "procurement/generator/registraenvio.h"

#include "db/connection.h"
#include "db/query.h"
#include "shell/configuracao.h"
#include "shell/tdmlog.h"

#include <QHash>
#include <QVariantMap>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

struct TabelaEnvio
{
    QStringList chaves;
    QHash<QString, TipoMarcaEnvio> marcas;
};

// The send columns and keys of the record kinds that generators mark; names in the queue come only
// from the generators, and nothing else may reach the statement's text.
const QHash<QString, TabelaEnvio> &TabelasEnvio()
{
    using T = TipoMarcaEnvio;
    const QHash<QString, TipoMarcaEnvio> padrao{
        {u"ENVIOU_TCE"_s, T::Indicador}, {u"DTENVIO_TCE"_s, T::Data}, {u"LOTEENVIO_TCE"_s, T::Lote}};
    const QStringList liquidacao{u"PKEMP"_s, u"NUMSUB"_s};
    static const QHash<QString, TabelaEnvio> tabelas{
        {u"CADLIC"_s,
            {{u"NUMLIC"_s}, {{u"ENVIOTCE"_s, T::Indicador}, {u"DTENVIO_TCE"_s, T::Data}, {u"LOTEENVIO_TCE"_s, T::Lote}}}},
        {u"CADLICITACAO"_s, {{u"NUMLIC"_s}, padrao}},
        {u"AJUSTE_TRESKA"_s,
            {{u"CODAJUSTE"_s},
                {{u"ENVIOU"_s, T::Indicador}, {u"DTENVIO"_s, T::Data}, {u"LOTEENVIO_TCE"_s, T::Lote},
                    {u"ENVIOU_TCE_CADOBRA"_s, T::Indicador}, {u"DTENVIO_TCE_CADOBRA"_s, T::Data},
                    {u"LOTEENVIO_TCE_CADOBRA"_s, T::Lote}}}},
        {u"CONTRATOSADITAMENTO"_s,
            {{u"CODIGO"_s},
                {{u"ENVIOU_TCE"_s, T::Indicador}, {u"DTENVIO_TCE"_s, T::Data}, {u"LOTEENVIO_TCE"_s, T::Lote},
                    {u"CODTCE"_s, T::CodigoTce}}}},
        {u"DESPES"_s,
            {{u"PKEMP"_s},
                {{u"ENVIOU_TCE"_s, T::Indicador}, {u"DTENVIO_TCE"_s, T::Data}, {u"LOTEENVIO_TCE"_s, T::Lote},
                    {u"ENVIO_TIPO_TCE"_s, T::TipoEnvio}}}},
        {u"AJUSTE_TRESKA_EXECUCAO"_s, {{u"ID"_s}, padrao}},
        {u"VIEWLIQ"_s,
            {liquidacao,
                {{u"ENVIOU_TCE"_s, T::Indicador}, {u"DTENVIO_TCE"_s, T::Data}, {u"LOTEENVIO_TCE"_s, T::Lote},
                    {u"ENVIOU_DOC_TCE"_s, T::Indicador}, {u"DTENVIO_DOC_TCE"_s, T::Data}}}},
        {u"NOTA"_s, {liquidacao, padrao}},
        {u"VIEWLIQ_DOCFISCAL"_s, {liquidacao, padrao}},
        {u"DESSUB"_s, {liquidacao, padrao}},
    };
    return tabelas;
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

TipoMarcaEnvio TipoMarca(const QString &tabela, const QString &campo)
{
    const auto t = TabelasEnvio().constFind(nome(tabela));
    return t == TabelasEnvio().constEnd() ? TipoMarcaEnvio::Nenhuma
                                          : t->marcas.value(nome(campo), TipoMarcaEnvio::Nenhuma);
}

QStringList ChavesEnvio(const QString &tabela)
{
    return TabelasEnvio().value(nome(tabela)).chaves;
}

bool LinhaEnvioPermitida(const LinhaEnvio &linha)
{
    const QStringList chaves = ChavesEnvio(linha.TABELA);
    if (chaves.isEmpty() || TipoMarca(linha.TABELA, linha.CAMPO) == TipoMarcaEnvio::Nenhuma)
        return false;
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
