// The state sections of the catalogue loader: per exercise, which list goes through which writer
// and under which condition. Each section does nothing for a base of another state.
#include "validation/atualizafontes_p.h"

#include "validation/catalogofontes.h"

#include "shell/dialogservice.h"

// Sorts the exercise into three bands: 2019 alone, then the rest up to 2021, which takes in 2018
// and earlier as well as 2020 and 2021, then 2022 onwards. 2019 has to be tested first, because a
// <= 2021 would match it too.
void AtualizadorFontes::CE()
{
    if (uf() != QLatin1String("CE"))
        return;
    const int a = ano();
    if (a == 2019) {
        // No probe stands before this list, so its rows are rewritten on each run, unlike the
        // three below, which wait for a missing key.
        grava(QStringLiteral("CE 2019 FONINDUSO"), Modo::Inteira);
        if (vazia(QStringLiteral("SELECT * FROM VINGRUPO WHERE VINGRUPO = '116'")))
            gravaVinculos(QStringLiteral("CE 2019 VINCULO"));
        // This probe runs after the link list, so it sees any row that list has just added. It is
        // also independent of the one above: a base with group 116 but no code 040 in it skips the
        // links and still gets this list.
        if (vazia(QStringLiteral("SELECT * FROM VINCODIGO WHERE VINGRUPO = '116' AND VINCODIGO = '040' ")))
            grava(QStringLiteral("CE 2019 VINCODIGO"), Modo::Sonda);
        if (vazia(QStringLiteral("SELECT * FROM FONRO WHERE FONRO = 1990000003 ")))
            grava(QStringLiteral("CE 2019 FONRO"), Modo::Sonda);
    } else if (a <= 2021) {
        grava(QStringLiteral("CE ate2021 FONINDUSO"), Modo::Inteira);
        if (vazia(QStringLiteral("SELECT * FROM VINGRUPO WHERE VINGRUPO = '971'")))
            gravaVinculos(QStringLiteral("CE ate2021 VINCULO"));
        if (vazia(QStringLiteral("SELECT * FROM FONRO WHERE FONRO = 1971000000 ")))
            grava(QStringLiteral("CE ate2021 FONRO"), Modo::Sonda);
    } else if (vazia(QStringLiteral("SELECT * FROM FONRO WHERE FONRO = 1500000000"))) {
        // One row stands for the whole list: if 1500000000 is there, nothing is written, even when
        // other listed rows are absent. When the list does run, probe mode leaves rows that
        // already exist untouched.
        grava(QStringLiteral("CE 2022+ FONRO"), Modo::Sonda);
    }
}
// Handles 2019, 2020 and 2021 onwards; an earlier exercise falls through all the branches and
// changes nothing.
void AtualizadorFontes::RN()
{
    if (uf() != QLatin1String("RN"))
        return;
    const int a = ano();
    if (a == 2019) {
        grava(QStringLiteral("RN 2019 FONINDUSO"), Modo::Inteira);
        if (vazia(QStringLiteral("SELECT * FROM VINGRUPO WHERE VINGRUPO = '116'")))
            gravaVinculos(QStringLiteral("RN 2019 VINCULO"));
        if (vazia(QStringLiteral("SELECT * FROM VINCODIGO WHERE VINGRUPO = '116' AND VINCODIGO = '040' ")))
            grava(QStringLiteral("RN 2019 VINCODIGO"), Modo::Sonda);
    } else if (a == 2020) {
        grava(QStringLiteral("RN 2020 FONINDUSO"), Modo::Inteira);
        if (vazia(QStringLiteral("SELECT * FROM VINGRUPO WHERE VINGRUPO = '560'")))
            gravaVinculos(QStringLiteral("RN 2020 VINCULO"));
        // Looks for the pair 214/210, not the group 560 probed above, so either list can run
        // without the other. This one is written whole, so when the pair is missing, the listed
        // rows that do exist are rewritten as well.
        if (vazia(QStringLiteral("SELECT * FROM VINCODIGO WHERE VINGRUPO = '214' AND VINCODIGO = '210' ")))
            grava(QStringLiteral("RN 2020 VINCODIGO"), Modo::Inteira);
    } else if (a >= 2021) {
        // The text must match the catalogue key exactly, as it is pasted into the list name: 2021
        // gives "RN 2021 FONINDUSO", and 2023 gives "RN 2022+ FONINDUSO".
        const QString anos = a == 2021 ? QStringLiteral("2021") : QStringLiteral("2022+");
        for (const char *tabela : { "FONINDUSO", "FONGRUPO", "FONCODIGO" })
            grava(QStringLiteral("RN %1 %2").arg(anos, QLatin1String(tabela)), Modo::Inteira);
    }
}

