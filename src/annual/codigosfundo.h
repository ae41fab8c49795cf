// The classification codes of the investments: the 2018 resolution (201 to 230), the 2017 one (101 to
// 125) and the codes before 2017 (1 to 22), each with its text, in the order the lists offer them.
#pragma once

#include <QList>
#include <QString>

struct CodigoFundo
{
    int codigo;
    QString texto;
};

const QList<CodigoFundo> &Enquadramentos2018();
const QList<CodigoFundo> &Enquadramentos2017();
const QList<CodigoFundo> &EnquadramentosAntigos();

// The text of a code in one table; empty when the table does not hold it.
QString TextoEnquadramento(const QList<CodigoFundo> &tabela, int codigo);
// "CASE <coluna> WHEN 201 THEN '…' … END": the texts of a table as a column of a query.
QString CaseEnquadramento(const QList<CodigoFundo> &tabela, const QString &coluna);
