// Marking a listed record as sent under a new lot and unlocking a sent record or its lot, with the
// records that went with it. Each runs in one transaction; a failed write-back or statement rolls all
// of it back and is reported.
#include "procurement/selection/tdmselecaolicit.h"

#include "procurement/selection/tiposenvio.h"

#include "db/error.h"
#include "db/query.h"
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

using L = ColunasEnvio;

// The user's message for a write that was rolled back; a database error also goes to the log, with its codes.
QString erroOperacao(const std::exception &e)
{
    if (const auto *d = dynamic_cast<const db::Error *>(&e))
        RegistraErroBanco(*d);
    const QString texto = TextoErroUsuario(e);
    return u"Erro:"_s + texto + QuebraLinha() + QuebraLinha() + u"Operação Cancelada!"_s;
}

// The first row of a read-only check, or nothing.
bool existe(const QString &sql, const QVariantMap &p)
{
    db::Query q(DM->Conexao, sql);
    q.bindAll(p);
    q.open();
    return !q.eof();
}

qint64 conta(const QString &sql, const QVariantMap &p)
{
    db::Query q(DM->Conexao, sql);
    q.bindAll(p);
    q.open();
    return q.eof() ? 0 : q.field(0).asInt();
}

void executa(const QStringList &comandos, const QVariantMap &p)
{
    for (const QString &sql : comandos)
        DM->Conexao.exec(sql, p);
}

// Commitments that belong to the commitment kind's own lots: not sent with a contract, a commitment
// instrument or an amendment, and not an adjustment of their own.
const QString EmpenhoProprio = u"COALESCE(D.ENVIO_TIPO_TCE, '') NOT IN ('C', 'E', 'A') AND COALESCE(D.AJUSTE_TRESKA, 0) = 0 "
    "AND NOT EXISTS (SELECT 1 FROM CONTRATOSADITAMENTO T WHERE T.CONTRATO = D.CONTRATO AND T.TERMO = D.TERMO "
    "AND T.LOTEENVIO_TCE = D.LOTEENVIO_TCE)"_s;

const QString LiquidacaoEnviada = u"SELECT FIRST 1 1 FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
    "INNER JOIN DESDIS G ON G.FICHA = B.FICHA WHERE A.ENVIOU_TCE = 'S' AND "_s;

const QString NotaEnviada = u"SELECT FIRST 1 1 FROM NOTA N INNER JOIN VIEWLIQ A ON A.PKEMP = N.PKEMP AND A.NUMSUB = N.NUMSUB "
    "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP INNER JOIN DESDIS G ON G.FICHA = B.FICHA WHERE N.ENVIOU_TCE = 'S' AND "_s;

