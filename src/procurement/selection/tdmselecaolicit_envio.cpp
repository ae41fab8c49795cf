// Marking a listed record as sent under a new lot and unlocking a sent record or its lot, with the
// records that went with it. Each runs in one transaction; a failed write-back or statement rolls all
// of it back and is reported.
#include "procurement/selection/tdmselecaolicit.h"

#include "procurement/selection/tiposenvio.h"

#include "db/error.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

using namespace Qt::StringLiterals;

namespace {

const QString NaoPermitido = u"Desbloqueio não permitido!!!"_s;

// The send columns of the other rows a kind's marking and unlocking set, as TabelasEnvio names them.
const ColunasEnvio &Cadlic()
{
    return ColunasEnvioDe(u"CADLIC"_s, u"ENVIOTCE"_s);
}

const ColunasEnvio &Colunas(const QString &tabela)
{
    return ColunasEnvioDe(tabela, u"ENVIOU_TCE"_s);
}

// The user's message for a write that was rolled back; a database error also goes to the log, with its codes.
QString erroOperacao(const std::exception &e)
{
    if (const auto *d = dynamic_cast<const db::Error *>(&e))
        RegistraErroBanco(*d);
    const QString texto = TextoErroUsuario(e);
    return u"Erro:"_s + texto + QuebraLinha() + QuebraLinha() + u"Operação Cancelada!"_s;
}

// The values of `valores` that the statement's own parameters name.
QVariantMap parametros(const QString &sql, const QVariantMap &valores)
{
    QVariantMap r;
    for (const QString &nome : db::parseNamedParameters(sql).names)
        r.insert(nome, valores.value(nome));
    return r;
}

// The first row of a read-only check, or nothing.
bool existe(const QString &sql, const QVariantMap &p)
{
    db::Query q(DM->Conexao, sql);
    q.bindAll(parametros(sql, p));
    q.open();
    return !q.eof();
}

qint64 conta(const QString &sql, const QVariantMap &p)
{
    db::Query q(DM->Conexao, sql);
    q.bindAll(parametros(sql, p));
    q.open();
    return q.eof() || q.field(0).isNull() ? 0 : q.field(0).asInt64();
}

void executa(const QStringList &comandos, const QVariantMap &valores)
{
    for (const QString &sql : comandos)
        DM->Conexao.exec(sql, parametros(sql, valores));
}

const QString LiquidacaoEnviada = u"SELECT FIRST 1 1 FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
    "INNER JOIN DESDIS G ON G.FICHA = B.FICHA WHERE A.ENVIOU_TCE = 'S' AND "_s;

const QString NotaEnviada = u"SELECT FIRST 1 1 FROM NOTA N INNER JOIN VIEWLIQ A ON A.PKEMP = N.PKEMP AND A.NUMSUB = N.NUMSUB "
    "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP INNER JOIN DESDIS G ON G.FICHA = B.FICHA WHERE N.ENVIOU_TCE = 'S' AND "_s;

// The rows of a kind's lot in each table that numbers its files, as the kind's table tells them from
// the rows of other kinds that carry the same number. A fiscal document counts when its liquidation
// has its commitment, procurement and budget record, an amendment when its contract has its
// procurement and adjustment.
qint64 contaLote(TdmSelecaoLicit::Tipo tipo, const TipoArquivoEnvio &arquivo, const QVariantMap &p)
{
    qint64 n = 0;
    for (const MarcaDoTipo *m : arquivo.lotes()) {
        QString sql = u"SELECT COUNT(*) FROM "_s + m->de();
        if (tipo == TdmSelecaoLicit::Aditivo)
            sql += u" INNER JOIN CONTRATOS B ON B.CODIGO = R.CONTRATO INNER JOIN CADLICITACAO C ON C.NLICITACAO = B.NUMLIC "
                   "INNER JOIN AJUSTE_TRESKA D ON D.CODAJUSTE = B.AJUSTE_TRESKA"_s;
        sql += u" WHERE "_s + m->doLote();
        if (tipo == TdmSelecaoLicit::DocFiscal)
            sql += u" AND EXISTS (SELECT 1 FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP INNER JOIN "
                   "CADLICITACAO C ON C.NLICITACAO = B.NUMLIC INNER JOIN DESDIS G ON G.FICHA = B.FICHA "
                   "WHERE A.PKEMP = R.PKEMP AND A.NUMSUB = R.NUMSUB)"_s;
        n += conta(sql, p);
    }
    return n;
}

// The kind's marks of a lot undone, table by table: the rows that went with the kind's records first,
// since their rule reads the records' lot, then the records. The flags go back as each kind's lot
// unlock sets them; the commitments of an adjustment keep its number.
QStringList reiniciaLote(TdmSelecaoLicit::Tipo tipo, const TipoArquivoEnvio &arquivo)
{
    QStringList primeiro;
    QStringList depois;
    for (const MarcaDoTipo &m : arquivo.marcas) {
        const bool ajuste = tipo == TdmSelecaoLicit::Ajuste;
        QString reinicio;
        if (m.numera) {
            const QString cadastro = TabelaEnvioDe(m.tabela)->cadastro;
            reinicio = (cadastro.isEmpty() ? QString() : MarcaDoTipo::em(cadastro) + u" = 'S', "_s)
                + m.reinicioSql(ajuste ? m.envio().reinicio : QString());
        } else if (ajuste) {
            reinicio = m.reinicioSql(m.envio().reinicio, ColunasEnvio::MantemLote, ColunasEnvio::LimpaOutras);
        } else {
            reinicio = m.reinicioSql(tipo == TdmSelecaoLicit::Exec ? m.envio().reinicio : QString());
        }
        (m.numera ? depois : primeiro) << u"UPDATE "_s + m.de() + u" SET "_s + reinicio + u" WHERE "_s + m.doLote();
    }
    return primeiro + depois;
}

} // namespace

