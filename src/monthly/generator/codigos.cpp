// Code look-ups and checks of the monthly data module: court codes of entities and units, bank, state
// and postcode checks, classifications, commitment numbers and the supplier register fixes.
#include "monthly/generator/tdmmensais.h"

#include "monthly/generator/construtoresmensais.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/formatsettings.h"
#include "shell/generalfunctions.h"
#include "shell/inifile.h"
#include "shell/servicosbanco.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

#include <QStringTokenizer>

#include <stdexcept>

// Turns codes of the accounting database into the codes the court expects, and checks or
// normalises bank, state, postcode, revenue, expense and commitment values. The register look-ups
// share datasets that are filled by the first call needing them and then kept open, so later calls
// search the loaded rows. Checks report by their return value, and several also flag the XML
// status or write to the memo, while the unit look-ups warn in a dialog and give 0. The last part
// works on the database itself: it reformats supplier documents and merges one supplier into
// another inside a transaction.
const QString TdmMensais::ListaBancos
    = QStringLiteral("001 - 002 - 003 - 004 - 008 - 017 - 021 - 024 - 025 - 027 - 029 - 031 - 033 - 035 - "
                     "036 - 037 - 038 - 039 - 040 - "
                     "041 - 044 - 045 - 047 - 048 - 062 - 063 - 064 - 065 - 066 - 069 - 070 - 072 - 073 - "
                     "074 - 075 - 076 - 077 - 078 - "
                     "085 - 089 - 090 - 092 - 094 - 096 - 100 - 102 - 104 - 107 - 116 - 135 - 136 - 148 - "
                     "151 - 175 - 180 - 204 - 208 - "
                     "210 - 212 - 213 - 214 - 215 - 217 - 218 - 222 - 224 - 225 - 229 - 230 - 233 - 237 - "
                     "241 - 243 - 246 - 247 - 248 - "
                     "249 - 250 - 252 - 254 - 263 - 265 - 266 - 278 - 300 - 307 - 318 - 320 - 341 - 347 - "
                     "351 - 353 - 356 - 366 - 370 - "
                     "376 - 389 - 392 - 394 - 399 - 409 - 412 - 422 - 453 - 456 - 464 - 473 - 477 - 479 - "
                     "487 - 488 - 492 - 494 - 495 - "
                     "505 - 600 - 604 - 610 - 611 - 612 - 613 - 623 - 626 - 630 - 633 - 634 - 637 - 638 - "
                     "641 - 643 - 650 - 652 - 653 - "
                     "654 - 655 - 707 - 712 - 719 - 721 - 724 - 734 - 735 - 738 - 739 - 740 - 741 - 743 - "
                     "744 - 745 - 746 - 747 - 748 - "
                     "749 - 751 - 752 - 753 - 755 - 756 - 757");

const QString TdmMensais::ListaUF
    = QStringLiteral("AC - AL - AM - AP - BA - CE - DF - ES - GO - MA - MG - MS - MT - PA - "
                     "PB - PE - PI - PR - RJ - RN - RO - RR - RS - SC - SE - SP - TO");

// Fallback for the PAGINA_ATUALIZADOR entry of the ini file, used by VER_ERRO. Unlike the lists
// above it is not const, so it can be replaced at run time.
QString TdmMensais::PaginaAtualizador = QStringLiteral("www.lomvira.com.br/downloads");

namespace {

// One of the codes of a " - " list: a whole code, never a piece of the list text.
bool naLista(const QString &lista, const QString &codigo)
{
    // An empty code matches nothing, whatever the list holds.
    if (codigo.isEmpty())
        return false;
    // Splitting on the full separator, blanks included, leaves bare codes to compare: "001" is
    // found in the bank list, while "1" or "01 -" is not, though a text search would accept both.
    for (const QStringView item : QStringTokenizer(lista, u" - "))
        if (item == codigo)
            return true;
    return false;
}

QString semPontos(const QString &texto)
{
    QString t = texto;
    return t.remove(QLatin1Char('.'));
}

} // namespace

