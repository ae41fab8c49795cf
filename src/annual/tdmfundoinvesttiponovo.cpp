/*
 * Lists the investments that have an old classification but no new one, lets the form give each a
 * code, and writes them back together. Abre loads the rows, Define changes the current one in
 * memory only, and Confirma or Cancela ends the work and closes the list. The rows and their
 * pending codes live in CdsTp between these calls, so Abre must come first.
 */
#include "annual/tdmfundoinvesttiponovo.h"

#include "annual/codigosfundo.h"
#include "db/connection.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

TdmFundoInvestTipoNovo::TdmFundoInvestTipoNovo(QObject *parent)
    : TdmBase(parent)
{
    CdsTp.setConnection(DM ? &DM->Conexao : nullptr);
    CdsTp.setCommandText(QStringLiteral("select A.CODFI, A.COD_TCE, A.NOMEFUNDO, A.RENDAFIXA, CAST(")
                         + CaseEnquadramento(EnquadramentosAntigos(), QStringLiteral("A.RENDAFIXA_ANT"))
                         + QStringLiteral(" AS CHAR(121)) AS RENDAFIXA_ANT from TABFUNDOINVEST A where a.rendafixa is null "
                                          "and a.rendafixa_ant is not null order by a.cod_tce"));
    CdsTp.setTableName(QStringLiteral("TABFUNDOINVEST"));
    CdsTp.setKeyFields({QStringLiteral("CODFI")});
    // Only the new code is written: the old code's text is no column.
    CdsTp.setSkipFields({QStringLiteral("RENDAFIXA_ANT"), QStringLiteral("COD_TCE"), QStringLiteral("NOMEFUNDO")});
    CdsTp.usuarioLog = [] { return UsuarioLogin; };
}

void TdmFundoInvestTipoNovo::Abre()
{
    CdsTp.close();
    CdsTp.open();
}

Resposta TdmFundoInvestTipoNovo::Define(const QVariant &codigo)
{
    const bool vazio = !codigo.isValid() || codigo.toString().trimmed().isEmpty();
    if (!vazio) {
        bool ok = false;
        const int c = codigo.toString().trimmed().toInt(&ok);
        // Both limits are accepted: 101 and 125 pass, while 100, 126 and text that is no whole
        // number are refused before the row is touched.
        if (!ok || c < 101 || c > 125)
            return {false, QStringLiteral("Enquadramento inválido para o Treska!!!"), Dlg::Information};
    }
    if (CdsTp.isEmpty())
        return {false, {}, Dlg::Information};
    CdsTp.edit();
    CdsTp.setValue(QStringLiteral("RENDAFIXA"), vazio ? QVariant() : QVariant(codigo.toString().trimmed().toInt()));
    CdsTp.post();
    return {true, {}, Dlg::Information};
}

Resposta TdmFundoInvestTipoNovo::Confirma()
{
    try {
        Posta(CdsTp);
        // The scan moves the cursor, so the row number is kept to bring the user back to the same
        // row when a code is missing.
        const int atual = CdsTp.recNo();
        for (CdsTp.first(); !CdsTp.eof(); CdsTp.next())
            if (Vazio(CdsTp, QStringLiteral("RENDAFIXA"))) {
                CdsTp.setRecNo(atual);
                return {false, QStringLiteral("Existem registros sem a informação do novo Enquadramento!!!"), Dlg::Warning};
            }
        db::Transaction t(DM->Conexao);
        // One refused row is enough to undo the others. The list then stays open with its codes,
        // and the empty message leaves the caller without a text to show.
        if (CdsTp.applyUpdates(-1, true) > 0) {
            DM->Conexao.rollback();
            return {false, {}, Dlg::Warning};
        }
        t.commit();
        CdsTp.mergeChangeLog();
        CdsTp.close();
        return {true, QStringLiteral("Alteração efetuada com sucesso!!!"), Dlg::Information};
    } catch (const std::exception &e) {
        DM->Conexao.rollback();
        return {false, QStringLiteral("Erro ao Gravar!!!\r") + TextoErroUsuario(e), Dlg::Error};
    }
}

void TdmFundoInvestTipoNovo::Cancela()
{
    CdsTp.close();
    DM->Conexao.rollback();
}
