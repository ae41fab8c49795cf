// The catalogue loader: the national fund-source table for every state, then the state court's
// tables of the base's state, each list written through the writer of its table.
#include "validation/atualizafontes_p.h"

#include "validation/catalogofontes.h"
#include "validation/conversao.h"

#include "db/error.h"
#include "db/query.h"
#include "shell/dialogservice.h"
#include "shell/trataerrobanco.h"

#include <QStringBuilder>

namespace {

// Character 13 breaks the lines of the messages below; two in a row leave a blank line before
// "ERRO:".
const QChar CR(13);

QString mensagemDe(const std::exception &e)
{
    return TextoErroUsuario(e);
}

// The code goes through a number, so zeros it already has do not count: "7" and "0007" both give
// "007" at width 3. The width is a minimum; "1234" stays "1234" at width 3.
QString digitos(const QString &codigo, int largura)
{
    return QStringLiteral("%1").arg(StrToInt(codigo), largura, 10, QLatin1Char('0'));
}

// The tables whose rows still use a code, per column: a code any of them names is kept.
const QStringList &usos(const QString &coluna)
{
    static const QStringList componentes { QStringLiteral("PPA_ACOES"), QStringLiteral("DESCON"),
        QStringLiteral("DESCON_DETALHE"), QStringLiteral("DESDIS"), QStringLiteral("DESORC"),
        QStringLiteral("EXTRA"), QStringLiteral("RECDIS"), QStringLiteral("RECORC") };
    // FONRO and VINGRUPO have lists of their own; any other column falls to componentes. A table
    // that starts to hold one of these codes must join the matching list, or the clean-up deletes
    // codes its rows still use.
    static const QStringList detalhadas { QStringLiteral("DESCON_DETALHE"), QStringLiteral("RECORC"),
        QStringLiteral("DESORC") };
    static const QStringList vinculos { QStringLiteral("EXTRA"), QStringLiteral("DESCON"),
        QStringLiteral("RECORC"), QStringLiteral("DESORC") };
    if (coluna == QLatin1String("FONRO"))
        return detalhadas;
    if (coluna == QLatin1String("VINGRUPO"))
        return vinculos;
    return componentes;
}

// "not used by any of the tables" for the columns given, against the row of `alias`.
QString semUso(const QString &alias, const QStringList &colunas, const QStringList &tabelas)
{
    QStringList partes;
    for (const QString &t : tabelas) {
        QStringList iguais;
        for (const QString &col : colunas)
            iguais << QStringLiteral("U.%1 = %2.%1").arg(col, alias);
        partes << QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 U WHERE %2)").arg(t, iguais.join(QStringLiteral(" AND ")));
    }
    return partes.join(QStringLiteral(" AND "));
}

} // namespace

void TVerificacoesCadastro::ATUALIZA_FONTES()
{
    AtualizadorFontes(*this).executa();
}

int AtualizadorFontes::ano() const
{
    return c.ano();
}

void AtualizadorFontes::executa()
{
    try {
        fonteStn();
        estados();
    } catch (const std::exception &e) {
        c.vErros = QStringLiteral("Atualizando Fontes ") % CR % QStringLiteral("Erro: ") % mensagemDe(e);
        AvisoDlg(c.vErros, Dlg::Error);
    }
}

