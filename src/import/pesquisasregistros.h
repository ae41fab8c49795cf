// The queries of the register look-ups that the own-register marking opens: supplier and contract
// searches built from the typed choices (values bound), the agreements' computed type.
#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <optional>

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

// "RECEBIDO" when TIPO as a number is above 3, else "CONCEDIDO" (null as 0); a non-numeric TIPO throws
// std::invalid_argument with the text the user is shown.
QString TipoConvenio(const QVariant &tipo);

// A date field's text ("dd/mm/aaaa"): an invalid date when it is blank ("  /  /    "), none when it
// holds something that is no date.
std::optional<QDate> DataDigitada(const QString &texto);

// Why a typed value cannot be searched: its column takes whole numbers, or dates, or it is an order
// number whose number part is none. The search stops before any query.
enum class Recusa { NaoInteiro, NaoData, PedidoSemNumero };
// The box's text, naming the field by its caption.
QString TextoRecusa(Recusa recusa, const QString &campo, const QString &valor);

QString Convenios();
QString AditamentosContrato();
QString AditamentosConvenio();

} // namespace PesquisasRegistros
