/*
 * Finds the INI files and reads from them where data and output lie and which schema names apply.
 * The file lookups start from PastaConfiguracao(), which gives the program's folder or, in
 * terminal services mode, the user's own with a copy of the file. INI values are read afresh on
 * each call, while the schema names and the namespace sit in globals that change only when their
 * loading functions run. Paths meant for the database server keep the server's own style.
 */
#include "shell/configuracao.h"

#include "shell/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString AnoBase;
QString CNPJCliente;
QString AnoXSD;
const QString AnoLayoutLicitacao = QStringLiteral("2022");
QHash<QString, QString> NomesXSD;
QString UsuarioCodigo;
QString UsuarioLogin;
QString UsuarioNome;
const QString BaseNamespaceTribunalPadrao = QStringLiteral("http://www.tce.sp.gov.br");
// Must stay below the default it copies: globals of one file are initialised in the order they are
// written.
QString BaseNamespaceTribunal = BaseNamespaceTribunalPadrao;

namespace {

// Backslashes of Windows-written values, made absolute against `base`, one trailing "/".
QString normalizaPasta(QString pasta, const QString &base)
{
    // Comes first, since Qt would otherwise take "..\Dados" for a single name outside Windows.
    // Against /opt/app, "..\Dados\" ends as "/opt/Dados/".
    pasta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isRelativePath(pasta))
        pasta = QDir(base).filePath(pasta);
    pasta = QDir::cleanPath(pasta);
    // cleanPath() drops the final slash except for the root, hence the test.
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    return pasta;
}

// Whether a path given to the server is its own absolute one, in POSIX or Windows form.
bool absolutoNoServidor(const QString &caminho)
{
    // A leading backslash also covers network paths (\\server\share).
    if (caminho.startsWith(QLatin1Char('/')) || caminho.startsWith(QLatin1Char('\\')))
        return true;
    // "C:\x" is absolute but "C:x" is not: the third character must be a separator.
    return caminho.size() >= 3 && caminho.at(0).isLetter() && caminho.at(1) == QLatin1Char(':')
        && (caminho.at(2) == QLatin1Char('\\') || caminho.at(2) == QLatin1Char('/'));
}

// Judged from the text alone, because the server may run another system than this machine. A
// backslash or a drive colon means Windows; anything else gets "/".
QChar separadorNoServidor(const QString &caminho)
{
    return caminho.contains(QLatin1Char('\\')) || (caminho.size() >= 2 && caminho.at(1) == QLatin1Char(':'))
        ? QLatin1Char('\\')
        : QLatin1Char('/');
}

// A folder on the server: as written, with one separator of its own style at the end.
QString pastaNoServidor(const QString &pasta)
{
    const QChar separador = separadorNoServidor(pasta);
    return pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\')) ? pasta : pasta + separador;
}

QString pastaUsuario()
{
    return normalizaPasta(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                              + QStringLiteral("/Treska"),
                          QDir::homePath());
}

} // namespace

// The environment variable wins over the program's folder; a relative value counts from the
// current directory.
QString PastaBaseConfiguracao()
{
    const QString env = qEnvironmentVariable("TRESKA_CONFIG_DIR");
    const QString base = env.isEmpty() ? QCoreApplication::applicationDirPath() : env;
    return normalizaPasta(base, QDir::currentPath());
}

bool ModoTerminalServices()
{
    // Reads the program's own PLAV.INI directly. ArquivoPlavIni() would go through
    // PastaConfiguracao(), which calls this function, and the recursion would never end.
    const QString plav = PastaBaseConfiguracao() + QStringLiteral("PLAV.INI");
    return IniFile::read(plav, QStringLiteral("PLAV"), QStringLiteral("TERMINAL_SERVICES"))
               .trimmed()
               .compare(QLatin1String("S"), Qt::CaseInsensitive)
           == 0;
}

QString PastaConfiguracao(const QString &nome, int flag)
{
    QString pasta;
    PastaConfiguracao(nome, flag, pasta);
    return pasta;
}

// In terminal services mode the named file is copied to the user's folder the first time it is
// asked for. From then on the user's copy is the one read, and later changes to the program's file
// do not reach it. An empty name only makes sure the folder exists. `flag` has no effect.
void PastaConfiguracao(const QString &nome, int flag, QString &pasta)
{
    Q_UNUSED(flag);
    const QString base = PastaBaseConfiguracao();
    if (!ModoTerminalServices()) {
        pasta = base;
        return;
    }
    pasta = pastaUsuario();
    QDir().mkpath(pasta);
    if (nome.isEmpty())
        return;
    const QString destino = IniFile::resolveCaseInsensitive(pasta + nome);
    if (QFileInfo::exists(destino))
        return;
    const QString origem = IniFile::resolveCaseInsensitive(base + nome);
    // With no file to copy the folder is still returned, so callers must cope with a missing file.
    if (QFileInfo::exists(origem))
        QFile::copy(origem, pasta + nome);
}

