// Program entry of Treska.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Treska"));
    QApplication::setApplicationVersion(QStringLiteral(TRESKA_VERSION));
    QMessageBox::information(nullptr, QStringLiteral("Treska"),
                             QStringLiteral("Treska %1").arg(QStringLiteral(TRESKA_VERSION)));
    return 0;
}