// After the listed row come the five exercises before this one, free resources.
void AtualizadorFontes::RR()
{
    if (uf() != QLatin1String("RR"))
        return;
    const int a = ano();
    // Shared by 2019, 2020 and 2021: the argument selects the lists, while the year codes come
    // from the exercise itself. That is why 2019 and 2020 can use the same lists and still get
    // different year rows.
    const auto anteriores = [&](const QString &anos) {
        grava(QStringLiteral("RR %1 FONINDUSO").arg(anos), Modo::Inteira);
        grava(QStringLiteral("RR %1 FONRO").arg(anos), Modo::Inteira);
        // Counts back from the exercise, which is itself left out: 2021 writes codes 2020, 2019,
        // 2018, 2017 and 2016. Each row goes through its own call of linha, and whole mode
        // rewrites a year row that already exists.
        for (int n = 1; n <= 5; ++n) {
            const QString codigo = QString::number(a - n);
            linha([&] {
                GRAVA_FONRO(codigo, QStringLiteral("Recursos de ") + codigo + QStringLiteral(" Não Comprometidos (Livres)"),
                    Modo::Inteira);
            });
        }
        grava(QStringLiteral("RR %1 FONGRUPO").arg(anos), Modo::Inteira);
    };
    if (a >= 2022) {
        for (const char *tabela : { "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO" })
            grava(QStringLiteral("RR 2022+ %1").arg(QLatin1String(tabela)), Modo::Inteira);
        gravaVinculos(QStringLiteral("RR 2022+ VINCULO"));
    } else if (a == 2021) {
        anteriores(QStringLiteral("2021"));
    } else if (a == 2019 || a == 2020) {
        anteriores(QStringLiteral("2019-2020"));
    } else if (a == 2018) {
        grava(QStringLiteral("RR 2018 FONGRUPO"), Modo::Inteira);
    }
}

// Has no probes, so the lists of the exercise are rewritten on each run. Exercises before 2018
// match neither branch and are left alone.
void AtualizadorFontes::PB()
{
    if (uf() != QLatin1String("PB"))
        return;
    const int a = ano();
    if (a == 2018 || a == 2019 || a == 2020 || a == 2021) {
        // The outer test has already limited the exercise to 2018 to 2021, so one comparison is
        // enough to split it: 2019 takes "2018-2019" and 2020 takes "2020-2021".
        const QString anos = a <= 2019 ? QStringLiteral("2018-2019") : QStringLiteral("2020-2021");
        grava(QStringLiteral("PB %1 FONGRUPO").arg(anos), Modo::Inteira);
        grava(QStringLiteral("PB %1 FONCODIGO").arg(anos), Modo::Inteira);
    } else if (a >= 2022) {
        for (const char *tabela : { "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO" })
            grava(QStringLiteral("PB 2022+ %1").arg(QLatin1String(tabela)), Modo::Inteira);
        gravaVinculos(QStringLiteral("PB 2022+ VINCULO"));
    }
}

