#include <QCoreApplication>
#include <QtQuickTest>

// The export chooser's file dialog keeps its settings under the application's names.
class ComponentsSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
        QCoreApplication::setOrganizationDomain(QStringLiteral("zylandis.example"));
        QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX tests"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlcomponents, ComponentsSetup)

#include "tst_components.moc"
