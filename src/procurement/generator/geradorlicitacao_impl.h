// The builders of GeradorLicitacao, over the element classes of either procurement binding.
#pragma once

#include "shell/generalfunctions.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace licitacaoimpl {
using namespace Qt::StringLiterals;
// Wraps a code in double quotes for use inside a message, so that a blank code still shows up as
// an empty pair of quotes instead of vanishing from the sentence.
inline QString cita(const QString &codigo)
{
    return u'"' + codigo + u'"';
}
} // namespace licitacaoimpl

// Picks the object element from the text of COMPRA, and one builder, objeto, fills whichever
// element comes back. A blank COMPRA gives a message; a filled one that matches none of the three
// texts writes no object and gives no message, so a new kind needs its own branch here.
template <class Registro>
void GeradorLicitacao::geraObjeto(const xmlbind::Ref<Registro> &r)
{
    using namespace licitacaoimpl;
    const QString compra = valorlic::aparado(f(u"COMPRA"_s));
    if (compra.isEmpty())
        msg(u"Licitação: O \"Tipo de Objeto\" não pode ser vazio para o Processo Licitatório: "_s);
    else if (compra == u"COMPRASERVICOS"_s)
        objeto(r->Get_ComprasServicos());
    else if (compra == u"COMPRASERVICOSTI"_s)
        objeto(r->Get_ComprasServicosTI());
    else if (compra == u"OBRA"_s)
        objeto(r->Get_ObrasServicosEngenharia());
}

// Fills one object element of whichever class is passed in. The differences between classes are
// settled at compile time by asking whether a setter or getter exists, so renaming a member in a
// binding silently drops the matching block instead of failing to build. Data set Q holds the
// procurement row, A the lots, and A2 the details of the lot that A stands on.
template <class O>
void GeradorLicitacao::objeto(const xmlbind::Ref<O> &o)
{
    using namespace licitacaoimpl;
    using namespace valorlic;
    // The code is written even when the field has no digits, so that case yields both an element
    // and a message. The digits test is separate because the integer alone would not tell a blank
    // field from a real zero.
    const qint32 codigo = inteiro(f(u"ObjetoLicitacao"_s));
    if (digitos(f(u"ObjetoLicitacao"_s)).isEmpty())
        msg(u"Licitação: O \"Objeto da licitação\" não pode ser vazio para o Processo Licitatório: "_s);
    // Each object class names this setter differently, and the first one that exists is used. The
    // plain name comes last without a test, so a class with none of the three fails to compile.
    if constexpr (requires { o->Set_ObjetoLicitacaoTI(0); })
        o->Set_ObjetoLicitacaoTI(codigo);
    else if constexpr (requires { o->Set_ObjetoLicitacaoEN(0); })
        o->Set_ObjetoLicitacaoEN(codigo);
    else
        o->Set_ObjetoLicitacao(codigo);
    // Direct contracting holds the procurement data inside the object, right after its code.
    if constexpr (requires { o->Get_DadosLicitacao(); })
        dadosLicitacao(o->Get_DadosLicitacao());

    // This block is compiled just for the class that has the equipment questions, the IT
    // purchases.
    if constexpr (requires { o->Set_FinalidadeEquipamento(QString()); }) {
        const QString pergunta = u"Licitação: \"Compras e Serviços de TI - "_s;
        const QString fim = u"\" não pode ser vazio para o Processo Licitatório: "_s;
        // Pairs each field of the main row with the setter that takes its answer. The question
        // texts sit in a second array in the same order, so the two must be extended or reordered
        // together.
        const std::pair<const char *, std::function<void(const QString &)>> respostas[] = {
            {"FinalidadeEquipamento", [&](const QString &v) { o->Set_FinalidadeEquipamento(v); }},
            {"CompatCompuSistemas", [&](const QString &v) { o->Set_CompatibilidadeCompuitadoresSistemas(v); }},
            {"PedSubEquipAntigos", [&](const QString &v) { o->Set_PedidoSubstituicaoEquipamentoAntigos(v); }},
            {"PedidoNomesMarcas", [&](const QString &v) { o->Set_PedidoNomesMarcas(v); }},
            {"DescricaoTecnica", [&](const QString &v) { o->Set_DescricaoTecnica(v); }},
            {"SoftwareProprietario", [&](const QString &v) { o->Set_SoftwareProprietario(v); }},
            {"ManuaisEmPortugues", [&](const QString &v) { o->Set_ManuaisEmPortugues(v); }},
            {"CertificadoANATEL", [&](const QString &v) { o->Set_CertificadoANATEL(v); }},
        };
        // Entry i is the question for entry i of respostas. It ends up in the message simNao gives
        // when the answer is blank.
        const char *const textos[] = {
            "No pedido de compra, consta a finalidade da aquisição dos equipamentos",
            "Consta no pedido a necessidade de compatibilidade com os demais computadores e sistemas (parque de TI) do "
            "órgão",
            "Consta no pedido substituição do equipamentos antigos por novos e há justificativa adequada para tal "
            "substituição",
            "Consta no pedido nomes e marcas de equipamentos",
            "Consta no pedido informações sobre descrição técnica dos equipamentos para sua finalidade de uso",
            "Consta no pedido a necessidade de software proprietário do mesmo fabricante do equipamento",
            "Consta no pedido a necessidade de manuais (impressos ou em mídia digital) em língua portuguesa",
            "Consta no pedido a exigência de certificação ou homologação da ANATEL",
        };
        // The limit is the length of both arrays, written by hand. An entry added to them is
        // ignored until this number grows as well. The setter receives what simNao returns, so a
        // blank answer is written as N and also reported.
        for (int i = 0; i < 8; ++i)
            respostas[i].second(
                simNao(f(QLatin1String(respostas[i].first)), pergunta + QString::fromUtf8(textos[i]) + fim));
    }

    const QString tipoJulgamento = tipoLic();
    // The judgment type selects the query. The result may have an empty query text, which the code
    // below treats as having no lots.
    const ConsultaLic lotes = TTRESKA_LicSQL::sql_loteItemFicha(tipoJulgamento, numlic());
    // Closing first matters when the query text is empty: A is then not reopened, and rows left by
    // an earlier query must not be taken for lots of this procurement.
    A.close();
    if (!lotes.sql.isEmpty())
        AbreConsultaLic(A, lotes);
    // Covers both a query that was never opened and one that returned nothing. The activity test
    // comes first, so the emptiness test runs just on an open data set.
    if (!A.isActive() || A.isEmpty()) {
        msg(u"Licitação: Pelo menos um lote / item deve ser informado para o Processo Licitatório: "_s);
    } else {
        // A has to stay on the current lot while the lot builder runs, since the builder and its
        // helpers read the lot's fields from A. They open their own queries in A2 for that reason;
        // reusing A inside this loop would lose the position.
        for (A.first(); !A.eof(); A.next()) {
            if constexpr (requires { o->Get_VistaTecnica(); })
                loteObra(o->Get_Lote()->Add());
            else
                loteCompra(o->Get_Lote()->Add());
        }
    }
    A.close();

    // The notice comes after the lots are finished because its publications are read through A,
    // which the loop above was using.
    if constexpr (requires { o->Get_Edital(); })
        edital(o->Get_Edital());

    // The presence of a technical visit element marks the works object, as it did when choosing
    // the lot builder. The other classes take the samples branch instead.
    if constexpr (requires { o->Get_VistaTecnica(); }) {
        if (aparado(f(u"VISTATECNICA"_s)) != u"S"_s)
            return;
        // Reached just when the visit flag is S; otherwise the method has already returned without
        // asking for this element.
        auto v = o->Get_VistaTecnica();
        if (digitos(f(u"VTecQtidadeEmpresas"_s)).isEmpty()) {
            v->Set_VTecQtidadeEmpresas(0);
            msg(u"Licitação: A \"Quantidade de empresa que realizaram visita técnica\" não pode ser vazio para o Processo Licitatório: "_s);
        } else {
            // A count that was informed is still written as 0 unless COMP is 3. With COMP equal to
            // 3 and a count of 5 the result is 5; with COMP equal to 1 the same 5 becomes 0,
            // without a message.
            v->Set_VTecQtidadeEmpresas(aparado(f(u"COMP"_s)) == u"3"_s ? inteiro(f(u"VTecQtidadeEmpresas"_s)) : 0);
        }
        if (vazio(f(u"VTecItemEdital"_s))) {
            v->Set_VTecItemEdital(u"0"_s);
            msg(u"Licitação: O \"Tópico do item no edital da visita técnica\" não pode ser vazio para o Processo Licitatório: "_s);
        } else {
            // The topic passes through an integer, so what is written is a plain whole number and
            // not the text as typed.
            v->Set_VTecItemEdital(QString::number(inteiro(f(u"VTecItemEdital"_s))));
        }
        v->Set_VTecPrazoEmDias(inteiro(f(u"VTecPrazoEmDias"_s)));
        if (digitos(f(u"VTecPrazoEmDias"_s)).isEmpty())
            msg(u"Licitação: O \"Prazo (em dias) para a realização da visita técnica\" não pode ser vazio para o Processo Licitatório: "_s);
        // Field names with their complete messages. The loop below tells the two apart by name,
        // and anything that is not the CREA field goes to the curriculum setter, so a third entry
        // would also need its own branch there.
        const std::pair<const char *, const char *> exigencias[] = {
            {"VTecExigeCurriculoProfissional",
             "Licitação: \"Há exigência de apresentação de currículo dos profissionais indicados para a visita "
             "técnica\" não pode ser vazio para o Processo Licitatório: "},
            {"VTecExigeCREA_SP",
             "Licitação: \"Há exigência de visto do CREA/SP para empresas sediadas em outros estados\" não pode ser "
             "vazio para o Processo Licitatório: "},
        };
        for (const auto &[campo, mensagem] : exigencias) {
            const db::Field c = f(QLatin1String(campo));
            // A blank answer becomes N and is reported. Unlike simNao, a filled answer is not
            // reduced to S or N: its text is passed on as it is.
            const QString valor = vazio(c) ? u"N"_s : texto(c);
            if (vazio(c))
                msg(QString::fromUtf8(mensagem));
            if (QLatin1String(campo) == QLatin1String("VTecExigeCREA_SP"))
                v->Set_VTecExigeCREA_SP(valor);
            else
                v->Set_VTecExigeCurriculoProfissional(valor);
        }
    } else {
        // Samples take one of two exclusive forms: the N marker, or the sample element with its
        // topic. Returning here keeps both from being written for the same object.
        if (aparado(f(u"POSSUI_AMOSTRA"_s)) != u"S"_s) {
            o->Set_AmostraNao(u"N"_s);
            return;
        }
        auto amostra = o->Get_Amostra();
        const QString item = aparado(f(u"AmostrasItem"_s));
        // The length is measured on the trimmed text, so surrounding blanks do not count. A topic
        // of 20 characters is accepted; one of 21 is replaced by 0 with a message, not cut.
        if (item.isEmpty()) {
            amostra->Set_AmostrasItem(u"0"_s);
            msg(u"Licitação: O \"Tópico do Item no Edital (Amostras)\" não pode ser vazio para o Processo Licitatório: "_s);
        } else if (item.size() > 20) {
            amostra->Set_AmostrasItem(u"0"_s);
            msg(u"Licitação: O \"Tópico do Item no Edital (Amostras)\" não pode conter mais que 20 caracteres para o Processo Licitatório: "_s);
        } else {
            amostra->Set_AmostrasItem(texto(f(u"AmostrasItem"_s)));
        }
    }
}

