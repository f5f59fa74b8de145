/*
 * Drives the QML export and import dialogues of project files with clicks, keys and property
 * changes in a shown window. Before each test row a new store fixture, one analysis, a QML engine,
 * a window and a host item are set up, and afterwards they go in the reverse order. A test opens
 * its dialogue through the host and holds it in a QPointer, which turns null when the dialogue
 * destroys itself after a success. The outcome is then checked outside the dialogue, by reading
 * the exported file back or by counting analyses in the store. Files are written by the serialiser
 * directly, so the import tests do not depend on the export dialogue.
 */
#include "StoreFixture.h"
#include "ZylBddCartoManager.h"
#include "ZylCurrentSession.h"
#include "ZylQmlRegistration.h"
#include "ZylSerialiser.h"
#include "ZylSerialiserTypes.h"

#include <QApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
const QString exportDialogue = QStringLiteral("qrc:/User/zyluser/qml/ZylSerializerDialogue.qml");
const QString importDialogue = QStringLiteral("qrc:/User/zyluser/qml/ZylReadSerialisedFileDialogue.qml");

// The dialogue publishes its inner items as properties. A name that is absent, or that holds
// something other than an item, gives null here without an error.
QQuickItem *item(QObject *dialogue, const char *alias)
{
    return qvariant_cast<QQuickItem *>(dialogue->property(alias));
}

// Gives the address form a file dialogue hands over, in which '#' becomes %23 and '%' becomes %25.
// The dialogues must undo this to get the path back.
QString fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}
}

// The export and import dialogues of project files, driven headless as a
// user drives them. The file dialogues are answered by calling what their
// acceptance calls; the same-description question goes through its seam.
class TestProjectFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void exportAsksThePasswordOnlyWhenTicked_data();
    void exportAsksThePasswordOnlyWhenTicked();
    void importIsOfferedOnceAFileIsChosen();
    void importFailuresStayOpenWithTheReason_data();
    void importFailuresStayOpenWithTheReason();
    void importTakesThePathTheFieldShows_data();
    void importTakesThePathTheFieldShows();

private:
    // Opens a dialogue over the host page, as the pages open it.
    QObject *open(const QString &url);
    // Being a helper, it can only end itself when a check in it fails: the calling test runs on,
    // with the failure recorded.
    void click(QQuickItem *target);
    QString writeFile(const QString &name, const QString &password);

    // The store outlives the window and the engine: cleanup() resets it last, and as the first of
    // these members it is also destroyed after them.
    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Owned by the test and deleted by hand in cleanup(): the window's content item is only its
    // visual parent.
    QQuickItem *m_host = nullptr;
    // Lives as long as the test object, so rows share the directory, and a row that uses the same
    // file name writes over the file of the row before.
    QTemporaryDir m_files;
    // Id of the "Site nord" analysis that init() creates, the one exported and the current one
    // until an import succeeds.
    int m_analyse = -1;
};

// Registers the types once, before init() builds the first engine.
void TestProjectFileDialogs::initTestCase()
{
    zylRegisterSerialiserTypes();
    zylRegisterQmlTypes();
    // Answers the same-description question with no, without showing it. An import of "Site nord"
    // is then added beside the existing one, which is why the import tests count two.
    ZylSerialiser::setReplaceQuestion([](const QString &) { return false; });
}

