#include "procurement/generator/geradorbase.h"

#include "procurement/generator/enviopendente.h"
#include "procurement/generator/tiposarquivoenvio.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "io/gravaarquivo.h"
#include "shell/clientdataset.h"
#include "shell/dialogservice.h"
#include "shell/falhaarquivo.h"
#include "shell/fimexecucao.h"
#include "shell/generalfunctions.h"
#include "shell/gravaxmlformatado.h"
#include "shell/recentfiles.h"
#include "shell/shellexceptions.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "ui/frmaguarde.h"
#include "ui/waitbox.h"

#include <QDir>
#include <QFile>

#include <optional>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

std::function<QDate()> GeradorBase::Hoje = [] { return QDate::currentDate(); };
std::function<QTime()> GeradorBase::Agora = [] { return QTime::currentTime(); };
std::function<void(GeradorBase::Etapa)> GeradorBase::Interrupcao;

namespace {

const QString Xsi = u"http://www.w3.org/2001/XMLSchema-instance"_s;

QString textoErro(const std::exception &e)
{
    return TextoErroUsuario(e);
}

void caixa(const QString &texto, int tipo, const QString &detalhe = {})
{
    DialogService::show({TituloAtencao(), texto, detalhe, tipo, Dlg::Ok, 0});
}

// The copies the run has queued, for the check of its kind.
QList<CopiaEnvio> copiasDaExecucao()
{
    QList<CopiaEnvio> r;
    ClientDataSet &copias = DM->CdsArqTreska;
    if (!copias.isActive())
        return r;
    for (copias.first(); !copias.eof(); copias.next())
        r.append({copias.field(u"TABELA"_s).asString(), copias.field(u"CHAVE"_s).asString(),
            copias.field(u"CHAVE2"_s).asString(), copias.field(u"CHAVE3"_s).asString()});
    return r;
}

// A commit whose outcome is unknown: whether it was done is for the database to say at the next start,
// which puts the file in place or removes it, so the file and its record wait for it. Returns the
// user's text, empty when no file waits.
QString mantemConfirmacaoIncerta(std::optional<ArquivoEnvio> &arquivo, const QString &lote)
{
    if (!arquivo || arquivo->temporario().isEmpty() || !arquivo->intacto())
        return {};
    arquivo->mantem();
    return u"Não se sabe se os registros foram marcados como enviados no lote "_s + lote + u": o arquivo foi mantido em "_s
        + QDir::toNativeSeparators(arquivo->temporario()) + u" com o seu registro "_s
        + QDir::toNativeSeparators(arquivo->registro())
        + u", e o início da próxima geração o colocará na pasta ou o removerá, conforme a base de dados."_s;
}

// The start judges a killed run's file by what its kind marks and stores: a mark or copy the kind
// does not declare would leave that file unjudged, so none is applied.
void confereTipo(const DefinicaoGerador &definicao, const FilaEnvio &fila, const QList<CopiaEnvio> &copias)
{
    const TipoArquivoEnvio *tipo = TipoArquivoEnvioDe(definicao.arquivoBase);
    if (!tipo || tipo->esquema != definicao.pastaEsquema)
        throw std::logic_error(("Tipo de arquivo sem marcas declaradas: " + definicao.arquivoBase).toStdString());
    for (const LinhaEnvio &l : fila)
        if (!tipo->marca(l))
            throw std::logic_error(
                (u"Marca não declarada para "_s + tipo->base + u": "_s + l.TABELA + u'.' + l.CAMPO).toStdString());
    for (const CopiaEnvio &c : copias)
        if (c.tabela != tipo->copia)
            throw std::logic_error((u"Cópia não declarada para "_s + tipo->base + u": "_s + c.tabela).toStdString());
}

} // namespace

GeradorBase::GeradorBase(DefinicaoGerador definicao, ArgumentosGerador argumentos, SaidaGeracao &saidaGeracao,
    FilaEnvio &filaEnvio, ConjuntosGeracao conjuntos)
    : Q(conjuntos.principal)
    , A(conjuntos.detalhe)
    , A2(conjuntos.detalhe2)
    , saida(saidaGeracao)
    , fila(filaEnvio)
    , m_def(std::move(definicao))
    , m_args(std::move(argumentos))
{ }

