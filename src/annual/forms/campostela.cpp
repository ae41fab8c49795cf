#include "annual/forms/campostela.h"

#include "db/dataset.h"
#include "db/money.h"
#include "monthly/generator/tformbase.h"
#include "monthly/generator/tfrmlocfundoinvest.h"
#include "acao/acaoguardada.h"
#include "shell/tdm.h"
#include "ui/frmpesquisaempresa.h"
#include "shell/dialogservice.h"
#include "ui/avisoentrada.h"
#include "ui/evdbdateedit.h"
#include "ui/evnumedit.h"
#include "ui/maskedit.h"
#include "ui/selecaoaoclique.h"
#include "ui/teclafoco.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A stored number exactly: a NUMERIC, a double, or a column's text with a decimal comma or point (of
// the two, the last is the decimal separator and the other one groups).
std::optional<db::Decimal> numeroExato(const QVariant &v)
{
    const int t = v.metaType().id();
    if (t == qMetaTypeId<db::Decimal>())
        return v.value<db::Decimal>();
    if (t == qMetaTypeId<db::Money>())
        return db::Decimal{v.value<db::Money>().units(), 4};
    if (t == QMetaType::Double || t == QMetaType::Float)
        return db::Decimal::fromDouble(v.toDouble());
    if (t == QMetaType::QString)
        return db::Decimal::fromString(db::decimalText(v.toString()));
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? std::optional<db::Decimal>(db::Decimal{n, 0}) : std::nullopt;
}

// The decimals a number needs, trailing zeros aside.
int decimaisUsados(db::Decimal d)
{
    while (d.scale > 0 && d.units % 10 == 0) {
        d.units /= 10;
        --d.scale;
    }
    return d.scale;
}

// The decimal separator of a number stored as text: its own, or the comma the suite writes.
QChar separadorDoTexto(const QVariant &v)
{
    const QString t = v.typeId() == QMetaType::QString ? v.toString() : QString();
    return t.lastIndexOf(QLatin1Char('.')) > t.lastIndexOf(QLatin1Char(',')) ? QLatin1Char('.') : QLatin1Char(',');
}

// A whole-number field takes an optional sign and digits.
QString problemaInteiro(const QLineEdit *e)
{
    const QString t = e->text().trimmed();
    bool ok = t.isEmpty();
    if (!ok)
        t.toLongLong(&ok);
    return ok ? QString() : QStringLiteral("Valor inválido em \"%1\": %2").arg(NomeDoCampo(e), t);
}

} // namespace

int CamposTela::cria(QWidget *pai, QGridLayout *grade, const QList<CampoTela> &campos, int linha, int colunas)
{
    int coluna = 0;
    for (const CampoTela &c : campos) {
        QWidget *w = nullptr;
        switch (c.tipo) {
        case TipoCampo::Texto:
        case TipoCampo::Maiusculas:
        case TipoCampo::Inteiro: {
            auto *e = new QLineEdit(pai);
            if (c.maximo > 0) {
                e->setMaxLength(c.maximo);
                e->setProperty("maximoCampo", c.maximo);
            }
            // A stored text longer than its field scrolls under the cursor; its tool tip reads it whole.
            if (c.tipo != TipoCampo::Inteiro)
                Conecta(e, &QLineEdit::textChanged, e, [e](const QString &t) { e->setToolTip(t.trimmed()); });
            if (c.tipo == TipoCampo::Maiusculas)
                Conecta(e, &QLineEdit::textEdited, e, [e](const QString &t) {
                    const int pos = e->cursorPosition();
                    e->setText(t.toUpper());
                    e->setCursorPosition(pos);
                });
            w = e;
            break;
        }
        case TipoCampo::Valor: {
            auto *n = new TEvNumEdit(pai);
            n->setDecimals(c.decimais);
            n->setProperty("decimaisCampo", c.decimais);
            w = n;
            break;
        }
        case TipoCampo::Data: {
            auto *d = new TEvDBDateEdit(pai);
            d->setDataField(c.campo);
            d->setShowButton(true);
            w = d;
            break;
        }
        case TipoCampo::Lista: {
            auto *l = new QComboBox(pai);
            l->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            l->setMinimumContentsLength(18);
            for (const auto &[valor, texto] : c.itens)
                l->addItem(texto, valor);
            l->setCurrentIndex(-1);
            w = l;
            break;
        }
        case TipoCampo::Memo: {
            auto *m = new QPlainTextEdit(pai);
            m->setFixedHeight(60);
            w = m;
            break;
        }
        case TipoCampo::Mascara:
            w = new MaskEdit(c.mascara, pai);
            break;
        case TipoCampo::Opcoes: {
            auto *g = new QGroupBox(pai);
            g->setProperty("GrupoOpcoes", true);
            auto *h = new QHBoxLayout(g);
            h->setContentsMargins(4, 0, 4, 0);
            for (const auto &[valor, texto] : c.itens) {
                auto *r = new QRadioButton(texto, g);
                r->setProperty("valor", valor);
                h->addWidget(r);
            }
            w = g;
            break;
        }
        }
        w->setObjectName(c.nome.isEmpty() ? QStringLiteral("Ed") + c.campo : c.nome);
        w->setProperty("NomeCampo", c.rotulo.trimmed());
        if (c.tipo == TipoCampo::Inteiro) {
            auto *e = static_cast<QLineEdit *>(w);
            new AvisoEntrada(e, [e] { return problemaInteiro(e); });
            new SelecaoAoClique(e);
        }
        // A field wider than one pair starts a row when the rest of this one cannot hold it.
        const bool memo = c.tipo == TipoCampo::Memo;
        const int pares = memo ? 1 : qBound(1, c.pares, colunas);
        if (coluna > 0 && coluna + pares > colunas) {
            coluna = 0;
            ++linha;
        }
        auto *rotulo = new QLabel(c.rotulo, pai);
        const bool longo = c.rotulo.size() > 40;
        rotulo->setWordWrap(longo);
        rotulo->setBuddy(w);
        m_rotulos.insert(c.campo.toUpper(), rotulo);
        if (longo && pares > 1) {
            // A long caption takes the span's room, its control the span's last place.
            grade->addWidget(rotulo, linha, coluna * 2, 1, pares * 2 - 1);
            grade->addWidget(w, linha, (coluna + pares) * 2 - 1);
        } else {
            rotulo->setMaximumWidth(260);
            grade->addWidget(rotulo, linha, coluna * 2);
            grade->addWidget(w, linha, coluna * 2 + 1, 1, memo ? colunas * 2 - 1 : pares * 2 - 1);
        }
        liga(c.campo, w, c.tipo);
        coluna += pares;
        if (memo || coluna >= colunas) {
            coluna = 0;
            ++linha;
        }
    }
    return coluna ? linha + 1 : linha;
}

