/*
 * Drives the scale pages in a real window and checks what they show, what reaches their models and
 * what ends up in the database. Each test row starts with a fresh store and analysis from init();
 * open() then loads a page through a Loader, the test edits it by fields, keys or model calls, and
 * leave() runs the page's save before destroying it. Values kept by the page are therefore read
 * back from the store after leave(), while the cost basis is checked at once, since a click writes
 * it directly. Tests of pages in a window of their own go through ZylSpreadSheet instead of
 * open(), and there closing the window is what triggers the save.
 */
#include "../support/ZylAnalyseGone.h"
#include "../support/ZylRightsTaken.h"
#include "../support/ZylRefusedUpdates.h"
#include "StoreFixture.h"
#include "ZylContentScale.h"
#include "ZylPageLeave.h"
#include "ZylQmlRegistration.h"
#include "ZylSpreadSheet.h"
#include "ZylTableModel.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QPointer>
#include <QQuickView>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWindow>
#include <QtTest>
#include <memory>

namespace {

// Resource prefix shared by the scale pages. The index page lies under another prefix, so its
// tests spell out the whole URL.
const QString scales = QStringLiteral("qrc:/Echelles/zylechelles/qml/");

// Goes depth first and adds an item before its children, so results come in tree order. It follows
// childItems(), the visual tree, because items made by views and loaders hang there and need not
// be QObject children of the page.
void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    if (item->objectName() == name)
        found.append(item);
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, name, found);
}

// Accepts a null parent and returns an empty list for it, so lookups can be nested: when the outer
// find() gives null, the inner one gives null as well.
QList<QQuickItem *> findAll(QQuickItem *parent, const QString &name)
{
    QList<QQuickItem *> found;
    if (parent)
        collect(parent, name, found);
    return found;
}

// The first visible one: table views keep hidden delegates for later rows.
QQuickItem *find(QQuickItem *parent, const QString &name)
{
    // isVisible() also counts the ancestors, so an item inside a closed group is hidden. With no
    // visible match the first hidden one is returned: a non-null result does not mean that the
    // item is on screen, and a null result means that no such item exists at all.
    const auto items = findAll(parent, name);
    for (QQuickItem *item : items) {
        if (item->isVisible())
            return item;
    }
    return items.isEmpty() ? nullptr : items.first();
}

// Every write to the table fails, as in a database that refuses writes.
void refuseWrites(const QString &table, bool refuse = true)
{
    // A trigger answers to one kind of statement, so three are made. The name joins statement and
    // table, as in refuse_INSERT_zylbddechellecriticite, which lets a second call with refuse set
    // to false drop the same three. A QVERIFY that fails here ends only this helper; the calling
    // test goes on, marked as failed.
    for (const char *what : {"INSERT", "UPDATE", "DELETE"}) {
        const QString name = QStringLiteral("refuse_%1_%2").arg(QLatin1String(what), table);
        QVERIFY(ZylStoreTestDatabase::exec(
            refuse ? QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                         .arg(name, QLatin1String(what), table)
                   : QStringLiteral("DROP TRIGGER %1").arg(name)));
    }
}

// Note the argument order: column first, then row. Calling by name works on the plain QObject that
// a page property gives, without a cast. If the call fails the result is an invalid QVariant,
// which reads as 0 or an empty string. The tests take column 0 as the row's database id.
QVariant cell(QObject *model, int column, int row)
{
    QVariant value;
    QMetaObject::invokeMethod(model, "getCellText", Q_RETURN_ARG(QVariant, value), Q_ARG(int, column),
                              Q_ARG(int, row));
    return value;
}

} // namespace

// Each scale page loaded on its own, as the dashboard or a map window loads
// it, against a fresh analysis; closing the view is leaving the page.
class TestScalePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // Qt Test pairs a slot with the one of the same name ending in _data, and runs init() and
    // cleanup() around each row, so no row sees the edits of another.
    void everyPageLoads_data();
    void everyPageLoads();
    void impactTargetNameStoredOnLeaving_data();
    void impactTargetNameStoredOnLeaving();
    void readOnlyPageWritesNothing();
    void acceptabilityRefusesKeysOutsideTheScale_data();
    void acceptabilityRefusesKeysOutsideTheScale();
    void undoTakesBackTheLastWrittenEdit_data();
    void undoTakesBackTheLastWrittenEdit();
    void gravityShowsLevelsAndSummary();
    void likelihoodShowsNineLines();
    void criticityLevelShownButNotStored();
    void duplicateIndexWarnedAndMadeUnique();
    void exportSaysWhatWasWritten_data();
    void exportSaysWhatWasWritten();
    void gravityValuesExportConfirmsOnlyAWrittenFile_data();
    void gravityValuesExportConfirmsOnlyAWrittenFile();
    void valuesPageKeepsStoredUncertainties();
    void financingTitleStoredOnLeaving();
    void valuesPageShowsTheTableTheFinancingReads_data();
    void valuesPageShowsTheTableTheFinancingReads();
    void refusedBasisShowsTheStoredOne();
    void closingAPageWindowAfterAFailedSaveAsks();
    void leavingAfterTheRightsAreTakenAsksWhy_data();
    void leavingAfterTheRightsAreTakenAsksWhy();
    void cellOfAPageWindowTakesWhatIsTyped();

private:
    // Leaves the page already open, if any, then returns the new page, or null when it could not
    // be loaded or the window never became active. Pointers to items or models of the previous
    // page are dead after this call.
    QQuickItem *open(const QString &url, bool canEdit = true);
    // Can be called at any time: without an open page it does nothing, so open(), cleanup() and
    // the tests can each call it without checking.
    void leave();
    // Types text into a text input as a user would and ends the edit.
    void type(QQuickItem *input, const QString &text);
    // Types with the keys into the field, its text first selected; the edit stays open.
    void typeKeys(QQuickItem *field, const QString &text);
    // The item reached through the object names, each inside the one before.
    static QQuickItem *findPath(QQuickItem *page, const QStringList &names);
    QString modalText() const;

    // Declared before the view so that it is destroyed after it: members go in reverse order, and
    // a page must not outlive the store it works on.
    std::unique_ptr<StoreFixture> db;
    std::unique_ptr<QQuickView> view;
    int idAnalyse = -1;
    // The question after a failed save: how often it came and the answer.
    int questions = 0;
    // Read when the question is asked, not when the answer is installed, so a test can change it
    // after init() has run.
    bool leaveAnyway = true;
};

void TestScalePages::initTestCase()
{
    ZYL_SKIP_WITHOUT_WANTED_SERVER();
    // Done once, before any page loads, because QML resolves its imports against the types
    // registered by then.
    zylRegisterQmlTypes();
}