QString ArquivoPlavIni()
{
    // The name is given to PastaConfiguracao() too, so that the user's copy is made before its
    // path is used.
    return PastaConfiguracao(QStringLiteral("PLAV.INI")) + QStringLiteral("PLAV.INI");
}

QString ArquivoTreskaIni()
{
    return PastaConfiguracao(QStringLiteral("TRESKA.INI")) + QStringLiteral("TRESKA.INI");
}

void CarregaBaseNamespaceTribunal()
{
    QString base = IniFile::read(ArquivoTreskaIni(), QStringLiteral("PATH"), QStringLiteral("NAMESPACE_TCE"))
                       .trimmed();
    // Cut so that the base has one form however it was typed; a value made only of slashes ends up
    // empty and gives the default.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    BaseNamespaceTribunal = base.isEmpty() ? BaseNamespaceTribunalPadrao : base;
}

QString AnoConfigurado()
{
    return IniFile::read(ArquivoPlavIni(), QStringLiteral("PLAV"), QStringLiteral("ano")).trimmed();
}

// Years below 2014, and text that is not a number, use the 2014 schemas. For 2023, DREI gives
// TRESKA_DREI_2023_A and BALANCOS gives TRESKA_BALANCOS_2024_A; for 2010 they carry 2014 and 2015.
void PreencheNomesXSD(const QString &anoConfigurado)
{
    const int ano = anoConfigurado.trimmed().toInt();
    const int anoXsd = qMax(ano, 2014);
    AnoXSD = QString::number(anoXsd);
    // The table is rebuilt whole, so no name of an earlier year remains.
    NomesXSD.clear();

    const auto nome = [](const QString &chave, const QString &anoSchema) {
        return QStringLiteral("TRESKA_%1_%2_A").arg(chave, anoSchema);
    };
    static const char *const contabeis[] = {
        "CONTASCORRENTES", "CONTASCONTABEIS", "CADASTRO_FUNDOS_INVESTIMENTO", "FUNDOS_INVESTIMENTO",
        "DRPR", "CONCILIACOESBANCARIASMENSAIS", "DREI", "CADASTRO_PARCELAMENTOS_RPPS",
        "PARCELAMENTOS_RPPS", "CADASTROSCONTABEIS", "CONTASCONTABEIS_13", "CONTASCONTABEIS_14",
        "CONTASCORRENTES_13", "CONTASCORRENTES_14", "PPA_ATUALIZADO", "LDO_ATUALIZADA",
        "LOA_ATUALIZADA", "CADASTRO_PLANEJAMENTO"};
    for (const char *chave : contabeis)
        NomesXSD.insert(QString::fromLatin1(chave), nome(QString::fromLatin1(chave), AnoXSD));

    // Tests the year as configured, not the one raised to 2014: 2010 gets the 2014 name, while
    // 2006 or an unreadable year gets an empty name under a key that still exists.
    for (const char *chave : {"PPA_INICIAL", "LDO_INICIAL", "LOA_INICIAL"})
        NomesXSD.insert(QString::fromLatin1(chave),
                        ano > 2006 ? nome(QString::fromLatin1(chave), AnoXSD) : QString());

    NomesXSD.insert(QStringLiteral("CADASTRO_PLANEJAMENTO_ODS"),
                    QStringLiteral("TRESKA_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A"));

    // The annual documents are laid out for the year after the exercise.
    const QString anoSeguinte = QString::number(anoXsd + 1);
    for (const char *chave : {"BALANCOS", "PRECATORIOS"})
        NomesXSD.insert(QString::fromLatin1(chave), nome(QString::fromLatin1(chave), anoSeguinte));

    // These follow AnoLayoutLicitacao whatever the configured year: EMPENHO gives
    // TRESKA4_EMPENHO_2022_A.
    for (const char *chave : {"LIC_REG_SIM", "LIC_REG_NAO1", "LIC_REG_NAO3", "AJUSTE", "EMPENHO",
                              "TERMOADITIVO", "EXIGENCIASOBRAS", "EXECUCAO", "DOCUMENTOFISCAL",
                              "PAGAMENTO"})
        NomesXSD.insert(QString::fromLatin1(chave),
                        QStringLiteral("TRESKA4_%1_%2_A").arg(QString::fromLatin1(chave), AnoLayoutLicitacao));
}

