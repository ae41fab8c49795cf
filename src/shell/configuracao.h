// Configuration globals of the run and the folders of the configuration files.
// The configuration folder is the executable's, or TRESKA_CONFIG_DIR when that is set; with
// "PLAV.INI" [PLAV] TERMINAL_SERVICES=S each user gets a folder of their own, filled by copying once.
#pragma once

#include <QHash>
#include <QString>

#include <optional>

extern QString AnoBase;      // exercise year of the monthly form (CADCLI.MEXER)
extern QString CNPJCliente;  // client's CNPJ, the section name of TRESKA.INI
extern QString AnoXSD;       // schema year: the configured year, at least 2014
extern const QString AnoLayoutLicitacao; // "2022", layout year of the procurement documents
extern QHash<QString, QString> NomesXSD; // document-kind key -> schema base name
extern QString UsuarioCodigo;
extern QString UsuarioLogin;
extern QString UsuarioNome;
// Scheme and host in front of "/treska/xml/..." in every court namespace: "TRESKA.INI" [PATH]
// NAMESPACE_TCE, "http://www.tce.sp.gov.br" when that is not set.
extern QString BaseNamespaceTribunal;
extern const QString BaseNamespaceTribunalPadrao;
void CarregaBaseNamespaceTribunal();

// The folder the configuration files start from, ending in "/".
QString PastaBaseConfiguracao();
bool ModoTerminalServices();
// The folder that holds the named configuration file, ending in "/". The flag is taken for the
// callers that pass it and changes nothing.
QString PastaConfiguracao(const QString &nome, int flag = 0);
void PastaConfiguracao(const QString &nome, int flag, QString &pasta);

// Full paths of the two configuration files.
QString ArquivoPlavIni();
QString ArquivoTreskaIni();

// "PLAV.INI" [PLAV] "ano".
QString AnoConfigurado();
// Sets AnoXSD and fills NomesXSD for the configured year.
void PreencheNomesXSD(const QString &anoConfigurado);

// "PLAV.INI" [PLAV] "SERVIDOR": the database server ("host" or "host/port"); empty when the files are
// opened in this process.
QString ServidorBanco();
// A database file as the server sees it: `nome` as written when it is absolute in POSIX or Windows form,
// else joined to `pasta` with the folder's own separator ("C:\DADOS" + "X.FDB" is "C:\DADOS\X.FDB").
QString CaminhoNoServidor(const QString &pasta, const QString &nome);

// Folder of the suite's exercise databases: "PLAV.INI" [PLAV] "CAMINHO", else the configuration folder.
// With a server the value is the server's path, kept as written with one separator of its style at the end.
QString PastaBaseDados();
// Output folder of the configured exercise: "TRESKA.INI" [CNPJCliente] "DIR" + year; empty when unset.
QString PastaSaidaExercicio();
// The key "SIAFI_CODIGO" of "TRESKA.INI" [cnpj] as written; blank when unset.
QString ValorSiafiCodigo(const QString &cnpj);
// Folder of a directory code: "PLAV.INI" [DIRETORIOS] <code>; without it "B" and "BA" are the
// database folder, "TEMP" the temporary folder and any other code the configuration folder.
// Always absolute and ending in "/"; with a server, "B" and "BA" are server paths as PastaBaseDados.
QString DiretorioSistema(const QString &codigo);

// No path, folder or code of the configuration files is longer than this; a longer value is a damaged
// file, refused at start before it reaches a run, a log line or a file name.
constexpr qsizetype TamanhoMaximoConfiguracao = 1024;
struct ConfiguracaoLonga
{
    QString arquivo; // full path
    QString secao;
    QString chave;
    qsizetype tamanho = 0;
};
// The first value over the limit: every one of TRESKA.INI, those of "PLAV.INI" [PLAV] and [DIRETORIOS]
// (the rest of that file is the suite's).
std::optional<ConfiguracaoLonga> ConfiguracaoLongaDemais();
