// The instalment agreements with the pension scheme and their four-monthly movements.
#include "annual/tdmprevidencia.h"

#include "annual/registro.h"
#include "db/connection.h"
#include "db/query.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

#include <stdexcept>

// The zero total given here is the one value that the range rules in CADDPARC_Salvar let through
// for an agreement dated before 2021. ID 0 marks a row that has no stored key yet.
bool TDMPrevidencia::CADDPARC_Inserir(QString &FMsg, int &FTMsg)
{
    return inserir(CdsCADDParc, &TDMPrevidencia::AbreCadDParc,
        {{QStringLiteral("ID"), 0}, {QStringLiteral("VLRPARC"), 0.0}, {QStringLiteral("EMPRESA"), AEmpresa}}, FMsg, FTMsg);
}

bool TDMPrevidencia::CADDPARC_Alterar(QString &FMsg, int &FTMsg)
{
    return alterar(CdsCADDParc, FMsg, FTMsg);
}

bool TDMPrevidencia::CADDPARC_Excluir(QString &FMsg, int &FTMsg)
{
    return excluir({&CdsCADDParc}, CdsCADDParc, &TDMPrevidencia::AbreCadDParc, FMsg, FTMsg);
}

// Both message arguments are left unnamed because cancelling reports nothing; the caller's values
// stay as they were.
bool TDMPrevidencia::CADDPARC_Cancelar(QString &, int &)
{
    return cancelar(CdsCADDParc);
}

