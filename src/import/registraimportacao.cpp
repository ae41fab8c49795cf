/*
 * Fills the callback slots through which the monthly form and the re-send form open dialogs, so
 * those callers need not build the dialogs themselves. RegistraImportacao only stores lambdas; a
 * form is created on the stack when its slot is called, runs modally and is gone when the call
 * returns. The look-up slots hand back the chosen row's key as a list of values, and an empty list
 * means no choice.
 */
#include "import/registraimportacao.h"

#include "import/tfrmcarregaxml.h"
#include "import/tfrmlocalizaempenho.h"
#include "import/tfrmpesquisasregistros.h"
#include "import/tfrmreenvio.h"
#include "import/tfrmreenvioentidade.h"
#include "shell/tdm.h"
#include "ui/frmpesqconta.h"
#include "ui/frmpesquisavinculo.h"
#include "monthly/generator/construtoresmensais.h"
#include "monthly/generator/tfrmmensais.h"

#include <QComboBox>

void AbreCarregaXML(QWidget *owner, ModoCarga modo)
{
    // The mode flags must be set before exec, since the call returns only once the form has
    // closed; Normal leaves both untouched.
    TFrmCarregaXML form(owner);
    if (modo == ModoCarga::Anterior) {
        form.Tag = 2;
        form.XMLANTERIOR = true;
    } else if (modo == ModoCarga::Cadastros) {
        form.CADASTRO = QStringLiteral("S");
    }
    form.exec();
}

namespace {
// The look-ups of the shared components: the key of the row they leave current after OK.
QVariantList escolha(QDialog &pesquisa, const ClientDataSet &dados, const QStringList &campos)
{
    // OK on a closed or empty result counts as no choice, because there is no current row to read
    // a key from.
    if (pesquisa.exec() != QDialog::Accepted || !dados.isActive() || dados.isEmpty())
        return {};
    // Values follow the order of `campos`, so a two-column key such as CONTRATO, DTLAN comes back
    // in that order.
    QVariantList r;
    for (const QString &c : campos)
        r << dados.value(c);
    return r;
}

// The entity re-send form starts on the month the monthly form has chosen, when its list has it.
void mesDoMensal(QWidget *owner, QComboBox *mes)
{
    // The cast gives null for a null owner or any other kind of form, and the list then keeps its
    // own starting month.
    const auto *mensal = qobject_cast<const Tfrmmensais *>(owner);
    if (!mensal)
        return;
    // With no month chosen the index is -1, which the lower bound rejects.
    const int m = mensal->RzMes->currentIndex();
    if (m >= 0 && m < mes->count())
        mes->setCurrentIndex(m);
}
} // namespace

void RegistraImportacao()
{
    ConstrutoresMensais &c = ConstrutoresMensais::instancia();
    c.CarregaXML = [](QWidget *owner) { AbreCarregaXML(owner); };
    c.CarregaXMLAnterior = [](QWidget *owner) { AbreCarregaXML(owner, ModoCarga::Anterior); };
    TfrmReenvio::PesquisaDoTipo(0) = [](QWidget *owner) {
        TFrmPesqFornecedor f(owner);
        return escolha(f, f.Query1, { QStringLiteral("CODIGO") });
    };
    TfrmReenvio::PesquisaDoTipo(1) = [](QWidget *owner) {
        TfrmPesqContratos f(owner);
        return escolha(f, f.cdsContratos, { QStringLiteral("CODIGO") });
    };
    TfrmReenvio::PesquisaDoTipo(2) = [](QWidget *owner) {
        TFrmlocalizaConvenio f(owner);
        return escolha(f, f.query1, { QStringLiteral("CONVENIO") });
    };
    TfrmReenvio::PesquisaDoTipo(5) = [](QWidget *owner) {
        TfrmlocalizaEmpenho f(owner);
        return escolha(f, f.QUERY1, { QStringLiteral("PKEMP") });
    };
    TfrmReenvio::PesquisaDoTipo(6) = [](QWidget *owner) {
        TFrmLocalizaContratoAditamento f(owner);
        return escolha(f, f.query1, { QStringLiteral("CONTRATO"), QStringLiteral("DTLAN") });
    };
    TfrmReenvio::PesquisaDoTipo(7) = [](QWidget *owner) {
        TFrmlocalizaConvenioAditamento f(owner);
        return escolha(f, f.query1, { QStringLiteral("CONVENIO"), QStringLiteral("DTLAN") });
    };
    // DM is read when the search opens, not at registration, so the data module need only exist by
    // then.
    TfrmReenvio::PesquisaDoTipo(3) = [](QWidget *owner) {
        TFrmPesquisaVinculo f(owner, DM->Conexao);
        return escolha(f, f.cdsLocVinculo, { QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO") });
    };
    TfrmReenvio::PesquisaDoTipo(4) = [](QWidget *owner) {
        TFrmpesqconta f(owner, DM->Conexao);
        return escolha(f, f.cdsLocDescon, { QStringLiteral("CONTA") });
    };
    // The own-register marking starts with month, kind and status all unchosen.
    c.Reenvio = [](QWidget *owner) {
        TfrmReenvio form(owner);
        form.exec();
    };
    c.ReenvioEntidade = [](QWidget *owner) {
        TFrmReenvioEntidade form(owner);
        mesDoMensal(owner, form.RzMes);
        form.exec();
    };
}
