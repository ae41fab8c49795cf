// The mapping of current-account records and the conversions all their kinds share.
#include "import/percurso_p.h"
#include "import/tdmcarregaxml.h"

#include "balance/rollup/rotinasconta.h"
#include "db/error.h"
#include "db/query.h"
#include "shell/generalfunctions.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"

#include <QDate>
#include <QRegularExpression>

#include <libxml/tree.h>

#include <algorithm>
#include <cmath>

using namespace carga::no;

namespace {

// Accepts decimals and rounds to the nearest whole number, halves away from zero: "12.0" gives 12
// and "2.5" gives 3. A blank text is an error here, so callers with optional values test for it
// first.
qint64 numero(const QString &texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    if (!ok)
        throw db::Error(db::Error::Kind::Conversion, QStringLiteral("'%1' não é um número válido").arg(texto));
    return qint64(std::llround(v));
}

} // namespace

// Pads but never cuts: width 2 turns "7" into "07" and leaves "123" as "123".
QString Percurso::digitos(const QString &texto, int largura)
{
    return QStringLiteral("%1").arg(numero(texto), largura, 10, QLatin1Char('0'));
}

// Brings an application code to the length its exercise uses: three characters of group followed
// by a detail of three digits up to 2020 and of four from 2021. "1105" becomes "110005" for 2020
// and "1100005" for 2021.
QString Percurso::RETORNA_APLICACAO(const QString &codigo, int exercicio)
{
    if (codigo.trimmed().isEmpty())
        return QString();
    const qsizetype n = codigo.size();
    const auto parte = [&](qsizetype de, qsizetype quantos, int largura) {
        QString p = codigo.mid(de, quantos).trimmed();
        if (p.isEmpty())
            p = QStringLiteral("0");
        return codigo.left(3) + digitos(p, largura);
    };
    if (exercicio <= 2020) {
        if (n == 6 || n > 7)
            return codigo;
        // Seven characters in an exercise of six: "1100005" has detail 5 and shrinks to "110005",
        // while "1101234" does not fit three digits and keeps all four.
        if (n == 7) {
            const QString resto = codigo.mid(3, 4).trimmed();
            return numero(resto.isEmpty() ? QStringLiteral("0") : resto) < 1000 ? parte(3, 4, 3)
                                                                                : codigo.left(3) + resto;
        }
        return parte(3, 3, 3);
    }
    if (n >= 7)
        return codigo;
    return parte(3, 4, 4);
}

// Visits an element and then its children, filling the current row through define. Values are
// taken from elements that hold text alone; a container contributes its attributes and what its
// children bring.
void Percurso::mapeiaCorrente(_xmlNode *no)
{
    if (no->type != XML_ELEMENT_NODE)
        return;
    if (!m_catecCarregado)
        carregaCatecDePara();
    const QString nome = nomeDe(no);
    const QString kind = m_dm.TAGPAI;
    // Remembered for campo(), which names the element and its line in the error messages of the
    // checks below.
    m_no = no;
    // An empty column name means the kind takes nothing from attributes;
    // ALTERACAODOTACAOORCAMENTARIA takes them from exercise 2014 on.
    const bool comAtributos = *m_tipo->colunaAtributo
        && (kind != QLatin1String("ALTERACAODOTACAOORCAMENTARIA") || m_mexer > 2013);
    if (comAtributos)
        for (const QString &v : atributos(no))
            define(m_tipo->colunaAtributo, v);
    // The previous year's file loaded for 2018 gets fixed source and application codes here. The
    // Banco2018 and AplicacaoBanco2018 rules skip their values in the same case, so these defaults
    // are not overwritten by them.
    if (kind == QLatin1String("DOMICILIOBANCARIO") && m_anterior && m_mexer == 2018 && soTexto(no))
        padroesBanco();
    if (soTexto(no)) {
        const QString v = valorDe(no);
        aplicaRegras(nome, nomePai(no), v);
        contaSaldos(nome, v);
    }
    // Runs at each element because source, application and category arrive in separate ones; it
    // does nothing until the columns it needs are filled, and the key sets keep repeats from
    // inserting twice.
    aplicaDeparaMsc();
    for (xmlNode *c = no->children; c; c = c->next)
        mapeiaCorrente(c);
}