// Writes the budget classification of a lot or of an item, read from the data set given: A for a
// lot, A2 for an item. Both queries must therefore supply the same column names.
template <class C>
void GeradorLicitacao::classificacao(const xmlbind::Ref<C> &c, const ClientDataSet &ds)
{
    using namespace licitacaoimpl;
    using namespace valorlic;
    c->Set_TipoClassificacaoEconomica(2);
    // Without the extra flag the row carries an ordinary code. When that code is blank, 0 is
    // written with a message, and the return keeps the other form from being added as well.
    if (aparado(ds.field(u"EXTRA"_s)) != u"S"_s) {
        const QString codigo = aparado(ds.field(u"ElementoEconomico"_s));
        if (codigo.isEmpty())
            msg(u"Licitação: A \"Classificação das Fichas da Despesa\" do Lote / Item não pode ser vazio para o Processo Licitatório: "_s);
        c->Set_CodigoClassificacaoEconomica(codigo.isEmpty() ? u"0"_s : codigo);
        return;
    }
    // An extra-budget entry gets a fixed code, and its identity goes into the description. With
    // FICHA_EXTRA 512 and DESCRICAO_EXTRA Depósito the text is 512- Depósito, limited to 250 after
    // joining, so a long description loses its end and not the number.
    auto outros = c->Get_ClassificacaoEconomicaOutros();
    outros->Set_CodigoClassificacaoEconomicaOutros(u"88888888"_s);
    outros->Set_DescricaoClassificacaoEconomicaOutros(
        corta(aparado(ds.field(u"FICHA_EXTRA"_s)) + u"- "_s + aparado(ds.field(u"DESCRICAO_EXTRA"_s)), 250));
}

// Fills a purchase lot from the current row of A, then its items through A2.
template <class L>
void GeradorLicitacao::loteCompra(const xmlbind::Ref<L> &lote)
{
    using namespace licitacaoimpl;
    using namespace valorlic;
    lote->Set_NumeroLote(inteiro(A.field(u"NumeroLote"_s)));
    lote->Set_DescricaoLote(corta(texto(A.field(u"DescricaoLote"_s)), 1000));
    lote->Set_Quantidade(quantidade(A.field(u"Quantidade"_s)));
    lote->Set_UnidadeMedida(aparado(A.field(u"UnidadeMedida"_s)));
    // Here the execution type is kept as text made of digits, with 0 standing in for none. Works
    // lots write the same column as an integer, so the two builders cannot share this step.
    const QString execucao = digitos(A.field(u"TipoExecucao"_s));
    if (execucao.isEmpty())
        msg(u"Licitação: O \"Tipo de Execução\" do Lote / Item não pode ser vazio para o Processo Licitatório: "_s);
    lote->Set_TipoExecucao(execucao.isEmpty() ? u"0"_s : execucao);
    classificacao(lote->Get_ClassificacaoEconomica(), A);
    // A purchase lot always says that it has no quotation of its own. Quotations, where they
    // exist, are attached to the items by GeraItensLote.
    lote->Set_OrcamentoLoteNao(u"N"_s);
    GeraItensLote(lote);
}

