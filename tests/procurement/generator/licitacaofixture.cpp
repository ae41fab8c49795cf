/*
 * Builds a database in which one municipality holds small tenders, so that tests can run a
 * generator over known rows and check the files, send marks and dialogs it leaves behind. The
 * constructor seeds the shared records and freezes the clock; licitacao adds a tender, and
 * licitantes, detalhesGerais and obras attach more rows to the same numlic. Call licitacao before
 * obras, which updates item rows inserted there. The remaining helpers read back the database, the
 * output folder and the dialog history. ConfiguracaoExecucao is a separate scope object that
 * redirects process-wide settings while it lives.
 */
#include "licitacaofixture.h"

#include "db/query.h"
#include "procurement/selection/execucaolicitacao.h"
#include "shell/configuracao.h"
#include "shell/inifile.h"
#include "support/goldenfile.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

// The names in extras go after the nine fixed ones, so a test can ask for more without losing what
// the inserts below depend on.
LicitacaoFixture::LicitacaoFixture(const QStringList &extras)
    : fixture::MainDataModule(QStringList{u"shell"_s, u"ui"_s, u"balance"_s, u"monthly"_s, u"registers"_s,
                                  u"pension"_s, u"reconciliation"_s, u"chart"_s, u"procurement"_s}
                                  + extras,
          {u"pcasp"_s})
{
    base.insert(u"CADCLI"_s, {{u"MEXER"_s, u"2021"_s}, {u"CGC"_s, u"12.345.678/0001-95"_s}, {u"EMPRESA"_s, 1},
                                 {u"EST"_s, u"SP"_s}, {u"CLNT1"_s, u"PREFEITURA MUNICIPAL"_s}});
    base.insert(u"TABEMPRESA"_s, {{u"EMPRESA"_s, 1}, {u"NOME"_s, u"PREFEITURA MUNICIPAL"_s}, {u"CODTRESKA"_s, 4530},
                                     {u"GERA_TRESKA"_s, u"S"_s}});
    base.insert(u"VERSAO"_s, {{u"SCRIPT"_s, 15702}, {u"VERSAO"_s, u"2021.03.1"_s}});
    plano.insert(u"VERSAO"_s, {{u"VERSAO"_s, 2120}});
    // Both clocks are replaced process-wide by constants, so dates and times taken from them come
    // out the same on each run and can be compared with stored files. The destructor has to undo
    // this.
    GeradorBase::Hoje = [] { return QDate(2021, 5, 10); };
    GeradorBase::Agora = [] { return QTime(14, 30, 0); };
    UsuarioNome = u"Maria"_s;
    // The history is shared by the whole process; without clearing it, caixas would also report
    // dialogs from an earlier test.
    DialogService::clearHistory();
    // Suppliers: a company, a person, a foreign company, the company's partner and its administrator.
    const QList<QVariantMap> fornecedores{
        {{u"CODIF"_s, 200}, {u"NOMEFOR"_s, u"Papelaria Central Ltda"_s}, {u"CODTIP"_s, u"01"_s},
            {u"TRESKA_NUMERO"_s, u"11222333000181"_s}},
        {{u"CODIF"_s, 201}, {u"NOMEFOR"_s, u"José da Silva"_s}, {u"CODTIP"_s, u"02"_s},
            {u"TRESKA_NUMERO"_s, u"11144477735"_s}},
        {{u"CODIF"_s, 202}, {u"NOMEFOR"_s, u"Papeles del Sur SA"_s}, {u"CODTIP"_s, u"03"_s},
            {u"ESTRANGEIRO"_s, u"S"_s}, {u"ESTRANGEIRO_DOC"_s, u"AR-30712345671"_s}},
        {{u"CODIF"_s, 300}, {u"NOMEFOR"_s, u"Ana Souza"_s}, {u"CODTIP"_s, u"02"_s},
            {u"TRESKA_NUMERO"_s, u"12345678909"_s}},
        {{u"CODIF"_s, 301}, {u"NOMEFOR"_s, u"Carlos Lima"_s}, {u"CODTIP"_s, u"02"_s},
            {u"TRESKA_NUMERO"_s, u"98765432100"_s}},
    };
    for (const QVariantMap &f : fornecedores)
        base.insert(u"DESFOR"_s, f);
    // Supplier 200 is the one with linked people: 300 as partner and 301 as administrator. Both
    // codes must exist among the suppliers inserted above.
    base.insert(u"DESFOR_SOCIOS"_s, {{u"CODIF"_s, 200}, {u"CODIF_SOCIO"_s, 300}});
    base.insert(u"DESFOR_ADMIN"_s, {{u"CODIF"_s, 200}, {u"CODIF_ADMIN"_s, 301}});
    base.insert(u"DESDIS"_s, {{u"EMPRESA"_s, 1}, {u"FICHA"_s, 5}, {u"CATEGORIA"_s, u"3"_s}, {u"GRUPO"_s, u"3"_s},
                                 {u"MODALIDADE"_s, u"90"_s}, {u"EXTRA"_s, u"N"_s}});
    base.insert(u"TABCATEC"_s, {{u"CATEGORIA"_s, u"3"_s}, {u"GRUPO"_s, u"3"_s}, {u"MODALIDADE"_s, u"90"_s},
                                   {u"ELEMENTO"_s, u"30"_s}, {u"DESDOBRO"_s, u"16"_s}});
    // P001 and P002 are the product codes that the items in licitacao refer to.
    base.insert(u"CADEST"_s, {{u"CADPRO"_s, u"P001"_s}, {u"DISC1"_s, u"Papel A4 alcalino"_s}, {u"UNID1"_s, u"RESMA"_s}});
    base.insert(u"CADEST"_s, {{u"CADPRO"_s, u"P002"_s}, {u"DISC1"_s, u"Caneta esferográfica azul"_s}, {u"UNID1"_s, u"CX"_s}});
}

