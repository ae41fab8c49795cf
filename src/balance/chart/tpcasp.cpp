/*
 * Settles, while the model is being built, whose revenue, expense and chart tables apply to an
 * entity, and answers format questions from that. The constructor reads CADCLI and the state's
 * ESTADOS_PCASP row and stores the results; the later getters combine them with the exercise. Some
 * rules test the entity's own state and others the state whose tables were chosen, so the two must
 * not be swapped. Whether the chart is in use is looked up on first demand and then kept.
 */
#include "balance/chart/tpcasp.h"

#include "balance/chart/layoutcontacorrente.h"
#include "balance/chart/tpcaspuf.h"
#include "shell/configuracao.h"
#include "shell/inifile.h"

#include <stdexcept>

namespace {

bool umDe(const QString &uf, std::initializer_list<const char *> lista)
{
    for (const char *s : lista) {
        if (uf == QLatin1String(s))
            return true;
    }
    return false;
}

// Trimming lets a padded "S " still equal "S"; no row reads as an empty text, which the callers
// take as "not set".
QString texto(db::DataSet &ds, const QString &campo)
{
    return ds.isEmpty() ? QString() : ds.field(campo).asString().trimmed();
}

} // namespace

QString TPCASP::CNPJFonteMG()
{
    return IniFile::read(ArquivoTreskaIni(), QStringLiteral("PATH"), QStringLiteral("CNPJFonteMG")).trimmed();
}

TPCASP::TPCASP(const QString &Estado, const QString &Exercicio, std::shared_ptr<IPCASPDataAccess> DataAccess,
    int _DB, const QString &cnpjFonteMG)
    : FDataAccess(std::move(DataAccess))
    , FExercicio(Exercicio)
    , FDB(_DB)
    , FEstado(Estado)
{
    if (!FDataAccess)
        throw std::invalid_argument("TPCASP sem serviço de consulta");
    // Without a DB number the CADCLI queries below carry no condition, so more than one row would
    // leave it open which entity answers.
    if (FDB < 0) {
        auto n = FDataAccess->ConsultaBase(QStringLiteral("select count(CGC) from cadcli "));
        if (!n->isEmpty() && n->field(n->fieldDefs().first().name).asInt() > 1)
            throw std::runtime_error(
                "Necessário informar o DB no construtor da classe “TPCASP” do Projeto!");
    }
    {
        auto p = FDataAccess->ConsultaBase(QStringLiteral("select pcasp from cadcli ") + RetornaFiltroDB({}, QStringLiteral("WHERE")));
        FPCASPAtivo = texto(*p, QStringLiteral("PCASP")) == QLatin1String("S");
    }
    if (FEstado == QLatin1String("MG")) {
        auto c = FDataAccess->ConsultaBase(QStringLiteral("select cgc from cadcli ") + RetornaFiltroDB({}, QStringLiteral("WHERE")));
        const QString cgc = c->isEmpty() ? QString() : c->field(QStringLiteral("CGC")).asString();
        // The old key needs a configured CNPJ, so an empty setting can't match an empty CGC.
        if (!cnpjFonteMG.isEmpty() && cgc == cnpjFonteMG && exercicio() <= 2017)
            FFiltroFonte = QStringLiteral(" CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo ");
        else
            FFiltroFonte = QStringLiteral("SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
                                          "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)");
    }
    // Comes last because it needs the query service, the state and the exercise, and it throws
    // when the exercise is not a number.
    CarregaUFs();
}

TPCASP::~TPCASP() = default;

int TPCASP::exercicio() const
{
    bool ok = false;
    const int ano = FExercicio.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(("'" + FExercicio + "' não é um exercício válido.").toStdString());
    return ano;
}

QString TPCASP::RetornaFiltroDB(const QString &alias, const QString &palavra) const
{
    // An empty result lets callers append it unconditionally. With DB 3, alias "A" and keyword
    // "WHERE" the text is "  WHERE A.DB = 3 ".
    if (FDB < 0)
        return {};
    QString r = QStringLiteral(" ");
    if (!palavra.trimmed().isEmpty())
        r += QLatin1Char(' ') + palavra.trimmed() + QLatin1Char(' ');
    if (!alias.trimmed().isEmpty())
        r += alias.trimmed() + QLatin1Char('.');
    return r + QStringLiteral("DB = ") + QString::number(FDB) + QLatin1Char(' ');
}

void TPCASP::CarregaUFs()
{
    auto e = FDataAccess->ConsultaPCASP(
        QStringLiteral("select UTILIZA_RECEITA_PADRAO,UTILIZA_DESPESA_PADRAO,UTILIZA_PLANO_PADRAO from ESTADOS_PCASP where uf = :UF"),
        {{QStringLiteral("UF"), FEstado}});
    const int ano = exercicio();
    // PI in 2013 takes SP's tables for all three kinds; from 2014 its ESTADOS_PCASP flags decide
    // each kind separately.
    const bool estados2014 = ano < 2014 && umDe(FEstado, {"RR", "PI", "PB"});
    const bool maNovo = FEstado == QLatin1String("MA") && ano >= 2020;
    const bool maAntigo = FEstado == QLatin1String("MA") && ano < 2020;

    // Rules in order, the first that matches wins: MA's own tables from 2020, SP's before; the old
    // SP tables before 2014 in RR, PI, PB (and PE for the chart); then the state's row says.
    const auto escolhe = [&](const char *coluna, bool antes2014) {
        if (maNovo)
            return QStringLiteral("MA");
        if (maAntigo || antes2014 || texto(*e, QLatin1String(coluna)) == QLatin1String("S"))
            return QStringLiteral("SP");
        return FEstado;
    };
    F_UF_RECEITA = escolhe("UTILIZA_RECEITA_PADRAO", estados2014);
    F_UF_DESPESA = escolhe("UTILIZA_DESPESA_PADRAO", estados2014);
    F_UF_PLANO = escolhe("UTILIZA_PLANO_PADRAO", estados2014 || (ano < 2014 && FEstado == QLatin1String("PE")));
    // SP itself also ends with "SP" as chart state, so the reason for the choice is tested again:
    // without a flag, its chart is its own and not a borrowed standard.
    FUtilizaPlanoPadrao = !maNovo && F_UF_PLANO == QLatin1String("SP")
        && (maAntigo || estados2014 || (ano < 2014 && FEstado == QLatin1String("PE"))
            || texto(*e, QStringLiteral("UTILIZA_PLANO_PADRAO")) == QLatin1String("S"));
}