// Runs before each data row, so no row sees the analyses or the current analysis left by another.
void TestProjectFileDialogs::init()
{
    m_store = std::make_unique<StoreFixture>();
    QVERIFY2(m_store->isOpen(), qPrintable(m_store->error()));
    m_analyse = m_store->createAnalyse(QStringLiteral("Site nord"));
    m_engine = std::make_unique<QQmlEngine>();
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(900, 600);
    QQmlComponent host(m_engine.get());
    // The host's open() makes the dialogue a child of the host, so deleting the host also deletes
    // a dialogue that a failed test left open. The document has no address of its own, which is
    // enough because the dialogue addresses are absolute.
    host.setData("import QtQuick 2.4\n"
                 "Item { id: host; anchors.fill: parent\n"
                 "  function open(url) { return Qt.createComponent(url).createObject(host) } }",
                 QUrl());
    m_host = qobject_cast<QQuickItem *>(host.create());
    QVERIFY2(m_host, qPrintable(host.errorString()));
    // "anchors.fill: parent" needs a parent item: the host takes the size of the window only from
    // here on.
    m_host->setParentItem(m_window->contentItem());
    m_window->show();
    // open() waits for a drawn frame, and a window that is not exposed draws none.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The host goes first, since its QML objects still use the window and the engine; the store goes
// last. When init() stopped early, m_host is null and deleting it does nothing.
void TestProjectFileDialogs::cleanup()
{
    delete m_host;
    m_host = nullptr;
    m_window.reset();
    m_engine.reset();
    m_store.reset();
}

// Returns null when the QML could not be created, so callers check the result before using it.
QObject *TestProjectFileDialogs::open(const QString &url)
{
    QVariant dialogue;
    // A function declared in QML without types takes and returns QVariant, so the address must be
    // passed as one for the call to be found.
    QMetaObject::invokeMethod(m_host, "open", Q_RETURN_ARG(QVariant, dialogue), Q_ARG(QVariant, url));
    // Laid out once drawn: clicks then land where the user sees the buttons.
    QSignalSpy drawn(m_window.get(), &QQuickWindow::frameSwapped);
    // Asks for a new frame after the spy is connected, so the signal of that frame cannot be
    // missed.
    m_window->update();
    drawn.wait(5000);
    return qvariant_cast<QObject *>(dialogue);
}

void TestProjectFileDialogs::click(QQuickItem *target)
{
    QVERIFY(target);
    // An item not laid out yet has no width, and its computed centre would fall on its left edge.
    QTRY_VERIFY(target->width() > 0);
    // The click needs window coordinates: an 80 x 30 item at (10, 20) in the scene is clicked at
    // (50, 35).
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Exports the analysis of init() as it stands in the store at the time of the call. An empty
// result means that gathering or writing failed; callers check it.
QString TestProjectFileDialogs::writeFile(const QString &name, const QString &password)
{
    const QString path = m_files.filePath(name);
    ZylSerialiser serialiser;
    if (!serialiser.gatherAnalyse(m_analyse) || !serialiser.writeFile(path, password))
        return QString();
    return path;
}

void TestProjectFileDialogs::exportAsksThePasswordOnlyWhenTicked_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::newRow("unticked: no password, whatever was typed") << false;
    QTest::newRow("ticked: the typed password") << true;
}

void TestProjectFileDialogs::exportAsksThePasswordOnlyWhenTicked()
{
    QFETCH(bool, ticked);
    QPointer<QObject> dialogue = open(exportDialogue);
    QVERIFY(dialogue);
    dialogue->setProperty("idRow", m_analyse);
    QQuickItem *field = item(dialogue, "passwordField");
    QVERIFY(!field->isEnabled());
    QCOMPARE(field->property("echoMode").toInt(), 2); // masked
    // The password is typed while the box is ticked, as the field is disabled otherwise. In the
    // unticked row the text then stays behind in the field, and the export must ignore it.
    item(dialogue, "passwordBox")->setProperty("checked", true);
    QVERIFY(field->isEnabled());
    field->setProperty("text", QStringLiteral("secret"));
    item(dialogue, "passwordBox")->setProperty("checked", ticked);

    // OK asks for the file; the choice is answered as the file dialogue would.
    QObject *files = qvariant_cast<QObject *>(dialogue->property("fileDialog"));
    QVERIFY(!files->property("visible").toBool());
    click(dialogue->findChild<QQuickItem *>(QStringLiteral("okButton")));
    QTRY_VERIFY(files->property("visible").toBool());
    QMetaObject::invokeMethod(files, "close");
    const QString path = m_files.filePath(QStringLiteral("export.quorvane"));
    QMetaObject::invokeMethod(dialogue, "exportTo", Q_ARG(QVariant, fileUrl(path)));
    // The dialogue closes itself once the file is written. Its deletion comes from the event loop,
    // hence the retry.
    QTRY_VERIFY(dialogue.isNull());

    ZylSerialiser reader;
    QVERIFY(reader.readFile(path));
    QCOMPARE(reader.record().description, QStringLiteral("Site nord"));
    // The two checks are opposites: an unticked export matches the empty password and not
    // "secret", a ticked one matches "secret" and not the empty password.
    QCOMPARE(reader.passwordMatches(QString()), !ticked);
    QCOMPARE(reader.passwordMatches(QStringLiteral("secret")), ticked);
}

void TestProjectFileDialogs::importIsOfferedOnceAFileIsChosen()
{
    const QString path = writeFile(QStringLiteral("Site-nord.quorvane"), QStringLiteral("secret"));
    QVERIFY(!path.isEmpty());
    QPointer<QObject> dialogue = open(importDialogue);
    QVERIFY(dialogue);
    QQuickItem *ok = item(dialogue, "okButton");
    QQuickItem *error = item(dialogue, "errorText");
    QCOMPARE(item(dialogue, "passwordField")->property("echoMode").toInt(), 2);
    // Before a file is chosen, the button says what is missing.
    const int analyses = StoreFixture::count(QStringLiteral("zylbddanalyse"));
    click(ok);
    QTRY_VERIFY(error->isVisible());
    QCOMPARE(error->property("text").toString(),
             QStringLiteral("Aucun fichier choisi : sélectionnez d'abord le fichier à importer."));
    QVERIFY(!dialogue.isNull());
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddanalyse")), analyses);
    QMetaObject::invokeMethod(dialogue, "chooseFile", Q_ARG(QVariant, fileUrl(path)));
    QVERIFY(!error->isVisible());
    QCOMPARE(dialogue->findChild<QQuickItem *>(QStringLiteral("pathField"))->property("text").toString(), path);

    item(dialogue, "passwordField")->setProperty("text", QStringLiteral("secret"));
    click(ok);
    QTRY_VERIFY(dialogue.isNull());
    // A successful import makes the new analysis the current one in place of the one from init().
    QVERIFY(ZylCurrentSession::currentAnalyseId().toInt() != m_analyse);
    QCOMPARE(StoreFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM zylbddanalyse WHERE description = ?"),
                                  {QStringLiteral("Site nord")})
                 .toInt(),
             2);
}

