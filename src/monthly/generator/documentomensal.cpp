/*
 * Carries one monthly XML document from the choice of its path to the saved file, keeping the row
 * on the screen in step. inicia sets the path that semArquivo and escreve later use, so it has to
 * come first. cabecalho and the descriptor steps work on the document and its row, and grava then
 * writes through escreve. The flags for listed, saved and problem link these steps: they decide
 * the final status and whether the destructor reports a cancel.
 */
#include "monthly/generator/documentomensal.h"

#include "io/gravaarquivo.h"

#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/falhaarquivo.h"
#include "shell/gravaxmlformatado.h"
#include "ui/frmaguarde.h"
#include "ui/waitbox.h"

#include "xml/xmlnode.h"

#include <optional>

// A static callable, not a stored date: the default reads the clock at each call, and assigning
// another function changes the date for all documents.
std::function<QDate()> DocumentoMensal::Hoje = [] { return QDate::currentDate(); };

namespace {
const QString Xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
}

DocumentoMensal::DocumentoMensal(TdmMensais &dm, DefinicaoDocumento definicao)
    : m_dm(dm)
    , m_def(std::move(definicao))
{ }

DocumentoMensal::~DocumentoMensal()
{
    // Cleared on every way out, exceptions included, so later rows are not tied to this document's
    // file.
    m_dm.arquivoDasLinhas({});
    // All three are needed: a document never listed has no row to mark, and one already saved
    // keeps its status even if a cancel comes later.
    if (m_listado && !m_gravado && m_dm.cancelado()) {
        m_dm.marcaCancelado();
        m_dm.alteraLabel(
            (m_def.titulo.isEmpty() ? m_def.arquivo : m_def.titulo) + QStringLiteral(" - cancelado"));
    }
}

QString DocumentoMensal::Namespace(const QString &caminho)
{
    return BaseNamespaceTribunal + QStringLiteral("/treska/xml/") + caminho;
}

bool DocumentoMensal::inicia()
{
    m_dm.alteraLabel(m_def.titulo.isEmpty() ? m_def.arquivo : m_def.titulo);
    m_arquivo = m_dm.ArquivoSaida(m_def.arquivo);
    m_dm.arquivoDasLinhas(m_arquivo);
    // Without confereEntidade the question is skipped and the answer is true; otherwise the user's
    // refusal gives false.
    return !m_def.confereEntidade || m_dm.confirmaSubstituicao(m_arquivo);
}

void DocumentoMensal::semArquivo()
{
    RemoveArquivoGerado(m_arquivo);
}

void DocumentoMensal::cabecalho(xmlbind::TXMLNode &raiz)
{
    m_doc->SetVersion(QStringLiteral("1.0"));
    m_doc->SetEncoding(QStringLiteral("ISO-8859-1"));
    m_doc->SetOptions(xmlbind::doNodeAutoCreate | xmlbind::doNodeAutoIndent);
    const QString ns = Namespace(m_def.caminho);
    // The empty prefix makes this the default namespace, so unprefixed elements belong to it.
    raiz.DeclareNamespace(QString(), ns);
    raiz.DeclareNamespace(QStringLiteral("gen"), Namespace(QStringLiteral("generico")));
    for (const auto &prefixo : m_def.prefixos)
        raiz.DeclareNamespace(prefixo.first, prefixo.second);
    raiz.DeclareNamespace(QStringLiteral("xsi"), Xsi);
    // The attribute holds a pair split by one space: the namespace, then the schema's place, where
    // an esquema of "X" ends in "X.XSD".
    raiz.SetAttributeNS(QStringLiteral("xsi:schemaLocation"), Xsi,
        ns + QLatin1Char(' ') + m_def.pastaEsquema + m_def.esquema + QStringLiteral(".XSD"));
}

void DocumentoMensal::abreDescritor()
{
    m_dm.atualizaProgressBar(m_dm.tela.Progresso, 0, 1, false, false);
    m_dm.Insere(QStringLiteral("Descritor"));
    m_listado = true;
    m_dm.alteraStatusXML(TdmMensais::StatusPreenchendo);
}

void DocumentoMensal::fechaDescritor()
{
    m_dm.atualizaProgressBar(m_dm.tela.Progresso, 1, -1, false, false);
    m_dm.alteraStatusXML(TdmMensais::StatusGerado);
}

bool DocumentoMensal::grava()
{
    // A cancel leaves the row as it was, but for a rule that failed; otherwise the row says "generated"
    // only once the file is on the disk.
    m_dm.processaMensagens();
    // Without a document there is nothing to write, so this ends like a cancel. Past this point a
    // cancel no longer stops the write.
    if (m_dm.CANCELA() || !m_doc) {
        if (m_problema)
            m_dm.alteraStatusXML(TdmMensais::StatusProblema);
        return false;
    }
    m_dm.alteraStatusXML(m_problema ? TdmMensais::StatusProblema : TdmMensais::StatusPreenchendo);
    m_dm.processaMensagens();
    escreve();
    // The flag is read again because escreve can set it.
    m_dm.alteraStatusXML(m_problema ? TdmMensais::StatusProblema : TdmMensais::StatusGerado);
    return true;
}

void DocumentoMensal::escreve()
{
    // Optional so that the box can be closed early, before a message is shown.
    std::optional<WaitBox> espera(std::in_place, QStringLiteral("Salvando Arquivo..."), &m_dm);
    QStringList semEquivalente;
    try {
        GravaXMLFormatado(m_doc->XML(), m_arquivo, m_def.chave, &semEquivalente);
    } catch (const std::exception &e) {
        espera.reset(); // the box would cover the message
        m_dm.alteraStatusXML(TdmMensais::StatusProblema);
        // The cause chooses the box: a full disk or a refused folder is told by the end box alone.
        if (const std::optional<QString> aviso = AvisoFalhaGravacao(e))
            m_dm.MsgDialog(*aviso, QString(), 0);
        // Rethrown unchanged, so the saved flag stays unset and grava never reaches its final
        // status.
        throw;
    }
    // A file that cannot say what the entity typed fails the run; the file is kept for the user to see.
    for (const QString &falta : std::as_const(semEquivalente))
        m_dm.adicionaLinhaMemo(QStringLiteral("ERRO: ") + m_def.arquivo + QStringLiteral(": ") + falta);
    if (!semEquivalente.isEmpty())
        m_problema = true;
    m_gravado = true;
}