// Builds the items of the lot that A stands on. The query gives one row per quotation when there
// are any, so several rows may belong to one item, and the item is created just when its key
// changes.
template <class L>
void GeradorLicitacao::GeraItensLote(const xmlbind::Ref<L> &lote)
{
    using namespace licitacaoimpl;
    using namespace valorlic;
    // This flag goes into the query and later decides which form each item takes, so both uses
    // must see the same value for the whole lot.
    const QString comCotacao = A.field(u"TEM_COTACAO"_s).asInt() > 0 ? u"S"_s : u"N"_s;
    const QString tipoJulgamento = tipoLic();
    AbreConsultaLic(A2, TTRESKA_LicSQL::sql_loteItemFichaCotacao(comCotacao, tipoJulgamento,
                            A.field(u"NUMLIC"_s).asString(), A.field(u"ITEMP"_s).asString()));
    QString chave;
    // The type is taken from the expression without running it, so no item is added here. The
    // reference starts out null, which the loop uses to detect its first row.
    std::decay_t<decltype(lote->Get_LoteCompostoItensSim()->Add())> item;
    for (A2.first(); !A2.eof(); A2.next()) {
        // Rows are grouped by comparing neighbours, so rows of one item must arrive together: keys
        // 1, 1, 2 give two items, while 1, 2, 1 would give three. The null test makes the first
        // row open an item even if its key is blank and so equals the initial key.
        if (aparado(A2.field(u"ITEM"_s)) != chave || !item) {
            chave = aparado(A2.field(u"ITEM"_s));
            item = lote->Get_LoteCompostoItensSim()->Add();
            // The cut to 100 comes last, so the limit applies to the text as finally written,
            // after the two clean-up steps may have changed its length.
            item->Set_Produto(corta(RemoveCaracteresInvalidos(RemoveAcentos(texto(A2.field(u"Produto"_s)))), 100));
            item->Set_Quantidade(quantidade(A2.field(u"Quantidade"_s)));
            item->Set_UnidadeMedida(aparado(A2.field(u"UnidadeMedida"_s)));
            classificacao(item->Get_ClassificacaoEconomica(), A2);
            if (comCotacao == u"N"_s)
                item->Set_OrcamentoItemNao(u"N"_s);
        }
        // Runs for every row, including those that did not open an item, so an item with three
        // rows receives three quotations.
        if (comCotacao == u"S"_s)
            orcamento(item->Get_OrcamentoItemSim()->Add(), documento(A2, u"CODIF"_s), A2.field(u"CODTIP"_s).asString(),
                A2.field(u"DTORC"_s), texto(A2.field(u"UnidadeMedida"_s)), A2.field(u"Quantidade"_s).asDouble(),
                A2.field(u"VLRUNI"_s).asDouble());
    }
    A2.close();
}

// Writes one quotation, either for a purchase item or for a works lot. The document must already
// be resolved by the caller; codtip decides just under which element it goes.
template <class O>
void GeradorLicitacao::orcamento(const xmlbind::Ref<O> &o, const QString &documento, const QString &codtip,
    const db::Field &data, const QString &unidade, double quantidade, double valorUnitario)
{
    using namespace licitacaoimpl;
    documentoPorTipo(o, codtip, documento);
    // The qualified name is needed because the parameter quantidade hides the function of the same
    // name in this scope. The same holds for data further down.
    o->Set_ValorUnitario(valorlic::quantidade(valorUnitario));
    o->Set_Quantidade(valorlic::quantidade(quantidade));
    o->Set_UnidadeMedida(unidade);
    if (valorlic::vazio(data)) {
        // The date element is written even when there is no date, with the earliest date as a
        // neutral value, and the message reports the gap.
        o->Set_DtOrcamento(u"0001-01-01"_s);
        msg(u"Licitação: A \"Data da Cotação\" não pode ser vazio para o Processo Licitatório: "_s);
    } else {
        o->Set_DtOrcamento(valorlic::data(data));
    }
}

// Adds the code to the list that matches the element index. The case numbers follow the order of
// ElementosTipoObra and of the indexes returned by the two lookup functions, so a change in one
// place has to be made in all of them.
template <class T>
void GeradorLicitacao::tipoObra(const xmlbind::Ref<T> &t, int elemento, qint32 valor)
{
    switch (elemento) {
    case 0: t->Get_AssessoriasConsultoriasTecnicas()->Add(valor); break;
    case 1: t->Get_AuditoriaObrasServicosEngenharia()->Add(valor); break;
    case 2: t->Get_ConsertoInstalacaoManutencaoEm()->Add(valor); break;
    case 3: t->Get_ConservacaoReparacaoManutencaoDe()->Add(valor); break;
    case 4: t->Get_ConstrucaoReformaAmpliacaoDe()->Add(valor); break;
    case 5: t->Get_ElaboracaoProjetoBasicoProjetoExecutivo()->Add(valor); break;
    case 6: t->Get_EnsaiosTecnologicos()->Add(valor); break;
    case 7: t->Get_EstudosImpactoAmbiental()->Add(valor); break;
    case 8: t->Get_EstudosViabilidadeTecnicaEconomica()->Add(valor); break;
    case 9: t->Get_LevantamentoAerofotogrametrico()->Add(valor); break;
    case 10: t->Get_LevantamentosTopograficosBatimetricosGeodesicos()->Add(valor); break;
    case 11: t->Get_Outros()->Add(valor); break;
    case 12: t->Get_PericiasAvaliacoes()->Add(valor); break;
    case 13: t->Get_SondagensOutrosProcedimentosInvestigacaoGeotecnica()->Add(valor); break;
    // An index outside 0 to 13, such as the -1 for an unknown kind, adds nothing and gives no
    // message here.
    default: break;
    }
}