// "kind" says how the file is prepared, "typed" is the password entered and "reason" the exact
// message expected. From "cut file" on, the typed password is the right one, so only the file can
// cause the refusal.
void TestProjectFileDialogs::importFailuresStayOpenWithTheReason_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("wrong password") << "whole" << "guess" << "Le mot de passe est incorrect";
    QTest::newRow("no password typed") << "whole" << "" << "Le mot de passe est incorrect";
    QTest::newRow("cut file") << "cut" << "secret"
                              << "Le fichier ne peut pas être lu : il est absent, incomplet ou endommagé.";
    QTest::newRow("missing file") << "missing" << "secret"
                                  << "Le fichier ne peut pas être lu : il est absent, incomplet ou endommagé.";
    // Row 0 of 32 767 cells over 32 766 one-cell rows: a grid of 32 767 x 32 767.
    QTest::newRow("map past the largest") << "oversized" << "secret"
                                          << "La cartographie du fichier dépasse la plus grande que le programme "
                                             "affiche (32767 lignes ou colonnes, 1048576 cellules au plus) : "
                                             "l'analyse n'est pas importée.";
}

void TestProjectFileDialogs::importFailuresStayOpenWithTheReason()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    if (kind == QLatin1String("oversized")) {
        // Only 32 767 + 32 766 = 65 533 cells are stored, but the full grid they span has over a
        // thousand million, far past the 1 048 576 the message allows, while neither side exceeds
        // 32 767.
        ZylBddCartoManager::CartoGrid grid(32767);
        for (int r = 0; r < grid.size(); ++r) {
            grid[r].resize(r == 0 ? 32767 : 1);
            for (int c = 0; c < grid[r].size(); ++c) {
                grid[r][c].setRow(r);
                grid[r][c].setColumn(c);
            }
        }
        // Saved before writeFile() gathers the analysis, so that the map ends up in the file.
        QVERIFY(ZylBddCartoManager::saveCartoCells(grid));
    }
    QString path = writeFile(QStringLiteral("Site-nord.quorvane"), QStringLiteral("secret"));
    QVERIFY(!path.isEmpty());
    if (kind == QLatin1String("cut")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Keeps the first half: the file still exists and opens, but ends too early.
        QVERIFY(file.resize(file.size() / 2));
    } else if (kind == QLatin1String("missing")) {
        // Points to a name that is never written, in place of the file just made.
        path = m_files.filePath(QStringLiteral("absent.quorvane"));
    }
    const int analyses = StoreFixture::count(QStringLiteral("zylbddanalyse"));

    QPointer<QObject> dialogue = open(importDialogue);
    QVERIFY(dialogue);
    QMetaObject::invokeMethod(dialogue, "chooseFile", Q_ARG(QVariant, fileUrl(path)));
    QQuickItem *error = item(dialogue, "errorText");
    QVERIFY(!error->isVisible());
    item(dialogue, "passwordField")->setProperty("text", typed);
    click(item(dialogue, "okButton"));
    QTRY_VERIFY(error->isVisible());
    QVERIFY(!dialogue.isNull());
    QCOMPARE(error->property("text").toString(), reason);
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddanalyse")), analyses);
    // A refused import also leaves the current analysis unchanged, besides adding no row.
    QCOMPARE(ZylCurrentSession::currentAnalyseId().toInt(), m_analyse);

    // Choosing another file clears the reason.
    QMetaObject::invokeMethod(dialogue, "chooseFile", Q_ARG(QVariant, fileUrl(path)));
    QVERIFY(!error->isVisible());
}

