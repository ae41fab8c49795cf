// A registry checker on fixture databases, and a door to set its entity context for rule tables.
#pragma once

#include "validation/verificacoescadastro.h"

#include "support/fixturedatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class TVerificacoesCadastroTeste
{
public:
    static void contexto(TVerificacoesCadastro &c, const QString &uf, const QString &mexer, bool planoPadrao = false,
        const QString &cgc = {})
    {
        c.UF = uf;
        c.Mexer = mexer;
        c.vUtilizaPlanoPadrao = planoPadrao;
        c.CGC = cgc;
    }
    static QString FiltraDB(TVerificacoesCadastro &c, const QString &alias, const QString &tipo, int db)
    {
        const int antes = c.FDB;
        c.FDB = db;
        const QString r = c.FiltraDB(alias, tipo);
        c.FDB = antes;
        return r;
    }
    static QString parametroConfig(TVerificacoesCadastro &c, const QString &m, const QString &p)
    {
        return c.RetornaParametroConfig(m, p);
    }
    static QString parametroControleExtra(TVerificacoesCadastro &c, const QString &m, const QString &p)
    {
        return c.RetornaParametroControleExtra(m, p);
    }
    static bool abreAnterior(TVerificacoesCadastro &c, const QString &caminho) { return c.AbreConexaoAnt(caminho); }
    static bool pcaspAberta(TVerificacoesCadastro &c) { return c.ConexaoPCASP->isOpen(); }
    static QString corrExtra(TVerificacoesCadastro &c) { return c.CORR_EXTRA; }
    static QString pcasp(TVerificacoesCadastro &c) { return c.PCASP; }
};

inline QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// One exercise base (and a chart base) with one entity; checkers are made on them.
struct BasesVerificacao
{
    explicit BasesVerificacao(const QStringList &exercicio = { u("shell") },
        const QStringList &plano = { u("validation_pcasp") })
        : base(exercicio)
        , plano(plano)
    {
    }
    std::unique_ptr<TVerificacoesCadastro> cria(int db = -1)
    {
        LoginBanco login;
        login.usuario = QLatin1String(fixture::Database::User);
        login.senha = fixture::testPassword();
        return std::make_unique<TVerificacoesCadastro>(nullptr, QString(), base.connectionText(), plano.connectionText(), false, db, login);
    }
    void entidade(const QString &uf, const QString &mexer, const QString &cgc = u("12.345.678/0001-90"))
    {
        base.insert(u("CADCLI"), { { u("MEXER"), mexer }, { u("EST"), uf }, { u("CGC"), cgc } });
    }
    fixture::Database base;
    fixture::Database plano;
};

// What a rule answers for a case: false, true, or the conversion error of a text that is no number.
enum Resposta { Nao, Sim, Falha };

inline Resposta resposta(const std::function<bool()> &regra)
{
    try {
        return regra() ? Sim : Nao;
    } catch (const std::invalid_argument &) {
        return Falha;
    }
}

// Rule tables need no data: one checker per suite, whose context each case sets.
class VerificadorCompartilhado : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        bases = new BasesVerificacao;
        bases->entidade(u("SP"), u("2022"));
        c = bases->cria().release();
    }
    static void TearDownTestSuite()
    {
        delete c;
        c = nullptr;
        delete bases;
        bases = nullptr;
    }
    static inline BasesVerificacao *bases = nullptr;
    static inline TVerificacoesCadastro *c = nullptr;
};
