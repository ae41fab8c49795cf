// A base of one state and exercise, the catalogue loader run on it, and every row it wrote.
#pragma once

#include "verificacoestest.h"

#include "db/query.h"
#include "shell/dialogservice.h"


inline const QStringList EsquemaCatalogos { u("shell"), u("ui"), u("validation"), u("validation_relatorios"), u("validation_catalogos") };

// Every row of the catalogue tables, one text each, in key order.
inline QStringList retrato(fixture::Database &b)
{
    static const std::vector<std::pair<const char *, const char *>> tabelas {
        { "FONTE_STN", "FONTE_STN" }, { "FONINDUSO", "FONINDUSO" }, { "FONGRUPO", "FONGRUPO" },
        { "FONCODIGO", "FONCODIGO" }, { "FONRO", "FONRO" }, { "VINGRUPO", "VINGRUPO" },
        { "VINCODIGO", "VINGRUPO, VINCODIGO" } };
    QStringList r;
    for (const auto &[tabela, ordem] : tabelas) {
        db::Query q(b.connection(), u("SELECT * FROM %1 ORDER BY %2").arg(u(tabela), u(ordem)));
        q.open();
        for (; !q.eof(); q.next()) {
            QStringList campos { u(tabela) };
            for (const db::FieldDef &f : q.fieldDefs())
                campos << q.field(f.name).asString();
            r << campos.join(u("|"));
        }
    }
    return r;
}

struct Carga
{
    explicit Carga(const QString &uf, const QString &ano)
        : bases(EsquemaCatalogos)
    {
        bases.entidade(uf, ano);
        c = bases.cria();
    }
    // Runs the loader, answering every box; returns the boxes shown.
    QList<DialogRequest> carrega()
    {
        QList<DialogRequest> pedidos;
        ScopedDialogAnswerer responde([&pedidos](const DialogRequest &r) {
            pedidos << r;
            return int(Dlg::ResultOk);
        });
        c->ATUALIZA_FONTES();
        return pedidos;
    }
    qint64 conta(const char *tabela, const char *onde = nullptr)
    {
        return bases.base.count(u(tabela), onde ? u(onde) : QString());
    }
    QVariant valor(const char *sql) { return bases.base.scalar(u(sql)); }
    void executa(const char *sql) { bases.base.connection().exec(u(sql)); }
    BasesVerificacao bases;
    std::unique_ptr<TVerificacoesCadastro> c;
};