GeradorBase::~GeradorBase() = default;

void ParaNaCaixa(const QString &titulo, const std::exception &e)
{
    const TextoComDetalhe t = TextoErroComDetalhe(e);
    caixa(titulo + QuebraLinha() + t.texto, Dlg::Error, t.detalhe);
    // The run stops on this box alone: no other box tells the same fault.
    RegistraERecupera(e);
    throw SilentAbort();
}

void ParaNaCaixa(const QString &titulo, const QString &complemento, SaidaGeracao &saida)
{
    // A lost connection is the application handler's one box: the log keeps what the user must know.
    if (PerdaDeConexaoEmCurso()) {
        if (!complemento.isEmpty())
            saida.adicionaLinhaMemo(u"ERRO: "_s + complemento);
        throw;
    }
    try {
        throw;
    } catch (const std::exception &e) {
        ParaNaCaixa(complemento.isEmpty() ? titulo : titulo + u'\r' + complemento, e);
    }
}

QString GeradorBase::Namespace(const QString &pasta)
{
    return BaseNamespaceTribunal + u"/treska/xml/"_s + pasta;
}

void GeradorBase::cabecalho(xmlbind::TXMLNode &raiz)
{
    m_doc->SetVersion(u"1.0"_s);
    m_doc->SetEncoding(u"ISO-8859-1"_s);
    m_doc->SetOptions(xmlbind::doNodeAutoCreate | xmlbind::doNodeAutoIndent);
    const QString proprio = Namespace(m_def.pastaEsquema);
    const QString comum = Namespace(u"tagcomum"_s);
    const QString generico = Namespace(u"generico"_s);
    raiz.DeclareNamespace(QString(), proprio + u' ');
    raiz.DeclareNamespace(u"ns1"_s, m_def.raizNs1 ? proprio : comum);
    raiz.DeclareNamespace(u"ns2"_s, m_def.raizNs1 ? comum : generico);
    raiz.DeclareNamespace(u"ns3"_s, m_def.raizNs1 ? generico : proprio);
    // The schema-instance prefix of the attribute is declared where the attribute is.
    raiz.DeclareNamespace(u"xsi"_s, Xsi);
    raiz.SetAttributeNS(u"xsi:schemaLocation"_s, Xsi,
        proprio + u" file:../"_s + m_def.pastaEsquema + u'/' + m_args.esquema + u".XSD"_s);
}

void GeradorBase::erro(const QString &mensagem)
{
    m_falha = true;
    saida.RegistraErroGeracao(mensagem);
}

bool GeradorBase::abreConsultaGeracao()
{
    bool linhaAdicionada = false;
    try {
        Q.close();
        const ConsultaLic consulta = consultaPrincipal();
        Q.setCommandText(consulta.sql);
        for (auto it = consulta.params.cbegin(); it != consulta.params.cend(); ++it)
            Q.setParam(it.key(), it.value());
        saida.processaMensagens();
        Q.open();
        saida.AtualizaProgresso(0, Q.recordCount(), false);
        saida.AdicionaArquivoLista(m_def.descricao, Q.recordCount());
        linhaAdicionada = true;
        saida.alteraEstado(SaidaGeracao::EstadoPreenchendo);
        return true;
    } catch (const std::exception &e) {
        const QString texto = textoErro(e);
        // Only this document's row, when it was added, shows the failure.
        saida.adicionaLinhaMemo(u"ERRO: "_s + texto);
        if (linhaAdicionada)
            saida.alteraEstado(SaidaGeracao::EstadoErro);
        const TextoComDetalhe t = TextoErroComDetalhe(e);
        caixa(t.texto, Dlg::Warning, t.detalhe);
        Q.close();
        return false;
    }
}