// 2014 and 2018 replace the table: one count guards the whole branch, which cleans up, renumbers,
// writes and then tells the user. 2019 writes and warns without a guard. From 2020 on there is no
// clean-up and no message, and each list has its own probe.
void AtualizadorFontes::PI()
{
    if (uf() != QLatin1String("PI"))
        return;
    const int a = ano();
    const auto sagres = [](int exercicio) {
        return QStringLiteral("TABELA DE FONTE DE RECURSO E CODIGO DE APLICAÇÃO FORAM ATUALIZADOS PARA A TABELA DO SAGRES %1!")
            .arg(exercicio);
    };
    if (a == 2014) {
        // A single VINCODIGO row marked PADRAO='S' ends the section here, before anything is
        // deleted or renumbered, and without the message.
        if (conta(QStringLiteral("SELECT CAST(COUNT(VINCODIGO) AS INTEGER) Q FROM VINCODIGO WHERE PADRAO='S'")) != 0)
            return;
        // The clean-up and renumbering come before the lists on purpose. Freshly written codes are
        // not yet used by a register, so a clean-up run afterwards could remove them, and the
        // renumbering would reach the new groups too.
        apagaSemUso(QStringLiteral("FONGRUPO"));
        apagaVinculosSemUso(true);
        apagaGruposSemVinculo();
        renumeraGrupos(3, false);
        grava(QStringLiteral("PI 2014 FONGRUPO"), Modo::Inteira);
        gravaVinculos(QStringLiteral("PI 2014 VINCULO"));
        MensagemDlg(sagres(2014), Dlg::Information, Dlg::Ok);
    } else if (a == 2018) {
        // Group 960 marks the 2018 table as loaded. While it exists, neither the clean-up nor the
        // message is repeated.
        if (conta(QStringLiteral("SELECT CAST(COUNT(FONGRUPO) AS INTEGER) Q FROM FONGRUPO WHERE FONGRUPO='960' ")) != 0)
            return;
        apagaSemUso(QStringLiteral("FONGRUPO"));
        ignorando([&] {
            // The argument is worked out from the base: with no VINCODIGO row in group 540 the
            // count is 0 and true is passed, as in 2014; with one row or more it is false. The
            // count must be taken before the clean-up, which may delete those very rows. Both run
            // inside the step given to ignorando.
            apagaVinculosSemUso(conta(QStringLiteral("SELECT CAST(COUNT(VINCODIGO) AS INTEGER) Q FROM VINCODIGO WHERE VINGRUPO='540' ")) < 1);
        });
        // Comes after the link clean-up because a group only counts as having no links once its
        // unused links are gone.
        apagaGruposSemVinculo();
        renumeraGrupos(3, false);
        grava(QStringLiteral("PI 2018 FONGRUPO"), Modo::Inteira);
        gravaVinculos(QStringLiteral("PI 2018 VINCULO"));
        MensagemDlg(sagres(2018), Dlg::Information, Dlg::Ok);
    } else if (a == 2019) {
        // With no guard in this branch, all three lists are written and the warning is shown each
        // time the section runs for 2019.
        grava(QStringLiteral("PI 2019 FONINDUSO"), Modo::Inteira);
        grava(QStringLiteral("PI 2019 FONGRUPO"), Modo::Inteira);
        gravaVinculos(QStringLiteral("PI 2019 VINCULO"));
        AvisoDlg(sagres(2019), Dlg::Warning);
    } else if (a == 2020) {
        // The four probes are separate, so a base that was only partly loaded gets just the lists
        // whose marker row is missing. The first two lists keep existing rows, while the FONRO
        // list rewrites them.
        if (vazia(QStringLiteral("select * from foninduso where foninduso = 2")))
            grava(QStringLiteral("PI 2020 FONINDUSO"), Modo::Sonda);
        if (vazia(QStringLiteral("select * from fongrupo where fongrupo = '550' ")))
            grava(QStringLiteral("PI 2020 FONGRUPO"), Modo::Sonda);
        if (vazia(QStringLiteral("select * from vingrupo where vingrupo = '170' ")))
            gravaVinculos(QStringLiteral("PI 2020 VINCULO"));
        if (vazia(QStringLiteral("SELECT * FROM FONRO WHERE FONRO = '9130' ")))
            grava(QStringLiteral("PI 2020 FONRO"), Modo::Inteira);
    } else if (a == 2021) {
        if (vazia(QStringLiteral("select * from foninduso where foninduso = 2")))
            grava(QStringLiteral("PI 2021 FONINDUSO"), Modo::Sonda);
        if (vazia(QStringLiteral("select * from fongrupo where fongrupo = '118' and FONGRUPODESC LIKE '%VAAT%' "))
            || vazia(QStringLiteral("select * from fongrupo where fongrupo = '129' and FONGRUPODESC LIKE '%VAAT%' ")))
            grava(QStringLiteral("PI 2021 FONGRUPO"), Modo::Sonda);
        if (vazia(QStringLiteral("select * from vingrupo where vingrupo = '118' ")))
            gravaVinculos(QStringLiteral("PI 2021 VINCULO"));
        if (vazia(QStringLiteral("SELECT * FROM FONRO WHERE FONRO = '2100' ")))
            grava(QStringLiteral("PI 2021 FONRO"), Modo::Inteira);
    } else if (a >= 2022) {
        // Same pattern as 2020 and 2021 with other marker rows, but here the lists are written
        // whole: if FONINDUSO 9 is missing, the other listed indicators that exist are rewritten
        // too.
        if (vazia(QStringLiteral("select * from foninduso where foninduso = 9")))
            grava(QStringLiteral("PI 2022+ FONINDUSO"), Modo::Inteira);
        if (vazia(QStringLiteral("select * from fongrupo where fongrupo = '500' ")))
            grava(QStringLiteral("PI 2022+ FONGRUPO"), Modo::Inteira);
        if (vazia(QStringLiteral("select * from vingrupo where vingrupo = '999' ")))
            gravaVinculos(QStringLiteral("PI 2022+ VINCULO"));
        if (vazia(QStringLiteral("SELECT * FROM FONRO WHERE FONRO = '1111' ")))
            grava(QStringLiteral("PI 2022+ FONRO"), Modo::Inteira);
    }
}

