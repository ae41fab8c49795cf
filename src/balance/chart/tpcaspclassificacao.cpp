// The chart model's answers for single codes: the entries an expense classification or a revenue code
// implies, the national expense table (cached), the counterpart account of the closing event, the
// auxiliary files of the chart database and whether an entity moved in a month.
#include "balance/chart/tcatec.h"
#include "balance/chart/tpcasp.h"

#include "db/dataset.h"

namespace {

QString conta(const QString &filtro)
{
    return QString(filtro).replace(QStringLiteral("/*CONTA*/"), QStringLiteral("BALCO"));
}

// An empty result set gives an empty text, so the callers below need no check of their own. The
// value is not trimmed.
QString texto(const db::DataSet &ds, const char *campo)
{
    return ds.isEmpty() ? QString() : ds.field(QLatin1String(campo)).asString();
}

// The member order matters, because partes() fills the struct by position.
struct PartesCatec
{
    QString c, g, m, e, d, digitos;
};

PartesCatec partes(const QString &catec)
{
    const QString s = QString(catec).remove(QLatin1Char('.'));
    // "3.3.90.30.01" becomes 3, 3, 90, 30, 01. Positions past the end give empty parts, so a short
    // code is no error, and `digitos` keeps what follows the breakdown as well.
    return {s.mid(0, 1), s.mid(1, 1), s.mid(2, 2), s.mid(4, 2), s.mid(6, 2), s};
}

bool umDe(const QString &s, std::initializer_list<const char *> lista)
{
    for (const char *v : lista) {
        if (s == QLatin1String(v))
            return true;
    }
    return false;
}

} // namespace

std::shared_ptr<IPCASPDespesaResult> TPCASP::RetornaContasDespesa(const QString &catec)
{
    // The code takes the digits of the entity's state, while the rows searched are those of the
    // state whose expense table applies.
    const TCatec c(catec);
    const int u = RetornaIndiceUF(FEstado);
    auto ds = FDataAccess->ConsultaPCASP(
        QStringLiteral("select * from TABCATEC where CATEC = :CATEC and uf = :UF and ano = :ANO "),
        {{QStringLiteral("CATEC"), c.ToString(TPCASPUF(u), FExercicio)}, {QStringLiteral("UF"), F_UF_DESPESA},
            {QStringLiteral("ANO"), FExercicio}});
    // RS entities may keep classifications of their own that the chart does not hold.
    if (ds->isEmpty() && u == int(TPCASPUF::UfRS))
        ds = FDataAccess->ConsultaBase(
            QStringLiteral("select * from tabcatec_sub where catecsub = :CATEC and valido = 'S' and importado = 'N' "),
            {{QStringLiteral("CATEC"), catec}});
    // The result is never null: a classification found nowhere gives one with empty texts. Only
    // the two filters carry the account placeholder; the accounts are passed on as stored.
    auto r = std::make_shared<TPCASPDespesaResult>();
    r->SetFiltroDebito(conta(texto(*ds, "EMPENHO_DEBITO")));
    r->SetFiltroCredito(conta(texto(*ds, "EMPENHO_CREDITO")));
    r->SetContaDebito(texto(*ds, "CONTA_VARIACAO"));
    r->SetContaCredito(texto(*ds, "CONTA_COMPETEN"));
    return r;
}

std::shared_ptr<IPCASPReceitaResult> TPCASP::RetornaContasReceita(const QString &codre)
{
    // As with expenses, the entity's state sets the length of the code and F_UF_RECEITA chooses
    // the table; an unknown code gives empty texts.
    const int u = RetornaIndiceUF(FEstado);
    auto ds = FDataAccess->ConsultaPCASP(
        QStringLiteral("select * from tabreceita where codre = :CODRE and uf = :UF and ano = :ANO "),
        {{QStringLiteral("CODRE"), TCodre(codre).ToString(TPCASPUF(u), FExercicio)},
            {QStringLiteral("UF"), F_UF_RECEITA}, {QStringLiteral("ANO"), FExercicio}});
    auto r = std::make_shared<TPCASPReceitaResult>();
    r->SetFILTRO_BALCO_PATRIM_V(conta(texto(*ds, "FILTRO_VARIACAO")));
    r->SetFILTRO_BALCO_PATRIM_C(conta(texto(*ds, "FILTRO_COMPETEN")));
    r->SetCONTA_BALCO_PATRIM_V(texto(*ds, "CONTA_VARIACAO"));
    r->SetCONTA_BALCO_PATRIM_C(texto(*ds, "CONTA_COMPETEN"));
    return r;
}