// A missing code is invalid, never replaced by a made-up one: the caller logs it.
bool TdmMensais::VALIDA_BANCO(QString &E)
{
    // The match is exact and E is not trimmed or padded, so a bank must arrive with its three
    // digits: "033" passes and "33" fails.
    return !E.isEmpty() && naLista(ListaBancos, E);
}

// Changes its argument: E comes back in upper case even when the check fails. Blanks are not
// removed, so "sp" becomes "SP" and passes, while "SP " fails on its length.
bool TdmMensais::VALIDA_UF(QString &E)
{
    E = E.toUpper();
    if (E.size() != 2)
        return false;
    return naLista(ListaUF, E);
}

// Accepts a postcode in any punctuation and rewrites it in the one form with a hyphen: "12.345678"
// gives the digits 12345678 and comes back as "12345-678". When the digit count is not eight, CEP
// is left as it was, so the caller can still show the value typed.
bool TdmMensais::Valida_CEP(QString &CEP)
{
    const QString digitos = SoNumeros(CEP);
    if (digitos.size() != 8)
        return false;
    CEP = digitos.left(5) + QLatin1Char('-') + digitos.right(3);
    return true;
}

// Loads the entities that have at least one row in one of the four budget tables. EXISTS, rather
// than a join, keeps one row per entity however many rows refer to it.
void TdmMensais::carregaEntidades()
{
    // An open dataset is taken as loaded. Entities that come into use later appear after someone
    // closes it and this runs again.
    if (CdsEntidade->isActive())
        return;
    CdsEntidade->setCommandText(QStringLiteral(
        "SELECT T.* FROM TABEMPRESA T WHERE EXISTS (SELECT 1 FROM DESORC D WHERE D.EMPRESA = T.EMPRESA) OR "
        "EXISTS (SELECT 1 FROM DESDIS D WHERE D.EMPRESA = T.EMPRESA) OR EXISTS (SELECT 1 FROM DESCON D WHERE "
        "D.EMPRESA = T.EMPRESA) OR EXISTS (SELECT 1 FROM PPA_ACOES D WHERE D.EMPRESA = T.EMPRESA) ORDER BY "
        "T.EMPRESA"));
    CdsEntidade->open();
}

// Goes from our entity number to the court code, first in the loaded set and then in the table.
// Gives 0 for an empty code, for "0" and for an entity found in neither place.
int TdmMensais::RETORNA_ENTIDADE(const QString &E)
{
    const QString e = E.trimmed();
    if (e.isEmpty() || e == QLatin1String("0"))
        return 0;
    carregaEntidades();
    if (CdsEntidade->locate(QStringLiteral("EMPRESA"), QVariant(e.toLongLong())))
        return CdsEntidade->field(QStringLiteral("CODTRESKA")).asInt();
    // The loaded set leaves out entities without budget rows, so a miss there does not prove the
    // entity is absent from TABEMPRESA. The query object is created on first need and shared with
    // DEVOLVE_NUMERO_EMPENHO.
    if (!query.qrAtualiza)
        query.qrAtualiza = std::make_unique<SqlDataSet>(&DM->Conexao);
    SqlDataSet &q = *query.qrAtualiza;
    // The shared query may still hold the text of another look-up, so it is closed before the
    // command is replaced, and closed again once the value has been read.
    q.close();
    q.setCommandText(QStringLiteral("SELECT CODTRESKA FROM TABEMPRESA WHERE EMPRESA = :E"));
    q.bind(QStringLiteral("E"), e.toLongLong());
    q.open();
    const int r = q.eof() ? 0 : q.field(QStringLiteral("CODTRESKA")).asInt();
    q.close();
    return r;
}

