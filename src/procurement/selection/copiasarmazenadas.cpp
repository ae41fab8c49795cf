/*
 * Answers two questions about the stored file copies: whether the current user may see them, and
 * which rows belong to one record. The permission check reads the user's row in SENHA, while the
 * opening looks its record kind up in a fixed table that decides the SQL text and the parameters
 * bound to it. Neither function calls the other, so a caller has to ask for permission before it
 * opens the data set.
 */
#include "procurement/selection/copiasarmazenadas.h"

#include "db/query.h"
#include "shell/clientdataset.h"
#include "shell/configuracao.h"
#include "shell/servicosbanco.h"

using namespace Qt::StringLiterals;

bool PodeVerCopiasArmazenadas(db::Connection &conexao)
{
    const QString codigo = UsuarioCodigo.trimmed();
    // A blank code is refused before the database is asked.
    if (codigo.isEmpty())
        return false;
    db::Query q(conexao, u"SELECT CODIGO, LOGIN FROM SENHA WHERE CODIGO = :CODIGO"_s);
    q.bind(u"CODIGO"_s, codigo);
    q.open();
    if (q.eof())
        return false;
    return q.field(1).asString().trimmed().startsWith(u'@')
        || q.field(0).asString().trimmed().toUpper() == CodigoUsuarioEspecial().toUpper();
}

void AbreCopiasArmazenadas(ClientDataSet &CdsVer, const QString &TPARQ, QString CHAVE1, QString CHAVE2, QString CHAVE3)
{
    // The parameters are taken by value, so replacing a blank key leaves the caller's strings as
    // they were.
    for (QString *chave : {&CHAVE1, &CHAVE2, &CHAVE3})
        if (chave->trimmed().isEmpty())
            *chave = u"-1"_s;
    struct Tipo
    {
        const char16_t *tparq;
        const char16_t *tabela;
        // How many of the three keys the kind uses: 1 binds CHAVE, 2 adds CHAVE2 and 3 adds CHAVE3
        // too. The SQL text and the setParam calls below test the same number and must stay in
        // step.
        int chaves;
        bool ordena;
    };
    static const Tipo tipos[] = {{u"LICITACAO", u"CADLICITACAO", 1, false}, {u"AJUSTE", u"AJUSTE_TRESKA", 1, true},
        {u"ADITIVO", u"CONTRATOSADITAMENTO", 3, true}, {u"EMPENHO", u"DESPES", 1, true},
        {u"OBRA", u"AJUSTE_TRESKA(OBRA)", 1, true}, {u"EXECUCAO", u"AJUSTE_TRESKA_EXECUCAO", 1, true},
        {u"DOCFISCAL", u"VIEWLIQ", 2, true}, {u"PAGAMENTO", u"DESSUB", 2, true}};
    for (const Tipo &t : tipos) {
        if (TPARQ != QString::fromUtf16(t.tparq))
            continue;
        CdsVer.close();
        QString sql = u"SELECT * FROM TRESKA4_ARQUIVOS WHERE TABELA = :TABELA AND CHAVE = :CHAVE"_s;
        if (t.chaves >= 2)
            sql += u" AND CHAVE2 = :CHAVE2"_s;
        if (t.chaves == 3)
            sql += u" AND CHAVE3 = :CHAVE3"_s;
        if (t.ordena)
            sql += u" ORDER BY DATA, HORA"_s;
        CdsVer.setCommandText(sql);
        CdsVer.setParam(u"TABELA"_s, QString::fromUtf16(t.tabela));
        CdsVer.setParam(u"CHAVE"_s, CHAVE1);
        // The amendment generator stores the amendment's date with points between its parts.
        if (t.chaves >= 2)
            CdsVer.setParam(u"CHAVE2"_s, t.chaves == 3 ? QString(CHAVE2).replace(u'/', u'.') : CHAVE2);
        if (t.chaves == 3)
            CdsVer.setParam(u"CHAVE3"_s, CHAVE3);
        CdsVer.open();
        return;
    }
}