bool TPCASP::ConsultaUtilizaPcasp()
{
    if (FExercicio == QLatin1String("2014") && FEstado == QLatin1String("PA") && FPCASPAtivo)
        return true;
    auto e = FDataAccess->ConsultaPCASP(
        QStringLiteral("select exerc_inicial from ESTADOS_PCASP where uf = :UF"), {{QStringLiteral("UF"), FEstado}});
    // Ordinal text comparison; a state without a row gives an empty text, which is smaller.
    return QString::compare(texto(*e, QStringLiteral("EXERC_INICIAL")), FExercicio) <= 0;
}

bool TPCASP::GetUtilizaPcasp()
{
    // The flag is cleared after the query, so a query that throws is tried again on the next call.
    if (FCunsultaUtilizaPcasp) {
        FUtilizaPcasp = ConsultaUtilizaPcasp();
        FCunsultaUtilizaPcasp = false;
    }
    return FUtilizaPcasp;
}

bool TPCASP::GetUtilizaPcaspEstadual()
{
    return GetUtilizaPcasp() && umDe(FEstado, {"PR", "TO", "RO", "MT", "AL", "RS", "PA"});
}

bool TPCASP::GetNovaEstruturaReceita() const
{
    const int ano = exercicio();
    if (ano < 2018)
        return false;
    // TO stays on the old structure for 2018 and changes in 2019, which also selects the old
    // branch of the level and mask below.
    return !(FEstado == QLatin1String("TO") && ano == 2018);
}

int TPCASP::GetNivelReceita() const
{
    // The level counts the four leading digits one by one and each later group once. The first
    // matching rule wins, and the entity's state comes before the state of the revenue table: a
    // state on SP's table has level 8 in 2018 and 9 from 2019, while RS has 11 in both.
    const int ano = exercicio();
    if (GetNovaEstruturaReceita()) {
        if (umDe(FEstado, {"RS", "MT", "TO", "RO", "PR", "AL"}))
            return 11;
        if (FEstado == QLatin1String("BA") || (FEstado == QLatin1String("MS") && ano >= 2021))
            return 10;
        if (umDe(FEstado, {"AC", "CE", "PA", "RN"}))
            return 9;
        if (umDe(F_UF_RECEITA, {"SP", "MA"}) && ano >= 2019)
            return 9;
        return 8;
    }
    if (umDe(FEstado, {"TO", "AL"}))
        return 11;
    if (umDe(FEstado, {"RO", "RS"}))
        return 10;
    if (FEstado == QLatin1String("PR"))
        return 9;
    if (umDe(FEstado, {"MT", "PA", "AC"}))
        return 8;
    return 7;
}

QString TPCASP::GetMascaraReceita() const
{
    const bool nova = GetNovaEstruturaReceita();
    // Must stay in step with GetNivelReceita: level 8 is 4 digits plus four groups in either form.
    // The new form has two one-digit groups, so it holds 10 digits where the old one holds 12.
    // Level 7 arises only in the old structure and takes the default.
    switch (GetNivelReceita()) {
    case 11:
        return nova ? QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00\\.00\\.00;1;_")
                    : QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00\\.00\\.00;1;_");
    case 10:
        return nova ? QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00\\.00;1;_")
                    : QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00\\.00;1;_");
    case 9:
        return nova ? QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00;1;_") : QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00;1;_");
    case 8:
        return nova ? QStringLiteral("0000\\.00\\.0\\.0\\.00;1;_") : QStringLiteral("0000\\.00\\.00\\.00\\.00;1;_");
    default:
        return QStringLiteral("0000\\.00\\.00\\.00;1;_");
    }
}

QString TPCASP::GetMascaraFonteSTN() const
{
    const int ano = exercicio();
    // Eight digits from 2019 to 2021, four in the other years.
    return ano >= 2019 && ano <= 2021 ? QStringLiteral("9.999.9999;1;") : QStringLiteral("9.999;1;");
}

int TPCASP::GetTamanhoSubdesdobro(const QString &uf) const
{
    // The index is checked before it becomes an enum value; an unknown state gives length 0.
    const int i = RetornaIndiceUF(uf);
    return i < 0 ? 0 : int(ZerosSubdesdobro(TPCASPUF(i)).size());
}

bool TPCASP::GetUtilizaFontePadrao2022() const
{
    // The chart's state is tested, so an entity that uses SP's chart qualifies through "SP"
    // whatever its own state is.
    return exercicio() >= 2022
        && umDe(F_UF_PLANO, {"AL", "CE", "GO", "MG", "MS", "MT", "PB", "PI", "PR", "RO", "RR", "RS", "TO", "SP"});
}

const LayoutContaCorrente *TPCASP::layoutPlano() const
{
    // GO charts follow the SP court's layouts.
    return LayoutsContaCorrente::de(F_UF_PLANO == QLatin1String("GO") ? QStringLiteral("SP") : F_UF_PLANO);
}