LicitacaoFixture::~LicitacaoFixture()
{
    // Puts the real clock back; otherwise later tests in the same process would still see 10 May
    // 2021, 14:30.
    GeradorBase::Hoje = [] { return QDate::currentDate(); };
    GeradorBase::Agora = [] { return QTime::currentTime(); };
    // Released in the destructor body, so it goes before the members and base class parts are
    // destroyed.
    m_dm.reset();
}

// Inserts one complete tender with two items and its price quotes. The other identifiers are
// derived from numlic, so different numbers give separate tenders, while a repeated number would
// insert the same keys again. Entries in campos replace or extend the CADLIC defaults, and global
// selects how the item status is recorded.
void LicitacaoFixture::licitacao(int numlic, const QString &modalidade, const QVariantMap &campos, bool global)
{
    // Each tender gets its own modality row, so two tenders in one test can have different
    // modality texts.
    const int codmod = numlic;
    base.insert(u"MODLIC"_s, {{u"CODMOD"_s, codmod}, {u"DESCMODLEI"_s, modalidade}});
    base.insert(u"MODLICANO"_s, {{u"CODMOD"_s, codmod}, {u"EMPRESA"_s, 1}, {u"ANOMOD"_s, 2021}});
    // For numlic 7 the derived texts are PROCLIC "000007/21" (padded to six digits), NUMPRO and
    // NUMERO "7/2021", CODTCE "2021.07" and PROCESSO "127".
    QVariantMap l{{u"NUMLIC"_s, numlic}, {u"EMPRESA"_s, 1}, {u"PROCLIC"_s, u"%1/21"_s.arg(numlic, 6, 10, QLatin1Char('0'))},
        {u"COMP"_s, u"3"_s}, {u"ANO"_s, 2021}, {u"ANOMOD"_s, 2021}, {u"CODMOD"_s, codmod},
        {u"NUMPRO"_s, u"%1/2021"_s.arg(numlic)}, {u"NUMERO"_s, u"%1/2021"_s.arg(numlic)},
        {u"CODTCE"_s, u"2021.0%1"_s.arg(numlic)}, {u"PROCESSO"_s, u"12%1"_s.arg(numlic)}, {u"PROCESSO_ANO"_s, 2021},
        {u"CONTROLE_ATA_RP"_s, u"7"_s}, {u"CARONA"_s, u"N"_s},
        {u"NOME_ORGAO_CARONA_RP"_s, u"Consórcio Intermunicipal de Saúde"_s},
        {u"DTAUTORIZA_CARONA_RP"_s, QDate(2021, 3, 10)}, {u"DTHOM"_s, QDate(2021, 2, 15)},
        {u"DISCR10"_s, u"15/02/2022"_s}, {u"DISCR"_s, u"Aquisição de material de escritório"_s},
        {u"DISCR7"_s, u"Menor Preco Unitario"_s}, {u"DATAE"_s, QDate(2021, 1, 20)},
        {u"JUSTIFCONTRATACAOTCE"_s, u"Reposição do estoque"_s}, {u"VALOR"_s, 1500.0}, {u"VALOR1"_s, 1450.0},
        {u"DTENC"_s, QDate(2021, 3, 20)}, {u"PERMITE_SUBCONTRATACAOTCE"_s, u"N"_s}, {u"MICROEMPRESA"_s, u"0"_s},
        {u"TIPOOBJETOTCE"_s, u"Compras e Serviços"_s}, {u"LRF_ESPECIE_TCE"_s, u"Art. 16"_s},
        {u"LRF_ESTIMATIVA_TCE"_s, u"S"_s}, {u"LRF_ADEQUACAO_TCE"_s, u"N"_s}, {u"PARECER"_s, u"S"_s},
        {u"AUDIENCIAPUBLIC_TCE"_s, u"N"_s}, {u"OBJETOLICTCE"_s, u"1"_s}, {u"AMOSTRAS_TCE"_s, u"N"_s},
        {u"NATUREZATCE"_s, u"1"_s}, {u"DTENV"_s, QDate(2021, 2, 1)}, {u"DTREAL"_s, QDate(2021, 2, 5)},
        {u"JULGAMENTO_DOC_TCE"_s, u"S"_s}, {u"JULGAMENTO_DTDOC_TCE"_s, QDate(2021, 2, 3)},
        {u"COMPARA_PROPOSTAS_TCE"_s, u"S"_s}, {u"SESSAO_PUBLICA_TCE"_s, u"S"_s}, {u"HOUVEPUBLIC_HOM_TCE"_s, u"S"_s},
        {u"DTHOMPUBLIC_TCE"_s, QDate(2021, 2, 16)}, {u"HOUVEPUBLIC_ADJ_TCE"_s, u"N"_s},
        {u"AUTORIZACAO_TCE"_s, u"Não se aplica"_s}, {u"DECLARA_DOC_TCE"_s, u"S"_s},
        {u"POSSUI_PARTICIPANTES_TCE"_s, u"S"_s}, {u"LEI_INVERTFASESTCE"_s, u"N"_s}};
    // Runs after the defaults are filled in, because insert overwrites an existing key. The
    // overrides reach the CADLIC row alone: changing NUMLIC or CODMOD here would leave the related
    // rows on the old value.
    for (auto it = campos.cbegin(); it != campos.cend(); ++it)
        l.insert(it.key(), it.value());
    base.insert(u"CADLIC"_s, l);
    // ENVIOU_TCE starts as "X", a known value that lets enviado show whether the row has been
    // rewritten since.
    base.insert(u"CADLICITACAO"_s, {{u"NLICITACAO"_s, numlic * 10}, {u"NUMLIC"_s, numlic}, {u"EMPRESA"_s, 1},
                                       {u"ENVIOU_TCE"_s, u"X"_s}});
    base.insert(u"CADLIC_SESSAO"_s, {{u"NUMLIC"_s, numlic}, {u"SESSAO"_s, 1}});
    base.insert(u"RECURSOLIC"_s, {{u"NUMLIC"_s, numlic}, {u"CODRECURSO"_s, 1}, {u"TESOURO"_s, u"S"_s},
                                     {u"TRANSFCONV_EST"_s, u"S"_s}, {u"DTDECLARACAO"_s, QDate(2021, 1, 15)},
                                     {u"VALOR"_s, 1500.0}});
    base.insert(u"RECURSOCONVLIC"_s, {{u"NUMLIC"_s, numlic}, {u"CODRECURSO"_s, 1}, {u"TIPOCONV"_s, u"E"_s},
                                         {u"ID"_s, 1}, {u"NUMCONV"_s, u"0012/2020"_s}, {u"ANOCONV"_s, u"2020"_s},
                                         {u"VALORREPASSE"_s, 1000.0}, {u"VALORCONTRAP"_s, 500.0}});
    // The second quantity is fractional, so the data also covers amounts that are not whole
    // numbers.
    const QList<std::tuple<int, QString, double>> itens{{1, u"P001"_s, 10.0}, {2, u"P002"_s, 2.5}};
    for (const auto &[item, produto, quantidade] : itens) {
        base.insert(u"CADPROLIC"_s, {{u"NUMLIC"_s, numlic}, {u"ITEM"_s, item}, {u"CADPRO"_s, produto},
                                        {u"QUAN1"_s, quantidade}, {u"TIPOEXECUCAO"_s, u"Execução Direta"_s},
                                        {u"ELEMENTO"_s, u"30"_s}, {u"DESDOBRO"_s, u"16"_s}, {u"FICHA"_s, 5}});
        // Without global, each item has its own status row, with ITEMP and ITEM both set to the
        // item number.
        if (!global)
            base.insert(
                u"CADPRO_STATUS"_s, {{u"NUMLIC"_s, numlic}, {u"SESSAO"_s, 1}, {u"ITEMP"_s, item}, {u"ITEM"_s, item}});
        // Ties each tender item to the quote line with the same number. The quote id is numlic *
        // 10, so tender 7 uses quote 70, and the CADORC, VCADORC and FCADORC rows below must use
        // the same formula.
        base.insert(u"CADPROLIC_DETALHE"_s,
            {{u"NUMLIC"_s, numlic}, {u"ITEM"_s, item}, {u"ID_CADORC"_s, numlic * 10}, {u"ITEMORC"_s, item}});
    }
    // A global tender has a single status row for both items, with ITEMP 1 and ITEM left unset.
    if (global)
        base.insert(u"CADPRO_STATUS"_s, {{u"NUMLIC"_s, numlic}, {u"SESSAO"_s, 1}, {u"ITEMP"_s, 1}});
    base.insert(u"CADORC"_s, {{u"ID_CADORC"_s, numlic * 10}, {u"DTORC"_s, QDate(2021, 1, 5)}});
    // Item 1 is quoted by two suppliers, at 12.5 and 13.25 (mean 12.875), while item 2 has one
    // quote at 3.2. This covers both several prices and a single price per item.
    base.insert(u"VCADORC"_s, {{u"ID_CADORC"_s, numlic * 10}, {u"ITEM"_s, 1}, {u"CODIF"_s, 200}, {u"VLRUNI"_s, 12.5}});
    base.insert(u"VCADORC"_s, {{u"ID_CADORC"_s, numlic * 10}, {u"ITEM"_s, 1}, {u"CODIF"_s, 201}, {u"VLRUNI"_s, 13.25}});
    base.insert(u"VCADORC"_s, {{u"ID_CADORC"_s, numlic * 10}, {u"ITEM"_s, 2}, {u"CODIF"_s, 200}, {u"VLRUNI"_s, 3.2}});
    // Just supplier 200 gets a fill-in date; supplier 201 has a quoted price but no such row.
    base.insert(u"FCADORC"_s, {{u"CODIGO"_s, numlic}, {u"ID_CADORC"_s, numlic * 10}, {u"CODIF"_s, 200},
                                  {u"DATA_PREENCHIMENTO"_s, QDateTime(QDate(2021, 1, 7), QTime(9, 0))}});
}

