// The registry checker: judges an entity's budget registers (sources of funds, application codes,
// revenue-source links) against the rules of its state's court for its exercise. One per run.
#pragma once

#include "shell/clientdataset.h"
#include "shell/sqldataset.h"
#include "shell/tdm.h"

#include "db/connection.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

struct RegraFR;
struct EixoCoordenada;

class TVerificacoesCadastro
{
public:
    // Opens its own connection to the accounting base and reads the entity context from CADCLI
    // once. With `_DB` negative the database must hold one entity (one CADCLI row with a CGC).
    TVerificacoesCadastro(QObject *AOwner, const QString &CodEmpresa, const QString &strConn,
        const QString &strConnPCASP, bool UtilizaPlanoPadrao, int _DB,
        const LoginBanco &login = LoginBancoDados());
    ~TVerificacoesCadastro();
    TVerificacoesCadastro(const TVerificacoesCadastro &) = delete;
    TVerificacoesCadastro &operator=(const TVerificacoesCadastro &) = delete;

    QString Erros() const { return vErros; }

    // The entity context as read at creation.
    const QString &uf() const { return UF; }
    const QString &mexer() const { return Mexer; }
    const QString &cgc() const { return CGC; }

    // Application-code group and whole code (group and detail) for the state and exercise.
    bool VERIFICA_GRUPO_VINCULO(const QString &X);
    bool VALIDA_VINGRUPO(const QString &VINGRUPO);
    bool VALIDA_APLICACAO(const QString &VINGRUPO, const QString &VINCODIGO);

    // Revenue-source links of the chart-of-accounts base ("MG", "GO").
    bool VerificaCamaraConfigurada();
    bool utilizaVinculoReceitaFonte();
    QString RetornaFiltroVincReceita(const QString &Codre, const QString &campoSQL,
        const QString &campoFonteRetorno, const QStringList *filtros);
    QString montaFiltroVinculoReceitaFonte(const QString &campoSQL, const QString &Codre,
        const QString &campoFonteRetorno, const QStringList *filtros);
    bool validaVinculoReceitaFonte(const QString &Codre, const QString &fonte,
        const QString &campoFonteRetorno, const QStringList *filtros);

    // National (STN) sources of funds of the exercise.
    bool VALIDA_FONTESTN(const QString &F);
    bool VALIDA_COMPL_FONTESTN(const QString &F);
    QString RETORNA_LISTA_FONTE_STN();
    QString RETORNA_FONTE_STN(const QString &FONTE_STN);

    // Source-of-funds compositions of the court of "MA" (the caller owns the list it gets).
    QStringList Composicoes(const QString &UF);
    bool Composicao_valida(QString &Foniduso, QString &FONGRUPO, QString &Foncodigo, QString &FONRO);
    QString Composicao_valida_string(const QString &Desdobro);

    // The SAGRES tables of Piauí; on false MSG names what the table allows.
    bool VALIDA_VINGRUPO_SAGRES_PI(const QString &FONGRUPO, const QString &VINGRUPO, QString &MSG);
    bool VALIDA_COMPL_FONTE_SAGRES_PI(const QString &FONGRUPO, const QString &FONRO, QString &MSG);

    // The extra-budget source of funds of "SP" from 2021; messages go to msgErro.
    bool Existe_Fonte_Extra();
    bool Obriga_fonte_extra_tce();
    QString Retorna_Fonte_Extra(const QString &AtpFonte);
    bool Fonte_Extra_Valida(const QString &AtpFonte, const QString &AFonte);
    bool Valida_Fonte_Extra(const QString &foninduso, const QString &FONGRUPO, const QString &Foncodigo,
        const QString &FONRO, const QString &VINGRUPO, const QString &VINCODIGO, const QString &tipoValidacao,
        QString &msgErro);
    bool Valida_Fonte_Orcam(const QString &foninduso, const QString &FONGRUPO, const QString &Foncodigo,
        const QString &FONRO, const QString &VINGRUPO, const QString &VINCODIGO, const QString &tipoValidacao,
        QString &msgErro);

    // One component of a source of funds against the state court's code system of the exercise.
    bool VALIDA_IDUSO_FR(const QString &X);
    bool VALIDA_GRUPO_FR(const QString &X);
    bool VALIDA_CODIGO_FR(const QString &X);
    bool VALIDA_FONRO_FR(const QString &X);
    // The use identifier and source group the Minas Gerais system gives an application-code group.
    QString RetornaFoniduso_SICOMMG(const QString &VINGRUPO);
    QString RetornaFongrupo_SICOMMG(const QString &VINGRUPO);

