/*
 * Runs the generation of the chosen procurement files from the checks to the end box. executa lets
 * prepara verify the configuration and fill the arguments, then recovers what an interrupted run
 * left, switches the number format and calls the generator of each ticked row that may still be
 * tried. The outcomes gather in the FimExecucao object, which words the end of the run. The free
 * functions resolve entities and settings through the shared data module DM and TRESKA.INI.
 */
#include "procurement/selection/execucaolicitacao.h"

#include "procurement/selection/geradoreslicitacao.h"

#include "db/error.h"
#include "db/query.h"
#include "io/gravaarquivo.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/falhaarquivo.h"
#include "shell/fimexecucao.h"
#include "shell/formatsettings.h"
#include "shell/generalfunctions.h"
#include "shell/inifile.h"
#include "shell/shellexceptions.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "ui/saidageracao.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

// Has to be set before the run: prepara copies it into the arguments, and executa turns it into a
// number for the recovery of interrupted files.
QString EmpresaLicitacao;

QString CAMINHO(const QString &Section, const QString &Key)
{
    // Folder and file name are joined without a separator, so the folder has to come back ending
    // in one.
    const QString arquivo = PastaConfiguracao(u"TRESKA.INI"_s) + u"TRESKA.INI"_s;
    if (!QFileInfo::exists(arquivo))
        return {};
    return IniFile::read(arquivo, Section, Key);
}

// Looks first in the shared entity data set, opening it when needed and leaving it on the row
// found, and falls back to a query on TABEMPRESA. An entity missing from both gives 0, the same
// result as a blank code, so callers cannot tell the two apart.
int RETORNA_ENTIDADE(const QString &E)
{
    const QString e = E.trimmed();
    if (e.isEmpty() || e == u"0"_s)
        return 0;
    ClientDataSet &entidades = DM->CdsEntidade;
    if (!entidades.isActive())
        entidades.open();
    if (entidades.locate(u"EMPRESA"_s, e.toInt()))
        return entidades.field(u"CODTRESKA"_s).asInt();
    db::Query q(DM->Conexao, u"SELECT CODTRESKA FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"_s);
    q.bind(u"EMPRESA"_s, e.toInt());
    q.open();
    return q.eof() ? 0 : q.field(0).asInt();
}

QString SqlEntidadesLicitacao()
{
    // ProcuraEntidadeLicitacao repeats this condition for a typed code. Change both together, or
    // the look-up would offer entities that typing refuses.
    return u"SELECT * FROM TABEMPRESA WHERE GERA_TRESKA = 'S' OR EMPRESA = (SELECT FIRST 1 EMPRESA FROM CADCLI) "
           "ORDER BY EMPRESA"_s;
}

EntidadeLicitacao ProcuraEntidadeLicitacao(const QString &codigo)
{
    bool numero = false;
    // Text that is not a whole number is turned away here, because toInt would otherwise yield 0
    // and the query would look for entity 0.
    const int e = codigo.trimmed().toInt(&numero);
    if (!numero)
        return {};
    db::Query q(DM->Conexao, u"SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA "
                             "AND (GERA_TRESKA = 'S' OR EMPRESA = (SELECT FIRST 1 EMPRESA FROM CADCLI))"_s);
    q.bind(u"EMPRESA"_s, e);
    q.open();
    if (q.eof())
        return {};
    return {q.field(0).asString().trimmed(), q.field(1).asString().trimmed()};
}

ExecucaoLicitacao::ExecucaoLicitacao(SaidaGeracao &saida)
    : m_saida(saida)
{ }

// Returns false so that a failed check in prepara can show its box and end the run in one
// statement.
bool ExecucaoLicitacao::aviso(const QString &texto)
{
    DialogService::show({TituloAtencao(), texto, {}, Dlg::Warning, Dlg::Ok, 0});
    return false;
}

