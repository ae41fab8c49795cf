// The price-registration file generated over the procurement fixture, as the tests of its writing and
// of its recovery need it: procurements 10 and 11 selected, 12 sent before in lot 6 with its file in the
// folder, and a run that can be made to die at any step with the folder left as the kill left it.
#pragma once

#include "licitacaofixture.h"

#include <QByteArray>
#include <QMap>
#include <QString>

class RegistroPrecoFixture : public LicitacaoFixture
{
protected:
    // `extras`: schema scripts of other areas, as LicitacaoFixture takes them.
    explicit RegistroPrecoFixture(const QStringList &extras = {});
    ~RegistroPrecoFixture() override;

    // The file of lot 6, in the folder from the start, and the one the next run writes.
    static const QString Anterior;
    static const QString Novo;

    void gera();
    void grava(const QString &nome, const QByteArray &conteudo);
    // Every file of the folder, hidden ones and links that lead nowhere included, with its bytes.
    QMap<QString, QByteArray> pasta() const;
    void restaura(const QMap<QString, QByteArray> &imagem);
    // Procurements 10 and 11 selected again, with no copies and only the previous file.
    void desmarca();
    // Runs the generation until `etapa`, where it dies; the folder is left as the kill left it.
    void geraAte(GeradorBase::Etapa etapa);
};
