#include "procurement/generator/geradorbase.h"

#include "procurement/generator/enviopendente.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "io/gravaarquivo.h"
#include "shell/clientdataset.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/gravaxmlformatado.h"
#include "shell/shellexceptions.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "ui/frmaguarde.h"
#include "ui/waitbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>
#include <utility>

#include <cerrno>
#include <cstdio>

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

// How the stored copies of a file fared; nothing failed when `falhou` is false.
struct FalhaCopias
{
    bool falhou = false;
    std::optional<db::Error> erro;
    QString outro;

    // What the user reads: the translation of a database error when it reads plainly.
    QString motivo() const
    {
        if (erro) {
            const TraducaoErroBanco t = TraduzErroBanco(*erro);
            if (t.categoria != CategoriaErroBanco::Outro)
                return t.mensagem;
        }
        return outro;
    }
    // What the log keeps: the whole reason, the engine's words included.
    QString registro() const { return erro ? TextoErroUsuario(*erro) : outro; }
};

// The rows of CdsArqTreska applied with the bytes of `arquivo`, in the connection's transaction; the
// caller undoes them on a failure. One failure is kept for the whole file, not one box per copy.
FalhaCopias aplicaCopias(const QString &arquivo, const QDate &data, const QTime &hora)
{
    ClientDataSet &copias = DM->CdsArqTreska;
    FalhaCopias r;
    auto anterior = std::exchange(copias.onUpdateError, [&r](const db::UpdateRow &, const db::Error &e) {
        if (!r.erro)
            r.erro = e;
    });
    try {
        r.falhou = DM->GravaArqTreska(arquivo, data, hora) > 0;
    } catch (const db::Error &e) {
        r.erro = e;
        r.falhou = true;
    } catch (const std::exception &e) {
        r.outro = QString::fromUtf8(e.what());
        r.falhou = true;
    }
    copias.onUpdateError = std::move(anterior);
    if (r.falhou && r.erro)
        RegistraErroBanco(*r.erro);
    return r;
}

// The copies the run has queued, for its pending record.
QList<CopiaEnvio> copiasDaExecucao()
{
    QList<CopiaEnvio> r;
    ClientDataSet &copias = DM->CdsArqTreska;
    if (!copias.isActive())
        return r;
    for (copias.first(); !copias.eof(); copias.next())
        r.append({copias.field(u"TABELA"_s).asString(), copias.field(u"CHAVE"_s).asString(),
            copias.field(u"CHAVE2"_s).asString(), copias.field(u"CHAVE3"_s).asString(),
            copias.field(u"USUARIO"_s).asString()});
    return r;
}

// A file's pending record goes with the scope, once the file is in place or gone.
struct RemoveRegistro
{
    QString caminho;
    ~RemoveRegistro()
    {
        if (!caminho.isEmpty())
            QFile::remove(caminho);
    }
};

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

