#include <QCoreApplication>
#include <QQmlEngine>
#include <QtQuickTest>

#include "ZylUtilsQml.h"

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
        qmlRegisterType<ZylUtilsQml>("com.zyl.utilsqml", 1, 0, "ZylUtilsQml");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlcomponents, ComponentsSetup)

#include "tst_components.moc"