// Converts the text as the rule asks and stores it in the rule's column. A `return` inside the
// switch leaves the column untouched, while `break` goes on to define.
void Percurso::aplicaRegra(const carga::Regra &regra, const QString &valor)
{
    using C = carga::Conversao;
    QVariant v = valor;
    switch (regra.conversao) {
    case C::Texto:
        break;
    case C::Orgao:
        // The value goes to two columns: this one and, below, the rule's own.
        define("ENTIDADE_TRESKA", valor);
        break;
    case C::DoisDigitos:
        v = digitos(valor, 2);
        break;
    case C::QuatroDigitos:
        v = digitos(valor, 4);
        break;
    case C::Inteiro:
        v = numero(valor);
        break;
    case C::Aplicacao:
        v = RETORNA_APLICACAO(valor, m_mexer);
        break;
    case C::ReceitaAnterior:
        v = receitaAnterior(valor);
        break;
    case C::CatecAnterior:
        v = catecAnterior(valor);
        break;
    case C::DesdeExercicio2014:
        if (m_mexer <= 2013)
            return;
        break;
    case C::Banco2018:
        // Applies from 2018 on, except to the previous year's file loaded for 2018, whose values
        // come from padroesBanco.
        if (m_mexer < 2018 || (m_anterior && m_mexer == 2018))
            return;
        v = digitos(valor, 2);
        break;
    case C::AplicacaoBanco2018:
        if (m_mexer < 2018 || (m_anterior && m_mexer == 2018))
            return;
        v = RETORNA_APLICACAO(valor, m_mexer);
        break;
    case C::Limite255:
        v = valor.left(255);
        break;
    case C::Data:
        // Checks without converting: the text is stored as it came once it is known to be a date
        // or blank.
        confereData(valor);
        break;
    }
    define(regra.coluna, v);
}

QString Percurso::campo() const
{
    if (!m_no)
        return QStringLiteral("campo");
    return QStringLiteral("campo %1 (linha %2)")
        .arg(QString::fromUtf8(reinterpret_cast<const char *>(m_no->name)))
        .arg(xmlGetLineNo(m_no));
}