void TestScalePages::init()
{
    questions = 0;
    leaveAnyway = true;
    // Stands in for the question to the user. Installing it for each row also replaces an answer
    // that an earlier test set for itself.
    ZylPageLeave::setAnswerForTests([this](const QString &) {
        ++questions;
        return leaveAnyway;
    });
    db = std::make_unique<StoreFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    idAnalyse = db->createAnalyse();
}

void TestScalePages::cleanup()
{
    // The page goes before the store: leaving it may still save, as when a test ended early on a
    // failed check, and that needs an open database.
    leave();
    db.reset();
}

// The page in a loader, as the root page holds its pages (the loader is the
// focus scope that the page's fields need).
QQuickItem *TestScalePages::open(const QString &url, bool canEdit)
{
    // Some tests open two pages in a row; the first one is saved and destroyed here, as when a
    // user moves from page to page.
    leave();
    view = std::make_unique<QQuickView>();
    // Set before anything is loaded, so that the page's bindings find both names at their first
    // evaluation. With canEdit false the page comes up read-only.
    view->rootContext()->setContextProperty(QStringLiteral("editable"), canEdit);
    view->rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"), 1.0);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(1280, 800);
    // The component is a child of the view and dies with it. Its text has no base URL, so the
    // Loader's source must be a complete URL, as the qrc ones are.
    auto *host = new QQmlComponent(view->engine(), view.get());
    host->setData("import QtQuick 2.4\nLoader { focus: true }", QUrl());
    auto *loader = qobject_cast<QQuickItem *>(host->create(view->rootContext()));
    if (!loader)
        return nullptr;
    view->setContent(QUrl(), host, loader);
    view->show();
    view->requestActivate();
    // An item has active focus only in the active window. Without this wait, later key presses and
    // focus checks would depend on how quickly the window system answers.
    if (!QTest::qWaitForWindowActive(view.get()))
        return nullptr;
    // Table views make their cells as they are first drawn.
    int frames = 0;
    // Connected before the source is set, so that frames drawn from then on count. Two are awaited
    // because cells made while the first is prepared must be drawn as well.
    const auto drawn = connect(view.get(), &QQuickWindow::frameSwapped, this, [&frames] { ++frames; });
    loader->setProperty("source", QUrl(url));
    const bool shown = QTest::qWaitFor([&frames] { return frames >= 2; });
    // The slot holds a reference to the local counter, so it has to be cut off before this
    // function returns; the view goes on drawing after that.
    disconnect(drawn);
    auto *page = qvariant_cast<QQuickItem *>(loader->property("item"));
    // A page that loaded but was not drawn in time is still returned, with only this warning. A
    // page that failed to load comes back as null, which the calling test checks.
    if (!page || !shown)
        qWarning() << "page not loaded or not drawn:" << url;
    return page;
}

// As the root page leaves a page: its save runs before it is destroyed.
void TestScalePages::leave()
{
    // The root object is the Loader, and the page is its item. The answer to a failed save is not
    // looked at here: the view is destroyed in any case. Tests that care about the answer call
    // leaveQmlPage() themselves.
    if (view && view->rootObject())
        ZylPageLeave::leaveQmlPage(qvariant_cast<QQuickItem *>(view->rootObject()->property("item")));
    view.reset();
}

void TestScalePages::typeKeys(QQuickItem *field, const QString &text)
{
    // A failed QVERIFY returns from this helper alone. The test that called it continues, already
    // marked as failed.
    QVERIFY(field);
    // A field in a group that was just opened may not be laid out yet, and a hidden item cannot
    // take the active focus.
    QTRY_VERIFY(field->isVisible() && field->height() > 0);
    field->forceActiveFocus();
    QTRY_VERIFY(field->hasActiveFocus());
    // With the old text selected, the first key replaces it. An empty text sends no further key
    // and leaves the selection standing, so a caller that wants the field emptied has to press
    // Backspace itself.
    QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
    // One key a character, accented letters included.
    for (const QChar c : text) {
        // Qt's key codes for letters and digits equal the upper-case ASCII codes: 's' becomes
        // 0x53, which is Qt::Key_S, and '3' stays 0x33. For 'û' or '/' the code is Key_unknown and
        // the event's text alone carries the character. Case also comes from the text, which is
        // why no Shift is sent.
        const bool plain = c.unicode() < 0x80 && c.isLetterOrNumber();
        QTest::sendKeyEvent(QTest::Click, view.get(), plain ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
    }
}

QQuickItem *TestScalePages::findPath(QQuickItem *page, const QStringList &names)
{
    // Each name is searched only below the item found before it, because names such as cellInput
    // occur in many cells. Once a step finds nothing, the remaining ones keep null.
    QQuickItem *item = page;
    for (const QString &name : names)
        item = item ? find(item, name) : nullptr;
    return item;
}

void TestScalePages::type(QQuickItem *input, const QString &text)
{
    QVERIFY(input);
    // Checked by hand, since setting the property from C++ would go through even on a read-only
    // input.
    QVERIFY(!input->property("readOnly").toBool());
    input->setProperty("text", text);
    // Changing the text alone does not end an edit, so the signal is emitted by name. No key is
    // pressed on this path, so tests about refused or undone keys use typeKeys() instead.
    QVERIFY(QMetaObject::invokeMethod(input, "editingFinished"));
}

QString TestScalePages::modalText() const
{
    // Searches below the view's root, so it sees only pages loaded by open(). No modal and a modal
    // without content both give an empty string, so the tests wait for the exact message.
    QQuickItem *modal = find(view->rootObject(), QStringLiteral("modal"));
    return modal ? modal->property("content").toString() : QString();
}

void TestScalePages::everyPageLoads_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("pageName");
    QTest::newRow("index") << "qrc:/Cartographie/zylcartographie/qml/ZylIndex.qml" << "indexPage";
    QTest::newRow("gravity") << scales + "ZylGravite.qml" << "gravitePage";
    QTest::newRow("acceptability") << scales + "ZylAcceptabilite.qml" << "acceptabilitePage";
    QTest::newRow("likelihood") << scales + "ZylVraisemblance.qml" << "vraisemblancePage";
    QTest::newRow("criticity") << scales + "ZylCriticite.qml" << "criticitePage";
    QTest::newRow("impact targets") << scales + "ZylCiblesImpact.qml" << "ciblesImpactPage";
    QTest::newRow("values") << scales + "ZylPerteEffort.qml" << "perteEffortPage";
    QTest::newRow("financing") << scales + "ZylFinancement.qml" << "financementPage";
}