// The reverse of RETORNA_ENTIDADE: from the court code back to our entity number. Several entities
// may carry the same court code, so one with TIPO 1 is preferred and another type is taken when
// there is none.
int TdmMensais::RETORNA_ENTIDADE_PLAV(const QString &E)
{
    const QString e = E.trimmed();
    carregaEntidades();
    if (e.isEmpty() || e == QLatin1String("0"))
        return 0;
    const QVariant codigo(e.toLongLong());
    int r = 0;
    // This installs the condition; it takes effect with setFiltered below.
    CdsEntidade->setFilter(
        [](const db::Record &rec) { return rec.field(QStringLiteral("TIPO")).asInt() == 1; });
    CdsEntidade->setFiltered(true);
    if (CdsEntidade->locate(QStringLiteral("CODTRESKA"), codigo))
        r = CdsEntidade->field(QStringLiteral("EMPRESA")).asInt();
    // The dataset is shared, so the filter must come off before leaving, or RETORNA_ENTIDADE would
    // miss entities of other types. It also has to be off for the second search, which looks at
    // every loaded entity.
    CdsEntidade->setFiltered(false);
    if (r == 0 && CdsEntidade->locate(QStringLiteral("CODTRESKA"), codigo))
        r = CdsEntidade->field(QStringLiteral("EMPRESA")).asInt();
    return r;
}

// Fills the organ set used by RETORNA_UO. UNION drops repeated keys, so an organ present in
// several tables is joined once and gives one row. DESDIS counts only with EXTRA = 'N', and
// journal rows of power 99 are left out.
void TdmMensais::carregaUO()
{
    if (CDS_UO->isActive())
        return;
    // Organs in use: one pass over each table gathers the keys (the engine would scan the journal once per
    // organ for a correlated look-up), and the organs are joined to them.
    CDS_UO->setCommandText(QStringLiteral(
        "SELECT O.NOME, O.CODTRESKA, O.PODER, O.ORGAO FROM TABORGAO O JOIN (SELECT D.PODER, D.ORGAO FROM "
        "DESORC D UNION SELECT D.PODER, D.ORGAO FROM DESDIS D WHERE D.EXTRA = 'N' UNION SELECT D.PODER, "
        "D.ORGAO FROM PPA_ACOES D UNION SELECT C.CDPODER, C.CDORGAO FROM CONDIA_TCE C WHERE C.CDPODER <> "
        "'99') K (PODER, ORGAO) ON K.PODER = O.PODER AND K.ORGAO = O.ORGAO ORDER BY O.PODER, O.ORGAO"));
    CDS_UO->open();
}

// Fills the unit set used by RETORNA_UE, on the same plan as the organs but with the three-part
// key of power, organ and unit. The journal holds CODLO instead of that key, so its distinct codes
// go through TABUNIDADE first to obtain it.
void TdmMensais::carregaUE()
{
    if (CDS_UE->isActive())
        return;
    CDS_UE->setCommandText(QStringLiteral(
        "SELECT U.* FROM TABUNIDADE U JOIN (SELECT T.PODER, T.ORGAO, T.UNIDADE FROM TABUNIDADE T JOIN (SELECT "
        "DISTINCT C.CODLO FROM CONDIA_TCE C WHERE C.CODLO NOT STARTING WITH '99') J ON J.CODLO = T.CODLO UNION "
        "SELECT D.PODER, D.ORGAO, D.UNIDADE FROM DESORC D UNION SELECT D.PODER, D.ORGAO, D.UNIDADE FROM DESDIS "
        "D WHERE D.EXTRA = 'N' UNION SELECT D.PODER, D.ORGAO, D.UNIDADE FROM PPA_ACOES D) K (PODER, ORGAO, "
        "UNIDADE) ON K.PODER = U.PODER AND K.ORGAO = U.ORGAO AND K.UNIDADE = U.UNIDADE "
        "ORDER BY U.PODER, U.ORGAO, U.UNIDADE"));
    CDS_UE->open();
}

namespace {

// An empty code says nothing of where it is missing: the message then names the record.
QString MensagemUnidade(const QString &unidade, const QString &codigo, const QString &registro)
{
    QString texto
        = unidade + QLatin1Char(' ') + codigo + QStringLiteral(" NÃO ENCONTRADA NA CONFIGURAÇÃO INICIAL!");
    // With an empty code and the record "EMPENHO 12", an executing unit adds a second line reading
    // "EMPENHO 12 SEM UNIDADE EXECUTORA INFORMADA!". A code that is present already identifies the
    // problem, so the record is then not named.
    if (codigo.isEmpty() && !registro.trimmed().isEmpty())
        texto += QLatin1Char('\r') + registro.trimmed() + QStringLiteral(" SEM ") + unidade
            + QStringLiteral(" INFORMADA!");
    return texto;
}

} // namespace

