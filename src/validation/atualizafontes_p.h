// The catalogue loader of the registry checker: the row writers, the probes the plan asks and
// the clean-up statements; the national stage and the state sections drive them.
#pragma once

#include "validation/verificacoescadastro.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class AtualizadorFontes
{
public:
    explicit AtualizadorFontes(TVerificacoesCadastro &c) : c(c) { }

    void executa();

private:
    // Whole: a listed row that exists is rewritten; probe: it is left as it is.
    enum class Modo { Inteira, Sonda };
    // A column and its value; a text the catalogue leaves empty keeps what the row holds.
    struct Coluna
    {
        QString nome;
        QVariant valor;
        bool mantem = false;
    };
    using Colunas = std::vector<Coluna>;
    static Coluna texto(const QString &nome, const QString &valor);

    int ano() const;
    const QString &uf() const { return c.UF; }

    // Stage 1 and the sections of the states, in the order they run.
    void fonteStn();
    void estados();
    void CE();
    void RN();
    void RR();
    void PB();
    void PI();
    void TO();
    void SE();
    void BA();
    void AL();
    void SP();
    void PA();
    void PE();
    void MG();
    void MGProcedimento(int ano);
    void RO();
    void GO();
    void MA();
    void MT();
    void MS();

    // A section with its own failure guard: its message, then the next section.
    template <typename F> void guarda(const QString &mensagem, F &&secao);
    QString cauda(const QString &inicio) const;

    // Probes and statements on the checker's connection.
    bool vazia(const QString &sql);
    int linhas(const QString &sql);
    int conta(const QString &sql, const QString &coluna = QStringLiteral("Q"));
    void executa(const QString &sql);

    // The lists of the catalogue, written through the writer of their table.
    void grava(const QString &lista, Modo modo);
    void gravaLinha(const QString &tabela, const QStringList &l, Modo modo);
    void gravaVinculos(const QString &lista);
    void GRAVA_FONTE_STN(const QString &codigo, const QString &nome, const QString &funcao);
    void GRAVA_FONGRUPO(const QString &grupo, const QString &tipo, const QString &descricao, Modo modo);
    void GRAVA_VINCODIGO(const QString &grupo, const QString &codigo, const QString &nome, Modo modo);
    void GRAVA_FONINDUSO(const QString &indicador, const QString &descricao, Modo modo);
    void GRAVA_FONCODIGO(const QString &codigo, const QString &tipo, const QString &descricao,
        const QString &vinculado, Modo modo);
    void GRAVA_FONRO(const QString &codigo, const QString &descricao, Modo modo);
    void GRAVA_VINCULO(const QString &grupo, const QString &nomeGrupo, const QString &nomeCodigo,
        const QString &codigo, const QString &detalhe);
    void escreve(const QString &tabela, const Colunas &chave, const Colunas &colunas, Modo modo);
    void linha(const std::function<void()> &escrita);
    static void ignorando(const std::function<void()> &passo);

    // The clean-up of codes no register uses, and the renumbering of the source groups.
    void apagaSemUso(const QString &coluna);
    void apagaVinculosSemUso(bool soPadrao);
    void apagaGruposSemVinculo();
    void renumeraGrupos(int digitos, bool tipoVazioUm);

    TVerificacoesCadastro &c;
};