void TestScalePages::everyPageLoads()
{
    QFETCH(QString, url);
    QFETCH(QString, pageName);
    QQuickItem *page = open(url);
    QVERIFY(page);
    QCOMPARE(page->objectName(), pageName);
    // find() returns hidden items too, so this demands that the text does not exist in the page at
    // all, not merely that it is out of sight.
    QVERIFY(!find(page, QStringLiteral("notAvailableText")));
}

namespace {

const QString cibleTable = QStringLiteral("zylbddcibleimpact");

QVariant stored(const QString &table, const QString &column, int id)
{
    // Reads the database and not the page's model, so it tells what was really saved.
    return StoreFixture::value(table, column, id);
}

QObject *modelOf(QQuickItem *page, const char *name)
{
    // The pages expose their models as properties. The models go away with the page, so a test has
    // to read the ids it needs before it calls leave().
    return qvariant_cast<QObject *>(page->property(name));
}

} // namespace

void TestScalePages::impactTargetNameStoredOnLeaving_data()
{
    QTest::addColumn<bool>("undoFirst");
    QTest::newRow("edited") << false;
    QTest::newRow("edited then Ctrl+Z") << true;
}

void TestScalePages::impactTargetNameStoredOnLeaving()
{
    QFETCH(bool, undoFirst);
    QQuickItem *page = open(scales + "ZylCiblesImpact.qml");
    QVERIFY(page);
    QObject *cibles = modelOf(page, "cibles");
    // Read now, because the model no longer exists when the stored row is looked up after leave().
    const int id = cell(cibles, 0, 0).toInt();
    // Cell names give the row first and the column second: cell_0_1 is row 0, column 1, which
    // cell() takes as (1, 0).
    QQuickItem *nameCell = find(page, QStringLiteral("cell_0_1"));
    QVERIFY(nameCell);
    type(find(nameCell, QStringLiteral("cellInput")), QStringLiteral("Sûreté"));
    // The model holds the name as soon as the edit ends; the store is compared only after the page
    // is left.
    QCOMPARE(cell(cibles, 1, 0).toString(), QStringLiteral("Sûreté"));
    QTRY_VERIFY(page->property("canUndo").toBool());
    if (undoFirst) {
        QQuickItem *table = find(page, QStringLiteral("ciblesTable"));
        // With the focus on the table and not in the text field, Ctrl+Z goes to the page's undo
        // and not to the field's own text history.
        table->forceActiveFocus();
        QTRY_VERIFY(table->hasActiveFocus());
        QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell(cibles, 1, 0).toString(), QStringLiteral("Technique"));
        // The field follows the model through a binding update, so it is waited for, while the
        // model itself is checked at once.
        QTRY_COMPARE(find(nameCell, QStringLiteral("cellInput"))->property("text").toString(), QStringLiteral("Technique"));
    }
    leave();
    QCOMPARE(stored(cibleTable, QStringLiteral("name"), id).toString(),
             undoFirst ? QStringLiteral("Technique") : QStringLiteral("Sûreté"));
}

void TestScalePages::readOnlyPageWritesNothing()
{
    QQuickItem *page = open(scales + "ZylCiblesImpact.qml", false);
    QVERIFY(page);
    QQuickItem *input = find(find(page, QStringLiteral("cell_0_1")), QStringLiteral("cellInput"));
    QVERIFY(input->property("readOnly").toBool());
    // Opening the second page destroys the first, so input must not be used from here on.
    QQuickItem *values = open(scales + "ZylPerteEffort.qml", false);
    QVERIFY(values);
    // Read-only shows in two ways: text cells stay enabled with readOnly set, while sliders and
    // boxes are disabled altogether.
    QVERIFY(!find(values, QStringLiteral("perteSlider"))->isEnabled());
    QVERIFY(!find(values, QStringLiteral("costBasis_1"))->isEnabled());
}

void TestScalePages::acceptabilityRefusesKeysOutsideTheScale_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept"); // in the field and the model once the edit ends
    // 9, 4 and 0 are outside the range, so the key changes nothing: the selected 1 stays in the
    // field and is what the store holds at the end.
    QTest::newRow("9") << "9" << "1";
    QTest::newRow("4") << "4" << "1";
    QTest::newRow("0") << "0" << "1";
    // The 3 replaces the selected 1 and is accepted; the 2 would then make 32, which is refused,
    // so 3 is kept.
    QTest::newRow("3 then 2") << "32" << "3";
    // No class at all is not a value either: once the focus leaves the emptied field, the stored 1
    // has to be back.
    QTest::newRow("emptied") << "" << "1";
    QTest::newRow("3") << "3" << "3";
}

// A class outside 1 to 3 never shows in a cell: the key is refused as it is typed.
void TestScalePages::acceptabilityRefusesKeysOutsideTheScale()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QQuickItem *page = open(scales + "ZylAcceptabilite.qml");
    QVERIFY(page);
    QObject *matrix = modelOf(page, "matrix");
    const int id = cell(matrix, 0, 4).toInt(); // V1
    QQuickItem *v1g1 = find(page, QStringLiteral("matrixCell_4_1"));
    QVERIFY(v1g1);
    // Green is the colour of class 1 and red that of class 3, so the colour shows whether the cell
    // follows the model.
    QCOMPARE(v1g1->property("color").value<QColor>(), QColor(QStringLiteral("#00FF00")));
    QQuickItem *input = find(v1g1, QStringLiteral("cellInput"));
    typeKeys(input, typed);
    if (typed.isEmpty())
        QTest::keyClick(view.get(), Qt::Key_Backspace);
    // Moving the focus away ends the edit. Only then are the field and the model expected to
    // agree.
    page->forceActiveFocus();
    QTRY_VERIFY(!input->hasActiveFocus());
    QCOMPARE(input->property("text").toString(), kept);
    QCOMPARE(cell(matrix, 1, 4).toString(), kept);
    QTRY_COMPARE(v1g1->property("color").value<QColor>(),
                 QColor(kept == QLatin1String("3") ? QStringLiteral("#FF0000") : QStringLiteral("#00FF00")));
    leave();
    QCOMPARE(stored(QStringLiteral("zylbddrefaccessibilite"), QStringLiteral("g1"), id).toString(), kept);
}