ConsultaLic GeradorBase::consultaLote() const
{
    return TTRESKA_LicSQL::sql_maxLoteEnvioTCE();
}

void GeradorBase::enfileira(
    const QString &tabela, const QString &chave, const QString &valor, const QString &campo, const QString &campoValor)
{
    fila.append(linhaEnvio(tabela, chave, valor, campo, campoValor));
}

void GeradorBase::enfileira(const QString &tabela, const QString &chave, const QString &valor, const QString &chave2,
    const QString &valor2, const QString &campo, const QString &campoValor)
{
    LinhaEnvio linha = linhaEnvio(tabela, chave, valor, campo, campoValor);
    linha.CHAVE2 = chave2;
    linha.CHAVEVALOR2 = valor2;
    fila.append(linha);
}

ConsultaLic GeradorBase::maxLote(const QString &tabela, const QString &coluna)
{
    return {u"SELECT MAX(COALESCE("_s + coluna + u", 0)) AS "_s + coluna + u" FROM "_s + tabela, {}};
}

void GeradorBase::calculaLote()
{
    calculaLote(A2);
}

void GeradorBase::calculaLote(ClientDataSet &ds)
{
    AbreConsultaLic(ds, consultaLote());
    const db::Field maior = ds.isEmpty() ? db::Field() : ds.field(colunaLote());
    m_lote = maior.isNull() ? 1 : maior.asInt() + 1;
    ds.close();
}

void GeradorBase::marcaGerado()
{
    if (!m_falha)
        saida.alteraEstado(SaidaGeracao::EstadoGerado);
}

void GeradorBase::processaRegistro()
{
    preencheRegistro();
    calculaLote();
    enfileiraEnvio();
    adicionaCopia();
}

void GeradorBase::enfileiraEnvio()
{
    const QString numlic = Q.field(u"NUMLIC"_s).asString();
    const QString hoje = hojeEnvio();
    const QString lote = QString::number(m_lote);
    for (const QString &tabela : {u"CADLIC"_s, u"CADLICITACAO"_s}) {
        const bool cadlic = tabela == u"CADLIC"_s;
        enfileira(tabela, u"NUMLIC"_s, numlic, cadlic ? u"ENVIOTCE"_s : u"ENVIOU_TCE"_s, u"S"_s);
        enfileira(tabela, u"NUMLIC"_s, numlic, u"DTENVIO_TCE"_s, hoje);
        enfileira(tabela, u"NUMLIC"_s, numlic, u"LOTEENVIO_TCE"_s, lote);
    }
}

void GeradorBase::adicionaCopia()
{
    DM->AdicionaArqTreska(u"CADLICITACAO"_s, Q.field(u"NUMLIC"_s).asString());
}

void GeradorBase::executa()
{
    Q_ASSERT(DM);
    if (!DM->QrCliente.isOpen())
        DM->QrCliente.open();
    fila.clear();
    m_falha = false;
    m_lote = 0;
    m_data = Hoje();
    m_hora = Agora();
    m_gravado.clear();
    m_arquivo = m_def.arquivoBase;
    if (m_def.inicioProgresso != DefinicaoGerador::Progresso::Nenhum)
        saida.AtualizaProgresso(0, m_def.inicioProgresso == DefinicaoGerador::Progresso::ZeraTotal ? 0 : -1, false);
    saida.alteraLabel(m_arquivo);

    // The main data set is closed and the document released on every way out; the copies of a run
    // that ends with an error go too, so the next file does not store them as its own.
    struct Fim
    {
        GeradorBase &g;
        ~Fim()
        {
            g.Q.close();
            g.m_doc.reset();
            DM->CdsArqTreska.close();
        }
    } fim{*this};

    if (m_def.documentoAntesDaConsulta)
        criaDocumento();
    if (!abreConsultaGeracao())
        return;
    if (!verificaConsulta())
        return;
    if (Q.isEmpty()) {
        // No file: neither its name nor the state of a file written.
        saida.alteraLabel(QString());
        saida.renomeiaArquivoAtual(NenhumRegistroAEnviar());
        saida.alteraEstado(SaidaGeracao::EstadoNenhum);
        return;
    }
    if (!m_def.documentoAntesDaConsulta)
        criaDocumento();
    saida.AtualizaProgresso(0, Q.recordCount(), false);
    for (Q.first(); !Q.eof(); Q.next()) {
        saida.AtualizaProgresso(0, 0, true);
        processaRegistro();
    }
    if (m_falha) {
        if (m_def.avisoFalha) {
            saida.mostraPagina(1);
            caixa(u"Erro ao Gerar o(s) Arquivo(s)!!!"_s, Dlg::Warning);
        }
        DM->CdsArqTreska.close();
        return;
    }
    if (m_def.geradoAposLaco)
        saida.alteraEstado(SaidaGeracao::EstadoGerado);
    gravaArquivo();
}

