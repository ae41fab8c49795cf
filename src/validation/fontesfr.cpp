// The state court code systems applied to one component of a source of funds (use identifier,
// group, code, full code), and the use identifier and group that the Minas Gerais system derives
// from an application-code group.
#include "validation/verificacoescadastro.h"

#include "validation/conjuntocodigos.h"
#include "validation/conversao.h"
#include "validation/regrasfr.h"

namespace {

bool vazio(const QString &x, TesteVazio teste)
{
    return teste == TesteVazio::SemCaracteres ? x.isEmpty() : Trim(x).isEmpty();
}

const ConjuntoCodigos &conjunto(const RegraFR &r)
{
    return ConjuntoDoTexto(r.codigos);
}

// The application-code groups of the Minas Gerais system and the source group each maps to; the
// first digit of the source group is the use identifier.
const struct
{
    const char *grupos;
    const char *fongrupo;
} gruposSicomMG[] = {
    { "0, 70", "00" },
    { "2", "10" },
    { "21, 48 to 54, 59", "11" },
    { "55", "12" },
    { "23, 76 to 78", "13" },
    { "12, 79, 80, 88", "14" },
    { "1", "20" },
    { "18, 19, 66, 67", "21" },
    { "43 to 47", "22" },
    { "6", "23" },
    { "22, 71 to 73", "24" },
    { "7, 13, 20, 74, 75, 89", "25" },
    { "29", "30" },
    { "56", "31" },
    { "42", "32" },
    { "3 to 5, 8, 16, 17, 24, 30, 31, 57, 58, 60 to 65, 68, 69, 81 to 87, 90 to 93", "40" },
};

QString fongrupoSicomMG(const QString &vingrupo)
{
    if (Trim(vingrupo).isEmpty())
        return {};
    const int g = StrToInt(vingrupo);
    for (const auto &l : gruposSicomMG)
        if (ConjuntoDoTexto(l.grupos).contem(g))
            return QString::fromLatin1(l.fongrupo);
    return {};
}

} // namespace

bool TVerificacoesCadastro::avaliaRegras(std::span<const RegraFR> regras, const QString &X, bool bits64)
{
    for (const RegraFR &r : regras) {
        if (UF != QLatin1String(r.uf))
            continue;
        if (r.soPlanoPadrao && !vUtilizaPlanoPadrao)
            continue;
        if (r.mexer) {
            if (Mexer != QLatin1String(r.mexer))
                continue;
        } else if (r.de != 0 || r.ate != 9999) {
            const int y = ano();
            if (y < r.de || y > r.ate)
                continue;
        }
        if (r.teste != TesteVazio::Nenhum && vazio(X, r.teste)) {
            if (r.vazio == SeVazio::Falso)
                return false;
            if (r.vazio == SeVazio::Verdadeiro)
                return true;
        }
        const auto numero = [&] { return bits64 ? StrToInt64(X) : qint64(StrToInt(X)); };
        switch (r.tipo) {
        case TipoRegra::PreTeste:
            continue;
        case TipoRegra::Conjunto:
            return conjunto(r).contem(numero());
        case TipoRegra::Todos:
            return true;
        case TipoRegra::Nenhum:
            return false;
        case TipoRegra::TextoIgual:
            return QString::fromLatin1(r.codigos).split(QLatin1Char('|')).contains(X);
        case TipoRegra::TextoIgualAparado:
            return QString::fromLatin1(r.codigos).split(QLatin1Char('|')).contains(Trim(X));
        case TipoRegra::TresCaracteres:
            return X.size() == 3 && conjunto(r).contem(numero());
        case TipoRegra::Camara:
            return VerificaCamaraConfigurada() || conjunto(r).contem(numero());
        case TipoRegra::PrefixoAnoPA: {
            const QString prefixo = X.left(4);
            if (!conjunto(r).contem(StrToInt(prefixo)))
                return false;
            if (!prefixo.startsWith(QLatin1Char('2')))
                return true;
            // Resources of earlier exercises must name an earlier year.
            QString origem = Trim(X.mid(4, 4));
            if (origem.isEmpty())
                origem = Mexer;
            return StrToInt(origem) < ano();
        }
        }
    }
    // States without rows, and exercises no row of a listed state covers, have nothing to refuse.
    return true;
}

bool TVerificacoesCadastro::VALIDA_IDUSO_FR(const QString &X)
{
    return avaliaRegras(RegrasIdusoFR(), X, false);
}

bool TVerificacoesCadastro::VALIDA_GRUPO_FR(const QString &X)
{
    return avaliaRegras(RegrasGrupoFR(), X, false);
}

bool TVerificacoesCadastro::VALIDA_CODIGO_FR(const QString &X)
{
    return avaliaRegras(RegrasCodigoFR(), X, false);
}

bool TVerificacoesCadastro::VALIDA_FONRO_FR(const QString &X)
{
    return avaliaRegras(RegrasFonroFR(), X, true);
}

QString TVerificacoesCadastro::RetornaFoniduso_SICOMMG(const QString &VINGRUPO)
{
    return fongrupoSicomMG(VINGRUPO).left(1);
}

QString TVerificacoesCadastro::RetornaFongrupo_SICOMMG(const QString &VINGRUPO)
{
    return fongrupoSicomMG(VINGRUPO);
}