    // Function and subfunction codes (ANO empty: the exercise), and the OCA area lists ("D" display
    // items, "V" bare codes).
    bool VALIDA_FUNCAO(const QString &X);
    bool VALIDA_SUBFUNCAO(const QString &X, const QString &ANO);
    bool VALIDA_FUNCAOSUBFUNCAO(const QString &F, const QString &S);
    QStringList CarregaComboarea_OCA(const QString &Funcao, const QString &SubFuncao, const QString &Tp, bool LimpaCampos);
    QStringList CarregaComboSubArea_OCA(const QString &Area, const QString &Tp, bool LimpaCampos);

    // Brings the fund-source and application-code tables of the base up to the national and
    // state catalogues of its exercise; problems are shown and kept in Erros().
    void ATUALIZA_FONTES();

    // Whether the court chart stored in CONPLA_TCE must be loaded again.
    bool VERIFICA_SE_ATUALIZA_PLANO();

    // A coordinate against the town's bounding box (TABMUNICIPIO, by IBGE code). Errors are shown
    // and answered with an empty text or false.
    QString getIntervaloLatitude(const QString &codCidade_IBGE);
    QString getIntervaloLongitude(const QString &codCidade_IBGE);
    bool latitudePermitida(const QString &codCidade_IBGE, const QString &latitude);
    bool longitudePermitida(const QString &codCidade_IBGE, const QString &longitude);

    // Findings of budget execution, one text line each (empty: none found); on its way the one-time
    // repair of carried-over extra-budget commitments.
    QStringList VERIFICACOES_COM_ERRO();

    // Findings on fund-source and application-code fields of allocations and extra-budget records;
    // on its way it fills fields one side lacks.
    QStringList VERIFICACOES_DESCON_DETALHE();

    // The chamber entity that keeps its rules of exercises up to 2017: "TRESKA.INI" [CONFIGURACAO]
    // "CNPJCamaraConfigurada", the CNPJ as CADCLI.CGC stores it; empty means none. Tests set it.
    static QString CNPJCamaraConfigurada();
    static void setCNPJCamaraConfigurada(const QString &cnpj);

private:
    friend class TVerificacoesCadastroTeste;
    friend class AtualizadorFontes;

    int ano() const; // Mexer as a whole number, converted at each test
    QString intervalo(const EixoCoordenada &eixo, const QString &codCidade_IBGE);
    bool permitida(const EixoCoordenada &eixo, const QString &codCidade_IBGE, const QString &valor);
    bool sonda(const char *sql);
    void abreLista(const QString &sql, const QVariantMap &valores = {});
    void marcaCorrecaoExtra(const char *valor, bool direto);
    void fechaCorrecaoExtra();
    void corrigeEmpenhosExtras(QStringList &linhas);
    void diferencasContasOrcamento(QStringList &linhas);
    void listaFichas(QStringList &linhas, const char *sql, std::initializer_list<const char *> cabecalho,
        const std::function<QString()> &linha);
    void preencheExtras(const char *sql, const char *prefixo);
    void alinhaDetalhe(const char *sql, const char *coluna, const char *tabela);
    QString RETORNA_SOLUCAO_FICHA_EXTRA(const QString &ficha, const QString &extra); // runs the probe on qrx: true when it gives a row
    bool avaliaRegras(std::span<const RegraFR> regras, const QString &X, bool bits64);
    QString FiltraDB(const QString &ALIAS, const QString &TPFILTRO) const;
    QString RetornaParametroControleExtra(const QString &modulo, const QString &parametro);
    QString RetornaParametroConfig(const QString &modulo, const QString &parametro);
    bool AbreConexaoAnt(const QString &caminho);
    void abre(db::Connection &conexao, const QString &banco);

    LoginBanco m_login;
    QString m_bancoPCASP;
    std::unique_ptr<db::Connection> Conexao;
    std::unique_ptr<db::Connection> ConexaoPCASP;
    std::unique_ptr<db::Connection> ConexaoAnt;
    bool TD = false; // an explicit transaction of a repair is active on Conexao
    std::unique_ptr<SqlDataSet> qrx;
    std::unique_ptr<SqlDataSet> qra;
    QString Empresa;
    QString Mexer;
    QString UF;
    QString CGC;
    QString CORR_EXTRA;
    QString PCASP;
    QString vErros;
    int FDB = -1;
    bool vUtilizaPlanoPadrao = false;
    std::unique_ptr<ClientDataSet> CDSAUX;
    std::unique_ptr<ClientDataSet> CDSVERIFICA;
    std::unique_ptr<ClientDataSet> CDSANT;
    QString _PARAMETRO_CONTROLE_EXTRA;
    QString m_chaveControleExtra; // module and parameter whose value the cache holds
};

// The previous exercise's database: the year replaced where it stands as a number of its own
// ("D:/2021/PLAV2021.FDB" gives both 2020, "D:/20210/" is left alone).
QString CaminhoExercicioAnterior(const QString &caminho, const QString &exercicio);