// Steps 1 to 10: the checks in their order, each ending the run with its own box, then the arguments
// of the generators and the ticked rows in checklist order.
bool ExecucaoLicitacao::prepara(
    const QString &editempresa, const QList<int> &linhas, ArgumentosGerador &argumentos, QList<int> &marcadas)
{
    // The callbacks are optional and tested before use, since calling an empty std::function
    // throws.
    if (iniciaTotal)
        iniciaTotal(0);
    m_saida.AtualizaProgresso(0, 0, false);
    if (editempresa.trimmed().isEmpty()) {
        aviso(u"Informe a Entidade!"_s);
        if (focaEntidade)
            focaEntidade();
        return false;
    }
    if (!DM->QrCliente.isOpen())
        DM->QrCliente.open();
    {
        // One row is enough to stop the run: an entity without a CODTRESKA that appears in DESORC,
        // DESDIS or DESCON. Entities without a code and without rows in those tables do not block
        // it.
        db::Query q(DM->Conexao,
            u"SELECT FIRST 1 1 FROM TABEMPRESA T WHERE T.CODTRESKA IS NULL AND (EXISTS (SELECT 1 FROM DESORC X "
            "WHERE X.EMPRESA = T.EMPRESA) OR EXISTS (SELECT 1 FROM DESDIS X WHERE X.EMPRESA = T.EMPRESA) "
            "OR EXISTS (SELECT 1 FROM DESCON X WHERE X.EMPRESA = T.EMPRESA))"_s);
        q.open();
        if (!q.eof())
            return aviso(u"Existem Entidades sem especificação do código treska fornecido pelo TCE. Entre na opção "
                         "\"Configurações Iniciais\" e informe o codigo Treska de cada uma das entidades existentes!"_s);
    }
    // The fiscal year picks the folder setting: with MEXER "2024" the key read is "DIR2024", in
    // the section named by the client's CNPJ.
    const QString ano = DM->QrCliente.field(u"MEXER"_s).asString().trimmed();
    const QString pasta = CAMINHO(CNPJCliente, u"DIR"_s + ano);
    // Takes the four characters from position 30 of the setting. A value of 29 characters or fewer
    // gives an empty text, which the next check reports as a missing code.
    const QString municipio = CAMINHO(CNPJCliente, u"SIAFI_CODIGO"_s).mid(29, 4);
    if (municipio.trimmed().isEmpty())
        return aviso(u"O código SIAFI não foi definido! Entre nas configurações iniciais e informe o código SIAFI do "
                     "município!"_s);
    if (pasta.isEmpty())
        return aviso(u"O diretório onde serão salvos os arquivos XML não foi especificado! Entre na opção "
                     "\"Configurações Iniciais\" e  especifique!"_s);
    // The folder is created only after an explicit Yes; No is the default button, and any other
    // answer cancels the run.
    if (!DM->Diretorio(pasta, false)) {
        const int resposta = DialogService::show({TituloAtencao(),
            u"O diretório "_s + pasta + u" onde serão salvos os arquivos XML não existe! Deseja criar?"_s, {},
            Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No});
        if (resposta != Dlg::ResultYes)
            return aviso(u"Operação cancelada, devido o diretório onde serão salvos os arquivos xml, não existir!"_s);
        VerificaDiretorio(pasta, true);
    }
    const QList<LinhaGeracao> &tabela = LinhasGeracaoLicitacao();
    marcadas.clear();
    // Walking the table instead of `linhas` gives checklist order whatever the order of the ticks,
    // and drops headers and unknown indexes. For example, ticks 6, 0 and 2 become 2 and 6, because
    // row 0 is a header.
    for (int i = 0; i < tabela.size(); ++i)
        if (linhas.contains(i) && !tabela[i].cabecalho() && tabela[i].gera)
            marcadas << i;
    if (marcadas.isEmpty())
        return aviso(u"Selecione um dos arquivos que deseja gerar!"_s);

    argumentos.municipio = municipio;
    // Text that is not a number, or an entity not found, gives 0 rather than ending the run.
    argumentos.entidadeTce = [&] {
        db::Query q(DM->Conexao, u"SELECT CODTRESKA FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"_s);
        bool numero = false;
        q.bind(u"EMPRESA"_s, editempresa.trimmed().toInt(&numero));
        q.open();
        return numero && !q.eof() ? q.field(0).asInt() : 0;
    }();
    argumentos.pasta = pasta;
    argumentos.empresa = EmpresaLicitacao;
    return true;
}

