// The edit controls of a registry form and the fields they show: built from a table of field specs,
// filled from the current row of a data set and read back as the values the data module writes.
// Also the shared habits of these forms: button names the state switches know, Enter/Up/Down moving
// the focus, the message box of an operation's answer.
#pragma once

#include "db/field.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <optional>

class QGridLayout;
class QLabel;
class QWidget;
class TFormBase;

namespace db {
class DataSet;
}

enum class TipoCampo { Texto, Maiusculas, Inteiro, Valor, Data, Lista, Memo, Mascara, Opcoes };

struct CampoTela
{
    QString campo;
    QString rotulo;
    TipoCampo tipo = TipoCampo::Texto;
    int decimais = 2;
    QList<QPair<QString, QString>> itens; // Lista and Opcoes: (stored value, text shown)
    QString mascara;                       // Mascara: the platform's edit mask
    QString nome;                          // the control's object name, when the form refers to it
    int maximo = 0;                        // characters a text takes, 0 for no limit
    int pares = 1;                         // (label, control) pairs of the row the field spans
};

// The controls keep what they were last shown from a data set (mostra): a control the user left as it
// was shown gives back the stored value itself, in the column's own type and form, so saving a row
// nobody touched writes it unchanged; a changed one gives its value in the column's type.
class CamposTela
{
public:
    // Builds the controls in two columns per row (label, control) from the given row on, `colunas`
    // pairs per row. Returns the next free row.
    int cria(QWidget *pai, QGridLayout *grade, const QList<CampoTela> &campos, int linha = 0, int colunas = 2);
    void liga(const QString &campo, QWidget *controle, TipoCampo tipo);

    void mostra(const db::DataSet &ds);
    void limpa();
    // What the data module writes: the stored value of every control left as shown, the changed ones
    // in their column's type (a blank text as null).
    QVariantMap valores() const;
    // The control's current value, for the form's own checks.
    QVariant valor(const QString &campo) const;
    // Whether the control no longer shows what mostra() showed in it.
    bool alterado(const QString &campo) const;
    // The message of the first changed control, in field order, whose text its column cannot hold (a
    // number field with letters, an impossible date, a text longer than the column), with that field
    // in `campo`; empty when all hold.
    QString entradaInvalida(QString *campo = nullptr) const;
    void define(const QString &campo, const QVariant &valor);

    QWidget *controle(const QString &campo) const { return m_controles.value(campo.toUpper()); }
    QLabel *rotulo(const QString &campo) const { return m_rotulos.value(campo.toUpper()); }
    QStringList campos() const { return m_ordem; }

private:
    struct Mostrado
    {
        QVariant valor; // as the data set held it
        QString estado; // the control as it was shown
    };
    QString estado(const QString &campo) const;
    QVariant paraColuna(const QString &campo) const;
    QString textoLongo(const QString &campo) const;

    QHash<QString, QWidget *> m_controles;
    QHash<QString, Mostrado> m_mostrados;
    QHash<QString, db::FieldDef> m_colunas; // of the data set last shown
    QHash<QString, TipoCampo> m_tipos;
    QHash<QString, QLabel *> m_rotulos;
    QStringList m_ordem;
};

// Names BtnOk and BtnCancel as the state switches look for them and shows the exit button.
void PreparaFormBase(TFormBase *form);
// Enter and Down move to the next control, Up to the previous one, in the controls of the form (a
// plain-text memo listed in `excecoes` keeps Enter for its line breaks).
void NavegacaoTeclado(QWidget *form, const QList<QWidget *> &excecoes = {});
// The answer of an operation in its box (nothing for an empty message).
void MostraResposta(const QString &mensagem, int tipo);
// Before a registry delete: false after "nothing to delete" for an empty list, or when the user does
// not answer Yes to the question.
bool ConfirmaExclusao(bool listaVazia);
// The look-ups the registry forms open: the chosen entity, the chosen investment.
std::optional<int> PesquisaEmpresa(QWidget *dono);
std::optional<int> LocalizaFundo(QWidget *dono);
