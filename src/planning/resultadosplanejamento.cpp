/*
 * Holds the field layout of the planning module's in-memory sets as one table and creates the sets
 * from it. declaraResultados runs once from the module's constructor, adding the fields and then
 * calling recria, which can later empty a set again without declaring it anew. Filling code writes
 * through poe, which relies on the declared text sizes, and reads numbers back through num.
 */
#include "planning/resultadosplanejamento.h"

#include "planning/tdminicial.h"

namespace planejamento {

namespace {

using T = db::FieldType;

// For a String field tamanho is the most characters poe will store; the numeric fields carry 0.
struct Campo
{
    const char *nome;
    T tipo;
    int tamanho;
};

// The set is named by a pointer to member, so the table needs no module instance until dm.*(r.set)
// resolves it. An initializer_list does not own its elements, so a Resultado must not be kept
// beyond the table it was written in.
struct Resultado
{
    ClientDataSet *TdmInicial::*set;
    std::initializer_list<Campo> campos;
};


} // namespace

void declaraResultados(TdmInicial &dm)
{
    const Resultado resultados[] = {
        { &TdmInicial::CdsPrograma,
            { { "CODPROG", T::Integer, 0 }, { "PROGRAMA", T::String, 4 }, { "ORGAO", T::Integer, 0 },
                { "UO", T::Integer, 0 }, { "UE", T::Integer, 0 }, { "NOMEPROGRAMA", T::String, 100 },
                { "OBJETIVO", T::String, 255 }, { "JUSTIFICATIVA", T::String, 255 }, { "TOTALPROG", T::Double, 0 },
                { "TIPOPROGRAMA", T::String, 1 }, { "OPERACAO", T::String, 1 }, { "EMPRESA", T::Integer, 0 },
                { "LOCAL", T::String, 6 }, { "UG", T::Integer, 0 } } },
        { &TdmInicial::CdsMetasPPA,
            { { "CODPROG", T::Integer, 0 }, { "codmeta", T::String, 20 }, { "codtce", T::Integer, 0 },
                { "INDICADOR", T::String, 255 }, { "UNIDADEMEDIDA", T::String, 100 }, { "INDICER", T::Double, 0 },
                { "INDICEF", T::Double, 0 }, { "ANO1", T::Double, 0 }, { "ANO2", T::Double, 0 },
                { "ANO3", T::Double, 0 }, { "ANO4", T::Double, 0 } } },
        { &TdmInicial::CdsAcao,
            { { "PROJATIV", T::String, 6 }, { "NOME", T::String, 100 }, { "TIPOACAO", T::String, 20 },
                { "INDICADOR", T::String, 100 }, { "UNIDADEMEDIDA", T::String, 100 }, { "OPERACAO", T::String, 1 } } },
        { &TdmInicial::CdsDadosAcao,
            { { "ORGAO", T::Integer, 0 }, { "UO", T::Integer, 0 }, { "UE", T::Integer, 0 },
                { "PROGRAMA", T::String, 4 }, { "FUNCAO", T::String, 2 }, { "SUBFUNCAO", T::String, 3 },
                { "PROJATIV", T::String, 6 }, { "META1", T::Double, 0 }, { "VALOR1", T::Double, 0 },
                { "META2", T::Double, 0 }, { "VALOR2", T::Double, 0 }, { "META3", T::Double, 0 },
                { "VALOR3", T::Double, 0 }, { "META4", T::Double, 0 }, { "VALOR4", T::Double, 0 },
                { "FUNCIONAL", T::String, 30 }, { "OPERACAO", T::String, 1 }, { "CODACAO", T::Integer, 0 },
                { "EMPRESA", T::Integer, 0 }, { "UNIDORC", T::String, 6 }, { "CODACAOMETA", T::Integer, 0 } } },
        { &TdmInicial::CdsReceita,
            { { "CODIGO", T::String, 20 }, { "RECEITADEDUCAO", T::String, 20 }, { "TIPO", T::String, 20 },
                { "ANO1", T::Double, 0 }, { "ANO2", T::Double, 0 }, { "ANO3", T::Double, 0 }, { "ANO4", T::Double, 0 } } },
        { &TdmInicial::CdsCadIndicadorPai, { { "NumeroPrograma", T::String, 4 } } },
        { &TdmInicial::CdsCadIndicador,
            { { "CodigoIndicador", T::String, 20 }, { "NumeroPrograma", T::String, 4 },
                { "NomeIndicador", T::String, 100 }, { "UnidadeMedida", T::String, 15 } } },
        { &TdmInicial::Sumario,
            { { "QTDPROGRAMAS", T::Double, 0 }, { "QTDACAO", T::Double, 0 }, { "QTDDADOSACAO", T::Double, 0 },
                { "TOTALRECEITA", T::Double, 0 }, { "TOTALPROGRAMA", T::Double, 0 }, { "TOTALACAO", T::Double, 0 } } },
        { &TdmInicial::CdsDotAlt, { { "FUNCIONAL", T::String, 50 }, { "DOTAC_ATEODECRETO", T::Double, 0 } } },
    };
    for (const Resultado &r : resultados) {
        ClientDataSet *c = dm.*(r.set);
        // Fields are added before recria because createDataSet builds the set from them. A second
        // run on the same module would add them again.
        for (const Campo &f : r.campos)
            c->addField(QString::fromLatin1(f.nome), f.tipo, f.tamanho);
        recria(c);
    }
}

void recria(ClientDataSet *cds)
{
    cds->createDataSet();
    // The set is recognised by the object name it got in the TdmInicial constructor; renaming it
    // there would lose the index and the row order without any error. The index is added after
    // createDataSet on each call.
    if (cds->objectName() == QLatin1String("CdsPrograma")) {
        cds->addIndex(QStringLiteral("CdsProgramaIndex1"), QStringLiteral("TIPOPROGRAMA"), QStringLiteral("TIPOPROGRAMA"));
        cds->setIndexName(QStringLiteral("CdsProgramaIndex1"));
    }
}

void poe(ClientDataSet *cds, const QString &campo, const QVariant &valor)
{
    QVariant v = valor;
    for (const db::FieldDef &f : cds->fieldDefs()) {
        // Case is ignored because the layout mixes styles, such as codmeta beside CODPROG.
        if (f.name.compare(campo, Qt::CaseInsensitive) != 0)
            continue;
        if (f.type == db::FieldType::String && f.size > 0 && v.isValid() && !v.isNull()) {
            // The value is turned into text before the cut, so a number stored in a text field is
            // limited too: 12345 in the four-character PROGRAMA becomes 1234. Null values and
            // fields of size 0 skip this and are assigned as they came.
            const QString texto = db::Field(f.name, db::FieldType::String, v).asString();
            v = texto.left(f.size);
        }
        break;
    }
    cds->setValue(campo, v);
}

double num(const ClientDataSet *cds, const QString &campo)
{
    return cds->field(campo).asDouble();
}

// Moves just the set passed in; a caller with several sets calls it for each one.
void primeiro(ClientDataSet *cds)
{
    cds->first();
}

} // namespace planejamento
