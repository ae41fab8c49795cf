// The planning data module: the queries of the planning files over the suite's plan, guidelines and
// budget tables, the in-memory result sets the planning generators walk, and three look-up sets of
// court codes. One instance per planning form; it writes no file.
#pragma once

#include "shell/clientdataset.h"
#include "shell/sqldataset.h"
#include "shell/tdmbase.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class RelatorioErros;

// The form's file list and error memo as the check operations reach them: the state image of a row
// of the file list (the form's legend index) and one more line of the error memo.
struct TSaidaVerificacao
{
    std::function<void(int linha, int imagem)> estadoArquivo;
    std::function<void(const QString &linha)> adicionaLinha;
};

// The quadrimester that closes in month MES ("04", "08" or "12") of year ANO, as dd.mm.yyyy texts.
struct TQuadrimestre
{
    QString DTINI;
    QString DTFIM;
};

class TdmInicial : public TdmBase
{
    Q_OBJECT
public:
    explicit TdmInicial(QObject *owner = nullptr);
    ~TdmInicial() override;

    // True: the goal of a budget line sums every plan action of the line; false: one action's goal.
    bool SOMAMETA = true;

    // Work sets: each method sets the command text and opens; the rows stay until the next use.
    ClientDataSet *QrGeral;
    ClientDataSet *CdsProg;
    ClientDataSet *CdsAux2;
    ClientDataSet *CdsAux3;
    ClientDataSet *CdsLdo;
    ClientDataSet *CdsFindProg;
    ClientDataSet *CdsODS; // the goals of a program: parameter "programa" (the program number)
    SqlDataSet *SQL;

    // Result sets, in memory; the filling methods recreate them.
    ClientDataSet *CdsPrograma;
    ClientDataSet *CdsMetasPPA;
    ClientDataSet *CdsAcao;
    ClientDataSet *CdsDadosAcao;
    ClientDataSet *CdsReceita;
    ClientDataSet *CdsCadIndicadorPai;
    ClientDataSet *CdsCadIndicador;
    ClientDataSet *Sumario;
    ClientDataSet *CdsDotAlt;

    // Court codes: CdsEntidade by EMPRESA, CDS_UO by UO, CDS_UE by CODLO, each giving CODTRESKA.
    ClientDataSet *CdsEntidade;
    ClientDataSet *CDS_UO;
    ClientDataSet *CDS_UE;
    // Opens the three look-up sets on the entities, organs and units that have budget or plan data.
    void AbreCodigosTCE();

    // Recreates the summary empty with its one row in insert state (every total 0); the caller posts it.
    void PreparaSumario();

    // Look-up set events, for the grids that edit them: an insert is undone at once; a post is applied
    // at once (unless the set's "Tag" property is set); posting an organ also marks its unit "00".
    void CDS_UOAfterInsert();
    void CDS_UEAfterInsert();
    void CdsEntidadeAfterInsert();
    void CDS_UOAfterPost();
    void CDS_UEAfterPost();
    void CdsEntidadeAfterPost();

    // The plan column of the LDO year: "CAMPO" ANO1..ANO4 ("0000" without a plan law), "META"
    // META1..META4, "EXERC" the LDO year ("0" when it is no year of the plan), "LEI" the LDO law's code.
    QString CAMPO_LDO(const QString &CAMPO);
    // The quadrimester dates of MES and ANO; another MES keeps `dtini`. Throws when MES or ANO is no
    // integer.
    static TQuadrimestre DatasQuadrimestre(const QString &MES, const QString &ANO, const QString &dtini);

