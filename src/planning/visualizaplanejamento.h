// The planning files as the viewer shows them: a generated updated PPA, initial LOA or updated LOA read
// back into nested record sets (document, laws, programs with their indicators and actions, ...).
// The suite's transformation file of each kind must lie in its table-definition folder, as the
// suite's sign that its auxiliary files are current; the mapping from the court's layout to the
// record sets is this table.
#pragma once

#include "db/field.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace db {
class DataSet;
}

namespace VisualizaPlanejamento {

enum Aba { PPAAtualizado, LOAInicial, LOAAtualizada };

// One record set: the element each record is, its fields (a name with "_" is a path of elements)
// and its nested sets.
struct Conjunto
{
    QString elemento;
    QList<QPair<QString, db::FieldType>> campos;
    QList<Conjunto> detalhes;
    const Conjunto *detalhe(const QString &elemento) const;
};

struct DefinicaoAba
{
    const char *titulo;
    const char *transformacao; // file name in the "TD" folder
    const char *versao;        // the auxiliary files' version that brings it
    const char *tipoDocumento; // required TipoDocumento; empty: any
    const char *naoPertence;   // message for another kind of file
    Conjunto documento;
};
const DefinicaoAba &Definicao(int aba);

// A record: its field texts (absent: null) and the records of its nested sets.
struct Registro
{
    QHash<QString, QString> valores;
    QHash<QString, QList<Registro>> detalhes;
    QString valor(const QString &campo) const { return valores.value(campo); }
};

// Reads a file into the document record of a set definition; throws std::runtime_error with the
// parser's message when the file cannot be read as XML.
Registro Le(const QString &arquivo, const Conjunto &documento);

// Fills a data set with the records (typed as the set's fields say); throws db::Error when a text is
// not of its field's type.
void Preenche(db::DataSet &dados, const Conjunto &conjunto, const QList<Registro> &registros);

struct Abertura
{
    QString mensagem; // shown when not empty; then there is no document
    bool semTransformacao = false; // the tab is left as it was
    bool aberto = false;
    Registro documento;
};
// The open button of a tab: transformation file in `pastaTD`, file box, document kind. A file the
// parser cannot read throws, as above.
Abertura Abre(int aba, const QString &pastaTD, const QString &arquivo);

} // namespace VisualizaPlanejamento