void CamposTela::liga(const QString &campo, QWidget *controle, TipoCampo tipo)
{
    m_controles.insert(campo.toUpper(), controle);
    m_tipos.insert(campo.toUpper(), tipo);
    m_ordem << campo.toUpper();
}

void CamposTela::define(const QString &campo, const QVariant &v)
{
    QWidget *w = controle(campo);
    if (!w)
        return;
    const bool nulo = !v.isValid() || v.isNull();
    switch (m_tipos.value(campo.toUpper())) {
    case TipoCampo::Valor: {
        // Every decimal the column holds: a NUMERIC's scale, or what a double or a text carries.
        auto *n = static_cast<TEvNumEdit *>(w);
        const auto coluna = m_colunas.constFind(campo.toUpper());
        const auto numero = nulo ? std::nullopt : numeroExato(v);
        int casas = n->property("decimaisCampo").toInt();
        if (coluna != m_colunas.cend() && coluna->type == db::FieldType::Decimal)
            casas = coluna->scale;
        else if (numero)
            casas = qMax(casas, decimaisUsados(*numero));
        n->setDecimals(casas);
        if (nulo)
            n->Clear();
        else if (numero)
            n->setValue(numero->toDouble());
        else
            n->setText(v.toString().trimmed());
        break;
    }
    case TipoCampo::Data:
        static_cast<TEvDBDateEdit *>(w)->setValue(nulo ? QVariant() : QVariant(v.toDate()));
        break;
    case TipoCampo::Lista: {
        auto *l = static_cast<QComboBox *>(w);
        l->setCurrentIndex(nulo ? -1 : l->findData(v.toString().trimmed()));
        break;
    }
    case TipoCampo::Memo:
        static_cast<QPlainTextEdit *>(w)->setPlainText(nulo ? QString() : v.toString());
        break;
    case TipoCampo::Mascara:
        static_cast<MaskEdit *>(w)->setValue(nulo ? QString() : v.toString());
        break;
    case TipoCampo::Opcoes:
        for (QRadioButton *r : w->findChildren<QRadioButton *>()) {
            r->setAutoExclusive(false);
            r->setChecked(!nulo && r->property("valor").toString() == v.toString().trimmed());
            r->setAutoExclusive(true);
        }
        break;
    default: {
        // A stored text longer than the field is shown whole.
        auto *e = static_cast<QLineEdit *>(w);
        const QString texto = nulo ? QString() : v.toString().trimmed();
        const int maximo = e->property("maximoCampo").toInt();
        e->setMaxLength(qMax(maximo > 0 ? maximo : 32767, int(texto.size())));
        e->setText(texto);
        break;
    }
    }
}