    // Multi-year plan.
    void RETORNA_PROGRAMA(const QString &PPALDO, const QString &TIPO, const QString &MES, const QString &ANO,
        const QString &PROGRAMA = {});
    void RETORNA_META_PPA(const QString &PPALDO, const QString &PROGRAMA, const QString &LEI, const QString &TIPO,
        const QString &MES, const QString &ANO, const QString &DTINI, const QString &DTFIM, bool ATEMES);
    void RETORNA_ACAO(const QString &PPALDO, const QString &LEI, const QString &TIPO, const QString &MES,
        const QString &ANO, const QString &DTINI, const QString &DTFIM, bool ATEMES);
    void RETORNA_DADOSACAO(const QString &PPALDO, const QString &LEI, const QString &TIPO, const QString &MES,
        const QString &ANO, const QString &DTINI, const QString &DTFIM, bool ATEMES);
    void RETORNA_RECEITA();

    // Budget guidelines and budget law.
    void RETORNA_LDOINICIAL();
    void RETORNA_METASLDOINICIAL(const QString &PROGRAMA);
    void RETORNA_ACOESLDOINICIAL();
    void RETORNA_DADOSACOESLDOINICIAL();
    void RETORNA_PROGRAMALOAINICIAL();
    void RETORNA_ACOESLOA();
    void RETORNA_DADOSACOESLOA();
    void RETORNA_METASLOA(const QString &PROGRAMA, const QString &DATA);

    // Updated budget law, up to `dtfim`. The program statements come back as text for QrGeral, with
    // the parameter DTFIM already bound there.
    void DECLARACAO_NEGATIVA(const QString &dtfim);
    QString PROGRAMA_CONTINUADO_LDO(const QString &dtfim);
    QString PROGRAMA_NAO_CONTINUADO_LDO(const QString &dtfim);
    // Opens QrGeral on a statement of the two above, with `dtfim` bound.
    void AbreProgramasLOA(const QString &statement, const QString &dtfim);
    void BUSCA_LOA(const QString &dtfim);
    void SOMA_META(const QString &dtfim);
    QString COD_ACAO(const QString &dtfim);
    void SALDO_META(const QString &CODIGOACAOMETA, const QString &dtfim);
    void QUADRO_18(const QString &dtfim);
    QString RECEITA_PREVISTA(const QString &dtfim);
    void PERCENTUAL_AUTORIZADO_SUPLEMENTACAO(const QString &dtfim);
    void DEMONSTRATIVO_ALTORC(const QString &dtfim);

    // Registry laws, indicators and checks.
    void VERIFICA_CODTCE();
    QString LEIORCAMENTO();
    QString LEILDO();
    QString LEIPPA();
    void PREPARA_LEGISLACAO(const QString &dtini, const QString &dtfim);
    void RETORNA_CAD_INDICADOR(const QString &TIPO, const QString &DATAI, const QString &DATAF);
    QString VALIDA_ACAO(const QString &MODULO, const QString &ACAO);
    QString VALIDA_FUNCAO(const QString &MODULO, const QString &FUNCAO, const TSaidaVerificacao &saida, int i);
    bool VERIFICA_CODIGO_APLICACAO(const QString &X, const QString &ONDE, const TSaidaVerificacao &saida, int i,
        int DADOSERRO);

    // The error report of the planning files with the memo's lines under the entity's header.
    std::unique_ptr<RelatorioErros> relatorio_erros(const QStringList &linhas) const;

    // "01.01." followed by the exercise of the entity master row.
    QString InicioExercicio() const;

private:
    struct ColunaLdo;
    ColunaLdo colunaLdo();
    void abre(ClientDataSet *cds, const QString &sql, const QVariantMap &params = {});
    // Indicators of one program (`filtro` names it by :PROGRAMA) in force at :R, with their
    // alterations read in `alteracoes`.
    void preencheMetas(const QString &filtro, const QString &programa, const QVariant &referencia,
        ClientDataSet *alteracoes);
    // The programs of CdsProg into CdsPrograma, each valued by `valor` (one row V for :CODPROG);
    // the updated files also take the program type and the operation.
    void anexaProgramas(const QString &valor, QVariantMap p, bool atualizado);
    // The actions of CdsProg into CdsAcao, one per project.
    void preencheAcoes(const QString &operacao);
    void erroReconcile(const db::Error &e);
    QString leiNumeroAno(const QString &modulo);
};