// The result tells whether the checks let the run start, not whether the files were written: a
// FileCreateError in a row still ends in true.
bool ExecucaoLicitacao::executa(const QString &editempresa, const QList<int> &linhas)
{
    ArgumentosGerador argumentos;
    QList<int> marcadas;
    if (!prepara(editempresa, linhas, argumentos, marcadas))
        return false;
    const QList<LinhaGeracao> &tabela = LinhasGeracaoLicitacao();
    m_saida.mostraPagina(0);
    if (iniciaTotal)
        iniciaTotal(int(marcadas.size()));
    m_saida.limpa();
    // The run's end: what became of each file, as the writer tells it, and the end box worded from it.
    FimExecucao fim;
    // The files a killed run left in the folder: judged and told, never an error of this run, save a
    // full disk, which ends the run before its first document.
    GeradorBase::RecuperaInterrompidos(argumentos.pasta, argumentos.empresa.trimmed().toInt());
    for (const DesfechoArquivo &d : fim.desfechos().todos())
        if (FalhaEncerraExecucao(d))
            m_saida.adicionaLinhaMemo(LinhaFalhaArquivo(d.textoFalha()
                + u" Os registros já estavam marcados como enviados: "_s + TextoColocadoNaProximaGeracao()));
    // The run's number format, given back on every way out.
    struct Formato
    {
        // The settings are global to the program. The destructor sets comma and point outright
        // instead of the values it found, so that pair has to be the program's normal format. The
        // object lives until executa returns, so the end box is still built under the run's
        // format.
        FormatSettings &f = FormatSettings::global();
        Formato()
        {
            f.setDecimalSeparator(u'.');
            f.setThousandSeparator(u',');
        }
        ~Formato()
        {
            f.setDecimalSeparator(u',');
            f.setThousandSeparator(u'.');
        }
    } formato;
    // A lost connection passes through: no end box and no row changed, the application's handler tells it.
    DocumentosExecucao documentos;
    // SilentAbort has its own handler ahead of the general one, so that a failure already told
    // gets no second box.
    try {
        for (const int i : std::as_const(marcadas)) {
            // A refused row is skipped without advancing the total; it reaches the end box through
            // naoTentados.
            if (!documentos.tenta(tabela[i].legenda))
                continue;
            // Each row works on its own copy, because the schema name differs: with a layout year
            // of 2024, the prefix "TRESKA4_AJUSTE_" gives "TRESKA4_AJUSTE_2024_A".
            ArgumentosGerador a = argumentos;
            a.esquema = tabela[i].prefixoEsquema + AnoLayoutLicitacao + u"_A"_s;
            try {
                tabela[i].gera({a, m_saida, CdsGrava, *DM});
            } catch (const FileCreateError &) {
                // The generator logged it with the file and the reason; whether the rows after it are
                // tried is the rule's.
            }
            // Reached after a FileCreateError as well, so the total counts rows tried, not rows
            // that succeeded.
            if (avancaTotal)
                avancaTotal();
        }
    } catch (const SilentAbort &) {
        // The generator told it in its own box.
        throw;
    } catch (const std::exception &e) {
        // A negative index means that no file row is current, so there is none to mark.
        if (m_saida.ItemArquivoAtual >= 0)
            m_saida.alteraEstado(SaidaGeracao::EstadoErro);
        ParaNaCaixa(u"Erro ao Gerar o xml!"_s, e);
    }
    ResultadoExecucao r;
    r.tipo = TipoExecucao::Licitacao;
    r.log = m_saida.memo();
    r.pasta = argumentos.pasta;
    r.naoTentados = documentos.naoTentados();
    // The end receives the page change as a callback and decides itself when to call it.
    fim.encerra(r, [this] { m_saida.mostraPagina(1); });
    return true;
}