// Adds two bidders in session 1, the session licitacao creates. Supplier 200 offers both items and
// 201 offers item 1 alone, at the same prices as their quotes.
void LicitacaoFixture::licitantes(int numlic)
{
    base.insert(u"PROLICS"_s, {{u"NUMLIC"_s, numlic}, {u"SESSAO"_s, 1}, {u"CODIF"_s, 200}, {u"TIPO_EMPRESA"_s, u"me"_s},
                                  {u"IDENTIFIC"_s, u"Convidado e participante"_s}});
    // TIPO_EMPRESA is left unset here, so the two bidders cover both the filled and the missing
    // case.
    base.insert(u"PROLICS"_s, {{u"NUMLIC"_s, numlic}, {u"SESSAO"_s, 1}, {u"CODIF"_s, 201},
                                  {u"IDENTIFIC"_s, u"Não convidado e participante"_s}});
    base.insert(u"CADPRO_FINAL"_s, {{u"NUMLIC"_s, numlic}, {u"SESSAO"_s, 1}, {u"ULT_SESSAO"_s, 1}, {u"CODIF"_s, 200},
                                       {u"ITEMP"_s, 1}, {u"VAUNF"_s, 12.5}, {u"STATUS"_s, u"C"_s}, {u"SUBEM"_s, 1}});
    base.insert(u"CADPRO_FINAL"_s, {{u"NUMLIC"_s, numlic}, {u"SESSAO"_s, 1}, {u"ULT_SESSAO"_s, 1}, {u"CODIF"_s, 200},
                                       {u"ITEMP"_s, 2}, {u"VAUNF"_s, 3.2}, {u"STATUS"_s, u"C"_s}, {u"SUBEM"_s, 1}});
    // The higher offer for item 1, 13.25 against 12.5, carries STATUS D and SUBEM 2, where
    // supplier 200 has C and 1.
    base.insert(u"CADPRO_FINAL"_s, {{u"NUMLIC"_s, numlic}, {u"SESSAO"_s, 1}, {u"ULT_SESSAO"_s, 1}, {u"CODIF"_s, 201},
                                       {u"ITEMP"_s, 1}, {u"VAUNF"_s, 13.25}, {u"STATUS"_s, u"D"_s}, {u"SUBEM"_s, 2}});
}

