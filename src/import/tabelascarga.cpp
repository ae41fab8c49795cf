#include "import/tabelascarga.h"

namespace carga {

namespace {

using C = Conversao;

std::vector<Regra> junta(std::initializer_list<std::vector<Regra>> partes)
{
    std::vector<Regra> r;
    for (const auto &p : partes)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

const std::vector<Regra> entidadeOrcamentaria
    = { { "GEN:ORGAO", "", "ORGAO", C::Orgao }, { "GEN:UO", "", "UO" }, { "GEN:UE", "", "UE" } };
const std::vector<Regra> empenho = { { "GEN:NUMERO", "NUMEROEMPENHO", "NUMEROEMPENHO" },
    { "GEN:ANO", "NUMEROEMPENHO", "ANOEMPENHO" } };
const std::vector<Regra> credorForaEmpenho = { { "GEN:NUMERO", "!NUMEROEMPENHO", "NUMEROCREDOR" } };
const std::vector<Regra> entidade = { { "ENTIDADE", "", "ENTIDADE_TRESKA" } };
const std::vector<Regra> fonteAplicacao
    = { { "FONTERECURSOS", "", "FONTERECURSOS" }, { "CODIGOAPLICACAO", "", "CODIGOAPLICACAO", C::Aplicacao } };
const std::vector<Regra> programaDespesa = { { "FUNCAO", "", "FUNCAO" }, { "SUBFUNCAO", "", "SUBFUNCAO" },
    { "PROGRAMA", "", "PROGRAMA", C::QuatroDigitos }, { "ACAO", "", "ACAO" } };
const std::vector<Regra> convenio = { { "GEN:NUMERO", "NUMEROCONVENIO", "NUMEROCONVENIO" },
    { "GEN:ANO", "NUMEROCONVENIO", "ANOCONVENIO" }, { "GEN:NUMERO", "!NUMEROCONVENIO", "NUMEROCREDOR" } };
const std::vector<Regra> contrapartida = { { "CONTRAPARTIDAVP", "", "CONTRAPARTIDA" },
    { "CODIGOTIPOLANCAMENTO", "", "NATCONTRAPARTIDA" }, { "DATALANCAMENTO", "", "DATALANCAMENTO", C::Data } };

std::vector<Regra> eventoEmpenho(const char *data)
{
    return junta({ entidadeOrcamentaria, empenho, { { data, "", data, C::Data } } });
}


} // namespace

const std::vector<TipoRegistro> &TiposCadastro()
{
    static const char *const id[] = { "GEN:CNPJ", "GEN:CPF", "GEN:IDENTIFICACAOESPECIAL", "GEN:INSCRICAOGENERICA" };
    static const std::vector<TipoRegistro> tipos = [] {
        std::vector<Regra> numeroIdentificacao, numeroDocumento;
        for (const char *p : id) {
            numeroIdentificacao.push_back({ "GEN:NUMERO", p, "NUMERO" });
            numeroDocumento.push_back({ "GEN:NUMERO", p, "NUMERODOCUMENTO" });
        }
        return std::vector<TipoRegistro> {
            { "CODIGOAPLICACAO", "ADP_CAD_APLICACAO", "Código de Aplicação...", "",
                { { "CODIGOAPLICACAOFIXO", "", "FIXO" }, { "CODIGOAPLICACAOVARIAVEL", "", "VARIAVEL" },
                    { "CODIGOAPLICACAOFIXOFUNDEB", "", "FIXO" }, { "CODIGOAPLICACAOVARIAVELFUNDEB", "", "VARIAVEL" },
                    { "NOMECODIGOAPLICACAO", "", "NOME" }, { "OPERACAOCADASTRO", "", "OPERACAO" } } },
            { "DOMICILIOBANCARIO", "ADP_CAD_BANCARIO", "Domicilio Bancario...", "",
                { { "CODIGOBANCO", "", "CODIGOBANCO" }, { "CODIGOAGENCIA", "", "CODIGOAGENCIA" },
                    { "DVCODIGOAGENCIA", "", "DVCODIGOAGENCIA" }, { "NOMEAGENCIA", "", "NOMEAGENCIA" },
                    { "CONTACORRENTE", "", "CONTACORRENTE" }, { "DVCONTACORRENTE", "", "DVCONTACORRENTE" },
                    { "TIPOCONTACORRENTE", "", "TIPOCONTACORRENTE" }, { "NOMECONTACORRENTE", "", "NOMECONTACORRENTE" },
                    { "CODIGOFONTERECURSOS", "", "CODFONTEREC" }, { "CODIGOAPLICACAO", "", "CODIGOAPLICACAO" },
                    { "OPERACAOCADASTRO", "", "OPERACAO" } } },
            { "CREDORFORNECEDORDEVEDOR", "ADP_CAD_FORNECEDOR", "Credor/Fornecedor...", "TIPO",
                junta({ numeroIdentificacao,
                    { { "NOME", "", "NOME" }, { "GEN:LOGRADOURO", "", "LOGRADOURO" }, { "GEN:BAIRRO", "", "BAIRRO" },
                        { "GEN:CIDADE", "", "CIDADE" }, { "GEN:UF", "", "UF" }, { "GEN:CEP", "", "CEP" },
                        { "FORNECIMENTO", "", "FORNECIMENTO" }, { "OPERACAOCADASTRO", "", "OPERACAO" } } }) },
            { "INSCRICAOGENERICA", "ADP_CAD_GENERICA", "Inscrição Genérica...", "TIPO",
                { { "GEN:NUMERO", "", "NUMERO" }, { "NOME", "", "NOME" }, { "OPERACAOCADASTRO", "", "OPERACAO" } } },
            { "HISTORICOEMPENHO", "ADP_CAD_HISTORICO", "Histórico do Empenho...", "",
                { { "GEN:NUMERO", "NUMEROEMPENHO", "NUMERO" }, { "GEN:ANO", "NUMEROEMPENHO", "ANO" },
                    { "GEN:NUMERO", "NUMEROCONTRATO", "NUMEROCONTRATO" }, { "GEN:ANO", "NUMEROCONTRATO", "ANOCONTRATO" },
                    { "UNIDADEORCAMENTARIA", "", "UO" }, { "UNIDADEEXECUTORA", "", "UE" },
                    { "HISTORICO", "", "HISTORICO" }, { "OPERACAOCADASTRO", "", "OPERACAO" } } },
            { "CONTRATOINICIAL", "ADP_CAD_CONTRATOINICIAL", "Contrato Inicial...", "TIPODOCUMENTO",
                junta({ { { "GEN:NUMERO", "NUMERO", "NUMEROCONTRATO" }, { "GEN:ANO", "NUMERO", "ANOCONTRATO" } },
                    numeroDocumento,
                    { { "NUMEROPROCESSONOORGAO", "", "NUMEROPROCESSOORGAO" },
                        { "TIPOCONTRATACAO", "", "TIPOCONTRATACAO" }, { "OBJETO", "", "OBJETO" },
                        { "DATAASSINATURA", "", "DATAASSINATURA", C::Data }, { "DATATERMINO", "", "DATATERMINO", C::Data },
                        { "OPERACAOCADASTRO", "", "OPERACAO" } } }) },
            // Its attribute rules name elements exactly; the walk handles them.
            { "CONVENIOINICIAL", "ADP_CAD_CONVENIOINICIAL", "Convênio Inicial...", "",
                { { "GEN:NUMERO", "NUMERO", "NUMEROCONVENIO" }, { "GEN:ANO", "NUMERO", "ANOCONVENIO" },
                    { "GEN:NUMERO", "!NUMERO", "NUMERODOCUMENTO" }, { "AUX:NUMERO", "", "NUMEROLEGISLACAO" },
                    { "TIPOCONVENIO", "", "TIPOCONVENIO", C::DoisDigitos },
                    { "CODIGOTIPOCONTRATACAO", "", "TIPOCONTRATO", C::DoisDigitos },
                    { "ORGAOCONCEDENTE", "", "ORGAOCONCEDENTE" }, { "FONTERECURSOS", "", "FONTERECURSO" },
                    { "CODIGOAPLICACAO", "", "CODIGOAPLICACAO" }, { "NUMEROPROCESSONOORGAO", "", "NUMEROPROCESSOORGAO" },
                    { "OBJETO", "", "OBJETO" }, { "DATAASSINATURA", "", "DATAASSINATURA", C::Data },
                    { "DATATERMINO", "", "DATATERMINO", C::Data }, { "OPERACAOCADASTRO", "", "OPERACAO" } } },
            { "TERMOSADITIVOSCONVENIO", "ADP_CAD_ADCONVENIO", "Aditivo Convênio...", "",
                { { "NUMEROTERMO", "", "NUMEROTERMO" }, { "ANOEMISSAO", "", "ANOEMISSAO" },
                    { "GEN:NUMERO", "", "NUMEROCONVENIO" }, { "GEN:ANO", "", "ANOCONVENIO" },
                    { "DESCRICAOALTERACAO", "", "DESCRICAOALTERACAO", C::Limite255 },
                    { "DATAASSINATURA", "", "DATAASSINATURA", C::Data }, { "OPERACAOCADASTRO", "", "OPERACAO" } } },
            { "TERMOSADITIVOSCONTRATO", "ADP_CAD_ADCONTRATO", "Aditivo Contrato...", "",
                { { "NUMEROTERMO", "", "NUMEROTERMO" }, { "ANOEMISSAO", "", "ANOEMISSAO" },
                    { "GEN:NUMERO", "", "NUMEROCONTRATO" }, { "GEN:ANO", "", "ANOCONTRATO" },
                    { "DESCRICAOALTERACAO", "", "DESCRICAOALTERACAO", C::Limite255 },
                    { "DATAASSINATURA", "", "DATAASSINATURA", C::Data }, { "OPERACAOCADASTRO", "", "OPERACAO" } } },
        };
    }();
    return tipos;
}

const std::vector<TipoRegistro> &TiposCorrentes()
{
    static const std::vector<TipoRegistro> tipos = {
        { "DISPONIBILIDADEFINANCEIRA", "ADP_CCR_DISPONIBILIDADE", "Disponib. Financeira...", "",
            junta({ entidade, fonteAplicacao }), true },
        { "DOMICILIOBANCARIO", "ADP_CCR_BANCARIO", "", "",
            { { "BANCO", "", "CODIGOBANCO" }, { "AGENCIA", "", "CODIGOAGENCIA" }, { "DVAGENCIA", "", "DVAGENCIA" },
                { "CONTACORRENTE", "", "CONTACORRENTE" }, { "DVCONTACORRENTE", "", "DVCONTACORRENTE" },
                { "FONTERECURSOS", "", "FONTERECURSOS", C::Banco2018 },
                { "CODIGOAPLICACAO", "", "CODIGOAPLICACAO", C::AplicacaoBanco2018 },
                { "ENTIDADE", "", "ENTIDADE_TRESKA" } },
            true },
        { "CREDORFORNECEDOR", "ADP_CCR_FORNECEDOR", "Credor/Fornecedor...", "TIPO",
            { { "GEN:NUMERO", "", "NUMERO" }, { "ENTIDADE", "", "ENTIDADE_TRESKA" } } },
        { "IDENTIFICADORRECEITAS", "ADP_CCR_IDENTRECEITA", "Identif. Receitas...", "",
            junta({ { { "CLASSIFICACAOECONOMICARECEITA", "", "CLASSIFICACAO", C::ReceitaAnterior } }, entidade }) },
        { "RECEITAARRECADAR", "ADP_CCR_ARRECRECEITA", "Receita Arrecadar...", "",
            junta({ { { "CLASSIFICACAOECONOMICARECEITA", "", "CLASSIFICACAO", C::ReceitaAnterior } }, fonteAplicacao,
                entidade }),
            true },
        { "PREVISAORECEITAORCAMENTARIA", "ADP_CCR_PREVRECORC", "Prev. Rec. Orçamentária...", "",
            junta({ { { "CLASSIFICACAOECONOMICARECEITA", "", "CLASSIFICACAO" } }, fonteAplicacao,
                { { "MES", "", "MESPREV", C::DoisDigitos } }, entidade }),
            true },
        { "DOTACAOORCAMENTARIA", "ADP_CCR_DOTACAOORC", "Dotação Orçamentária...", "",
            junta({ entidadeOrcamentaria, programaDespesa,
                { { "CLASSIFICACAOECONOMICADESPESA", "", "CLASSIFICACAO", C::CatecAnterior } }, fonteAplicacao }),
            true, true },
        { "EMISSAOEMPENHO", "ADP_CCR_EMISSAOEMPENHO", "Emissão de Empenho...", "TIPOCREDOR",
            junta({ entidadeOrcamentaria, programaDespesa,
                { { "CLASSIFICACAODESPESA", "", "CLASSIFICACAO", C::CatecAnterior } }, fonteAplicacao, empenho,
                credorForaEmpenho,
                { { "TIPOEMPENHO", "", "TIPOEMPENHO" }, { "REGIMEDESPESA", "", "REGIMEDESPESA" },
                    { "DESPESASEMLICITACAO", "", "DESPESASEMLICITACAO" },
                    { "AUX:CODIGOCOMLICITACAO", "", "DESPESACOMLICITACAO" },
                    { "AUX:NUMEROLICITACAO", "", "NUMEROLICITACAO" }, { "DATAEMISSAO", "", "DATAEMISSAO", C::Data },
                    { "TIPOCONVENIO", "", "TIPOCONVENIO", C::DoisDigitos },
                    { "TIPOCONTRATACAO", "", "TIPOCONTRATO", C::DoisDigitos } } }),
            true, true },
        { "REFORCOEMPENHO", "ADP_CCR_REFORCOEMPENHO", "Reforço do Empenho...", "",
            eventoEmpenho("DATAEMISSAOREFORCO") },
        { "ANULACAOEMPENHO", "ADP_CCR_ANULACAOEMPENHO", "Anulação do Empenho...", "",
            eventoEmpenho("DATAEMISSAOANULACAO") },
        { "ALTERACAODOTACAOORCAMENTARIA", "ADP_CCR_ALTERACAODOTACAO", "Alteração de Dotação...", "TIPOATO",
            junta({ entidadeOrcamentaria, programaDespesa,
                { { "CLASSIFICACAOECONOMICADESPESA", "", "CLASSIFICACAO", C::CatecAnterior } }, fonteAplicacao,
                { { "AUX:NUMERO", "", "NUMEROATO", C::DesdeExercicio2014 },
                    { "DATAPUBLICACAOATO", "", "DATAPUBLICACAOATO", C::Data } } }),
            true, true },
        { "CRONOGRAMADESEMBOLSOMENSAL", "ADP_CCR_CRODES", "Cron.Desembolso Mensal...", "",
            junta({ entidade, { { "GRUPODESPESA", "", "GRUPODESPESA" } }, fonteAplicacao,
                { { "MES", "", "MESCRODES", C::Inteiro } } }) },
        { "VENCIMENTOEMPENHO", "ADP_CCR_VENCIMENTOEMPENHO", "Vencimento de Empenho...", "",
            eventoEmpenho("DATAVENCIMENTO") },
        { "INSCRICAORPNAOPROCESSADO", "ADP_CCR_RPNPROCESSADO", "Restos à Pagar...", "",
            eventoEmpenho("DATAINSCRICAO") },
        { "PAGAMENTOEMPENHO", "ADP_CCR_PAGEMPENHO", "Pagamento de Empenho...", "", eventoEmpenho("DATAPAGAMENTO") },
        { "CANCELAMENTORP", "ADP_CCR_CANCELRP", "Cancelamento de Restos à Pagar...", "",
            eventoEmpenho("DATACANCELAMENTO") },
        { "CONCESSAOADIANTAMENTOS", "ADP_CCR_CONCADIANTAMENTO", "Concessão de Adiantamentos...", "TIPOCREDOR",
            junta({ entidadeOrcamentaria, empenho, credorForaEmpenho,
                { { "PERIODOAPLICACAO", "", "PERIODOAPLICACAO" }, { "DATAPAGAMENTO", "", "DATAPAGAMENTO", C::Data } } }) },
        { "UTILIZADOADIANTAMENTOS", "ADP_CCR_UTILADIANTAMENTO", "Utiliz.Adiantamento...", "TIPOCREDOR",
            junta({ entidadeOrcamentaria, empenho, credorForaEmpenho,
                { { "DATAPRESTACAOCONTAS", "", "DATAPRESTACAOCONTAS", C::Data } } }) },
        { "DEVOLUCAOADIANTAMENTOS", "ADP_CCR_DEVOLADIANTAMENTO", "Devolução de Adiantamento...", "TIPOCREDOR",
            junta({ entidadeOrcamentaria, empenho, credorForaEmpenho,
                { { "DATADEVOLUCAO", "", "DATADEVOLUCAO", C::Data } } }) },
        { "CONTRATOS", "ADP_CCR_CONTRATOS", "Contratos...", "TIPOCREDOR",
            junta({ entidade,
                { { "GEN:NUMERO", "NUMEROCONTRATO", "NUMEROCONTRATO" }, { "GEN:ANO", "NUMEROCONTRATO", "ANOCONTRATO" },
                    { "GEN:NUMERO", "!NUMEROCONTRATO", "NUMEROCREDOR" } } }) },
        { "DOTACAOUTILIZADA", "ADP_CCR_DOTACAOUTILIZADA", "Dotação Utilizada...", "",
            junta({ entidadeOrcamentaria, programaDespesa,
                { { "CLASSIFICACAODESPESA", "", "CLASSIFICACAO", C::CatecAnterior } }, fonteAplicacao,
                { { "TIPOCONVENIO", "", "TIPOCONVENIO", C::DoisDigitos } } }),
            true, true },
        { "EMPENHOEMITIDO", "ADP_CCR_EMPENHOEMITIDO", "Empenho Emitido...", "",
            junta({ entidadeOrcamentaria, empenho }) },
        { "LIQUIDACAOEMPENHO", "ADP_CCR_LIQUIDACAOEMPENHO", "Liquidação Empenho...", "",
            eventoEmpenho("DATALIQUIDACAO") },
        { "CONTRAPARTIDAVARIACOESPATRIMONIAIS", "ADP_CCR_CONTRAPARTIDA", "Contrapartida...", "",
            junta({ entidade, contrapartida }) },
        { "ORGAORECEBEDOR", "ADP_CCR_ORGAORECEBEDOR", "Orgão Recebedor...", "",
            junta({ { { "ORGAO", "", "ORGAO" } }, entidade, contrapartida }) },
        { "TRANSFERENCIAPREVIDENCIARIA", "ADP_CCR_TRANSFPREVIDENC", "Transf. Previdênciaria...", "",
            junta({ entidade, programaDespesa, fonteAplicacao }), true },
        { "CRONOGRAMATRANSFERENCIASFINANCEIRAS", "ADP_CCR_CROTRANFIN", "Cron. Transf. Financeira...", "",
            junta({ entidade,
                { { "ORGAOCONCESSOR", "", "ORGAOCONCESSOR" }, { "ORGAORECEBEDOR", "", "ORGAORECEBEDOR" } },
                fonteAplicacao, { { "MES", "", "MESCROTRANFIN", C::Inteiro } } }),
            true },
        { "CRONOGRAMATRANSFERENCIASPREVIDENCIARIAS", "ADP_CCR_CROTRANPREV", "Cron. Transf. Previdênciaria...", "",
            junta({ entidade,
                { { "ORGAOCONCESSOR", "", "ORGAOCONCESSOR" }, { "ORGAORECEBEDOR", "", "ORGAORECEBEDOR" } },
                fonteAplicacao,
                { { "CODIGOCONTRIBUICAO", "", "CODIGOCONTRIBUICAO" },
                    { "EXERCICIOCOMPETENCIA", "", "EXERCICIOCOMPETENCIA" },
                    { "MES", "", "MESCROTRANPREV", C::Inteiro } } }),
            true },
        { "ARRECADACAODIARIA", "ADP_CCR_ARRECADACAODIARIA", "Arrecadação Diária...", "",
            junta({ entidade, { { "CLASSIFICACAOECONOMICARECEITA", "", "CLASSIFICACAO", C::ReceitaAnterior } },
                fonteAplicacao, { { "MESDIA", "", "MESDIA" } } }),
            true },
        { "CONCESSAOCONVENIOS", "ADP_CCR_CONCESSAOCONVENIO", "Concessão Convênios...", "TIPOCREDOR",
            junta({ entidade, convenio, fonteAplicacao, { { "DATACONCESSAO", "", "DATACONCESSAO", C::Data } } }) },
        { "RECEBIMENTOCONVENIOS", "ADP_CCR_RECEBCONVENIO", "Recebimento Convênios...", "TIPOCREDOR",
            junta({ entidade, convenio, fonteAplicacao, { { "DATARECEBIMENTO", "", "DATARECEBIMENTO", C::Data } } }) },
        { "QUITACAOCONVENIOS", "ADP_CCR_QUITACAOCONVENIO", "Quitação Convênios...", "TIPOCREDOR",
            junta({ entidade, convenio, fonteAplicacao, { { "DATAQUITACAO", "", "DATAQUITACAO", C::Data } } }) },
        { "PREEMPENHO", "ADP_CCR_PREEMPENHO", "Pré-Empenho...", "",
            junta({ entidadeOrcamentaria, programaDespesa,
                { { "CLASSIFICACAOECONOMICADESPESA", "", "CLASSIFICACAO", C::CatecAnterior } }, fonteAplicacao,
                { { "NUMEROPROCESSONOORGAO", "", "NUMPROCORGAO" }, { "DATAEMISSAO", "", "DATAEMISSAO", C::Data } } }),
            true, true },
        { "ORGAOCONCESSOR", "ADP_CCR_ORGAOCONCESSOR", "Orgão Concessor...", "",
            junta({ { { "ORGAO", "", "ORGAO" } }, entidade }) },
        { "ANTECIPACAORECEITAORCAMENTARIA", "ADP_CCR_ANTECRECEITA", "Antec.Rec.Orçamentária...", "TIPOCREDOR",
            junta({ entidade,
                { { "GEN:NUMERO", "NUMEROCONTRATO", "NUMEROCONTRATO" }, { "GEN:ANO", "NUMEROCONTRATO", "ANOCONTRATO" },
                    { "GEN:NUMERO", "!NUMEROCONTRATO", "NUMEROCREDOR" } },
                fonteAplicacao, { { "DATA", "", "DATA", C::Data } } }),
            true },
    };
    return tipos;
}

const TipoRegistro *TipoCadastro(const QString &elemento)
{
    for (const TipoRegistro &t : TiposCadastro())
        if (elemento == QLatin1String(t.elemento))
            return &t;
    return nullptr;
}

const TipoRegistro *TipoCorrente(const QString &elemento)
{
    const QString nome = elemento.endsWith(QLatin1String("_14")) ? elemento.chopped(3) : elemento;
    for (const TipoRegistro &t : TiposCorrentes())
        if (nome == QLatin1String(t.elemento))
            return &t;
    return nullptr;
}

} // namespace carga
