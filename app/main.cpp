#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.091"));
    QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zylandis.example"));

    QMainWindow window;
    window.setWindowTitle(QObject::tr("Quorvane VNX v2.0"));
    window.showMaximized();
    return app.exec();
}