// Checks the open agreement field by field and stops at the first rule broken, with the message in
// FMsg and false as the result. The order matters: presence is tested before value, so the later
// conversions to number and date work on a filled field.
bool TDMPrevidencia::CADDPARC_Salvar(QString &FMsg, int &FTMsg)
{
    try {
        // Set once here so that each refused rule below goes out as a warning without naming the
        // type again.
        FTMsg = Dlg::Warning;
        const db::DataSet &d = CdsCADDParc;
        // Returning false from the lambda lets a rule set its message and leave the method in one
        // statement.
        auto falha = [&](const QString &m) {
            FMsg = m;
            return false;
        };
        // FCampoFoco is set before its rule is tested, so on a refusal it already names the field
        // the user has to correct. After a full pass it is left on OBS.
        auto foco = [&](const char *c) { FCampoFoco = QString::fromLatin1(c); };
        // A date counts as missing when it is null and also when its text is a blank date, so a
        // null test alone would let an unfilled date through.
        auto dataVazia = [&](const char *c) {
            const db::Field f = d.field(QString::fromLatin1(c));
            return f.isNull() || DataEmBranco(f.asString());
        };
        foco("MESENVIO");
        if (Vazio(d, QStringLiteral("MESENVIO")))
            return falha(QStringLiteral("Período de envio deve ser informado!!!"));
        foco("EMPRESA");
        if (Vazio(d, QStringLiteral("EMPRESA")))
            return falha(QStringLiteral("Entidade deve ser informada!!!"));
        foco("CODTRESKA");
        if (Vazio(d, QStringLiteral("CODTRESKA")))
            return falha(QStringLiteral("\"Número do Parcelamento\" deve ser informado!!!"));
        foco("CODTRESKA");
        // The smallest number accepted is 1; both 0 and negative numbers stop here, before the
        // duplicate search.
        if (d.field(QStringLiteral("CODTRESKA")).asInt() <= 0)
            return falha(QStringLiteral("\"Número do Parcelamento\" informado é inválido!!!\rNúmero deve ser maior que zero!!!"));
        {
            foco("CODTRESKA");
            // An agreement number may be used once per entity. The row's own id is left out of the
            // search, so saving an edited agreement does not clash with itself. Say entity 1 has
            // number 5 under id 12: editing id 12 finds nothing, while a new row with ID 0 and
            // number 5 finds id 12 and is refused.
            db::Query q(DM->Conexao, QStringLiteral("select first 1 id from adp_caddparc where empresa = :empresa and "
                                                    "codtreska = :codtreska and id <> :id"));
            q.bind(QStringLiteral("empresa"), d.field(QStringLiteral("EMPRESA")).asInt());
            q.bind(QStringLiteral("codtreska"), d.field(QStringLiteral("CODTRESKA")).asInt());
            q.bind(QStringLiteral("id"), d.field(QStringLiteral("ID")).asInt());
            q.open();
            if (!q.eof())
                return falha(QStringLiteral("Número de Parcelamento já informado para a Entidade \"")
                             + d.field(QStringLiteral("EMPRESA")).asString() + QStringLiteral("\" !!!"));
        }
        foco("DTPARC");
        if (dataVazia("DTPARC"))
            return falha(QStringLiteral("\"Data do Parcelamento\" deve ser informada!!!"));
        foco("VLRPARC");
        if (Vazio(d, QStringLiteral("VLRPARC")))
            return falha(QStringLiteral("\"Vlr.Total do Novo Parcelamento\" deve ser informado!!!"));
        // Read once, since the sign test and both year rules below compare the same amount.
        const double valor = Valor2(d, QStringLiteral("VLRPARC"));
        foco("VLRPARC");
        if (valor < 0)
            return falha(QStringLiteral("\"Vlr.Total do Novo Parcelamento\" informado é inválido!!!\rO Valor deve ser maior ou igual a zero!!!"));
        // 2021 is the court's own cut, not the exercise.
        const int ano = d.field(QStringLiteral("DTPARC")).asDate().year();
        // The year of DTPARC decides what total is allowed. An agreement of 10/03/2021 needs more
        // than zero, so 1500.00 passes and 0 is refused; one of 31/12/2020 needs exactly zero, so
        // 0 passes and 1500.00 is refused. Negative totals have already been turned away above.
        foco("VLRPARC");
        if (ano >= 2021 && valor == 0)
            return falha(QStringLiteral("\"Vlr.Total do Novo Parcelamento\" informado é inválido!!!\rO Valor deve ser maior que zero para parcelamentos do exercício!!!"));
        foco("VLRPARC");
        if (ano < 2021 && valor != 0)
            return falha(QStringLiteral("\"Vlr.Total do Novo Parcelamento\" informado é inválido!!!\rO Valor deve ser zero para parcelamentos de exercício anterior!!!"));
        foco("DTPARCVENC");
        if (dataVazia("DTPARCVENC"))
            return falha(QStringLiteral("\"Data de Vencimento da 1ª Parcela\" deve ser informada!!!"));
        foco("QTDPARC");
        if (Vazio(d, QStringLiteral("QTDPARC")))
            return falha(QStringLiteral("\"Quantidade de Parcelas\" deve ser informada!!!"));
        foco("QTDPARC");
        if (d.field(QStringLiteral("QTDPARC")).asInt() <= 0)
            return falha(QStringLiteral("\"Quantidade de Parcelas\" informada é inválida!!!\rQuantidade deve ser maior que zero!!!"));
        foco("OBS");
        // The remark is optional: empty passes, two characters are refused and three are enough.
        if (!Vazio(d, QStringLiteral("OBS")) && d.field(QStringLiteral("OBS")).asString().size() < 3)
            return falha(QStringLiteral("O campo Observação quando informado deve obter pelo menos 3 caracteres!!!"));
        if (!grava({&CdsCADDParc}, FMsg, FTMsg))
            return false;
        // Reloading comes after a successful write; when grava fails, the method leaves before it,
        // and no reload is asked for here.
        AbreCadDParc();
        return true;
    } catch (const std::exception &e) {
        return erro(e, FMsg, FTMsg, true);
    }
}