// Fills a works lot from the current row of A. A2 is used for three queries one after another: the
// kinds of work, the places and the quotations. Each must be read to the end before the next one
// is opened.
template <class L>
void GeradorLicitacao::loteObra(const xmlbind::Ref<L> &lote)
{
    using namespace licitacaoimpl;
    using namespace valorlic;
    lote->Set_NumeroLote(inteiro(A.field(u"NumeroLote"_s)));
    lote->Set_DescricaoLote(corta(texto(A.field(u"DescricaoLote"_s)), 1000));
    lote->Set_TipoExecucao(inteiro(A.field(u"TipoExecucao"_s)));
    if (digitos(A.field(u"TipoExecucao"_s)).isEmpty())
        msg(u"Licitação: O \"Tipo de Execução\" do Lote / Item não pode ser vazio para o Processo Licitatório: "_s);
    classificacao(lote->Get_ClassificacaoEconomica(), A);

    // Key of the lot in the detail queries, taken once from A. It also names the item in the
    // message about missing quotations.
    const QString unidade = A.field(u"ITEMP"_s).asString();
    AbreConsultaLic(A2, TTRESKA_LicSQL::sql_infoObrasLic(numlic(), unidade));
    if (A2.isEmpty()) {
        msg(u"Licitação: Identifique o tipo de obra ou serviço de engenharia do Lote / Item para o Processo Licitatório: "_s);
    } else {
        // Asked for just when there is at least one kind to add to it.
        auto tipos = lote->Get_TipoObraServicoEng();
        for (A2.first(); !A2.eof(); A2.next()) {
            // The code is the value written in both cases below; the topic, when there is one,
            // just changes which list receives it.
            const qint32 codigo = inteiro(A2.field(u"COD_INFOBRAS_TP_TCE"_s));
            const QString topico = aparado(A2.field(u"DESCTOPICO_INFOBRAS_TP"_s));
            // Without a topic the element comes from the code. The lookup by topic then runs with
            // an empty text, which names no element, so the code is added once. With a topic the
            // code lookup is skipped, and the topic alone decides.
            if (topico.isEmpty())
                tipoObra(tipos, ElementoTipoObra(codigo), codigo);
            tipoObra(tipos, ElementoTopicoObra(topico.toLower()), codigo);
        }
    }
    AbreConsultaLic(A2, TTRESKA_LicSQL::sql_localizacaoObrasLic(numlic(), unidade));
    // Reported once for the lot. The loop that follows has no rows in that case and so writes no
    // place.
    if (A2.isEmpty())
        msg(u"Licitação: Informe a Localizações de Obras ou Serviços de Engenharia (Lote / Item) para o Processo Licitatório: "_s);
    for (A2.first(); !A2.eof(); A2.next()) {
        auto local = lote->Get_LocalizacaoObra()->Add();
        const QString descricao = aparado(A2.field(u"LocalObraServico"_s));
        if (descricao.isEmpty()) {
            local->Set_LocalObraServico(u"0"_s);
            msg(u"Licitação: A \"Descrição do Local da Obra ou da Prestação do Serviço\" do Lote / Item não pode ser vazio para o Processo Licitatório: "_s);
        } else if (descricao.size() > 100) {
            // A description over 100 characters is replaced by 0 and reported, never shortened.
            // Exactly 100 characters still pass.
            local->Set_LocalObraServico(u"0"_s);
            msg(u"Licitação: A \"Descrição do Local da Obra ou da Prestação do Serviço\" do Lote / Item não pode conter mais que 100 caracteres para o Processo Licitatório: "_s);
        } else {
            local->Set_LocalObraServico(descricao);
        }
        const QString latitude = aparado(A2.field(u"Latitude"_s));
        const QString longitude = aparado(A2.field(u"Longitude"_s));
        // Latitude and longitude stand or fall together: if either one is blank, both are written
        // as 0 with a single message, so half a position is never sent.
        if (latitude.isEmpty() || longitude.isEmpty()) {
            local->Set_Latitude(u"0"_s);
            local->Set_Longitude(u"0"_s);
            msg(u"Licitação: A \"Latitude e Longitude do Local da Obra ou da Prestação do Serviço\" do Lote / Item não pode ser vazio para o Processo Licitatório: "_s);
        } else {
            // Brings a decimal coordinate to ten characters: the minus sign is dropped, the comma
            // becomes a point, and zeros fill the end before the cut. For example -23,5505 becomes
            // 23.5505, then 23.55050000000, and finally 23.5505000. Longer input is cut, not
            // rounded.
            const auto coordenada = [](QString c) {
                return (c.remove(u'-').replace(u',', u'.').trimmed() + u"0000000"_s).left(10).trimmed();
            };
            local->Set_Latitude(coordenada(latitude));
            local->Set_Longitude(coordenada(longitude));
        }
    }
    A2.close();
    // A works lot without quotations is reported, whereas a purchase item in the same situation
    // just writes N.
    if (A.field(u"TEM_COTACAO"_s).asInt() < 1) {
        lote->Set_OrcamentoLoteNao(u"N"_s);
        msg(u"Licitação: O item "_s + cita(unidade) + u" não possuí cotação informada para o Processo Licitatório: "_s);
    } else {
        GeraCotacoesLoteObra(lote);
    }
}

// Writes the quotations of a works lot in one of two ways, chosen by the TIPO column: one per row,
// or one per supplier with the items added up.
template <class L>
void GeradorLicitacao::GeraCotacoesLoteObra(const xmlbind::Ref<L> &lote)
{
    using namespace licitacaoimpl;
    using namespace valorlic;
    const QString tipoJulgamento = tipoLic();
    AbreConsultaLic(A2, TTRESKA_LicSQL::sql_loteItemFichaCotacao(
                            QString(), tipoJulgamento, numlic(), A.field(u"ITEMP"_s).asString()));
    // Restores A2 on every way out of this method. The sort order set for the grouping below would
    // otherwise remain on a data set that other builders share.
    struct Fecha
    {
        ClientDataSet &ds;
        ~Fecha()
        {
            ds.setIndexFieldNames(QString());
            ds.close();
        }
    } fecha{A2};
    if (A2.isEmpty())
        return;
    A2.first();
    // Read from the first row and applied to the whole result, so the rows of one query are
    // expected to agree on it.
    const QString tipo = aparado(A2.field(u"TIPO"_s));
    if (tipo == u"ITEM"_s) {
        for (; !A2.eof(); A2.next())
            orcamento(lote->Get_OrcamentoLoteSim()->Add(), documento(A2, u"CODIF"_s), A2.field(u"CODTIP"_s).asString(),
                A2.field(u"DTORC"_s), texto(A2.field(u"UnidadeMedida"_s)), A2.field(u"Quantidade"_s).asDouble(),
                A2.field(u"VLRUNI"_s).asDouble());
        return;
    }
    // For any other type no quotation is written and no message is given.
    if (tipo != u"GLOBAL"_s && tipo != u"LOTE"_s)
        return;
    // One quotation per supplier: the sum of its items, dated by its last row.
    A2.setIndexFieldNames(u"NUMLIC;SESSAO;NumeroLote;ITEMP;CODIF"_s);
    // The supplier being added up. Its identity comes from the first row of the group, while the
    // sum and the date change with each row.
    struct Grupo
    {
        QString codigo, numero, codtip, estrangeiro, estrangeiroDoc;
        double soma = 0;
        db::Field data;
    } grupo;
    // A supplier without a document number is written too, as "0" with its message, never dropped.
    const auto escreve = [&] {
        QString doc = documento(grupo.numero, grupo.codtip, grupo.estrangeiro, grupo.estrangeiroDoc, grupo.codigo);
        if (doc.trimmed().isEmpty()) {
            doc = u"0"_s;
            msg(u"Licitação: Rever o cadastro do fornecedor com código "_s + cita(grupo.codigo)
                + u", não informado o número do documento para o Processo Licitatório: "_s);
        }
        // The total goes in as the price of a single unit called LOTE. Quantities 2 and 4 at 10.5
        // and 1.25 add up to 26, written as quantity 1 at 26.
        orcamento(lote->Get_OrcamentoLoteSim()->Add(), doc, grupo.codtip, grupo.data, u"LOTE"_s, 1, grupo.soma);
    };
    // Needed to recognise the last row, after which no change of supplier will come to trigger the
    // writing of the final group.
    const int ultima = A2.recordCount();
    int linha = 0;
    bool carregado = false;
    // With document numbers 111, 111, 222 the first row opens a group, the second adds to it, and
    // the third writes 111, opens 222 and, being the last, writes 222 too. A single row opens its
    // group and writes it in the same pass.
    for (A2.first(); !A2.eof(); A2.next()) {
        ++linha;
        const QString numero = aparado(A2.field(u"TRESKA_NUMERO"_s));
        // Suppliers are told apart by document number. When the number is blank that comparison
        // would merge different suppliers, so the supplier code is compared as well. Just
        // neighbouring rows are compared, which is why the index was set before the loop.
        const bool novo = !carregado || grupo.numero != numero
            || (numero.isEmpty() && grupo.codigo != aparado(A2.field(u"CODIF"_s)));
        // The finished group must be written before the new row overwrites it. On the first row
        // there is nothing to write yet, hence the test of carregado.
        if (carregado && novo)
            escreve();
        carregado = true;
        if (novo)
            grupo = {aparado(A2.field(u"CODIF"_s)), numero, aparado(A2.field(u"CODTIP"_s)),
                aparado(A2.field(u"ESTRANGEIRO"_s)), aparado(A2.field(u"ESTRANGEIRO_DOC"_s)), 0, {}};
        // Quantity, price and product are each brought to 5 places before being added, so the
        // total is the sum of the line values and not one rounding at the end.
        grupo.soma += Arredonda(Arredonda(A2.field(u"Quantidade"_s).asDouble(), 5) * Arredonda(A2.field(u"VLRUNI"_s).asDouble(), 5), 5);
        // Replaced on every row, so the date that remains is that of the group's last row in index
        // order.
        grupo.data = A2.field(u"DTORC"_s);
        if (linha == ultima)
            escreve();
    }
}