void CamposTela::mostra(const db::DataSet &ds)
{
    m_colunas.clear();
    for (const db::FieldDef &d : ds.fieldDefs())
        m_colunas.insert(d.name.toUpper(), d);
    m_mostrados.clear();
    for (const QString &c : std::as_const(m_ordem)) {
        const QVariant v = ds.hasField(c) ? ds.value(c) : QVariant();
        define(c, v);
        if (ds.hasField(c))
            m_mostrados.insert(c, {v, estado(c)});
    }
}

void CamposTela::limpa()
{
    m_mostrados.clear();
    for (const QString &c : std::as_const(m_ordem))
        define(c, QVariant());
}

QString CamposTela::estado(const QString &campo) const
{
    QWidget *w = controle(campo);
    switch (m_tipos.value(campo.toUpper())) {
    case TipoCampo::Valor:
        return static_cast<TEvNumEdit *>(w)->Text();
    case TipoCampo::Data:
        return static_cast<TEvDBDateEdit *>(w)->Text();
    case TipoCampo::Lista:
        return QString::number(static_cast<QComboBox *>(w)->currentIndex());
    case TipoCampo::Memo:
        return static_cast<QPlainTextEdit *>(w)->toPlainText();
    case TipoCampo::Opcoes:
        return valor(campo).toString();
    default:
        return static_cast<QLineEdit *>(w)->text();
    }
}

bool CamposTela::alterado(const QString &campo) const
{
    const auto m = m_mostrados.constFind(campo.toUpper());
    return m == m_mostrados.cend() || estado(campo) != m->estado;
}

// A changed control's value as its column stores it: a number in the column's type (a text column in
// the separator it was stored with), a blank text as null.
QVariant CamposTela::paraColuna(const QString &campo) const
{
    QVariant v = valor(campo);
    const auto coluna = m_colunas.constFind(campo.toUpper());
    if (m_tipos.value(campo.toUpper()) == TipoCampo::Valor && v.isValid() && coluna != m_colunas.cend()) {
        const auto *n = static_cast<TEvNumEdit *>(controle(campo));
        const auto numero = db::Decimal::fromString(QString::number(n->Value(), 'f', n->Decimals()));
        if (numero && coluna->type == db::FieldType::Decimal)
            v = QVariant::fromValue(*numero);
        else if (numero && (coluna->type == db::FieldType::String || coluna->type == db::FieldType::Memo)) {
            const auto m = m_mostrados.constFind(campo.toUpper());
            v = numero->toString().replace(QLatin1Char('.'), separadorDoTexto(m == m_mostrados.cend() ? QVariant() : m->valor));
        }
    }
    if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
        v = QVariant();
    return v;
}

// A typed text longer than its column: refused here, in the user's words, before the database would.
QString CamposTela::textoLongo(const QString &campo) const
{
    const auto coluna = m_colunas.constFind(campo.toUpper());
    if (coluna == m_colunas.cend() || coluna->type != db::FieldType::String || coluna->size <= 0)
        return {};
    const QVariant v = paraColuna(campo);
    const qsizetype tamanho = v.typeId() == QMetaType::QString ? v.toString().size() : 0;
    if (tamanho <= coluna->size)
        return {};
    return QStringLiteral("Campo \"%1\" aceita no máximo %2 caracteres (informados: %3)!!!")
        .arg(NomeDoCampo(controle(campo)))
        .arg(coluna->size)
        .arg(tamanho);
}

QVariant CamposTela::valor(const QString &campo) const
{
    QWidget *w = controle(campo);
    if (!w)
        return {};
    switch (m_tipos.value(campo.toUpper())) {
    case TipoCampo::Valor: {
        auto *n = static_cast<TEvNumEdit *>(w);
        return n->Text().trimmed().isEmpty() ? QVariant() : QVariant(n->Value());
    }
    case TipoCampo::Data:
        return static_cast<TEvDBDateEdit *>(w)->Value();
    case TipoCampo::Lista: {
        auto *l = static_cast<QComboBox *>(w);
        return l->currentIndex() < 0 ? QVariant() : l->currentData();
    }
    case TipoCampo::Memo:
        return static_cast<QPlainTextEdit *>(w)->toPlainText();
    case TipoCampo::Mascara:
        return static_cast<MaskEdit *>(w)->Text();
    case TipoCampo::Opcoes:
        for (QRadioButton *r : w->findChildren<QRadioButton *>())
            if (r->isChecked())
                return r->property("valor");
        return {};
    case TipoCampo::Inteiro: {
        const QString t = static_cast<QLineEdit *>(w)->text().trimmed();
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        return ok ? QVariant(n) : QVariant(t);
    }
    default:
        return static_cast<QLineEdit *>(w)->text();
    }
}

