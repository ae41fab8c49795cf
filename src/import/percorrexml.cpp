#include "import/percurso_p.h"
#include "import/tdmcarregaxml.h"

#include "db/error.h"
#include "db/query.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"

#include <libxml/tree.h>

using namespace carga::no;


Percurso::Percurso(TdmCarregaXML &dm)
    : m_dm(dm)
    , QRB(dm.QRB)
    , m_mexer(DM->CADCLI->exercicio())
    , m_anterior(dm.XMLANTERIOR)
{
}

bool Percurso::PERCORRE_XML(_xmlNode *raiz)
{
    visita(raiz);
    return m_dm.SITUACAO != 99;
}

void Percurso::visita(_xmlNode *no)
{
    if (no->type != XML_ELEMENT_NODE)
        return;
    const QString nome = nomeDe(no);
    if (m_dm.SITUACAO == 0) {
        m_dm.texto(QStringLiteral("Verificando Arquivo..."));
        static const QStringList raizes[] = { { QStringLiteral("CADASTROSCONTABEIS") },
            { QStringLiteral("BALANCETECONTABILGERAL"), QStringLiteral("BALANCETECONTABILGERAL_13"),
                QStringLiteral("BALANCETECONTABILGERAL_14") },
            { QStringLiteral("DETALHEMOVIMENTOMENSAL"), QStringLiteral("DETALHEMOVIMENTOMENSAL_13"),
                QStringLiteral("DETALHEMOVIMENTOMENSAL_14") } };
        if (!raizes[m_dm.m_escolha.tipo].contains(nome))
            return m_dm.recusa(QStringLiteral("Arquivo XML não é referente ao Arquivo Selecionado!!!"));
        m_dm.SITUACAO = 1;
    }
    const QString pai = nomePai(no);
    if (soTexto(no)) {
        if (!cabecalho(no, nome))
            return;
    } else {
        if (m_dm.SITUACAO == 1) {
            m_dm.APAGA_TABELA();
            m_dm.SITUACAO = 2;
        }
        if (pai == QLatin1String("LISTACADASTROS")) {
            m_dm.TAGMASTER = QStringLiteral("LISTACADASTROS");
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
    if (nome == QLatin1String("MOVIMENTOMENSAL"))
        ++m_linhaBalancete;
    for (xmlNode *c = no->children; c && m_dm.SITUACAO != 99; c = c->next)
        visita(c);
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
        if (v.toInt(&ok) != m_dm.m_escolha.mes || !ok) {
            m_dm.recusa(QStringLiteral("Arquivo XML não é referente ao Mês Selecionado!!!"));
            return false;
        }
    } else if (nome == QLatin1String("GEN:TIPODOCUMENTO")) {
        m_dm.CONJUNTO = v.toUpper().contains(QLatin1String("CONJUNTO"));
    } else if (nome == QLatin1String("GEN:ENTIDADE")) {
        m_dm.texto(QStringLiteral("Verificando Entidade..."));
        const int entidade = m_dm.m_escolha.entidade.trimmed().toInt();
        if (m_dm.CONJUNTO) {
            db::Query q(DM->Conexao, QStringLiteral("SELECT CODTRESKA FROM TABEMPRESA WHERE EMPRESA = :E"));
            q.bind(QStringLiteral("E"), entidade);
            q.open();
            m_dm.ENTIDADETRESKA = q.eof() ? 0 : q.field(0).asInt();
            m_dm.ENTIDADEPLAV = entidade;
        } else {
            bool ok = false;
            const int codigo = v.toInt(&ok);
            QList<int> empresas;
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

// Every rule of the kind that names this element under this parent.
void Percurso::aplicaRegras(const QString &nome, const QString &pai, const QString &valor)
{
    for (const carga::Regra &r : m_tipo->regras) {
        if (nome != QLatin1String(r.elemento))
            continue;
        const QString cond = QString::fromLatin1(r.pai);
        if (!cond.isEmpty() && (cond.startsWith(QLatin1Char('!')) ? pai == cond.mid(1) : pai != cond))
            continue;
        aplicaRegra(r, valor);
    }
}

void Percurso::registro(_xmlNode *no, const carga::TipoRegistro &tipo)
{
    m_dm.texto(QString::fromUtf8(tipo.aguarde));
    m_dm.TAGPAI = QString::fromLatin1(tipo.elemento);
    m_tipo = &tipo;
    QRB.close();
    QRB.setCommandText(QStringLiteral("SELECT * FROM %1 WHERE CODIGO = -1").arg(QLatin1String(tipo.tabela)));
    QRB.setKeyFields({ QStringLiteral("CODIGO") });
    QRB.open();
    QRB.append();
    mapeiaCadastro(no);
    define("ENTIDADE_PLAV", m_dm.ENTIDADEPLAV);
    define("ENTIDADE_TRESKA", m_dm.ENTIDADETRESKA);
    define("MES", m_dm.mm());
    define("EXERC", m_dm.EXERC);
    define("CODIGO", 0);
    QRB.post();
    grava();
}

void Percurso::mapeiaCadastro(_xmlNode *no)
{
    if (no->type != XML_ELEMENT_NODE)
        return;
    const QString nome = nomeDe(no);
    const QString pai = nomePai(no);
    const QString elementoExato = QString::fromUtf8(reinterpret_cast<const char *>(no->name));
    QString colunaAtributo = QString::fromLatin1(m_tipo->colunaAtributo);
    if (m_dm.TAGPAI == QLatin1String("CONVENIOINICIAL")) {
        // These two rules name the elements exactly as written.
        const QString paiExato = no->parent && no->parent->type == XML_ELEMENT_NODE
            ? QString::fromUtf8(reinterpret_cast<const char *>(no->parent->name))
            : QString();
        if (paiExato == QLatin1String("IdentificacaoFavorecido"))
            colunaAtributo = QStringLiteral("TIPODOCUMENTO");
        else if (elementoExato == QLatin1String("Legislacao"))
            colunaAtributo = QStringLiteral("TIPOLEGISLACAO");
    }
    if (!colunaAtributo.isEmpty())
        for (const QString &v : atributos(no))
            QRB.setValue(colunaAtributo, v);
    if (soTexto(no)) {
        aplicaRegras(nome, pai, valorDe(no));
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
    if (m_dm.GRAVAR) {
        m_dm.texto(QStringLiteral("Movimento Mensal..."));
        m_dm.NATI.clear();
        m_dm.NATF.clear();
        m_dm.TAGMASTER = QStringLiteral("MOVIMENTOMENSAL");
        m_dm.TAGPAI = QStringLiteral("MOVIMENTOMENSAL");
        QRB.close();
        QRB.setCommandText(QStringLiteral("SELECT * FROM CONPLA_TCE_MES WHERE UG = -1"));
        // Rows are only inserted; a key given here spares a look-up of the table's key per row.
        QRB.setKeyFields({ QStringLiteral("UG"), QStringLiteral("MES"), QStringLiteral("BALCO") });
        QRB.open();
        QRB.append();
    }
    mapeiaBalancete(no);
    if (!m_dm.GRAVAR)
        return;
    m_dm.LANCA = m_dm.ENTIDADETRESKA == m_dm.ENTIDADE_TRESKA_PADRAO;
    if (!m_dm.LANCA)
        return;
    define("UG", m_dm.ENTIDADEPLAV);
    define("MES", m_dm.mm());
    const auto nega = [this](const char *campo, const QString &natureza) {
        const db::Decimal v = QRB.field(QString::fromLatin1(campo)).asDecimal();
        if (natureza == QLatin1String("C") && v.units != 0)
            define(campo, QVariant::fromValue(db::Decimal { -v.units, v.scale }));
    };
    nega("SALDO_INICIAL", m_dm.NATI);
    nega("SALDO_FINAL", m_dm.NATF);
    QRB.post();
    grava();
}

void Percurso::mapeiaBalancete(_xmlNode *no)
{
    if (no->type != XML_ELEMENT_NODE)
        return;
    if (soTexto(no)) {
        m_dm.GRAVAR = true;
        const QString nome = nomeDe(no);
        const QString v = valorDe(no);
        if (nome == QLatin1String("ENTIDADECTB")) {
            bool ok = false;
            m_dm.ENTIDADETRESKA = v.trimmed().toInt(&ok);
            if (!ok)
                throw db::Error(db::Error::Kind::Conversion,
                    QStringLiteral("EntidadeCtb '%1' não é um número inteiro").arg(v));
        } else if (nome == QLatin1String("CONTACONTABIL")) {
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
            m_dm.NATI = v;
        } else if (nome == QLatin1String("NATFINAL")) {
            m_dm.NATF = v;
        }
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
    if (*tipo.aguarde)
        m_dm.texto(QString::fromUtf8(tipo.aguarde));
    const QString kind = QString::fromLatin1(tipo.elemento);
    if (!QRB.isActive() || m_dm.TAGPAI != kind || m_tipo != &tipo) {
        QRB.close();
        QRB.setCommandText(QStringLiteral("SELECT * FROM %1 WHERE CODIGO = -1").arg(QLatin1String(tipo.tabela)));
        QRB.setKeyFields({ QStringLiteral("CODIGO") });
        QRB.open();
    }
    m_dm.TAGPAI = kind;
    m_tipo = &tipo;
    QRB.append();
    mapeiaCorrente(no);
    define("ENTIDADE_PLAV", m_dm.ENTIDADEPLAV);
    define("MES", m_dm.mm());
    define("EXERC", m_dm.EXERC);
    define("CODIGO", 0);
    if (m_dm.CONJUNTO && QRB.field(QStringLiteral("ENTIDADE_TRESKA")).asInt() != m_dm.ENTIDADE_TRESKA_PADRAO) {
        QRB.cancel();
        return;
    }
    if (kind == QLatin1String("EMISSAOEMPENHO"))
        passoEmissaoEmpenho();
    else if (kind == QLatin1String("DOTACAOUTILIZADA"))
        passoDotacaoUtilizada();
    else if (kind.endsWith(QLatin1String("CONVENIOS")))
        passoConvenio();
    QRB.post();
    grava();
}

// Applies the pending row at once; a refused row is counted and the run goes on, to roll back at its end.
void Percurso::grava()
{
    if (QRB.changeCount() == 0)
        return;
    QRB.onUpdateError = [this](const db::UpdateRow &, const db::Error &e) {
        m_dm.anotaFalha(e);
    };
    m_dm.ERROR += QRB.applyUpdates(-1);
}

QString Percurso::coluna(const char *nome) const
{
    return QRB.field(QString::fromLatin1(nome)).asString();
}

void Percurso::define(const char *coluna, const QVariant &valor)
{
    QRB.setValue(QString::fromLatin1(coluna), valor);
}
