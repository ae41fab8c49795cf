// The queries of the register look-ups that the own-register marking opens: supplier and contract
// searches built from the typed choices (values bound), the agreements' computed type.
#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

struct ConsultaPesquisa
{
    QString sql;
    QVariantMap parametros;
};

namespace PesquisasRegistros {

// Options of "Opções de Pesquisa": 0 code, 1 company name, 2 trade name, 3 CNPJ/CPF; `contem` the
// "&5- Contém" match. A blank text lists every supplier.
ConsultaPesquisa Fornecedores(int opcao, bool contem, const QString &texto);

// Each condition only when its field is filled: number as typed (filled unless it trims to "/"),
// the two dates, the object as a LIKE pattern (a leading ";" adds a leading "%").
ConsultaPesquisa Contratos(const QString &numero, const QDate &assinatura, const QDate &publicacao,
                           const QString &objeto);

// "RECEBIDO" when TIPO as a number is above 3, else "CONCEDIDO" (null as 0); a non-numeric TIPO throws.
QString TipoConvenio(const QVariant &tipo);

QString Convenios();
QString AditamentosContrato();
QString AditamentosConvenio();

} // namespace PesquisasRegistros