void Percurso::confereData(const QString &valor)
{
    const QString t = valor.trimmed();
    // A blank date is accepted. Otherwise both tests are needed: "2023-02-30" has the right form
    // but is no calendar day, and is refused.
    if (t.isEmpty())
        return;
    static const QRegularExpression forma(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch m = forma.match(t);
    if (m.hasMatch() && QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid())
        return;
    throw db::Error(db::Error::Kind::Conversion,
        QStringLiteral("%1: '%2' não é uma data válida no formato AAAA-MM-DD").arg(campo(), t));
}

// Amounts travel with two decimals; a third would be rounded away without a word.
void Percurso::confereValor(const QString &valor)
{
    // Counts digits and not their worth, so "10.500" is refused though its third decimal is zero.
    // "10.5" passes, as does a text without a dot; whether the text is a number at all is not
    // judged here.
    const QString t = valor.trimmed();
    const qsizetype ponto = t.lastIndexOf(QLatin1Char('.'));
    if (ponto < 0)
        return;
    const QStringView casas = QStringView(t).mid(ponto + 1);
    if (casas.size() <= 2 || !std::all_of(casas.begin(), casas.end(), [](QChar c) { return c.isDigit(); }))
        return;
    throw db::Error(db::Error::Kind::Conversion,
        QStringLiteral("%1: o valor '%2' tem %3 casas decimais; o formato do tribunal admite duas")
            .arg(campo(), t)
            .arg(casas.size()));
}

// The account and balance block that every kind carries.
void Percurso::contaSaldos(const QString &nome, const QString &valor)
{
    // True when the previous year's account maps to one of the opposite side. It reads
    // CONTA_ANTERIOR from the row, so the account element must come before the movements and
    // balance sides of the same record; otherwise they would be stored unswapped.
    const bool invertido = m_anterior && !coluna("CONTA_ANTERIOR").trimmed().isEmpty()
        && DM->RetornaInverteOrigem(coluna("CONTA_ANTERIOR"), m_dm.EST, m_dm.ANO_ATUAL, QStringLiteral("N"))
            == QLatin1String("S");
    if (nome == QLatin1String("CONTACONTABIL")) {
        const QString a = valor.left(18);
        if (!m_anterior) {
            define("CONTACONTABIL", a);
        } else {
            define("CONTA_ANTERIOR", a);
            // From 2014 the old account is translated to the current chart, with the original kept
            // in CONTA_ANTERIOR; before 2013 the account is used as it is.
            if (m_mexer >= 2014)
                define("CONTACONTABIL",
                    DM->RetornaContaCorrelacao(a, m_dm.EST, m_dm.ANO_ATUAL, QStringLiteral("N")));
            else if (m_mexer < 2013)
                define("CONTACONTABIL", a);
        }
    } else if (nome == QLatin1String("SALDOINICIAL")) {
        confereValor(valor);
        define("SALDOINICIAL", valor);
    } else if (nome == QLatin1String("SALDOFINAL")) {
        confereValor(valor);
        define("SALDOFINAL", valor);
    } else if (nome == QLatin1String("MOVIMENTOCREDITO")) {
        confereValor(valor);
        // An inverted account has its debits and credits exchanged, so a credit of 50 in the file
        // is stored as a debit of 50. The opening and closing amounts keep their columns, and
        // their side changes through NATINICIAL and NATFINAL.
        define(invertido ? "MOVIMENTODEBITO" : "MOVIMENTOCREDITO", valor);
    } else if (nome == QLatin1String("MOVIMENTODEBITO")) {
        confereValor(valor);
        define(invertido ? "MOVIMENTOCREDITO" : "MOVIMENTODEBITO", valor);
    } else if (nome == QLatin1String("NATINICIAL") || nome == QLatin1String("NATFINAL")) {
        const bool inicial = nome == QLatin1String("NATINICIAL");
        const QString lido = inicial ? valor.trimmed() : valor;
        // When inverted, "D" becomes "C" and anything else becomes "D"; otherwise the text is
        // stored as read.
        define(inicial ? "NATINICIAL" : "NATFINAL",
            invertido ? (lido == QLatin1String("D") ? QStringLiteral("C") : QStringLiteral("D")) : valor);
    }
}

// Translates a revenue code of the previous year's file to the current exercise; a file of the
// exercise itself keeps its codes.
QString Percurso::receitaAnterior(const QString &texto)
{
    if (!m_anterior)
        return texto;
    // For 2017 a single code changes and the correlation is not consulted.
    if (m_mexer == 2017)
        return texto == QLatin1String("12202900") ? QStringLiteral("12300000") : texto;
    QString c = texto.trimmed();
    // Widened to ten digits before the lookup. "13210019" becomes "1321001900" and, since its
    // eighth digit is 9, "1321001300"; the result of the lookup is cut back to eight.
    if (m_mexer == 2022) {
        c += QStringLiteral("00");
        if (c.size() >= 8 && c.at(7) == QLatin1Char('9'))
            c = c.left(7) + QStringLiteral("300");
    }
    return DM->Retorna_codre_correlacao(c, false, false).left(8);
}

QString Percurso::catecAnterior(const QString &texto)
{
    if (!m_anterior)
        return texto;
    // A category without a correlation keeps the code of the file, so a missing row does not stop
    // the load.
    const auto it = m_catecDePara.constFind(SoNumeros(texto));
    return it == m_catecDePara.constEnd() ? texto : it.value();
}

void Percurso::carregaCatecDePara()
{
    m_catecCarregado = true;
    // Closes the shared data set and then its connection on every way out. Declared before the
    // connection is opened, so an error while opening or reading also leaves both closed.
    struct Fecha
    {
        ~Fecha()
        {
            DM->CdsPCasp.close();
            DM->ConexaoPCASP.close();
        }
    } fecha;
    DM->AbreConexao(DM->ConexaoPCASP);
    DM->CdsPCasp.close();
    DM->CdsPCasp.setCommandText(
        QStringLiteral("select a.* from correlacao_despesa a where uf = 'SP' and ano = :ANO"));
    // The correlation is read for the exercise being loaded, once for this object, and kept in
    // memory for all later rows.
    DM->CdsPCasp.setParam(QStringLiteral("ANO"), m_mexer);
    DM->CdsPCasp.open();
    for (DM->CdsPCasp.first(); !DM->CdsPCasp.eof(); DM->CdsPCasp.next())
        m_catecDePara.insert(DM->CdsPCasp.field(QStringLiteral("CATEC_ANT")).asString().trimmed(),
            DM->CdsPCasp.field(QStringLiteral("CATEC_ATUAL")).asString().trimmed());
}

void Percurso::carregaMsc()
{
    m_mscCarregado = true;
    db::Query f(DM->Conexao, QStringLiteral("SELECT A.* FROM MSC_DEPARA_FONTE A"));
    // The separator keeps different triples from running together, and the order source, group,
    // code must match the key built in aplicaDeparaMsc.
    for (f.open(); !f.eof(); f.next())
        m_fontesMsc.insert(f.field(QStringLiteral("FONGRUPO")).asString() + QLatin1Char('|')
            + f.field(QStringLiteral("VINGRUPO")).asString() + QLatin1Char('|')
            + f.field(QStringLiteral("VINCODIGO")).asString());
    db::Query c(DM->Conexao, QStringLiteral("SELECT A.* FROM MSC_DEPARA_CATEC A"));
    for (c.open(); !c.eof(); c.next())
        m_catecsMsc.insert(c.field(QStringLiteral("CATEC")).asString());
}

// Every source triple and category the file uses becomes a key of the mapping tables. A key the
// database refuses counts as a failed row, so the load is rolled back rather than half mapped.
void Percurso::aplicaDeparaMsc()
{
    if (!m_dm.FAZ_MSC_DEPARA || (!m_tipo->mscFonte && !m_tipo->mscCatec))
        return;
    if (!m_mscCarregado)
        carregaMsc();
    const auto insere = [this](const QString &sql, const QVariantMap &valores) {
        // The error is recorded and counted instead of thrown, so mapping goes on and further
        // failures in the same file are reported too.
        try {
            DM->Conexao.exec(sql, valores);
        } catch (const db::Error &e) {
            m_dm.anotaFalha(e);
            ++m_dm.ERROR;
        }
    };
    if (m_tipo->mscFonte && !coluna("FONTERECURSOS").trimmed().isEmpty()
        && !coluna("CODIGOAPLICACAO").trimmed().isEmpty()) {
        const QString g = coluna("CODIGOAPLICACAO").trimmed();
        const QString f = coluna("FONTERECURSOS").trimmed();
        // Source "01" with application "110005" gives "01|110|005".
        const QString chave = f + QLatin1Char('|') + g.mid(0, 3) + QLatin1Char('|') + g.mid(3, 3);
        if (!m_fontesMsc.contains(chave)) {
            // Remembered before the insert, so a key the database refuses is tried and counted
            // once and not again for each row that uses it.
            m_fontesMsc.insert(chave);
            insere(QStringLiteral("INSERT INTO MSC_DEPARA_FONTE (FONGRUPO, VINGRUPO, VINCODIGO) VALUES (:F, :G, :C)"),
                { { QStringLiteral("F"), f }, { QStringLiteral("G"), g.mid(0, 3) },
                    { QStringLiteral("C"), g.mid(3, 3) } });
        }
    }
    if (m_tipo->mscCatec && !coluna("CLASSIFICACAO").trimmed().isEmpty()) {
        const QString c = coluna("CLASSIFICACAO").trimmed();
        // Punctuated as the table stores it: "33903000" becomes "3.3.90.30.00".
        const QString chave = c.mid(0, 1) + QLatin1Char('.') + c.mid(1, 1) + QLatin1Char('.') + c.mid(2, 2)
            + QLatin1Char('.') + c.mid(4, 2) + QLatin1Char('.') + c.mid(6, 2);
        if (!m_catecsMsc.contains(chave)) {
            m_catecsMsc.insert(chave);
            insere(QStringLiteral("INSERT INTO MSC_DEPARA_CATEC (CATEC) VALUES (:C)"), { { QStringLiteral("C"), chave } });
        }
    }
}

void Percurso::padroesBanco()
{
    // The entity is read once, for the first bank record that needs it. When it is not found, type
    // and administration keep their initial values.
    if (!m_entCarregada) {
        m_entCarregada = true;
        db::Query q(DM->Conexao, QStringLiteral("select empresa, nome, tipo, adm from tabempresa where empresa=:empresa"));
        q.bind(QStringLiteral("empresa"), m_dm.ENTIDADEPLAV);
        q.open();
        if (!q.eof()) {
            m_entTipo = q.field(QStringLiteral("TIPO")).asInt();
            m_entAdm = q.field(QStringLiteral("ADM")).asString().trimmed();
        }
    }
    // The two columns use different tests. Type 8 gives "04" with "600000"; another type with
    // administration "I" gives "04" with "110000"; the rest get "01" with "110000".
    const bool autarquia = m_entTipo == 8 || m_entAdm == QLatin1String("I");
    define("FONTERECURSOS", autarquia ? QStringLiteral("04") : QStringLiteral("01"));
    define("CODIGOAPLICACAO", m_entTipo == 8 ? QStringLiteral("600000") : QStringLiteral("110000"));
}

// The carried-over commitments are not looked up (see the note on the import), so a 2020 row
// without the agreement or contract type takes the defaults.
void Percurso::passoEmissaoEmpenho()
{
    if (m_mexer != 2020)
        return;
    // Defaults fill blanks alone; a type that came in the file is kept. Both must therefore run
    // after the record's elements have been mapped.
    if (coluna("TIPOCONVENIO").trimmed().isEmpty())
        define("TIPOCONVENIO", QStringLiteral("00"));
    if (coluna("TIPOCONTRATO").trimmed().isEmpty())
        define("TIPOCONTRATO", QStringLiteral("99"));
}

void Percurso::passoDotacaoUtilizada()
{
    if (m_mexer == 2020 && coluna("TIPOCONVENIO").trimmed().isEmpty())
        define("TIPOCONVENIO", QStringLiteral("00"));
}

void Percurso::carregaConvenios()
{
    m_convCarregado = true;
    db::Query cli(DM->Conexao, QStringLiteral("SELECT CARREGA_XML, ADP_CONV FROM CADCLI"));
    cli.open();
    // Both settings must be "S" for the agreement numbers to be reduced by SoNumeros before they
    // become keys; with no CADCLI row they are kept as registered.
    const bool digitosSo = !cli.eof() && cli.field(QStringLiteral("CARREGA_XML")).asString().trimmed() == QLatin1String("S")
        && cli.field(QStringLiteral("ADP_CONV")).asString().trimmed() == QLatin1String("S");
    db::Query q(DM->Conexao,
        QStringLiteral("select empresa, convenio, numconv, ano, fongrupo, vingrupo, vincodigo from cadconv "
                       "order by convenio asc "));
    for (q.open(); !q.eof(); q.next()) {
        const QString numconv = q.field(QStringLiteral("NUMCONV")).asString();
        const QString chave = q.field(QStringLiteral("EMPRESA")).asString() + QLatin1Char('|')
            + (digitosSo ? SoNumeros(numconv) : numconv) + QLatin1Char('|') + q.field(QStringLiteral("ANO")).asString();
        // The first row of a key wins. With the query ordered by `convenio`, that is the lowest
        // one when entity, number and year repeat.
        if (!m_convenios.contains(chave))
            m_convenios.insert(chave,
                { q.field(QStringLiteral("FONGRUPO")).asString(), q.field(QStringLiteral("VINGRUPO")).asString(),
                    q.field(QStringLiteral("VINCODIGO")).asString() });
    }
}

// An agreement row of the 2020 file that came without a source of funds takes it from the register.
void Percurso::passoConvenio()
{
    if (!m_anterior || m_mexer != 2021 || !coluna("FONTERECURSOS").trimmed().isEmpty())
        return;
    if (!m_convCarregado)
        carregaConvenios();
    // Entity, number and year, in the order carregaConvenios used for its keys.
    const auto it = m_convenios.constFind(coluna("ENTIDADE_PLAV") + QLatin1Char('|') + coluna("NUMEROCONVENIO")
        + QLatin1Char('|') + coluna("ANOCONVENIO"));
    if (it == m_convenios.constEnd()) {
        define("FONTERECURSOS", QStringLiteral("01"));
        // Seven characters, the length RETORNA_APLICACAO gives from 2021 on, the exercise this
        // step is limited to.
        define("CODIGOAPLICACAO", QStringLiteral("1100000"));
        return;
    }
    const QString fon = it->fongrupo.trimmed();
    // Padded to two digits, so a registered "1" is stored as "01"; a source that is not a number
    // raises a conversion error.
    define("FONTERECURSOS", fon.isEmpty() ? QStringLiteral("01") : digitos(fon, 2));
    const QString vin = it->vingrupo.trimmed();
    // Group "001" is treated as if none were registered and takes the same general code as an
    // unknown agreement.
    if (vin.isEmpty() || vin == QLatin1String("001"))
        define("CODIGOAPLICACAO", QStringLiteral("1100000"));
    else
        define("CODIGOAPLICACAO", it->vingrupo + RETORNA_DETALHA_VINCULO(it->vingrupo, it->vincodigo, false));
}