// Adds the optional records around a tender: committee, publication, performance certificate,
// indices and an appeal. The committee code equals numlic, so each tender has its own committee,
// linked through LICITCOMISS.
void LicitacaoFixture::detalhesGerais(int numlic)
{
    base.insert(u"COMISSAO"_s, {{u"CODCOMISS"_s, numlic}, {u"PORTARIA"_s, u"45"_s}, {u"DATA"_s, QDate(2021, 1, 4)},
                                   {u"PUBLIC_ATODESIG"_s, u"S"_s}, {u"DTPUBLIC_ATODESIG"_s, QDate(2021, 1, 6)},
                                   {u"TIPO"_s, u"e"_s}});
    base.insert(u"MEMBROS"_s, {{u"CODCOMISS"_s, numlic}, {u"CODIGO"_s, 1}, {u"CPF"_s, u"123.456.789-09"_s},
                                  {u"NOME"_s, u"Maria Oliveira"_s}, {u"CARGO"_s, u"Presidente"_s},
                                  {u"CARGOTP"_s, u"Servidor Efetivo"_s}, {u"CARGO_ENTIDADE"_s, u"Analista"_s}});
    base.insert(u"MEMBROS"_s, {{u"CODCOMISS"_s, numlic}, {u"CODIGO"_s, 2}, {u"CPF"_s, u"987.654.321-00"_s},
                                  {u"NOME"_s, u"Paulo Santos"_s}, {u"CARGO"_s, u"Membro"_s},
                                  {u"CARGOTP"_s, u"Cargo Comissão"_s}, {u"CARGO_ENTIDADE"_s, u"Diretor"_s}});
    base.insert(u"LICITCOMISS"_s, {{u"NUMLIC"_s, numlic}, {u"CODCOMISS"_s, numlic}});
    base.insert(u"PUBLICLIC"_s, {{u"NUMLIC"_s, numlic}, {u"CODPUBL"_s, 1}, {u"DTPUB"_s, QDate(2021, 1, 21)},
                                    {u"TIPOPUBL"_s, u"Diário Oficial do Estado"_s},
                                    {u"NOMPUBL"_s, u"Aviso de licitação, página 12"_s}, {u"TIPOPUBL_ATO_OFICIAL"_s, u"S"_s}});
    base.insert(u"CADPRO_ATESTADODESEMP"_s, {{u"NUMLIC"_s, numlic}, {u"SESSAO"_s, 1}, {u"ITEMP"_s, 1}, {u"ID"_s, 1},
                                                {u"DESCRICAO"_s, u"Fornecimento anterior de papel"_s},
                                                {u"TOPICOITEM"_s, u"8.2"_s}, {u"PERC_OBJ"_s, 50.0}, {u"QTD"_s, 5.0}});
    base.insert(u"INDICESLIC"_s, {{u"NUMLIC"_s, numlic}, {u"CODINDICE"_s, 1}, {u"TOPICOITEM"_s, u"9.1"_s},
                                     {u"TPINDICE"_s, u"Liquidez Corrente"_s}, {u"VALOR"_s, 1.5}});
    // The type "Outro" comes with its own description in DESCROUTROS, which the named index above
    // does not have.
    base.insert(u"INDICESLIC"_s, {{u"NUMLIC"_s, numlic}, {u"CODINDICE"_s, 2}, {u"TOPICOITEM"_s, u"9.2"_s},
                                     {u"TPINDICE"_s, u"Outro"_s}, {u"DESCROUTROS"_s, u"Solvência"_s}, {u"VALOR"_s, 2.0}});
    // The appeal comes from supplier 201, the bidder whose offer licitantes marks D.
    base.insert(u"RECURSO_INTERPOSICAO_LIC"_s, {{u"NUMLIC"_s, numlic}, {u"SESSAO"_s, 1}, {u"COD_RECURSO"_s, 1},
                                                   {u"CODIF"_s, 201}, {u"DT_RECURSO"_s, QDate(2021, 2, 8)},
                                                   {u"PRAZO_RESPEITADO"_s, u"S"_s}, {u"RESULTADO"_s, u"Desprovido"_s}});
}