// Four independent probes, each guarding its own list. The exercise is checked together with the
// state, so before 2022 no query is sent.
void AtualizadorFontes::TO()
{
    if (uf() != QLatin1String("TO") || ano() < 2022)
        return;
    // The description is part of the probe, so a row 9 with another text counts as missing. Whole
    // mode is needed for that case: it rewrites the existing row, and the next run then finds it.
    if (vazia(QStringLiteral("select * from foninduso where foninduso = 9 and descricao = 'Recursos Condicionados' ")))
        grava(QStringLiteral("TO 2022+ FONINDUSO"), Modo::Inteira);
    if (vazia(QStringLiteral("select * from fongrupo where fongrupo = '500' ")))
        grava(QStringLiteral("TO 2022+ FONGRUPO"), Modo::Inteira);
    if (vazia(QStringLiteral("SELECT * FROM FONCODIGO WHERE FONCODIGO = '9020' ")))
        grava(QStringLiteral("TO 2022+ FONCODIGO"), Modo::Inteira);
    // The only list of this section in probe mode: FONRO rows already in the base stay as they
    // are, even when code 0 is missing and the list runs.
    if (vazia(QStringLiteral("select * from fonro where fonro = 0")))
        grava(QStringLiteral("TO 2022+ FONRO"), Modo::Sonda);
}

// Tests the newest band first. There is no probe, so the list is rewritten on each run; 2019 and
// earlier match neither test and write nothing.
void AtualizadorFontes::SE()
{
    if (uf() != QLatin1String("SE"))
        return;
    const int a = ano();
    if (a >= 2022)
        grava(QStringLiteral("SE 2022+ FONRO"), Modo::Inteira);
    else if (a == 2020 || a == 2021)
        grava(QStringLiteral("SE 2020-2021 FONRO"), Modo::Inteira);
}

void AtualizadorFontes::BA()
{
    // The order of the conditions matters: && stops at the first false one, so the query is sent
    // only for this state and from 2020 on.
    if (uf() == QLatin1String("BA") && ano() >= 2020 && vazia(QStringLiteral("select * from foncodigo where foncodigo = '55'")))
        grava(QStringLiteral("BA 2020+ FONCODIGO"), Modo::Sonda);
}

// The same list as Sergipe.
void AtualizadorFontes::AL()
{
    // Without a probe the list is written on each run, and whole mode puts a listed row that was
    // edited by hand back to the catalogue's text.
    if (uf() == QLatin1String("AL") && ano() >= 2022)
        grava(QStringLiteral("AL 2022+ FONRO"), Modo::Inteira);
}

// The guard looks for the name the list gives 260.701 ("EDUCAÇÃO-FUNDEB"), so a second call finds it.
void AtualizadorFontes::SP()
{
    if (uf() != QLatin1String("SP") || ano() < 2021)
        return;
    // Leaves only when both names are found. If either is missing, everything below runs,
    // including the links of the group that was already right.
    if (!vazia(QStringLiteral("SELECT VINGRUPO FROM VINCODIGO WHERE VINGRUPO = '260' AND VINCODIGO = '701' AND VINCODIGONOME LIKE '%FUNDEB%' "))
        && !vazia(QStringLiteral("SELECT VINGRUPO FROM VINCODIGO WHERE VINGRUPO = '800' AND VINCODIGO = '000' AND VINCODIGONOME LIKE '%PARL.IND%' ")))
        return;
    // Each source group only when it is missing.
    grava(QStringLiteral("SP 2021+ FONGRUPO"), Modo::Sonda);
    // Saves the current names before the link list below can replace them. The IS NULL test
    // protects a name saved by an earlier run: without it, a second pass would overwrite the older
    // name with the catalogue's.
    executa(QStringLiteral("UPDATE VINGRUPO SET NOME_ANT= VINGRUPONOME WHERE NOME_ANT IS NULL "));
    executa(QStringLiteral("UPDATE VINCODIGO SET NOME_ANT= VINCODIGONOME WHERE NOME_ANT IS NULL "));
    gravaVinculos(QStringLiteral("SP 2021+ VINCULO"));
}

