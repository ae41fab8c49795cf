/*
 * Writes the XML that links each program of the plan to its goals and their targets, read from
 * PPA_PROGODS. The public method sets up the cleanup and hands over to gera, which asks the user
 * when there are no links, picks programs by an inclusion window and nests goals and targets under
 * each one. CdsAux2 serves in turn for the exercise, the test for links and the list of goals, so
 * a value must be read before the next query replaces it.
 */
#include "planning/generator/cadastroplanejamentoods.h"

#include "planning/model/planejamentomodels.h"
#include "shell/clientdataset.h"
#include "shell/dialogservice.h"

using namespace Qt::StringLiterals;
namespace ODS = TRESKA_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A;

// The window depends on the package kind first and on the quadrimester only for other kinds: index
// 1 in 2024 gives 1 May to 31 August 2024. With no window, gera adds no date condition and takes
// programs whatever their law's start date.
std::optional<TCadastroPlanejamentoODS::Janela> TCadastroPlanejamentoODS::JanelaInclusao(
    const TEscolhaPacote &pacote, int ano)
{
    if (pacote.tipo == 0)
        return Janela{QDate(ano, 1, 1), QDate(ano, 1, 2)};
    switch (pacote.quadrimestre) {
    case 0:
        return Janela{QDate(ano, 1, 2), QDate(ano, 4, 30)};
    case 1:
        return Janela{QDate(ano, 5, 1), QDate(ano, 8, 31)};
    case 2:
        return Janela{QDate(ano, 9, 1), QDate(ano, 12, 31)};
    default:
        return std::nullopt;
    }
}

void TCadastroPlanejamentoODS::CADASTRO_PLANEJAMENTO_ODS(const TEscolhaPacote &pacote)
{
    // The goal sets hold the whole table and are filtered in memory; nothing of that outlives the call.
    struct Limpeza
    {
        TdmInicial &dm;
        // Runs on the early return of gera and on an exception too, so no filter is left behind on
        // these shared sets.
        ~Limpeza()
        {
            for (ClientDataSet *cds : {dm.CdsAux2, dm.CdsAux3}) {
                cds->setFiltered(false);
                cds->setFilter({});
                cds->close();
            }
        }
    } limpeza{dm};
    gera(pacote);
}

void TCadastroPlanejamentoODS::gera(const TEscolhaPacote &pacote)
{
    ClientDataSet &aux2 = *dm.CdsAux2;
    ClientDataSet &aux3 = *dm.CdsAux3;
    aux2.close();
    aux2.setCommandText(u"SELECT MEXER FROM CADCLI"_s);
    aux2.open();
    const QString Y = aux2.field(u"mexer"_s).asString();

    aux2.close();
    aux2.setCommandText(u"SELECT * FROM PPA_PROGODS"_s);
    aux2.open();
    if (aux2.isEmpty()) {
        const int resposta = PerguntaDlg(u"Não foi definida nenhuma ODS, se continuar o arquivo será gerado sem "
                                         u"informações de ODS!!!\rDeseja continuar a gerar o arquivo sem informação de ODS?"_s,
            Dlg::Confirmation, Dlg::Yes | Dlg::No, 0);
        if (resposta != DialogService::resultOf(Dlg::Yes)) {
            MensagemDlg(u"Para relacionar a ODS aos programas entre no Módulo PPA, clique no menu PPA > 03 - Programas, "
                        u"em seguida clique no botão \"Objetivos de Desenvolvimento Sustentável\" e efetue o relacionamento"_s,
                Dlg::Information, Dlg::Ok);
            linhaErro(u"Arquivo não Gerado"_s);
            return;
        }
        linhaErro(u"Arquivo gerado sem informações de ODS"_s);
    }

    dm.VERIFICA_CODTCE();

    const auto &linha = DocumentosPlanejamento::CadastroODS;
    auto raiz = criaDocumento<ODS::TXMLCadastroPlanejamentoODS>(
        linha, u"TRESKA_CADASTRO_PLANEJAMENTO_ODS_"_s + contexto.Ano + u".XML"_s, {}, true);

    QString programas = u"SELECT A.CODPROG, A.PROGRAMA FROM PPA_PROGRAMA A "
                        u"INNER JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA "
                        u"INNER JOIN PPA_CADASTRO C ON C.CODLEI = A.CODLEI "
                        u"WHERE A.TIPO_LANC = 'IN'"_s;
    const auto janela = JanelaInclusao(pacote, Y.toInt());
    // The SQL names :DE and :ATE under the same test that sets them below; the two must change
    // together.
    if (janela)
        programas += u" AND C.DTINIALT BETWEEN :DE AND :ATE"_s;
    programas += u" ORDER BY A.PROGRAMA"_s;
    ClientDataSet &q = *dm.QrGeral;
    q.close();
    q.setCommandText(programas);
    if (janela) {
        q.setParam(u"DE"_s, janela->de);
        q.setParam(u"ATE"_s, janela->ate);
    }
    q.open();
    aux2.close();
    // DISTINCT folds the rows of one goal, one per target, into a single row. Links (5,1,a),
    // (5,1,b) and (5,3,c) give program 5 two goals here, and the next set supplies two targets for
    // goal 1 and one for goal 3.
    aux2.setCommandText(u"SELECT DISTINCT CODPROG, CODODS FROM PPA_PROGODS ORDER BY CODPROG, CODODS"_s);
    aux2.open();
    aux3.close();
    aux3.setCommandText(u"SELECT CODPROG, CODODS, CODMETAODS FROM PPA_PROGODS ORDER BY CODPROG, CODODS, CODMETAODS"_s);
    aux3.open();

    Insere(u"ProgramasODS"_s, q.recordCount());
    for (q.first(); !q.eof(); q.next()) {
        auto programa = raiz->Get_Programa()->Add();
        programa->Set_NumeroPrograma(q.field(u"PROGRAMA"_s).asString().trimmed().toInt());
        // Copied out because the filters keep it by value while the cursors move.
        const QVariant codprog = q.field(u"CODPROG"_s).value();
        aux2.setFilter([codprog](const db::Record &r) { return r.value(u"CODPROG"_s) == codprog; });
        aux2.setFiltered(true);
        if (aux2.isEmpty()) {
            programa->Get_NaoAtreladoODS();
            continue;
        }
        for (aux2.first(); !aux2.eof(); aux2.next()) {
            auto ods = programa->Get_Ods()->Add();
            const QVariant codods = aux2.field(u"CODODS"_s).value();
            ods->Set_CodigoODS(aux2.field(u"CODODS"_s).asString());
            // Both codes are compared, since the same goal may be linked to other programs with
            // other targets.
            aux3.setFilter([codprog, codods](const db::Record &r) {
                return r.value(u"CODPROG"_s) == codprog && r.value(u"CODODS"_s) == codods;
            });
            aux3.setFiltered(true);
            for (aux3.first(); !aux3.eof(); aux3.next())
                ods->Get_Metas()->Add(aux3.field(u"CODMETAODS"_s).asString());
        }
    }
    estado(EstadoGerado);

    // Tested before writing: a cancel leaves by exception and the file is not written.
    verificaCancelamento();
    grava(linha);
}
