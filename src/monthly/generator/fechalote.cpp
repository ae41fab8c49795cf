// The monthly run's end of its batch: the month's descriptor rows committed first, and only then its
// files put in place; a kind whose file cannot take its place after the commit gets its rows back.
#include "monthly/generator/tdmmensais.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "io/gravaarquivo.h"
#include "shell/falhaarquivo.h"
#include "shell/fimexecucao.h"
#include "shell/servicosbanco.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

void TdmMensais::mostraErroDescritor()
{
    const CaixaFim caixa = CaixaErroDescritor();
    encerraCom(caixa.texto, caixa.titulo, MB_ICONERROR);
}

QList<int> TdmMensais::entidadesDescritor() const
{
    const int entidade = ENTIDADE.toInt();
    QList<int> escopo { entidade };
    if (GERA_CODIGO_TRESKA) {
        escopo = entidadesDoCodigo(CODTRESKA);
        if (!escopo.contains(entidade))
            escopo.prepend(entidade);
    }
    return escopo;
}

QList<TdmMensais::LinhaDescritor> TdmMensais::descritoresDoMes() const
{
    const QList<int> escopo = entidadesDescritor();
    db::Query q(DM->Conexao,
        QStringLiteral("SELECT ENTIDADE_PLAV, TIPO, ARMAZENADO, QUEMBREL FROM DESCRITOR WHERE MES = :MM AND "
                       "EXERC = :ANO"));
    q.bindAll({ { QStringLiteral("MM"), MM() }, { QStringLiteral("ANO"), Ano } });
    QList<LinhaDescritor> linhas;
    for (q.open(); !q.eof(); q.next()) {
        const int e = q.field(0).asInt();
        if (!escopo.contains(e))
            continue;
        const auto valor = [&q](int i) { return q.field(i).isNull() ? QVariant() : QVariant(q.field(i).asString()); };
        linhas.append({ e, q.field(1).asString().trimmed(), valor(2), valor(3) });
    }
    return linhas;
}

void TdmMensais::restauraDescritores(const QList<LinhaDescritor> &anteriores, const QStringList &tipos)
{
    db::Transaction t(DM->Conexao);
    for (const QString &tipo : tipos) {
        for (int e : entidadesDescritor())
            DM->Conexao.exec(QStringLiteral("DELETE FROM DESCRITOR WHERE ENTIDADE_PLAV = :E AND MES = :MM AND "
                                            "EXERC = :ANO AND TIPO = :TIPO"),
                { { QStringLiteral("E"), e }, { QStringLiteral("MM"), MM() }, { QStringLiteral("ANO"), Ano },
                    { QStringLiteral("TIPO"), tipo } });
        for (const LinhaDescritor &l : anteriores) {
            if (l.tipo != tipo)
                continue;
            DM->Conexao.exec(QStringLiteral("INSERT INTO DESCRITOR (ENTIDADE_PLAV, MES, EXERC, TIPO, ARMAZENADO, "
                                            "QUEMBREL) VALUES (:E, :MM, :ANO, :TIPO, :ARM, :QB)"),
                { { QStringLiteral("E"), l.entidade }, { QStringLiteral("MM"), MM() },
                    { QStringLiteral("ANO"), Ano }, { QStringLiteral("TIPO"), l.tipo },
                    { QStringLiteral("ARM"), l.armazenado }, { QStringLiteral("QB"), l.quembrel } });
        }
    }
    t.commit();
}

bool TdmMensais::fechaLote(bool insere, LoteArquivos &arquivos)
{
    // The rows are committed before any file moves: a refused or lost commit leaves the month's
    // folder as it was.
    const QStringList recusados = tiposMantidosOutraEntidade();
    const QList<LinhaDescritor> anteriores = descritoresDoMes();
    const auto semArquivos = [&](const QString &motivo) {
        arquivos.descarta();
        marcaNaoGravados(motivo);
        return false;
    };
    const QString recusado = QStringLiteral("a base de dados recusou os registros do mês");
    if (!gravaDescritores(insere, recusados))
        return semArquivos(recusado);
    try {
        TD.Commit();
    } catch (const db::Error &e) {
        try {
            TD.Rollback();
        } catch (const std::exception &) { }
        adicionaLinhaMemo(QStringLiteral("ERRO: ") + TextoErroUsuario(e));
        mostraErroDescritor();
        return semArquivos(recusado);
    }

    // A file that cannot take its place now gives its kind the rows it had before the run, so that
    // neither the rows nor the chart log claim it; the old file, if any, stays with them.
    const std::vector<FileCreateError> falhas = arquivos.confirmaCada();
    QStringList falharam;
    QStringList tipos;
    for (const FileCreateError &f : falhas) {
        falharam << f.fileName();
        for (auto it = m_arquivosDoTipo.cbegin(); it != m_arquivosDoTipo.cend(); ++it)
            if (it.value().contains(f.fileName()) && !tipos.contains(it.key()) && !recusados.contains(it.key()))
                tipos << it.key();
    }
    marcaNaoGravados(QStringLiteral("o arquivo não pôde ser colocado na pasta"), true);
    try {
        if (!tipos.isEmpty())
            restauraDescritores(anteriores, tipos);
    } catch (const db::Error &e) {
        QStringList nomes;
        for (const DocumentoDescritor &item : DocumentosDescritor)
            if (tipos.contains(QLatin1String(item.tipo)))
                nomes << QString::fromUtf8(item.nome);
        adicionaLinhaMemo(QStringLiteral("ERRO: ") + TextoErroUsuario(e));
        adicionaLinhaMemo(QStringLiteral("ERRO: A tabela Descritor indica como gerados os documentos ")
            + nomes.join(QStringLiteral(", "))
            + QStringLiteral(", cujos arquivos não foram colocados na pasta: gere-os novamente."));
    }
    for (const LogPCASP &l : std::as_const(m_logsPCASP))
        if (!falharam.contains(l.arquivo))
            GravaLogPCASP(l.ref, l.tipo);
    m_logsPCASP.clear();
    // Each file that could not be put in place is a file error of the run, logged with its name and
    // reason; the end box tells them with their cause.
    for (const FileCreateError &f : falhas)
        adicionaLinhaMemo(LinhaFalhaArquivo(f));
    return true;
}