// Copies the entity's agreements from the previous exercise's database into the current one,
// skipping those already there. The result is false on every path, success included, so the
// outcome has to be read from FTMsg and FMsg.
bool TDMPrevidencia::CADDPARC_ImportaAnoAnt(QString &FMsg, int &FTMsg)
{
    // The previous database is found by its year: for exercise 2024 the name becomes PLAV2023.FDB.
    const QString arquivo = QStringLiteral("PLAV%1.FDB").arg(RetornaExercicio().toInt() - 1);
    try {
        if (!DM->TestaBaseDados(arquivo, QStringLiteral("BA"))) {
            FMsg = QStringLiteral("Não foi possível conectar com o Banco de Dados do Exercício Anterior!!!");
            FTMsg = Dlg::Warning;
        } else {
            DM->AbreConexao(DM->ConexaoAnt);
            CdsAuxAnt.close();
            CdsAuxAnt.setCommandText(QStringLiteral("select id, codtreska, empresa, dtparc, dtparcvenc, qtdparc, obs, "
                                                    "mesenvio from adp_caddparc where empresa = :empresa"));
            CdsAuxAnt.setParam(QStringLiteral("empresa"), AEmpresa);
            CdsAuxAnt.open();
            // The target must be open before rows can be appended to it; one that is already open
            // is used as it stands.
            if (!CdsCADDParc.isActive())
                AbreCadDParc();
            for (CdsAuxAnt.first(); !CdsAuxAnt.eof(); CdsAuxAnt.next()) {
                // An agreement whose number and entity already exist in the current database is
                // passed over, so a second import does not add the same agreements again or
                // overwrite edits made since the first.
                db::Query q(DM->Conexao, QStringLiteral("select first 1 id from adp_caddparc where codtreska = :codtreska "
                                                        "and empresa = :empresa"));
                q.bind(QStringLiteral("codtreska"), CdsAuxAnt.value(QStringLiteral("CODTRESKA")));
                q.bind(QStringLiteral("empresa"), CdsAuxAnt.value(QStringLiteral("EMPRESA")));
                q.open();
                if (!q.eof())
                    continue;
                CdsCADDParc.append();
                // The old id is not carried over, as keys belong to their own database. The row
                // starts with 0, like one begun in CADDPARC_Inserir.
                CdsCADDParc.setValue(QStringLiteral("ID"), 0);
                // The names in this list must also be in the select above, because the values are
                // read from its rows by name.
                for (const char *c : {"CODTRESKA", "EMPRESA", "DTPARC", "DTPARCVENC", "QTDPARC", "OBS", "MESENVIO"})
                    CdsCADDParc.setValue(QString::fromLatin1(c), CdsAuxAnt.value(QString::fromLatin1(c)));
                // Posting only keeps the row in the data set; nothing reaches the database until
                // applyUpdates below.
                CdsCADDParc.post();
            }
            IniciaTransacao();
            // With no pending rows the failure count is 0, so an import that finds nothing new
            // still ends as a success. A single failed row makes the count non-zero and rolls back
            // the whole batch, so the agreements go in together or not at all.
            const int falhas = CdsCADDParc.changeCount() > 0 ? CdsCADDParc.applyUpdates(-1, true) : 0;
            if (falhas == 0) {
                ConfirmaTransacao();
                FMsg = QStringLiteral("Importação efetuada com sucesso!!!");
                FTMsg = Dlg::Information;
            } else {
                CancelaTransacao();
                FMsg = QStringLiteral("Erro ao efetuar a importação!!!");
                FTMsg = Dlg::Error;
            }
            AbreCadDParc();
        }
    } catch (const std::exception &e) {
        // The result of erro is not needed, since the method returns false anyway; the call is
        // made for the message and its type.
        erro(e, FMsg, FTMsg, true);
        AbreCadDParc();
    }
    // The closing stands after the catch so that the previous year's data set and connection are
    // released after a success, a refusal or an exception alike.
    CdsAuxAnt.close();
    DM->ConexaoAnt.close();
    return false;
}

// Starts a movement and then empties the instalment set. If the movement cannot be started, the
// instalments on screen are left untouched.
bool TDMPrevidencia::MOVDPARC_Inserir(QString &FMsg, int &FTMsg)
{
    if (!inserir(CdsMovDParc, &TDMPrevidencia::AbreMovDParc, {{QStringLiteral("ID"), 0}, {QStringLiteral("CODTRESKA"), 0}},
            FMsg, FTMsg))
        return false;
    try {
        CdsMovDParc_Det.close();
        // The id matches the ID 0 of the new movement, so the set no longer holds the instalments
        // of the movement shown before.
        CdsMovDParc_Det.setParam(QStringLiteral("id"), 0);
        CdsMovDParc_Det.open();
        return true;
    } catch (const std::exception &e) {
        return erro(e, FMsg, FTMsg, false);
    }
}