// Stage 1: the old short codes take the four-digit detail first; the list then names every code.
void AtualizadorFontes::fonteStn()
{
    // A code with no tenth character is short: "1.941" has five, "1.941.0000" has ten. Adding
    // ".0000" to the five-character form gives the full length.
    const QString curtos = QStringLiteral("select * from fonte_stn where substring(fonte_stn from 10 for 1) = ''");
    const auto alongaCurtos = [&] {
        if (!vazia(curtos))
            executa(QStringLiteral("UPDATE FONTE_STN SET FONTE_STN = FONTE_STN||'.0000' where substring(fonte_stn from 10 for 1) = ''"));
    };
    QString lista;
    const int a = ano();
    // For 2019 the work counts as done when no short code is left and 1.941.0000 is gone. The
    // lengthening must come before the delete: an old "1.941" becomes "1.941.0000" and is then
    // removed by the same statement.
    if (a == 2019) {
        if (vazia(curtos) && vazia(QStringLiteral("SELECT * FROM FONTE_STN WHERE FONTE_STN = '1.941.0000'")))
            return;
        alongaCurtos();
        executa(QStringLiteral("DELETE FROM FONTE_STN WHERE FONTE_STN = '1.941.0000'"));
        lista = QStringLiteral("FONTE_STN 2019");
    } else if (a == 2020 || a == 2021) {
        // One code of the year's list serves as the mark that the list was loaded. While it is
        // absent, or short codes remain, the whole list is written again; rows already there are
        // updated by key, not duplicated.
        const QString marca = a == 2020 ? QStringLiteral("1.214.2100") : QStringLiteral("1.129.0040");
        if (vazia(curtos) && !vazia(QStringLiteral("SELECT * FROM FONTE_STN WHERE FONTE_STN = '%1'").arg(marca)))
            return;
        alongaCurtos();
        lista = QStringLiteral("FONTE_STN %1").arg(a);
    } else if (a >= 2022) {
        // From 2022 on the mark is itself a five-character code, so short codes are neither tested
        // nor lengthened here: alongaCurtos would turn "9.711" into "9.711.0000" and the mark
        // would not be found again.
        if (!vazia(QStringLiteral("SELECT * FROM FONTE_STN WHERE FONTE_STN = '9.711'")))
            return;
        lista = QStringLiteral("FONTE_STN 2022+");
    } else {
        // Exercises before 2019 leave FONTE_STN untouched.
        return;
    }
    for (const LinhaCatalogo &l : ListaCatalogo(QStringLiteral("stn"), lista))
        linha([&] { GRAVA_FONTE_STN(l.value(0), l.value(1), l.value(2)); });
}

// Confines a failure to its section: the error is shown and kept in c.vErros, and the caller goes
// on with the next one. The message is built before the section runs, so it must not depend on
// what the section does.
template <typename F> void AtualizadorFontes::guarda(const QString &mensagem, F &&secao)
{
    try {
        secao();
    } catch (const std::exception &e) {
        c.vErros = mensagem % mensagemDe(e);
        AvisoDlg(c.vErros, Dlg::Error);
    }
}

// The end of the messages that name the exercise: "! ", two line breaks, "ERRO:".
QString AtualizadorFontes::cauda(const QString &inicio) const
{
    return inicio % c.Mexer % QStringLiteral("! ") % CR % CR % QStringLiteral("ERRO:");
}

// The states written in guarda fail on their own. The ones called bare let an exception climb to
// executa, which ends the run there, so the states listed after them are not reached. The order of
// the calls therefore matters when one fails.
void AtualizadorFontes::estados()
{
    const QString problemas = QStringLiteral("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO ");
    const QString sagres = problemas + QStringLiteral("de acordo com o SAGRES ");
    CE();
    RN();
    RR();
    PB();
    guarda(cauda(sagres), [this] { PI(); });
    guarda(cauda(problemas + QStringLiteral("de acordo com o SICAP ")), [this] { TO(); });
    guarda(cauda(sagres), [this] { SE(); });
    BA();
    AL();
    guarda(cauda(problemas + QStringLiteral("e CODIGO DE APLICAÇÃO de acordo com o TRESKA ")), [this] { SP(); });
    guarda(problemas % QStringLiteral("de acordo com o ECONTAS ! ") % CR % CR % QStringLiteral("ERRO:"), [this] { PA(); });
    guarda(problemas % QStringLiteral("de acordo com o SAGRES ! ") % CR % CR % QStringLiteral("ERRO:"), [this] { PE(); });
    guarda(problemas % QStringLiteral("e CODIGO DE APLICAÇÃO de acordo com o SICOM! ") % CR % CR % QStringLiteral("ERRO:"),
        [this] { MG(); });
    guarda(problemas % QStringLiteral("e CODIGO DE APLICAÇÃO de acordo com o SIGAP! ") % CR % CR % QStringLiteral("ERRO:"),
        [this] { RO(); });
    GO();
    guarda(problemas
            % QStringLiteral("de acordo com a tabela do TCE-MA em conformidade com PORTARIA Nº 1107, DE 05 DE SETEMBRO DE 2018!")
            % CR % CR % QStringLiteral("ERRO:"),
        [this] { MA(); });
    guarda(QStringLiteral("Ocorreram problemas na atualização das tabelas de FONTE E DESTINAÇÃO DE RECURSOS conforme a tabela do APLIC.")
            % CR % QStringLiteral("Erro: "),
        [this] { MT(); });
    guarda(QStringLiteral("Ocorreram problemas na atualização das tabelas de FONTE/DESTINAÇÃO DE RECURSOS de acordo com a tabela "
                          "disponibilizada pelo SICOM.")
            % CR % QStringLiteral("Erro: "),
        [this] { MS(); });
}