QString GeradorBase::NenhumRegistro()
{
    return u"Nenhum registro a enviar"_s;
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
    const QString hoje = Hoje().toString(u"dd.MM.yyyy"_s);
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
        saida.renomeiaArquivoAtual(NenhumRegistro());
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

// The file is written whole under a temporary name, then its marks, lot and stored copies are
// committed, and only then is it put in place: a failure before the commit leaves the previous file
// and no marks, and a crash never leaves a new file without its marks. Copies that cannot be stored
// alone do not undo the file nor its marks.
void GeradorBase::gravaArquivo()
{
    m_arquivo = m_def.arquivoBase.left(m_def.arquivoBase.size() - 4) + u"_LT"_s + QString::number(m_lote) + u".XML"_s;
    QString pasta = m_args.pasta;
    if (!pasta.isEmpty() && !pasta.endsWith(u'/') && !pasta.endsWith(u'\\'))
        pasta += u'/';
    const QString caminho = pasta + m_arquivo;

    // The record outlives the temporary file, so that no file waits without it.
    RemoveRegistro registro;
    LoteArquivos arquivos;
    const QDate data = Hoje();
    const QTime hora = Agora();
    try {
        WaitBox espera(u"Salvando Arquivo..."_s);
        GravaXMLFormatado(m_doc->XML(), caminho, m_def.chaveGravacao);
        // What the next run needs to finish this one if it dies before the file is in place.
        const QString temporario = arquivos.temporario(caminho);
        if (!temporario.isEmpty()) {
            registro.caminho = EnvioPendente::caminhoDe(temporario);
            try {
                EnvioPendente{fila, copiasDaExecucao(), data, hora}.grava(temporario);
            } catch (const FileCreateError &e) {
                // The user knows the file, not its record: the file was not written.
                throw FileCreateError(caminho, e.reason());
            }
        }
    } catch (const FileCreateError &e) {
        DM->CdsArqTreska.close();
        falhaArquivo(e);
        throw;
    }
    interrompe(Etapa::ArquivoGravado);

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
    QString falhaCopias;
    try {
        falhaCopias = gravaCopias(arquivos.temporario(caminho), caminho, data, hora);
        interrompe(Etapa::Registrado);
        transacao.commit();
    } catch (const std::exception &e) {
        transacao.rollback();
        DM->CdsArqTreska.close();
        saida.alteraEstado(SaidaGeracao::EstadoErro);
        ParaNaCaixa(u"Erro ao Gerar o xml "_s + m_arquivo + u'!', e);
    }
    DM->CdsArqTreska.close();
    interrompe(Etapa::Confirmado);
    try {
        arquivos.confirma(LoteArquivos::NaoMovido::Guardado);
    } catch (const FileCreateError &e) {
        // The marks are committed: the file waits with its record for the next run to put it in place.
        registro.caminho.clear();
        falhaArquivo(e,
            u"\rOs registros foram marcados como enviados no lote "_s + loteTexto()
                + u": o arquivo será colocado na pasta no início da próxima geração."_s);
        throw;
    }
    m_gravado = caminho;
    saida.registraGravado(caminho);
    saida.alteraLabel(m_arquivo);
    saida.renomeiaArquivoAtual(m_arquivo);
    if (!falhaCopias.isEmpty())
        caixa(u"Erro ao Gravar Log dos Arquivos !!!\r"_s + falhaCopias, Dlg::Error);
    else if (m_def.avisoSucesso)
        caixa(u"Arquivo(s) gerado com sucesso!!!"_s, Dlg::Information);
}

// The copies are applied under a savepoint of the marks' transaction, so that their failure undoes
// them alone. Returns the user's text of a failure, empty when they were stored.
QString GeradorBase::gravaCopias(const QString &arquivo, const QString &caminho, const QDate &data, const QTime &hora)
{
    if (!DM->CdsArqTreska.isActive())
        return {};
    DM->Conexao.exec(u"SAVEPOINT TRESKA4_COPIAS"_s);
    const FalhaCopias falha = aplicaCopias(arquivo, data, hora);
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

// A file the disk refused, told as the monthly run tells it: the file with its folder and the reason.
void GeradorBase::falhaArquivo(const FileCreateError &e, const QString &complemento)
{
    const QString texto = QString::fromStdString(e.what()) + complemento;
    saida.adicionaLinhaMemo(u"ERRO: "_s + QString(texto).replace(u'\r', u' '));
    saida.alteraEstado(SaidaGeracao::EstadoErro);
    caixa(texto, Dlg::Warning);
}

void GeradorBase::interrompe(Etapa etapa)
{
    if (Interrupcao)
        Interrupcao(etapa);
}

namespace {

// The copies a killed run owed, stored now with the bytes of its file.
FalhaCopias guardaCopias(const QList<CopiaEnvio> &ausentes, const QString &arquivo, const EnvioPendente &envio)
{
    ClientDataSet &copias = DM->CdsArqTreska;
    DM->AbreArqTreska();
    for (const CopiaEnvio &c : ausentes) {
        DM->AdicionaArqTreska(c.tabela, c.chave, c.chave2, c.chave3);
        // The copy is of the user who generated the file.
        copias.edit();
        copias.setValue(u"USUARIO"_s, c.usuario.left(30));
        copias.post();
    }
    FalhaCopias r;
    {
        db::Transaction transacao(DM->Conexao);
        r = aplicaCopias(arquivo, envio.data, envio.hora);
        try {
            if (r.falhou)
                transacao.rollback();
            else
                transacao.commit();
        } catch (const db::Error &e) {
            RegistraErroBanco(e);
            r.falhou = true;
            r.erro = e;
        }
    }
    copias.close();
    return r;
}

// Whether a file the program no longer describes (left before it kept a record beside its temporary
// files) was committed: its copies, committed with the marks, hold its bytes.
bool copiaGuardada(const QByteArray &bytes)
{
    db::Query q(DM->Conexao, u"SELECT ARQUIVO FROM TRESKA4_ARQUIVOS WHERE OCTET_LENGTH(ARQUIVO) = :TAMANHO"_s);
    q.bind(u"TAMANHO"_s, qint64(bytes.size()));
    for (q.open(); !q.eof(); q.next())
        if (q.field(0).asBytes() == bytes)
            return true;
    return false;
}

// One file left under its temporary name: put in place when its marks were committed, else removed.
void recuperaInterrompido(const QString &temporario, const QString &destino)
{
    QFile f(temporario);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = f.readAll();
    f.close();
    const QString nome = QDir::toNativeSeparators(destino);
    const QString registro = EnvioPendente::caminhoDe(temporario);
    const std::optional<EnvioPendente> envio = EnvioPendente::le(temporario);
    // A record that is there but does not read may stand for committed marks whose copies failed, the
    // one case the copy check cannot see: nothing is removed on a guess.
    if (!envio && QFileInfo::exists(registro)) {
        caixa(u"A geração anterior do arquivo "_s + nome + u" foi interrompida e o seu registro "_s
                + QDir::toNativeSeparators(registro)
                + u" não pôde ser lido. O arquivo e o registro foram mantidos como estão; informe o suporte."_s,
            Dlg::Warning);
        return;
    }
    if (!(envio ? envio->confirmado(DM->Conexao) : copiaGuardada(bytes))) {
        QFile::remove(temporario);
        QFile::remove(registro);
        caixa(u"A geração anterior do arquivo "_s + nome
                + u" foi interrompida antes de terminar e o arquivo não foi gravado. Gere-o novamente."_s,
            Dlg::Warning);
        return;
    }

    // The marks stand: the file must too, with the copies its run could not store.
    QString copias;
    int tipo = Dlg::Information;
    const QList<CopiaEnvio> ausentes = envio ? envio->copiasAusentes(DM->Conexao, bytes) : QList<CopiaEnvio>();
    if (!ausentes.isEmpty()) {
        const FalhaCopias falha = guardaCopias(ausentes, temporario, *envio);
        if (falha.falhou) {
            const QString motivo = falha.motivo();
            copias = u" As cópias do arquivo, porém, não puderam ser guardadas na base de dados."_s
                + (motivo.isEmpty() ? QString() : u'\r' + motivo);
            tipo = Dlg::Warning;
        } else {
            copias = u" As cópias do arquivo, que não tinham sido guardadas, foram guardadas na base de dados agora."_s;
        }
    }
    const QString inicio = u"A geração anterior foi interrompida antes de colocar o arquivo "_s + nome
        + u" na pasta. Seus registros já estavam marcados como enviados"_s;
    if (std::rename(QFile::encodeName(temporario).constData(), QFile::encodeName(destino).constData()) != 0) {
        const int erro = errno;
        // The file stays under its temporary name with its record: the next run tries again.
        caixa(inicio + u", mas o arquivo não pôde ser colocado na pasta agora ("_s + MotivoFalhaGravacao(erro)
                + u"). A próxima geração tentará de novo."_s + copias,
            Dlg::Warning);
        return;
    }
    QFile::remove(registro);
    caixa(inicio + u": o arquivo foi colocado na pasta agora."_s + copias, tipo);
}

} // namespace

void GeradorBase::RecuperaInterrompidos(const QString &pasta)
{
    // The writer's temporary name: ".NAME.XXXXXX" beside the file; its record adds ".envio".
    static const QRegularExpression temporario(
        u"^\\.(TRESKA4_[A-Za-z0-9_]+_LT[0-9]+\\.XML)\\.[A-Za-z0-9]{6}(\\.envio)?$"_s);
    const QDir dir(pasta);
    const QFileInfoList achados = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &info : achados) {
        const QRegularExpressionMatch m = temporario.match(info.fileName());
        if (!m.hasMatch() || !m.captured(2).isEmpty()
            || LoteArquivos::temporarioPendente(QFile::encodeName(info.absoluteFilePath())))
            continue;
        recuperaInterrompido(info.absoluteFilePath(), dir.filePath(m.captured(1)));
    }
    // A record whose file is gone: the file was put in place or removed before the record went.
    for (const QFileInfo &info : achados) {
        const QRegularExpressionMatch m = temporario.match(info.fileName());
        const QString arquivo = info.absoluteFilePath().chopped(m.captured(2).size());
        if (m.hasMatch() && !m.captured(2).isEmpty() && !QFileInfo::exists(arquivo)
            && !LoteArquivos::temporarioPendente(QFile::encodeName(arquivo)))
            QFile::remove(info.absoluteFilePath());
    }
}