bool TDMPrevidencia::MOVDPARC_Alterar(QString &FMsg, int &FTMsg)
{
    return alterar(CdsMovDParc, FMsg, FTMsg);
}

bool TDMPrevidencia::MOVDPARC_Excluir(QString &FMsg, int &FTMsg)
{
    // The paid instalments go with their movement, so none is left pointing at a deleted one.
    const bool ok = excluir({&CdsMovDParc_Det, &CdsMovDParc}, CdsMovDParc, &TDMPrevidencia::AbreMovDParc, FMsg, FTMsg);
    if (ok)
        AbreMovDParc();
    return ok;
}

// Unlike CADDPARC_Cancelar, two data sets may be in edit here. The instalment is cancelled before
// its movement, then the transaction is dropped and the movements are read again. The result is
// true and the message arguments are not touched.
bool TDMPrevidencia::MOVDPARC_Cancelar(QString &, int &)
{
    if (Pendente(CdsMovDParc_Det))
        CdsMovDParc_Det.cancel();
    if (Pendente(CdsMovDParc))
        CdsMovDParc.cancel();
    CancelaTransacao();
    AbreMovDParc();
    return true;
}

// Makes sure the movement has a row for the given instalment and leaves the cursor on it. Asking
// for number 3 twice gives one row, and the second call also returns true. The row is written to
// the database later, by MOVDPARC_Salvar.
bool TDMPrevidencia::MOVDPARC_InserirParcela(QString &FMsg, int &FTMsg, int FParcela)
{
    try {
        CdsMovDParc_Det.setIndexFieldNames(QStringLiteral("NPARC"));
        if (FParcela <= 0) {
            FMsg = QStringLiteral("Número da Parcela informada é inválido!!!");
            FTMsg = Dlg::Warning;
            return false;
        }
        if (CdsMovDParc_Det.locate(QStringLiteral("NPARC"), FParcela))
            return true;
        CdsMovDParc_Det.append();
        CdsMovDParc_Det.setValue(QStringLiteral("ID"), 0);
        // For a movement that is not saved yet this is 0, because its real key is drawn only when
        // MOVDPARC_Salvar applies it.
        CdsMovDParc_Det.setValue(QStringLiteral("ID_MOVDPARC"), CdsMovDParc.field(QStringLiteral("ID")).asInt());
        CdsMovDParc_Det.setValue(QStringLiteral("NPARC"), FParcela);
        CdsMovDParc_Det.post();
        return true;
    } catch (const std::exception &e) {
        FMsg = QStringLiteral("Erro ao inserir a Parcela!!!") + TextoErroUsuario(e);
        FTMsg = Dlg::Error;
        return false;
    }
}

// Removes the row under the cursor, so the caller must have placed the cursor on the right
// instalment first.
bool TDMPrevidencia::MOVDPARC_ExcluirParcela(QString &FMsg, int &FTMsg)
{
    try {
        if (CdsMovDParc_Det.isEmpty()) {
            FMsg = QStringLiteral("Não há registros para excluir!!!");
            FTMsg = Dlg::Warning;
            return false;
        }
        CdsMovDParc_Det.remove();
        return true;
    } catch (const std::exception &e) {
        FMsg = QStringLiteral("Erro ao excluir a Parcela!!!") + TextoErroUsuario(e);
        FTMsg = Dlg::Error;
        return false;
    }
}