bool AtualizadorFontes::vazia(const QString &sql)
{
    return linhas(sql) == 0;
}

// Zero stands for both an empty result and a zero in the column; just the first row is read.
int AtualizadorFontes::linhas(const QString &sql)
{
    db::Query q(*c.Conexao, sql);
    q.open();
    int n = 0;
    for (; !q.eof(); q.next())
        ++n;
    return n;
}

int AtualizadorFontes::conta(const QString &sql, const QString &coluna)
{
    db::Query q(*c.Conexao, sql);
    q.open();
    return q.eof() ? 0 : q.field(coluna).asInt();
}

void AtualizadorFontes::executa(const QString &sql)
{
    c.Conexao->exec(sql);
}

// The clean-up of application codes may fail on a base that lacks a table; the load goes on.
void AtualizadorFontes::ignorando(const std::function<void()> &passo)
{
    try {
        passo();
    } catch (const std::exception &) {
    }
}

// A failure of one row ends that row only; the list goes on and the last failure is kept.
void AtualizadorFontes::linha(const std::function<void()> &escrita)
{
    try {
        escrita();
    } catch (const std::exception &e) {
        c.vErros = QStringLiteral("Erro :") + mensagemDe(e);
    }
}

// An empty text is marked mantem: an existing row keeps the text it has, while a new row still
// receives the column. A catalogue line without a name thus cannot wipe a name already stored.
AtualizadorFontes::Coluna AtualizadorFontes::texto(const QString &nome, const QString &valor)
{
    return { nome, valor, valor.isEmpty() };
}

// Every look-up is exact on the key; a probe list never touches a row that exists.
void AtualizadorFontes::escreve(const QString &tabela, const Colunas &chave, const Colunas &colunas, Modo modo)
{
    QVariantMap valores;
    QStringList onde;
    for (const Coluna &k : chave) {
        onde << k.nome + QStringLiteral(" = :") + k.nome;
        valores.insert(k.nome, k.valor);
    }
    const QString filtro = onde.join(QStringLiteral(" AND "));
    // COUNT(*) gives exactly one row even when nothing matches, so no eof test is needed. The
    // column has no alias, hence its name is taken from the field definitions.
    db::Query q(*c.Conexao, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabela, filtro));
    q.bindAll(valores);
    q.open();
    const bool existe = q.field(q.fieldDefs().first().name).asInt() > 0;
    q.close();
    if (existe) {
        if (modo == Modo::Sonda)
            return;
        QStringList sets;
        for (const Coluna &col : colunas)
            if (!col.mantem) {
                // The N_ prefix keeps the new value apart from the key value in the filter. A
                // column that is both key and data gives "SET X = :N_X WHERE X = :X", with two
                // separate parameters.
                sets << col.nome + QStringLiteral(" = :N_") + col.nome;
                valores.insert(QStringLiteral("N_") + col.nome, col.valor);
            }
        // With all columns marked mantem there is nothing to set, and an UPDATE with an empty SET
        // list would be invalid SQL.
        if (!sets.isEmpty())
            c.Conexao->exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(tabela, sets.join(QStringLiteral(", ")), filtro), valores);
        return;
    }
    QStringList nomes;
    QStringList marcas;
    QVariantMap novos;
    for (const Coluna &k : chave) {
        nomes << k.nome;
        marcas << QLatin1Char(':') + k.nome;
        novos.insert(k.nome, k.valor);
    }
    for (const Coluna &col : colunas) {
        // A column already named by the key is skipped, as an INSERT may not list it twice; the
        // key's value wins.
        if (nomes.contains(col.nome))
            continue;
        nomes << col.nome;
        marcas << QStringLiteral(":N_") + col.nome;
        novos.insert(QStringLiteral("N_") + col.nome, col.valor);
    }
    c.Conexao->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(tabela, nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
        novos);
}

