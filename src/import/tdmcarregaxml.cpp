#include "import/tdmcarregaxml.h"

#include "import/percurso_p.h"
#include "import/reparoxml.h"

#include "db/error.h"
#include "db/query.h"
#include "shell/cancelamento.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/fimexecucao.h"
#include "shell/inifile.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "ui/xmlvalidator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlreader.h>

#include <stdexcept>

namespace {

struct LiberaLeitor
{
    void operator()(xmlTextReader *r) const { xmlFreeTextReader(r); }
};
using Leitor = std::unique_ptr<xmlTextReader, LiberaLeitor>;

// No network, no DTD loaded, entities not substituted (their bombs are refused by the parser's own
// amplification limits, which XML_PARSE_HUGE would lift), line numbers past 65535.
constexpr int OpcoesLeitura = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;

// A load stopped by the user's Cancelar.
struct Cancelada : std::exception
{
};

// A Cancelar heard inside the load's transaction: it is asked once the load is rolled back, so that the
// question holds nothing on the server while it waits.
struct CancelarNaTransacao : std::exception
{
};

// The error that stopped a reader (the first fatal one), else the first error it met.
struct PrimeiroErro
{
    bool fatal = false;
    QString mensagem;
    int linha = 0;
    int coluna = 0;
};

constexpr auto guardaErro = [](void *destino, auto erro) {
    auto *p = static_cast<PrimeiroErro *>(destino);
    if (!p || !erro || p->fatal || erro->level < XML_ERR_ERROR)
        return;
    if (!p->mensagem.isEmpty() && erro->level != XML_ERR_FATAL)
        return;
    p->fatal = erro->level == XML_ERR_FATAL;
    p->mensagem = QString::fromUtf8(erro->message ? erro->message : "").trimmed();
    p->linha = erro->line;
    p->coluna = erro->int2;
};

// A box in the middle of a run, before the dialog it announces (a box that ends the run: termina).
void aviso(const QString &texto)
{
    MensagemDlg(texto, Dlg::Warning, Dlg::Ok);
}

QString mensagemDoctype(const QString &arquivo)
{
    return QStringLiteral("O arquivo %1 traz uma declaração de tipo de documento (DOCTYPE), que os arquivos do "
                          "tribunal não têm: ele foi recusado e nada foi gravado.")
        .arg(QFileInfo(arquivo).fileName());
}

QString arquivoTreskaIni()
{
    return PastaConfiguracao(QStringLiteral("TRESKA.INI")) + QStringLiteral("TRESKA.INI");
}

// The schema folder as configured, whether or not it exists.
QString pastaEsquemasConfigurada()
{
    return IniFile::read(arquivoTreskaIni(), QStringLiteral("PATH"), QStringLiteral("XSDOFICIAL")).trimmed();
}

// Why a file cannot be loaded at all, judged from its first bytes (read at `origem`, named as
// `arquivo`): it declares a DOCTYPE, or it is no XML. Empty when it may be loaded.
QString recusaDoArquivo(const QString &origem, const QString &arquivo)
{
    if (carga::TemDoctype(origem))
        return mensagemDoctype(arquivo);
    QFile bruto(origem);
    if (bruto.open(QIODevice::ReadOnly) && !XmlValidator::pareceXml(bruto.read(4096)))
        return XmlValidator::naoEXml(arquivo);
    return {};
}

// The head of a file for the memo, cut at a line end; a note says when the file goes on.
QString inicioDoArquivo(const QString &arquivo, qint64 maximo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo %1").arg(arquivo).toStdString());
    QByteArray bytes = f.read(maximo);
    if (f.atEnd())
        return QString::fromLatin1(bytes);
    const qsizetype quebra = bytes.lastIndexOf('\n');
    if (quebra > 0)
        bytes.truncate(quebra + 1);
    return QString::fromLatin1(bytes)
        + QStringLiteral("\n[... mostrado o início do arquivo: %1 KB de %2 KB]\n").arg(bytes.size() / 1024).arg(f.size() / 1024);
}

// A file in the folder whatever the case of its name (the court's schemas come in either).
QString procuraSemCaixa(const QString &pasta, const QString &relativo)
{
    const QFileInfo alvo(QDir(pasta).filePath(relativo));
    if (alvo.isFile())
        return alvo.filePath();
    const QDir dir(alvo.path());
    for (const QString &nome : dir.entryList(QDir::Files))
        if (nome.compare(alvo.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(nome);
    QDir raiz(pasta);
    const QString sub = QFileInfo(relativo).path();
    for (const QString &d : raiz.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (d.compare(sub, Qt::CaseInsensitive) == 0)
            for (const QString &nome : QDir(raiz.filePath(d)).entryList(QDir::Files))
                if (nome.compare(alvo.fileName(), Qt::CaseInsensitive) == 0)
                    return QDir(raiz.filePath(d)).filePath(nome);
    return QString();
}

} // namespace

const QStringList &TdmCarregaXML::TiposArquivo()
{
    static const QStringList t = { QStringLiteral("CADASTROS CONTÁBEIS"), QStringLiteral("CONTAS CONTÁBEIS"),
        QStringLiteral("CONTAS CORRENTES") };
    return t;
}

const QStringList &TdmCarregaXML::Meses()
{
    static const QStringList m = { QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),
        QStringLiteral("ABRIL"), QStringLiteral("MAIO"), QStringLiteral("JUNHO"), QStringLiteral("JULHO"),
        QStringLiteral("AGOSTO"), QStringLiteral("SETEMBRO"), QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"),
        QStringLiteral("DEZEMBRO"), QStringLiteral("13º ENCERRAMENTO PARCIAL"), QStringLiteral("14º ENCERRAMENTO FINAL") };
    return m;
}

QString TdmCarregaXML::PalavraTipo(int tipo)
{
    static const char *const p[] = { "CADASTRO", "CONTABIL", "CORRENTE" };
    return tipo >= 0 && tipo < 3 ? QString::fromLatin1(p[tipo]) : QString();
}

TdmCarregaXML::TdmCarregaXML()
{
}

TdmCarregaXML::~TdmCarregaXML()
{
    m_transacao.reset();
}

int TdmCarregaXML::ExercicioMestre() const
{
    if (!DM->CADCLI->aberto())
        DM->CADCLI->Abre();
    return DM->CADCLI->exercicio();
}

int TdmCarregaXML::exercicioArquivo() const
{
    return ExercicioMestre() - (XMLANTERIOR ? 1 : 0);
}

QString TdmCarregaXML::mm() const
{
    return QStringLiteral("%1").arg(m_escolha.mes, 2, 10, QLatin1Char('0'));
}

QString TdmCarregaXML::EscolheArquivo(const QString &arquivo)
{
    m_copia.clear();
    m_copiaDe.clear();
    if (arquivo.trimmed().isEmpty())
        return QString();
    if (const QString recusa = recusaDoArquivo(arquivo, arquivo); !recusa.isEmpty())
        throw ArquivoRecusado(recusa.toStdString());
    try {
        m_pasta.caminho();
    } catch (const std::exception &e) {
        throw std::runtime_error(QStringLiteral("O arquivo %1 não pôde ser preparado para a carga. %2")
                                     .arg(QFileInfo(arquivo).fileName(), QString::fromUtf8(e.what()))
                                     .toStdString());
    }
    const QString copia = m_pasta.arquivo(QStringLiteral("carga.xml"));
    const QStringList linhas = carga::PrimeirasLinhas(arquivo, 4);
    if (linhas.size() > 3 && linhas.at(3).contains(QLatin1String("QUEMBREL"))) {
        QUEMBREL = QStringLiteral("S");
        carga::ReparaArquivo(arquivo, copia, -1, false);
    } else {
        carga::ReparaArquivo(arquivo, copia, ExercicioMestre(), false);
        // The rewritten copy must parse before it replaces anything; read through, never held whole.
        PrimeiroErro erro;
        int rc = -1;
        {
            xmlSetStructuredErrorFunc(&erro, guardaErro);
            struct Devolve
            {
                ~Devolve() { xmlSetStructuredErrorFunc(nullptr, nullptr); }
            } devolve;
            Leitor leitor(xmlReaderForFile(QFile::encodeName(copia).constData(), nullptr, OpcoesLeitura));
            if (leitor)
                while ((rc = xmlTextReaderRead(leitor.get())) == 1)
                    ;
        }
        // As the parse of the whole text did: only an error that stops the parser refuses the file here.
        if (rc != 0) {
            const QString causa = XmlValidator::mensagemErroArquivo(erro.mensagem, erro.linha, erro.coluna, copia);
            QFile::remove(copia);
            throw std::runtime_error(QStringLiteral("O arquivo %1 não é um XML válido: %2")
                                         .arg(QFileInfo(arquivo).fileName(), causa)
                                         .toStdString());
        }
        QUEMBREL = QStringLiteral("N");
    }
    m_copia = copia;
    m_copiaDe = arquivo;
    return inicioDoArquivo(m_copia, MemoMaximo);
}

QString TdmCarregaXML::RETORNA_CAMINHO_TRESKA()
{
    const QString ini = arquivoTreskaIni();
    if (!QFileInfo::exists(ini))
        return QString();
    const QString pasta = pastaEsquemasConfigurada();
    if (!pasta.isEmpty() && QFileInfo(pasta).isDir())
        return pasta;
    // The message users know, then which folder was looked for and what to do.
    const QString onde = pasta.isEmpty()
        ? QStringLiteral("A pasta dos esquemas (XSD) do tribunal não está configurada (TRESKA.INI, [PATH] XSDOFICIAL).")
        : QStringLiteral("A pasta dos esquemas (XSD) do tribunal configurada (TRESKA.INI, [PATH] XSDOFICIAL) não existe: "
                         "\"%1\".")
              .arg(QDir::toNativeSeparators(pasta));
    aviso(QStringLiteral("Indique a pasta se encontram os XSDs treska está instalado!\r\r") + onde
        + QStringLiteral("\rIndique a seguir a pasta dos esquemas do tribunal (a que tem as subpastas cadcontabeis e "
                         "dadoscontabeis); ela fica gravada na configuração."));
    QString inicio = XmlValidator::pastaExistente(pasta);
    if (inicio.isEmpty())
        inicio = QFileInfo(ini).absolutePath();
    const QString escolhida = escolhePastaEsquemas ? escolhePastaEsquemas(inicio) : QString();
    if (escolhida.isEmpty())
        return QString();
    IniFile::write(ini, QStringLiteral("PATH"), QStringLiteral("XSDOFICIAL"), escolhida);
    return escolhida;
}

// Cleans the working copy and validates it against the court's schema of its kind, always: the file's
// own schema reference chooses nothing.
TdmCarregaXML::Validacao TdmCarregaXML::Valida_xml(const QString &arquivo)
{
    if (!QFileInfo(arquivo).isFile()) {
        termina(QStringLiteral("Arquivo Xml não Encontrado!"), Dlg::Warning);
        return Validacao::ComErros;
    }
    texto(QStringLiteral("Carregando Arquivo..."));
    const auto passo = [this](const QString &de) {
        const qint64 total = std::max<qint64>(QFileInfo(de).size(), 1);
        return [this, total](qint64 lidos) {
            avanca(lidos, total);
            return true;
        };
    };
    // The copy is cleaned into a second file that then takes its name: both stay in the run's folder.
    const QString origem = m_copiaDe == arquivo && QFileInfo::exists(m_copia) ? m_copia : arquivo;
    if (const QString recusa = recusaDoArquivo(origem, arquivo); !recusa.isEmpty()) {
        termina(recusa, Dlg::Warning);
        return Validacao::Recusado;
    }
    const QString limpa = m_pasta.arquivo(QStringLiteral("carga_limpa.xml"));
    carga::ReparaArquivo(origem, limpa, -1, true, nullptr, passo(origem));
    m_copia = m_pasta.arquivo(QStringLiteral("carga.xml"));
    QFile::remove(m_copia);
    if (!QFile::rename(limpa, m_copia))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1 na pasta %2.")
                                     .arg(QFileInfo(m_copia).fileName(),
                                         QDir::toNativeSeparators(QFileInfo(m_copia).absolutePath()))
                                     .toStdString());
    m_copiaDe = arquivo;
    QFile f(m_copia);
    f.open(QIODevice::ReadOnly);
    // The root sits at the start; a large file need not be read whole for it.
    const QByteArray inicio = f.read(64 * 1024);
    if (inicio.trimmed().isEmpty() && f.atEnd()) {
        termina(QStringLiteral("O arquivo %1 está vazio.").arg(QFileInfo(arquivo).fileName()), Dlg::Warning);
        return Validacao::ComErros;
    }
    f.close();
    const QString pasta = RETORNA_CAMINHO_TRESKA();
    const QString relativo = carga::EsquemaDoDocumento(carga::RaizDoTexto(inicio), XMLANTERIOR, ExercicioMestre());
    if (relativo.isEmpty()) {
        termina(QStringLiteral("Arquivo XML não é referente ao Arquivo Selecionado!!!"), Dlg::Warning);
        return Validacao::ComErros;
    }
    ARQUIVO = pasta.isEmpty() ? QString() : procuraSemCaixa(pasta, relativo);
    if (ARQUIVO.isEmpty()) {
        // A folder configured but missing is named as such, not as one not configured.
        const QString configurada = pasta.isEmpty() ? pastaEsquemasConfigurada() : pasta;
        const QString procurado = QDir(configurada).filePath(relativo);
        aviso(QStringLiteral("Localize o arquivo ") + QDir::toNativeSeparators(procurado) + QStringLiteral("\r\r")
            + XmlValidator::textoEsquemaAusente(QFileInfo(relativo).fileName(), configurada)
            + QStringLiteral(" Sem ele o arquivo não pode ser validado nem carregado: indique-o a seguir."));
        // The dialog opens where the schema belongs, or in the nearest folder of that path that exists.
        const QString onde = XmlValidator::pastaExistente(QFileInfo(procurado).absolutePath());
        const QString inicio = QDir(onde).filePath(QFileInfo(relativo).fileName());
        ARQUIVO = localizaEsquema ? localizaEsquema(inicio) : QString();
        if (ARQUIVO.isEmpty())
            return Validacao::EsquemaNaoIndicado;
    }
    texto(QStringLiteral("Validando..."));
    XmlValidator validador;
    if (!validador.loadSchema(ARQUIVO)) {
        // The schema's fault, said in one box: the file was not judged.
        detalhe = validador.schemaErrorDetail();
        termina(QStringLiteral("Operação Cancelada!!!\r") + validador.schemaErrorString()
                + QStringLiteral("\rO arquivo não foi validado e nada foi gravado."),
            Dlg::Warning);
        return Validacao::Recusado;
    }
    const XmlValidationResult r = validador.validateStream(m_copia, QFileInfo(arquivo).fileName(), passo(m_copia));
    if (r.valid)
        return Validacao::Valido;
    if (r.interrupted)
        throw Cancelada();
    detalhe = r.report();
    // A file that is not well formed is told by its parser error, even when a schema error came first.
    XmlValidationError e = r.errors.isEmpty() ? XmlValidationError {} : r.errors.first();
    for (const XmlValidationError &candidato : r.errors)
        if (candidato.wellFormedness) {
            e = candidato;
            break;
        }
    const QString causa = e.message.isEmpty() ? r.summary
        : e.wellFormedness                    ? XmlValidator::mensagemErroArquivo(e.message, e.line, e.column, m_copia)
                                              : e.texto();
    termina(QStringLiteral("Arquivo inválido! \rLINHA:") + QString::number(e.line) + QStringLiteral("\r")
            + QStringLiteral("CARACTER NA POSIÇÃO:") + QString::number(e.column) + QStringLiteral("\r")
            + QStringLiteral("CAUSA DO ERRO:") + causa,
        Dlg::Warning);
    return Validacao::ComErros;
}

// Everything an earlier load of this kind left for the entity and month, inside the run's transaction.
void TdmCarregaXML::APAGA_TABELA()
{
    DM->CADCLI->Abre();
    const QString exerc = QString::number(exercicioArquivo());
    const int entidade = m_escolha.entidade.trimmed().toInt();
    const QVariantMap chave { { QStringLiteral("E"), entidade }, { QStringLiteral("M"), mm() },
        { QStringLiteral("X"), exerc } };
    QVariantMap descritor = chave;
    descritor.insert(QStringLiteral("T"), PalavraTipo(m_escolha.tipo));
    DM->Conexao.exec(QStringLiteral("DELETE FROM DESCRITOR WHERE ENTIDADE_PLAV = :E AND MES = :M AND EXERC = :X "
                                    "AND TIPO = :T"),
        descritor);
    if (m_escolha.tipo == 0) {
        for (const carga::TipoRegistro &t : carga::TiposCadastro()) {
            ouveCancelar();
            const QString tabela = QLatin1String(t.tabela);
            DM->Conexao.exec(QStringLiteral("DELETE FROM %1 WHERE ENTIDADE_PLAV = :E AND MES = :M AND EXERC = :X").arg(tabela),
                chave);
            DM->Conexao.exec(QStringLiteral("DELETE FROM %1 WHERE ENTIDADE_PLAV = :E AND MES = :M AND EXERC IS NULL").arg(tabela),
                { { QStringLiteral("E"), entidade }, { QStringLiteral("M"), mm() } });
        }
    } else if (m_escolha.tipo == 1) {
        DM->Conexao.exec(QStringLiteral("DELETE FROM CONPLA_TCE_MES WHERE UG = :E AND MES = :M"),
            { { QStringLiteral("E"), entidade }, { QStringLiteral("M"), m_escolha.mes } });
    } else {
        for (const carga::TipoRegistro &t : carga::TiposCorrentes()) {
            ouveCancelar();
            DM->Conexao.exec(QStringLiteral("DELETE FROM %1 WHERE ENTIDADE_PLAV = :E AND MES = :M AND EXERC = :X")
                                 .arg(QLatin1String(t.tabela)),
                chave);
        }
    }
}

void TdmCarregaXML::recusa(const QString &mensagem)
{
    SITUACAO = 99;
    if (m_transacao)
        m_transacao->rollback();
    m_transacao.reset();
    liberaAguarde();
    termina(mensagem, Dlg::Warning);
}

void TdmCarregaXML::termina(const QString &texto, int tipo)
{
    termina({ TituloAtencao(), texto, {}, tipo, Dlg::Ok, 0 });
}

void TdmCarregaXML::termina(const DialogRequest &pedido)
{
    if (m_fim)
        m_fim->caixa(pedido);
    else
        DialogService::show(pedido);
}

bool TdmCarregaXML::Confirma(const Escolha &escolha)
{
    // The run's end: its failures logged and its boxes shown once its transaction is gone, whatever
    // way it ended. An exception that leaves it shows none of them.
    FimExecucao fim;
    struct Solta
    {
        TdmCarregaXML *dm;
        ~Solta()
        {
            dm->m_transacao.reset();
            dm->m_fim = nullptr;
        }
    } solta { this };
    m_fim = &fim;
    const bool gravou = confirma(escolha);
    m_transacao.reset();
    m_fim = nullptr;
    fim.encerra();
    return gravou;
}

bool TdmCarregaXML::confirma(const Escolha &escolha)
{
    m_escolha = escolha;
    detalhe.clear();
    foco = Foco::Nenhum;
    DM->CdsVincDetalhe.close();
    cancelar = false;
    m_cancelaConfirmado = false;
    m_barra = -1;
    m_barraAte = -1;
    m_textoAguarde.clear();
    m_relogio.start();
    m_ultimoProgresso = -1;
    SITUACAO = 0;
    ERROR = 0;
    GRAVAR = true;
    DM->CADCLI->Abre();
    EST = DM->CADCLI->FEstado;
    ANO_ATUAL = DM->CADCLI->FExercicio;
    if (escolha.tipo < 0) {
        termina(QStringLiteral("Informe o Tipo de Arquivo!!!"), Dlg::Warning);
        foco = Foco::Tipo;
        return false;
    }
    if (escolha.mes < 1 || escolha.mes > 14) {
        termina(QStringLiteral("Informe o Mês de Referência!!!"), Dlg::Warning);
        foco = Foco::Mes;
        return false;
    }
    const QString entidade = escolha.entidade.trimmed();
    if (entidade.isEmpty()) {
        termina(QStringLiteral("Informe a Entidade do PLAV!!!"), Dlg::Warning);
        foco = Foco::Entidade;
        return false;
    }
    bool numerica = false;
    const int codigo = entidade.toInt(&numerica);
    ENTIDADE_TRESKA_PADRAO = 0;
    FAZ_MSC_DEPARA = false;
    if (numerica) {
        db::Query q(DM->Conexao, QStringLiteral("SELECT CODTRESKA, INCORPORADO FROM TABEMPRESA WHERE EMPRESA = :E"));
        q.bind(QStringLiteral("E"), codigo);
        q.open();
        if (!q.eof()) {
            ENTIDADE_TRESKA_PADRAO = q.field(QStringLiteral("CODTRESKA")).asInt();
            FAZ_MSC_DEPARA = q.field(QStringLiteral("INCORPORADO")).asString().trimmed() == QLatin1String("S")
                && ExercicioMestre() >= 2019;
        }
    }
    if (ENTIDADE_TRESKA_PADRAO == 0) {
        termina(QStringLiteral("Informe o Código do Treska para a Entidade ") + entidade + QStringLiteral(" !!!"),
            Dlg::Warning);
        foco = Foco::Entidade;
        return false;
    }
    // A file is judged by the configured municipality: one that cannot be read is the configuration's
    // fault, told before anything is asked, and no file is taken for want of it.
    if (escolha.OPERACAO != QLatin1String("E")) {
        const QString falha = Percurso::falhaSiafi(ValorSiafiCodigo(DM->CADCLI->FCNPJ));
        if (!falha.isEmpty()) {
            termina(falha, Dlg::Warning);
            return false;
        }
    }
    try {
        if (escolha.OPERACAO == QLatin1String("E"))
            return exclui();
        if (!carrega())
            return false;
        // The load is all or nothing: a "Não" to a Cancelar heard inside it starts it again from the
        // state its first walk started from (a copy of the walk's record), in a fresh transaction, with
        // nothing left for the run's end by the walk given up, so that every row and line is there once.
        const carga::EstadoPercurso inicio = estadoPercurso();
        const FimExecucao::Ponto ponto = m_fim->ponto();
        for (;;) {
            try {
                return percorre() && finaliza();
            } catch (const CancelarNaTransacao &) {
                // Taken first: a rollback that fails is told as the load's failure, not rolled back twice.
                const std::unique_ptr<db::Transaction> transacao = std::move(m_transacao);
                transacao->rollback();
                if (perguntaCancelar())
                    throw Cancelada();
                static_cast<carga::EstadoPercurso &>(*this) = inicio;
                m_fim->volta(ponto);
                m_barraAte = m_barra;
            }
        }
    } catch (const Cancelada &) {
        if (m_transacao)
            m_transacao->rollback();
        detalhe = QStringLiteral("Carga cancelada pelo usuário.");
        termina(QStringLiteral("Operação Cancelada pelo usuário!!!\rNada foi gravado."), Dlg::Information);
        return false;
    } catch (const std::exception &e) {
        if (m_transacao)
            m_transacao->rollback();
        detalhe = TextoErroUsuario(e);
        const TextoComDetalhe t = TextoErroComDetalhe(e);
        termina({ TituloAtencao(), QStringLiteral("Erro ao Gravar os Registros do XML!!!\rNada foi gravado.\r") + t.texto,
            t.detalhe, Dlg::Error, Dlg::Ok, 0 });
        return false;
    }
}

void TdmCarregaXML::abreTransacao()
{
    m_transacao = std::make_unique<db::Transaction>(DM->Conexao);
    // A transaction left open by someone else must not take this load's rows with it.
    if (!m_transacao->owns())
        throw std::runtime_error("Há uma transação em aberto na base de dados; conclua-a antes de carregar o XML.");
}

void TdmCarregaXML::anotaFalha(const db::Error &e)
{
    detalhe = e.message();
    if (m_fim)
        m_fim->falha(e);
    else
        RegistraErroBanco(e);
}

// Delete mode: the month's rows and its descriptor row go; no descriptor row is written, so the month
// shows as not loaded.
bool TdmCarregaXML::exclui()
{
    const QString pergunta = QStringLiteral("Deseja realmente excluir os registros de ") + TiposArquivo().at(m_escolha.tipo)
        + QStringLiteral(" referente ao mês de ") + Meses().at(m_escolha.mes - 1)
        + QStringLiteral(" pertencente a entidade ") + m_escolha.nomeEntidade + QStringLiteral("?");
    if (PerguntaDlg(pergunta, Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No) != Dlg::ResultYes)
        return false;
    abreTransacao();
    try {
        APAGA_TABELA();
    } catch (const db::Error &e) {
        m_transacao->rollback();
        anotaFalha(e);
        termina(QStringLiteral("Erro ao Excluir os Registros!!!"), Dlg::Error);
        return false;
    }
    m_transacao->commit();
    termina(QStringLiteral("Registros do Excluídos com Sucesso!!!"), Dlg::Information);
    return true;
}

// Load mode up to the end of the walk; false when it stopped or the file was refused.
bool TdmCarregaXML::carrega()
{
    const QString tipo = TiposArquivo().at(m_escolha.tipo);
    const QString mes = Meses().at(m_escolha.mes - 1);
    if (m_escolha.arquivo.trimmed().isEmpty()) {
        termina(QStringLiteral("Informe o Arquivo XML de ") + tipo + QStringLiteral("!!!"), Dlg::Warning);
        foco = Foco::Arquivo;
        return false;
    }
    DM->Retorna_codre_correlacao(QStringLiteral("-1"), true, false);
    const Validacao validacao = Valida_xml(m_escolha.arquivo);
    liberaAguarde();
    switch (validacao) {
    case Validacao::Valido:
        break;
    case Validacao::Recusado:
        return false;
    case Validacao::EsquemaNaoIndicado:
        // No schema chosen says nothing of the file: the user cancelled its validation.
        termina(QStringLiteral("Operação Cancelada!!!\rA validação foi cancelada: o esquema do arquivo não foi "
                               "indicado. Nada foi gravado."),
            Dlg::Warning);
        return false;
    case Validacao::ComErros:
        termina(QStringLiteral("Operação Cancelada!!!\rArquivo com Erros, verifique!!!"), Dlg::Warning);
        return false;
    }
    const QString pergunta = QStringLiteral("O dados já incluidos de ") + tipo + QStringLiteral(" do mês de ") + mes
        + QStringLiteral(" pertencente a entidade ") + m_escolha.nomeEntidade
        + QStringLiteral(" serão excluídos para a Importação!!!") + QStringLiteral("\r\n")
        + QStringLiteral("Deseja realmente continuar?");
    if (PerguntaDlg(pergunta, Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No) != Dlg::ResultYes)
        return false;
    if (m_escolha.tipo == 0) {
        QString caminho;
        for (QChar c : m_escolha.arquivo)
            caminho += c.unicode() < 128 ? c.toUpper() : c;
        caminho.replace(QChar(0xC7), QLatin1Char('C')).replace(QChar(0xE7), QLatin1Char('C'));
        QString palavra = m_escolha.mes == 13 ? QStringLiteral("ENCERRAMENTO") : mes;
        palavra.replace(QChar(0xC7), QLatin1Char('C'));
        if (!caminho.contains(palavra)) {
            termina(QStringLiteral("Arquivo XML não é referente ao Mês Selecionado!!!"), Dlg::Warning);
            foco = Foco::Mes;
            return false;
        }
    }
    return true;
}

// The walk of the copy in the load's transaction, from the month's deletes to its last row; false when
// the file was refused.
bool TdmCarregaXML::percorre()
{
    texto(QStringLiteral("Carregando XML..."));
    Leitor leitor(xmlReaderForFile(QFile::encodeName(m_copia).constData(), nullptr, OpcoesLeitura));
    if (!leitor)
        throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo %1").arg(m_copia).toStdString());
    // The chart work sets of an earlier run must not serve this one.
    DM->CdsPCasp.close();
    DM->CdsPCASPAux.close();
    DM->QrPcasp.close();
    DM->qrPcaspAux.close();
    TAGPAI.clear();
    TAGMASTER.clear();
    abreTransacao();
    const qint64 total = std::max<qint64>(QFileInfo(m_copia).size(), 1);
    Percurso percurso(*this);
    const bool andou = percurso.PERCORRE_XML(leitor.get(), [this, total](qint64 lidos) { avanca(lidos, total); });
    liberaAguarde();
    return andou;
}

// Between the statements that clear a month before a load: a cancel asked for meanwhile is heard.
void TdmCarregaXML::ouveCancelar()
{
    if (m_escolha.OPERACAO == QLatin1String("I"))
        avanca(0, 1, true);
}

void TdmCarregaXML::liberaAguarde()
{
    m_textoAguarde.clear();
    if (fimAguarde)
        fimAguarde();
}

void TdmCarregaXML::texto(const QString &t)
{
    if (t == m_textoAguarde)
        return;
    m_textoAguarde = t;
    if (aguarde)
        aguarde(t);
}

void TdmCarregaXML::avanca(qint64 lidos, qint64 total, bool ja)
{
    const qint64 agora = m_relogio.isValid() ? m_relogio.elapsed() : 0;
    if (!ja && m_ultimoProgresso >= 0 && agora - m_ultimoProgresso < 100)
        return;
    m_ultimoProgresso = agora;
    // A walk started again keeps the bar where the first one had brought it.
    const int barra = int(std::clamp<qint64>(lidos * 100 / std::max<qint64>(total, 1), 0, 100));
    if (progresso && barra >= m_barraAte) {
        m_barra = barra;
        progresso(barra);
    }
    // The user's Cancelar is asked about once, as the monthly run asks it; "Não" lets the load go on.
    if (cancelar) {
        if (m_transacao)
            throw CancelarNaTransacao();
        if (perguntaCancelar())
            throw Cancelada();
    }
}

bool TdmCarregaXML::perguntaCancelar()
{
    int pedido = 1;
    const bool confirmado = CancelamentoConfirmado(pedido, m_cancelaConfirmado);
    cancelar = pedido == 1;
    return confirmado;
}

// The descriptor row and the end of the transaction: commit only when no row failed.
bool TdmCarregaXML::finaliza()
{
    if (EXERC.trimmed().isEmpty())
        EXERC = DM->CADCLI->FExercicio;
    const QString palavra = PalavraTipo(m_escolha.tipo);
    const int entidade = m_escolha.entidade.trimmed().toInt();
    DM->Conexao.exec(QStringLiteral("DELETE FROM DESCRITOR WHERE ENTIDADE_PLAV = :E AND MES = :M AND EXERC = :X "
                                    "AND TIPO = :T"),
        { { QStringLiteral("E"), entidade }, { QStringLiteral("M"), mm() }, { QStringLiteral("X"), EXERC },
            { QStringLiteral("T"), palavra } });
    ClientDataSet descritor(&DM->Conexao);
    descritor.setCommandText(QStringLiteral("SELECT * FROM DESCRITOR WHERE ENTIDADE_PLAV = -1"));
    descritor.open();
    descritor.append();
    descritor.setValue(QStringLiteral("ENTIDADE_PLAV"), entidade);
    descritor.setValue(QStringLiteral("MES"), mm());
    descritor.setValue(QStringLiteral("EXERC"), EXERC);
    descritor.setValue(QStringLiteral("QUEMBREL"), QUEMBREL);
    descritor.setValue(QStringLiteral("TIPO"), palavra);
    descritor.post();
    // The refusal is told at the run's end, once the load is rolled back.
    descritor.onUpdateError = [this](const db::UpdateRow &, const db::Error &e) {
        anotaFalha(e);
        termina(QStringLiteral("Atenção: O seguinte erro ocorreu: \r\n\r\n") + e.message()
                + QStringLiteral("\r\n\r\nOperação Cancelada !!!"),
            Dlg::Warning);
    };
    ERROR += descritor.applyUpdates(-1);
    if (ERROR != 0) {
        m_transacao->rollback();
        DM->CdsPCasp.close();
        DM->ConexaoPCASP.close();
        DM->Plano.close();
        termina(QStringLiteral("Erro ao Gravar os Registros do XML!!!"), Dlg::Error);
        return false;
    }
    m_transacao->commit();
    m_transacao.reset();
    if (m_escolha.tipo == 1)
        DM->Conexao.exec(QStringLiteral(
            "update conpla_tce_mes b set b.isf=(select identificador_sup_finan from conpla_tce a where "
            "a.balco=b.balco) where b.isf is null and (b.balco like '1%' or b.balco like '2%') "));
    DM->CdsPCasp.close();
    DM->ConexaoPCASP.close();
    DM->Plano.close();
    termina(QStringLiteral("Registros do XML Gravados com Sucesso!!!"), Dlg::Information);
    return true;
}

// Previous-year mode offers the master's entity and those that generate court files; otherwise the
// entities whose TIPO is not 1.
QString TdmCarregaXML::ComandoEntidades() const
{
    return XMLANTERIOR
        ? QStringLiteral("select EMPRESA, NOME from TABEMPRESA where EMPRESA = (select EMPRESA from CADCLI) or "
                         "GERA_TRESKA = 'S' order by NOME")
        : QStringLiteral("select EMPRESA, NOME from TABEMPRESA where TIPO is distinct from 1 order by NOME");
}

QString TdmCarregaXML::NomeEntidade(const QString &codigo) const
{
    bool ok = false;
    const int empresa = codigo.trimmed().toInt(&ok);
    if (!ok)
        return QString();
    db::Query q(DM->Conexao,
        QStringLiteral("SELECT NOME FROM (%1) X WHERE EMPRESA = :E").arg(QString(ComandoEntidades()).remove(QStringLiteral(" order by NOME"))));
    q.bind(QStringLiteral("E"), empresa);
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

QSet<int> TdmCarregaXML::MesesCarregados(const QString &entidade, int tipo) const
{
    QSet<int> meses;
    bool ok = false;
    const int empresa = entidade.trimmed().toInt(&ok);
    if (!ok || tipo < 0)
        return meses;
    db::Query q(DM->Conexao,
        QStringLiteral("SELECT DISTINCT MES FROM DESCRITOR WHERE EXERC = :X AND ENTIDADE_PLAV = :E AND TIPO = :T"));
    q.bind(QStringLiteral("X"), QString::number(exercicioArquivo()));
    q.bind(QStringLiteral("E"), empresa);
    q.bind(QStringLiteral("T"), PalavraTipo(tipo));
    for (q.open(); !q.eof(); q.next())
        meses.insert(q.field(0).asString().trimmed().toInt());
    return meses;
}