// Gives the court code of a budget unit, or 0 after a warning dialog. REGISTRO serves the message
// alone and has no part in the search.
int TdmMensais::RETORNA_UO(const QString &E, const QString &REGISTRO)
{
    carregaUO();
    const QString e = E.trimmed();
    if (CDS_UO->locate(QStringLiteral("UO"), e))
        return CDS_UO->field(QStringLiteral("CODTRESKA")).asInt();
    MsgDialog(MensagemUnidade(QStringLiteral("UNIDADE ORÇAMENTÁRIA"), e, REGISTRO), QStringLiteral("Atenção"),
        MB_ICONWARNING);
    return 0;
}

// Same contract as RETORNA_UO, for the executing unit and searched by CODLO: 0 means not found,
// and the user has already been warned.
int TdmMensais::RETORNA_UE(const QString &E, const QString &REGISTRO)
{
    carregaUE();
    CDS_UE->first();
    const QString e = E.trimmed();
    if (CDS_UE->locate(QStringLiteral("CODLO"), e))
        return CDS_UE->field(QStringLiteral("CODTRESKA")).asInt();
    MsgDialog(MensagemUnidade(QStringLiteral("UNIDADE EXECUTORA"), e, REGISTRO), QStringLiteral("Atenção"),
        MB_ICONWARNING);
    return 0;
}

// The check itself is supplied from outside through ConstrutoresMensais. When none is registered
// this throws instead of returning false, so a missing check is not mistaken for an invalid group.
bool TdmMensais::VERIFICA_CODIGO_APLICACAO(const QString &X, const QString &ONDE)
{
    const auto &verifica = ConstrutoresMensais::instancia().VerificaGrupoVinculo;
    if (!verifica)
        throw std::runtime_error("As verificações de cadastro não estão disponíveis nesta versão.");
    // An empty group is passed on as "-1", which also gives the memo line something visible to
    // print.
    const QString grupo = X.isEmpty() ? QStringLiteral("-1") : X;
    if (verifica(grupo))
        return true;
    alteraStatusXML(StatusProblema);
    adicionaLinhaMemo(
        ONDE + QStringLiteral("GRUPO DO VINCULO ") + grupo + QStringLiteral("INVÁLIDO PARA O TRESKA"));
    return false;
}

// Checks a group X together with its detail Y through the registered ValidaAplicacao. X must be a
// whole number: text such as "1A", or an empty value, throws before the check is reached and
// leaves no memo line.
bool TdmMensais::VERIFICA_DESDOBRO_CODIGO_APLICACAO(const QString &X, const QString &Y, const QString &ONDE)
{
    const auto &valida = ConstrutoresMensais::instancia().ValidaAplicacao;
    if (!valida)
        throw std::runtime_error("As verificações de cadastro não estão disponíveis nesta versão.");
    bool ok = false;
    int g = X.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(("'" + X + "' não é um valor inteiro válido").toStdString());
    QString detalhe = Y;
    // Group 1 is checked as 110, and its detail 001 as 000. So X "01" with Y "001" reaches the
    // check as "110" and "000", while X "01" with Y "002" goes as "110" and "002".
    if (g == 1) {
        g = 110;
        if (detalhe == QLatin1String("001"))
            detalhe = QStringLiteral("000");
    }
    // The check receives the group as three digits with leading zeros, so 5 is sent as "005". On
    // failure the memo shows X as it was given but the detail after the mapping above.
    if (valida(QStringLiteral("%1").arg(g, 3, 10, QLatin1Char('0')), detalhe))
        return true;
    alteraStatusXML(StatusProblema);
    adicionaLinhaMemo(ONDE + QStringLiteral("VINCULO ") + X + QLatin1Char(' ') + detalhe
        + QStringLiteral(" NÃO PODE POSSUIR DESDOBRO DIFERENTE DE 000. Só é permitido desdobro p/ os "
                         "códigos(100, 130, 200, 201, 202, 203, 204, 205, 206, 207, 210, 212, 213, 220, "
                         "230, 232, 233,")
        + QStringLiteral(
            "240, 242, 243, 260, 264, 265, 266, 267, 268, 269, 280, 281, 282, 283, 284, 285, 287,")
        + QStringLiteral(
            "288, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 304, 305, 307,")
        + QStringLiteral("308, 309, 400, 500, 600."));
    return false;
}