void TestScalePages::undoTakesBackTheLastWrittenEdit_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("group"); // closed group to open first, if any
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::newRow("gravity") << scales + "ZylGravite.qml" << "graviteGroup_0"
                             << QStringList{"graviteLine_0", "descriptionInput"} << "gravite" << 4 << 0 << "Arrêt";
    QTest::newRow("likelihood") << scales + "ZylVraisemblance.qml" << ""
                                << QStringList{"levelLine_0", "frequenceField"} << "vraisemblance" << 3 << 0 << "1/an";
    QTest::newRow("criticity") << scales + "ZylCriticite.qml" << "" << QStringList{"cell_0_3", "cellInput"}
                               << "criticite" << 3 << 0 << "Rien";
    QTest::newRow("acceptability") << scales + "ZylAcceptabilite.qml" << "" << QStringList{"matrixCell_4_1", "cellInput"}
                                   << "matrix" << 1 << 4 << "3";
    QTest::newRow("impact targets") << scales + "ZylCiblesImpact.qml" << "" << QStringList{"cell_0_1", "cellInput"}
                                    << "cibles" << 1 << 0 << "Sûreté";
    QTest::newRow("loss and effort values") << scales + "ZylPerteEffort.qml" << ""
                                            << QStringList{"cell_0_3", "cellInput"} << "values" << 3 << 0 << "900";
    QTest::newRow("loss scale") << scales + "ZylFinancement.qml" << "perteGroup_1"
                                << QStringList{"perteGroup_1", "financementLine_1", "titleInput"} << "perte" << 4 << 1
                                << "Faible";
}

// Ctrl+Z in a field undoes the model's last written edit, and the field's own
// revert is never written as an edit of its own; the page's buttons agree.
void TestScalePages::undoTakesBackTheLastWrittenEdit()
{
    QFETCH(QString, url);
    QFETCH(QString, group);
    QFETCH(QStringList, path);
    QFETCH(QString, modelName);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QQuickItem *page = open(url);
    QVERIFY(page);
    auto *model = qobject_cast<ZylTableModel *>(modelOf(page, modelName.toLatin1().constData()));
    QVERIFY(model);
    // Rows may arrive after the page has loaded, so they are waited for before any cell is read.
    QTRY_VERIFY(model->rowCount() > row);
    // The fields of a closed group are hidden, and typeKeys() needs a visible one.
    if (!group.isEmpty())
        find(page, group)->setProperty("opened", true);
    QQuickItem *field = findPath(page, path);
    QVERIFY(field);
    const QString original = cell(model, column, row).toString();
    const QUndoStack *stack = model->undoStackObject();
    auto shown = [field] { return field->property("text").toString(); };
    // Moves the focus to the page, as a click elsewhere would, which makes the field write what
    // was typed. The wait matters: the undo stack may be read only once the field has let go.
    auto endEdit = [&] {
        page->forceActiveFocus();
        QTRY_VERIFY(!field->hasActiveFocus());
    };

    // Typing not yet written: Ctrl+Z shows the stored value again, and no edit is made.
    typeKeys(field, typed);
    QCOMPARE(shown(), typed);
    QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(), original);
    endEdit();
    // Neither the typing nor its revert may reach the stack, although the edit was ended in the
    // normal way.
    QCOMPARE(stack->count(), 0);

    // A written edit: Ctrl+Z in the field takes it back through the model.
    typeKeys(field, typed);
    endEdit();
    QCOMPARE(cell(model, column, row).toString(), typed);
    QCOMPARE(stack->count(), 1);
    // The field takes the focus again with nothing newly typed, so it has no text of its own to
    // revert and the key has to act on the model.
    field->forceActiveFocus();
    QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cell(model, column, row).toString(), original);
    QTRY_COMPARE(shown(), original);
    endEdit();
    QCOMPARE(stack->count(), 1); // the field wrote nothing of its own
    // The index tells the two cases apart. A push after an undo drops the undone command, so a
    // field that wrote its reverted text would leave the count at 1 but move the index to 1. Index
    // 0 shows that the edit is still undone and can be redone.
    QCOMPARE(stack->index(), 0);

    // Ctrl+Y brings it back; the page's undo button takes it back again.
    field->forceActiveFocus();
    // Works only because the undone edit is still on the stack; a new edit written in between
    // would have removed it.
    QTest::keyClick(view.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(cell(model, column, row).toString(), typed);
    QTRY_COMPARE(shown(), typed);
    endEdit();
    QQuickItem *undo = find(page, QStringLiteral("headerButton_undo"));
    QVERIFY(undo);
    QTRY_VERIFY(undo->isEnabled());
    // Calls, with the button's name, the handler on the object held in the button's window
    // property, in place of a mouse click.
    QVERIFY(QMetaObject::invokeMethod(qvariant_cast<QObject *>(undo->property("window")), "clickedOnDelegate",
                                      Q_ARG(QString, QStringLiteral("undo"))));
    QTRY_COMPARE(cell(model, column, row).toString(), original);
    QTRY_COMPARE(shown(), original);
}

void TestScalePages::gravityShowsLevelsAndSummary()
{
    StoreFixture::scenario(idAnalyse, {{QStringLiteral("consequences"), QStringLiteral("12-Panne")}}, 0);
    QQuickItem *page = open(scales + "ZylGravite.qml");
    QVERIFY(page);
    for (int level = 0; level < 5; ++level) {
        QQuickItem *group = find(page, QStringLiteral("graviteGroup_%1").arg(level));
        QVERIFY(group);
        QCOMPARE(group->property("lines").toList().size(), 6);
    }
    QCOMPARE(find(page, QStringLiteral("graviteGroup_0"))->property("header").toString(), QStringLiteral("G1 --- Mineure"));
    QQuickItem *line = find(page, QStringLiteral("graviteLine_2"));
    // The group is still closed here; properties can be read all the same, because find() falls
    // back to hidden items.
    QCOMPARE(find(line, QStringLiteral("nsiText"))->property("text").toString(), QStringLiteral("1"));
    QCOMPARE(find(find(page, QStringLiteral("syntheseLine_1")), QStringLiteral("syntheseValue"))->property("text").toString(),
             QStringLiteral("1"));
    QCOMPARE(find(find(page, QStringLiteral("syntheseLine_2")), QStringLiteral("syntheseValue"))->property("text").toString(),
             QStringLiteral("0"));
    QObject *gravite = modelOf(page, "gravite");
    // Row 2 of the model is the line named graviteLine_2, the one edited below.
    const int id = cell(gravite, 0, 2).toInt();
    find(page, QStringLiteral("graviteGroup_0"))->setProperty("opened", true);
    QQuickItem *description = find(line, QStringLiteral("descriptionInput"));
    type(description, QStringLiteral("Arrêt de ligne"));
    leave();
    QCOMPARE(stored(QStringLiteral("zylbddechellegravite"), QStringLiteral("description"), id).toString(),
             QStringLiteral("Arrêt de ligne"));
}