// The marks are applied, the file's record and then the file are written under a temporary name,
// then the stored copies are applied and all is committed, and only then is the file put in place: a
// failure before the commit leaves the previous file and no marks, a crash never leaves a new file
// without its marks nor a waiting file without its record, and no mark is committed for a file that
// is not on the disk. Copies that cannot be stored alone do not undo the file nor its marks.
void GeradorBase::gravaArquivo()
{
    m_arquivo = m_def.arquivoBase.left(m_def.arquivoBase.size() - 4) + u"_LT"_s + QString::number(m_lote) + u".XML"_s;
    QString pasta = m_args.pasta;
    if (!pasta.isEmpty() && !pasta.endsWith(u'/') && !pasta.endsWith(u'\\'))
        pasta += u'/';
    const QString caminho = pasta + m_arquivo;

    std::optional<ArquivoEnvio> arquivo;
    const QDate data = m_data;
    const QTime hora = m_hora;
    // The marks come first: while the file and its record wait, their rows are this run's, and the
    // start of a run at another station sees them locked and leaves the file alone.
    // The copies the generator queued, read once for the check.
    const QList<CopiaEnvio> copias = copiasDaExecucao();
    db::Transaction transacao(DM->Conexao);
    try {
        confereTipo(m_def, fila, copias);
        RegistraEnvio(fila, DM->Conexao);
    } catch (const std::exception &e) {
        transacao.rollback();
        DM->CdsArqTreska.close();
        // A send that was not registered is a failed file: the log and the row say so, and the run's
        // final message cannot report success.
        const QString texto = textoErro(e);
        saida.adicionaLinhaMemo(u"ERRO: Erro ao registrar o Envio!!! "_s + texto);
        saida.alteraEstado(SaidaGeracao::EstadoErro);
        if (m_def.erroEnvioComTexto) {
            const TextoComDetalhe t = TextoErroComDetalhe(e);
            caixa(u"Erro ao registrar o Envio!!! \r"_s + t.texto, Dlg::Error, t.detalhe);
        } else
            caixa(u"Erro ao registrar o Envio!!!"_s, Dlg::Error, texto);
        return;
    }
    try {
        WaitBox espera(u"Salvando Arquivo..."_s);
        // What the next run needs to finish this one if it dies before the file is in place, written
        // before the file from the bytes the file gets.
        EnvioPendente envio;
        envio.entidade = m_args.empresa.trimmed().toInt();
        envio.exercicio = DM->QrCliente.field(u"MEXER"_s).asString().trimmed().toInt();
        envio.marcas = fila;
        arquivo.emplace(caminho, CodificaXMLFormatado(m_doc->XML(), m_def.chaveGravacao), envio);
    } catch (const FileCreateError &e) {
        DM->CdsArqTreska.close();
        DesfechosExecucao::registraFalha(e);
        falhaArquivo(e);
        throw;
    }
    interrompe(Etapa::ArquivoGravado);

    QString falhaCopias;
    bool confirmando = false;
    try {
        falhaCopias = gravaCopias(arquivo->bytes(), caminho, data, hora);
        interrompe(Etapa::Registrado);
        // Nothing is committed for a file that is no longer where it waits.
        if (!arquivo->intacto())
            throw FileCreateError(caminho, u"o arquivo em espera foi removido ou trocado na pasta antes de terminar"_s, ENOENT);
        confirmando = true;
        transacao.commit();
    } catch (...) {
        try {
            transacao.rollback();
        } catch (const std::exception &) {
            // A commit lost with its connection cannot be rolled back either.
        }
        DM->FechaArqTreska();
        saida.alteraEstado(SaidaGeracao::EstadoErro);
        const QString t = confirmando ? mantemConfirmacaoIncerta(arquivo, loteTexto()) : QString();
        ParaNaCaixa(u"Erro ao Gerar o xml "_s + m_arquivo + u'!', t, saida);
    }
    DM->FechaArqTreska();
    interrompe(Etapa::Confirmado);
    try {
        arquivo->coloca();
    } catch (const FileCreateError &e) {
        // The marks are committed: the file waits with its record for the next run to put it in place.
        arquivo->mantem();
        DesfechosExecucao::registraFalha(e, Desfecho::GuardadoParaDepois);
        falhaArquivo(e,
            u"\rOs registros foram marcados como enviados no lote "_s + loteTexto()
                + u": "_s + TextoColocadoNaProximaGeracao());
        throw;
    }
    DesfechosExecucao::registra({caminho, Desfecho::NoLugar});
    RecentFiles::instance().add(caminho);
    m_gravado = caminho;
    saida.alteraLabel(m_arquivo);
    saida.renomeiaArquivoAtual(m_arquivo);
    if (!falhaCopias.isEmpty())
        caixa(u"Erro ao Gravar Log dos Arquivos !!!\r"_s + falhaCopias, Dlg::Error);
    else if (m_def.avisoSucesso)
        caixa(u"Arquivo(s) gerado com sucesso!!!"_s, Dlg::Information);
}