void AtualizadorFontes::GRAVA_FONTE_STN(const QString &codigo, const QString &nome, const QString &funcao)
{
    Colunas colunas { texto(QStringLiteral("NOME"), nome) };
    // A blank function is left out of the statement altogether, so an update does not touch the
    // stored one and an insert leaves it to the table's default.
    if (!Trim(funcao).isEmpty())
        colunas.push_back({ QStringLiteral("FUNCAO"), funcao });
    escreve(QStringLiteral("FONTE_STN"), { { QStringLiteral("FONTE_STN"), codigo } }, colunas, Modo::Inteira);
}

void AtualizadorFontes::GRAVA_FONGRUPO(const QString &grupo, const QString &tipo, const QString &descricao, Modo modo)
{
    escreve(QStringLiteral("FONGRUPO"), { { QStringLiteral("FONGRUPO"), grupo } },
        { texto(QStringLiteral("FONGRUPODESC"), descricao),
            { QStringLiteral("FONTIPO"), Trim(tipo).isEmpty() ? QVariant() : QVariant(tipo) } },
        modo);
}

void AtualizadorFontes::GRAVA_VINCODIGO(const QString &grupo, const QString &codigo, const QString &nome, Modo modo)
{
    escreve(QStringLiteral("VINCODIGO"), { { QStringLiteral("VINGRUPO"), grupo }, { QStringLiteral("VINCODIGO"), codigo } },
        { texto(QStringLiteral("VINCODIGONOME"), nome) }, modo);
}

void AtualizadorFontes::GRAVA_FONINDUSO(const QString &indicador, const QString &descricao, Modo modo)
{
    escreve(QStringLiteral("FONINDUSO"), { { QStringLiteral("FONINDUSO"), indicador } },
        { texto(QStringLiteral("DESCRICAO"), descricao) }, modo);
}

void AtualizadorFontes::GRAVA_FONCODIGO(const QString &codigo, const QString &tipo, const QString &descricao,
    const QString &vinculado, Modo modo)
{
    escreve(QStringLiteral("FONCODIGO"), { { QStringLiteral("FONCODIGO"), codigo } },
        { { QStringLiteral("TIPO"), tipo }, texto(QStringLiteral("FONCODIGODESC"), descricao),
            { QStringLiteral("VINCULADO"), vinculado } },
        modo);
}

// The look-up is numeric ("0", "0000" and "000000" are one row); the code is written as listed.
void AtualizadorFontes::GRAVA_FONRO(const QString &codigo, const QString &descricao, Modo modo)
{
    // This writer does not use escreve because that one compares the key as the text given: with
    // "0" stored, a listed "0000" would be taken for a new code. Here both become 0 and the stored
    // row is found, keeping its own spelling.
    const qint64 valor = StrToInt64(codigo);
    db::Query q(*c.Conexao, QStringLiteral("SELECT COUNT(*) FROM FONRO WHERE FONRO = :K"));
    q.bind(QStringLiteral("K"), valor);
    q.open();
    const bool existe = q.field(q.fieldDefs().first().name).asInt() > 0;
    q.close();
    if (existe) {
        if (modo == Modo::Inteira && !descricao.isEmpty())
            c.Conexao->exec(QStringLiteral("UPDATE FONRO SET DESCRICAO = :D WHERE FONRO = :K"),
                { { QStringLiteral("D"), descricao }, { QStringLiteral("K"), valor } });
        return;
    }
    c.Conexao->exec(QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO) VALUES (:F, :D)"),
        { { QStringLiteral("F"), codigo }, { QStringLiteral("D"), descricao } });
}

