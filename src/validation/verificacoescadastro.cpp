/*
 * Prepares the state that the checks share: the connections, the data sets and the settings read
 * from cadcli. The constructor opens only the main connection; the one behind CDSANT and qra is
 * opened by AbreConexaoAnt when needed. Checks then read through qrx, which holds one result at a
 * time, and use ano(), FiltraDB and the parameter readers to adapt to the client.
 */
#include "validation/verificacoescadastro.h"

#include "validation/conversao.h"

#include "db/query.h"
#include "shell/configuracao.h"
#include "shell/inifile.h"

#include <optional>
#include <stdexcept>

namespace {

// The optional tells a value never set from one set to empty text.
std::optional<QString> &cnpjCamaraDefinido()
{
    static std::optional<QString> c;
    return c;
}

} // namespace

QString TVerificacoesCadastro::CNPJCamaraConfigurada()
{
    // A value set by the program wins over the ini file, even when it is empty.
    if (cnpjCamaraDefinido())
        return *cnpjCamaraDefinido();
    return IniFile::read(ArquivoTreskaIni(), QStringLiteral("CONFIGURACAO"),
        QStringLiteral("CNPJCamaraConfigurada"))
        .trimmed();
}

void TVerificacoesCadastro::setCNPJCamaraConfigurada(const QString &cnpj)
{
    cnpjCamaraDefinido() = cnpj;
}

TVerificacoesCadastro::TVerificacoesCadastro(QObject *AOwner, const QString &CodEmpresa,
    const QString &strConn, const QString &strConnPCASP, bool UtilizaPlanoPadrao, int _DB,
    const LoginBanco &login)
    : m_login(login)
    , m_bancoPCASP(strConnPCASP)
{
    // The checker owns its database components itself, so they go with it whatever outlives whom.
    Q_UNUSED(AOwner);
    Empresa = CodEmpresa;
    FDB = _DB;
    _PARAMETRO_CONTROLE_EXTRA.clear();

    Conexao = std::make_unique<db::Connection>();
    abre(*Conexao, strConn);
    ConexaoPCASP = std::make_unique<db::Connection>();
    ConexaoAnt = std::make_unique<db::Connection>();
    qra = std::make_unique<SqlDataSet>(ConexaoAnt.get());
    vUtilizaPlanoPadrao = UtilizaPlanoPadrao;
    qrx = std::make_unique<SqlDataSet>(Conexao.get());

    // A negative FDB means no filter by DB. The query below takes only the first row, so with more
    // than one client registered the choice would be arbitrary, and construction stops instead.
    if (FDB < 0) {
        qrx->setCommandText(QStringLiteral("select count(CGC) as QUANTOS from cadcli"));
        qrx->open();
        const int quantos = qrx->field(QStringLiteral("QUANTOS")).asInt();
        qrx->close();
        if (quantos > 1)
            throw std::runtime_error("Necessário informar o DB no construtor da classe "
                                     "\u201CTVerificacoesCadastro\u201D do Projeto!");
    }

    qrx->setCommandText(QStringLiteral("select mexer, est, CGC, PCASP, CORR_EXTRA from cadcli ")
        + FiltraDB(QString(), QStringLiteral("WHERE")));
    qrx->open();
    if (!qrx->eof()) {
        Mexer = qrx->field(QStringLiteral("MEXER")).asString();
        // Upper case matters, because the reports compare UF with texts such as "RO" and "SP"
        // exactly.
        UF = qrx->field(QStringLiteral("EST")).asString().toUpper();
        CGC = qrx->field(QStringLiteral("CGC")).asString();
        CORR_EXTRA = qrx->field(QStringLiteral("CORR_EXTRA")).asString();
        PCASP = qrx->field(QStringLiteral("PCASP")).asString();
    }
    qrx->close();

    const auto triplo = [](db::Connection *conexao, const char *nome) {
        auto cds = std::make_unique<ClientDataSet>(conexao);
        cds->setObjectName(QString::fromLatin1(nome));
        return cds;
    };
    CDSAUX = triplo(Conexao.get(), "CDS_AUX_TEMP");
    CDSVERIFICA = triplo(Conexao.get(), "CDS_VERIFICA_TEMP");
    CDSANT = triplo(ConexaoAnt.get(), "CDS_ANT_TEMP");
}

TVerificacoesCadastro::~TVerificacoesCadastro()
{
    // Data sets first: they hold cursors of the connections.
    qrx.reset();
    qra.reset();
    CDSAUX.reset();
    CDSVERIFICA.reset();
    CDSANT.reset();
    for (auto *c : { Conexao.get(), ConexaoPCASP.get(), ConexaoAnt.get() })
        if (c)
            c->close();
}

void TVerificacoesCadastro::abre(db::Connection &conexao, const QString &banco)
{
    conexao.open(banco, m_login.usuario, m_login.senha);
}

int TVerificacoesCadastro::ano() const
{
    return StrToInt(Mexer);
}

QString TVerificacoesCadastro::FiltraDB(const QString &ALIAS, const QString &TPFILTRO) const
{
    // With FDB = 3, alias A and WHERE, the result is " WHERE A.DB = 3 " after a further leading
    // blank; the blanks let callers append it directly to their SQL.
    if (FDB < 0)
        return {};
    QString prefixo;
    if (!Trim(TPFILTRO).isEmpty())
        prefixo = QLatin1Char(' ') + Trim(TPFILTRO) + QLatin1Char(' ');
    if (!Trim(ALIAS).isEmpty())
        prefixo += Trim(ALIAS) + QLatin1Char('.');
    return QLatin1Char(' ') + prefixo + QStringLiteral("DB = ") + QString::number(FDB) + QLatin1Char(' ');
}

QString TVerificacoesCadastro::RetornaParametroConfig(const QString &modulo, const QString &parametro)
{
    db::Query q(*Conexao,
        QStringLiteral("SELECT VALOR FROM CONFIG_PLAV WHERE MODULO = :MODULO AND PARAMETRO = :PARAMETRO"));
    q.bind(QStringLiteral("MODULO"), modulo);
    q.bind(QStringLiteral("PARAMETRO"), parametro);
    q.open();
    // A missing parameter and one stored empty look the same to the caller.
    return q.eof() ? QString() : Trim(q.field(QStringLiteral("VALOR")).asString());
}

// The cache answers only for the parameter it was filled with: a second parameter read through
// here gets its own value, not the first one's.
QString TVerificacoesCadastro::RetornaParametroControleExtra(const QString &modulo, const QString &parametro)
{
    // The line break keeps the two names apart, so that "AB" with "C" and "A" with "BC" do not
    // share a key.
    const QString chave = modulo + QLatin1Char('\n') + parametro;
    if (!_PARAMETRO_CONTROLE_EXTRA.isEmpty() && chave == m_chaveControleExtra)
        return _PARAMETRO_CONTROLE_EXTRA;
    const QString valor = RetornaParametroConfig(modulo, parametro);
    // An empty answer is not cached, so it is queried again next time.
    if (!valor.isEmpty()) {
        _PARAMETRO_CONTROLE_EXTRA = valor;
        m_chaveControleExtra = chave;
    }
    return valor;
}

bool TVerificacoesCadastro::AbreConexaoAnt(const QString &caminho)
{
    try {
        // The data set is closed before the connection it reads from.
        if (CDSANT)
            CDSANT->close();
        ConexaoAnt->close();
        abre(*ConexaoAnt, caminho);
        return true;
    } catch (...) {
        // Any failure is reported only as false, and the connection is left closed rather than
        // half open.
        ConexaoAnt->close();
        return false;
    }
}
