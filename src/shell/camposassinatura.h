// The fields of the report signature blocks (kept as "ASSINATURA_RELATORIO.XML" in XMLFORFILES):
// one row per entity, left, centre and right signature with a flag, a name, a title and a CPF.
#pragma once

#include "db/field.h"

#include <QList>
#include <QString>

inline QString ArquivoAssinatura()
{
    return QStringLiteral("ASSINATURA_RELATORIO.XML");
}

inline QList<db::FieldDef> CamposAssinatura()
{
    QList<db::FieldDef> campos;
    const auto campo = [&campos](const char *nome, db::FieldType tipo, int tamanho = 0) {
        db::FieldDef def;
        def.name = QString::fromLatin1(nome);
        def.type = tipo;
        def.size = tamanho;
        campos << def;
    };
    campo("EMPRESA", db::FieldType::Integer);
    for (const char *lado : {"ESQUERDA", "CENTRO", "DIREITA"})
        campo(QByteArray("FAZ_").append(lado).constData(), db::FieldType::Boolean);
    for (const char *prefixo : {"NOME_", "CARGO_"}) {
        for (const char *lado : {"ESQUERDA", "CENTRO", "DIREITA"})
            campo(QByteArray(prefixo).append(lado).constData(), db::FieldType::String, 100);
    }
    for (const char *lado : {"ESQUERDA", "CENTRO", "DIREITA"})
        campo(QByteArray("CPF_").append(lado).constData(), db::FieldType::String, 14);
    return campos;
}
