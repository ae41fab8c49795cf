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

// The kind of a generator's file, whose table says what the file marks, numbers and stores.
const TipoArquivoEnvio &tipoDe(const DefinicaoGerador &definicao)
{
    const TipoArquivoEnvio *tipo = TipoArquivoEnvioDe(definicao.arquivoBase);
    if (!tipo)
        throw std::logic_error(("Tipo de arquivo sem marcas declaradas: " + definicao.arquivoBase).toStdString());
    return *tipo;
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
    , m_tipo(tipoDe(m_def))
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
    const QString proprio = Namespace(m_tipo.esquema);
    const QString comum = Namespace(u"tagcomum"_s);
    const QString generico = Namespace(u"generico"_s);
    raiz.DeclareNamespace(QString(), proprio + u' ');
    raiz.DeclareNamespace(u"ns1"_s, m_def.raizNs1 ? proprio : comum);
    raiz.DeclareNamespace(u"ns2"_s, m_def.raizNs1 ? comum : generico);
    raiz.DeclareNamespace(u"ns3"_s, m_def.raizNs1 ? generico : proprio);
    // The schema-instance prefix of the attribute is declared where the attribute is.
    raiz.DeclareNamespace(u"xsi"_s, Xsi);
    raiz.SetAttributeNS(u"xsi:schemaLocation"_s, Xsi,
        proprio + u" file:../"_s + m_tipo.esquema + u'/' + m_args.esquema + u".XSD"_s);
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

void GeradorBase::marca(const QString &tabela, const QStringList &chaves, bool comLote, const QString &codigo)
{
    const MarcaDoTipo &m = m_tipo.marcaDe(tabela);
    const ColunasEnvio &c = m.envio();
    const QStringList nomes = ChavesEnvio(m.tabela);
    if (nomes.size() != chaves.size())
        throw std::logic_error((u"Chaves da marca de "_s + m.tabela + u" para "_s + m_tipo.base).toStdString());
    for (const TipoMarcaEnvio t : m.ordem) {
        QString valor;
        switch (t) {
        case TipoMarcaEnvio::Indicador: valor = u"S"_s; break;
        case TipoMarcaEnvio::Data: valor = m_data.toString(u"dd.MM.yyyy"_s); break;
        case TipoMarcaEnvio::Lote:
            if (!comLote)
                continue;
            valor = loteTexto();
            break;
        case TipoMarcaEnvio::TipoEnvio: valor = m.tipoEnvio; break;
        case TipoMarcaEnvio::CodigoTce: valor = codigo; break;
        case TipoMarcaEnvio::Nenhuma: continue;
        }
        LinhaEnvio linha = linhaEnvio(m.tabela, nomes.value(0), chaves.value(0), c.coluna(t), valor);
        linha.CHAVE2 = nomes.value(1);
        linha.CHAVEVALOR2 = chaves.value(1);
        fila.append(linha);
    }
}

void GeradorBase::guardaCopia(const QString &chave, const QString &chave2, const QString &chave3)
{
    DM->AdicionaArqTreska(m_tipo.copia, chave, chave2, chave3);
}

void GeradorBase::calculaLote()
{
    calculaLote(A2);
}

void GeradorBase::calculaLote(ClientDataSet &ds)
{
    AbreConsultaLic(ds, {m_tipo.sqlMaiorLote(), {}});
    // The statement names its one column after the lot column of the first table.
    const db::Field maior = ds.isEmpty() ? db::Field() : ds.field(m_tipo.lotes().first()->envio().lote);
    const qint64 valor = maior.isNull() ? 0 : maior.asInt64();
    ds.close();
    const std::optional<int> lote = LoteSeguinte(valor);
    if (!lote)
        throw LoteEsgotado(TextoLoteEsgotado(m_tipo, valor));
    m_lote = *lote;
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
    for (const MarcaDoTipo &m : m_tipo.marcas)
        marca(m.tabela, {numlic});
}

void GeradorBase::adicionaCopia()
{
    guardaCopia(Q.field(u"NUMLIC"_s).asString());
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
    try {
        for (Q.first(); !Q.eof(); Q.next()) {
            saida.AtualizaProgresso(0, 0, true);
            processaRegistro();
        }
    } catch (const LoteEsgotado &e) {
        // No lot for the file: nothing of it is written, and the box names the table to mend.
        saida.adicionaLinhaMemo(u"ERRO: "_s + e.texto());
        saida.alteraEstado(SaidaGeracao::EstadoErro);
        DM->CdsArqTreska.close();
        caixa(e.texto(), Dlg::Warning);
        return;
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
    db::Transaction transacao(DM->Conexao);
    try {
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