// Writes the lots of the bidder that A stands on, with the outcome for each. It reads through A2
// and leaves the position of A untouched.
template <class B>
void GeradorLicitacao::GeraLicitanteLoteItens(const xmlbind::Ref<B> &b)
{
    using namespace licitacaoimpl;
    using namespace valorlic;
    const QString codif = A.field(u"CODIF"_s).asString();
    AbreConsultaLic(A2, TTRESKA_LicSQL::sql_classFinalFor(numlic(), codif));
    // The final classification has priority. The proposals are consulted just when it has no rows
    // for this bidder, and the message appears when both are empty.
    if (A2.isEmpty())
        AbreConsultaLic(A2, TTRESKA_LicSQL::sql_classPropostaFor(numlic(), codif));
    if (A2.isEmpty())
        msg(u"Licitação: Lotes / itens não encontrados do fornecedor com código "_s + cita(codif)
            + u" para o Processo Licitatório: "_s);
    for (A2.first(); !A2.eof(); A2.next()) {
        auto l = b->Get_LicitanteLoteItens()->Add();
        l->Set_LicitanteNumLote(inteiro(A2.field(u"LicitanteNumLote"_s)));
        const qint32 resultado = inteiro(A2.field(u"ResultadoHabilitacao"_s));
        l->Set_ResultadoHabilitacao(resultado);
        // The outcome decides which further elements go with the lot: 1 and 3 carry a reason and
        // the proposal value, 2 and 6 carry the market comparison. Any other outcome leaves just
        // the lot number and the outcome itself.
        if (resultado == 1 || resultado == 3) {
            const QString motivo = A2.field(u"MotivoDesab_Desclass"_s).asString().left(200).trimmed();
            // The reason is never left empty: a blank or all-space text is replaced by Proposta.
            // for outcome 1 and Documentação. for outcome 3. The text is cut to 200 before
            // trimming, so leading blanks count towards the limit.
            l->Set_MotivoDesab_Desclass(!motivo.isEmpty() ? motivo : resultado == 1 ? u"Proposta."_s : u"Documentação."_s);
            l->Set_ValorProposta(valor(A2.field(u"ValorProposta"_s)));
        } else if (resultado == 2 || resultado == 6) {
            l->Set_CompativelMercadoValor(texto(A2.field(u"CompativelMercadoValor"_s)));
            l->Set_CompativelMercadoFonte(texto(A2.field(u"CompativelMercadoFonte"_s)));
        }
    }
    A2.close();
}

// Writes the partners and the administrator of the bidder in A. With exigido false the data is
// still written when present, but gaps are passed over without a message.
template <class B>
void GeradorLicitacao::socios(const xmlbind::Ref<B> &b, bool exigido)
{
    using namespace licitacaoimpl;
    using namespace valorlic;
    const QString codif = A.field(u"CODIF"_s).asString();
    AbreConsultaLic(A2, TTRESKA_LicSQL::sql_forSociosAdministradoresLic(numlic(), codif));
    if (A2.isEmpty() && exigido)
        msg(u"Licitação: Informe os sócios do fornecedor com código "_s + cita(codif)
            + u" para o Processo Licitatório: "_s);
    // Stays null until the first partner is read, so a bidder without partners does not get an
    // empty list.
    std::decay_t<decltype(b->Get_LicitanteSocio())> socio;
    for (A2.first(); !A2.eof(); A2.next()) {
        const QString doc = documento(A2, u"CODIF_SOCIO"_s);
        if (!socio)
            socio = b->Get_LicitanteSocio();
        // This is the type of the partner's document, read from A2, and is independent of the type
        // of the bidder in A.
        const QString codtip = aparado(A2.field(u"CODTIP"_s));
        if (codtip == u"01"_s)
            socio->Get_CNPJ()->Add(doc);
        else if (codtip == u"02"_s)
            socio->Get_CPF()->Add(doc);
        else
            socio->Get_OutroDoc()->Add(doc);
    }
    A2.close();
    // The administrator comes from the bidder's row, not from the partners query, so it is written
    // even when no partner was found. When it is missing, 0 is written just if it is required.
    if (!vazio(A.field(u"TRESKA_NUMERO_ADMIN"_s))) {
        b->Set_LicitanteAdministrador(texto(A.field(u"TRESKA_NUMERO_ADMIN"_s)));
    } else if (exigido) {
        b->Set_LicitanteAdministrador(u"0"_s);
        msg(u"Licitação: Informe os administradores do fornecedor com código "_s + cita(codif)
            + u" para o Processo Licitatório: "_s);
    }
}

