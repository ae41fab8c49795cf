#include "shell/portuguesemessages.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Enough of the platform's button and dialog texts for the boxes and file dialogs the system opens,
// when Qt's Portuguese file is missing or lacks them.
class OwnPortugueseTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        static const QHash<QByteArray, QString> textos = {
            {"OK", QStringLiteral("OK")},
            {"&OK", QStringLiteral("&OK")},
            {"Cancel", QStringLiteral("Cancelar")},
            {"&Cancel", QStringLiteral("&Cancelar")},
            {"&Yes", QStringLiteral("&Sim")},
            {"Yes", QStringLiteral("Sim")},
            {"&No", QStringLiteral("&Não")},
            {"No", QStringLiteral("Não")},
            {"Yes to &All", QStringLiteral("Sim para &todos")},
            {"N&o to All", QStringLiteral("Nã&o para todos")},
            {"Abort", QStringLiteral("Abortar")},
            {"Retry", QStringLiteral("Repetir")},
            {"Ignore", QStringLiteral("Ignorar")},
            {"Close", QStringLiteral("Fechar")},
            {"&Close", QStringLiteral("&Fechar")},
            {"Save", QStringLiteral("Salvar")},
            {"&Save", QStringLiteral("&Salvar")},
            {"Open", QStringLiteral("Abrir")},
            {"&Open", QStringLiteral("&Abrir")},
            {"Apply", QStringLiteral("Aplicar")},
            {"Help", QStringLiteral("Ajuda")},
            {"Discard", QStringLiteral("Descartar")},
            {"Don't Save", QStringLiteral("Não salvar")},
            {"Show Details...", QStringLiteral("Mostrar detalhes...")},
            {"Hide Details...", QStringLiteral("Ocultar detalhes...")},
            {"Look in:", QStringLiteral("Examinar:")},
            {"File &name:", QStringLiteral("&Nome do arquivo:")},
            {"Files of type:", QStringLiteral("Arquivos do tipo:")},
            {"&Choose", QStringLiteral("&Escolher")},
            // The file dialog's kinds, which Qt's own Portuguese file lacks.
            {"Folder", QStringLiteral("Pasta")},
            {"Drive", QStringLiteral("Unidade")},
            {"File", QStringLiteral("Arquivo")},
            {"%1 File", QStringLiteral("Arquivo %1")},
            {"Shortcut", QStringLiteral("Atalho")},
        };
        return textos.value(QByteArray(sourceText));
    }
};

} // namespace

void PreparaLocalePortugues()
{
    static const char *const categorias[] = {"LC_CTYPE", "LC_NUMERIC", "LC_COLLATE", "LC_MONETARY",
        "LC_MESSAGES", "LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT",
        "LC_IDENTIFICATION"};
    // LC_ALL would hide LC_TIME: every other category keeps what LC_ALL gave it.
    const QByteArray todas = qgetenv("LC_ALL");
    if (!todas.isEmpty()) {
        for (const char *categoria : categorias)
            qputenv(categoria, todas);
    }
    qunsetenv("LC_ALL");
    qputenv("LC_TIME", "pt_BR.UTF-8");
}

bool InstalaMensagensPortugues(QCoreApplication *app)
{
    // Sizes, dates and numbers of the platform's dialogs and of the own edits follow the user's country;
    // court files never go through the locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Searched last: only what Qt's file does not translate.
    QCoreApplication::installTranslator(new OwnPortugueseTranslator(app));
    auto *qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        return true;
    }
    delete qt;
    return false;
}
