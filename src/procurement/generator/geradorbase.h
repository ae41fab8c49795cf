// The skeleton every procurement and contract generator follows: the document set up with its
// namespaces and descriptor, the records marked "X" read and validated one by one, and only when no
// message was produced the file written, its send marks and stored copies committed, and the file put
// in place.
#pragma once

#include "procurement/generator/registraenvio.h"
#include "ui/saidageracao.h"
#include "procurement/generator/ttreska_licsql.h"

#include "shell/configuracao.h"
#include "xml/xmldocument.h"
#include "xml/xmlnode.h"

#include <QDate>
#include <QTime>

#include <functional>

class ClientDataSet;
class FileCreateError;
struct TipoArquivoEnvio;

// Arguments 1 to 5 of every generator.
struct ArgumentosGerador
{
    QString municipio; // SIAFI code of the municipality: the descriptor's Municipio
    int entidadeTce = 0; // court code of the entity: the descriptor's Entidade
    QString pasta; // output folder; a missing final separator is added
    QString esquema; // schema base name, the end of the schema location
    QString empresa; // local entity code, a condition of the main query
};

// The values the skeleton leaves to each generator.
struct DefinicaoGerador
{
    QString arquivoBase; // "TRESKA4_0_REGISTRO_PRECO.XML"; the file is <base>_LT<lot>.XML
    QString raiz; // root element with its prefix; the kind's folder word is the table's (TiposArquivoEnvio)
    QString tipoDocumento; // the descriptor's TipoDocumento
    QString descricao; // description of the file-list row
    QString chaveGravacao; // document-kind key of the finishing writer

    // Where the generators part ways; the defaults are those of the procurement documents.
    enum class Progresso { ZeraTotal, MantemTotal, Nenhum };
    bool raizNs1 = false; // own namespace in ns1 (common tags ns2, generic ns3) instead of ns3
    bool documentoAntesDaConsulta = true; // else the document is made once the query has rows
    Progresso inicioProgresso = Progresso::ZeraTotal;
    bool geradoAposLaco = false; // the row turns "generated" after a loop without messages
    bool avisoFalha = true; // error page and "Erro ao Gerar o(s) Arquivo(s)!!!" after messages
    bool avisoSucesso = true; // "Arquivo(s) gerado com sucesso!!!" after the file
    bool erroEnvioComTexto = false; // the send error's text in the box's message itself
};

// The main data set and the two detail data sets of a run (QrGeral, QrAux, QRAUX2 of the main module).
struct ConjuntosGeracao
{
    ClientDataSet &principal;
    ClientDataSet &detalhe;
    ClientDataSet &detalhe2;
};

// A fault that ends the procurement run, told in one box (the title, the Portuguese reason, the
// engine's text as detail): a database error is logged and the connection recovered, and the run
// leaves with SilentAbort, so no other box tells it again.
[[noreturn]] void ParaNaCaixa(const QString &titulo, const std::exception &e);
// The same for the exception being handled, `complemento` on a line of its own after the title. A lost
// connection gets no box and leaves as it came, `complemento` in the log.
[[noreturn]] void ParaNaCaixa(const QString &titulo, const QString &complemento, SaidaGeracao &saida);

class GeradorBase
{
public:
    GeradorBase(DefinicaoGerador definicao, ArgumentosGerador argumentos, SaidaGeracao &saida, FilaEnvio &fila,
        ConjuntosGeracao conjuntos);
    virtual ~GeradorBase();
    GeradorBase(const GeradorBase &) = delete;
    GeradorBase &operator=(const GeradorBase &) = delete;

    // The run. A database error of the writing phase is shown and raised again; a file the disk refused
    // (FileCreateError) is logged and raised again, for the run's end box and the rule of a refused file;
    // before the commit nothing of the file is kept. Copies that alone cannot be stored are shown and
    // leave the file and its marks. Validation messages only refuse the file.
    void executa();

    bool falhou() const { return m_falha; }
    int lote() const { return m_lote; }
    // Full path of the file written; empty when none was.
    const QString &arquivoGravado() const { return m_gravado; }