db::DataSet &TPCASP::cdsNMSC()
{
    // One read serves the model's whole life, since its exercise doesn't change. The callers share
    // this data set and its cursor, so each scan has to start with first(), and the reference must
    // not outlive the model.
    if (!_CdsNMSC)
        _CdsNMSC = FDataAccess->ConsultaPCASP(
            QStringLiteral("select categoria c, grupo g, modalidade m, elemento e, desdobro d, tipo from tabcatec "
                           "where uf = 'ZZ' and ano = :ANO "),
            {{QStringLiteral("ANO"), FExercicio}});
    return *_CdsNMSC;
}

bool TPCASP::ExisteCatec(const QString &catec, bool analitica)
{
    db::DataSet &n = cdsNMSC();
    if (n.isEmpty())
        return false;
    const PartesCatec p = partes(catec);
    // All five parts must be equal, so a code without a breakdown matches only a row whose
    // breakdown is blank too.
    const auto existe = [&](const char *tipo) {
        for (n.first(); !n.eof(); n.next()) {
            if (n.field(QStringLiteral("C")).asString().trimmed() == p.c && n.field(QStringLiteral("G")).asString().trimmed() == p.g
                && n.field(QStringLiteral("M")).asString().trimmed() == p.m && n.field(QStringLiteral("E")).asString().trimmed() == p.e
                && n.field(QStringLiteral("D")).asString().trimmed() == p.d
                && n.field(QStringLiteral("TIPO")).asString().trimmed() == QLatin1String(tipo))
                return true;
        }
        return false;
    };
    // A request for an analytic entry accepts type "A" alone; otherwise "S" or "A" will do, at the
    // cost of a second scan when no "S" row fits.
    return analitica ? existe("A") : existe("S") || existe("A");
}

QString TPCASP::RetornaFiltroCatec(const QString &catec, const QString &subdesdobro)
{
    db::DataSet &n = cdsNMSC();
    // An empty national table gives no condition at all, unlike the "-1" filter below, which is a
    // condition that selects nothing.
    if (n.isEmpty())
        return {};
    PartesCatec p = partes(catec);
    // A given sub-breakdown replaces everything after the element: 3.3.90.30.01 with "99" gives
    // "33903099". This is taken before the GO change below, so the 2021 rules see the code as it
    // was passed.
    const QString completo = subdesdobro.trimmed().isEmpty() ? p.digitos : p.c + p.g + p.m + p.e + subdesdobro;
    if (FEstado == QLatin1String("GO")) {
        const QString cgme = p.c + p.g + p.m + p.e;
        // Only the group changes, for the prefix search: 339094 is looked up as 319094, and 319034
        // as 339034.
        if (umDe(cgme, {"339094", "339001", "339003"}))
            p.g = QStringLiteral("1");
        else if (cgme == QLatin1String("319034"))
            p.g = QStringLiteral("3");
    }
    // The most specific prefix of category, group, modality and element that the national table has.
    const auto tem = [&](int partesUsadas) {
        // The cursor is where the last scan left it, so each prefix length starts again from the
        // first row.
        for (n.first(); !n.eof(); n.next()) {
            const QString v[] = {n.field(QStringLiteral("C")).asString().trimmed(), n.field(QStringLiteral("G")).asString().trimmed(),
                n.field(QStringLiteral("M")).asString().trimmed(), n.field(QStringLiteral("E")).asString().trimmed()};
            const QString q[] = {p.c, p.g, p.m, p.e};
            bool igual = true;
            for (int i = 0; i < partesUsadas && igual; ++i)
                igual = v[i] == q[i];
            if (igual)
                return true;
        }
        return false;
    };
    const QString prefixos[] = {p.c + p.g + p.m + p.e, p.c + p.g + p.m, p.c + p.g, p.c};
    QString r;
    for (int k = 4; k >= 1 && r.isEmpty(); --k) {
        if (tem(k))
            r = QStringLiteral(" TABCATEC.CATEC LIKE '") + prefixos[4 - k] + QStringLiteral("%' ");
    }
    if (r.isEmpty()) {
        // Reached only when not even the category exists. Category 7 may then use the row
        // 9.9.99.99.99 if the table has it; otherwise "-1%" matches no numeric code, so the caller
        // gets an empty list and not the full one.
        const bool curinga = p.c == QLatin1String("7") && [&] {
            for (n.first(); !n.eof(); n.next()) {
                if (n.field(QStringLiteral("C")).asString().trimmed() == QLatin1String("9")
                    && n.field(QStringLiteral("G")).asString().trimmed() == QLatin1String("9")
                    && n.field(QStringLiteral("M")).asString().trimmed() == QLatin1String("99")
                    && n.field(QStringLiteral("E")).asString().trimmed() == QLatin1String("99")
                    && n.field(QStringLiteral("D")).asString().trimmed() == QLatin1String("99"))
                    return true;
            }
            return false;
        }();
        r = curinga ? QStringLiteral(" TABCATEC.CATEC LIKE '99999999%' ") : QStringLiteral(" TABCATEC.CATEC LIKE '-1%' ");
    }
    if (exercicio() >= 2021) {
        const QString uf = F_UF_DESPESA;
        // AL compares six digits, so any breakdown under 332001 or 332003 counts; the other states
        // compare eight. In RO "33200101" widens the filter, while "33200102" leaves it alone.
        const bool amplia = (umDe(uf, {"AC", "AM", "CE", "PB", "RN", "RS", "RO"}) && umDe(completo.left(8), {"33200101", "33200301"}))
            || (uf == QLatin1String("AL") && umDe(completo.left(6), {"332001", "332003"}))
            || (uf == QLatin1String("RR") && completo.left(8) == QLatin1String("33200101"));
        // The outer parentheses keep the ORs together when the caller joins this text to other
        // conditions with AND.
        if (amplia)
            r = QStringLiteral(" ((") + r + QStringLiteral(") OR (TABCATEC.CATEC LIKE '339098%') OR (TABCATEC.CATEC LIKE '339198%')) ");
        else if (uf == QLatin1String("SP") && completo.left(8) == QLatin1String("33909398"))
            r = QStringLiteral(" ((") + r + QStringLiteral(") OR (TABCATEC.CATEC LIKE '339098%')) ");
    }
    return r;
}