bool TdmSelecaoLicit::Bloqueia(Tipo tipo)
{
    LimparMsgs();
    ClientDataSet &c = listagem(tipo);
    if (!c.isActive() || c.isEmpty())
        return true;
    const TipoEnvio &def = TipoEnvio::de(tipo);
    // A fiscal document is sent when its own row says so.
    const ColunasEnvio &envio = *def.envio;
    const QString enviado = c.field(tipo == DocFiscal ? u"ENVIOU_TCE"_s : envio.indicador).asString().trimmed();
    if (enviado == u"S"_s) {
        FMsgErro = def.jaEnviado;
        return false;
    }
    const bool selecionado = c.field(envio.indicador).asString().trimmed() == u"X"_s;
    bool ok = true;
    try {
        // The lot the kind's files take next, numbered where its generator numbers them.
        const TipoArquivoEnvio &arquivo = def.arquivo();
        const qint64 maior = conta(arquivo.sqlMaiorLote(), {});
        const std::optional<int> seguinte = LoteSeguinte(maior);
        if (!seguinte) {
            FMsgErro = TextoLoteEsgotado(arquivo, maior);
            return false;
        }
        const int lote = *seguinte;
        const QDate hoje = Hoje();
        db::Transaction transacao(DM->Conexao);
        try {
            QVariantMap p{{u"DATA"_s, hoje}, {u"LOTE"_s, lote}};
            const QString numlic = tipo == Licitacao ? c.field(u"NUMLIC"_s).asString().trimmed() : QString();
            if (!numlic.isEmpty()) {
                p.insert(u"NUMLIC"_s, numlic.toInt());
                DM->Conexao.exec(u"UPDATE CADLIC SET "_s + Cadlic().marcaSql() + u" WHERE NUMLIC = :NUMLIC"_s, p);
            }
            if (tipo == Aditivo) {
                const QString contrato = c.field(u"CONTRATO"_s).asString().trimmed();
                const QString termo = c.field(u"TERMO"_s).asString().trimmed();
                if (!contrato.isEmpty() && !termo.isEmpty()) {
                    p.insert(u"CONTRATO"_s, contrato);
                    p.insert(u"TERMO"_s, termo);
                    DM->Conexao.exec(u"UPDATE DESPES D SET "_s + Colunas(u"DESPES"_s).marcaSql(u"D."_s)
                            + u" WHERE D.CONTRATO = :CONTRATO AND D.TERMO = :TERMO "
                              "AND COALESCE(D.ENVIOU_TCE, 'N') IN ('N', '') "
                              "AND CAST(D.VADEM - COALESCE(D.ANULA, 0) AS NUMERIC(15,2)) > 0 "
                              "AND EXISTS (SELECT 1 FROM CADLICITACAO L WHERE L.NLICITACAO = D.NUMLIC AND L.ENVIOU_TCE = 'S') "
                              "AND EXISTS (SELECT 1 FROM CONTRATOSADITAMENTO T WHERE T.CONTRATO = D.CONTRATO "
                              "AND T.TERMO = D.TERMO AND COALESCE(T.ENVIOU_TCE, 'N') IN ('N', '')) "
                              "AND EXISTS (SELECT 1 FROM DESDIS G WHERE G.FICHA = D.FICHA) "
                              "AND EXISTS (SELECT 1 FROM CONTRATOS K INNER JOIN AJUSTE_TRESKA J "
                              "ON J.CODAJUSTE = K.AJUSTE_TRESKA WHERE K.CODIGO = D.CONTRATO)"_s,
                        p);
                }
            }
            if (tipo == DocFiscal) {
                const QString pkemp = c.field(u"PKEMP"_s).asString().trimmed();
                const QString numsub = c.field(u"NUMSUB"_s).asString().trimmed();
                if (!pkemp.isEmpty() && !numsub.isEmpty()) {
                    p.insert(u"PKEMP"_s, pkemp.toInt());
                    p.insert(u"NUMSUB"_s, numsub.toInt());
                    const QString linha = u" WHERE PKEMP = :PKEMP AND NUMSUB = :NUMSUB"_s;
                    executa({u"UPDATE NOTA SET "_s + Colunas(u"NOTA"_s).marcaSql() + linha,
                                u"UPDATE VIEWLIQ_DOCFISCAL SET "_s + Colunas(u"VIEWLIQ_DOCFISCAL"_s).marcaSql() + linha,
                                u"UPDATE "_s + def.registro->tabela + u" SET "_s + envio.marcaSql() + linha},
                        p);
                }
            } else {
                c.edit();
                c.setValue(envio.indicador, u"S"_s);
                c.setValue(envio.data, hoje);
                c.setValue(envio.lote, lote);
                if (!numlic.isEmpty())
                    c.setValue(def.registro->cadastro, u"S"_s);
                c.post();
                if (const std::optional<QString> erro = gravaListagem(tipo))
                    throw db::Error(db::Error::Kind::Database, *erro);
            }
            transacao.commit();
        } catch (...) {
            transacao.rollback();
            throw;
        }
    } catch (const db::ConnectionLost &) {
        // The row edited for the write the database did not take must not wait in the listing for
        // the next write: what the database holds comes back, as after any other failure.
        releListagem(tipo);
        throw;
    } catch (const std::exception &e) {
        FMsgErro = erroOperacao(e);
        ok = false;
    }
    if (ok && selecionado)
        --contador(tipo);
    releListagem(tipo);
    return ok;
}

