// What the monthly run's end boxes say: the files it wrote, those it kept for another entity, and after
// a cancel the ticked documents whose files are still those of an earlier run.
#include "monthly/generator/tdmmensais.h"

#include "db/query.h"
#include "shell/tdm.h"

#include <QFileInfo>

namespace {

QString nomes(const QStringList &arquivos)
{
    QStringList r;
    for (const QString &a : arquivos)
        r << QFileInfo(a).fileName();
    return r.join(QStringLiteral(", "));
}

} // namespace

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

bool TdmMensais::gerouAlgum() const
{
    return !m_gravados.isEmpty();
}

QString TdmMensais::textoFimComErros() const
{
    // A joint run whose other entities have no files of their own may write nothing at all.
    return gerouAlgum()
        ? QStringLiteral("Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!")
        : QStringLiteral("Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!");
}

QString TdmMensais::textoFimSucesso() const
{
    // A run whose every document was kept for another entity wrote nothing: it must not say it did.
    QString texto = gerouAlgum() ? QStringLiteral("Arquivos gerados com sucesso!")
                                 : QStringLiteral("Nenhum arquivo foi gerado.");
    if (m_mantidos.size() == 1)
        texto += QStringLiteral("\r\rMantido o arquivo ") + m_mantidos.first() + QLatin1Char('.');
    else if (m_mantidos.size() > 1)
        texto += QStringLiteral("\r\rMantidos os arquivos: ") + m_mantidos.join(QStringLiteral(", "))
            + QLatin1Char('.');
    return texto;
}

QString TdmMensais::textoFimCancelado() const
{
    QString texto = QStringLiteral("Operação cancelada pelo usuário!\r\r");
    texto += m_gravados.isEmpty()
        ? QStringLiteral("Nenhum arquivo foi gravado nesta geração.")
        : QStringLiteral("Gravados nesta geração: ") + nomes(m_gravados) + QLatin1Char('.');
    // A ticked document that got no new file keeps the one an earlier run left, when there was one.
    QStringList anteriores;
    for (const DocumentoDescritor &item : DocumentosDescritor) {
        const QString tipo = QLatin1String(item.tipo);
        if (!(this->*item.marcado) || !m_tiposAnteriores.contains(tipo))
            continue;
        bool novo = false;
        for (const QString &arquivo : m_arquivosDoTipo.value(tipo))
            novo = novo || m_gravados.contains(arquivo);
        if (!novo)
            anteriores << QString::fromUtf8(item.nome);
    }
    if (!anteriores.isEmpty())
        texto += QStringLiteral("\rDa geração anterior, não refeitos: ")
            + anteriores.join(QStringLiteral(", ")) + QLatin1Char('.');
    return texto;
}