std::unique_ptr<db::DataSet> TPCASP::RetornaCatecNacional()
{
    // A new data set for the caller to own, apart from the cached one, so moving through it
    // doesn't disturb the scans above.
    return FDataAccess->ConsultaPCASP(
        QStringLiteral("select CATEC,DESCRICAO,TIPO FROM TABCATEC WHERE UF = 'ZZ' AND ANO = :ANO "), {{QStringLiteral("ANO"), FExercicio}});
}

bool TPCASP::TestaCodigoReceita(const QString &codre) const
{
    const QString s = QString(codre).remove(QLatin1Char('.'));
    // Positions count from zero and ignore points: "1.3.2.1.30" gives p34 "21" and p56 "30" and is
    // accepted, while "1.3.7.1.30" is refused for its "71".
    const QString p34 = s.mid(2, 2), p56 = s.mid(4, 2);
    if (p56 == QLatin1String("30") && p34 != QLatin1String("71"))
        return true;
    // The exercise is read last, so an exercise that is no number throws only for an MT code with
    // "32".
    return p56 == QLatin1String("32") && p34 != QLatin1String("71") && FEstado == QLatin1String("MT") && exercicio() >= 2020;
}

QString TPCASP::RetornaContaContrapartida(const QString &contaPedida)
{
    // Looks in the year before the model's exercise, in the state whose chart applies. The order
    // by GRUPO is essential, because the counterpart is found by its position after the requested
    // account.
    auto ds = FDataAccess->ConsultaPCASP(
        QStringLiteral("select GRUPO,CONTA,D_C from GRUPO where EVENTO='8.13-22' AND CONTA LIKE '2%' AND ANO = :ANO "
                       "AND UF = :UF ORDER BY GRUPO"),
        {{QStringLiteral("ANO"), QString::number(exercicio() - 1)}, {QStringLiteral("UF"), F_UF_PLANO}});
    for (ds->first(); !ds->eof(); ds->next()) {
        if (ds->field(QStringLiteral("CONTA")).asString() != contaPedida)
            continue;
        // The first row with the account decides: if it is not a debit, there is no counterpart.
        if (ds->field(QStringLiteral("D_C")).asString() != QLatin1String("D"))
            return {};
        ds->next();
        // The row after the debit holds the counterpart; when the debit is the last row, the
        // account answers for itself.
        return ds->eof() ? contaPedida : ds->field(QStringLiteral("CONTA")).asString();
    }
    return {};
}