// Proposes the opening balances of a movement from its agreement and period. False means that
// there is no movement in edit, that no agreement is chosen, or that the balances were set to zero
// because the agreement starts in this exercise. True covers the remaining cases, whether or not a
// value was filled in.
bool TDMPrevidencia::MOVDPARC_BuscaValorSaldoInicial(bool AAltera)
{
    try {
        db::DataSet &m = CdsMovDParc;
        if (!Pendente(m) || Vazio(m, QStringLiteral("IDCADPARC")))
            return false;
        const int acordo = m.field(QStringLiteral("IDCADPARC")).asInt();
        // The year stays 0 when the agreement is not found, which keeps the rule for new
        // agreements below from applying.
        int ano = 0;
        {
            db::Query q(DM->Conexao, QStringLiteral("select dtparc from adp_caddparc where id = :id"));
            q.bind(QStringLiteral("id"), acordo);
            q.open();
            if (!q.eof())
                ano = q.field(0).asDate().year();
        }
        // Without a period there is no earlier one to look up, so the balances stay as they are.
        if (Vazio(m, QStringLiteral("MESREF")))
            return true;
        const QString mes = m.field(QStringLiteral("MESREF")).asString().trimmed();
        // An agreement made in the current exercise has no balance before its first four months.
        // In exercise 2024, one dated 15/02/2024 gets zeros in period 04, while one dated 2022
        // keeps what the user typed.
        if (ano >= RetornaExercicio().toInt() && mes == QLatin1String("04")) {
            m.setValue(QStringLiteral("SLDINICIAL"), 0.0);
            m.setValue(QStringLiteral("JUR_ATU_MON_ANT"), 0.0);
            return false;
        }
        // Period 04 has no earlier movement to copy from within the exercise, so the lookup is for
        // the later ones, and only when the caller asks for it through AAltera.
        if (mes != QLatin1String("04") && AAltera) {
            db::Query q(DM->Conexao, QStringLiteral("select sldfinal, jur_atu_mon_sld from adp_movdparc where "
                                                    "idcadparc = :id and mesref = :mes"));
            q.bind(QStringLiteral("id"), acordo);
            // Each period opens with the closing figures of the one before: 08 reads 04, and 12
            // reads 08.
            q.bind(QStringLiteral("mes"), mes == QLatin1String("08") ? QStringLiteral("04") : QStringLiteral("08"));
            q.open();
            if (!q.eof()) {
                // Only a zero is replaced, so a balance already typed is kept. If 04 closed at
                // 950.00, an empty opening balance in 08 becomes 950.00, but a typed 900.00 stays.
                if (Valor2(m, QStringLiteral("SLDINICIAL")) == 0)
                    m.setValue(QStringLiteral("SLDINICIAL"), Arredonda(q.field(0).asDouble(), 2));
                if (Valor2(m, QStringLiteral("JUR_ATU_MON_ANT")) == 0)
                    m.setValue(QStringLiteral("JUR_ATU_MON_ANT"), Arredonda(q.field(1).asDouble(), 2));
            }
        }
        return true;
    } catch (const std::exception &e) {
        // There is no message argument to fill here, so a failure goes to the caller as an
        // exception with the text ready for the user; callers must be prepared to catch it.
        throw std::runtime_error((QStringLiteral("Erro: ") + TextoErroUsuario(e)).toStdString());
    }
}

