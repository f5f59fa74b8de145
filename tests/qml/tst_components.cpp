#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QtQuickTest>

#include "ZylUtilsQml.h"

// The objects an engine still makes in the background (Qt's own file dialog
// makes its folder list so): a test waits for them before it ends, since
// one left half made when the engine goes is never deleted.
class BackgroundCreations : public QObject
{
    Q_OBJECT

public:
    explicit BackgroundCreations(QQmlEngine *engine)
        : QObject(engine), m_engine(engine)
    {
    }
    Q_INVOKABLE int pending() const
    {
        const QQmlIncubationController *controller = m_engine->incubationController();
        return controller ? controller->incubatingObjectCount() : 0;
    }

private:
    QQmlEngine *m_engine;
};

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
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("backgroundCreations"),
                                                  new BackgroundCreations(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlcomponents, ComponentsSetup)

#include "tst_components.moc"