QString CamposTela::entradaInvalida(QString *campo) const
{
    for (const QString &c : m_ordem) {
        // What the user left as it was shown is stored as it was, whatever it holds.
        if (!alterado(c))
            continue;
        QWidget *w = controle(c);
        QString msg;
        switch (m_tipos.value(c)) {
        case TipoCampo::Valor:
            msg = static_cast<TEvNumEdit *>(w)->Problema();
            break;
        case TipoCampo::Data:
            msg = static_cast<TEvDBDateEdit *>(w)->Problema();
            break;
        case TipoCampo::Inteiro:
            msg = problemaInteiro(static_cast<QLineEdit *>(w));
            break;
        case TipoCampo::Texto:
        case TipoCampo::Maiusculas:
        case TipoCampo::Mascara:
        case TipoCampo::Memo:
            msg = textoLongo(c);
            break;
        default:
            break;
        }
        if (!msg.isEmpty()) {
            if (campo)
                *campo = c;
            return msg;
        }
    }
    return {};
}

QVariantMap CamposTela::valores() const
{
    QVariantMap v;
    for (const QString &c : std::as_const(m_ordem)) {
        const auto m = m_mostrados.constFind(c);
        v.insert(c, m != m_mostrados.cend() && estado(c) == m->estado ? m->valor : paraColuna(c));
    }
    return v;
}

void PreparaFormBase(TFormBase *form)
{
    form->BtnOk->setObjectName(QStringLiteral("BtnOk"));
    form->BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    form->BtnSair->setObjectName(QStringLiteral("BtnSair"));
    form->PnSair->show();
    form->BtnSair->setShortcut(Qt::Key_Escape);
}

namespace {

class Navegacao : public QObject
{
public:
    Navegacao(QWidget *form, QList<QWidget *> excecoes)
        : QObject(form), m_form(form), m_excecoes(std::move(excecoes))
    { }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const int d = DirecaoFoco(e);
        if (!d)
            return false;
        auto *w = qobject_cast<QWidget *>(o);
        if (qobject_cast<QComboBox *>(w) && static_cast<QKeyEvent *>(e)->key() != Qt::Key_Return
            && static_cast<QKeyEvent *>(e)->key() != Qt::Key_Enter)
            return false; // the arrows choose in a list
        for (QWidget *x : m_excecoes)
            if (x == w || (w && x->isAncestorOf(w)))
                return false;
        if (qobject_cast<QPlainTextEdit *>(w) && static_cast<QKeyEvent *>(e)->key() != Qt::Key_Return
            && static_cast<QKeyEvent *>(e)->key() != Qt::Key_Enter)
            return false;
        if (w && w->window() == m_form) {
            QWidget *prox = d > 0 ? w->nextInFocusChain() : w->previousInFocusChain();
            while (prox && prox != w && (!prox->isEnabled() || !prox->isVisible() || prox->focusPolicy() == Qt::NoFocus))
                prox = d > 0 ? prox->nextInFocusChain() : prox->previousInFocusChain();
            if (prox)
                prox->setFocus();
            return true;
        }
        return false;
    }

private:
    QWidget *m_form;
    QList<QWidget *> m_excecoes;
};

} // namespace

void NavegacaoTeclado(QWidget *form, const QList<QWidget *> &excecoes)
{
    auto *n = new Navegacao(form, excecoes);
    for (QWidget *w : form->findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QPlainTextEdit *>(w)
            || qobject_cast<QRadioButton *>(w))
            w->installEventFilter(n);
}

void MostraResposta(const QString &mensagem, int tipo)
{
    if (!mensagem.isEmpty())
        MensagemDlg(mensagem, tipo, Dlg::Ok);
}

bool ConfirmaExclusao(bool listaVazia)
{
    if (listaVazia) {
        MensagemDlg(QStringLiteral("Não há registros para Excluir!!!"), Dlg::Warning, Dlg::Ok);
        return false;
    }
    return PerguntaDlg(QStringLiteral("Deseja realmente excluir o registro?"), Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No)
           == Dlg::ResultYes;
}

std::optional<int> PesquisaEmpresa(QWidget *dono)
{
    TFrmPesquisaEmpresa p(dono, DM->Conexao);
    if (p.exec() != QDialog::Accepted || p.cdsLocEmpresa.isEmpty())
        return std::nullopt;
    return p.cdsLocEmpresa.field(QStringLiteral("EMPRESA")).asInt();
}

std::optional<int> LocalizaFundo(QWidget *dono)
{
    TFrmLocFundoInvest loc(dono);
    if (loc.exec() != QDialog::Accepted || !loc.CODFI().isValid())
        return std::nullopt;
    return loc.CODFI().toInt();
}