void TestScalePages::likelihoodShowsNineLines()
{
    QQuickItem *page = open(scales + "ZylVraisemblance.qml");
    QVERIFY(page);
    QQuickItem *group = find(page, QStringLiteral("vraisemblanceGroup"));
    const QVariantList lines = group->property("lines").toList();
    QStringList shown;
    for (const QVariant &line : lines) {
        const QVariantMap entry = line.toMap();
        // The list mixes two kinds of entries. The period flag decides which key holds the label:
        // intitule for T1 to T4, classe for V1 to V5. Five levels with four periods between them
        // make the nine lines.
        shown << (entry.value(QStringLiteral("period")).toBool() ? entry.value(QStringLiteral("intitule")).toString()
                                                                 : entry.value(QStringLiteral("classe")).toString());
    }
    QCOMPARE(shown, QStringList({"V1", "T1", "V2", "T2", "V3", "T3", "V4", "T4", "V5"}));
    QObject *vraisemblance = modelOf(page, "vraisemblance");
    const int id = cell(vraisemblance, 0, 1).toInt();
    QQuickItem *period = find(find(page, QStringLiteral("periodLine_1")), QStringLiteral("periodField"));
    QVERIFY(period->isEnabled());
    // On a period line only the period can be edited; the frequency belongs to the level lines.
    QVERIFY(!find(find(page, QStringLiteral("periodLine_1")), QStringLiteral("frequenceField"))->isEnabled());
    type(period, QStringLiteral("10 ans"));
    leave();
    QCOMPARE(stored(QStringLiteral("zylbddechellevraisemblance"), QStringLiteral("tOccurence"), id).toString(),
             QStringLiteral("10 ans"));
}

void TestScalePages::criticityLevelShownButNotStored()
{
    QQuickItem *page = open(scales + "ZylCriticite.qml");
    QVERIFY(page);
    QObject *criticite = modelOf(page, "criticite");
    const int id = cell(criticite, 0, 0).toInt();
    type(find(find(page, QStringLiteral("cell_0_2")), QStringLiteral("cellInput")), QStringLiteral("Bon"));
    type(find(find(page, QStringLiteral("cell_0_3")), QStringLiteral("cellInput")), QStringLiteral("Rien à faire"));
    QCOMPARE(cell(criticite, 2, 0).toString(), QStringLiteral("Bon"));
    leave();
    // The level is back to its stored word while the title of the same row was saved, which shows
    // that the save did run and left the level out on purpose of the rule, not by failing.
    QCOMPARE(stored(QStringLiteral("zylbddechellecriticite"), QStringLiteral("level"), id).toString(),
             QStringLiteral("Acceptable"));
    QCOMPARE(stored(QStringLiteral("zylbddechellecriticite"), QStringLiteral("title"), id).toString(),
             QStringLiteral("Rien à faire"));
    // A new page reads the store again, so the level typed before must have vanished from the
    // model too.
    page = open(scales + "ZylCriticite.qml");
    QCOMPARE(cell(modelOf(page, "criticite"), 2, 0).toString(), QStringLiteral("Acceptable"));
}

void TestScalePages::duplicateIndexWarnedAndMadeUnique()
{
    // The scenario refers to the danger by its index text, not by an id, so it would lose its
    // danger if a rename did not reach it.
    const int onFirst = StoreFixture::scenario(idAnalyse, {{QStringLiteral("indexDanger"), QStringLiteral("HS1_1")}}, 0);
    QQuickItem *page = open(QStringLiteral("qrc:/Cartographie/zylcartographie/qml/ZylIndex.qml"));
    QVERIFY(page);
    QObject *dangers = modelOf(page, "dangers");
    const int first = cell(dangers, 0, 0).toInt();
    const int second = cell(dangers, 0, 1).toInt();
    QQuickItem *table = find(page, QStringLiteral("indexDangerTable"));
    // Column 1 is read-only; the index to edit is in column 2.
    QVERIFY(find(find(table, QStringLiteral("cell_1_1")), QStringLiteral("cellInput"))->property("readOnly").toBool());
    type(find(find(table, QStringLiteral("cell_1_2")), QStringLiteral("cellInput")), QStringLiteral("HS1_1"));
    QTRY_COMPARE(modalText(), QStringLiteral("Les index doivent être uniques!"));
    QCOMPARE(cell(dangers, 2, 1).toString(), QStringLiteral("HS1_1")); // warned, not refused
    leave();
    // The index typed last keeps its text, and the row that had it before is the one renamed.
    const QString kept = stored(QStringLiteral("zylbddindexdanger"), QStringLiteral("index"), second).toString();
    QCOMPARE(kept, QStringLiteral("HS1_1"));
    // The first danger was renamed on leaving, and its scenario follows it.
    const QString renamed = stored(QStringLiteral("zylbddindexdanger"), QStringLiteral("index"), first).toString();
    // The new name ends with an id that depends on the database, so only its beginning is
    // compared.
    QVERIFY2(renamed.startsWith(QStringLiteral("HS1_1 (id: ")), qPrintable(renamed));
    QCOMPARE(stored(QStringLiteral("zylbddscenario"), QStringLiteral("indexDanger"), onFirst).toString(), renamed);
}

void TestScalePages::exportSaysWhatWasWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::newRow("written") << "criticite.csv" << true << "Le tableau a été exporté avec succès";
    QTest::newRow("folder that does not exist") << "missing/criticite.csv" << false
                                                << "Le tableau n'a pas pu être exporté.";
    QTest::newRow("remote file") << "http://example.org/criticite.csv" << false
                                 << "Le fichier choisi n'est pas un fichier local : rien n'a été exporté.";
}

void TestScalePages::exportSaysWhatWasWritten()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    QQuickItem *page = open(scales + "ZylCriticite.qml");
    QVERIFY(page);
    QObject *exporter = qvariant_cast<QObject *>(page->property("exporter"));
    // Opens the file chooser as the page would. The choice itself is made by calling exportTo()
    // directly below, and the chooser has to be gone afterwards.
    QVERIFY(QMetaObject::invokeMethod(exporter, "open", Q_ARG(QVariant, page->property("criticite"))));
    QVERIFY(find(page, QStringLiteral("scaleExportChooser")));
    QTemporaryDir dir;
    // A name with a remote scheme is passed on as it stands; the others become file URLs inside
    // the temporary folder. The folder named missing is never created, so writing there has to
    // fail.
    const QString url = name.startsWith(QLatin1String("http")) ? name
                                                               : QUrl::fromLocalFile(dir.filePath(name)).toString();
    QVariant ok;
    QVERIFY(QMetaObject::invokeMethod(exporter, "exportTo", Q_RETURN_ARG(QVariant, ok),
                                      Q_ARG(QVariant, page->property("criticite")), Q_ARG(QVariant, url)));
    QCOMPARE(ok.toBool(), accepted);
    QTRY_COMPARE(modalText(), message);
    QTRY_VERIFY(!find(page, QStringLiteral("scaleExportChooser")));
    // Compares with the disk and not only with the returned value: a refused or failed export may
    // leave no file behind.
    QCOMPARE(QFile::exists(dir.filePath(name)), accepted);
}

