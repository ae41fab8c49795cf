// A generated exercise database for the benchmarks: one entity, 5 000 accounts over six levels,
// suppliers, bank accounts, contracts, and balanced journal pairs over the year.
#pragma once

#include "db/connection.h"
#include "shell/tdm.h"

#include <QString>

class TdmMensais;

namespace bench {

struct Tamanho
{
    int linhas = 100'000;      // journal rows (pairs: half debits, half credits)
    int fornecedores = 3'000;
    int contasBancarias = 200;
    int contratos = 300;
};

struct ExercicioGerado
{
    QString principal;
    QString pcasp;
};

inline const QString Usuario = QStringLiteral("ZRKPLAV8");

// Builds PLAV2024.FDB and PCASP.FDB in `pasta` (replacing what is there) from the fixture schemas.
ExercicioGerado geraExercicio(const QString &pasta, const Tamanho &t);
// The same, kept beside them for `reusa`: a later call with `reusa` set starts from that copy.
ExercicioGerado exercicio(const QString &pasta, const Tamanho &t, bool reusa);

// The system's configuration for a run in process: TRESKA.INI in `pasta` (output folder `pasta`/saida,
// which it returns, and the municipality code), named by TRESKA_CONFIG_DIR until the process ends.
QString configuraSaida(const QString &pasta);
// The monthly data module set for the isolated package of the exercise's city hall, month `mes`
// (`nomeMes` as the form's list names it), writing into `saida`; no document ticked yet.
void preparaMensal(TdmMensais &m, const QString &saida, int mes, const QString &nomeMes);
// The databases of the generated exercise in `pasta` as the main data module opens them.
ConfiguracaoBanco configuracaoBanco(const QString &pasta);
// The configuration's databases reached through the bench's server (--server), when there is one.
void paraOServidor(ConfiguracaoBanco &cfg);

} // namespace bench