// Writes one entry per bidder, sorted into three lists by document type. The same code serves the
// general record and the invitation, whose lists have other names and carry an extra
// identification.
template <class HostFn>
void GeradorLicitacao::geraLicitantes(HostFn &&hostFn)
{
    using namespace licitacaoimpl;
    using namespace valorlic;
    // Holds the type that the callable returns, without calling it. The call itself waits for the
    // first bidder.
    std::decay_t<decltype(hostFn())> host;
    // Decided at compile time from the host's own members, so in the other bindings the invitation
    // code below is not even instantiated.
    constexpr bool convite = requires { host->Get_LicitanteConviteCPF(); };
    AbreConsultaLic(A, TTRESKA_LicSQL::sql_forLic(numlic()));
    for (A.first(); !A.eof(); A.next()) {
        if (!host)
            host = hostFn();
        const QString doc = documento(A, u"CODIF"_s);
        const QString codtip = aparado(A.field(u"CODTIP"_s));
        const QString identificacao = aparado(A.field(u"IdentificacaoLicitante"_s));
        qint32 participante = 0;
        // Outside the invitation the value stays 0 and is not used, because there every bidder
        // counts as required to name partners and administrator.
        if constexpr (convite)
            participante = inteiroEstrito(identificacao);
        // In the invitation only participating bidders must name partners and administrator.
        const bool exigido = !convite || participante == 2 || participante == 3;
        // Shared by domestic companies and foreign bidders. It is generic because their element
        // classes differ between lists and bindings. Partners are handled just when
        // CODIF_SOCIOS_ADM is filled, so the messages of socios depend on that field too.
        const auto empresa = [&](const auto &b) {
            b->Set_RazaoSocial(texto(A.field(u"LicitanteNome"_s)));
            if (!aparado(A.field(u"CODIF_SOCIOS_ADM"_s)).isEmpty())
                socios(b, exigido);
            b->Set_LicitanteDeclaracaoMicroEmpresaPequenoPorte(texto(A.field(u"MicroEmpresaPequenoPorte"_s)));
            GeraLicitanteLoteItens(b);
        };
        // Adds the identification as the last element of an invitation bidder. The value is
        // written even when the field is blank, and the message then names the supplier. Outside
        // the invitation this does nothing.
        const auto fecha = [&](const auto &b) {
            if constexpr (convite) {
                b->Set_IdentificacaoLicitante(participante);
                if (identificacao.isEmpty())
                    msg(u"Licitação: Informe a Identificação do Proponente / Fornecedor para a Modalidade Convite, fornecedor com código "_s
                        + cita(A.field(u"CODIF"_s).asString()) + u" do Processo Licitatório: "_s);
            }
        };
        // A person has a name instead of a company name and no partners or administrator, so this
        // branch does not use empresa.
        if (codtip == u"02"_s) {
            // The lambda lets the compile-time choice yield one variable. The two Add calls may
            // return unrelated types, and just the branch that is kept takes part in deducing the
            // type of b.
            auto b = [&] {
                if constexpr (convite)
                    return host->Get_LicitanteConviteCPF()->Add();
                else
                    return host->Get_LicitanteCPF()->Add();
            }();
            b->Set_CPF(doc);
            b->Set_Nome(texto(A.field(u"LicitanteNome"_s)));
            b->Set_LicitanteDeclaracaoMicroEmpresaPequenoPorte(texto(A.field(u"MicroEmpresaPequenoPorte"_s)));
            GeraLicitanteLoteItens(b);
            fecha(b);
        } else if (codtip == u"01"_s) {
            auto b = [&] {
                if constexpr (convite)
                    return host->Get_LicitanteConviteCNPJ()->Add();
                else
                    return host->Get_LicitanteCNPJ()->Add();
            }();
            b->Set_CNPJ(doc);
            empresa(b);
            fecha(b);
        } else {
            // Receives every type other than 01 and 02, a blank one included, matching the
            // fallback in documentoPorTipo.
            auto b = [&] {
                if constexpr (convite)
                    return host->Get_LicitanteConviteEstrangeiro()->Add();
                else
                    return host->Get_LicitanteEstrangeiro()->Add();
            }();
            b->Set_OutroDoc(doc);
            empresa(b);
            fecha(b);
        }
    }
    A.close();
}

// Writes the notice: number, date, publications and, when flagged, the guarantee for taking part.
// It reopens A through publicacoes, so it must not be called while a loop over A is running.
template <class E>
void GeradorLicitacao::edital(const xmlbind::Ref<E> &e)
{
    using namespace licitacaoimpl;
    using namespace valorlic;
    if (vazio(f(u"EditalNumero"_s))) {
        e->Set_EditalNumero(u"0"_s);
        msg(u"Licitação: O \"Número do Processo Licitatório\" não pode ser vazio para o Processo Licitatório: "_s);
    } else {
        e->Set_EditalNumero(texto(f(u"EditalNumero"_s)));
    }
    if (vazio(f(u"EditalDt"_s))) {
        e->Set_EditalDt(u"0001-01-01"_s);
        msg(u"Licitação: A \"Data do Edital / Ratificação\" não pode ser vazio para o Processo Licitatório: "_s);
    } else {
        e->Set_EditalDt(data(f(u"EditalDt"_s)));
    }
    publicacoes([&] { return e->Get_EditalPublicacao(); });
    // Without the flag the guarantee fields are neither written nor checked.
    if (aparado(f(u"GarantiaEdital"_s)) != u"S"_s)
        return;
    // One rule for the three guarantee fields: blank gives 0 and a message built from rotulo, and
    // otherwise montante chooses between the amount form and plain text. The setter is passed in
    // because each field has its own.
    const auto garantia = [&](const char *campo, const char *rotulo, bool montante, const auto &grava) {
        const db::Field c = f(QLatin1String(campo));
        if (vazio(c)) {
            grava(u"0"_s);
            msg(u"Licitação: O \""_s + QString::fromUtf8(rotulo)
                + u" (Garantia para participação)\" não pode ser vazio para o Processo Licitatório: "_s);
        } else {
            grava(montante ? valor(c) : texto(c));
        }
    };
    garantia("GarantiaEditalItem", "Tópico do Item no Edital", false,
        [&](const QString &v) { e->Set_GarantiaEditalItem(v); });
    garantia("GarantiaEditalValor", "Valor do Edital", true, [&](const QString &v) { e->Set_GarantiaEditalValor(v); });
    garantia("GarantiaEditalPercente", "Percentual do Valor", true,
        [&](const QString &v) { e->Set_GarantiaEditalPercente(v); });
}

template <class P>
void GeradorLicitacao::publicacao(const xmlbind::Ref<P> &p)
{
    using namespace licitacaoimpl;
    using namespace valorlic;
    // Common ending of this publication's messages. It names the publication by code, since one
    // procurement may have several, and ends so that msg can append the procurement's number.
    const QString daPublicacao = u" para a publicação com código "_s + cita(A.field(u"CODPUBL"_s).asString())
        + u" do Processo Licitatório: "_s;
    p->Set_VeiculoPublicacao(inteiro(A.field(u"VeiculoPublicacao"_s)));
    p->Set_PublicacaoData(exigido(A, u"PublicacaoData"_s,
        u"Licitação: A \"Data da Publicação\" não pode ser vazio"_s + daPublicacao, Forma::Data, u"0001-01-01"_s));
    // Trimmed for the tests alone: empty and over 100 characters both give 0 with their own
    // message, while an accepted description is written from the field itself.
    const QString descricao = aparado(A.field(u"PublicacaoDescr"_s));
    if (descricao.isEmpty()) {
        p->Set_PublicacaoDescr(u"0"_s);
        msg(u"Licitação: O \"Detalhamento da Publicação\" não pode ser vazio"_s + daPublicacao);
    } else if (descricao.size() > 100) {
        p->Set_PublicacaoDescr(u"0"_s);
        msg(u"Licitação: O \"Detalhamento da Publicação\" não pode conter mais que 100 caracteres"_s + daPublicacao);
    } else {
        p->Set_PublicacaoDescr(texto(A.field(u"PublicacaoDescr"_s)));
    }
    p->Set_PublicacaoOficial(texto(A.field(u"PublicacaoOficial"_s)));
}

