/*
 * Walks an accounting XML file with libxml2's streaming reader and stores its records through QRB.
 * PERCORRE_XML hands each expanded subtree to visita, which checks the header elements and sends
 * registers, trial-balance blocks and current-account records to their own methods. Progress is
 * kept in m_dm.SITUACAO: 0 before the root is checked, 1 after, 2 once APAGA_TABELA has run, and
 * 99 stops the walk and makes it return false. Entity and exercise read from the header are
 * written into later rows, so the header has to come before the records.
 */
#include "import/percurso_p.h"
#include "import/reparoxml.h"
#include "import/tdmcarregaxml.h"

#include "db/error.h"
#include "db/query.h"
#include "shell/configuracao.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"

#include <QLoggingCategory>

#include <libxml/tree.h>

#include <algorithm>

using namespace carga::no;

namespace {

// Only digits: a municipality code as the court writes it.
bool ehCodigo(const QString &texto)
{
    // The empty text needs its own test, since all_of is true for an empty range. The plain range
    // '0' to '9' also leaves out the digits of other scripts, which QChar::isDigit would accept.
    return !texto.isEmpty()
        && std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Codes compared as numbers ("0345" is 345); a file's value that is no code is another municipality's.
bool mesmoMunicipio(const QString &doArquivo, const QString &configurado)
{
    // ehCodigo has to come first: toLongLong gives 0 for text it cannot read, so "abc" would match
    // a configured code that also reads as 0.
    return ehCodigo(doArquivo) && doArquivo.toLongLong() == configurado.toLongLong();
}

// Characters 30 to 33 of SIAFI_CODIGO; empty when the key is unset.
QString municipioConfigurado(const QString &siafi)
{
    // mid counts from 0, so 29 is the 30th character. A key of fewer than 30 characters gives an
    // empty code here, just as an unset one does; falhaSiafi is the method that reports it.
    return siafi.trimmed().isEmpty() ? QString() : siafi.mid(29, 4);
}

// The URIs the loader's names are read by, on the configured base of the court's namespaces.
struct Espacos
{
    QString base;
    QByteArray generico, auxiliar, tribunal;
};

// Kept between calls because nomeDe needs these URIs for each element that has a namespace. They
// are rebuilt when BaseNamespaceTribunal differs from the base they were made from, so a changed
// setting takes effect at the next element.
const Espacos &espacos()
{
    static Espacos e;
    if (e.tribunal.isEmpty() || e.base != BaseNamespaceTribunal) {
        e.base = BaseNamespaceTribunal;
        e.generico = carga::EspacoTribunal("generico").toUtf8();
        e.auxiliar = carga::EspacoTribunal("auxiliar").toUtf8();
        e.tribunal = carga::EspacoTribunal("").toUtf8();
    }
    return e;
}

Q_LOGGING_CATEGORY(lcCarga, "treska.carga")

// An element as the file writes it, prefix included, with its line.
QString elementoEscrito(const xmlNode *no)
{
    const QString local = QString::fromUtf8(reinterpret_cast<const char *>(no->name));
    const QString nome = no->ns && no->ns->prefix
        ? QString::fromUtf8(reinterpret_cast<const char *>(no->ns->prefix)) + u':' + local
        : local;
    return QStringLiteral("elemento %1 (linha %2)").arg(nome).arg(xmlGetLineNo(no));
}

} // namespace

// Gives the upper-case name that the comparisons in this code are written in. Municipio becomes
// GEN:MUNICIPIO in the generico namespace, AUX:MUNICIPIO in auxiliar, plain MUNICIPIO without a
// namespace or in another of the court's, and {uri}MUNICIPIO in a foreign one, so a foreign
// element is not taken for one of the court's. The prefix the file happens to use plays no part.
QString carga::no::nomeDe(const xmlNode *no)
{
    const QString local = QString::fromUtf8(reinterpret_cast<const char *>(no->name)).toUpper();
    if (!no->ns || !no->ns->href || !*no->ns->href)
        return local;
    const Espacos &e = espacos();
    const QByteArrayView uri(reinterpret_cast<const char *>(no->ns->href));
    // The two exact tests come before the startsWith test, because a URI on the same base would
    // pass that one too and lose its GEN: or AUX: mark.
    if (uri == e.generico)
        return QStringLiteral("GEN:") + local;
    if (uri == e.auxiliar)
        return QStringLiteral("AUX:") + local;
    if (uri.startsWith(e.tribunal))
        return local;
    return QLatin1Char('{') + QString::fromUtf8(uri) + QLatin1Char('}') + local;
}

Percurso::Percurso(TdmCarregaXML &dm)
    : m_dm(dm)
    , QRB(DM->Conexao)
    , m_mexer(DM->CADCLI->exercicio())
    , m_anterior(dm.XMLANTERIOR)
    , m_municipio(municipioConfigurado(ValorSiafiCodigo(DM->CADCLI->FCNPJ)))
{
    // Both callbacks capture this, so the object must stay where it is for as long as QRB may call
    // them.
    QRB.recusada = [this](const db::Error &e, const QString &) { m_dm.anotaFalha(e); };
    QRB.cortado = [this](const QString &descricao, const QString &tabela, const QString &coluna,
                      qsizetype comprimento, int largura) {
        // The first MaximoCortes messages are kept and the rest only counted, so a file with a cut
        // in each record does not pile up text. PERCORRE_XML writes out both at the end.
        if (m_cortes.size() >= MaximoCortes) {
            ++m_cortesAlem;
            return;
        }
        // m_no is the element being mapped. registro and correnteMapeada set it to null before
        // they fill the fixed columns, so a cut there is reported with the record alone.
        m_cortes << QStringLiteral(
            "Texto mais longo que a coluna, cortado: %1%2: %3 caracteres; a coluna %4.%5 tem %6")
                        .arg(descricao, m_no ? QStringLiteral(", ") + elementoEscrito(m_no) : QString())
                        .arg(comprimento)
                        .arg(tabela, coluna)
                        .arg(largura);
    };
}

// Returns true when the file was read to its end and false when it was refused, and throws when it
// cannot be read. Memory stays at about one subtree at a time: the root and the lists are stepped
// into, while anything else is expanded, visited and then skipped as a whole.
bool Percurso::PERCORRE_XML(xmlTextReaderPtr leitor, const std::function<void(qint64)> &lidos)
{
    // Elements that hold the file's records: passed through, never expanded whole.
    static const QStringList listas = { QStringLiteral("LISTACADASTROS"), QStringLiteral("CONTASCORRENTES"),
        QStringLiteral("CONTASCORRENTES_14") };
    qint64 passos = 0;
    // In libxml2's convention 1 means a node was read, 0 the end of the document and -1 an error.
    int rc = xmlTextReaderRead(leitor);
    while (rc == 1 && m_dm.SITUACAO != 99) {
        // The mask keeps the low ten bits, so the callback runs at each 1024th step and not at
        // every node.
        if (lidos && (++passos & 0x3FF) == 0)
            lidos(xmlTextReaderByteConsumed(leitor));
        if (xmlTextReaderNodeType(leitor) != XML_READER_TYPE_ELEMENT) {
            rc = xmlTextReaderRead(leitor);
            continue;
        }
        // At a start tag this node has its name, namespace and attributes but not yet its
        // children, which is enough for nomeDe and container.
        xmlNode *no = xmlTextReaderCurrentNode(leitor);
        // The root is stepped into whatever its name, so raizConfere can refuse a wrong file
        // without the whole of it being expanded first.
        if (xmlTextReaderDepth(leitor) == 0 || listas.contains(nomeDe(no))) {
            container(no);
            rc = xmlTextReaderRead(leitor);
            continue;
        }
        xmlNode *arvore = xmlTextReaderExpand(leitor);
        if (!arvore) {
            // rc still holds 1 from the last successful read; without this the failed expansion
            // would pass for a normal end.
            rc = -1;
            break;
        }
        visita(arvore);
        // Next jumps over the subtree just visited, where Read would enter it and visit its
        // children a second time. The nodes belong to the reader, so arvore must not be used after
        // this call.
        rc = xmlTextReaderNext(leitor);
    }
    // Catches a file that ends without naming its municipality, also when it has no DESCRITOR
    // element to trigger the check in visita.
    if (m_dm.SITUACAO != 99)
        municipioLido();
    // Tested before rc, so a refused file is not reported as an unreadable one. It goes through
    // esquece and does not reach descarrega.
    if (m_dm.SITUACAO == 99) {
        QRB.esquece();
        return false;
    }
    if (rc < 0)
        throw std::runtime_error("O arquivo XML não pôde ser lido.");
    QRB.descarrega();
    // Told once the walk has run to its end: a walk started again after a "Não" tells them itself.
    for (const QString &corte : std::as_const(m_cortes))
        qCWarning(lcCarga).noquote() << corte;
    if (m_cortesAlem > 0)
        qCWarning(lcCarga).noquote() << QStringLiteral(
            "Mais %1 textos mais longos que as suas colunas foram cortados.")
                                            .arg(m_cortesAlem);
    return true;
}

bool Percurso::raizConfere(const QString &nome)
{
    // Only the first element is really tested. Success sets SITUACAO to 1, and from then on each
    // call returns true at once.
    if (m_dm.SITUACAO != 0)
        return true;
    m_dm.texto(QStringLiteral("Verificando Arquivo..."));
    static const QStringList raizes[] = { { QStringLiteral("CADASTROSCONTABEIS") },
        { QStringLiteral("BALANCETECONTABILGERAL"), QStringLiteral("BALANCETECONTABILGERAL_13"),
            QStringLiteral("BALANCETECONTABILGERAL_14") },
        { QStringLiteral("DETALHEMOVIMENTOMENSAL"), QStringLiteral("DETALHEMOVIMENTOMENSAL_13"),
            QStringLiteral("DETALHEMOVIMENTOMENSAL_14") } };
    // The chosen type is the index into raizes, so it must be 0, 1 or 2 and the rows must keep
    // their order: 0 accepts only CADASTROSCONTABEIS, 1 the trial-balance roots and 2 the monthly
    // movement roots.
    if (!raizes[m_dm.m_escolha.tipo].contains(nome)) {
        m_dm.recusa(QStringLiteral("Arquivo XML não é referente ao Arquivo Selecionado!!!"));
        return false;
    }
    m_dm.SITUACAO = 1;
    return true;
}

// The root or a list of records, met at its start tag: what visita does before the children of an
// element that is not a text element (a list never is one; its children come as the reader goes on).
void Percurso::container(_xmlNode *no)
{
    if (!raizConfere(nomeDe(no)))
        return;
    // An accepted root goes from 0 through 1 to 2 in this one call, so APAGA_TABELA runs once,
    // ahead of the header elements and of any record.
    if (m_dm.SITUACAO == 1) {
        m_dm.APAGA_TABELA();
        m_dm.SITUACAO = 2;
    }
}

// Builds a text such as "registro Contrato nº 12 (linha 340)", with the element name as the file
// spells it but without its prefix. The same text goes to QRB.novaLinha and into the error
// messages.
QString Percurso::descreve(_xmlNode *no, qint64 numero) const
{
    return QStringLiteral("registro %1 nº %2 (linha %3)")
        .arg(QString::fromUtf8(reinterpret_cast<const char *>(no->name)))
        .arg(numero)
        .arg(xmlGetLineNo(no));
}

// Runs f and turns a database error into LinhaRecusada with the record's description in front, so
// that the message tells which record failed. Other exceptions pass through unchanged.
template <typename F>
void Percurso::comLinha(const QString &descricao, F &&f)
{
    try {
        f();
    } catch (const db::Error &e) {
        throw carga::LinhaRecusada((descricao + QStringLiteral(": ") + e.message()).toStdString());
    }
}

void Percurso::visita(_xmlNode *no)
{
    if (no->type != XML_ELEMENT_NODE)
        return;
    const QString nome = nomeDe(no);
    if (!raizConfere(nome))
        return;
    const QString pai = nomePai(no);
    if (soTexto(no)) {
        // Text elements met here are tried as header items. A refusal leaves at once, before
        // anything below can store a row.
        if (!cabecalho(no, nome))
            return;
    } else {
        if (m_dm.SITUACAO == 1) {
            m_dm.APAGA_TABELA();
            m_dm.SITUACAO = 2;
        }
        if (pai == QLatin1String("LISTACADASTROS")) {
            m_dm.TAGMASTER = QStringLiteral("LISTACADASTROS");
            // When TipoCadastro returns null no row is stored, but the element's children are
            // still visited below.
            if (const carga::TipoRegistro *t = carga::TipoCadastro(nome))
                registro(no, *t);
        } else if (pai == QLatin1String("MOVIMENTOMENSAL")) {
            linhaBalancete(no);
        }
    }
    if (pai == QLatin1String("CONTASCORRENTES") || pai == QLatin1String("CONTASCORRENTES_14")) {
        m_dm.TAGMASTER = QStringLiteral("CONTASCORRENTES");
        if (const carga::TipoRegistro *t = carga::TipoCorrente(nome))
            corrente(no, *t);
    }
    // Counted before the children are visited, so the descriptions made for its blocks already
    // carry this line's number.
    if (nome == QLatin1String("MOVIMENTOMENSAL"))
        ++m_linhaBalancete;
    // Children are walked even when the element was stored as a record, so gen: elements inside a
    // record go through cabecalho too. The test on 99 stops the remaining siblings after a
    // refusal.
    for (xmlNode *c = no->children; c && m_dm.SITUACAO != 99; c = c->next)
        visita(c);
    // The header closes here. A configured municipality that has not been named by now refuses the
    // file before the records that follow are read. endsWith takes the forms that nomeDe marks
    // with GEN: or AUX:.
    if ((nome == QLatin1String("DESCRITOR") || nome.endsWith(QLatin1String(":DESCRITOR"))) && m_dm.SITUACAO != 99)
        municipioLido();
    // A trial-balance line that lacks a balance element must not be merged into the next one.
    if (nome == QLatin1String("MOVIMENTOMENSAL") && m_dm.SITUACAO != 99 && !m_dm.GRAVAR)
        m_dm.recusa(QStringLiteral("Arquivo XML com linha do balancete incompleta (MovimentoMensal nº %1, conta "
                                   "%2): falta um dos saldos ou naturezas!!!")
                        .arg(m_linhaBalancete)
                        .arg(coluna("BALCO").trimmed()));
}

// The header elements; false when the file was refused.
bool Percurso::cabecalho(_xmlNode *no, const QString &nome)
{
    const QString v = valorDe(no).trimmed();
    if (nome == QLatin1String("GEN:ANOEXERCICIO")) {
        m_dm.texto(QStringLiteral("Verificando Ano Exercício..."));
        // Kept for the rows: registro and correnteMapeada write this value into their EXERC
        // column.
        m_dm.EXERC = v;
        const QString esperado = QString::number(m_dm.exercicioArquivo());
        // Registers of another exercise would be stored under the wrong year: refused like the others.
        if (v != esperado) {
            m_dm.recusa(QStringLiteral("Arquivo XML não é referente ao Exercício de ") + esperado
                + QStringLiteral("!!!"));
            return false;
        }
    } else if (nome == QLatin1String("GEN:MESEXERCICIO")) {
        m_dm.texto(QStringLiteral("Verificando Mês..."));
        bool ok = false;
        // The month is compared as a number, so "03" is 3. ok is tested as well because toInt
        // gives 0 for text that is no number; the left side of || runs first and has filled it by
        // then.
        if (v.toInt(&ok) != m_dm.m_escolha.mes || !ok) {
            m_dm.recusa(QStringLiteral("Arquivo XML não é referente ao Mês Selecionado!!!"));
            return false;
        }
    } else if (nome == QLatin1String("GEN:MUNICIPIO")) {
        // Another municipality's file would replace this one's month of the entity that shares its code.
        m_dm.texto(QStringLiteral("Verificando Município..."));
        // Set even for an empty element, since the file did contain it. The empty value then fails
        // mesmoMunicipio and is refused right here when a code is configured, and municipioLido
        // has nothing to add.
        m_municipioLido = true;
        if (!m_municipio.isEmpty() && !mesmoMunicipio(v, m_municipio)) {
            recusaMunicipio(v);
            return false;
        }
    } else if (nome == QLatin1String("GEN:TIPODOCUMENTO")) {
        // Must come before GEN:ENTIDADE in the file, because the treatment of the entity depends
        // on this flag.
        m_dm.CONJUNTO = v.toUpper().contains(QLatin1String("CONJUNTO"));
    } else if (nome == QLatin1String("GEN:ENTIDADE")) {
        m_dm.texto(QStringLiteral("Verificando Entidade..."));
        const int entidade = m_dm.m_escolha.entidade.trimmed().toInt();
        if (m_dm.CONJUNTO) {
            // A joint file is not matched against the entity its header names. The chosen entity
            // is used and its CODTRESKA looked up, with 0 when it has no row; records of other
            // entities are left out later, by linhaBalancete and correnteMapeada.
            db::Query q(DM->Conexao, QStringLiteral("SELECT CODTRESKA FROM TABEMPRESA WHERE EMPRESA = :E"));
            q.bind(QStringLiteral("E"), entidade);
            q.open();
            m_dm.ENTIDADETRESKA = q.eof() ? 0 : q.field(0).asInt();
            m_dm.ENTIDADEPLAV = entidade;
        } else {
            bool ok = false;
            const int codigo = v.toInt(&ok);
            QList<int> empresas;
            // Text that is no number skips the query and leaves the list empty, which ends in the
            // same refusal as an unknown code.
            if (ok) {
                db::Query q(DM->Conexao, QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE CODTRESKA = :C"));
                q.bind(QStringLiteral("C"), codigo);
                for (q.open(); !q.eof(); q.next())
                    empresas << q.field(0).asInt();
            }
            if (empresas.isEmpty()) {
                m_dm.recusa(QStringLiteral("Código da Entidade do Treska não Encontrada!!!"));
                return false;
            }
            // Entities may share a court code: the file belongs to the chosen one when it is among them.
            if (!empresas.contains(entidade)) {
                m_dm.recusa(QStringLiteral("XML selecionado não pertence a Entidade selecionada!!!"));
                return false;
            }
            m_dm.ENTIDADETRESKA = codigo;
            m_dm.ENTIDADEPLAV = entidade;
        }
    }
    return true;
}

// Returns an empty text when the key is unset or its characters 30 to 33 are four digits, and the
// message to show otherwise. The length is tested because mid returns what is left of a short key:
// with 32 characters it gives only 3.
QString Percurso::falhaSiafi(const QString &siafi)
{
    const QString codigo = siafi.mid(29, 4);
    if (siafi.trimmed().isEmpty() || (codigo.size() == 4 && ehCodigo(codigo)))
        return {};
    return QStringLiteral("O código SIAFI configurado não pode ser lido: em TRESKA.INI, a chave SIAFI_CODIGO vale "
                          "\"%1\" e seus caracteres 30 a 33 não são o código do município. Entre nas "
                          "configurações iniciais e informe o código SIAFI do município!")
        .arg(siafi);
}

// A file that names no municipality is told so, not as another town's with an empty code.
void Percurso::recusaMunicipio(const QString &doArquivo)
{
    if (doArquivo.trimmed().isEmpty())
        m_dm.recusa(QStringLiteral("Arquivo XML não informa o Município (gen:Municipio ausente ou vazio); "
                                   "esperado o Município %1!!!")
                        .arg(m_municipio));
    else
        m_dm.recusa(QStringLiteral("Arquivo XML não é referente ao Município %1 (código SIAFI do arquivo: %2)!!!")
                        .arg(m_municipio, doArquivo));
}

// A file that does not say its municipality (the element missing or empty) cannot show it is this
// one's: with a configured code it is refused.
bool Percurso::municipioLido()
{
    // Without a configured code there is nothing to compare with, and the file passes.
    if (m_municipioLido || m_municipio.isEmpty())
        return true;
    // Set before refusing, so that a further call returns true and does not refuse a second time.
    m_municipioLido = true;
    recusaMunicipio(QString());
    return false;
}

// Every rule of the kind that names this element under this parent.
void Percurso::aplicaRegras(const QString &nome, const QString &pai, const QString &valor)
{
    for (const carga::Regra &r : m_tipo->regras) {
        if (nome != QLatin1String(r.elemento))
            continue;
        const QString cond = QString::fromLatin1(r.pai);
        // An empty condition applies under any parent, "X" only under X, and "!X" under any parent
        // but X. For "!CONTRATO" mid(1) is CONTRATO, so the rule is skipped when the parent is
        // CONTRATO and applied elsewhere. The loop goes on after a match, so one element can feed
        // several columns.
        if (!cond.isEmpty() && (cond.startsWith(QLatin1Char('!')) ? pai == cond.mid(1) : pai != cond))
            continue;
        aplicaRegra(r, valor);
    }
}

void Percurso::registro(_xmlNode *no, const carga::TipoRegistro &tipo)
{
    m_dm.texto(QString::fromUtf8(tipo.aguarde));
    m_dm.TAGPAI = QString::fromLatin1(tipo.elemento);
    // mapeiaCadastro and aplicaRegras read the rules through this pointer, so it has to be set
    // before the mapping starts.
    m_tipo = &tipo;
    // The counter is shared with corrente, so the numbers run through both sorts of record in the
    // order they are met.
    const QString descricao = descreve(no, ++m_registros);
    comLinha(descricao, [&] {
        QRB.abre(QLatin1String(tipo.tabela));
        QRB.novaLinha(descricao);
        mapeiaCadastro(no);
        m_no = nullptr;
        // The fixed columns are set after the mapping, so the values from the header and the
        // user's choice stand whatever the rules wrote there.
        define("ENTIDADE_PLAV", m_dm.ENTIDADEPLAV);
        define("ENTIDADE_TRESKA", m_dm.ENTIDADETRESKA);
        define("MES", m_dm.mm());
        define("EXERC", m_dm.EXERC);
        define("CODIGO", 0);
        QRB.grava();
    });
}

// Walks the record's whole subtree, beginning with the record element itself, and fills the row
// that registro has opened.
void Percurso::mapeiaCadastro(_xmlNode *no)
{
    if (no->type != XML_ELEMENT_NODE)
        return;
    const QString nome = nomeDe(no);
    const QString pai = nomePai(no);
    const QString elementoExato = QString::fromUtf8(reinterpret_cast<const char *>(no->name));
    m_no = no;
    QString colunaAtributo = QString::fromLatin1(m_tipo->colunaAtributo);
    if (m_dm.TAGPAI == QLatin1String("CONVENIOINICIAL")) {
        // These two rules name the elements exactly as written.
        const QString paiExato = no->parent && no->parent->type == XML_ELEMENT_NODE
            ? QString::fromUtf8(reinterpret_cast<const char *>(no->parent->name))
            : QString();
        // Compared in the file's own mixed case, without nomeDe's upper-casing. The parent is
        // tested first, so any element directly under IdentificacaoFavorecido sends its attributes
        // to TIPODOCUMENTO, even one called Legislacao.
        if (paiExato == QLatin1String("IdentificacaoFavorecido"))
            colunaAtributo = QStringLiteral("TIPODOCUMENTO");
        else if (elementoExato == QLatin1String("Legislacao"))
            colunaAtributo = QStringLiteral("TIPOLEGISLACAO");
    }
    // An empty column name means that this kind does not store attributes.
    if (!colunaAtributo.isEmpty())
        for (const QString &v : atributos(no))
            QRB.setValue(colunaAtributo, v);
    if (soTexto(no)) {
        aplicaRegras(nome, pai, valorDe(no));
        // FUNDEB depends on which of the two elements is present, not on its text.
        if (m_dm.TAGPAI == QLatin1String("CODIGOAPLICACAO")) {
            if (nome == QLatin1String("CODIGOAPLICACAOFIXO"))
                define("FUNDEB", QStringLiteral("N"));
            else if (nome == QLatin1String("CODIGOAPLICACAOFIXOFUNDEB"))
                define("FUNDEB", QStringLiteral("S"));
        }
    }
    for (xmlNode *c = no->children; c; c = c->next)
        mapeiaCadastro(c);
}

// One child block of a "MovimentoMensal" line (the code block, the balance block).
void Percurso::linhaBalancete(_xmlNode *no)
{
    // The parent is the MovimentoMensal element, so the blocks of one line share the same
    // description and number.
    const QString descricao = descreve(no->parent, m_linhaBalancete);
    comLinha(descricao, [&] { linhaBalancete(no, descricao); });
}

void Percurso::linhaBalancete(_xmlNode *no, const QString &descricao)
{
    // GRAVAR true means the previous line is complete and a new row may start; false means this
    // block continues the open row. The code block starts a row and leaves GRAVAR false, as the
    // balances are missing; the balance block then fills the same row and turns it true. It must
    // therefore be true before the first block of a file.
    if (m_dm.GRAVAR) {
        m_dm.texto(QStringLiteral("Movimento Mensal..."));
        m_dm.NATI.clear();
        m_dm.NATF.clear();
        m_dm.TAGMASTER = QStringLiteral("MOVIMENTOMENSAL");
        m_dm.TAGPAI = QStringLiteral("MOVIMENTOMENSAL");
        QRB.abre(QStringLiteral("CONPLA_TCE_MES"));
        QRB.novaLinha(descricao);
    }
    mapeiaBalancete(no);
    if (!m_dm.GRAVAR)
        return;
    m_dm.LANCA = m_dm.ENTIDADETRESKA == m_dm.ENTIDADE_TRESKA_PADRAO;
    // A line of another entity is complete but not written. GRAVAR stays true, so the next line
    // still starts a row of its own.
    if (!m_dm.LANCA)
        return;
    define("UG", m_dm.ENTIDADEPLAV);
    define("MES", m_dm.mm());
    // Credit balances are stored as negative numbers: with nature "C", units of 150000 become
    // -150000 at the same scale. Any other nature leaves the sign alone, and zero is not touched.
    const auto nega = [this](const char *campo, const QString &natureza) {
        const db::Decimal v = QRB.field(QString::fromLatin1(campo)).asDecimal();
        if (natureza == QLatin1String("C") && v.units != 0)
            define(campo, QVariant::fromValue(db::Decimal { -v.units, v.scale }));
    };
    // Done only once the line is complete, because a nature may follow its balance in the file.
    nega("SALDO_INICIAL", m_dm.NATI);
    nega("SALDO_FINAL", m_dm.NATF);
    QRB.grava();
}

void Percurso::mapeiaBalancete(_xmlNode *no)
{
    if (no->type != XML_ELEMENT_NODE)
        return;
    if (soTexto(no)) {
        m_dm.GRAVAR = true;
        const QString nome = nomeDe(no);
        const QString v = valorDe(no);
        m_no = no;
        if (nome == QLatin1String("SALDOINICIAL") || nome == QLatin1String("MOVIMENTOCREDITO")
            || nome == QLatin1String("MOVIMENTODEBITO") || nome == QLatin1String("SALDOFINAL"))
            confereValor(v);
        if (nome == QLatin1String("ENTIDADECTB")) {
            bool ok = false;
            m_dm.ENTIDADETRESKA = v.trimmed().toInt(&ok);
            // The conversion error is caught by comLinha, which adds the line's description, so
            // the message names both the line and the bad value.
            if (!ok)
                throw db::Error(db::Error::Kind::Conversion,
                    QStringLiteral("EntidadeCtb '%1' não é um número inteiro").arg(v));
        } else if (nome == QLatin1String("CONTACONTABIL")) {
            // Keeps the first 18 characters of the account code; a shorter one is stored whole.
            define("BALCO", v.left(18));
        } else if (nome == QLatin1String("SALDOINICIAL")) {
            define("SALDO_INICIAL", v);
        } else if (nome == QLatin1String("MOVIMENTOCREDITO")) {
            define("CREDI", v);
        } else if (nome == QLatin1String("MOVIMENTODEBITO")) {
            define("DEBIT", v);
        } else if (nome == QLatin1String("SALDOFINAL")) {
            define("SALDO_FINAL", v);
        } else if (nome == QLatin1String("NATINICIAL")) {
            // The natures are held in m_dm and not in the row. They serve linhaBalancete for the
            // signs and count below in deciding whether the line is complete.
            m_dm.NATI = v;
        } else if (nome == QLatin1String("NATFINAL")) {
            m_dm.NATF = v;
        }
        // Worked out again after each text element: true only when all five columns have a value
        // and both natures are non-blank. This relies on linhaBalancete clearing the natures and
        // opening a new row, or the previous line's values would make a fresh line look complete.
        m_dm.GRAVAR = !QRB.field(QStringLiteral("BALCO")).isNull() && !QRB.field(QStringLiteral("SALDO_INICIAL")).isNull()
            && !QRB.field(QStringLiteral("CREDI")).isNull() && !QRB.field(QStringLiteral("DEBIT")).isNull()
            && !QRB.field(QStringLiteral("SALDO_FINAL")).isNull() && !m_dm.NATI.trimmed().isEmpty()
            && !m_dm.NATF.trimmed().isEmpty();
    }
    for (xmlNode *c = no->children; c; c = c->next)
        mapeiaBalancete(c);
}

void Percurso::corrente(_xmlNode *no, const carga::TipoRegistro &tipo)
{
    // A kind with an empty aguarde sets no progress text of its own.
    if (*tipo.aguarde)
        m_dm.texto(QString::fromUtf8(tipo.aguarde));
    const QString kind = QString::fromLatin1(tipo.elemento);
    m_dm.TAGPAI = kind;
    m_tipo = &tipo;
    const QString descricao = descreve(no, ++m_registros);
    // Everything from opening the table to writing the row runs inside comLinha, so an error in
    // the kind's own step is also reported with this record's description.
    comLinha(descricao, [&] {
        QRB.abre(QLatin1String(tipo.tabela));
        QRB.novaLinha(descricao);
        correnteMapeada(no);
    });
}

void Percurso::correnteMapeada(_xmlNode *no)
{
    const QString kind = m_dm.TAGPAI;
    mapeiaCorrente(no);
    m_no = nullptr;
    define("ENTIDADE_PLAV", m_dm.ENTIDADEPLAV);
    define("MES", m_dm.mm());
    define("EXERC", m_dm.EXERC);
    define("CODIGO", 0);
    // Has to follow the mapping, because ENTIDADE_TRESKA is read back from the row being built.
    // Only a joint file needs the test: in any other, cabecalho has already matched the file's
    // entity with the chosen one. The row is discarded before the kind's own step can run for it.
    if (m_dm.CONJUNTO && QRB.field(QStringLiteral("ENTIDADE_TRESKA")).asInt() != m_dm.ENTIDADE_TRESKA_PADRAO) {
        QRB.descarta();
        return;
    }
    // These steps run after the fixed columns are set and before grava, so they can rely on
    // entity, month and exercise and still change the row. The ending CONVENIOS covers several
    // kinds with one step.
    if (kind == QLatin1String("EMISSAOEMPENHO"))
        passoEmissaoEmpenho();
    else if (kind == QLatin1String("DOTACAOUTILIZADA"))
        passoDotacaoUtilizada();
    else if (kind.endsWith(QLatin1String("CONVENIOS")))
        passoConvenio();
    QRB.grava();
}

// Reads from the row being built, not from the database. visita uses it to name the account in its
// message about an incomplete line.
QString Percurso::coluna(const char *nome) const
{
    return QRB.field(QString::fromLatin1(nome)).asString();
}

// Sets a column of the open row, so abre and novaLinha must have been called for the record first.
void Percurso::define(const char *coluna, const QVariant &valor)
{
    QRB.setValue(QString::fromLatin1(coluna), valor);
}