bool TdmSelecaoLicit::Desbloqueia(Tipo tipo)
{
    LimparMsgs();
    ClientDataSet &c = listagem(tipo);
    if (!c.isActive() || c.isEmpty())
        return true;
    const TipoEnvio &def = TipoEnvio::de(tipo);
    if (c.field(def.envio->indicador).asString().trimmed() != u"S"_s) {
        FMsgErro = def.naoEnviado;
        return false;
    }
    const auto valor = [&](const QString &campo) { return c.field(campo).asString().trimmed(); };
    const QString r = QuebraLinha();
    QVariantMap p{{u"EMPRESA"_s, _empresa.toInt()}};
    for (const QString &campo : {u"NLICITACAO"_s, u"NUMLIC"_s, u"CODAJUSTE"_s, u"PKEMP"_s, u"ID"_s, u"NUMSUB"_s})
        if (c.hasField(campo))
            p.insert(campo, c.field(campo).asInt());
    for (const QString &campo : {u"CONTRATO"_s, u"TERMO"_s})
        if (c.hasField(campo))
            p.insert(campo, valor(campo));
    const bool contrato = tipo == Ajuste && valor(u"NOMEINSTR"_s).left(1) == u"C"_s;
    // The adjustment's kind of file, and with it the commitments of its lot, by its instrument.
    const bool porEmpenho = tipo == Ajuste && !contrato;

    // Dependants sent to the court keep the record locked.
    QString recusa;
    switch (tipo) {
    case Licitacao:
        if (existe(u"SELECT FIRST 1 1 FROM AJUSTE_TRESKA WHERE NLICITACAO = :NLICITACAO AND ENVIOU = 'S'"_s, p))
            recusa = NaoPermitido + r + u"Existem Ajustes - Contrato/Empenho enviados ao TCE!!!"_s;
        break;
    case Ajuste: {
        if (existe(u"SELECT FIRST 1 1 FROM CONTRATOSADITAMENTO A INNER JOIN CONTRATOS B ON B.CODIGO = A.CONTRATO "
                   "WHERE A.ENVIOU_TCE = 'S' AND B.AJUSTE_TRESKA = :CODAJUSTE AND B.EMPRESA = :EMPRESA"_s,
                p)) {
            recusa = NaoPermitido + r + u"Existem Aditamentos enviados ao TCE!!!"_s;
            break;
        }
        QStringList liquidacoes;
        for (const QString &caminho : {u"INNER JOIN CONTRATOS D ON D.CODIGO = B.CONTRATO INNER JOIN AJUSTE_TRESKA E "
                                       "ON E.CODAJUSTE = D.AJUSTE_TRESKA "_s,
                 u"INNER JOIN AJUSTE_TRESKA E ON E.CODAJUSTE = B.AJUSTE_TRESKA "_s}) {
            db::Query q(DM->Conexao,
                u"SELECT B.NEMPG, A.NUMSUB FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                "INNER JOIN DESDIS G ON G.FICHA = B.FICHA "_s
                    + caminho
                    + u"INNER JOIN CADLICITACAO C ON C.NLICITACAO = B.NUMLIC "
                      "INNER JOIN AJUSTE_TRESKA_EXECUCAO X ON X.ID = A.AJUSTEEXEC "
                      "WHERE C.ENVIOU_TCE = 'S' AND E.ENVIOU = 'S' AND B.ENVIOU_TCE = 'S' AND A.ENVIOU_TCE = 'S' "
                      "AND X.ENVIOU_TCE = 'S' AND E.CODAJUSTE = :CODAJUSTE ORDER BY B.NEMPG, A.NUMSUB"_s);
            q.bind(u"CODAJUSTE"_s, p.value(u"CODAJUSTE"_s));
            for (q.open(); !q.eof(); q.next())
                liquidacoes << u"Empenho: "_s + q.field(0).asString().trimmed() + u'/' + q.field(1).asString().trimmed() + r;
            if (!liquidacoes.isEmpty())
                break;
        }
        if (!liquidacoes.isEmpty()) {
            recusa = NaoPermitido + r + u"Existem Liquidações enviadas ao TCE!!!"_s + r + liquidacoes.join(QString());
            break;
        }
        if (existe(u"SELECT FIRST 1 1 FROM DESPES A INNER JOIN CONTRATOS C ON C.CODIGO = A.CONTRATO "
                   "INNER JOIN DESDIS G ON G.FICHA = A.FICHA WHERE A.ENVIOU_TCE = 'S' "
                   "AND COALESCE(A.ENVIO_TIPO_TCE, 'A') <> 'C' AND C.AJUSTE_TRESKA = :CODAJUSTE AND G.EMPRESA = :EMPRESA"_s,
                p))
            recusa = NaoPermitido + r + u"Existem Empenhos enviados ao TCE!!!"_s;
        break;
    }
    case Empenho:
        if (existe(LiquidacaoEnviada + u"A.PKEMP = :PKEMP"_s, p))
            recusa = NaoPermitido + r + u"Existem Liquidações enviadas ao TCE!!!"_s;
        break;
    case Exec:
        if (existe(NotaEnviada + u"A.AJUSTEEXEC = :ID"_s, p))
            recusa = NaoPermitido + r + u"Existem Notas Fiscais enviadas ao TCE!!!"_s;
        break;
    case DocFiscal:
        if (existe(u"SELECT FIRST 1 1 FROM DESSUB WHERE PKEMP = :PKEMP AND NUMLIQ = :NUMSUB AND ENVIOU_TCE = 'S'"_s, p))
            recusa = NaoPermitido + r + u"Existem Pagamentos deste Documento Fiscal enviados ao TCE!!!"_s;
        break;
    default:
        break;
    }
    if (!recusa.isEmpty()) {
        FMsgErro = recusa;
        return false;
    }

    const QString lote = valor(def.envio->lote);
    p.insert(u"LOTE"_s, lote.toLongLong());
    if (!lote.isEmpty()) {
        const qint64 quantos = contaLote(tipo, def.arquivo(porEmpenho), p);
        if (quantos >= 2) {
            const QString pergunta = u"Deseja desbloquear os \""_s + QString::number(quantos) + u"\" "_s + def.nomeLote
                + u" do Lote de Geração Número \""_s + lote + u"\"?"_s;
            if (PerguntaDlg(pergunta, Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No) == Dlg::ResultYes)
                return desbloqueiaLote(tipo, p, porEmpenho);
            QStringList chave;
            for (const QString &campo : def.chaveTexto)
                chave << valor(campo);
            const QString umSo = u"Deseja desbloquear apenas "_s + def.objeto + u" \""_s
                + chave.join(u", parcela: "_s) + u"\" selecionado?"_s;
            if (PerguntaDlg(umSo, Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No) != Dlg::ResultYes)
                return true;
        }
    }
    return desbloqueiaLinha(tipo, p, contrato);
}