// The documents of a lot whose liquidation has its commitment, procurement and budget record.
QString documentosLote(const QString &tabela)
{
    return u"SELECT COUNT(*) FROM "_s + tabela
        + u" N WHERE N.LOTEENVIO_TCE = :LOTE AND EXISTS (SELECT 1 FROM VIEWLIQ A INNER JOIN DESPES B "
          "ON B.PKEMP = A.PKEMP INNER JOIN CADLICITACAO C ON C.NLICITACAO = B.NUMLIC INNER JOIN DESDIS G "
          "ON G.FICHA = B.FICHA WHERE A.PKEMP = N.PKEMP AND A.NUMSUB = N.NUMSUB)"_s;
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
    const QString enviado = c.field(tipo == DocFiscal ? u"ENVIOU_TCE"_s : def.flag).asString().trimmed();
    if (enviado == u"S"_s) {
        FMsgErro = def.jaEnviado;
        return false;
    }
    const bool selecionado = c.field(def.flag).asString().trimmed() == u"X"_s;
    bool ok = true;
    try {
        const qint64 lote = conta(u"SELECT MAX(COALESCE("_s + def.lote + u", 0)) AS LOTEENVIO_TCE FROM "_s + def.tabela, {}) + 1;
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
                                u"UPDATE "_s + def.tabela + u" SET "_s + def.envio->marcaSql() + linha},
                        p);
                }
            } else {
                c.edit();
                c.setValue(def.flag, u"S"_s);
                c.setValue(def.data, hoje);
                c.setValue(def.lote, lote);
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
    if (c.field(def.flag).asString().trimmed() != u"S"_s) {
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

    const QString lote = valor(def.lote);
    p.insert(u"LOTE"_s, lote.toLongLong());
    if (!lote.isEmpty()) {
        qint64 quantos = 0;
        switch (tipo) {
        case Licitacao: quantos = conta(u"SELECT COUNT(*) FROM CADLICITACAO WHERE LOTEENVIO_TCE = :LOTE"_s, p); break;
        case Ajuste: quantos = conta(u"SELECT COUNT(*) FROM AJUSTE_TRESKA WHERE LOTEENVIO_TCE = :LOTE"_s, p); break;
        case Aditivo:
            quantos = conta(u"SELECT COUNT(*) FROM CONTRATOSADITAMENTO A INNER JOIN CONTRATOS B ON B.CODIGO = A.CONTRATO "
                            "INNER JOIN CADLICITACAO C ON C.NLICITACAO = B.NUMLIC INNER JOIN AJUSTE_TRESKA D "
                            "ON D.CODAJUSTE = B.AJUSTE_TRESKA WHERE A.LOTEENVIO_TCE = :LOTE"_s,
                p);
            break;
        case Empenho:
            quantos = conta(u"SELECT COUNT(*) FROM DESPES D WHERE D.LOTEENVIO_TCE = :LOTE AND "_s + EmpenhoProprio, p);
            break;
        case RegObra: quantos = conta(u"SELECT COUNT(*) FROM AJUSTE_TRESKA WHERE LOTEENVIO_TCE_CADOBRA = :LOTE"_s, p); break;
        case Exec: quantos = conta(u"SELECT COUNT(*) FROM AJUSTE_TRESKA_EXECUCAO WHERE LOTEENVIO_TCE = :LOTE"_s, p); break;
        case DocFiscal: quantos = conta(documentosLote(u"NOTA"_s), p) + conta(documentosLote(u"VIEWLIQ_DOCFISCAL"_s), p); break;
        case Pag: quantos = conta(u"SELECT COUNT(*) FROM DESSUB WHERE LOTEENVIO_TCE = :LOTE"_s, p); break;
        case QuantidadeTipos: break;
        }
        if (quantos >= 2) {
            const QString pergunta = u"Deseja desbloquear os \""_s + QString::number(quantos) + u"\" "_s + def.nomeLote
                + u" do Lote de Geração Número \""_s + lote + u"\"?"_s;
            if (PerguntaDlg(pergunta, Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No) == Dlg::ResultYes)
                return desbloqueiaLote(tipo, p);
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

bool TdmSelecaoLicit::desbloqueiaLote(Tipo tipo, const QVariantMap &p)
{
    QString recusa;
    const QString r = QuebraLinha();
    switch (tipo) {
    case Licitacao: {
        db::Query q(DM->Conexao, u"SELECT FIRST 1 L.PROCLIC FROM CADLICITACAO L WHERE L.LOTEENVIO_TCE = :LOTE "
                                 "AND EXISTS (SELECT 1 FROM AJUSTE_TRESKA A WHERE A.NLICITACAO = L.NLICITACAO "
                                 "AND A.ENVIOU = 'S') ORDER BY L.NLICITACAO"_s);
        q.bind(u"LOTE"_s, p.value(u"LOTE"_s));
        q.open();
        if (!q.eof())
            recusa = u"Processo Licitatório: "_s + q.field(0).asString().trimmed() + r + NaoPermitido + r
                + u"Existem Ajustes - Contrato/Empenho enviados ao TCE!!!"_s;
        break;
    }
    case Empenho:
        if (existe(LiquidacaoEnviada + u"EXISTS (SELECT 1 FROM DESPES D WHERE D.PKEMP = A.PKEMP AND D.LOTEENVIO_TCE = :LOTE AND "_s
                    + EmpenhoProprio + u')',
                p))
            recusa = NaoPermitido + r + u"Existem Liquidações enviadas ao TCE!!!"_s;
        break;
    case Exec:
        if (existe(NotaEnviada + u"A.AJUSTEEXEC IN (SELECT X.ID FROM AJUSTE_TRESKA_EXECUCAO X WHERE X.LOTEENVIO_TCE = :LOTE)"_s, p))
            recusa = NaoPermitido + r + u"Existem Notas Fiscais enviadas ao TCE!!!"_s;
        break;
    case DocFiscal:
        if (existe(u"SELECT FIRST 1 1 FROM DESSUB P WHERE P.ENVIOU_TCE = 'S' AND (EXISTS (SELECT 1 FROM NOTA N "
                   "WHERE N.LOTEENVIO_TCE = :LOTE AND N.PKEMP = P.PKEMP AND N.NUMSUB = P.NUMLIQ) OR EXISTS (SELECT 1 "
                   "FROM VIEWLIQ_DOCFISCAL N WHERE N.LOTEENVIO_TCE = :LOTE AND N.PKEMP = P.PKEMP AND N.NUMSUB = P.NUMLIQ))"_s,
                p))
            recusa = NaoPermitido + r + u"Existem Pagamentos deste Documento Fiscal enviados ao TCE!!!"_s;
        break;
    default:
        break;
    }
    if (!recusa.isEmpty()) {
        FMsgErro = recusa;
        return false;
    }

    // Rows of other kinds that carry the same number in a shared lot column stay as they are.
    const TipoEnvio &def = TipoEnvio::de(tipo);
    const QString doLote = u" WHERE "_s + def.lote + u" = :LOTE"_s;
    // The kind's own rows of the lot, their send columns emptied.
    const QString proprias = u"UPDATE "_s + def.tabela + u" SET "_s + def.envio->reinicioSql({}) + doLote;
    const ColunasEnvio &despes = Colunas(u"DESPES"_s);
    QStringList comandos;
    switch (tipo) {
    case Licitacao:
        comandos = {u"UPDATE "_s + def.tabela + u" SET "_s + def.registro->cadastro + u" = 'S', "_s
                + def.envio->reinicioSql({}) + doLote,
            u"UPDATE CADLIC SET "_s + Cadlic().reinicioSql({}) + u" WHERE "_s + Cadlic().lote + u" = :LOTE"_s};
        break;
    case Ajuste:
        comandos = {u"UPDATE DESPES D SET "_s + despes.reinicioSql(despes.reinicio, L::MantemLote, L::LimpaOutras, u"D."_s)
                + u" WHERE D.ENVIOU_TCE = 'S' AND D.LOTEENVIO_TCE = :LOTE AND ((D.ENVIO_TIPO_TCE = 'C' AND D.CONTRATO IN "
                  "(SELECT K.CODIGO FROM CONTRATOS K INNER JOIN AJUSTE_TRESKA J ON J.CODAJUSTE = K.AJUSTE_TRESKA "
                  "WHERE J.LOTEENVIO_TCE = :LOTE)) OR (D.ENVIO_TIPO_TCE = 'E' AND D.AJUSTE_TRESKA IN "
                  "(SELECT J.CODAJUSTE FROM AJUSTE_TRESKA J WHERE J.LOTEENVIO_TCE = :LOTE)))"_s,
            u"UPDATE "_s + def.tabela + u" SET "_s + def.envio->reinicioSql(def.reinicio) + doLote};
        break;
    case Aditivo:
        comandos = {u"UPDATE DESPES D SET "_s + despes.reinicioSql({}, L::LimpaLote, L::MantemOutras, u"D."_s)
                + u" WHERE D.LOTEENVIO_TCE = :LOTE AND COALESCE(D.ENVIO_TIPO_TCE, 'A') = 'A' AND EXISTS (SELECT 1 "
                  "FROM CONTRATOSADITAMENTO T WHERE T.LOTEENVIO_TCE = :LOTE AND T.CONTRATO = D.CONTRATO "
                  "AND T.TERMO = D.TERMO)"_s,
            proprias};
        break;
    case Empenho:
        comandos = {u"UPDATE DESPES D SET "_s + despes.reinicioSql({}, L::LimpaLote, L::MantemOutras, u"D."_s)
            + u" WHERE D.LOTEENVIO_TCE = :LOTE AND "_s + EmpenhoProprio};
        break;
    case RegObra:
        comandos = {proprias};
        break;
    case Exec: {
        const ColunasEnvio &liquidacao = Colunas(u"VIEWLIQ"_s);
        comandos = {u"UPDATE VIEWLIQ SET "_s + liquidacao.reinicioSql(liquidacao.reinicio)
                + u" WHERE LOTEENVIO_TCE = :LOTE AND AJUSTEEXEC IN (SELECT X.ID FROM AJUSTE_TRESKA_EXECUCAO X "
                  "WHERE X.LOTEENVIO_TCE = :LOTE)"_s,
            proprias};
        break;
    }
    case DocFiscal:
        comandos = {u"UPDATE VIEWLIQ V SET "_s + def.envio->reinicioSql({}, L::LimpaLote, L::MantemOutras, u"V."_s)
                + u" WHERE V.LOTEENVIO_TCE = :LOTE AND V.ENVIOU_DOC_TCE = 'S' AND (EXISTS (SELECT 1 FROM NOTA N "
                  "WHERE N.LOTEENVIO_TCE = :LOTE AND N.PKEMP = V.PKEMP AND N.NUMSUB = V.NUMSUB) OR EXISTS (SELECT 1 "
                  "FROM VIEWLIQ_DOCFISCAL N WHERE N.LOTEENVIO_TCE = :LOTE AND N.PKEMP = V.PKEMP AND N.NUMSUB = V.NUMSUB))"_s,
            u"UPDATE NOTA SET "_s + Colunas(u"NOTA"_s).reinicioSql({}) + u" WHERE LOTEENVIO_TCE = :LOTE"_s,
            u"UPDATE VIEWLIQ_DOCFISCAL SET "_s + Colunas(u"VIEWLIQ_DOCFISCAL"_s).reinicioSql({})
                + u" WHERE LOTEENVIO_TCE = :LOTE"_s};
        break;
    case Pag:
        comandos = {proprias};
        break;
    case QuantidadeTipos:
        break;
    }
    bool ok = true;
    try {
        db::Transaction transacao(DM->Conexao);
        executa(comandos, {{u"LOTE"_s, p.value(u"LOTE"_s)}});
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
    const QString numlic = tipo == Licitacao ? c.field(u"NUMLIC"_s).asString().trimmed() : QString();
    const ColunasEnvio &despes = Colunas(u"DESPES"_s);
    // An unlocked row's own set: its kind's reset flag, the date and lot emptied.
    const auto reinicia = [](const ColunasEnvio &colunas, L::Lote lote = L::LimpaLote, L::Outras outras = L::MantemOutras) {
        return colunas.reinicioSql(colunas.reinicio, lote, outras);
    };
    QStringList comandos;
    switch (tipo) {
    case Licitacao:
        if (!numlic.isEmpty())
            comandos << u"UPDATE CADLIC SET "_s + Cadlic().reinicioSql({}) + u" WHERE NUMLIC = :NUMLIC"_s;
        break;
    case Ajuste:
        comandos << u"UPDATE DESPES SET "_s + reinicia(despes, L::MantemLote, L::LimpaOutras)
                + (contrato ? u" WHERE CONTRATO IN (SELECT CODIGO FROM CONTRATOS WHERE AJUSTE_TRESKA = :CODAJUSTE) "
                              "AND ENVIOU_TCE = 'S' AND ENVIO_TIPO_TCE = 'C'"_s
                            : u" WHERE AJUSTE_TRESKA = :CODAJUSTE AND ENVIOU_TCE = 'S' AND ENVIO_TIPO_TCE = 'E'"_s);
        break;
    case Aditivo:
        // Commitments marked with the amendment by hand carry its lot but no sending kind.
        comandos << u"UPDATE DESPES SET "_s + reinicia(despes, L::LimpaLote, L::LimpaOutras)
                + u" WHERE CONTRATO = :CONTRATO AND TERMO = :TERMO AND ENVIOU_TCE = 'S' AND (ENVIO_TIPO_TCE = 'A' "
                  "OR (COALESCE(ENVIO_TIPO_TCE, '') = '' AND LOTEENVIO_TCE = :LOTE))"_s;
        break;
    case Exec:
        comandos << u"UPDATE VIEWLIQ SET "_s + reinicia(Colunas(u"VIEWLIQ"_s)) + u" WHERE AJUSTEEXEC = :ID"_s;
        break;
    case DocFiscal:
        for (const QString &tabela : {u"NOTA"_s, u"VIEWLIQ_DOCFISCAL"_s})
            comandos << u"UPDATE "_s + tabela + u" SET "_s + reinicia(Colunas(tabela))
                    + u" WHERE PKEMP = :PKEMP AND NUMSUB = :NUMSUB"_s;
        break;
    default:
        break;
    }
    bool ok = true;
    try {
        db::Transaction transacao(DM->Conexao);
        try {
            c.edit();
            c.setValue(def.flag, def.reinicio.isEmpty() ? QVariant() : QVariant(def.reinicio));
            c.setValue(def.data, QVariant());
            c.setValue(def.lote, QVariant());
            if (!numlic.isEmpty())
                c.setValue(def.registro->cadastro, u"S"_s);
            // The other columns the marks set, where the listing writes them (the commitment's kind).
            for (const auto &[coluna, marca] : def.envio->outras)
                if (def.gravaveis.contains(coluna))
                    c.setValue(coluna, QVariant());
            c.post();
            if (const std::optional<QString> erro = gravaListagem(tipo))
                throw db::Error(db::Error::Kind::Database, *erro);
            QVariantMap valores = p;
            if (!numlic.isEmpty())
                valores.insert(u"NUMLIC"_s, numlic.toInt());
            for (const QString &sql : std::as_const(comandos)) {
                // Only the values a statement names are bound.
                QVariantMap usados;
                for (auto it = valores.cbegin(); it != valores.cend(); ++it)
                    if (sql.contains(u':' + it.key()))
                        usados.insert(it.key(), it.value());
                DM->Conexao.exec(sql, usados);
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
    releListagem(tipo);
    return ok;
}