QString ServidorBanco()
{
    return IniFile::read(ArquivoPlavIni(), QStringLiteral("PLAV"), QStringLiteral("SERVIDOR")).trimmed();
}

// An absolute name ignores the folder. Otherwise "C:\Dados" and "BASE.FDB" give
// "C:\Dados\BASE.FDB".
QString CaminhoNoServidor(const QString &pasta, const QString &nome)
{
    if (absolutoNoServidor(nome))
        return nome;
    return pastaNoServidor(pasta) + nome;
}

QString PastaBaseDados()
{
    const QString base = PastaConfiguracao(QStringLiteral("PLAV.INI"));
    const QString caminho =
        IniFile::read(ArquivoPlavIni(), QStringLiteral("PLAV"), QStringLiteral("CAMINHO")).trimmed();
    if (caminho.isEmpty())
        return base;
    // The server opens the file: its path is the server's, whatever this workstation runs.
    return ServidorBanco().isEmpty() ? normalizaPasta(caminho, base) : pastaNoServidor(caminho);
}

// The key joins DIR and the year, such as DIR2023, in the section named after the client's CNPJ.
// Empty when no client is set or nothing is configured.
QString PastaSaidaExercicio()
{
    if (CNPJCliente.isEmpty())
        return QString();
    return IniFile::read(ArquivoTreskaIni(), CNPJCliente, QStringLiteral("DIR") + AnoConfigurado()).trimmed();
}

QString ValorSiafiCodigo(const QString &cnpj)
{
    return IniFile::read(ArquivoTreskaIni(), cnpj.trimmed(), QStringLiteral("SIAFI_CODIGO"));
}

// An entry under DIRETORIOS wins. Without one, B and BA give the database folder, TEMP the
// system's temporary folder, and any other code the configuration folder.
QString DiretorioSistema(const QString &codigo)
{
    const QString base = PastaConfiguracao(QStringLiteral("PLAV.INI"));
    const QString c = codigo.trimmed().toUpper();
    const QString configurada =
        IniFile::read(ArquivoPlavIni(), QStringLiteral("DIRETORIOS"), c).trimmed();
    const bool bases = c == QLatin1String("B") || c == QLatin1String("BA");
    // Only B and BA name folders the database server opens, so only they keep the server's form,
    // and only when a server is set.
    if (!configurada.isEmpty())
        return bases && !ServidorBanco().isEmpty() ? pastaNoServidor(configurada) : normalizaPasta(configurada, base);
    if (bases)
        return PastaBaseDados();
    if (c == QLatin1String("TEMP"))
        return normalizaPasta(QDir::tempPath(), base);
    return base;
}

// Looks through every section of TRESKA.INI, then through two sections of PLAV.INI. Lengths are
// taken without outer blanks, and a value of exactly the limit passes.
std::optional<ConfiguracaoLonga> ConfiguracaoLongaDemais()
{
    // One walk of each file, whatever its size: the first long value of each section asked for (of any
    // section when none is named), told in the order the sections are named.
    const auto procura = [](const QString &arquivo, const QStringList &secoes) -> std::optional<ConfiguracaoLonga> {
        const IniFile ini(arquivo);
        if (!ini.exists())
            return std::nullopt;
        // One slot per section, so that the answer follows the order of `secoes` and not that of
        // the file: a long value in PLAV is told first even if DIRETORIOS stands above it.
        QList<std::optional<ConfiguracaoLonga>> achadas(secoes.isEmpty() ? 1 : secoes.size());
        ini.forEachValue([&](const QString &secao, const QString &chave, const QString &valor) {
            const qsizetype tamanho = valor.trimmed().size();
            if (tamanho <= TamanhoMaximoConfiguracao)
                return true;
            if (secoes.isEmpty()) {
                achadas[0] = ConfiguracaoLonga{ini.path(), secao, chave, tamanho};
                return false;
            }
            // A slot already filled is kept, so the first long value of a section is the one
            // reported.
            for (qsizetype i = 0; i < secoes.size(); ++i)
                if (secoes[i].compare(secao, Qt::CaseInsensitive) == 0 && !achadas[i])
                    achadas[i] = ConfiguracaoLonga{ini.path(), secoes[i], chave, tamanho};
            return true;
        });
        for (const auto &achada : std::as_const(achadas))
            if (achada)
                return achada;
        return std::nullopt;
    };
    if (auto longa = procura(ArquivoTreskaIni(), {}))
        return longa;
    return procura(ArquivoPlavIni(), {QStringLiteral("PLAV"), QStringLiteral("DIRETORIOS")});
}