// Runs the amounts through one table of rules, then writes the movement together with its
// instalments. As in CADDPARC_Salvar, the first rule broken ends the method and FCampoFoco names
// its field.
bool TDMPrevidencia::MOVDPARC_Salvar(QString &FMsg, int &FTMsg)
{
    // One amount column with its two messages, for a missing and for a negative value. A null
    // campo is a marker for the instalment check, not a column.
    struct Coluna
    {
        const char *campo;
        const char *vazio;
        const char *invalido;
    };
    // The order of the rows is the order of the checks, and so decides which message comes first.
    // The null row must stay after TOTRECEB, because the instalment check relies on that amount
    // being filled and not negative.
    static const Coluna colunas[] = {
        {"SLDINICIAL", "\"Saldo Anterior (Principal)\" deve ser informado!!!", "\"Saldo Anterior (Principal)\" informado é inválido!!!"},
        {"JUR_ATU_MON_ANT", "\"Juros e Atualização Monetária relativos ao Saldo Anterior\" deve ser informado!!!",
            "\"Juros e Atualização Monetária relativos ao Saldo Anterior\" informado é inválido!!!"},
        {"TOTAPREV", "\"Valor Previsto no Quadrimestre (Principal)\" deve ser informado!!!",
            "\"Valor Previsto no Quadrimestre (Principal)\" informado é inválido!!!"},
        {"JUR_ATU_MON_PREV", "\"Juros e Atualização Monetária Previstos para Recebimento no Quadrimestre\" deve ser informado!!!",
            "\"Juros e Atualização Monetária Previstos para Recebimento no Quadrimestre\" informado é inválido!!!"},
        {"TOTRECEB", "\"Valor Recebido no Quadrimestre (Principal)\" deve ser informado!!!",
            "\"Valor Recebido no Quadrimestre (Principal)\" informado é inválido!!!"},
        {nullptr, nullptr, nullptr}, // the paid instalments
        {"JUR_ATU_MON_REC", "\"Juros e Atualização Monetária Recebidos no Quadrimestre\" deve ser informado!!!",
            "\"Juros e Atualização Monetária Recebidos no Quadrimestre\" informado é inválido!!!"},
        {"JUROS_MULTA_REC", "\"Juros e Multa em caso de Mora Recebidos no Quadrimestre\" deve ser informado!!!",
            "\"Juros e Multa em caso de Mora Recebidos no Quadrimestre\" informado é inválido!!!"},
        {"SLDFINAL", "\"Saldo Final do Parcelamento no Quadrimestre (Principal)\" deve ser informado!!!",
            "\"Saldo Final do Parcelamento no Quadrimestre (Principal)\" informado é inválido!!!"},
        {"JUR_ATU_MON_SLD", "\"Juros e Atualização Monetária relativos ao Saldo do Parcelamento\" deve ser informado!!!",
            "\"Juros e Atualização Monetária relativos ao Saldo do Parcelamento\" informado é inválido!!!"},
    };
    try {
        FTMsg = Dlg::Warning;
        const db::DataSet &m = CdsMovDParc;
        FCampoFoco = QStringLiteral("MESREF");
        if (Vazio(m, QStringLiteral("MESREF"))) {
            FMsg = QStringLiteral("Período de envio deve ser informado!!!");
            return false;
        }
        FCampoFoco = QStringLiteral("IDCADPARC");
        if (Vazio(m, QStringLiteral("IDCADPARC"))) {
            FMsg = QStringLiteral("\"Número do Parcelamento\" deve ser informado!!!");
            return false;
        }
        for (const Coluna &c : colunas) {
            // The marker has to be recognised before campo is used as a field name further down.
            if (!c.campo) {
                FCampoFoco = QStringLiteral("TOTRECEB");
                const double recebido = Valor2(m, QStringLiteral("TOTRECEB"));
                const bool semParcelas = CdsMovDParc_Det.isEmpty();
                // Money received and paid instalments must come together: 500.00 without
                // instalments is refused, and so is 0 with two instalments. 500.00 with one
                // instalment passes, as does 0 with none.
                if (recebido > 0 && semParcelas) {
                    FMsg = QStringLiteral("Não foram informadas parcelas referente ao Recebimento do Parcelamento!!!");
                    return false;
                }
                if (recebido == 0 && !semParcelas) {
                    FMsg = QStringLiteral("Foram informados parcelas de Recebimento, mais não foi informado o valor do Recebimento!!!");
                    return false;
                }
                continue;
            }
            const QString campo = QString::fromLatin1(c.campo);
            FCampoFoco = campo;
            if (Vazio(m, campo)) {
                FMsg = QString::fromUtf8(c.vazio);
                return false;
            }
            // Zero is a valid amount in these columns; only negative ones are refused.
            if (Valor2(m, campo) < 0) {
                FMsg = QString::fromUtf8(c.invalido);
                return false;
            }
        }
        FCampoFoco = QStringLiteral("OBS");
        if (!Vazio(m, QStringLiteral("OBS")) && m.field(QStringLiteral("OBS")).asString().size() < 3) {
            FMsg = QStringLiteral("O campo Observação quando informado deve obter pelo menos 3 caracteres!!!");
            return false;
        }
        // The instalment rows go in under the movement's key, drawn when the movement is applied.
        FPK = m.field(QStringLiteral("ID")).asInt();
        // The movement is listed first because the instalments need its key. Deleting uses the
        // opposite order, in MOVDPARC_Excluir.
        if (!grava({&CdsMovDParc, &CdsMovDParc_Det}, FMsg, FTMsg))
            return false;
        AbreMovDParc();
        return true;
    } catch (const std::exception &e) {
        return erro(e, FMsg, FTMsg, true);
    }
}