// Loads the revenue codes in use for the client's state and the current year. Both are fixed at
// the first load: after a change of client or year the dataset must be closed, or DEVOLVE_CODRE
// goes on answering for the old ones.
void TdmMensais::carregaReceitas()
{
    if (CdsLocReceita->isActive())
        return;
    // The client register has to be open before its EST field is read for the state parameter.
    DM->CADCLI->Abre();
    CdsLocReceita->setCommandText(
        QStringLiteral("SELECT CODRE, TIPO FROM TABRECEITA WHERE UF = :UF AND ANO = :ANO AND UTILIZA = 'S'"));
    CdsLocReceita->setParam(QStringLiteral("UF"), cadcli("EST"));
    CdsLocReceita->setParam(QStringLiteral("ANO"), exercicio());
    CdsLocReceita->open();
    CdsLocReceita->setIndexFieldNames(QStringLiteral("CODRE"));
    DM->ConexaoPCASP.close();
}

// Expense counterpart of carregaReceitas, with the same rule about state and year. CATEC is cut to
// eight characters in the query because DEVOLVE_CATEC searches with a key of that width.
void TdmMensais::carregaDespesas()
{
    if (CdsLocDespesa->isActive())
        return;
    DM->CADCLI->Abre();
    CdsLocDespesa->setCommandText(
        QStringLiteral("SELECT SUBSTRING(CATEC FROM 1 FOR 8) AS CATEC, TIPO, PERMITE_RESTOS "
                       "FROM TABCATEC WHERE UF = :UF AND ANO = :ANO"));
    CdsLocDespesa->setParam(QStringLiteral("UF"), cadcli("EST"));
    CdsLocDespesa->setParam(QStringLiteral("ANO"), exercicio());
    CdsLocDespesa->open();
    CdsLocDespesa->setIndexFieldNames(QStringLiteral("CATEC"));
    DM->ConexaoPCASP.close();
}

bool TdmMensais::DEVOLVE_CODRE(QString &X)
{
    // The look-up is made at the eight-digit level, with the last two digits set to zero:
    // "1.1.1.2.50.0.1.01" loses its dots, is cut to "11125001" and is searched as "1112500100". X
    // itself is not changed.
    const QString chave = semPontos(X).left(8) + QStringLiteral("00");
    carregaReceitas();
    // A code that exists but has TIPO S is refused just like an unknown one, and both mark the XML
    // status as a problem. No memo line is written here, so explaining the refusal is left to the
    // caller.
    if (!CdsLocReceita->locate(QStringLiteral("CODRE"), chave)
        || CdsLocReceita->field(QStringLiteral("TIPO")).asString().trimmed() == QLatin1String("S")) {
        alteraStatusXML(StatusProblema);
        return false;
    }
    return true;
}