// Runs through A from opening to closing, so callers must have finished with A. No message is
// given when there are no rows.
template <class ListaFn>
void GeradorLicitacao::publicacoes(ListaFn &&lista)
{
    AbreConsultaLic(A, TTRESKA_LicSQL::sql_publicacaoLic(numlic()));
    // The callable is invoked again for every row, so it has to return the same list each time;
    // otherwise the publications would be spread over several lists.
    for (A.first(); !A.eof(); A.next())
        publicacao(lista()->Add());
    A.close();
}

// Called from objeto before the lots are opened. That order matters, because the publications
// written near the end use A and close it.
template <class D>
void GeradorLicitacao::dadosLicitacao(const xmlbind::Ref<D> &d)
{
    using namespace licitacaoimpl;
    using namespace valorlic;
    d->Set_CodigoLicitacao(codigoLicitacao());
    d->Set_NumeroProcessoAdm(numeroProcessoAdm());
    d->Set_AnoProcessoAdm(inteiroExigido(u"AnoProcessoAdm"_s, u"O \"Ano do Processo Administrativo\""_s));
    const qint32 lotes = f(u"QuantidadeLotes"_s).asInt();
    // A count of zero or less is written as 0 and reported, so a negative number never reaches the
    // record. This count comes from the main row and is not compared with the lots that objeto
    // later writes.
    d->Set_QuantidadeLotes(lotes > 0 ? lotes : 0);
    if (lotes <= 0)
        msg(u"Licitação: Os Itens ou Lotes devem ser informados para o Processo Licitatório: "_s);
    d->Set_DescricaoObj(textoExigido(u"DescricaoObjeto"_s, u"O \"Objeto\""_s));
    d->Set_JustificativaObj(textoExigido(u"JustificativaContratacao"_s, u"A \"Justificativa para Contratação\""_s));
    // Zero is refused as well as a negative amount, since a procurement must have an expected
    // value. Both are written as 0 with the message.
    if (f(u"TotalPrevistoLicValor"_s).asDouble() <= 0) {
        d->Set_VlTotalLicitacao(u"0"_s);
        msg(u"Licitação: O \"Valor Previsto\" não pode ser menor ou igual à zero para o Processo Licitatório: "_s);
    } else {
        d->Set_VlTotalLicitacao(valor(f(u"TotalPrevistoLicValor"_s)));
    }
    publicacoes([&] { return d->Get_Credenciamento(); });
    d->Set_Subcontratacao(texto(f(u"Subcontratacao"_s)));
}

// Writes either the marker that no funds are declared or the declaration with one block per source
// flagged in the main row. The convenio and financing blocks each open A, read it to the end and
// close it, so they must follow one another and never nest.
template <class Registro>
void GeradorLicitacao::geraRecursos(const xmlbind::Ref<Registro> &r)
{
    using namespace licitacaoimpl;
    using namespace valorlic;
    // The answer must be exactly S; a blank or any other text counts as not marked.
    const auto marcado = [&](const char *campo) { return texto(f(QLatin1String(campo))) == u"S"_s; };
    // The flags that count as a declared source. A source with its own block below must also be
    // listed here, or a record having just that source would be written as having none.
    const char *const bandeiras[] = {"recurso_tesouro", "recurso_fundo_especial", "recurso_adm_indireta",
        "recurso_estadual", "recurso_federal", "recurso_operacao_credito", "outras_fontes", "EMENDAPARLAMENT_IND"};
    // The two forms exclude each other, hence the return.
    if (std::none_of(std::begin(bandeiras), std::end(bandeiras), marcado)) {
        r->Set_ExistenciaRecursosNao(u"N"_s);
        return;
    }
    // Completes a message begun by a label. The labels open a quotation mark and this text closes
    // it, so a label must not close its own.
    const QString fim = u" da Declaração de Existência de Recursos\" não pode ser vazio para o Processo Licitatório: "_s;
    // A value whose test failed is written "0" with the message.
    const auto exigido = [&](const ClientDataSet &ds, const char *campo, bool porDigitos, const QString &rotulo,
                             const auto &converte) {
        // Within this method this lambda hides the member of the same name. With porDigitos the
        // field must hold at least one digit, so a text such as a lone dash counts as missing;
        // without it just a blank does.
        const db::Field c = ds.field(QLatin1String(campo));
        if (porDigitos ? digitos(c).isEmpty() : vazio(c)) {
            msg(u"Licitação: "_s + rotulo + fim);
            return u"0"_s;
        }
        // The conversion has to return a QString, because both returns of the lambda must have the
        // same type.
        return converte(c);
    };
    const auto comoValor = [](const db::Field &c) { return valor(c); };
    auto s = r->Get_ExistenciaRecursosSim();
    s->Set_ExistenciaRecursosValor(exigido(Q, "ExistenciaRecursosValor", false, u"O \"Valor"_s, comoValor));
    s->Set_ExistenciaRecursosDt(exigido(Q, "ExistenciaRecursosDt", true, u"A \"Data"_s, [](const db::Field &c) { return data(c); }));
    if (marcado("recurso_tesouro"))
        s->Set_Tesouro(u"S"_s);
    // Reads the year from A, so it is usable just inside the loops below. Without digits it gives
    // the message and still returns the converted field, so the year element is written in any
    // case.
    const auto ano = [&](const char *campo, const QString &rotulo) {
        if (digitos(A.field(QLatin1String(campo))).isEmpty())
            msg(u"Licitação: O \"Ano do "_s + rotulo + fim);
        return inteiro(A.field(QLatin1String(campo)));
    };
    if (marcado("recurso_estadual")) {
        AbreConsultaLic(A, TTRESKA_LicSQL::sql_convenioEstadualLic(numlic()));
        if (A.isEmpty())
            msg(u"Licitação: Pelo menos um Recurso de Convênio Estadual deve ser informado para o Processo Licitatório: "_s);
        for (A.first(); !A.eof(); A.next()) {
            auto c = s->Get_TransferenciasConveniosEstaduais()->Add();
            auto numero = c->Get_ConvenioEstadualNum();
            // The number goes through a 64-bit integer, which removes leading zeros: 00123 is
            // written as 123.
            numero->Set_Numero(exigido(A, "ConvenioEstadualNum", true, u"O \"Número do Convênio Estadual"_s,
                [](const db::Field &v) { return QString::number(inteiro64(v)); }));
            numero->Set_Ano(ano("ConvenioEstadualAno", u"Convênio Estadual"_s));
            c->Set_RepasseConvenioEstadualValor(exigido(
                A, "RepasseConvenioEstadualValor", true, u"O \"Valor do Repasse do Convênio Estadual"_s, comoValor));
            c->Set_ContrapartidaConvenioEstadualValor(exigido(A, "ContrapartidaConvenioEstValor", true,
                u"O \"Valor da Contapartida do Convênio Estadual"_s, comoValor));
        }
        A.close();
    }
    if (marcado("recurso_fundo_especial"))
        s->Set_RecursosPropriosFundosEspeciais(u"S"_s);
    if (marcado("recurso_adm_indireta"))
        s->Set_RecursosPropriosAdministracaoIndireta(u"S"_s);
    if (marcado("recurso_federal")) {
        AbreConsultaLic(A, TTRESKA_LicSQL::sql_convenioFederalLic(numlic()));
        if (A.isEmpty())
            msg(u"Licitação: Pelo menos um Recurso de Convênio Federal deve ser informado para o Processo Licitatório: "_s);
        for (A.first(); !A.eof(); A.next()) {
            auto c = s->Get_ConvenioFederal()->Add();
            auto numero = c->Get_ConvenioFederalNum();
            // The federal number keeps its digits as text and gets a zero in front, so 123456 is
            // written as 0123456. Punctuation is dropped by digitos.
            numero->Set_Numero(exigido(A, "ConvenioFederalNum", true, u"O \"Número do Convênio Federal"_s,
                [](const db::Field &v) { return u'0' + digitos(v); }));
            numero->Set_Ano(ano("ConvenioFederalAno", u"Convênio Federal"_s));
            c->Set_RepasseConvenioFederalValor(exigido(
                A, "RepasseConvenioFederalValor", false, u"O \"Valor do Repasse do Convênio Federal"_s, comoValor));
            c->Set_ContrapartidaConvenioFederalValor(exigido(A, "ContrapartidaConvenioFedValor", false,
                u"O \"Valor da Contapartida do Convênio Federal"_s, comoValor));
        }
        A.close();
    }
    // Flagging other sources makes their description compulsory. It may have up to 100 characters;
    // a longer one becomes 0 with a message.
    if (marcado("outras_fontes")) {
        const QString outras = aparado(f(u"OutrasFontesDescricao"_s));
        const QString rotulo = u"Licitação: A \"Especificação das Outras Fontes de Recursos da Declaração de Existência de Recursos\" "_s;
        if (outras.isEmpty()) {
            s->Set_OutrasFontesDescricao(u"0"_s);
            msg(rotulo + u"não pode ser vazio para o Processo Licitatório: "_s);
        } else if (outras.size() > 100) {
            s->Set_OutrasFontesDescricao(u"0"_s);
            msg(rotulo + u"não pode conter mais que 100 caracteres para o Processo Licitatório: "_s);
        } else {
            s->Set_OutrasFontesDescricao(texto(f(u"OutrasFontesDescricao"_s)));
        }
    }
    if (marcado("recurso_operacao_credito")) {
        AbreConsultaLic(A, TTRESKA_LicSQL::sql_financiamentoLic(numlic()));
        if (A.isEmpty())
            msg(u"Licitação: Pelo menos um Recurso de Financiamento deve ser informado para o Processo Licitatório: "_s);
        for (A.first(); !A.eof(); A.next()) {
            auto c = s->Get_OperacoesCredito()->Add();
            c->Set_AgenteFinanceiro(exigido(A, "AgenteFinanceiro", false, u"O \"Nome do Agente Financeiro"_s,
                [](const db::Field &v) { return texto(v); }));
            // The contract number stays trimmed text, unlike the convenio numbers, so letters and
            // separators in it are kept.
            c->Set_ContratoFinanciamentoNum(exigido(A, "ContratoFinanciamentoNum", false,
                u"O \"Número do Contrato de Financiamento"_s, [](const db::Field &v) { return aparado(v); }));
            c->Set_ContratoFinanciamentoAno(ano("ContratoFinanciamentoAno", u"Contrato de Financiamento"_s));
            c->Set_RepasseContratoFinanciamentoValor(exigido(A, "RepasseContratoFinancValor", false,
                u"O \"Valor do Repasse de Financiamento"_s, comoValor));
        }
        A.close();
    }
    if (marcado("EMENDAPARLAMENT_IND"))
        s->Set_EmendasParlamentaresIndividuais(u"S"_s);
}