// Group and code as three digits ("1" is "001", no code is "000"); a code without own name or
// detail takes the group's name.
void AtualizadorFontes::GRAVA_VINCULO(const QString &grupo_, const QString &nomeGrupo, const QString &nomeCodigo,
    const QString &codigo_, const QString &detalhe)
{
    // Converted once for both writes, so the code's row points to exactly the group number written
    // just before it.
    const QString grupo = digitos(grupo_, 3);
    linha([&] {
        escreve(QStringLiteral("VINGRUPO"), { { QStringLiteral("VINGRUPO"), grupo } },
            { texto(QStringLiteral("VINGRUPONOME"), nomeGrupo) }, Modo::Inteira);
    });
    // A separate linha, so a failure on the group's row does not stop the code from being tried.
    // With group "1", group name "Saúde" and the rest blank, the row is 001/000 with "Saúde" as
    // name and as detail. PADRAO 'S' is what apagaVinculosSemUso(true) looks for.
    linha([&] {
        const QString codigo = Trim(codigo_).isEmpty() ? QStringLiteral("000") : digitos(codigo_, 3);
        const QString nome = Trim(nomeCodigo).isEmpty() ? nomeGrupo : nomeCodigo;
        escreve(QStringLiteral("VINCODIGO"), { { QStringLiteral("VINGRUPO"), grupo }, { QStringLiteral("VINCODIGO"), codigo } },
            { texto(QStringLiteral("VINCODIGONOME"), nome),
                texto(QStringLiteral("DETALHAMENTO"), Trim(detalhe).isEmpty() ? nome : detalhe),
                { QStringLiteral("PADRAO"), QStringLiteral("S") } },
            Modo::Inteira);
    });
}

// Cells missing at the end of a row read as empty texts through value(). A new table needs a
// branch here and its cell count in grava; without the branch each of its rows throws, and linha
// records that in c.vErros.
void AtualizadorFontes::gravaLinha(const QString &tabela, const QStringList &l, Modo modo)
{
    if (tabela == QLatin1String("FONINDUSO"))
        GRAVA_FONINDUSO(l.value(0), l.value(1), modo);
    else if (tabela == QLatin1String("FONGRUPO"))
        GRAVA_FONGRUPO(l.value(0), l.value(1), l.value(2), modo);
    else if (tabela == QLatin1String("FONCODIGO"))
        GRAVA_FONCODIGO(l.value(0), l.value(1), l.value(2), l.value(3), modo);
    else if (tabela == QLatin1String("FONRO"))
        GRAVA_FONRO(l.value(0), l.value(1), modo);
    else if (tabela == QLatin1String("VINCODIGO"))
        GRAVA_VINCODIGO(l.value(0), l.value(1), l.value(2), modo);
    else
        throw std::logic_error("tabela sem gravação no catálogo: " + tabela.toStdString());
}

// A list is named "<state> <years> <table>[-<part>]"; its file is the state's. A row may end with
// the exercises it is written in ("2016+" from 2016, "ate2015" up to 2015).
void AtualizadorFontes::grava(const QString &lista, Modo modo)
{
    // In a name such as "XX 2016+ FONCODIGO-2" the third word is "FONCODIGO-2", and the part
    // before the hyphen is the table.
    const QString tabela = lista.section(QLatin1Char(' '), 2, 2).section(QLatin1Char('-'), 0, 0);
    // The number of cells gravaLinha reads for the table, which is also the index of the optional
    // years cell: FONCODIGO uses 0 to 3, so its years stand at 4. The two must change together, or
    // a data cell would be read as years.
    const qsizetype largura = tabela == QLatin1String("FONCODIGO") ? 4 : tabela == QLatin1String("FONINDUSO") || tabela == QLatin1String("FONRO") ? 2 : 3;
    for (const LinhaCatalogo &l : ListaCatalogo(uf().toLower(), lista)) {
        const QString anos = l.value(largura);
        // Both limits are inclusive: "2016+" skips 2015 and writes 2016, "ate2015" writes 2015 and
        // skips 2016. An absent cell passes both tests, so the row is written in every exercise.
        if (anos.endsWith(QLatin1Char('+')) && ano() < anos.chopped(1).toInt())
            continue;
        if (anos.startsWith(QLatin1String("ate")) && ano() > anos.mid(3).toInt())
            continue;
        linha([&] { gravaLinha(tabela, l, modo); });
    }
}

