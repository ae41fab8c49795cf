// The loader's expense-category check.
#include "import/tdmcarregaxml.h"

#include "shell/tcadcli.h"
#include "shell/tdm.h"

// Tells whether an expense category may be used. The first call loads the year's table into
// CdsCatec and later calls look it up there. An unknown code is refused. Tipo "S" needs
// permite_restos "S"; other types pass when excluido is "N" or blank, and otherwise also need
// permite_restos "S".
bool TdmCarregaXML::VALIDA_CATEC(const QString &codigo)
{
    if (!CdsCatec) {
        // The chart connection is closed again also when the load fails; the error reaches the caller.
        struct Fecha
        {
            ~Fecha()
            {
                DM->CdsPCasp.close();
                DM->ConexaoPCASP.close();
            }
        } fecha;
        // Opened first, because the query's year comes from exercicio().
        DM->CADCLI->Abre();
        DM->AbreConexao(DM->ConexaoPCASP);
        DM->CdsPCasp.close();
        DM->CdsPCasp.setCommandText(QStringLiteral(
            "select substring(catec from 1 for 8) as catec, tipo, excluido, permite_restos from TABCATEC where uf "
            "= 'SP' and ano = :ANO"));
        DM->CdsPCasp.setParam(QStringLiteral("ANO"), DM->CADCLI->exercicio());
        DM->CdsPCasp.open();
        QHash<QString, Catec> tabela;
        for (DM->CdsPCasp.first(); !DM->CdsPCasp.eof(); DM->CdsPCasp.next()) {
            const auto t = [](const QVariant &v) { return v.toString().trimmed(); };
            // Keys have at most 8 characters; when two rows share one, the later row replaces the
            // earlier.
            tabela.insert(DM->CdsPCasp.value(QStringLiteral("CATEC")).toString(),
                { t(DM->CdsPCasp.value(QStringLiteral("TIPO"))), t(DM->CdsPCasp.value(QStringLiteral("EXCLUIDO"))),
                    t(DM->CdsPCasp.value(QStringLiteral("PERMITE_RESTOS"))) });
        }
        // Stored after the whole read, so a failed load leaves CdsCatec unset and the next call
        // tries again.
        CdsCatec = std::move(tabela);
    }
    const auto c = CdsCatec->constFind(codigo);
    if (c == CdsCatec->constEnd())
        return false;
    if (c->tipo == QLatin1String("S"))
        return c->permiteRestos == QLatin1String("S");
    if (c->excluido == QLatin1String("N") || c->excluido.isEmpty())
        return true;
    return c->permiteRestos == QLatin1String("S");
}