// Checks an expense code by its first eight digits, "3.3.90.30.01" being searched as "33903001".
// With APENAS_ANALITICO false it is enough that the code exists; with true, a TIPO S code is
// refused unless the exception for BALCO below applies.
bool TdmMensais::DEVOLVE_CATEC(QString &X, bool APENAS_ANALITICO, const QString &BALCO)
{
    const QString chave = semPontos(X).left(8);
    if (chave.trimmed().isEmpty()) {
        alteraStatusXML(StatusProblema);
        return false;
    }
    carregaDespesas();
    if (!CdsLocDespesa->locate(QStringLiteral("CATEC"), chave)) {
        alteraStatusXML(StatusProblema);
        return false;
    }
    if (!APENAS_ANALITICO
        || CdsLocDespesa->field(QStringLiteral("TIPO")).asString().trimmed() != QLatin1String("S"))
        return true;
    // A TIPO S code can still pass when two things hold together: the account starts with 53, 895
    // or 896, and the code's own row has PERMITE_RESTOS S. Either one alone is not enough.
    const bool restos = BALCO.startsWith(QLatin1String("53")) || BALCO.startsWith(QLatin1String("896"))
        || BALCO.startsWith(QLatin1String("895"));
    if (restos
        && CdsLocDespesa->field(QStringLiteral("PERMITE_RESTOS")).asString().trimmed() == QLatin1String("S"))
        return true;
    alteraStatusXML(StatusProblema);
    return false;
}

// Builds a distinct number for a cancellation from the number of the commitment. Type DA gets the
// suffix DV, and type AN gets AN only while ANULAREPNUM is on; in other cases NEMPG is returned as
// it came, without reading the date or the database.
QString TdmMensais::DEVOLVE_NUMERO_EMPENHO(const QString &TPEM, const QString &NEMPG, const QString &Data)
{
    QString sufixo;
    if (TPEM == QLatin1String("DA"))
        sufixo = QStringLiteral("DV");
    else if (TPEM == QLatin1String("AN") && ANULAREPNUM)
        sufixo = QStringLiteral("AN");
    else
        return NEMPG;
    // The date is read in the application's short format, so Data must be text written with that
    // same setting. Anything else throws, since the count below depends on it.
    QDate data = QDate::fromString(Data.trimmed(), FormatSettings::global().shortDateFormat());
    if (!data.isValid())
        throw std::invalid_argument(("'" + Data + "' não é uma data válida").toStdString());
    if (!query.qrAtualiza)
        query.qrAtualiza = std::make_unique<SqlDataSet>(&DM->Conexao);
    SqlDataSet &q = *query.qrAtualiza;
    q.close();
    q.setCommandText(QStringLiteral(
        "SELECT COUNT(PKEMP) AS QTD FROM DESPES WHERE NEMPG = :N AND TPEM = :T AND DATAE < :D"));
    q.bind(QStringLiteral("N"), NEMPG);
    q.bind(QStringLiteral("T"), TPEM);
    q.bind(QStringLiteral("D"), data);
    q.open();
    // COUNT without grouping gives one row even when nothing matches, so no end test is needed.
    // With two earlier rows of the same number and type, commitment 123 of type DA becomes
    // "123DV3"; with none it becomes "123DV1".
    const qint64 n = q.field(QStringLiteral("QTD")).asInt64();
    q.close();
    return NEMPG + sufixo + QString::number(n + 1);
}

// Formats by digit count: 12345678901 gives "123.456.789-01" and 12345678000195 gives
// "12.345.678/0001-95". Fewer than 11 digits, or 12 or 13, give an invalid QVariant, which callers
// must test before using the text.
QVariant TdmMensais::FormataDocumentoFornecedor(const QString &texto)
{
    const QString d = SoNumeros(texto);
    if (d.size() == 11)
        return d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3)
            + QLatin1Char('-') + d.mid(9, 2);
    if (d.size() >= 14)
        return d.mid(0, 2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3)
            + QLatin1Char('/') + d.mid(8, 4) + QLatin1Char('-') + d.mid(12, 2);
    return {};
}