void TestScalePages::gravityValuesExportConfirmsOnlyAWrittenFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("written") << "valeurs.csv" << "Le tableau a été exporté avec succès";
    QTest::newRow("folder that does not exist") << "missing/valeurs.csv" << "Le tableau n'a pas pu être exporté.";
}

void TestScalePages::gravityValuesExportConfirmsOnlyAWrittenFile()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QQuickItem *page = open(scales + "ZylPerteEffort.qml");
    QVERIFY(page);
    QObject *values = modelOf(page, "values");
    // Index 2 is the table by gravity class. The model switches afterwards, so the export must
    // wait for typeIndex.
    find(page, QStringLiteral("kindChooser"))->setProperty("currentIndex", 2);
    QTRY_COMPARE(values->property("typeIndex").toInt(), 2);
    QObject *exporter = qvariant_cast<QObject *>(page->property("exporter"));
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVariant ok;
    QVERIFY(QMetaObject::invokeMethod(exporter, "exportTo", Q_RETURN_ARG(QVariant, ok),
                                      Q_ARG(QVariant, QVariant::fromValue<QObject *>(values)),
                                      Q_ARG(QVariant, QUrl::fromLocalFile(path).toString())));
    QTRY_COMPARE(modalText(), message);
    // The returned value and the file on disk have to agree in both rows, so success cannot be
    // reported for a file that is not there.
    QCOMPARE(QFile::exists(path), ok.toBool());
    if (ok.toBool()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The two escaped bytes are the UTF-8 form of é, so this also fixes the encoding of the
        // file. Each line ends with a semicolon before its line break.
        QCOMPARE(file.readLine(), QByteArray("Gravit\xc3\xa9;Incertitude;1;2;3;Incertitude;1;2;3;\n"));
        // readLine() has already moved past the header, so only the data lines are counted.
        QCOMPARE(file.readAll().count('\n'), 5); // one line per gravity class
    }
}

void TestScalePages::valuesPageKeepsStoredUncertainties()
{
    // Gives the rows by gravity class an effort uncertainty of 20, unlike the 50 shown for the
    // systems, so that switching tables shows whether the slider follows.
    StoreFixture::scalar(QStringLiteral("UPDATE zylbddperteeffortgravite SET %1 = 20 WHERE analyse_id = ?")
                             .arg(StoreFixture::q(QStringLiteral("incertitudeEffort"))),
                         {idAnalyse});
    QQuickItem *page = open(scales + "ZylPerteEffort.qml");
    QVERIFY(page);
    QObject *values = modelOf(page, "values");
    QTRY_COMPARE(values->property("typeIndex").toInt(), 1); // the systems, basis of a new analysis
    QCOMPARE(find(page, QStringLiteral("effortSlider"))->property("value").toInt(), 50);
    QQuickItem *kind = find(page, QStringLiteral("kindChooser"));
    kind->setProperty("currentIndex", 2);
    QTRY_COMPARE(values->property("typeIndex").toInt(), 2);
    QTRY_COMPARE(find(page, QStringLiteral("effortSlider"))->property("value").toInt(), 20);
    // The slider stops at 100 and cannot show 150. Showing the table must not write the clamped
    // 100 back, which the check for G1 after leaving proves.
    QCOMPARE(find(page, QStringLiteral("perteSlider"))->property("value").toInt(), 100); // 150 stored
    // A user's move writes every row; one Ctrl+Z gives one row back.
    find(page, QStringLiteral("effortSlider"))->setProperty("value", 35);
    // Column 6 is the effort uncertainty and row 4 the last class, G5.
    QCOMPARE(cell(values, 6, 4).toInt(), 35);
    // Each row is a step of its own on the undo stack, and row 4 was written last. It returns to
    // 20 and is saved so, which the last check reads back.
    values->metaObject()->invokeMethod(values, "undo");
    QCOMPARE(cell(values, 6, 4).toInt(), 20);
    QQuickItem *box = find(page, QStringLiteral("costBasis_2"));
    // The point lies 8 pixels from the left edge at half height, on the box and not on its label.
    // mapToScene() turns it into window coordinates, which mouseClick() expects.
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier,
                      box->mapToScene(QPointF(8, box->height() / 2)).toPoint());
    // Checked before leave(): the basis goes to the store with the click, not with the page's
    // save.
    QTRY_COMPARE(StoreFixture::value(QStringLiteral("zylbddanalyse"), QStringLiteral("financementCheckBox"), idAnalyse).toInt(), 2);
    leave();
    QCOMPARE(StoreFixture::scalar(QStringLiteral("SELECT %1 FROM zylbddperteeffortgravite WHERE analyse_id = ? AND %2 = 'G1'")
                                      .arg(StoreFixture::q(QStringLiteral("incertitudePerte")), StoreFixture::q(QStringLiteral("index"))),
                                  {idAnalyse}).toInt(), 150);
    QCOMPARE(StoreFixture::scalar(QStringLiteral("SELECT %1 FROM zylbddperteeffortgravite WHERE analyse_id = ? AND %2 = 'G5'")
                                      .arg(StoreFixture::q(QStringLiteral("incertitudeEffort")), StoreFixture::q(QStringLiteral("index"))),
                                  {idAnalyse}).toInt(), 20);
}

void TestScalePages::financingTitleStoredOnLeaving()
{
    QQuickItem *page = open(scales + "ZylFinancement.qml");
    QVERIFY(page);
    QObject *perte = modelOf(page, "perte");
    const int id = cell(perte, 0, 1).toInt();
    find(page, QStringLiteral("perteGroup_1"))->setProperty("opened", true);
    // The line is looked for inside its own group, so that a line of the same name in another
    // group cannot be taken.
    QQuickItem *line = find(find(page, QStringLiteral("perteGroup_1")), QStringLiteral("financementLine_1"));
    QVERIFY(line);
    type(find(line, QStringLiteral("titleInput")), QStringLiteral("Faible perte"));
    leave();
    QCOMPARE(stored(QStringLiteral("zylbddechelleperte"), QStringLiteral("titles"), id).toString(),
             QStringLiteral("Faible perte"));
}