void AtualizadorFontes::gravaVinculos(const QString &lista)
{
    for (const LinhaCatalogo &l : ListaCatalogo(uf().toLower(), lista))
        GRAVA_VINCULO(l.value(0), l.value(1), l.value(2), l.value(3), l.value(4));
}

// The name serves as table and as key column alike, so this fits tables whose code column bears
// the table's name.
void AtualizadorFontes::apagaSemUso(const QString &coluna)
{
    executa(QStringLiteral("DELETE FROM %1 T WHERE %2").arg(coluna, semUso(QStringLiteral("T"), { coluna }, usos(coluna))));
}

// The short form takes only the codes the catalogue wrote (PADRAO 'S').
void AtualizadorFontes::apagaVinculosSemUso(bool soPadrao)
{
    executa(QStringLiteral("DELETE FROM VINCODIGO T WHERE %1%2")
                .arg(semUso(QStringLiteral("T"), { QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO") },
                         usos(QStringLiteral("VINGRUPO"))),
                    soPadrao ? QStringLiteral(" AND T.PADRAO = 'S'") : QString()));
}

// A group that still has a code is kept, so unused codes have to be deleted first for their group
// to go. A group named directly by a using table stays even with no code left.
void AtualizadorFontes::apagaGruposSemVinculo()
{
    executa(QStringLiteral("DELETE FROM VINGRUPO T WHERE NOT EXISTS (SELECT 1 FROM VINCODIGO U WHERE U.VINGRUPO = T.VINGRUPO) AND %1")
                .arg(semUso(QStringLiteral("T"), { QStringLiteral("VINGRUPO") }, usos(QStringLiteral("VINGRUPO")))));
}

// Every group takes its own number written with the given digits; a group that is no number
// stops it before any row changes.
void AtualizadorFontes::renumeraGrupos(int largura, bool tipoVazioUm)
{
    struct Troca
    {
        QString de;
        QString para;
        bool tipoUm;
    };
    // All rows are read and all numbers converted before the first UPDATE. This is what makes a
    // group that is no number stop the whole step with nothing changed, and it closes the query
    // before its own table is altered.
    std::vector<Troca> trocas;
    {
        db::Query q(*c.Conexao, QStringLiteral("select * from fongrupo"));
        q.open();
        for (; !q.eof(); q.next()) {
            const QString de = q.field(QStringLiteral("FONGRUPO")).asString();
            const bool tipoUm = tipoVazioUm && q.field(QStringLiteral("FONTIPO")).asString().isEmpty();
            trocas.push_back({ de, digitos(de, largura), tipoUm });
        }
    }
    for (const Troca &t : trocas) {
        // A group already at the right width is still updated when its empty type must become '1'.
        if (t.de == t.para && !t.tipoUm)
            continue;
        // Caught per row so the other groups go on. With "1" and "001" both stored and width 3,
        // changing "1" to "001" meets the existing key; the type travels in the same UPDATE, so it
        // stays unchanged too.
        try {
            c.Conexao->exec(QStringLiteral("UPDATE FONGRUPO SET FONGRUPO = :PARA%1 WHERE FONGRUPO = :DE")
                                .arg(t.tipoUm ? QStringLiteral(", FONTIPO = '1'") : QString()),
                { { QStringLiteral("PARA"), t.para }, { QStringLiteral("DE"), t.de } });
        } catch (const db::Error &) {
            // A group whose new number another one holds already is left as it is.
        }
    }
}