bool TdmSelecaoLicit::desbloqueiaLote(Tipo tipo, const QVariantMap &p, bool porEmpenho)
{
    const TipoArquivoEnvio &arquivo = TipoEnvio::de(tipo).arquivo(porEmpenho);
    // The kind's records of the lot, for the checks of what was sent with them.
    const auto registros = [&](const QString &tabela) { return arquivo.marcaDe(tabela).doLote(); };
    QString recusa;
    const QString r = QuebraLinha();
    switch (tipo) {
    case Licitacao: {
        db::Query q(DM->Conexao, u"SELECT FIRST 1 R.PROCLIC FROM CADLICITACAO R WHERE "_s + registros(u"CADLICITACAO"_s)
                + u" AND EXISTS (SELECT 1 FROM AJUSTE_TRESKA A WHERE A.NLICITACAO = R.NLICITACAO "
                  "AND A.ENVIOU = 'S') ORDER BY R.NLICITACAO"_s);
        q.bind(u"LOTE"_s, p.value(u"LOTE"_s));
        q.open();
        if (!q.eof())
            recusa = u"Processo Licitatório: "_s + q.field(0).asString().trimmed() + r + NaoPermitido + r
                + u"Existem Ajustes - Contrato/Empenho enviados ao TCE!!!"_s;
        break;
    }
    case Empenho:
        if (existe(LiquidacaoEnviada + u"EXISTS (SELECT 1 FROM DESPES R WHERE R.PKEMP = A.PKEMP AND "_s
                    + registros(u"DESPES"_s) + u')',
                p))
            recusa = NaoPermitido + r + u"Existem Liquidações enviadas ao TCE!!!"_s;
        break;
    case Exec:
        if (existe(NotaEnviada + u"A.AJUSTEEXEC IN (SELECT R.ID FROM AJUSTE_TRESKA_EXECUCAO R WHERE "_s
                    + registros(u"AJUSTE_TRESKA_EXECUCAO"_s) + u')',
                p))
            recusa = NaoPermitido + r + u"Existem Notas Fiscais enviadas ao TCE!!!"_s;
        break;
    case DocFiscal: {
        QStringList documentos;
        for (const MarcaDoTipo *m : arquivo.lotes())
            documentos << u"EXISTS (SELECT 1 FROM "_s + m->de() + u" WHERE "_s + m->doLote()
                    + u" AND R.PKEMP = P.PKEMP AND R.NUMSUB = P.NUMLIQ)"_s;
        if (existe(u"SELECT FIRST 1 1 FROM DESSUB P WHERE P.ENVIOU_TCE = 'S' AND ("_s + documentos.join(u" OR "_s) + u')', p))
            recusa = NaoPermitido + r + u"Existem Pagamentos deste Documento Fiscal enviados ao TCE!!!"_s;
        break;
    }
    default:
        break;
    }
    if (!recusa.isEmpty()) {
        FMsgErro = recusa;
        return false;
    }

    // Only the rows of the kind's lot: other kinds' rows that carry the same number stay as they are.
    bool ok = true;
    try {
        db::Transaction transacao(DM->Conexao);
        executa(reiniciaLote(tipo, arquivo), p);
        transacao.commit();
    } catch (const std::exception &e) {
        FMsgErro = erroOperacao(e);
        ok = false;
    }
    releListagem(tipo);
    return ok;
}