// Adds public works data and links every item of the tender to it. Work and location codes are
// fixed at 1, whatever numlic is.
void LicitacaoFixture::obras(int numlic)
{
    base.insert(u"INFOBRAS_TP_LIC"_s, {{u"COD_INFOBRAS"_s, 1}, {u"NUMLIC"_s, numlic}, {u"COD_INFOBRAS_TP"_s, 1},
                                          {u"DESCTOPICO_INFOBRAS_TP"_s, u"Construção, reforma ou ampliação de:"_s},
                                          {u"COD_INFOBRAS_TP_TCE"_s, u"3"_s}});
    // This second topic has no description, unlike the first.
    base.insert(u"INFOBRAS_TP_LIC"_s, {{u"COD_INFOBRAS"_s, 1}, {u"NUMLIC"_s, numlic}, {u"COD_INFOBRAS_TP"_s, 2},
                                          {u"COD_INFOBRAS_TP_TCE"_s, u"14"_s}});
    // Coordinates are stored as text with a decimal comma, so a reader has to convert them before
    // treating them as numbers.
    base.insert(u"INFOBRAS_LATLNG_LIC"_s, {{u"COD_LATLNG"_s, 1}, {u"NUMLIC"_s, numlic},
                                              {u"DESC_LATLNG"_s, u"Escola Municipal Centro"_s},
                                              {u"LATITUDE_LATLNG"_s, u"-23,5505"_s}, {u"LONGITUDE_LATLNG"_s, u"-46,63"_s}});
    // The items must already exist: an UPDATE that matches no rows is not an error, so calling
    // this before licitacao would leave the items unlinked without any sign of it.
    db::Query q(base.connection(),
        u"UPDATE CADPROLIC SET COD_INFOBRAS = 1, COD_LATLNG = 1 WHERE NUMLIC = :N"_s);
    q.bind(u"N"_s, numlic);
    q.exec();
}