void AtualizadorFontes::PA()
{
    if (uf() != QLatin1String("PA"))
        return;
    const int a = ano();
    // Writes the list only when the count is 0 and returns whether it did, so a caller can tell a
    // real load from a skipped one. The query must name its result Q, the column conta reads by
    // default.
    const auto quando = [&](const char *contagem, const char *lista) {
        if (conta(QString::fromLatin1(contagem)) != 0)
            return false;
        grava(QString::fromLatin1(lista), Modo::Inteira);
        return true;
    };
    if (a == 2018) {
        // Counts the whole table, so a single FONRO row of any code prevents the load. The message
        // depends on the returned value and therefore appears only after the list was written.
        if (quando("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO ", "PA 2018 FONRO"))
            MensagemDlg(QStringLiteral("TABELA DE FONTE DE RECURSO FOI ATUALIZADA DE ACORDO COM O ECONTAS!"), Dlg::Information, Dlg::Ok);
    } else if (a == 2020) {
        // From here on one code marks the list of its exercise, so other FONRO rows do not stop
        // the load. The result is ignored, as these years show no message. 2019 and the years
        // after 2022 have no branch.
        quando("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO WHERE FONRO = 99999999", "PA 2020 FONRO");
    } else if (a == 2021) {
        quando("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO WHERE FONRO = 29400002", "PA 2021 FONRO");
    } else if (a == 2022) {
        quando("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO WHERE FONRO = 28990000", "PA 2022 FONRO");
    }
}

// Fills an empty FONRO table only. Once it holds any row, whatever its code, the catalogue is not
// applied again, not even when the exercise changes.
void AtualizadorFontes::PE()
{
    if (uf() == QLatin1String("PE") && ano() >= 2021
        && conta(QStringLiteral("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO ")) == 0)
        grava(QStringLiteral("PE 2021+ FONRO"), Modo::Inteira);
}

// Up to 2019 the group 060 is written on every call; it is written after the clean-up, which
// would otherwise take it away on the first call and leave it on the second.
void AtualizadorFontes::MG()
{
    if (uf() != QLatin1String("MG"))
        return;
    const int a = ano();
    // May return early when its marker is found; the group below is written all the same, because
    // the early return leaves only that method.
    MGProcedimento(a);
    if (a <= 2019)
        gravaVinculos(QStringLiteral("MG ate2019 VINCULO-PRIMEIRA"));
}

// Picks a marker row and a list name for the exercise, stops if the marker exists, and otherwise
// rebuilds the tables: clean-up, renumbering, lists, and links at the end.
void AtualizadorFontes::MGProcedimento(int a)
{
    QString anos;
    QString contagem;
    if (a <= 2019) {
        anos = QStringLiteral("ate2019");
        contagem = QStringLiteral("SELECT CAST(COUNT(FONGRUPO) AS INTEGER) Q FROM FONGRUPO WHERE FONGRUPO='23' ");
    } else {
        anos = a == 2020 ? QStringLiteral("2020") : a == 2021 ? QStringLiteral("2021") : QStringLiteral("2022+");
        // Each exercise has its own marker group: 062 for 2020, 030 for 2021 and 031 from 2022 on.
        // A base loaded for 2020 thus goes through the procedure again in 2021, provided it has no
        // group 030 yet.
        const char *marca = a == 2020 ? "062" : a == 2021 ? "030" : "031";
        contagem = QStringLiteral("SELECT CAST(COUNT(VINGRUPO) AS INTEGER) Q FROM VINGRUPO WHERE VINGRUPO='%1' ").arg(QLatin1String(marca));
    }
    if (conta(contagem) != 0)
        return;
    // Unused codes go first, so that the renumbering and the lists below deal only with the old
    // codes that remain.
    for (const char *coluna : { "FONINDUSO", "FONGRUPO", "FONCODIGO" })
        apagaSemUso(QLatin1String(coluna));
    grava(QStringLiteral("MG %1 FONINDUSO").arg(anos), Modo::Inteira);
    // Must stay between the clean-up and the FONGRUPO list: it then works on the groups the base
    // already had, and the listed ones go in afterwards with the codes the catalogue gives them.
    renumeraGrupos(2, false);
    grava(QStringLiteral("MG %1 FONGRUPO").arg(anos), Modo::Inteira);
    grava(QStringLiteral("MG %1 FONCODIGO").arg(anos), Modo::Inteira);
    ignorando([&] {
        // True is passed when group 088 has no VINCODIGO row, false when it has at least one. The
        // count is taken first, since the clean-up may change it.
        apagaVinculosSemUso(conta(QStringLiteral("SELECT CAST(COUNT(VINCODIGO) AS INTEGER) Q FROM VINCODIGO WHERE VINGRUPO='088' ")) < 1);
    });
    apagaGruposSemVinculo();
    // Written last: the new links are not used by a register yet, and the two clean-ups above
    // could take them away again.
    gravaVinculos(QStringLiteral("MG %1 VINCULO").arg(anos));
}