void TdmMensais::CORRIGE_DOCUMENTOS_FORNECEDORES()
{
    // Only documents that format to a full CPF or CNPJ are rewritten; a short or odd one is kept as the
    // user typed it, since clearing it would lose the supplier's identification.
    QList<QPair<qint64, QString>> mudancas;
    {
        // The changes are collected first and written after this block, so the cursor over DESFOR
        // is gone before the same table is updated.
        db::Query q(DM->Conexao, QStringLiteral("SELECT CODIF, INSMF FROM DESFOR"));
        for (q.open(); !q.eof(); q.next()) {
            const QString atual = q.field(1).asString();
            const QVariant formatado = FormataDocumentoFornecedor(atual);
            // Documents already in the final form are skipped, so running this again writes
            // nothing for them.
            if (formatado.isValid() && formatado.toString() != atual)
                mudancas.append({ q.field(0).asInt64(), formatado.toString() });
        }
    }
    for (const auto &m : mudancas)
        DM->Conexao.exec(QStringLiteral("UPDATE DESFOR SET INSMF = :DOC WHERE CODIF = :COD"),
            { { QStringLiteral("DOC"), m.second }, { QStringLiteral("COD"), m.first } });
}

// Turns a database error about an unknown field into advice for the user. From "DESPES: Field
// 'NOME' not found" it takes the text before "Field" less two characters, giving DESPES, and the
// quoted text after it, giving NOME. If the message has another shape the names stay empty, but
// the memo still receives the full error.
void TdmMensais::VER_ERRO(const QString &E)
{
    const qsizetype p = E.indexOf(QLatin1String("Field"));
    const QString tabela = p > 2 ? E.left(p).chopped(2) : QString();
    QString campo;
    if (p >= 0) {
        const qsizetype abre = E.indexOf(QLatin1Char('\''), p);
        if (abre >= 0) {
            const qsizetype fecha = E.indexOf(QLatin1Char('\''), abre + 1);
            // Without a closing quote, the rest of the message is taken as the field name.
            campo = fecha >= 0 ? E.mid(abre + 1, fecha - abre - 1) : E.mid(abre + 1);
        }
    }
    const QString q = QuebraLinha();
    const QString texto = QStringLiteral("O Campo \"") + campo
        + QStringLiteral("\" não foi encontrado na tabela ") + tabela + QStringLiteral("!! ") + q
        + QStringLiteral("Atualize a estrutura dos arquivos!!!") + q
        + QStringLiteral(
            "Entre no \"Módulo Principal\", no menu \"Utilitarios\" e execute a \"Atualização da Base de "
            "Dados\"!!!")
        + q + q
        + QStringLiteral(
            "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\" pelo "
            "\"VORDEX\" através do \"ATUALIZADOR AUTOMÁTICO\", disponível em ")
        + IniFile::read(ArquivoTreskaIni(), QStringLiteral("PATH"), QStringLiteral("PAGINA_ATUALIZADOR"),
            PaginaAtualizador);
    MsgDialog(texto, QStringLiteral("ERRO DE ESTRUTURA"), MB_ICONINFORMATION);
    adicionaLinhaMemo(QStringLiteral("ERRO: ") + E);
}

// Brings a process number to the form number/year, with the number taken from the leading digits
// and the year from the last two characters: "45/98" becomes "45/1998". Text without a single
// digit gives "0/0000".
QString TdmMensais::FORMATA(const QString &E) const
{
    const QString e = E.trimmed();
    if (SoNumeros(e).isEmpty())
        return QStringLiteral("0/0000");
    QString inicio;
    for (const QChar c : e) {
        if (!c.isDigit())
            break;
        inicio += c;
    }
    const QString fim = e.right(2);
    // Two-digit years up to 30 belong to 2000 and the others to 1900, so 30 gives 2030 and 31
    // gives 1931.
    if (!SoNumeros(fim).isEmpty())
        return inicio + (fim.toInt() <= 30 ? QStringLiteral("/20") : QStringLiteral("/19")) + fim;
    // Reached when the last two characters hold no digit: "123/AB" keeps its number and takes the
    // current Ano as year.
    if (!inicio.isEmpty())
        return inicio + QLatin1Char('/') + Ano;
    // Digits that are neither at the start nor at the end, as in "A12BC", give neither a number
    // nor a year.
    return QStringLiteral("0/0000");
}