ArgumentosGerador LicitacaoFixture::argumentos(const QString &esquema) const
{
    // These values must agree with the seeded data: 4530 is CODTRESKA in TABEMPRESA and "1" is the
    // company number, while "3456" matches the end of SIAFI_CODIGO in ConfiguracaoExecucao. The
    // folder is passed with a closing slash.
    return {u"3456"_s, 4530, saida.path() + u'/', esquema, u"1"_s};
}

// Returns the send marks of both tender tables as one string, so a test can check them in a single
// comparison. CADLICITACAO comes first with four fields, then " | ", then CADLIC with three.
QString LicitacaoFixture::enviado(int numlic)
{
    const QVariantMap p{{u"N"_s, numlic}};
    const auto linha = [&](const QString &sql) {
        db::Query q(base.connection(), sql);
        q.bindAll(p);
        q.open();
        QStringList v;
        for (int i = 0; i < q.fieldCount(); ++i)
            v << q.field(i).asString();
        // Fields are separated by one space, and an empty one still leaves its separator, so the
        // position of each value stays readable. There is no loop over rows, so one row per table
        // is reported.
        return v.join(u' ');
    };
    return linha(u"SELECT ENVIOU_TCE, DTENVIO_TCE, LOTEENVIO_TCE, CADLIC FROM CADLICITACAO WHERE NUMLIC = :N"_s)
        + u" | "_s + linha(u"SELECT ENVIOTCE, DTENVIO_TCE, LOTEENVIO_TCE FROM CADLIC WHERE NUMLIC = :N"_s);
}

qint64 LicitacaoFixture::copias(const QString &where)
{
    return base.count(u"TRESKA4_ARQUIVOS"_s, where);
}

QStringList LicitacaoFixture::arquivosGerados() const
{
    // Subfolders are left out, and sorting by name makes the list independent of the order in
    // which files were written.
    return QDir(saida.path()).entryList(QDir::Files, QDir::Name);
}