// Loads once: code 1001 in FONRO marks the tables as done. Without it, all four are cleaned first
// and written afterwards, so the clean-up cannot reach the new rows.
void AtualizadorFontes::RO()
{
    if (uf() != QLatin1String("RO") || ano() < 2022)
        return;
    // The alias here is not Q, so the column name has to be passed. It is in capitals because
    // standard SQL folds an unquoted alias to upper case.
    if (conta(QStringLiteral("SELECT COUNT(0) Ocorrencias FROM fonro WHERE fonro = '1001';"), QStringLiteral("OCORRENCIAS")) != 0)
        return;
    for (const char *coluna : { "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO" })
        apagaSemUso(QLatin1String(coluna));
    for (const char *tabela : { "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO" })
        grava(QStringLiteral("RO 2022+ %1").arg(QLatin1String(tabela)), Modo::Inteira);
}

// Has neither probe nor clean-up: from 2021 on the groups, codes and links are rewritten on each
// run, and codes outside the lists stay in the base.
void AtualizadorFontes::GO()
{
    if (uf() != QLatin1String("GO") || ano() < 2021)
        return;
    const QString anos = ano() == 2021 ? QStringLiteral("2021") : QStringLiteral("2022+");
    grava(QStringLiteral("GO %1 FONGRUPO").arg(anos), Modo::Inteira);
    grava(QStringLiteral("GO %1 FONCODIGO").arg(anos), Modo::Inteira);
    gravaVinculos(QStringLiteral("GO %1 VINCULO").arg(anos));
}