    // The clock, read once at the start of a run: its marks, its document and its stored copies carry
    // that date, a run that crosses midnight too. Tests fix it.
    static std::function<QDate()> Hoje;
    static std::function<QTime()> Agora;
    // The steps of the writing phase, where tests break the run in as a crash would.
    enum class Etapa { ArquivoGravado, Registrado, Confirmado };
    static std::function<void(Etapa)> Interrupcao;
    // A run that died before the rename of its file left it under its temporary name in `pasta`, beside
    // its record: RecuperaEnviosPendentes (enviopendente.h) judges it by the database for the entity of
    // local code `entidade`. Never throws.
    static void RecuperaInterrompidos(const QString &pasta, int entidade) noexcept;
    // The court's namespace of a folder word.
    static QString Namespace(const QString &pasta);

protected:
    // Step 4: the document, made with montaDocumento.
    virtual void criaDocumento() = 0;
    virtual ConsultaLic consultaPrincipal() const = 0;
    // Step 7.2: the record element of the main data set's current row.
    virtual void preencheRegistro() = 0;
    // Step 7.3 to 7.5; by default the marks of CADLIC and CADLICITACAO keyed by NUMLIC, and one stored
    // copy keyed by NUMLIC.
    virtual void enfileiraEnvio();
    virtual void adicionaCopia();
    // One record of the main query: by default its element, its lot, its marks and its copy.
    virtual void processaRegistro();
    // Checks over the whole main query before any record is built; false ends the run quietly.
    virtual bool verificaConsulta() { return true; }

    // The lot of this file: the highest of the kind's tables plus one, read on `ds` (by default QRAUX2).
    // Throws LoteEsgotado when it no longer fits their lot column.
    void calculaLote();
    void calculaLote(ClientDataSet &ds);
    // The row shows the document done, unless a message already refused it.
    void marcaGerado();

    template <class Raiz>
    xmlbind::Ref<Raiz> montaDocumento()
    {
        m_doc = xmlbind::NewXMLDocument(QStringLiteral("1.0"));
        auto raiz = m_doc->template GetDocBinding<Raiz>(m_def.raiz);
        cabecalho(*raiz);
        auto d = raiz->Get_Descritor();
        d->Set_AnoExercicio(AnoLayoutLicitacao.toInt());
        d->Set_TipoDocumento(m_def.tipoDocumento);
        d->Set_Entidade(m_args.entidadeTce);
        d->Set_Municipio(m_args.municipio);
        d->Set_DataCriacaoXML(m_data.toString(QStringLiteral("yyyy-MM-dd")));
        return raiz;
    }

    // A failed check: the message in the memo, the row in state 0, the run refused.
    void erro(const QString &mensagem);
    // The marks of one record on `tabela`, keyed by the values of its key columns, as the kind's table
    // sets them and in its order: "S", the run's date, the lot and the kind's sending kind; `codigo` is
    // the court code the record is given. Without `comLote` the lot column is left to the other kind
    // whose lot it holds. Throws std::logic_error for a table the kind does not mark.
    void marca(const QString &tabela, const QStringList &chaves, bool comLote = true, const QString &codigo = {});
    // The stored copy of one record, under the kind's table of copies.
    void guardaCopia(const QString &chave, const QString &chave2 = {}, const QString &chave3 = {});
    const TipoArquivoEnvio &tipo() const { return m_tipo; }
    QString loteTexto() const { return QString::number(m_lote); }

    ClientDataSet &Q;
    ClientDataSet &A;
    ClientDataSet &A2;
    SaidaGeracao &saida;
    FilaEnvio &fila;
    const DefinicaoGerador m_def;
    const ArgumentosGerador m_args;

private:
    void cabecalho(xmlbind::TXMLNode &raiz);
    bool abreConsultaGeracao();
    void gravaArquivo();
    QString gravaCopias(const QByteArray &bytes, const QString &caminho, const QDate &data, const QTime &hora);
    void falhaArquivo(const FileCreateError &e, const QString &complemento = {});
    void interrompe(Etapa etapa);

    const TipoArquivoEnvio &m_tipo;
    xmlbind::Ref<xmlbind::TXMLDocument> m_doc;
    bool m_falha = false;
    int m_lote = 0;
    QDate m_data;
    QTime m_hora;
    QString m_arquivo;
    QString m_gravado;
};