bool TdmSelecaoLicit::desbloqueiaLinha(Tipo tipo, const QVariantMap &p, bool contrato)
{
    ClientDataSet &c = listagem(tipo);
    const TipoEnvio &def = TipoEnvio::de(tipo);
    const ColunasEnvio &envio = *def.envio;
    const QString numlic = tipo == Licitacao ? c.field(u"NUMLIC"_s).asString().trimmed() : QString();
    const ColunasEnvio &despes = Colunas(u"DESPES"_s);
    // An unlocked row's own set: its kind's reset flag, the date and lot emptied.
    const auto reinicia = [](const ColunasEnvio &colunas, ColunasEnvio::Lote lote = ColunasEnvio::LimpaLote,
                              ColunasEnvio::Outras outras = ColunasEnvio::MantemOutras) {
        return colunas.reinicioSql(colunas.reinicio, lote, outras);
    };
    QStringList comandos;
    switch (tipo) {
    case Licitacao:
        if (!numlic.isEmpty())
            comandos << u"UPDATE CADLIC SET "_s + Cadlic().reinicioSql({}) + u" WHERE NUMLIC = :NUMLIC"_s;
        break;
    case Ajuste:
        comandos << u"UPDATE DESPES SET "_s + reinicia(despes, ColunasEnvio::MantemLote, ColunasEnvio::LimpaOutras)
                + (contrato ? u" WHERE CONTRATO IN (SELECT CODIGO FROM CONTRATOS WHERE AJUSTE_TRESKA = :CODAJUSTE) "
                              "AND ENVIOU_TCE = 'S' AND ENVIO_TIPO_TCE = 'C'"_s
                            : u" WHERE AJUSTE_TRESKA = :CODAJUSTE AND ENVIOU_TCE = 'S' AND ENVIO_TIPO_TCE = 'E'"_s);
        break;
    case Aditivo:
        // Commitments marked with the amendment by hand carry its lot but no sending kind.
        comandos << u"UPDATE DESPES SET "_s + reinicia(despes, ColunasEnvio::LimpaLote, ColunasEnvio::LimpaOutras)
                + u" WHERE CONTRATO = :CONTRATO AND TERMO = :TERMO AND ENVIOU_TCE = 'S' AND (ENVIO_TIPO_TCE = 'A' "
                  "OR (COALESCE(ENVIO_TIPO_TCE, '') = '' AND LOTEENVIO_TCE = :LOTE))"_s;
        break;
    case Exec: {
        // The liquidations it names; their lot column goes to the fiscal document that still sends them.
        const MarcaDoTipo &liquidacoes = def.arquivo().marcaDe(u"VIEWLIQ"_s);
        comandos << u"UPDATE "_s + liquidacoes.de() + u" SET "_s + liquidacoes.reinicioSql(liquidacoes.envio().reinicio)
                + u" WHERE R.AJUSTEEXEC = :ID"_s;
        break;
    }
    case DocFiscal: {
        for (const QString &tabela : {u"NOTA"_s, u"VIEWLIQ_DOCFISCAL"_s})
            comandos << u"UPDATE "_s + tabela + u" SET "_s + reinicia(Colunas(tabela))
                    + u" WHERE PKEMP = :PKEMP AND NUMSUB = :NUMSUB"_s;
        // The listing shows the document's lot: the liquidation's column goes to the execution that
        // still sends it.
        const MarcaDoTipo &liquidacao = def.arquivo().marcaDe(u"VIEWLIQ"_s);
        comandos << u"UPDATE "_s + liquidacao.de() + u" SET "_s + MarcaDoTipo::em(envio.lote) + u" = "_s
                + (liquidacao.loteAoDesfazer.isEmpty() ? u"NULL"_s : liquidacao.loteAoDesfazer)
                + u" WHERE R.PKEMP = :PKEMP AND R.NUMSUB = :NUMSUB"_s;
        break;
    }
    default:
        break;
    }
    bool ok = true;
    try {
        db::Transaction transacao(DM->Conexao);
        try {
            c.edit();
            c.setValue(envio.indicador, envio.reinicio.isEmpty() ? QVariant() : QVariant(envio.reinicio));
            c.setValue(envio.data, QVariant());
            if (def.loteProprio)
                c.setValue(envio.lote, QVariant());
            if (!numlic.isEmpty())
                c.setValue(def.registro->cadastro, u"S"_s);
            // The other columns the marks set, where the listing writes them (the commitment's kind).
            const QStringList gravaveis = def.gravaveis();
            for (const auto &[coluna, marca] : envio.outras)
                if (gravaveis.contains(coluna))
                    c.setValue(coluna, QVariant());
            c.post();
            if (const std::optional<QString> erro = gravaListagem(tipo))
                throw db::Error(db::Error::Kind::Database, *erro);
            QVariantMap valores = p;
            if (!numlic.isEmpty())
                valores.insert(u"NUMLIC"_s, numlic.toInt());
            executa(comandos, valores);
            transacao.commit();
        } catch (...) {
            transacao.rollback();
            throw;
        }
    } catch (const db::ConnectionLost &) {
        // The row edited for the write the database did not take must not wait in the listing for
        // the next write: what the database holds comes back, as after any other failure.
        releListagem(tipo);
        throw;
    } catch (const std::exception &e) {
        FMsgErro = erroOperacao(e);
        ok = false;
    }
    releListagem(tipo);
    return ok;
}