// The guard of 2021 compares with the name the list gives 1118, so a second call finds it.
void AtualizadorFontes::MA()
{
    if (uf() != QLatin1String("MA"))
        return;
    const int a = ano();
    // The three lists that 2018 to 2021 have in common; only the exercise in the list name
    // changes. 2022 onwards does not use it, as it adds FONINDUSO and probes FONRO separately.
    const auto tres = [&](const QString &anos) {
        for (const char *tabela : { "FONGRUPO", "FONCODIGO", "FONRO" })
            grava(QStringLiteral("MA %1 %2").arg(anos, QLatin1String(tabela)), Modo::Inteira);
    };
    if (a == 2018) {
        // Code 90 guards the whole branch: once it exists, the accounts are not updated again and
        // no clean-up, renumbering or list runs.
        if (conta(QStringLiteral("SELECT CAST(COUNT(FONCODIGO) AS INTEGER) Q FROM FONCODIGO WHERE FONCODIGO='90'")) != 0)
            return;
        // An account takes the component of its detail rows; one without detail rows keeps its own.
        for (const char *coluna : { "FONGRUPO", "FONCODIGO", "FONRO" })
            executa(QStringLiteral("UPDATE DESCON  SET %1=(SELECT FIRST 1 DT.%1 FROM DESCON_DETALHE DT WHERE DT.CONTA=DESCON.CONTA) "
                                   "where DESCON.%1 NOT IN (SELECT %1 FROM DESCON_DETALHE D WHERE D.CONTA=DESCON.CONTA) "
                                   "AND EXISTS (SELECT 1 FROM DESCON_DETALHE D WHERE D.CONTA=DESCON.CONTA)")
                        .arg(QLatin1String(coluna)));
        // Follows the account update so that use is judged by the codes the accounts have ended up
        // with, not by those they have just given up.
        for (const char *coluna : { "FONGRUPO", "FONCODIGO", "FONRO" })
            apagaSemUso(QLatin1String(coluna));
        renumeraGrupos(1, true);
        tres(QStringLiteral("2018"));
    } else if (a == 2019) {
        if (conta(QStringLiteral("SELECT CAST(COUNT(FONCODIGO) AS INTEGER) Q FROM FONCODIGO WHERE FONCODIGO='35' AND "
                                 "UPPER(FONCODIGODESC) LIKE '%CESSÃO ONEROSA DO BÔNUS DE ASSINATURA DO PRÉ-SAL%'  "))
            == 0)
            tres(QStringLiteral("2019"));
    } else if (a == 2020) {
        // The count is above 0 only when both halves hold: FONRO 135000000 with this description,
        // and a FONCODIGO 35. If either is missing, all three lists are written again.
        if (conta(QStringLiteral("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO WHERE FONRO=135000000 AND UPPER(DESCRICAO) = "
                                 "'CESSÃO ONEROSA DO BÔNUS DE ASSINATURA DO PRÉ-SAL'  AND (EXISTS(SELECT 1 FROM FONCODIGO WHERE "
                                 "FONCODIGO = 35))"))
            == 0)
            tres(QStringLiteral("2020"));
    } else if (a == 2021) {
        if (conta(QStringLiteral("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO WHERE FONRO=1118 AND UPPER(DESCRICAO) = "
                                 "'TRANSFERÊNCIAS DO FUNDEB 70% – COMPLEMENTAÇÃO DA UNIÃO - VAAT' "))
            == 0)
            tres(QStringLiteral("2021"));
    } else if (a >= 2022) {
        // Guards the first three tables only, by code and name together: a group 500 with another
        // description still triggers the lists, and whole mode then rewrites it.
        if (conta(QStringLiteral("SELECT CAST(COUNT(FONGRUPO) AS INTEGER) Q FROM FONGRUPO WHERE FONGRUPO='500' AND "
                                 "UPPER(FONGRUPODESC) = 'RECURSOS NÃO VINCULADOS DE IMPOSTOS' "))
            == 0)
            for (const char *tabela : { "FONINDUSO", "FONGRUPO", "FONCODIGO" })
                grava(QStringLiteral("MA 2022+ %1").arg(QLatin1String(tabela)), Modo::Inteira);
        // FONRO has its own probe, so it can be completed in a base whose groups are already
        // right, and the other way round.
        if (conta(QStringLiteral("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO WHERE FONRO=500 AND UPPER(DESCRICAO) = "
                                 "'RECURSOS NÃO VINCULADOS DE IMPOSTOS' "))
            == 0)
            grava(QStringLiteral("MA 2022+ FONRO"), Modo::Inteira);
    }
}

// Up to 2018 the section loads once into an empty FONRO table, with clean-up. 2019, 2020 and 2022
// write four lists when a marker row is missing or has another name. 2021 and the years after 2022
// match no branch.
void AtualizadorFontes::MT()
{
    if (uf() != QLatin1String("MT"))
        return;
    const int a = ano();
    const auto quatro = [&](const QString &anos) {
        for (const char *tabela : { "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO" })
            grava(QStringLiteral("MT %1 %2").arg(anos, QLatin1String(tabela)), Modo::Inteira);
    };
    if (a < 2019) {
        if (conta(QStringLiteral("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO  ")) != 0)
            return;
        // FONRO is left out of this clean-up because the check above has just found that table
        // empty.
        for (const char *coluna : { "FONINDUSO", "FONGRUPO", "FONCODIGO" })
            apagaSemUso(QLatin1String(coluna));
        grava(QStringLiteral("MT ate2018 FONINDUSO"), Modo::Inteira);
        renumeraGrupos(3, true);
        grava(QStringLiteral("MT ate2018 FONGRUPO"), Modo::Inteira);
        grava(QStringLiteral("MT ate2018 FONCODIGO"), Modo::Inteira);
        grava(QStringLiteral("MT ate2018 FONRO"), Modo::Inteira);
    } else if (a == 2019) {
        // The name is compared as well as the code, so a row 021000 with another description
        // counts as missing and all four lists are written.
        if (vazia(QStringLiteral("SELECT * FROM FONRO WHERE FONRO = '021000' AND UPPER(DESCRICAO) = 'ATENÇÃO ESPECIALIZADA'")))
            quatro(QStringLiteral("2019"));
    } else if (a == 2020) {
        if (vazia(QStringLiteral("SELECT * FROM FONCODIGO WHERE FONCODIGO = '37'  AND UPPER(FONCODIGODESC) = 'TRANSFERÊNCIAS DA UNIÃO "
                                 "REFERENTE À CESSÃO ONEROSA - PRÉ-SAL - LEI N. 13.885/2019'")))
            quatro(QStringLiteral("2020"));
    } else if (a == 2022) {
        if (vazia(QStringLiteral("SELECT * FROM FONRO WHERE FONRO = '0000750'  AND UPPER(DESCRICAO) = 'RECURSOS DE EMENDAS "
                                 "PARLAMENTARES MUNICIPAIS'")))
            quatro(QStringLiteral("2022"));
    }
}