QByteArray LicitacaoFixture::bytes(const QString &nome) const
{
    QFile f(saida.filePath(nome));
    // A file that cannot be opened gives the same empty result as an empty file; expectGolden
    // reports both as a failure.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares a generated file byte by byte with a stored one, after masking the version text. A
// failed ASSERT leaves this function but not the calling test, which carries on with its next
// statement.
void LicitacaoFixture::expectGolden(const QString &nome, const QString &golden) const
{
    QByteArray atual = bytes(nome);
    ASSERT_FALSE(atual.isEmpty()) << nome.toStdString();
    const QByteArray marca = "TRESKA GERADOR XML - VERSAO ";
    const qsizetype i = atual.indexOf(marca);
    // Replaces everything from the marker up to the closing "-->", including the space before it:
    // "VERSAO 2021.03.1 -->" becomes "VERSAO @VERSAO@-->". This must happen before the rewrite and
    // the comparison, so that a new version number does not change the stored file or break the
    // test.
    if (i >= 0)
        atual.replace(i, atual.indexOf("-->", i) - i, "TRESKA GERADOR XML - VERSAO @VERSAO@");
    // Latin-1 maps each byte to one character, so the conversion cannot fail; the comparison below
    // still works on the raw bytes.
    EXPECT_TRUE(goldenfile::parse(QString::fromLatin1(atual))) << "not well-formed: " << nome.toStdString();
    const QString caminho = QStringLiteral(TRESKA_PROCUREMENT_GENERATOR_TEST_DATA "/") + golden;
    // A non-empty message ends the check with a recorded failure, so a run that rewrites the
    // stored file does not count as a passed comparison.
    if (const QString escrito = goldenfile::rewriteOnRequest(caminho, atual); !escrito.isEmpty()) {
        ADD_FAILURE() << escrito.toStdString();
        return;
    }
    QFile g(caminho);
    // A missing stored file reads as empty, and since atual is known to be non-empty here, the
    // comparison then fails instead of passing unnoticed.
    const QByteArray esperado = g.open(QIODevice::ReadOnly) ? g.readAll() : QByteArray();
    EXPECT_TRUE(atual == esperado) << goldenfile::difference(atual, esperado, caminho).toStdString();
}

// Texts of the dialogs recorded since the constructor cleared the history, in the order the
// history keeps them.
QStringList LicitacaoFixture::caixas() const
{
    QStringList textos;
    for (const DialogRequest &r : DialogService::history())
        textos << r.text;
    return textos;
}

// Saves the environment variable and the client number before changing them. Since the settings
// are global, nested objects must be destroyed in reverse order for the earlier values to return.
ConfiguracaoExecucao::ConfiguracaoExecucao(const QString &pastaSaida)
    : m_antes(qgetenv("TRESKA_CONFIG_DIR"))
    , m_cnpj(CNPJCliente)
{
    qputenv("TRESKA_CONFIG_DIR", m_pasta.path().toLocal8Bit());
    // Set before the INI writes because it is also their section name. It equals the CGC seeded in
    // CADCLI.
    CNPJCliente = u"12.345.678/0001-95"_s;
    const QString ini = m_pasta.filePath(u"TRESKA.INI"_s);
    // The code sits behind 29 filler characters, so "3456" takes positions 30 to 33 of a
    // 33-character value; changing the filler length would move it.
    IniFile::write(ini, CNPJCliente, u"SIAFI_CODIGO"_s, QString(29, u'X') + u"3456"_s);
    // The key ends in the year 2021, the same year the seeded tenders carry.
    IniFile::write(ini, CNPJCliente, u"DIR2021"_s, pastaSaida + u'/');
    EmpresaLicitacao = u"1"_s;
}

ConfiguracaoExecucao::~ConfiguracaoExecucao()
{
    // Emptied rather than restored, since the constructor does not save its earlier value.
    EmpresaLicitacao.clear();
    CNPJCliente = m_cnpj;
    // qgetenv gives an empty result for an unset variable, so empty is taken to mean unset and the
    // variable is removed instead of being left behind with no value.
    if (m_antes.isEmpty())
        qunsetenv("TRESKA_CONFIG_DIR");
    else
        qputenv("TRESKA_CONFIG_DIR", m_antes);
}