// Writes the element for the LRF class NE, 16 or 17. A blank class is reported; any other text
// writes nothing and gives no message.
template <class Registro>
void GeradorLicitacao::geraLRF(const xmlbind::Ref<Registro> &r)
{
    using namespace licitacaoimpl;
    using namespace valorlic;
    const QString lrf = aparado(f(u"LRF"_s));
    // Reads a yes or no answer and builds its message from the label. The closing quotation mark
    // is added here, before the common ending for blank fields.
    const auto resposta = [&](const char *campo, const char *rotulo) {
        return simNao(f(QLatin1String(campo)), u"Licitação: As \"LRF - "_s + QString::fromUtf8(rotulo) + u'"' + VazioLic);
    };
    if (lrf.isEmpty()) {
        msg(u"Licitação: A \"Espécie de despesa da LRF\""_s + VazioLic);
    } else if (lrf == u"NE"_s) {
        // The presence of Get_Artigo16 tells the two bindings apart, for this setter as well as
        // for the article elements below.
        if constexpr (requires { r->Get_Artigo16(); })
            r->Set_NaoSeEnquadra(u"S"_s);
        else
            r->Set_LRFNaoSeEnquadra(u"S"_s);
    } else if (lrf == u"16"_s) {
        // Direct contracting names the articles without the "LRF" prefix.
        auto a = [&] {
            if constexpr (requires { r->Get_Artigo16(); })
                return r->Get_Artigo16();
            else
                return r->Get_LRFArtigo16();
        }();
        // The article is marked as applying before its answers, and those are then S or N by
        // simNao, so a blank answer is written as N and reported.
        a->Set_Artigo16(u"S"_s);
        a->Set_EstimativaTrienal(resposta("EstimativaTrienal", "Estimativa trienal"));
        a->Set_AdequacaoPlano(resposta("AdequacaoPlano", "Adequação ao planejamento"));
    } else if (lrf == u"17"_s) {
        auto a = [&] {
            if constexpr (requires { r->Get_Artigo17(); })
                return r->Get_Artigo17();
            else
                return r->Get_LRFArtigo17();
        }();
        a->Set_Artigo17(u"S"_s);
        a->Set_MetasResultado(resposta("MetasResultado", "Metas de resultado"));
        a->Set_MedidasCompensacao(resposta("MedidasCompensacao", "Medidas de compensação"));
        a->Set_PrevisaoPpaLdo(resposta("PrevisaoPpaLdo", "Previsão no PPA e na LDO"));
    }
}

// Writes both authorisations in every case. Blank fields still give a value, together with a
// message.
template <class Registro>
void GeradorLicitacao::geraAutorizacao(const xmlbind::Ref<Registro> &r)
{
    using namespace licitacaoimpl;
    using namespace valorlic;
    auto autorizacao = r->Get_Autorizacao();
    const QString secretaria = aparado(f(u"AutoSecretEstDL4116596"_s));
    if (secretaria.isEmpty())
        msg(u"Licitação: A \"Autorização da Secretaria da Fazenda e Planejamento\""_s + VazioLic);
    // A blank here becomes NA and not N, and a filled field is written as it is, without being
    // reduced to S or N. The second authorisation follows the simNao rule instead.
    autorizacao->Set_ExisteAutorizacaoSecretEstadualDL4116596(secretaria.isEmpty() ? u"NA"_s : secretaria);
    autorizacao->Set_ExisteAutorizacaoResolucao7_2014(simNao(
        f(u"AutorizacaoResolucao7_2014"_s), u"Licitação: A \"Declaração de disponibilidade de documentos\""_s + VazioLic));
}