void TestScalePages::valuesPageShowsTheTableTheFinancingReads_data()
{
    QTest::addColumn<int>("basis");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("note");
    // Basis and table are numbered differently: basis 0 shows table 1, basis 1 shows table 0, and
    // only 2 is the same in both. With no basis, -1, the page opens on table 0 and says that none
    // is used.
    QTest::newRow("systems") << 0 << 1 << "Le financement utilise les valeurs par système.";
    QTest::newRow("dangers") << 1 << 0 << "Le financement utilise les valeurs par danger.";
    QTest::newRow("gravity classes") << 2 << 2 << "Le financement utilise les valeurs par niveau de gravité.";
    QTest::newRow("none") << -1 << 0
                          << "Aucune base de coût n'est choisie : le financement n'utilise aucune de ces valeurs.";
}

// The values page opens on the table that the cost computation reads for the
// chosen basis, follows a change of basis, and says so when another is shown.
void TestScalePages::valuesPageShowsTheTableTheFinancingReads()
{
    QFETCH(int, basis);
    QFETCH(int, kind);
    QFETCH(QString, note);
    // Stored before the page opens, since the first table is chosen from the basis found then.
    StoreFixture::scalar(QStringLiteral("UPDATE zylbddanalyse SET %1 = ? WHERE id = ?")
                             .arg(StoreFixture::q(QStringLiteral("financementCheckBox"))),
                         {basis, idAnalyse});
    QQuickItem *page = open(scales + "ZylPerteEffort.qml");
    QVERIFY(page);
    QObject *values = modelOf(page, "values");
    QQuickItem *chooser = find(page, QStringLiteral("kindChooser"));
    QQuickItem *noteText = find(page, QStringLiteral("costBasisNote"));
    QTRY_COMPARE(values->property("typeIndex").toInt(), kind);
    QCOMPARE(chooser->property("currentIndex").toInt(), kind);
    QCOMPARE(noteText->property("text").toString(), note);

    // Another basis: the table follows it.
    const int other = basis == 1 ? 0 : 1;
    const int otherKind = other == 1 ? 0 : 1;
    QQuickItem *box = find(page, QStringLiteral("costBasis_%1").arg(other));
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier,
                      box->mapToScene(QPointF(8, box->height() / 2)).toPoint());
    QTRY_COMPARE(values->property("typeIndex").toInt(), otherKind);
    QCOMPARE(chooser->property("currentIndex").toInt(), otherKind);
    const QString used = other == 1 ? QStringLiteral("Le financement utilise les valeurs par danger.")
                                    : QStringLiteral("Le financement utilise les valeurs par système.");
    QCOMPARE(noteText->property("text").toString(), used);
    QCOMPARE(StoreFixture::value(QStringLiteral("zylbddanalyse"), QStringLiteral("financementCheckBox"), idAnalyse).toInt(),
             other);

    // A table the financing does not read can still be shown: the page says so.
    chooser->setProperty("currentIndex", 2);
    QTRY_COMPARE(values->property("typeIndex").toInt(), 2);
    // The extra sentence follows the note about the basis; choosing a table to look at does not
    // change the basis itself.
    QCOMPARE(noteText->property("text").toString(), used + QStringLiteral(" Le tableau affiché n'est pas utilisé."));
}

// A basis clicked that the store refuses (the user's rights taken back, here a
// trigger): the boxes show the stored basis again, not the one clicked.
void TestScalePages::refusedBasisShowsTheStoredOne()
{
    QQuickItem *page = open(scales + "ZylPerteEffort.qml");
    QVERIFY(page);
    QQuickItem *systems = find(page, QStringLiteral("costBasis_0"));
    QQuickItem *dangers = find(page, QStringLiteral("costBasis_1"));
    // A new analysis uses the systems as its basis, stored as 0.
    QVERIFY(systems->property("checked").toBool());
    // Held in a named variable so that it lasts through the click and the checks after it.
    const ZylRefusedUpdates refused(QStringLiteral("zylbddanalyse"));
    QVERIFY(refused.isOk());
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier,
                      dangers->mapToScene(QPointF(8, dangers->height() / 2)).toPoint());
    QTRY_VERIFY(systems->property("checked").toBool());
    QVERIFY(!dangers->property("checked").toBool());
    QCOMPARE(StoreFixture::value(QStringLiteral("zylbddanalyse"), QStringLiteral("financementCheckBox"), idAnalyse).toInt(),
             0);
}

// A page shown in a window of its own (from the map or the scenario pages):
// closing the window is leaving the page, and a failed save asks first.
void TestScalePages::closingAPageWindowAfterAFailedSaveAsks()
{
    ZylSpreadSheet sheet;
    sheet.showSubQmlWindow(scales + "ZylCriticite.qml");
    QWidget *window = nullptr;
    // showSubQmlWindow() is not asked for the window, so it is found as the child widget of the
    // sheet that is a window itself.
    for (QWidget *child : sheet.findChildren<QWidget *>()) {
        if (child->isWindow())
            window = child;
    }
    QVERIFY(window);
    QQuickItem *page = nullptr;
    // The page is drawn by a QQuickView, which is a QWindow and not a widget, so it is searched
    // among all windows. Here the page is the view's root object, without the Loader that open()
    // puts around it.
    for (QWindow *w : QGuiApplication::allWindows()) {
        auto *quick = qobject_cast<QQuickView *>(w);
        if (quick && quick->rootObject() && quick->rootObject()->objectName() == QLatin1String("criticitePage"))
            page = quick->rootObject();
    }
    QVERIFY(page);
    auto *criticite = qobject_cast<ZylTableModel *>(modelOf(page, "criticite"));
    const int id = criticite->getCellText(0, 0).toInt();
    // Edits the model directly; what matters here is that the page has something to save when its
    // window closes.
    criticite->setCellText(3, 0, QStringLiteral("Rien à faire"));
    const QString table = QStringLiteral("zylbddechellecriticite");
    refuseWrites(table);
    leaveAnyway = false;
    // The save fails and the answer is to stay, so close() is refused and returns false.
    QVERIFY(!window->close());
    QCOMPARE(questions, 1);
    QVERIFY(window->isVisible()); // the user stays, with the edit
    QCOMPARE(criticite->getCellText(3, 0).toString(), QStringLiteral("Rien à faire"));

    refuseWrites(table, false);
    // The pointer becomes null when the window is deleted, which shows that a closed page window
    // is destroyed and not just hidden.
    QPointer<QWidget> closing = window;
    QVERIFY(window->close());
    // Still one question: with writes allowed again the save succeeds, and nothing is asked.
    QCOMPARE(questions, 1);
    QTRY_VERIFY(closing.isNull());
    QCOMPARE(stored(table, QStringLiteral("title"), id).toString(), QStringLiteral("Rien à faire"));
}

