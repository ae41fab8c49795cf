// Lists 5 to 8 of the registers document: initial agreements and contracts, and their amendments.
#include "monthly/generator/cadastroscontabeis.h"
#include "monthly/generator/cadastroscontabeis_p.h"

#include "shell/generalfunctions.h"
#include "shell/servicosbanco.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"

namespace CadContabeis {

namespace {

// Blanks or punctuation alone count as missing: "S/N" or "-" has no digit, so the checks of lista5
// report it just like an empty field.
bool temDigito(const QString &texto)
{
    return !SoNumeros(texto).isEmpty();
}

// Amounts reach the binding as text with two decimals, through the money type rather than a
// floating-point number.
QString valor(const db::Field &campo)
{
    return campo.asMoney().toString(2);
}

} // namespace

// CADCLI's CARREGA_XML or ADP_CONV keep the agreement number as typed; otherwise its digits.
QString Cadastros::numeroConvenio(const QString &numero)
{
    // CADCLI is opened before its parameters are read. Their values are trimmed before the
    // comparison, so a blank-padded "S " still counts as "S".
    DM->CADCLI->Abre();
    const bool comoDigitado
        = DM->CADCLI->parametro(QStringLiteral("CARREGA_XML")).toString().trimmed() == QLatin1String("S")
        || DM->CADCLI->parametro(QStringLiteral("ADP_CONV")).toString().trimmed() == QLatin1String("S");
    // A number without digits also goes back as typed, because reducing it would leave an empty
    // text. Otherwise every non-digit is dropped and the rest joined: "045/2021" becomes
    // "0452021".
    if (comoDigitado || !temDigito(numero))
        return numero;
    return SoNumeros(numero);
}

// The identification table of document lengths: fewer than 10 digits is the register's own code,
// 10 to 13 a CPF, 14 or more a CNPJ; with loaded files the kind typed in the supplier decides.
void Cadastros::identificacao(const xmlbind::Ref<CR::TXMLIdentificacao_t_gen> &id, const QString &documento,
    const QString &codtip, const QString &docXml, const QString &codigo, bool semDocumentoOutros)
{
    // The punctuation has to go before the length is measured: a CPF typed with its dots and dash
    // has 14 characters and would otherwise pass for a CNPJ, while its digits number 11.
    const QString digitos = SoNumeros(documento);
    // The length test comes first in both modes, so `codtip` and `docXml` matter only for
    // documents under 10 digits. The type code and the child node must agree: "01" goes with CNPJ,
    // "02" with CPF and "03" with the special identification.
    if (digitos.size() >= 14) {
        id->Get_CNPJ()->Set_Tipo(QStringLiteral("01"));
        id->Get_CNPJ()->Set_Numero(digitos);
    } else if (digitos.size() >= 10) {
        id->Get_CPF()->Set_Tipo(QStringLiteral("02"));
        id->Get_CPF()->Set_Numero(digitos);
    } else if (!m_dm.CARREGA_XML) {
        // Without loaded files a short document is not written itself; the digits of `codigo` take
        // its place.
        id->Get_IdentificacaoEspecial()->Set_Tipo(QStringLiteral("03"));
        id->Get_IdentificacaoEspecial()->Set_Numero(SoNumeros(codigo));
    } else {
        const bool especial = codtip == QLatin1String("03");
        // A filled DOC_XML wins for every kind. When it is blank, kind "03" takes the digits of
        // the code (a code "F-120" gives "120"), and another kind takes what `semDocumentoOutros`
        // selects: the blank DOC_XML itself, or the code with its non-digits kept.
        const QString numero = !docXml.trimmed().isEmpty() ? docXml
            : especial                                     ? SoNumeros(codigo)
            : semDocumentoOutros                           ? docXml
                                                           : codigo;
        // Only "03" has the special node; any other kind, an empty one included, goes to the
        // generic registration with the kind as it came.
        if (especial) {
            id->Get_IdentificacaoEspecial()->Set_Tipo(codtip);
            id->Get_IdentificacaoEspecial()->Set_Numero(numero);
        } else {
            id->Get_InscricaoGenerica()->Set_Tipo(codtip);
            id->Get_InscricaoGenerica()->Set_Numero(numero);
        }
    }
}

// For staged rows the kind column decides the node, not the number of digits as in
// `identificacao`, and the number is written as staged. An unknown or empty kind falls to the
// generic registration. The callers trim the kind, since " 01" would not match.
void Cadastros::identificacaoConjunto(
    const xmlbind::Ref<CR::TXMLIdentificacao_t_gen> &id, const QString &tipo, const QString &numero)
{
    if (tipo == QLatin1String("01")) {
        id->Get_CNPJ()->Set_Tipo(tipo);
        id->Get_CNPJ()->Set_Numero(numero);
    } else if (tipo == QLatin1String("02")) {
        id->Get_CPF()->Set_Tipo(tipo);
        id->Get_CPF()->Set_Numero(numero);
    } else if (tipo == QLatin1String("03")) {
        id->Get_IdentificacaoEspecial()->Set_Tipo(tipo);
        id->Get_IdentificacaoEspecial()->Set_Numero(numero);
    } else {
        id->Get_InscricaoGenerica()->Set_Tipo(tipo);
        id->Get_InscricaoGenerica()->Set_Numero(numero);
    }
}

// Writes the agreements, then the staged ones. In the normal file an agreement belongs to the
// month when its earliest commitment or revenue falls in it: with revenue on 10 February and a
// commitment on 5 March, the minimum is in February and the March file leaves it out. The :DTFIM
// bound inside both halves of the union keeps out agreements first used after the month, which MIN
// >= :DTINI alone would let in.
void Cadastros::lista5()
{
    abreConjunto("ADP_CAD_CONVENIOINICIAL");
    QVariantMap p;
    // DESFOR is joined twice, for the favoured and for the granting entity. Both are left joins,
    // so an agreement without one of them still comes through and is reported below; inner joins
    // would drop it with no message.
    const QString colunas = QStringLiteral(
        "SELECT CV.*, A.CODIF AS CODIF_FAVORECIDO, A.CODTIP, A.NOME AS NOME_FAVORECIDO, A.INSMF AS "
        "INSMF_FAVORECIDO, "
        "A.DOC_XML AS XML_FAVORECIDO, B.CODIF AS CODIF_CONCEDIDO, B.NOME AS NOME_CONCEDIDO, B.INSMF AS "
        "INSMF_CONCEDIDO, CV.ANO AS ANOCONVENIO FROM CADCONV CV LEFT JOIN DESFOR A ON A.CODIF = CV.CODIF "
        "LEFT JOIN "
        "DESFOR B ON B.CODIF = CV.CODIF_CONC ");
    // The filter text is glued straight after a condition: the WHERE when re-sending, the ON of
    // the last join otherwise. That join is an inner one, so a condition in its ON narrows the
    // rows just as a WHERE would.
    const QString filtro = filtroEntidade(QStringLiteral("CV.EMPRESA"), p);
    // Agreements first used in the period, by commitments or revenue: one grouped pass over both.
    const QString sql = m_reenvio ? colunas + QStringLiteral("WHERE CV.REENVIO = :MESREENVIO") + filtro
            + QStringLiteral(" ORDER BY CV.CONVENIO")
                                  : colunas
            + QStringLiteral(
                "JOIN (SELECT U.CONVENIO FROM (SELECT X.CONVENIO, X.DATAE AS DIA FROM DESPES X WHERE X.DATAE "
                "<= :DTFIM AND X.CONVENIO IS NOT NULL UNION ALL SELECT X.CONVENIO, X.DTLAN FROM RECEIT X WHERE "
                "X.DTLAN <= :DTFIM AND X.CONVENIO IS NOT NULL) U GROUP "
                "BY U.CONVENIO HAVING MIN(U.DIA) >= :DTINI) P ON P.CONVENIO = CV.CONVENIO")
            + filtro + QStringLiteral(" ORDER BY CV.CONVENIO");
    abreLista(QStringLiteral("ConvenioInicial"), sql, p);
    ClientDataSet &r = *m_dm.cds.QRGERAL;
    // A cancel is looked at between rows, so the row in progress is completed and the entries
    // already added stay in the tree.
    for (; !r.eof() && !m_dm.CANCELA(); r.next()) {
        m_dm.processaMensagens();
        const QString convenio = t("CONVENIO");
        // Writes the fault and its remedy as a pair of log lines and does nothing else: it neither
        // skips the row nor sets m_erro, so one agreement can collect several messages in a single
        // run. The agreement's code is appended to both lines, which is why the remedy texts end
        // in "COD:".
        auto falta = [&](const QString &parte, const QString &solucao) {
            log(QStringLiteral("ERRO:CADASTRO DE CONVÊNIOS - COD:") + convenio + parte);
            log(QStringLiteral("     Solução:ENTRE NO CADASTRO DE CONVÊNIO E ") + solucao + convenio);
        };
        if (!temDigito(t("NUMCONV")))
            falta(QStringLiteral(" SEM NÚMERO DO CONVÊNIO."),
                QStringLiteral("INFORME O NÚMERO DO CONVENIO P/ O CONVENIO DE COD:"));
        if (f("DATA").isNull())
            falta(QStringLiteral(" SEM DATA DO CONVÊNIO."),
                QStringLiteral("INFORME A DATA DO CONVENIO P/ O CONVENIO DE COD:"));
        if (f("DTVENC").isNull())
            falta(QStringLiteral(" SEM DATA DE VENCIMENTO."),
                QStringLiteral("INFORME A DATA DE VENCIMENTO P/ O CONVENIO DE COD:"));
        if (!temDigito(t("VINGRUPO")))
            falta(QStringLiteral(" SEM GRUPO DE APLICAÇÃO."),
                QStringLiteral("INFORME O GRUPO DE APLICAÇÃO P/ O CONVENIO DE COD:"));
        if (!temDigito(t("CODIF_FAVORECIDO")))
            falta(QStringLiteral(" SEM INFORMAÇÃO DO FAVORECIDO."),
                QStringLiteral("INFORME O ORGÃO FAVORECIDO P/ O CONVENIO DE COD:"));
        if (!temDigito(t("CODIF_CONCEDIDO")))
            falta(QStringLiteral(" SEM INFORMAÇÃO DO ORGÃO CONCESSOR."),
                QStringLiteral("INFORME O ORGÃO CONCESSOR P/ O CONVENIO DE COD:"));
        if (!temDigito(t("LEGISLACAOTIPO")))
            falta(QStringLiteral(" SEM INFORMAÇÃO DO TIPO DE LEGISLAÇÃO."),
                QStringLiteral("INFORME O TIPO DE LEGISLAÇÃO P/ O CONVENIO DE COD:"));
        // The text is cut to 100 characters before the accents are removed, and this same result
        // is both measured below and written as the object.
        const QString objeto = RemoveAcentos(t("ESPECIF").left(100));
        // Exactly 5 characters is still too short and 6 is enough; an empty text gets its own
        // message.
        if (objeto.size() <= 5) {
            if (objeto.isEmpty())
                falta(QStringLiteral(" SEM DESCRIÇÃO DO CONVENIO."),
                    QStringLiteral("INFORME A DESCRIÇÃO P/ O CONVENIO DE COD:"));
            else
                falta(QStringLiteral(" DESCRIÇÃO DO CONVENIO DEVE POSSUIR MAIS DE 5 CARACTERES."),
                    QStringLiteral("ALTERE A DESCRIÇÃO DETALHANDO UM POUCO MAIS SOBRE CONVENIO DE COD:"));
        }
        // `entrada` creates the shared list node when the first entry is asked for, so it is
        // called only once there is a row to write.
        auto e = entrada<CR::TXMLConvenioInicial_t>("ConvenioInicial");
        e->Get_Numero()->Set_Numero(numeroConvenio(t("NUMCONV")));
        e->Get_Numero()->Set_Ano(f("ANOCONVENIO").asInt());
        const QString tipo = ConverteTipoConvenio(t("TIPO"));
        bool numerico = false;
        const int n = tipo.toInt(&numerico);
        // Leading zeros are dropped by going through a number: "01" becomes "1" and "10" stays
        // "10". "00" is kept whole, as it would shrink to "0", and a type that is not a number
        // passes unchanged.
        e->Set_TipoConvenio(tipo == QLatin1String("00") || !numerico ? tipo : QString::number(n));
        e->Set_OrgaoConcedente(RemoveAcentos(t("NOME_CONCEDIDO").left(100)));
        // The kind is trimmed because `identificacao` compares it with "03" and also writes it.
        // The final false makes a blank DOC_XML fall back to the agreement's CODIF for kinds other
        // than "03".
        identificacao(e->Get_IdentificacaoFavorecido(), t("INSMF_FAVORECIDO"), t("CODTIP").trimmed(),
            t("XML_FAVORECIDO"), t("CODIF"), false);
        const QString contexto = QStringLiteral("ERRO:CADASTRO DE CONVÊNIOS - COD:") + convenio;
        // Unlike the other missing fields, which are only logged, this one goes through the strict
        // reading: a text that is not a whole number ends the builder here, after the message
        // above has been logged.
        e->Get_Legislacao()->Set_Tipo(Inteiro(t("LEGISLACAOTIPO")));
        e->Get_Legislacao()->Set_Numero(
            numeroAno(t("LEGISLACAONUM"), contexto + QStringLiteral(" LEGISLAÇÃO")));
        e->Set_NumeroProcessoNoOrgao(numeroAno(t("PROCESSO"), contexto + QStringLiteral(" PROCESSO")));
        // An empty date leaves the element unset; `falta` has already reported it.
        if (!f("DATA").isNull())
            e->Set_DataAssinatura(data(f("DATA")));
        if (!f("DTVENC").isNull())
            e->Set_DataTermino(data(f("DTVENC")));
        e->Set_Objeto(objeto);
        e->Set_ValorConvenioInicial(valor(f("VALOR")));
        e->Set_OperacaoCadastro(operacao());
        m_dm.atualizaProgressBar(m_dm.tela.Progresso, r.recNo(), -1, false, false);
    }
    // The staged rows of other entities follow the own ones and get none of the checks above. The
    // loop begins with first(), so it does not depend on where the dataset was left.
    if (m_dm.CONJUNTO) {
        ClientDataSet &cj = *m_dm.CdsConjunto;
        for (cj.first(); !cj.eof(); cj.next()) {
            auto e = entrada<CR::TXMLConvenioInicial_t>("ConvenioInicial");
            e->Get_Numero()->Set_Numero(tc("NUMEROCONVENIO"));
            // toInt gives 0 for a text that is not a number, so a staged year cannot end the
            // builder the way `Inteiro` can.
            e->Get_Numero()->Set_Ano(tc("ANOCONVENIO").toInt());
            e->Set_TipoConvenio(tc("TIPOCONVENIO"));
            e->Set_OrgaoConcedente(tc("ORGAOCONCEDENTE"));
            identificacaoConjunto(
                e->Get_IdentificacaoFavorecido(), tc("TIPODOCUMENTO").trimmed(), tc("NUMERODOCUMENTO"));
            e->Get_Legislacao()->Set_Tipo(c("TIPOLEGISLACAO").asInt());
            e->Get_Legislacao()->Set_Numero(tc("NUMEROLEGISLACAO"));
            e->Set_NumeroProcessoNoOrgao(tc("NUMEROPROCESSOORGAO"));
            e->Set_DataAssinatura(tc("DATAASSINATURA"));
            e->Set_DataTermino(tc("DATATERMINO"));
            e->Set_Objeto(tc("OBJETO"));
            e->Set_ValorConvenioInicial(valor(c("VALOR")));
            e->Set_OperacaoCadastro(operacaoConjunto());
        }
    }
    // Missing data of agreements is logged only; the list's row stays generated.
    m_erro = false;
    fechaLista();
}

// Writes the contracts, then the staged ones. The normal file reads every contract of the
// exercise's year and keeps those whose first movement is in the month; the re-send file takes the
// rows marked for it and needs no such check. Faults set m_erro and, unlike in lista5, it is not
// cleared before the list is closed.
void Cadastros::lista6()
{
    abreConjunto("ADP_CAD_CONTRATOINICIAL");
    QVariantMap p { { QStringLiteral("ANO"), m_ano } };
    // The first four characters of CODIGO serve as the contract number. NUMERODOCUMENTO falls back
    // to the supplier's CODIF when INSMF is null, and a null VALCON is read as 0. ORDER BY 3 below
    // means the third column, A.CODIGO, so a column inserted before it would change the order.
    const QString colunas = QStringLiteral("SELECT DISTINCT SUBSTRING(A.CODIGO FROM 1 FOR 4) AS "
                                           "NUMEROCONTRATO, A.CONTRATO_XML, A.CODIGO, B.CODTIP, "
                                           "B.DOC_XML, A.ANO AS ANOCONTRATO, A.TIPOCO AS TIPOCONTRATACAO, "
                                           "B.CODTIP AS TIPODOCUMENTO, COALESCE(B.INSMF, "
                                           "CAST(A.CODIF AS VARCHAR(18))) AS NUMERODOCUMENTO, "
                                           "SUBSTRING(A.CODIGO FROM 1 FOR 4) || '/' || EXTRACT(YEAR "
                                           "FROM A.DTASSI) AS PROCESSO, A.OBJETO, A.DTASSI AS "
                                           "DATAASSINATURA, A.VIGENF AS VIGENCIA, COALESCE(A.VALCON, "
                                           "0) AS VALCON, A.FUNDLEGAL, A.MODALI, A.PROCLIC");
    const QString filtro = filtroEntidade(QStringLiteral("A.EMPRESA"), p);
    // CHAVE_EMPRESA is selected only so that the first-use check can see the contract's entity. It
    // takes part in the DISTINCT, so rows differing in nothing but the entity stay apart here and
    // are merged later by `filtraLista`. The re-send query has no such check and reads TIPOREENVIO
    // instead.
    const QString sql = m_reenvio ? colunas
            + QStringLiteral(", A.TIPOREENVIO FROM CONTRATOS A LEFT JOIN DESFOR B ON B.CODIF = A.CODIF WHERE "
                             "A.REENVIO = :MESREENVIO")
            + filtro + QStringLiteral(" ORDER BY 3")
                                  : colunas
            + QStringLiteral(", A.EMPRESA AS CHAVE_EMPRESA FROM CONTRATOS A JOIN DESFOR B ON B.CODIF = A.CODIF "
                             "WHERE A.ANO = :ANO")
            + filtro + QStringLiteral(" ORDER BY 3");
    abreLista(QStringLiteral("ContratoInicial"), sql, p);
    if (!m_reenvio) {
        // Contracts first moved on the 81 accounts in the month, by their own entity.
        const PrimeirosUsos &u = usos();
        // The entity is part of the key because `contratos` is keyed by contract and UG: movement
        // under one entity does not make the same code new for another. Rows are merged only after
        // this test, so a contract passes if any of its entities does. The lambda holds `u` by
        // reference, so that object must live as long as the filter.
        filtraLista(
            [&u](const db::Record &rec) {
                return u.contrato(
                    rec.field(QStringLiteral("CODIGO")).asString(), rec.field(QStringLiteral("CHAVE_EMPRESA")).value());
            },
            { QStringLiteral("CHAVE_EMPRESA") });
    }
    ClientDataSet &r = *m_dm.cds.QRGERAL;
    for (; !r.eof(); r.next()) {
        m_dm.processaMensagens();
        const QString numero = t("NUMEROCONTRATO").trimmed();
        const QString anoContrato = t("ANOCONTRATO").trimmed();
        const QString contexto
            = QStringLiteral("ERRO:CADASTRO DE CONTRATOS - COD:") + numero + QLatin1Char('/') + anoContrato;
        auto e = entrada<CR::TXMLContratoInicial_t>("ContratoInicial");
        // The number kept from a loaded file replaces the four-character one only when loaded
        // files are in use and it is not blank. lista8 makes the same choice, so an amendment
        // names its contract as this list does; change both together.
        e->Get_Numero()->Set_Numero(
            m_dm.CARREGA_XML && !t("CONTRATO_XML").trimmed().isEmpty() ? t("CONTRATO_XML") : numero);
        // A year that is not a whole number ends the builder; one that is a number but below 1970
        // is logged, marks the error and is still written.
        const int ano = Inteiro(anoContrato);
        e->Get_Numero()->Set_Ano(ano);
        if (ano < 1970) {
            log(contexto + QStringLiteral(" COM O ANO DO CONTRATO INVÁLIDO"));
            m_erro = true;
        }
        e->Set_TipoContratacao(Inteiro(t("TIPOCONTRATACAO")));
        // NUMERODOCUMENTO is passed both as document and as code. For a supplier without INSMF it
        // holds the CODIF, which with fewer than 10 digits is then written as the register's own
        // code.
        identificacao(e->Get_IdentificacaoContratado(), t("NUMERODOCUMENTO"), t("CODTIP").trimmed(),
            t("DOC_XML"), t("NUMERODOCUMENTO"), true);
        if (m_dm.CARREGA_XML) {
            e->Set_NumeroProcessoNoOrgao(numero + QLatin1Char('/') + anoContrato);
        } else {
            bool semAno = false;
            // Only the year is taken from the formatted text. For CODIGO "0012/21" the result is
            // "0012/2021", its last four characters are "2021", and the process number becomes
            // "0012/2021".
            const QString formatado = FormataNumeroAno(t("CODIGO").trimmed(), m_ano, &semAno);
            // A code without a year gives a process number without one too. This is logged but
            // does not set m_erro, unlike the other faults of this list.
            if (semAno) {
                log(contexto + QStringLiteral(" NÚMERO \"") + t("CODIGO").trimmed()
                    + QStringLiteral("\" SEM O ANO."));
                e->Set_NumeroProcessoNoOrgao(numero);
            } else {
                e->Set_NumeroProcessoNoOrgao(numero + QLatin1Char('/') + formatado.right(4));
            }
        }
        e->Set_Objeto(RemoveAcentos(t("OBJETO")));
        // An empty date is reported as missing rather than written as the zero date.
        if (f("DATAASSINATURA").isNull()) {
            log(contexto + QStringLiteral(" SEM A DATA DE ASSINATURA"));
            m_erro = true;
        } else {
            e->Set_DataAssinatura(data(f("DATAASSINATURA")));
        }
        if (f("VIGENCIA").isNull()) {
            log(contexto + QStringLiteral(" SEM A DATA DE VIGÊNCIA FINAL"));
            m_erro = true;
        } else {
            e->Set_DataTermino(data(f("VIGENCIA")));
            // 31 December 2050 is accepted and 1 January 2051 is reported. The date has already
            // been written by then, so the check marks the error without removing the value.
            if (f("VIGENCIA").asDate().year() > 2050) {
                log(contexto + QStringLiteral(" COM A DATA DE VIGÊNCIA FINAL \"") + t("VIGENCIA")
                    + QStringLiteral("\" INVÁLIDA"));
                m_erro = true;
            }
        }
        e->Set_ValorContratoInicial(valor(f("VALCON")));
        const int codigo = CodigoModalidade(t("MODALI"));
        // An entry carries either the code without bidding or the pair of code and bidding number.
        // An empty modality counts as 9 and so needs no PROCLIC; a modality with bidding and a
        // blank PROCLIC writes neither and marks the error.
        if (codigo == 5 || codigo == 6 || codigo == 9) {
            e->Set_DespesaSemLicitacao(QString::number(codigo));
        } else if (!t("PROCLIC").trimmed().isEmpty()) {
            e->Get_DespesaComLicitacao()->Set_CodigoComLicitacao(QString::number(codigo));
            e->Get_DespesaComLicitacao()->Set_NumeroLicitacao(
                numeroAno(t("PROCLIC"), contexto + QStringLiteral(" LICITAÇÃO")));
        } else {
            log(contexto + QStringLiteral(" SEM INFORMAÇÃO DO NÚMERO DE LICITAÇÃO"));
            m_erro = true;
        }
        e->Set_OperacaoCadastro(operacao());
        m_dm.atualizaProgressBar(m_dm.tela.Progresso, r.recNo(), -1, false, false);
    }
    // Staged contracts are copied as they stand: the year, validity and bidding checks above apply
    // to the own rows only, and no bidding element is set here.
    if (m_dm.CONJUNTO) {
        ClientDataSet &cj = *m_dm.CdsConjunto;
        for (cj.first(); !cj.eof(); cj.next()) {
            auto e = entrada<CR::TXMLContratoInicial_t>("ContratoInicial");
            e->Get_Numero()->Set_Numero(tc("NUMEROCONTRATO"));
            e->Get_Numero()->Set_Ano(c("ANOCONTRATO").asInt());
            e->Set_TipoContratacao(c("TIPOCONTRATACAO").asInt());
            identificacaoConjunto(
                e->Get_IdentificacaoContratado(), tc("TIPODOCUMENTO").trimmed(), tc("NUMERODOCUMENTO"));
            e->Set_NumeroProcessoNoOrgao(tc("NUMEROPROCESSOORGAO"));
            e->Set_Objeto(tc("OBJETO"));
            e->Set_DataAssinatura(tc("DATAASSINATURA"));
            e->Set_DataTermino(tc("DATATERMINO"));
            e->Set_ValorContratoInicial(tc("VALCON"));
            e->Set_OperacaoCadastro(operacaoConjunto());
        }
    }
    fechaLista();
}

// What sets the amendments of agreements apart from those of contracts, besides their binding types.
struct TermoAditivo
{
    // Name of the staged table with the other entities' rows, given to `abreConjunto`.
    const char *conjunto;
    // Element name of each entry, used for own and staged rows alike; it is also the name the list
    // is opened under.
    const char *no;
    // It has to end in "WHERE ", since the condition is appended directly, and must return TERMO,
    // ANO, DESCRICAO, DATAASSINATURA and VALOR besides the column named in `chave`.
    const char *colunas; // SELECT … WHERE, the amendment as A, its register as B
    const char *chave; // the register's code in the error lines
    const char *cadastro; // "CONVÊNIOS"
    const char *registro; // "CONVENIO"
    // Goes into ORDER BY as it stands, so it must use the aliases of `colunas`.
    const char *ordem; // the amendment's key: its register and its date
};

// The shared procedure of lists 7 and 8. `numero` and `valorTermo` are called while the query
// stands on the current amendment, so they may read other columns of that row; `conjunto` is
// called once per staged row. The body is in this source file, so only code here can instantiate
// it; a call from the other source file would not link.
template <class T, class Numero, class Valor, class Conjunto>
void Cadastros::termosAditivos(const TermoAditivo &k, Numero numero, Valor valorTermo, Conjunto conjunto)
{
    abreConjunto(k.conjunto);
    // Month and year are bound as numbers because they are compared with EXTRACT. Both are needed:
    // the month alone would bring the same month of every year.
    QVariantMap p { { QStringLiteral("ANO"), m_ano.toInt() }, { QStringLiteral("MES"), m_m } };
    const QString colunas = QString::fromUtf8(k.colunas);
    const QString filtro = filtroEntidade(QStringLiteral("B.EMPRESA"), p);
    const QString sql
        = (m_reenvio ? colunas + QStringLiteral("A.REENVIO = :MESREENVIO")
                     : colunas
                      + QStringLiteral("EXTRACT(MONTH FROM A.DTLAN) = :MES AND EXTRACT(YEAR FROM "
                                       "A.DTLAN) = :ANO"))
        + filtro + QStringLiteral(" ORDER BY ") + QLatin1String(k.ordem);
    const QString no = QString::fromLatin1(k.no);
    abreLista(no, sql, p);
    // Tail shared by the three messages below, for example " SEM O NÚMERO DO TERMO ADITIVO DO
    // CONVENIO."
    const QString doRegistro = QStringLiteral(" DO TERMO ADITIVO DO ") + QString::fromUtf8(k.registro)
        + QLatin1Char('.');
    ClientDataSet &r = *m_dm.cds.QRGERAL;
    for (; !r.eof(); r.next()) {
        m_dm.processaMensagens();
        const QString codigo = t(k.chave);
        // `cadastro` may hold an accented letter, as in "CONVÊNIOS", hence the UTF-8 decoding;
        // read as Latin-1, its two bytes would become two wrong characters.
        const QString contexto = QStringLiteral("ERRO:CADASTRO DE ") + QString::fromUtf8(k.cadastro)
            + QStringLiteral(" - COD:") + codigo;
        auto e = entrada<T>(k.no);
        if (t("TERMO").trimmed().isEmpty()) {
            log(contexto + QStringLiteral(" SEM O NÚMERO") + doRegistro);
            m_erro = true;
        }
        // A blank term number is written all the same; the error set above is what marks it.
        e->Set_NumeroTermo(t("TERMO"));
        e->Set_AnoEmissao(f("ANO").asInt());
        numero(e, codigo);
        if (t("DESCRICAO").trimmed().isEmpty()) {
            log(contexto + QStringLiteral(" SEM DESCRIÇÃO") + doRegistro);
            m_erro = true;
            e->Set_DescricaoAlteracao(QStringLiteral("NÃO INFORMADO"));
        } else {
            e->Set_DescricaoAlteracao(RemoveAcentos(t("DESCRICAO")));
        }
        // DATAASSINATURA is the amendment's DTLAN in both queries. The normal file's month
        // condition already leaves out a null DTLAN, so this case can arise only when re-sending.
        if (f("DATAASSINATURA").isNull()) {
            log(contexto + QStringLiteral(" SEM A DATA") + doRegistro);
            m_erro = true;
        } else {
            e->Set_DataAssinatura(data(f("DATAASSINATURA")));
        }
        valorTermo(e, f("VALOR"));
        e->Set_OperacaoCadastro(operacao());
        m_dm.atualizaProgressBar(m_dm.tela.Progresso, r.recNo(), -1, false, false);
    }
    if (m_dm.CONJUNTO) {
        ClientDataSet &cj = *m_dm.CdsConjunto;
        for (cj.first(); !cj.eof(); cj.next()) {
            auto e = entrada<T>(k.no);
            e->Set_NumeroTermo(tc("NUMEROTERMO"));
            e->Set_AnoEmissao(c("ANOEMISSAO").asInt());
            // The callback fills everything but the term's number and year, including the
            // operation, so a new list has to set all of that itself.
            conjunto(e);
        }
    }
    fechaLista();
}

// Amendments of agreements. DTLAN does triple duty: it places the amendment in the month, gives
// the term's year and is written as the signature date. The entity filter works on the agreement,
// through B.EMPRESA.
void Cadastros::lista7()
{
    static const TermoAditivo convenio { "ADP_CAD_ADCONVENIO", "TermosAditivosConvenio",
        "SELECT SUBSTRING(A.TERMO FROM 1 FOR 5) AS TERMO, EXTRACT(YEAR FROM A.DTLAN) AS ANO, "
        "B.NUMCONV AS "
        "NUMEROCONVENIO, B.ANO AS ANOCONVENIO, A.DTLAN AS DATAASSINATURA, SUBSTRING(A.DESCRICAO FROM 1 FOR "
        "255) AS "
        "DESCRICAO, COALESCE(A.VALOR, 0) AS VALOR, A.TIPOREENVIO FROM CADCONVADITAMENTO A JOIN CADCONV B ON "
        "B.CONVENIO = A.CONVENIO WHERE ",
        "NUMEROCONVENIO", "CONVÊNIOS", "CONVENIO", "A.CONVENIO, A.DTLAN" };
    using T = CR::TXMLTermosAditivosConvenio_t;
    termosAditivos<T>(
        convenio,
        [this](const xmlbind::Ref<T> &e, const QString &numero) {
            // Goes through the same conversion as in lista5, so that the amendment refers to the
            // agreement by the number it was registered with.
            e->Get_NumeroConvenio()->Set_Numero(numeroConvenio(numero));
            e->Get_NumeroConvenio()->Set_Ano(f("ANOCONVENIO").asInt());
        },
        [](const xmlbind::Ref<T> &e, const db::Field &v) { e->Set_ValorTermoAditivoConvenio(valor(v)); },
        [this](const xmlbind::Ref<T> &e) {
            e->Get_NumeroConvenio()->Set_Numero(SoNumeros(tc("NUMEROCONVENIO")));
            e->Get_NumeroConvenio()->Set_Ano(c("ANOCONVENIO").asInt());
            e->Set_DescricaoAlteracao(tc("DESCRICAOALTERACAO"));
            e->Set_DataAssinatura(tc("DATAASSINATURA"));
            e->Set_OperacaoCadastro(operacaoConjunto());
            e->Set_ValorTermoAditivoConvenio(valor(c("VALOR")));
        });
}

// Amendments of contracts, matched to their register by the full contract code. The error lines
// show that full code, while the entry carries the shorter number, so the number callback ignores
// the code it receives.
void Cadastros::lista8()
{
    static const TermoAditivo contrato { "ADP_CAD_ADCONTRATO", "TermosAditivosContrato",
        "SELECT A.CONTRATO, B.CONTRATO_XML, SUBSTRING(A.TERMO FROM 1 FOR 5) AS "
        "TERMO, "
        "EXTRACT(YEAR FROM A.DTLAN) AS ANO, SUBSTRING(A.CONTRATO FROM 1 FOR 4) AS NUMEROCONTRATO, B.ANO AS "
        "ANOCONTRATO, A.CONTRATO AS CODIGO, A.DTLAN AS DATAASSINATURA, SUBSTRING(A.DESCRICAO FROM 1 FOR 255) "
        "AS "
        "DESCRICAO, COALESCE(A.VALOR, 0) AS VALOR, A.TIPOREENVIO FROM CONTRATOSADITAMENTO A JOIN CONTRATOS B "
        "ON "
        "B.CODIGO = A.CONTRATO WHERE ",
        "CONTRATO", "CONTRATOS", "CONTRATO", "A.CONTRATO, A.DTLAN" };
    using T = CR::TXMLTermosAditivosContrato_t;
    termosAditivos<T>(
        contrato,
        [this](const xmlbind::Ref<T> &e, const QString &) {
            e->Get_NumeroContrato()->Set_Numero(m_dm.CARREGA_XML && !t("CONTRATO_XML").trimmed().isEmpty()
                    ? t("CONTRATO_XML")
                    : t("NUMEROCONTRATO").trimmed());
            // A year that is not a number gives 0 here, whereas in lista6 the strict reading ends
            // the builder.
            e->Get_NumeroContrato()->Set_Ano(t("ANOCONTRATO").trimmed().toInt());
        },
        [](const xmlbind::Ref<T> &e, const db::Field &v) { e->Set_ValorTermoAditivoContrato(valor(v)); },
        [this](const xmlbind::Ref<T> &e) {
            // The entity import stores a contract amendment's contract number and year in these columns.
            e->Get_NumeroContrato()->Set_Numero(tc("NUMEROCONTRATO"));
            e->Get_NumeroContrato()->Set_Ano(c("ANOCONTRATO").asInt());
            e->Set_DescricaoAlteracao(tc("DESCRICAOALTERACAO"));
            e->Set_DataAssinatura(tc("DATAASSINATURA"));
            e->Set_ValorTermoAditivoContrato(valor(c("VALOR")));
            e->Set_OperacaoCadastro(operacaoConjunto());
        });
}

} // namespace CadContabeis

