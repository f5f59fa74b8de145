#include "ZylUtilsQml.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// The chart scripts and the chart component. With QUORVANE_RENDER_OFFSCREEN
// set, the context defines what the results exporter defines for its views.
class ChartsSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
        QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX tests"));
        qmlRegisterType<ZylUtilsQml>("com.zyl.utilsqml", 1, 0, "ZylUtilsQml");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (qEnvironmentVariableIsSet("QUORVANE_RENDER_OFFSCREEN")) {
            engine->rootContext()->setContextProperty(QStringLiteral("noAnchor"), true);
            engine->rootContext()->setContextProperty(QStringLiteral("disableAllAnimations"), true);
        }
    }
};

QUICK_TEST_MAIN_WITH_SETUP(charts, ChartsSetup)

#include "tst_charts.moc"
