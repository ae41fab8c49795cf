// The loader's tables: which record element goes to which staging table with which wait-box text, and
// how each current-account kind maps its elements into columns. The walk and the mapping only read them.
#pragma once

#include <QString>

#include <vector>

namespace carga {

// How an element's text becomes a column value.
enum class Conversao {
    Texto,
    Orgao,           // ORGAO and ENTIDADE_TRESKA, the same text
    DoisDigitos,     // a number, rounded, at least two digits
    QuatroDigitos,   // a number, rounded, at least four digits
    Inteiro,
    Aplicacao,       // RETORNA_APLICACAO
    ReceitaAnterior, // CONVERTE_RECEITA_ANTERIOR in previous-year mode
    CatecAnterior,   // CONVERTE_CATEC_ANTERIOR in previous-year mode
    DesdeExercicio2014, // text, only when the exercise is 2014 or later
    Banco2018,       // two digits, only from 2018 and without the previous-year defaults
    AplicacaoBanco2018,
    Limite255,       // the first 255 characters
    Data,            // the file's "YYYY-MM-DD" text, refused when it is no real date
};

// One rule: an element (upper-case qualified name) under a parent ("X" equal, "!X" any other, empty
// any) fills a column.
struct Regra
{
    const char *elemento;
    const char *pai;
    const char *coluna;
    Conversao conversao = Conversao::Texto;
};

struct TipoRegistro
{
    const char *elemento; // upper case, without the "_14" suffix
    const char *tabela;
    const char *aguarde;  // empty: the wait box keeps its text
    // Every attribute of every element of the record goes here (the last wins); empty: none.
    const char *colunaAtributo;
    std::vector<Regra> regras;
    bool mscFonte = false; // source-of-funds key added to MSC_DEPARA_FONTE
    bool mscCatec = false; // economic category added to MSC_DEPARA_CATEC
};

// Registers, children of "LISTACADASTROS".
const std::vector<TipoRegistro> &TiposCadastro();
// Current-account kinds, children of "CONTASCORRENTES" (also "_14").
const std::vector<TipoRegistro> &TiposCorrentes();

// The kind of an upper-case element name (current accounts also with "_14"); null when none.
const TipoRegistro *TipoCadastro(const QString &elemento);
const TipoRegistro *TipoCorrente(const QString &elemento);

} // namespace carga
