// Takes pictures of the main pages for the documentation: run under a
// virtual X server by tools/screenshots.sh, which chooses the screen size.
#include "ZylMainWindow.h"
#include "ZylQmlRegistration.h"

#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylCurrentSession.h"
#include "ZylSerialiserTypes.h"

#include <QApplication>
#include <QScreen>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

ZylMainWindow *window = nullptr;
QString outputDir;
QString suffix;

QQuickItem *root() { return window->qmlWidget()->rootObject(); }

void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    if (item->objectName() == name && item->isVisible())
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, name, found);
}

QQuickItem *find(const QString &name)
{
    QList<QQuickItem *> found;
    collect(root(), name, found);
    return found.isEmpty() ? nullptr : found.last();
}

QQuickItem *page(const char *loader)
{
    QObject *holder = root()->findChild<QObject *>(QLatin1String(loader));
    return qvariant_cast<QQuickItem *>(holder->property("item"));
}

void settle(int ms = 2200)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QTest::qWait(50);
}

void shoot(const QString &name)
{
    // The pointer rests on an empty corner, away from hover effects.
    settle(600);
    const int bottom = window->qmlWidget()->height() - 5;
    QTest::mouseMove(window->qmlWidget(), QPoint(6, bottom - 1));
    QTest::qWait(50);
    QTest::mouseMove(window->qmlWidget(), QPoint(5, bottom));
    settle();
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    if (!window->grab().save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

void clickItem(QQuickItem *item)
{
    if (!item)
        return;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window->qmlWidget(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void invoke(const char *function, const QVariant &argument)
{
    QMetaObject::invokeMethod(root(), function, Q_ARG(QVariant, argument), Q_ARG(QVariant, QVariant()));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Zylandis"));
    QCoreApplication::setApplicationName(QStringLiteral("QUORVANE VNX"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.091"));
    const QStringList args = app.arguments();
    outputDir = QDir(args.value(1, QStringLiteral("."))).absolutePath();
    suffix = args.value(2, QStringLiteral("screen"));

    // A translation given as third argument shows the translated pages.
    QTranslator translator;
    if (args.size() > 3 && translator.load(args.at(3)))
        QCoreApplication::installTranslator(&translator);

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QSettings().setValue(QStringLiteral("updateFeedUrl"), QString());
    ZylBddConnection::openDefault();
    zylRegisterSerialiserTypes();
    zylRegisterQmlTypes();
    window = new ZylMainWindow;
    // No window manager under the virtual server: fill the screen ourselves.
    window->setGeometry(QGuiApplication::primaryScreen()->geometry());
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("the window was not shown");

    // Login: a wrong password first, to show the hint.
    find(QStringLiteral("passwordField"))->setProperty("text", QStringLiteral("wrong"));
    clickItem(find(QStringLiteral("okButton")));
    shoot(QStringLiteral("login"));
    find(QStringLiteral("passwordField"))->setProperty("text",
        QSettings().value(QStringLiteral("defaultUserPassword"), QStringLiteral("brunelka")).toString());
    clickItem(find(QStringLiteral("okButton")));
    shoot(QStringLiteral("chooser"));

    // A first analysis, then its dashboards.
    find(QStringLiteral("tiles"))->setProperty("currentIndex", 0);
    shoot(QStringLiteral("create"));
    find(QStringLiteral("titleField"))->setProperty("text", QStringLiteral("Unité de distillation – ligne 2"));
    clickItem(find(QStringLiteral("createButton")));
    shoot(QStringLiteral("dashboard"));
    QMetaObject::invokeMethod(root(), "showDashboard", Q_ARG(QVariant, QStringLiteral("scenarios")));
    shoot(QStringLiteral("dashboard-scenarios"));
    QMetaObject::invokeMethod(root(), "showDashboard", Q_ARG(QVariant, QStringLiteral("utilisateur")));
    shoot(QStringLiteral("dashboard-user"));

    QVariant popup;
    QMetaObject::invokeMethod(root(), "createObject", Q_RETURN_ARG(QVariant, popup),
                              Q_ARG(QVariant, QStringLiteral("qrc:/User/zyluser/qml/ZylChangeLanguage.qml")),
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(root())));
    shoot(QStringLiteral("language"));
    delete qvariant_cast<QObject *>(popup);

    QVariant message;
    QMetaObject::invokeMethod(root(), "message", Q_RETURN_ARG(QVariant, message),
                              Q_ARG(QVariant, QStringLiteral("Attention")),
                              Q_ARG(QVariant, QStringLiteral("Etes-vous sur de vouloir supprimer mon compte ?")));
    shoot(QStringLiteral("message"));
    delete qvariant_cast<QObject *>(message);

    invoke("showUserPage", QStringLiteral("ZylAddUser.qml"));
    find(QStringLiteral("userNameField"))->setProperty("text", QStringLiteral("Camille"));
    find(QStringLiteral("passwordField"))->setProperty("text", QStringLiteral("abc"));
    find(QStringLiteral("confirmationField"))->setProperty("text", QStringLiteral("abc"));
    clickItem(find(QStringLiteral("okButton")));
    shoot(QStringLiteral("add-user"));
    invoke("showUserPage", QStringLiteral("ZylChangePass.qml"));
    shoot(QStringLiteral("change-password"));
    // A second analysis whose long title holds tags, for the lists.
    const QVariant first = ZylCurrentSession::currentAnalyseId();
    if (!ZylBddAnalyseManager::createAnalyse(
            QStringLiteral("<b>Atelier</b> de conditionnement des solvants chlorés, bâtiment C, "
                           "deuxième étage, zone de stockage temporaire avant expédition vers le site de traitement"),
            QStringLiteral("Revue annuelle")) || !ZylBddAnalyseManager::setCurrentAnalyseId(first))
        qWarning("the second analysis was not created");

    invoke("showUserPage", QStringLiteral("ZylVersioning.qml"));
    find(QStringLiteral("versionField"))->setProperty("text", QStringLiteral("1"));
    find(QStringLiteral("versionDetailsField"))->setProperty("text", QStringLiteral("Avant travaux"));
    clickItem(find(QStringLiteral("saveVersionButton")));
    shoot(QStringLiteral("versions"));
    delete find(QStringLiteral("modal"));
    invoke("showUserPage", QStringLiteral("ZylLoadAnalyse.qml"));
    shoot(QStringLiteral("load"));
    invoke("showUserPage", QStringLiteral("ZylDeleteAnalyse.qml"));
    shoot(QStringLiteral("delete"));
    invoke("showUserPage", QStringLiteral("ZylModifyAnalyse.qml"));
    shoot(QStringLiteral("rename"));
    invoke("showUserPage", QStringLiteral("ZylChangeRights.qml"));
    shoot(QStringLiteral("rights"));
    invoke("showUserPage", QStringLiteral("ZylConnectBdd.qml"));
    shoot(QStringLiteral("database"));

    delete window;
    return 0;
}
