/*
 * Writes the XML file of one entity's register entries marked for resending in a chosen month.
 * Gera reads the settings, checks the choices, has Documento build the document in memory and only
 * then saves it. Documento is driven by the table in Registros: for each register it selects the
 * marked rows, adds one entry per row and lets escreve place each column at its path. Tipos takes
 * its list from the same table, so both keep the same order. A value that cannot be converted
 * throws from inside Documento, before the saving starts.
 */
#include "import/reenvioentidade.h"

#include "db/query.h"
#include "import/marcareenvio.h"
#include "monthly/generator/documentomensal.h"
#include "shell/falhaarquivo.h"
#include "shell/gravaxmlformatado.h"
#include "shell/inifile.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "shell/configuracao.h"
#include "shell/generalfunctions.h"
#include "xml/xmldocument.h"
#include "xml/xmlnode.h"

#include <QRegularExpression>

#include <QFile>

#include <list>

#include "xmlbinding/ucadastroscontabeis.h"

namespace {

namespace CC = UCadastrosContabeis;

const QString Xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// These addresses must stay the same as those the bound classes are registered under: "generico",
// for one, gives the base followed by "/treska/xml/generico".
QString Namespace(const char *caminho)
{
    return BaseNamespaceTribunal + QStringLiteral("/treska/xml/") + QLatin1String(caminho);
}

// How a column reaches its element: as text, only when not blank, as an integer, as the number of a
// register (digits before the slash), or as an attribute.
enum class Regra { Texto, SeNaoVazio, Inteiro, Numero, Atributo, AtributoInteiro };

// A path of element names from the register entry; "@X" is an attribute, "%COLUNA" the identification
// child that the column's document type chooses. `quando` is "COLUNA=V" or "COLUNA!V".
struct Campo
{
    // Neither pointer is owned. They must point at literals or at strings that live as long as the
    // table, as those kept by identificacao do.
    const char *caminho;
    const char *coluna;
    Regra regra = Regra::Texto;
    const char *quando = nullptr;
};

// One register: its table and entry element, and its fields in the order escreve handles them.
struct Registro
{
    ReenvioEntidade::Tipo tipo;
    std::vector<Campo> campos;
};

// The identification parts of a supplier, a favoured party or a contractor.
std::vector<Campo> identificacao(const char *no, const char *tipo, const char *numero)
{
    // A std::list never moves its elements when it grows, so the c_str() pointers taken below stay
    // valid; in a vector a later push_back could leave them dangling. It gains two strings per
    // call, and the calls are made only while the table is built, once.
    static std::list<std::string> caminhos; // the paths outlive the table that points at them
    caminhos.push_back(std::string(no) + "/%" + tipo + "/@Tipo");
    const char *a = caminhos.back().c_str();
    caminhos.push_back(std::string(no) + "/%" + tipo + "/gen:Numero");
    const char *b = caminhos.back().c_str();
    // For "Identificacao", "TIPO" and "NUMERO" the paths are "Identificacao/%TIPO/@Tipo" and
    // "Identificacao/%TIPO/gen:Numero". The default rule is enough for the first, as the "@" in
    // the path is what makes escreve write an attribute.
    return { { a, tipo }, { b, numero } };
}

// Joins the groups in the order given, which becomes the order of writing.
std::vector<Campo> junta(std::initializer_list<std::vector<Campo>> partes)
{
    std::vector<Campo> r;
    for (const auto &p : partes)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

// Built on the first call and then shared by reference; it must not change afterwards, as its
// texts are held by pointer. A register added here enters both Tipos and Documento without further
// changes.
const std::vector<Registro> &Registros()
{
    static const std::vector<Registro> t = [] {
        std::vector<Registro> r;
        // FIXO and VARIAVEL go to one of two pairs of elements. The conditions are exact
        // opposites, so a row fills one pair and never both: "N" fills the plain pair and anything
        // else the Fundeb pair.
        r.push_back({ { "ADP_CAD_APLICACAO", "CodigoAplicacao" },
            { { "CodigoAplicacaoFixo", "FIXO", Regra::Inteiro, "FUNDEB=N" },
                { "CodigoAplicacaoVariavel", "VARIAVEL", Regra::Inteiro, "FUNDEB=N" },
                { "CodigoAplicacaoFixoFundeb", "FIXO", Regra::Inteiro, "FUNDEB!N" },
                { "CodigoAplicacaoVariavelFundeb", "VARIAVEL", Regra::Inteiro, "FUNDEB!N" },
                { "NomeCodigoAplicacao", "NOME" }, { "OperacaoCadastro", "OPERACAO" } } });
        // The check digits and the application code are left out when blank, while the other text
        // columns are written even if empty.
        r.push_back({ { "ADP_CAD_BANCARIO", "DomicilioBancario" },
            { { "CodigoBanco", "CODIGOBANCO" }, { "CodigoAgencia", "CODIGOAGENCIA" },
                { "DVCodigoAgencia", "DVCODIGOAGENCIA", Regra::SeNaoVazio }, { "NomeAgencia", "NOMEAGENCIA" },
                { "ContaCorrente", "CONTACORRENTE" }, { "DVContaCorrente", "DVCONTACORRENTE", Regra::SeNaoVazio },
                { "TipoContaCorrente", "TIPOCONTACORRENTE", Regra::Inteiro },
                { "NomeContaCorrente", "NOMECONTACORRENTE" }, { "CodigoFonteRecursos", "CODFONTEREC" },
                { "CodigoAplicacao", "CODIGOAPLICACAO", Regra::SeNaoVazio }, { "OperacaoCadastro", "OPERACAO" } } });
        // The address parts are each left out when blank. Since escreve returns before asking for
        // any node, an address with no part filled does not bring an Endereco element into the
        // entry.
        r.push_back({ { "ADP_CAD_FORNECEDOR", "CredorFornecedorDevedor" },
            junta({ identificacao("Identificacao", "TIPO", "NUMERO"),
                { { "Nome", "NOME" }, { "Endereco/gen:Logradouro", "LOGRADOURO", Regra::SeNaoVazio },
                    { "Endereco/gen:Bairro", "BAIRRO", Regra::SeNaoVazio },
                    { "Endereco/gen:Cidade", "CIDADE", Regra::SeNaoVazio },
                    { "Endereco/gen:UF", "UF", Regra::SeNaoVazio }, { "Endereco/gen:CEP", "CEP", Regra::SeNaoVazio },
                    { "Fornecimento", "FORNECIMENTO", Regra::SeNaoVazio }, { "OperacaoCadastro", "OPERACAO" } } }) });
        // The inner element has the same name as the entry, so the path does begin with
        // InscricaoGenerica, one level below it. The name is fixed here, with no "%" step, because
        // this register holds a single kind of identification.
        r.push_back({ { "ADP_CAD_GENERICA", "InscricaoGenerica" },
            { { "InscricaoGenerica/@Tipo", "TIPO", Regra::Atributo }, { "InscricaoGenerica/gen:Numero", "NUMERO" },
                { "Nome", "NOME" }, { "OperacaoCadastro", "OPERACAO" } } });
        // Number and year have a column each here and go as text; Regra::Numero is for the
        // registers whose number column may carry the year after a slash.
        r.push_back({ { "ADP_CAD_HISTORICO", "HistoricoEmpenho" },
            { { "NumeroEmpenho/gen:Numero", "NUMERO" }, { "NumeroEmpenho/gen:Ano", "ANO" },
                { "UnidadeOrcamentaria", "UO", Regra::Inteiro }, { "UnidadeExecutora", "UE", Regra::Inteiro },
                { "NumeroContrato/gen:Numero", "NUMEROCONTRATO", Regra::SeNaoVazio },
                { "NumeroContrato/gen:Ano", "ANOCONTRATO", Regra::SeNaoVazio }, { "Historico", "HISTORICO" },
                { "OperacaoCadastro", "OPERACAO" } } });
        // The identification stands between two groups of fields, hence the three parts given to
        // junta. The legislation type is an attribute that must be a whole number, so it passes
        // through inteiro before being written.
        r.push_back({ { "ADP_CAD_CONVENIOINICIAL", "ConvenioInicial" },
            junta({ { { "Numero/gen:Numero", "NUMEROCONVENIO", Regra::Numero }, { "Numero/gen:Ano", "ANOCONVENIO" },
                        { "TipoConvenio", "TIPOCONVENIO" }, { "OrgaoConcedente", "ORGAOCONCEDENTE" },
                        { "FonteRecursos", "FONTERECURSO" }, { "CodigoAplicacao", "CODIGOAPLICACAO" } },
                identificacao("IdentificacaoFavorecido", "TIPODOCUMENTO", "NUMERODOCUMENTO"),
                { { "Legislacao/@Tipo", "TIPOLEGISLACAO", Regra::AtributoInteiro },
                    { "Legislacao/aux:Numero", "NUMEROLEGISLACAO" },
                    { "NumeroProcessoNoOrgao", "NUMEROPROCESSOORGAO" }, { "DataAssinatura", "DATAASSINATURA" },
                    { "DataTermino", "DATATERMINO" }, { "Objeto", "OBJETO" }, { "OperacaoCadastro", "OPERACAO" } } }) });
        r.push_back({ { "ADP_CAD_CONTRATOINICIAL", "ContratoInicial" },
            junta({ { { "Numero/gen:Numero", "NUMEROCONTRATO", Regra::Numero }, { "Numero/gen:Ano", "ANOCONTRATO" },
                        { "TipoContratacao", "TIPOCONTRATACAO", Regra::Inteiro } },
                identificacao("IdentificacaoContratado", "TIPODOCUMENTO", "NUMERODOCUMENTO"),
                { { "NumeroProcessoNoOrgao", "NUMEROPROCESSOORGAO" }, { "Objeto", "OBJETO" },
                    { "DataAssinatura", "DATAASSINATURA" }, { "DataTermino", "DATATERMINO" },
                    { "OperacaoCadastro", "OPERACAO" } } }) });
        r.push_back({ { "ADP_CAD_ADCONVENIO", "TermosAditivosConvenio" },
            { { "NumeroTermo", "NUMEROTERMO" }, { "AnoEmissao", "ANOEMISSAO" },
                { "NumeroConvenio/gen:Numero", "NUMEROCONVENIO", Regra::Numero },
                { "NumeroConvenio/gen:Ano", "ANOCONVENIO" }, { "DescricaoAlteracao", "DESCRICAOALTERACAO" },
                { "DataAssinatura", "DATAASSINATURA" }, { "OperacaoCadastro", "OPERACAO" } } });
        r.push_back({ { "ADP_CAD_ADCONTRATO", "TermosAditivosContrato" },
            { { "NumeroTermo", "NUMEROTERMO" }, { "AnoEmissao", "ANOEMISSAO" },
                { "NumeroContrato/gen:Numero", "NUMEROCONTRATO", Regra::Numero },
                { "NumeroContrato/gen:Ano", "ANOCONTRATO" }, { "DescricaoAlteracao", "DESCRICAOALTERACAO" },
                { "DataAssinatura", "DATAASSINATURA" }, { "OperacaoCadastro", "OPERACAO" } } });
        return r;
    }();
    return t;
}

// The identification child of a document type; the generic one under the name its class is
// registered with, so that it is typed.
QString filhoIdentificacao(const QString &tipo)
{
    // The comparison is exact, zero included: "1" or a blank type does not match and falls to the
    // generic identification at the end.
    if (tipo == QLatin1String("01"))
        return QStringLiteral("gen:CNPJ");
    if (tipo == QLatin1String("02"))
        return QStringLiteral("gen:CPF");
    if (tipo == QLatin1String("03"))
        return QStringLiteral("gen:IdentificacaoEspecial");
    return QStringLiteral("gen:InscricaoGenerica");
}

// Ends the whole generation, naming the row by its CODIGO so that the user can find it. It reads
// the current row, so it must be called before the query moves on, and every table listed in
// Registros needs that column.
[[noreturn]] void recusa(const Registro &r, const db::Query &q, const char *coluna, const QString &valor)
{
    throw std::runtime_error(QStringLiteral("Valor inválido na coluna %1 de %2 (CODIGO %3): \"%4\"")
                                 .arg(QLatin1String(coluna), QLatin1String(r.tipo.tabela),
                                     q.field(QStringLiteral("CODIGO")).asString(), valor)
                                 .toStdString());
}

// Null becomes 0, but a text that is present must be a whole number once trimmed: " 12 " gives 12,
// while "12,5" or an empty text is refused.
qint32 inteiro(const Registro &r, const db::Query &q, const char *coluna)
{
    const db::Field f = q.field(QLatin1String(coluna));
    if (f.isNull())
        return 0;
    bool ok = false;
    const qint32 v = f.asString().trimmed().toInt(&ok);
    if (!ok)
        recusa(r, q, coluna, f.asString());
    return v;
}

// The register's own number: what comes before the year ("007/2021" is 7), its digits only.
qint32 numero(const Registro &r, const db::Query &q, const char *coluna)
{
    const QString texto = q.field(QLatin1String(coluna)).asString();
    const QString digitos = SoNumeros(texto.section(QLatin1Char('/'), 0, 0));
    // With no digit before the slash the conversion fails and the row is refused, as it is for a
    // number too large for 32 bits; there is no default of 0 as in inteiro.
    bool ok = false;
    const qint32 v = digitos.toInt(&ok);
    if (!ok)
        recusa(r, q, coluna, texto);
    return v;
}

// Tells whether the field applies to the current row. A condition must contain "=" or "!", since
// the operator's position is used without a check that it was found.
bool vale(const Campo &c, const db::Query &q)
{
    if (!c.quando)
        return true;
    const QString quando = QLatin1String(c.quando);
    const int i = quando.indexOf(QRegularExpression(QStringLiteral("[=!]")));
    // For "FUNDEB!N" the operator is at 6: the column is "FUNDEB", the value "N", and the field
    // applies when they differ. The value is compared as it stands, without trimming.
    const bool igual = q.field(quando.left(i)).asString() == quando.mid(i + 1);
    return quando.at(i) == QLatin1Char('=') ? igual : !igual;
}

// Places one column of the current row in the entry, walking its path and making the elements on
// the way. The last step of the path chooses between an attribute and an element, and the rule
// chooses how the value is converted.
void escreve(xmlbind::TXMLNode &entrada, const Registro &r, const Campo &c, const db::Query &q)
{
    if (!vale(c, q))
        return;
    const QString texto = q.field(QLatin1String(c.coluna)).asString();
    // This has to come before any node is asked for: the document creates the nodes it is asked
    // for, so a later return would leave an empty element behind.
    if (c.regra == Regra::SeNaoVazio && texto.trimmed().isEmpty())
        return;
    QStringList partes = QString::fromLatin1(c.caminho).split(QLatin1Char('/'));
    const QString ultimo = partes.takeLast();
    // With a single step the node is already the target; otherwise it is the first container. This
    // first step is taken literally, so a "%COLUNA" step works only between the first and the
    // last.
    xmlbind::Ref<xmlbind::TXMLNode> no = entrada.ChildNodes().Nodes(partes.isEmpty() ? ultimo : partes.first());
    if (partes.isEmpty()) {
        switch (c.regra) {
        case Regra::Inteiro: no->WriteInt32(inteiro(r, q, c.coluna)); break;
        case Regra::Numero: no->WriteInt32(numero(r, q, c.coluna)); break;
        default: no->SetText(texto);
        }
        return;
    }
    // Traced for "Identificacao/%TIPO/gen:Numero" with TIPO "02": the last step was taken off, the
    // loop starts at "%TIPO" and goes down to "gen:CPF", and gen:Numero is written inside it.
    for (int i = 1; i < partes.size(); ++i) {
        QString nome = partes.at(i);
        if (nome.startsWith(QLatin1Char('%')))
            nome = filhoIdentificacao(q.field(nome.mid(1)).asString());
        no = no->ChildNodes().Nodes(nome);
    }
    // Among the rules only AtributoInteiro changes the value of an attribute; under any other the
    // column's text goes unchanged.
    if (ultimo.startsWith(QLatin1Char('@'))) {
        const QString valor = c.regra == Regra::AtributoInteiro ? QString::number(inteiro(r, q, c.coluna)) : texto;
        no->SetAttribute(ultimo.mid(1), valor);
        return;
    }
    xmlbind::Ref<xmlbind::TXMLNode> folha = no->ChildNodes().Nodes(ultimo);
    switch (c.regra) {
    case Regra::Inteiro: folha->WriteInt32(inteiro(r, q, c.coluna)); break;
    case Regra::Numero: folha->WriteInt32(numero(r, q, c.coluna)); break;
    default: folha->SetText(texto);
    }
}

} // namespace

// An empty result means that the entity is offered; otherwise the text is the reason to show.
QString ReenvioEntidade::MotivoNaoOferecida(int empresa)
{
    db::Query q(m_conexao,
        QStringLiteral("SELECT T.NOME, T.GERA_TRESKA, (SELECT FIRST 1 C.EMPRESA FROM CADCLI C) AS PRINCIPAL FROM "
                       "TABEMPRESA T WHERE T.EMPRESA = :E"));
    q.bind(QStringLiteral("E"), empresa);
    q.open();
    if (q.eof())
        return QStringLiteral("A entidade %1 não está cadastrada.").arg(empresa);
    const QString nome = q.field(QStringLiteral("NOME")).asString().trimmed();
    // The look-up's condition: a blank GERA_TRESKA offers the entity whatever it is.
    if (q.field(QStringLiteral("GERA_TRESKA")).isNull())
        return {};
    if (q.field(QStringLiteral("GERA_TRESKA")).asString() == QLatin1String("S"))
        return QStringLiteral("A entidade %1 (%2) gera os seus arquivos no pacote conjunto: os seus cadastros seguem "
                              "nele e não têm reenvio separado.")
            .arg(empresa)
            .arg(nome);
    // PRINCIPAL is null when CADCLI has no row, and then no entity is taken for the principal one.
    // This test is reached only with GERA_TRESKA filled, because of the earlier return.
    if (!q.field(QStringLiteral("PRINCIPAL")).isNull() && q.field(QStringLiteral("PRINCIPAL")).asInt() == empresa)
        return QStringLiteral("A entidade %1 (%2) é a entidade principal: os seus cadastros seguem no pacote conjunto "
                              "e não têm reenvio separado.")
            .arg(empresa)
            .arg(nome);
    return {};
}

const QStringList &ReenvioEntidade::Meses()
{
    // The closing item goes last because CodigoMes derives the code from the position. Its
    // trailing blank is part of the text and reaches the file name.
    static const QStringList m = MarcaReenvio::Meses() + QStringList { QStringLiteral("13º Encerramento ") };
    return m;
}

// The item counts from 0 and the code from 1, in two digits: item 0 is "01" and item 12 is "13".
// Documento looks for this same text in REENVIO.
QString ReenvioEntidade::CodigoMes(int item)
{
    return QStringLiteral("%1").arg(item + 1, 2, 10, QLatin1Char('0'));
}

const std::vector<ReenvioEntidade::Tipo> &ReenvioEntidade::Tipos()
{
    // Copied from the table so that the list offered and the registers written cannot drift apart.
    static const std::vector<Tipo> t = [] {
        std::vector<Tipo> r;
        for (const Registro &reg : Registros())
            r.push_back(reg.tipo);
        return r;
    }();
    return t;
}

// `mesItem` is the item's text from Meses, not its code, and the entity goes in as received.
// Entity "3" in 2024 with the closing item ends in "_3_2024_13º Encerramento .XML".
QString ReenvioEntidade::NomeArquivo(const QString &entidade, const QString &exercicio, const QString &mesItem)
{
    return QStringLiteral("CadastrosContabeis_A_Reenvio_entidade_plav_") + entidade + QLatin1Char('_') + exercicio
        + QLatin1Char('_') + mesItem + QStringLiteral(".XML");
}

// The schema has one name per year: "2024" gives "TRESKA_CADASTROSCONTABEIS_2024_A", to which
// Documento adds the extension.
QString ReenvioEntidade::Esquema(const QString &exercicio)
{
    return QStringLiteral("TRESKA_CADASTROSCONTABEIS_") + exercicio + QStringLiteral("_A");
}

// Translates the program's entity number into the court's code. A blank entity throws Parada, as
// the other missing choices in Gera do; an unknown entity, or one without a code, throws a
// runtime_error.
int ReenvioEntidade::CodigoTribunal(const QString &entidade)
{
    if (entidade.trimmed().isEmpty())
        throw Parada("Informe a Entidade a ser Gerada!!!");
    db::Query q(m_conexao, QStringLiteral("SELECT NOME, CODTRESKA FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
    bool ok = false;
    const int empresa = entidade.trimmed().toInt(&ok);
    // A text that is not a number never opens the query; the test below checks `ok` first, so eof
    // is not asked of a closed query.
    if (ok) {
        q.bind(QStringLiteral("EMPRESA"), empresa);
        q.open();
    }
    if (!ok || q.eof())
        throw std::runtime_error(
            QStringLiteral("A entidade %1 não está cadastrada!").arg(entidade.trimmed()).toStdString());
    if (q.field(QStringLiteral("CODTRESKA")).isNull() || q.field(QStringLiteral("CODTRESKA")).asInt() == 0)
        throw std::runtime_error(
            QStringLiteral(
                "A entidade %1 (%2) não possui o código da entidade no Tribunal (CODTRESKA) informado!")
                .arg(entidade.trimmed(), q.field(QStringLiteral("NOME")).asString().trimmed())
                .toStdString());
    return q.field(QStringLiteral("CODTRESKA")).asInt();
}

// Returns the document as lines and writes no file. Each callback may be empty: `parte` announces
// a stage with its number of steps, `registro` counts one entry and `concluida` closes the stage.
QStringList ReenvioEntidade::Documento(const Pedido &pedido, const Passos &passos)
{
    auto doc = xmlbind::NewXMLDocument();
    doc->SetVersion(QStringLiteral("1.0"));
    doc->SetEncoding(QStringLiteral("ISO-8859-1"));
    // Automatic creation is what lets escreve ask for elements by name that are not there yet;
    // without it the walk along a path would find nothing to write to.
    doc->SetOptions(xmlbind::doNodeAutoCreate | xmlbind::doAttrNull | xmlbind::doNodeAutoIndent);
    if (passos.parte)
        passos.parte(QStringLiteral("Descritor"), 1);
    auto raiz = doc->GetDocBinding<CC::TXMLCadastrosContabeis_t>(QStringLiteral("CadastrosContabeis"));
    const QString ns = Namespace("cadastroscontabeis");
    // The default namespace covers the document's own names. The "aux" and "gen" prefixes must be
    // these exact ones, as the paths in Registros use them, and they are declared before any entry
    // is added.
    raiz->DeclareNamespace(QString(), ns);
    raiz->DeclareNamespace(QStringLiteral("aux"), Namespace("auxiliar"));
    raiz->DeclareNamespace(QStringLiteral("gen"), Namespace("generico"));
    raiz->DeclareNamespace(QStringLiteral("xsi"), Xsi);
    // The attribute holds a pair separated by a blank, the namespace and then the location of its
    // schema, so the blank that starts the second part is needed.
    raiz->SetAttributeNS(QStringLiteral("xsi:schemaLocation"), Xsi,
        ns + QStringLiteral(" ../cadcontabeis/") + Esquema(pedido.exercicio) + QStringLiteral(".XSD"));
    auto d = raiz->Get_Descritor();
    d->Set_AnoExercicio(pedido.exercicio);
    d->Set_TipoDocumento(QStringLiteral("CADASTROS-CONTABEIS"));
    // The descriptor takes the court's code, while the queries below filter by the program's own
    // number; the two must not be swapped.
    d->Set_Entidade(pedido.entidadeTribunal);
    d->Set_Municipio(pedido.municipio);
    d->Set_DataCriacaoXML(pedido.hoje.toString(QStringLiteral("yyyy-MM-dd")));
    if (passos.concluida)
        passos.concluida();

    bool ok = false;
    const int entidade = pedido.entidade.trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("Entidade inválida: ").append(pedido.entidade).toStdString());
    for (const Registro &r : Registros()) {
        // A table name cannot be a bound parameter, so it is joined to the text; it comes only
        // from the fixed table above. The order by CODIGO keeps the entries in the same sequence
        // from one run to the next.
        db::Query q(m_conexao,
            QStringLiteral("SELECT * FROM %1 WHERE REENVIO = :REENVIO AND ENTIDADE_PLAV = :ENTIDADE ORDER BY "
                           "CODIGO")
                .arg(QLatin1String(r.tipo.tabela)));
        q.bind(QStringLiteral("REENVIO"), pedido.mesCodigo);
        q.bind(QStringLiteral("ENTIDADE"), entidade);
        q.open();
        int linhas = 0;
        // A first pass only counts, because `parte` needs the total before the first entry;
        // q.first() then goes back to the start for the writing. A register with no rows is still
        // announced, with 0, and closed.
        for (; !q.eof(); q.next())
            ++linhas;
        if (passos.parte)
            passos.parte(QLatin1String(r.tipo.elemento), linhas);
        for (q.first(); !q.eof(); q.next()) {
            auto entrada = raiz->Get_ListaCadastros()->AddChild(QLatin1String(r.tipo.elemento));
            // All the fields of an entry are written before the query advances, since escreve
            // reads the current row.
            for (const Campo &c : r.campos)
                escreve(*entrada, r, c, q);
            if (passos.registro)
                passos.registro();
        }
        if (passos.concluida)
            passos.concluida();
    }
    return doc->XML();
}

// Creates the file and returns its path. `textoEntidade`, when given, replaces the entity in the
// file name only; the queries and the descriptor go on using `entidade`.
QString ReenvioEntidade::Gera(const QString &entidade, int mesItem, const Passos &passos,
    const std::function<void(bool)> &salvando, const QString &textoEntidade)
{
    // Must come first: the year and the CNPJ read next come from this record, and they select the
    // section and the folder key in the settings.
    DM->CADCLI->Abre();
    const QString exercicio = DM->CADCLI->FExercicio;
    const QString cgc = DM->CADCLI->FCNPJ;
    const QString ini = ArquivoTreskaIni();
    // The folder has a key per year, such as "DIR2024". It is joined to the file name as it
    // stands, so the setting has to end with the separator.
    const QString pasta = IniFile::read(ini, cgc, QStringLiteral("DIR") + exercicio);
    Pedido pedido;
    // Position 29 counted from 0 is the 30th character, so this takes characters 30 to 33. A
    // setting shorter than that gives an empty code and stops the run below.
    pedido.municipio = IniFile::read(ini, cgc, QStringLiteral("SIAFI_CODIGO")).mid(29, 4);
    if (pedido.municipio.trimmed().isEmpty())
        throw Parada("O código SIAFI não foi definido! Entre nas configurações iniciais e informe o código "
                     "SIAFI do município!");
    // Checked before the item is used as an index for the file name and turned into the month
    // code; a negative item means that no month was chosen.
    if (mesItem < 0 || mesItem >= Meses().size())
        throw Parada("Informe o mês de referência!");
    pedido.entidade = entidade.trimmed();
    pedido.exercicio = exercicio;
    pedido.mesCodigo = CodigoMes(mesItem);
    pedido.entidadeTribunal = CodigoTribunal(pedido.entidade);
    pedido.hoje = DocumentoMensal::Hoje();

    const QString caminho
        = pasta + NomeArquivo(textoEntidade.isEmpty() ? entidade : textoEntidade, exercicio, Meses().at(mesItem));
    // The earlier file stays until the new one is whole: the writer replaces it only then, and a run
    // that stops on the way leaves it as it was.
    const QStringList linhas = Documento(pedido, passos);
    // Signalled only after the document is built, so an error in the data never leaves the caller
    // in the saving state.
    if (salvando)
        salvando(true);
    try {
        GravaXMLFormatado(linhas, caminho, QString());
    } catch (const std::exception &e) {
        // The saving state is closed here too, because the throw below skips the call after the
        // block.
        if (salvando)
            salvando(false);
        // The cause chooses the advice: the collector only for a file held by another program.
        QString texto = QString::fromUtf8(e.what());
        if (const std::optional<QString> aviso = AvisoFalhaGravacao(e))
            texto += QLatin1Char('\r') + *aviso;
        // A type of its own lets the caller tell a failure to save from a refusal of the data. The
        // text keeps the original cause, followed by the advice when there is one.
        throw FalhaGravacao(texto.toStdString());
    }
    if (salvando)
        salvando(false);
    return caminho;
}