// Each way of giving the path is tried with a plain name and with one holding a space, '#' and
// '%', which would come out altered if a typed path were decoded as an address or a chosen one
// were not.
void TestProjectFileDialogs::importTakesThePathTheFieldShows_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("chosen") << false << "Site-nord.quorvane";
    QTest::newRow("chosen, signs an address escapes") << false << "Site #2 100%.quorvane";
    QTest::newRow("typed") << true << "Site-nord.quorvane";
    QTest::newRow("typed, signs an address escapes") << true << "Site #2 100%.quorvane";
}

// The path field shows a path, never an address, and what is typed in it is
// the file imported.
void TestProjectFileDialogs::importTakesThePathTheFieldShows()
{
    QFETCH(bool, typed);
    QFETCH(QString, name);
    // Written without a password, so OK can be pressed with the password field left empty.
    const QString path = writeFile(name, QString());
    QVERIFY(!path.isEmpty());
    QPointer<QObject> dialogue = open(importDialogue);
    QVERIFY(dialogue);
    QQuickItem *field = dialogue->findChild<QQuickItem *>(QStringLiteral("pathField"));
    QVERIFY(field);
    if (typed) {
        click(field);
        // Keys sent to the window go to the item with focus, so typing must wait until the click
        // has given it to the field.
        QTRY_VERIFY(field->hasActiveFocus());
        for (const QChar c : path)
            QTest::keyClick(m_window.get(), c.toLatin1());
    } else {
        QMetaObject::invokeMethod(dialogue, "chooseFile", Q_ARG(QVariant, fileUrl(path)));
    }
    QCOMPARE(field->property("text").toString(), path);
    click(item(dialogue, "okButton"));
    QTRY_VERIFY(dialogue.isNull());
    // One from init() and one from the file: the import read the very path shown.
    QCOMPARE(StoreFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM zylbddanalyse WHERE description = ?"),
                                  {QStringLiteral("Site nord")})
                 .toInt(),
             2);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestProjectFileDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projectfiledialogs.moc"