// Tops up the tables in independent steps: general lists from 2019 on, then additions for single
// exercises. Nothing is deleted or renumbered, and a step whose rows are found is skipped without
// affecting the next.
void AtualizadorFontes::MS()
{
    if (uf() != QLatin1String("MS") || ano() < 2019)
        return;
    const int a = ano();
    // Either group is enough to skip the list: with 1 present and 2 missing the query still
    // returns a row.
    if (vazia(QStringLiteral("SELECT 1 FROM FONGRUPO WHERE FONGRUPO IN (1, 2)")))
        grava(QStringLiteral("MS 2019+ FONGRUPO"), Modo::Inteira);
    if (vazia(QStringLiteral("SELECT 1 FROM FONCODIGO WHERE  FONCODIGO = '54' AND  UPPER(FONCODIGODESC) = 'TRANSFERÊNCIAS FUNDO A "
                             "FUNDO DE RECURSOS DO SUS PROVENIENTES DOS GOVERNOS MUNICIPAIS'")))
        grava(QStringLiteral("MS 2019+ FONCODIGO"), Modo::Inteira);
    // Counts rows because all three codes are required: with 07 and 65 but no 68 the result is 2,
    // and the whole list is written. It runs after the general list, so any of these codes written
    // there are already counted.
    if (a == 2020 && linhas(QStringLiteral("SELECT 1 FROM FONCODIGO WHERE FONCODIGO IN ('07', '65', '68')")) < 3)
        grava(QStringLiteral("MS 2020 FONCODIGO-MAIS"), Modo::Inteira);
    // Compares the name exactly, without UPPER, so a code 18 that differs only in capitals also
    // counts as missing and is rewritten.
    if (a == 2021
        && vazia(QStringLiteral("SELECT 1 FROM FONCODIGO WHERE (FONCODIGO = '18') AND (FONCODIGODESC = 'Transferências do FUNDEB - "
                                "Impostos 70%') ")))
        grava(QStringLiteral("MS 2021 FONCODIGO-MAIS"), Modo::Inteira);
    // The section has already left for exercises before 2019, so this covers 2019 and 2020 only.
    // Fewer than three of the groups found means the links are written.
    if (a <= 2020 && linhas(QStringLiteral("SELECT 1 FROM VINGRUPO WHERE VINGRUPO IN ('038', '075', '076') ")) < 3)
        gravaVinculos(QStringLiteral("MS 2019-2020 VINCULO"));
    // The limit must equal the number of groups in the IN list, which is 21. When a group is added
    // or removed there, change it too: too high and the links are rewritten on each run, too low
    // and a missing group goes unnoticed.
    if (a == 2020
        && linhas(QStringLiteral("SELECT 1 FROM VINGRUPO WHERE  VINGRUPO IN ('083', '084', '085', '086', '087', '111', '121', '211', "
                                 "'212', '310', '311', '312', '331', '332', '333', '334', '335', '336', '337', '338', '339') "))
            < 21)
        gravaVinculos(QStringLiteral("MS 2020 VINCULO-MAIS"));
    // The name is part of the test, so a base that has group 036 under another name still gets the
    // links of 2021 onwards.
    if (a >= 2021
        && vazia(QStringLiteral("SELECT 1 FROM VINGRUPO WHERE (VINGRUPO = '036') AND (VINGRUPONOME = 'Remuneração de Depósit Banc - "
                                "FUNDEB 70%') ")))
        gravaVinculos(QStringLiteral("MS 2021+ VINCULO"));
}