// The user's write right taken by another session, or the analysis deleted,
// while a page holds his edit: leaving it asks, naming why the save was
// refused, every time, and nothing says it before the question. Left all
// the same, the page goes without a word after it over the next page.
void TestScalePages::leavingAfterTheRightsAreTakenAsksWhy_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<bool>("leaveAnyway");
    // The values page shows the values by gravity class, which a new analysis has.
    const QList<std::tuple<const char *, const char *, const char *, int>> pages{
        {"gravity", "ZylGravite.qml", "gravite", 4}, {"loss and effort values", "ZylPerteEffort.qml", "values", 6}};
    for (const auto &page : pages) {
        for (const bool deleted : {false, true}) {
            for (const bool leaveAnyway : {false, true}) {
                // Two pages, two ways to lose the analysis and two answers make eight rows, named
                // for example "gravity, rights taken, stays".
                const QString row = QStringLiteral("%1, %2, %3")
                                        .arg(QLatin1String(std::get<0>(page)),
                                             deleted ? QStringLiteral("analysis deleted") : QStringLiteral("rights taken"),
                                             leaveAnyway ? QStringLiteral("left anyway") : QStringLiteral("stays"));
                QTest::newRow(qPrintable(row)) << scales + QLatin1String(std::get<1>(page))
                                               << QString::fromLatin1(std::get<2>(page)) << std::get<3>(page)
                                               << deleted << leaveAnyway;
            }
        }
    }
}

void TestScalePages::leavingAfterTheRightsAreTakenAsksWhy()
{
    QFETCH(QString, page);
    QFETCH(QString, model);
    QFETCH(int, column);
    QFETCH(bool, deleted);
    // Hides the member of the same name, so the answer installed below uses the row's value and
    // not the one from init().
    QFETCH(bool, leaveAnyway);
    QQuickItem *item = open(page);
    QVERIFY(item);
    auto *table = qobject_cast<ZylTableModel *>(modelOf(item, model.toLatin1().constData()));
    QVERIFY(table);
    if (model == QLatin1String("values")) {
        find(item, QStringLiteral("kindChooser"))->setProperty("currentIndex", 2);
        QTRY_COMPARE(table->property("typeIndex").toInt(), 2);
    }
    QVERIFY(table->rowCount() > 0);
    table->setCellText(column, 0, QStringLiteral("7"));
    // Comes after the edit, which has to be made while the user may still write. Only the save
    // meets the loss.
    QVERIFY(deleted ? removeOpenAnalyse(false) : takeWriteRightsAsAnotherSession(idAnalyse));
    QStringList asked;
    ZylPageLeave::setAnswerForTests([&asked, leaveAnyway](const QString &question) {
        asked << question;
        return leaveAnyway;
    });
    // The answer refers to the local list, so it must be replaced before that list is gone. The
    // guard is declared later and therefore runs first, also when a check fails. cleanup() may
    // then leave the page once more and gets a plain yes.
    const auto answerBack = qScopeGuard([] { ZylPageLeave::setAnswerForTests([](const QString &) { return true; }); });
    // Listens from here on, through the leaving and the destruction of the page, for messages
    // besides the question.
    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);

    // Called directly and not through leave(), because the result is what is tested: true lets the
    // page go, false keeps it.
    QCOMPARE(ZylPageLeave::leaveQmlPage(item), leaveAnyway);
    if (leaveAnyway) {
        view.reset(); // the page goes, its models with it
    } else {
        // A second try asks again: a refusal is not remembered as an answer, and the edit is still
        // there to be saved.
        QVERIFY(!ZylPageLeave::leaveQmlPage(item));
        QCOMPARE(table->getCellText(column, 0).toString(), QStringLiteral("7"));
    }
    QCOMPARE(asked.size(), leaveAnyway ? 1 : 2);
    const QString reason = deleted ? QStringLiteral("une autre session a supprimé cette analyse") : rightsTakenReason();
    for (const QString &question : qAsConst(asked))
        QVERIFY2(question.contains(QStringLiteral(" n'a pas pu être enregistrée : ") + reason), qPrintable(question));
    QCOMPARE(told.count(), 0);
}

// A page shown in a window of its own (from the map or the scenario pages)
// takes what is typed into a clicked cell, as it does in the main window.
void TestScalePages::cellOfAPageWindowTakesWhatIsTyped()
{
    // This window does not pass through open(), which sets the editable property, so editing is
    // switched on through the static setter. The sheet is declared after the guard and so is
    // destroyed before editing is switched off.
    ZylContentScale::setEditable(true);
    const auto readOnlyAgain = qScopeGuard([] { ZylContentScale::setEditable(false); });
    ZylSpreadSheet sheet;
    sheet.showSubQmlWindow(scales + "ZylCriticite.qml");
    QQuickView *pageView = nullptr;
    for (QWindow *w : QGuiApplication::allWindows()) {
        auto *quick = qobject_cast<QQuickView *>(w);
        if (quick && quick->rootObject() && quick->rootObject()->objectName() == QLatin1String("criticitePage"))
            pageView = quick;
    }
    QVERIFY(pageView);
    QVERIFY(QTest::qWaitForWindowExposed(pageView));
    auto *criticite = qobject_cast<ZylTableModel *>(modelOf(pageView->rootObject(), "criticite"));
    QQuickItem *input = nullptr;
    // The cell may not exist until the view has drawn it, so the lookup is repeated. Early tries
    // give null, which the nested find() accepts.
    QTRY_VERIFY((input = find(find(pageView->rootObject(), QStringLiteral("cell_0_3")), QStringLiteral("cellInput"))));
    QTRY_VERIFY(input->isVisible() && input->height() > 0);
    QVERIFY(!input->property("readOnly").toBool());

    // A click activates the window it falls in; simulated clicks do not.
    pageView->requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), static_cast<QWindow *>(pageView));
    // A real click, 4 pixels inside the input, and not forceActiveFocus(): that a click gives the
    // cell the focus is part of what is tested.
    QTest::mouseClick(pageView, Qt::LeftButton, Qt::NoModifier,
                      input->mapToScene(QPointF(4, input->height() / 2)).toPoint());
    QTRY_VERIFY(input->hasActiveFocus());
    QTest::keyClick(pageView, Qt::Key_A, Qt::ControlModifier);
    for (const char key : {'R', 'i', 'e', 'n'})
        QTest::keyClick(pageView, key);
    // Return ends the edit and writes it to the model; the other key tests end theirs by moving
    // the focus.
    QTest::keyClick(pageView, Qt::Key_Return);
    QCOMPARE(input->property("text").toString(), QStringLiteral("Rien"));
    QCOMPARE(criticite->getCellText(3, 0).toString(), QStringLiteral("Rien"));
}

// The application object has to support widgets, since ZylSpreadSheet opens its pages in widget
// windows.
QTEST_MAIN(TestScalePages)
#include "tst_scale_pages.moc"