// Takes the first run of digits as the number and looks for the year only in the last two
// characters, so "12/21" and "12/2021" give the same "12/2021". `semAno` is optional and is reset
// on entry, so a caller's old value never survives.
QString FormataNumeroAno(const QString &texto, const QString &ano, bool *semAno)
{
    if (semAno)
        *semAno = false;
    const QString s = texto.trimmed();
    if (SoNumeros(s).isEmpty())
        return QStringLiteral("0/0000");
    // Any text before the number is skipped: in "PROC 12/21" the number starts at the 1, and the
    // result is "12/2021".
    qsizetype inicio = 0;
    while (inicio < s.size() && !s.at(inicio).isDigit())
        ++inicio;
    qsizetype fim = inicio;
    while (fim < s.size() && s.at(fim).isDigit())
        ++fim;
    const QString num = s.mid(inicio, fim - inicio);
    // Only digits after the number make a year; a bare number has none to make one from.
    if (SoNumeros(s.mid(fim)).isEmpty() && SoNumeros(s.left(inicio)).isEmpty() && fim == s.size()) {
        // Reached only when the digits run to the end of the text. "PROC 12" comes back whole with
        // its prefix, not as "12", so a caller must test the flag before taking a year from the
        // result.
        if (semAno)
            *semAno = true;
        return s;
    }
    const QString cauda = s.right(2);
    if (!SoNumeros(cauda).isEmpty()) {
        // Two-digit years up to 30 belong to 2000 and the rest to 1900: "7/30" gives "7/2030" and
        // "7/31" gives "7/1931".
        const int t = SoNumeros(cauda).toInt();
        return num + (t <= 30 ? QStringLiteral("/20") : QStringLiteral("/19")) + cauda;
    }
    // A separator followed by letters, as in "12/AB": the number is kept and the caller's year
    // completes it, so with "2021" it gives "12/2021".
    if (!num.trimmed().isEmpty())
        return num + QLatin1Char('/') + ano;
    return QStringLiteral("0/0000");
}

// Looks for known word stems anywhere in the text, ignoring case, and the first row of the table
// that matches wins. "Pregão Eletrônico" contains "PREG" and gives 7; "Tomada de Preços" contains
// "TOMAD" and gives 3.
int CodigoModalidade(const QString &modalidade)
{
    const QString m = modalidade.toUpper();
    if (m.trimmed().isEmpty())
        return 9;
    // The order of the rows decides when a text holds several stems: one with both "DISPENSA" and
    // "OUTRO" gives 5. The stems are plain upper-case ASCII, as the text is upper-cased and then
    // searched through QLatin1String.
    static const struct
    {
        const char *chave;
        int codigo;
    } tabela[] = { { "DISPENSA ART.", 5 }, { "DISPENSA", 5 }, { "INEX", 6 }, { "OUTRO", 9 }, { "CONCUR", 1 },
        { "CONV", 2 }, { "TOMAD", 3 }, { "CONCOR", 4 }, { "PREG", 7 }, { "BEC", 8 }, { "LEIL", 11 } };
    for (const auto &linha : tabela)
        if (m.contains(QLatin1String(linha.chave)))
            return linha.codigo;
    // 0 means a text that matches no stem, kept apart from the 9 given to an empty one.
    return 0;
}
