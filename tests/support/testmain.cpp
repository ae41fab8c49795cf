// Entry point of every test executable: the application object on the offscreen platform, then
// GoogleTest.
#include "shell/treskaapplication.h"
#include "support/caixasemresposta.h"
#include "support/processofilho.h"
#include "support/redefinal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Test discovery runs the executables outside CTest's environment, so set the platform here too,
    // on a 1024x768 screen, the smallest the users have, so what must fit the screen is measured on it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TRESKA_FIXTURES_DIR "/tela-1024x768.json");
    // Whatever the user's environment names (their configuration folder, a PLAV.INI that moves the
    // files to a per-user folder, their home), a test writes only below this folder, removed at exit.
    QTemporaryDir casa(QDir::tempPath() + QStringLiteral("/treska-test-XXXXXX"));
    if (!casa.isValid()) {
        fprintf(stderr, "cannot create a temporary folder for the test's home\n");
        return 1;
    }
    const auto pasta = [&casa](const char *variavel, const QString &nome) {
        const QString caminho = casa.filePath(nome);
        QDir().mkpath(caminho);
        qputenv(variavel, QFile::encodeName(caminho));
    };
    pasta("HOME", QStringLiteral("home"));
    pasta("XDG_CONFIG_HOME", QStringLiteral("home/.config"));
    pasta("XDG_DATA_HOME", QStringLiteral("home/.local/share"));
    pasta("XDG_STATE_HOME", QStringLiteral("home/.local/state"));
    pasta("XDG_CACHE_HOME", QStringLiteral("home/.cache"));
    pasta("TRESKA_CONFIG_DIR", QStringLiteral("config"));
    // Qt's runtime folder too (it must be the user's own, 0700); without it Qt makes runtime-<user>
    // in the temporary folder and leaves it there.
    pasta("XDG_RUNTIME_DIR", QStringLiteral("runtime"));
    QFile::setPermissions(casa.filePath(QStringLiteral("runtime")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The application object applies the program's own choice of font, so the screens are measured as
    // the user sees them.
    TreskaApplication app(argc, argv);
    // A process started for a part of a test runs that part alone.
    if (const int codigo = fixture::ExecutaParteDoFilho(argc, argv); codigo >= 0)
        return codigo;
    ::testing::InitGoogleTest(&argc, argv);
    // Every action is guarded: an exception that reaches the application's last net is a fault.
    RedeFinal::falhaOTesteEmCadaLinha();
    fixture::CaixasSemResposta::instala();
    return RUN_ALL_TESTS();
}
