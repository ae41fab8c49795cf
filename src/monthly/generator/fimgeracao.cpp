// The monthly run's end box: what became of its files, and after a cancel which documents of the month
// now count as not generated and which keep the files of an earlier run.
#include "monthly/generator/tdmmensais.h"

#include "db/query.h"
#include "io/gravaarquivo.h"
#include "shell/dialogservice.h"
#include "shell/fimexecucao.h"
#include "shell/tdm.h"

QStringList TdmMensais::tiposComDescritor() const
{
    db::Query q(DM->Conexao,
        QStringLiteral(
            "SELECT DISTINCT TIPO FROM DESCRITOR WHERE ENTIDADE_PLAV = :E AND MES = :MM AND EXERC = :ANO"));
    q.bindAll({ { QStringLiteral("E"), ENTIDADE.toInt() }, { QStringLiteral("MM"), MM() },
        { QStringLiteral("ANO"), Ano } });
    QStringList tipos;
    for (q.open(); !q.eof(); q.next())
        tipos << q.field(0).asString().trimmed();
    return tipos;
}

QStringList TdmMensais::arquivosMantidosOutraEntidade() const
{
    const DesfechosExecucao *d = DesfechosExecucao::atual();
    return d ? d->arquivos(Desfecho::MantidoOutraEntidade) : QStringList();
}

QStringList TdmMensais::tiposMantidosOutraEntidade() const
{
    const QStringList mantidos = arquivosMantidosOutraEntidade();
    QStringList tipos;
    for (auto it = m_arquivosDoTipo.cbegin(); it != m_arquivosDoTipo.cend(); ++it) {
        for (const QString &arquivo : it.value())
            if (mantidos.contains(arquivo) && !tipos.contains(it.key()))
                tipos << it.key();
    }
    return tipos;
}

void TdmMensais::mostraFim(bool cancelou)
{
    ResultadoExecucao r;
    r.tipo = TipoExecucao::Mensal;
    r.log = LinhasMemo();
    r.cancelado = cancelou;
    r.pasta = CAM;
    r.naoTentados = m_documentos.naoTentados();
    if (cancelou) {
        // The database says it: a kind whose row went with this run's earlier steps counts as not
        // generated; a ticked kind that keeps its row keeps the file of an earlier run with it.
        const QStringList agora = tiposComDescritor();
        for (const DocumentoDescritor &item : DocumentosDescritor) {
            const QString tipo = QLatin1String(item.tipo);
            if (!m_tiposAnteriores.contains(tipo))
                continue;
            if (!agora.contains(tipo))
                r.naoGerados << QString::fromUtf8(item.nome);
            else if (this->*item.marcado)
                r.anteriores << QString::fromUtf8(item.nome);
        }
    }
    // Worded now, from the run's rows and files; shown once the run has ended, the "Log Erros" page after
    // it when it sends the user there.
    if (m_fim)
        m_fim->fecha(r, [this] { ControlaAba(1); });
}