// Merges two suppliers: rows pointing to codif_elimina are moved to codif_mantem, then the first
// is deleted from DESFOR. A new table that refers to a supplier must be added to the list here, or
// its rows keep the deleted code.
void TdmMensais::Troca_fornecedor(const QString &codif_elimina, const QString &codif_mantem)
{
    db::Connection &c = DM->Conexao;
    const auto existeTabela = [&c](const QString &tabela) {
        db::Query q(c, QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :T"));
        q.bind(QStringLiteral("T"), tabela);
        q.open();
        return !q.eof();
    };
    QStringList tabelas { "FCADORC", "CADPAT" };
    bool gatilho = false;
    if (existeTabela(QStringLiteral("PT_CADPAT"))) {
        // One row is enough to know whether the table has data. When it is empty there is nothing
        // to move, so both the table and the trigger switch are left out.
        db::Query n(c, QStringLiteral("SELECT FIRST 1 1 FROM PT_CADPAT"));
        n.open();
        if (!n.eof()) {
            tabelas << QStringLiteral("PT_CADPAT");
            gatilho = true;
        }
    }
    tabelas << QStringList { "CADPED", "PROLIC", "CADPRO", "DESPES", "EMPLIC", "FRESPA", "ORDPAG", "CADLIC",
        "REQUI", "TABEMPRESA", "VCADORC", "HPCOMPRAS", "CADANUCOMPPEDIDO", "TROCAOLEO", "IBORDERO",
        "TCM_EMPLIC", "CONFIG_INCORPORA_FP", "CONTRATOS", "CADCONV", "CONDIA_TCE", "RECDIS" };
    const int entidade = ENTIDADE.toInt();
    try {
        // Switching the trigger is DDL, applied at commit: its own transactions, before and after.
        if (gatilho)
            c.exec(QStringLiteral("ALTER TRIGGER TU_CADPAT_VERSAO INACTIVE"));
        // The lock, the merge and the restore are one transaction: a failure leaves no register half
        // merged and no lock lifted. A table of a module not installed here is not an error.
        db::Transaction t(c);
        // The value returned here describes the lock that was lifted and must reach RESTAURA_TRAVA
        // unchanged, with the same entity and CONJUNTO.
        const QString trava = RETIRA_TRAVA(QStringLiteral("TRA"), entidade, CONJUNTO);
        const QVariantMap p { { QStringLiteral("ELIMINA"), codif_elimina.trimmed().toLongLong() },
            { QStringLiteral("MANTEM"), codif_mantem.trimmed().toLongLong() } };
        for (const QString &tabela : tabelas) {
            if (!existeTabela(tabela))
                continue;
            // Two tables name the supplier column differently; the rest use CODIF.
            const QString coluna = tabela == QLatin1String("PT_CADPAT") ? QStringLiteral("CODIGO_FOR_PAT")
                : tabela == QLatin1String("RECDIS")                     ? QStringLiteral("CODFOR")
                                                                        : QStringLiteral("CODIF");
            // Table and column names cannot be bound as parameters, so they are placed in the text
            // from the fixed names above, while the two supplier codes are bound.
            c.exec(QStringLiteral("UPDATE %1 SET %2 = :MANTEM WHERE %2 = :ELIMINA").arg(tabela, coluna), p);
        }
        // The delete comes after the updates, when the listed tables no longer point to this
        // supplier.
        c.exec(QStringLiteral("DELETE FROM DESFOR WHERE CODIF = :ELIMINA"), p);
        RESTAURA_TRAVA(QStringLiteral("TRA"), entidade, trava, CONJUNTO);
        t.commit();
    } catch (const std::exception &e) {
        // A failure ends here as a dialog and is not thrown again. By now t has gone out of scope
        // without its commit.
        const QString texto = TextoErroUsuario(e);
        MsgDialog(QStringLiteral("ERRO: ") + texto, QStringLiteral("Atenção"), MB_ICONWARNING);
    }
    // Placed after the catch so that the trigger is switched back on whether the merge succeeded
    // or failed, and outside the merge transaction.
    if (gatilho)
        c.exec(QStringLiteral("ALTER TRIGGER TU_CADPAT_VERSAO ACTIVE"));
}