QVariant TPCASP::RetornaArquivoAuxiliar(const QString &nome)
{
    // The name is put in upper case before the comparison, so entries stored in another case are
    // not found. No entry gives an invalid value, not an empty one.
    auto ds = FDataAccess->ConsultaPCASP(
        QStringLiteral("select codigo,dados from arq_aux where nomearq = :NOME"), {{QStringLiteral("NOME"), nome.toUpper()}});
    return ds->isEmpty() ? QVariant() : ds->field(QStringLiteral("DADOS")).value();
}

bool TPCASP::EntidadeComMovimento(int mes, const QString &entidade)
{
    if (mes < 0 || mes > 12)
        return false; // the closings (13, 14) never count as movement
    const QString y = QString::number(exercicio());
    // Both lambdas share this map by reference. condicao() adds the parameter while the SQL text
    // is being built, and so before temLinha() passes the map on. A blank entity adds neither
    // condition nor parameter, and the question then covers all entities.
    QVariantMap p;
    const auto condicao = [&](const char *coluna) {
        if (entidade.trimmed().isEmpty())
            return QString();
        p.insert(QStringLiteral("EMPRESA"), entidade);
        return QStringLiteral(" and ") + QLatin1String(coluna) + QStringLiteral(" = :EMPRESA ");
    };
    const auto temLinha = [&](const QString &sql) { return !FDataAccess->ConsultaBase(sql, p)->isEmpty(); };
    // Month 0 asks for no entries: it is enough that the entity existed on 1 January. A missing
    // start or end date sets no limit, and a null abertura_diario counts as 'S'.
    if (mes == 0)
        return temLinha(QStringLiteral("select first 1 a.empresa from tabempresa a where coalesce(a.abertura_diario, 'S') = 'S' "
                                       " and (cast(a.data_ext as date) >= '01.01.")
            + y + QStringLiteral("' or a.data_ext is null) and (cast(a.data_inicio as date) <= '01.01.") + y
            + QStringLiteral("' or a.data_inicio is null)") + condicao("a.empresa"));
    // Pads to two digits, so March is "03".
    const QString mm = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
    // The five texts are built together, but they run one by one below. The first takes only
    // entries dated after 1 January, so one made on that day does not count as movement there; the
    // other four look only at rows with extra = 'N'.
    const QString consultas[] = {
        QStringLiteral("select first 1 a.reg from ordcai a inner join descon_detalhe b on b.conta = a.conta and b.contad = a.contad "
                       "inner join descon c on c.conta = a.conta where a.dtlan > '01.01.")
            + y + QStringLiteral("' ") + condicao("c.empresa")
            + QStringLiteral("and (cast(a.debit as numeric(14,2)) > 0  or cast(a.credi as numeric(14,2)) > 0) "
                             "and extract(month from a.dtlan) = '")
            + mm + QLatin1Char('\''),
        QStringLiteral("select first 1 a.pkemp from despes a inner join desdis b on b.ficha = a.ficha where b.extra = 'N' and "
                       "cast(a.vadem as numeric(14,2)) > 0 and extract(month from a.datae) = '")
            + mm + QStringLiteral("' ") + condicao("b.empresa"),
        QStringLiteral("select first 1 v.pkemp from viewliq v inner join despes a on a.pkemp = v.pkemp inner join desdis b on "
                       "b.ficha = a.ficha where b.extra = 'N' and cast(v.vadem as numeric(14,2)) > 0 and extract(month from "
                       "v.datae) = '")
            + mm + QStringLiteral("' ") + condicao("b.empresa"),
        QStringLiteral("select first 1 a.nlanc from desald a inner join desdis b on b.ficha = a.ficha where b.extra = 'N' and "
                       "cast(a.valor as numeric(14,2)) > 0 and extract(month from a.dtlan) = '")
            + mm + QStringLiteral("' ") + condicao("b.empresa"),
        QStringLiteral("select first 1 a.nlanc from recalp a inner join recdis b on b.ficha = a.ficha where b.extra = 'N' and "
                       "cast(a.valor as numeric(14,2)) > 0 and extract(month from a.dtlan) = '")
            + mm + QStringLiteral("' ") + condicao("b.empresa"),
    };
    // One row in any source is enough, and the remaining queries are then not run.
    for (const QString &sql : consultas) {
        if (temLinha(sql))
            return true;
    }
    return false;
}