// The copies are applied under a savepoint of the marks' transaction, so that their failure undoes
// them alone. Returns the user's text of a failure, empty when they were stored.
QString GeradorBase::gravaCopias(const QByteArray &bytes, const QString &caminho, const QDate &data, const QTime &hora)
{
    if (!DM->CdsArqTreska.isActive())
        return {};
    DM->Conexao.exec(u"SAVEPOINT TRESKA4_COPIAS"_s);
    const FalhaCopias falha = AplicaCopiasArquivo(bytes, data, hora);
    if (!falha.falhou) {
        DM->Conexao.exec(u"RELEASE SAVEPOINT TRESKA4_COPIAS"_s);
        return {};
    }
    DM->Conexao.exec(u"ROLLBACK TO SAVEPOINT TRESKA4_COPIAS"_s);
    const QString registro = falha.registro();
    saida.adicionaLinhaMemo(u"ERRO: Erro ao Gravar Log dos Arquivos !!! "_s + m_arquivo
        + u": as cópias do arquivo não foram guardadas."_s
        + (registro.isEmpty() ? QString() : u' ' + QString(registro).replace(u'\r', u' ')));
    const QString motivo = falha.motivo();
    return u"O arquivo "_s + QDir::toNativeSeparators(caminho)
        + u" foi gravado e os registros foram marcados como enviados, mas as cópias do arquivo não foram "
          u"guardadas na base de dados."_s
        + (motivo.isEmpty() ? QString() : u'\r' + motivo);
}

// A file the disk refused, logged as every run logs it; the run's end box tells it with its cause.
void GeradorBase::falhaArquivo(const FileCreateError &e, const QString &complemento)
{
    saida.adicionaLinhaMemo(LinhaFalhaArquivo(e, complemento));
    saida.alteraEstado(SaidaGeracao::EstadoErro);
    MostraAvisoFalhaGravacao(e);
}

void GeradorBase::interrompe(Etapa etapa)
{
    if (Interrupcao)
        Interrupcao(etapa);
}

void GeradorBase::RecuperaInterrompidos(const QString &pasta, int entidade) noexcept
{
    RecuperaEnviosPendentes(pasta, entidade);
}
