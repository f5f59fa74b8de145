/*
 * Drives the cost view through its weight delegate, header sliders and controllers, and checks
 * what reaches the store, the tables and the user. init() builds one scenario worth 100, shared by
 * "A 1" and "A 2" at 25 each and "P 1" at 50, then makes the view; its tables get their rows from
 * a recompute(). An accepted weight or setting is written to the store, then the singleton
 * recomputes and its signal refreshes the pages and the radar. Another session is played by a
 * direct write to the store or by a second controller, after the side under test has read its
 * values. The callback given to ZylOtherSessionPrompt::setAsk() answers the conflict question in
 * place of a person.
 */
#include "../support/ZylAnalyseGone.h"
#include "../support/ZylRefusedUpdates.h"
#include "CostFixture.h"
#include "ZylAnalyseFinancement2Model.h"
#include "ZylBaseTableWidget.h"
#include "ZylBddFichesManager.h"
#include "ZylBddSql.h"
#include "ZylBddStatus.h"
#include "ZylStoreTestDatabase.h"
#include "ZylFinancementCoutCalculSingleton.h"
#include "ZylFinancementCoutController.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylFinancementCoutDelegate.h"
#include "ZylFinancementCoutRisqueSpreadsheet.h"
#include "ZylFinancementCoutSecuSpreadsheet.h"
#include "ZylFinancementCoutView.h"
#include "ZylFicheKind.h"
#include "ZylGestionFichesStore.h"
#include "ZylQmlRegistration.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <memory>

namespace {

using Page = ZylFinancementCoutSpreadsheet;

QStringList rowTexts(ZylBaseTableWidget *table, int row)
{
    QStringList texts;
    for (int c = 0; c < Page::ColumnCount; ++c)
        texts << table->cellText(row, c);
    return texts;
}

// Rows are looked up by label each time, because a recompute may refill the table. The result is
// -1 when no row carries the label, which one test expects after a sheet was deleted.
int rowOf(ZylBaseTableWidget *table, const QString &label)
{
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->cellText(r, Page::LabelColumn) == label)
            return r;
    }
    return -1;
}

// Finds an item of the header's QML by its object name. The result is null both when the QML did
// not load, as there is then no root object, and when no item has that name.
QObject *slider(Page *page, const char *name)
{
    QQuickItem *root = page->header()->rootObject();
    return root ? root->findChild<QObject *>(QLatin1String(name)) : nullptr;
}

// The slider's value is read as a double and rounded before it is compared. A slider that was not
// found gives -1, so the comparison fails without a null pointer being followed.
int sliderValue(Page *page, const char *name)
{
    QObject *s = slider(page, name);
    return s ? qRound(s->property("value").toDouble()) : -1;
}

int analyseSetting(const char *column, int idAnalyse)
{
    return StoreFixture::value(QStringLiteral("zylbddanalyse"), QLatin1String(column), idAnalyse).toInt();
}

} // namespace

// The cost view: its two tables, the weight edit through the delegate, and
// the headers' settings.
class TestCostView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tablesShowTheRecords();
    void weightTypedInTheTableReachesStorePagesAndRadars();
    void sameWeightAgainChangesNothing();
    void weightEditorTakesDecimalPointNumbersFromZero_data();
    void weightEditorTakesDecimalPointNumbersFromZero();
    void weightOfAnotherAnalysisIsRefused();
    void weightsAProjectFileCannotKeepAreRefused();
    void controllerWritesAndRecomputesOnlyOnChange_data();
    void controllerWritesAndRecomputesOnlyOnChange();
    void controllersOfTwoSessions_data();
    void controllersOfTwoSessions();
    void weightsOfTwoSessions_data();
    void weightsOfTwoSessions();
    void settingNotWritten_data();
    void settingNotWritten();
    void weightNotWritten_data();
    void weightNotWritten();
    void eachRequestShowsTheSettingsOfTheCurrentAnalysis();
    void escapeClosesTheViewButFirstACellEdit();

private:
    // Types a weight into the row of the label on the risk-reduction page.
    void typeWeight(const QString &label, const QString &text);

    std::unique_ptr<CostFixture> db;
    std::unique_ptr<ZylFinancementCoutView> view;
    int scenario = -1;
    int action1 = -1;
    int action2 = -1;
};

// The QML types are registered once, before the first view is made, because a view loads the QML
// of its headers while it is built.
void TestCostView::initTestCase()
{
    ZYL_SKIP_WITHOUT_WANTED_SERVER();
    zylRegisterQmlTypes();
}

void TestCostView::init()
{
    db = std::make_unique<CostFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    QVERIFY(db->buildCostAnalyse(0, 50) >= 0);
    scenario = db->costScenario("S1", "D1", 3, 3, 0);
    action1 = db->sheet(CostFixture::ReducRisque, "Action 1", 1, 0);
    action2 = db->sheet(CostFixture::ReducRisque, "Action 2", 1, 1);
    QVERIFY(CostFixture::link(CostFixture::ReducRisque, scenario, action1));
    QVERIFY(CostFixture::link(CostFixture::ReducRisque, scenario, action2));
    QVERIFY(CostFixture::link(CostFixture::ParamSecu, scenario, db->sheet(CostFixture::ParamSecu, "Paramètre 1")));
    view = std::make_unique<ZylFinancementCoutView>();
    QVERIFY(view->risquePage()->header()->rootObject());
    QVERIFY(view->secuPage()->header()->rootObject());
}

// The view goes first, while the store it works on is still open.
void TestCostView::cleanup()
{
    view.reset();
    db.reset();
}

// Plays the steps of a table edit on the delegate itself: create the editor, load the cell,
// replace the text, commit. No window or focus is needed. A failed QVERIFY returns from this
// helper alone; the calling test is marked as failed but goes on.
void TestCostView::typeWeight(const QString &label, const QString &text)
{
    ZylBaseTableWidget *table = view->risquePage()->getTable();
    const int row = rowOf(table, label);
    QVERIFY(row >= 0);
    const QModelIndex index = table->model()->index(row, Page::PoidsColumn);
    auto *delegate = qobject_cast<ZylFinancementCoutDelegate *>(table->itemDelegate());
    QVERIFY(delegate);
    std::unique_ptr<QWidget> editor(delegate->createEditor(table->viewport(), QStyleOptionViewItem(), index));
    auto *line = qobject_cast<QLineEdit *>(editor.get());
    QVERIFY(line);
    delegate->setEditorData(line, index);
    // setText() does not enforce the validator, so the text arrives at setModelData() exactly as
    // given.
    line->setText(text);
    delegate->setModelData(line, table->model(), index);
}

void TestCostView::tablesShowTheRecords()
{
    QVERIFY(CostFixture::setSettings(-1, 50)); // every cost 0
    ZylFinancementCoutCalculSingleton::instance()->recompute();
    ZylBaseTableWidget *risque = view->risquePage()->getTable();
    ZylBaseTableWidget *secu = view->secuPage()->getTable();
    QCOMPARE(risque->rowCount(), 2);
    QCOMPARE(rowTexts(risque, 0), (QStringList{QString::number(action1), "A 1", "0.00", "1", "1.00", "0.00"}));
    QCOMPARE(secu->rowCount(), 1);
    QCOMPARE(risque->cellText(0, Page::UnitCostColumn), QStringLiteral("0.00"));

    QVERIFY(CostFixture::setSettings(0, 50));
    ZylFinancementCoutCalculSingleton::instance()->recompute();
    QCOMPARE(rowTexts(risque, 1), (QStringList{QString::number(action2), "A 2", "25.00", "1", "1.00", "25.00"}));
    // mid(1) leaves out the id, which init() does not keep for the parameter. Half of the 100 goes
    // to this lone sheet, the other half to the two actions.
    QCOMPARE(rowTexts(secu, 0).mid(1), (QStringList{"P 1", "50.00", "1", "1.00", "50.00"}));
    for (ZylBaseTableWidget *table : {risque, secu}) {
        QStringList headers;
        for (int c = 0; c < Page::ColumnCount; ++c)
            headers << table->horizontalHeaderItem(c)->text();
        QCOMPARE(headers, (QStringList{"id", "Paramètres", "Coût total", "Nombre", "Poids", "Coût unitaire"}));
        QVERIFY(table->isColumnHidden(Page::IdColumn));
        QCOMPARE(table->item(0, Page::PoidsColumn)->flags() & Qt::ItemIsEditable, Qt::ItemIsEditable);
        QCOMPARE(table->item(0, Page::CostColumn)->flags() & Qt::ItemIsEditable, Qt::ItemFlags());
    }
}

void TestCostView::weightTypedInTheTableReachesStorePagesAndRadars()
{
    ZylAnalyseFinancement2Model radar; // recomputes: both pages are filled
    QCOMPARE(view->risquePage()->getTable()->rowCount(), 2);
    // The spies come after the radar, whose construction already recomputes. Counted from here,
    // one typed weight has to cause exactly one recompute and one refresh of the radar.
    QSignalSpy done(ZylFinancementCoutCalculSingleton::instance(), &ZylFinancementCoutCalculSingleton::recomputeDone);
    QSignalSpy radarDone(&radar, &ZylAnalyseFinancement2Model::financement2RecomputeDone);

    typeWeight("A 1", "2");
    QCOMPARE(done.count(), 1);
    QCOMPARE(radarDone.count(), 1);
    QCOMPARE(CostFixture::poids(CostFixture::ReducRisque, action1), 2.0);
    ZylBaseTableWidget *table = view->risquePage()->getTable();
    // Two thirds of their common total of 50.
    QCOMPARE(rowTexts(table, rowOf(table, "A 1")).mid(1, 4), (QStringList{"A 1", "33.33", "1", "2.00"}));
    // The weighted costs are 25 x 2 = 50 and 25 x 1 = 25; scaled from 75 back to 50 they give
    // 33.33 and 16.67. The parameter keeps its 50, because each list is weighted by itself.
    QCOMPARE(table->cellText(rowOf(table, "A 2"), Page::CostColumn), QStringLiteral("16.67"));
    QCOMPARE(view->secuPage()->getTable()->cellText(0, Page::CostColumn), QStringLiteral("50.00"));
    const QVariantList nominal =
        radar.coutTotalReducRisqueRadarChart().value("datasets").toList().first().toMap().value("data").toList();
    QCOMPARE(nominal.size(), 2);
    QVERIFY(qAbs(nominal.at(0).toDouble() - 100.0 / 3) < 1e-3);
}

// Committing the weight that is already stored must start no recompute. The first recompute() is
// needed to give the table its rows, and the spy is created after it so as not to count it.
void TestCostView::sameWeightAgainChangesNothing()
{
    ZylFinancementCoutCalculSingleton::instance()->recompute();
    QSignalSpy done(ZylFinancementCoutCalculSingleton::instance(), &ZylFinancementCoutCalculSingleton::recomputeDone);
    typeWeight("A 1", "1.00");
    QCOMPARE(done.count(), 0);
}

void TestCostView::weightEditorTakesDecimalPointNumbersFromZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("decimal point") << "1.5" << true;
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("decimal comma") << "1,5" << false;
    QTest::newRow("negative") << "-1" << false;
    // A project file keeps the whole part of a weight in 16 bits.
    QTest::newRow("largest a project file keeps") << "32767.99" << true;
    QTest::newRow("past what a project file keeps") << "32768" << false;
}

void TestCostView::weightEditorTakesDecimalPointNumbersFromZero()
{
    QFETCH(QString, text);
    QFETCH(bool, acceptable);
    ZylFinancementCoutDelegate delegate;
    // Declared before the editor, so destroyed after it. The other way round, the table would
    // delete the editor as a child of its viewport and the unique_ptr would delete it a second
    // time.
    QTableWidget table(1, Page::ColumnCount);
    std::unique_ptr<QWidget> editor(
        delegate.createEditor(table.viewport(), QStyleOptionViewItem(), table.model()->index(0, Page::PoidsColumn)));
    auto *line = qobject_cast<QLineEdit *>(editor.get());
    QVERIFY(line && line->validator());
    int position = 0;
    QCOMPARE(line->validator()->validate(text, position) == QValidator::Acceptable, acceptable);
}

// createAnalyse() leaves the new analysis current, and a sheet of the first one can then not be
// written by its id. The same call succeeds once the first is current again, which shows that the
// analysis and not the value caused the refusal.
void TestCostView::weightOfAnotherAnalysisIsRefused()
{
    const int first = db->analyse();
    db->createAnalyse(QStringLiteral("Autre"));
    QVERIFY(!ZylBddFichesManager::setPoidsReducRisque(action1, 5.0));
    QCOMPARE(CostFixture::poids(CostFixture::ReducRisque, action1), 1.0);
    db->setCurrent(first);
    QVERIFY(ZylBddFichesManager::setPoidsReducRisque(action1, 5.0));
    QCOMPARE(CostFixture::poids(CostFixture::ReducRisque, action1), 5.0);
}

// The export would give them back as other numbers (40000 as -25536).
void TestCostView::weightsAProjectFileCannotKeepAreRefused()
{
    // -32768 is refused too, although a signed 16-bit number could hold it. NaN is in the list
    // because ordered comparisons with it are false, so a check for "too large or too small" would
    // let it through.
    for (double poids : {32768.0, 40000.0, 1e308, -32768.0, std::nan("")}) {
        QVERIFY2(!ZylBddFichesManager::setPoidsReducRisque(action1, poids), qPrintable(QString::number(poids)));
        QCOMPARE(CostFixture::poids(CostFixture::ReducRisque, action1), 1.0);
    }
    QVERIFY(ZylBddFichesManager::setPoidsReducRisque(action1, 32767.5));
    QCOMPARE(CostFixture::poids(CostFixture::ReducRisque, action1), 32767.5);
}

void TestCostView::controllerWritesAndRecomputesOnlyOnChange_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QByteArray>("column");
    QTest::addColumn<QString>("named"); // in the question over another session's value
    QTest::newRow("risk uncertainty") << QByteArray("incertitudeRisques") << QByteArray("incertitudeReducRisque")
                                      << "l'incertitude (%) des fiches de réduction des risques";
    QTest::newRow("ratio") << QByteArray("ratioScenarRisques") << QByteArray("ratioScenarRisques")
                           << "le ratio Actions/Paramètres (%)";
    QTest::newRow("parameter uncertainty") << QByteArray("incertitudeSecus") << QByteArray("incertitudeParamSecu")
                                           << "l'incertitude (%) des fiches de paramètres de sécurité";
}

void TestCostView::controllerWritesAndRecomputesOnlyOnChange()
{
    QFETCH(QByteArray, property);
    QFETCH(QByteArray, column);
    QFETCH(QString, named);
    const int id = db->analyse();
    ZylFinancementCoutController controller;
    const int held = controller.property(property).toInt();
    QCOMPARE(held, analyseSetting(column, id));
    // Changed behind the controller's back: writing the held value must not touch it.
    QVERIFY(ZylBddSql::run(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                               .arg(StoreFixture::q("zylbddanalyse"), StoreFixture::q(column), StoreFixture::q("id")),
                           {held + 7, id}));
    QSignalSpy done(ZylFinancementCoutCalculSingleton::instance(), &ZylFinancementCoutCalculSingleton::recomputeDone);
    // setProperty() returns false for a name the class does not declare, so this catches a
    // misspelt property, not a refused write. The new value equals the one the controller holds,
    // so the stored held + 7 is left alone.
    QVERIFY(controller.setProperty(property, held));
    QCOMPARE(done.count(), 0);
    QCOMPARE(analyseSetting(column, id), held + 7);

    // Another session's value under the controller's own change: the user
    // is asked, and here keeps his.
    int asked = 0;
    QString question;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &text) {
        ++asked;
        question = text;
        return ZylOtherSessionPrompt::Choice::KeepMine;
    });
    // The store has held + 7 where the controller read held, so writing 42 meets a foreign value
    // and raises the question. KeepMine then puts 42 over it.
    QVERIFY(controller.setProperty(property, 42));
    // Taken away before the checks that follow: a failing one returns at once, and the callback
    // refers to locals of this function.
    ZylOtherSessionPrompt::setAsk({});
    QCOMPARE(asked, 1);
    QVERIFY2(question.endsWith(QStringLiteral("\n\nModifié des deux côtés : %1.").arg(named)), qPrintable(question));
    QCOMPARE(done.count(), 1);
    QCOMPARE(analyseSetting(column, id), 42);
    QCOMPARE(controller.property(property).toInt(), 42);
}

// Two people's cost views on one analysis: A changes a setting, then B, who
// read the settings before, changes one. Different settings are both kept;
// the same one asks B. Successive changes of one view never ask.
void TestCostView::controllersOfTwoSessions_data()
{
    QTest::addColumn<QByteArray>("bProperty"); // A changes the ratio
    QTest::addColumn<int>("bValue");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("ratio");            // stored afterwards
    QTest::addColumn<int>("bShows");           // B's ratio afterwards
    const int cancel = int(ZylOtherSessionPrompt::Choice::Cancel);
    const int keep = int(ZylOtherSessionPrompt::Choice::KeepMine);
    const int reload = int(ZylOtherSessionPrompt::Choice::Reload);
    // B writes a column that A left alone, so nothing is asked. B's ratio still shows the 50 it
    // read, since writing one setting does not reread the others.
    QTest::newRow("different settings") << QByteArray("incertitudeSecus") << 33 << cancel << 0 << 61 << 50;
    QTest::newRow("same setting, same value") << QByteArray("ratioScenarRisques") << 61 << cancel << 0 << 61 << 61;
    // B wants 72 where A stored 61. Cancel leaves 61 stored and puts B back to its 50, keep mine
    // stores 72, and reload makes B show the stored 61.
    QTest::newRow("same setting, cancel") << QByteArray("ratioScenarRisques") << 72 << cancel << 1 << 61 << 50;
    QTest::newRow("same setting, keep mine") << QByteArray("ratioScenarRisques") << 72 << keep << 1 << 72 << 72;
    QTest::newRow("same setting, reload") << QByteArray("ratioScenarRisques") << 72 << reload << 1 << 61 << 61;
}

void TestCostView::controllersOfTwoSessions()
{
    QFETCH(QByteArray, bProperty);
    QFETCH(int, bValue);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(int, ratio);
    QFETCH(int, bShows);
    const int id = db->analyse();
    QVERIFY(CostFixture::setSettings(0, 50));
    int asked = 0;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &) {
        ++asked;
        return ZylOtherSessionPrompt::Choice(answer);
    });
    ZylFinancementCoutController a;
    ZylFinancementCoutController b;
    QVERIFY(a.setProperty("ratioScenarRisques", 55));
    // This second change meets the 55 that A itself wrote. It has to be compared with that value
    // and not with the 50 read at the start, or A would be asked about its own change.
    QVERIFY(a.setProperty("ratioScenarRisques", 61));
    QVERIFY(b.setProperty(bProperty, bValue));
    ZylOtherSessionPrompt::setAsk({});
    QCOMPARE(asked, questions);
    QCOMPARE(analyseSetting("ratioScenarRisques", id), ratio);
    QCOMPARE(b.ratioScenarRisques(), bShows);
    if (bProperty == "incertitudeSecus")
        QCOMPARE(analyseSetting("incertitudeParamSecu", id), bValue);
}

// Two people's cost views on one analysis: B's view shows the weights, then
// A changes a sheet, then B types the weight of "A 1". Another sheet's weight,
// or another field of the same sheet, asks nothing; the same weight asks
// B. B's next edit of his own weight never asks.
void TestCostView::weightsOfTwoSessions_data()
{
    QTest::addColumn<int>("aChange"); // 0: weight of A 2, 1: remarks of A 1, 2: weight of A 1 (3)
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<double>("stored"); // A 1's weight afterwards
    const int cancel = int(ZylOtherSessionPrompt::Choice::Cancel);
    const int keep = int(ZylOtherSessionPrompt::Choice::KeepMine);
    const int reload = int(ZylOtherSessionPrompt::Choice::Reload);
    // The answer is not used in the two rows without a question. Were the question asked all the
    // same, the count would give it away.
    QTest::newRow("other sheet's weight") << 0 << cancel << 0 << 2.0;
    QTest::newRow("same sheet's remarks") << 1 << cancel << 0 << 2.0;
    QTest::newRow("same weight, keep mine") << 2 << keep << 1 << 2.0;
    QTest::newRow("same weight, reload") << 2 << reload << 1 << 3.0;
    QTest::newRow("same weight, cancel") << 2 << cancel << 1 << 3.0;
}

void TestCostView::weightsOfTwoSessions()
{
    QFETCH(int, aChange);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(double, stored);
    // Fills B's page with the weights of 1. Nothing recomputes after A's change below, so the page
    // is out of date when B types.
    ZylFinancementCoutCalculSingleton::instance()->recompute();
    const QString entries = QStringLiteral("zylbddgestionfichereducrisque");
    const auto revision = [&](int sheet) {
        return StoreFixture::value(entries, QStringLiteral("revision"), sheet).toLongLong();
    };
    switch (aChange) {
    case 0: QVERIFY(ZylBddFichesManager::setPoidsReducRisque(action2, 3.0)); break;
    case 1: // as the sheets management page writes a row
        // Raises the sheet's revision without touching its weight. As no question is expected, a
        // newer revision alone is no conflict: the weight itself has to differ from the one B saw.
        // COALESCE lets a null revision count as 0.
        QVERIFY(ZylBddSql::run(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = COALESCE(%3, 0) + 1 WHERE %4 = ?")
                                   .arg(StoreFixture::q(entries), StoreFixture::q("remarques"),
                                        StoreFixture::q("revision"), StoreFixture::q("id")),
                               {QStringLiteral("revue"), action1}));
        break;
    default: QVERIFY(ZylBddFichesManager::setPoidsReducRisque(action1, 3.0));
    }
    int asked = 0;
    QString question;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &text) {
        ++asked;
        question = text;
        return ZylOtherSessionPrompt::Choice(answer);
    });
    // Read after A's change, so that the later comparison measures B's write alone: one more when
    // the 2 is stored, no change when A's 3 stands.
    const qint64 before = revision(action1);
    typeWeight("A 1", "2");
    QCOMPARE(asked, questions);
    if (questions > 0)
        QVERIFY2(question.endsWith(QStringLiteral("\n\nModifié des deux côtés : « A 1 ».")), qPrintable(question));
    QCOMPARE(CostFixture::poids(CostFixture::ReducRisque, action1), stored);
    QCOMPARE(revision(action1), stored == 2.0 ? before + 1 : before);
    ZylBaseTableWidget *table = view->risquePage()->getTable();
    // Cancel leaves the typed weight on the page, unsaved, as typed.
    const bool cancelled = questions > 0 && answer == int(ZylOtherSessionPrompt::Choice::Cancel);
    // A weight that was written or reloaded is shown with two decimals, as 2.00 or 3.00. The plain
    // 2 after a cancel shows that the cell was not filled again from the store.
    QCOMPARE(table->cellText(rowOf(table, "A 1"), Page::PoidsColumn),
             cancelled ? QStringLiteral("2") : QString::number(stored, 'f', 2));
    if (aChange == 0)
        QCOMPARE(CostFixture::poids(CostFixture::ReducRisque, action2), 3.0);

    // The next edit of B's own weight asks nothing; one left typed over A's
    // is over it still, and asks again.
    typeWeight("A 1", "5.25");
    ZylOtherSessionPrompt::setAsk({});
    // The same answer was in force for this edit. After a cancel the page held B's 2 over A's
    // stored 3, so 5.25 was asked about and cancelled again; in the other cases page and store
    // agreed, and 5.25 was written without a question.
    QCOMPARE(asked, cancelled ? questions + 1 : questions);
    QCOMPARE(CostFixture::poids(CostFixture::ReducRisque, action1), cancelled ? 3.0 : 5.25);
    QCOMPARE(table->cellText(rowOf(table, "A 1"), Page::PoidsColumn), QStringLiteral("5.25"));
}

// A ratio moved on the header that the store does not take: refused (the
// user's rights taken back, here a trigger), the header shows the stored 50
// again; over an analysis another session deleted (or replaced by an import),
// the 77 stays shown and the user is told it was not saved.
void TestCostView::settingNotWritten_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("goneTold");
    QTest::newRow("write refused") << "refused" << 50 << 0;
    QTest::newRow("analysis deleted") << "deleted" << 77 << 1;
    QTest::newRow("analysis replaced by an import") << "replaced" << 77 << 1;
}

void TestCostView::settingNotWritten()
{
    QFETCH(QString, cause);
    QFETCH(int, shown);
    QFETCH(int, goneTold);
    QVERIFY(CostFixture::setSettings(0, 50));
    view = std::make_unique<ZylFinancementCoutView>(); // reads the 50
    Page *page = view->risquePage();
    QCOMPARE(sliderValue(page, "ratioSlider"), 50);
    // Held outside the branch, so that the refusal lasts through the slider move below and ends
    // with the test function.
    std::unique_ptr<ZylRefusedUpdates> refused;
    if (cause == QLatin1String("refused")) {
        refused = std::make_unique<ZylRefusedUpdates>(QStringLiteral("zylbddanalyse"));
        QVERIFY(refused->isOk());
    } else {
        QVERIFY(removeOpenAnalyse(cause == QLatin1String("replaced")));
    }
    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    // The header hands the new value to its controller, which tries to write it. The slider is
    // read back afterwards because a refusal has to move it from 77 to 50 again.
    QVERIFY(slider(page, "ratioSlider")->setProperty("value", 77));
    QCOMPARE(sliderValue(page, "ratioSlider"), shown);
    auto *controller = page->header()->rootObject()->property("controller").value<QObject *>();
    QVERIFY(controller);
    // Slider and controller have to agree. If one went back to 50 and the other stayed at 77, the
    // next move would be compared with a value the user does not see.
    QCOMPARE(controller->property("ratioScenarRisques").toInt(), shown);
    QCOMPARE(analyseGoneTold(told), goneTold);
    // The setting is read back in this case alone; in the others the analysis was removed.
    if (cause == QLatin1String("refused"))
        QCOMPARE(analyseSetting("ratioScenarRisques", db->analyse()), 50);
}

// B types a weight for a sheet that another session deleted since B's view
// read it, or in an analysis deleted since: nothing is written, and the
// typed value is never dropped unsaid.
void TestCostView::weightNotWritten_data()
{
    QTest::addColumn<bool>("analyse"); // the whole analysis deleted, not only the sheet
    QTest::newRow("sheet deleted") << false;
    QTest::newRow("analysis deleted") << true;
}

void TestCostView::weightNotWritten()
{
    QFETCH(bool, analyse);
    ZylFinancementCoutCalculSingleton::instance()->recompute();
    ZylBaseTableWidget *table = view->risquePage()->getTable();
    QVERIFY(rowOf(table, "A 2") >= 0);
    if (analyse)
        QVERIFY(removeOpenAnalyse(false));
    else
        QVERIFY(ZylGestionFichesStore::removeEntries(ZylFicheKind::reducRisque(), db->analyse(), {action2}));
    int asked = 0;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &) {
        ++asked;
        return ZylOtherSessionPrompt::Choice::Cancel;
    });
    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    typeWeight("A 2", "4.5");
    ZylOtherSessionPrompt::setAsk({});
    // There is no stored weight left to choose between, so the user gets one message and no
    // question.
    QCOMPARE(asked, 0);
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.first().at(0).value<ZylBddStatus::Problem>(), ZylBddStatus::OthersKept);
    QCOMPARE(analyseGoneTold(told), analyse ? 1 : 0);
    if (analyse) {
        // The view keeps what it showed, the weight typed included.
        QCOMPARE(table->cellText(rowOf(table, "A 2"), Page::PoidsColumn), QStringLiteral("4.5"));
    } else {
        // The sheet and the weight typed for it are named.
        const QString said = told.first().at(1).toString();
        QVERIFY2(said.contains(QStringLiteral("« 4.5 »")) && said.contains(QStringLiteral("« A 2 »")),
                 qPrintable(said));
        // With the analysis still there, the page loses the deleted sheet's row and the typed 4.5
        // with it, which is why the message has to name both.
        QCOMPARE(rowOf(table, "A 2"), -1);
    }
}

void TestCostView::eachRequestShowsTheSettingsOfTheCurrentAnalysis()
{
    const int first = db->analyse();
    // The settings are written past the controllers, so the view learns of them through the
    // request that follows.
    QVERIFY(ZylBddSql::run(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ? WHERE %5 = ?")
                               .arg(StoreFixture::q("zylbddanalyse"), StoreFixture::q("ratioScenarRisques"),
                                    StoreFixture::q("incertitudeReducRisque"), StoreFixture::q("incertitudeParamSecu"),
                                    StoreFixture::q("id")),
                           {30, 10, 20, first}));
    emit view->populateModelsSignal();
    QCOMPARE(sliderValue(view->risquePage(), "ratioSlider"), 30);
    QCOMPARE(sliderValue(view->risquePage(), "incertitudeSlider"), 10);
    QCOMPARE(sliderValue(view->secuPage(), "incertitudeSlider"), 20);

    const int second = db->createAnalyse(QStringLiteral("Autre"));
    QVERIFY(CostFixture::setUncertainties(5, 6));
    emit view->populateModelsSignal();
    QCOMPARE(sliderValue(view->risquePage(), "ratioSlider"), analyseSetting("ratioScenarRisques", second));
    QCOMPARE(sliderValue(view->risquePage(), "incertitudeSlider"), 5);
    QCOMPARE(sliderValue(view->secuPage(), "incertitudeSlider"), 6);
    // Showing the values wrote nothing to either analysis.
    QCOMPARE(analyseSetting("incertitudeReducRisque", second), 5);
    // Showing the second analysis moves sliders that stood at the first one's values. Had such a
    // move been taken for a user's change, the new figures could have ended up in the first
    // analysis.
    QCOMPARE(analyseSetting("ratioScenarRisques", first), 30);

    // A slider moved now writes to the analysis on show.
    slider(view->risquePage(), "ratioSlider")->setProperty("value", 80);
    // The controllers follow the current analysis. One still tied to the analysis of the first
    // request would have put 80 over its 30.
    QCOMPARE(analyseSetting("ratioScenarRisques", second), 80);
    QCOMPARE(analyseSetting("ratioScenarRisques", first), 30);
}

// Escape closes the window as its close button does; a weight being typed
// takes the first Escape, which only ends its edit.
void TestCostView::escapeClosesTheViewButFirstACellEdit()
{
    view->show();
    // Key presses and focusWidget() depend on the window being active, so the test waits for that.
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    ZylFinancementCoutCalculSingleton::instance()->recompute();
    ZylBaseTableWidget *table = view->risquePage()->getTable();
    QVERIFY(table->rowCount() > 0);
    table->setFocus();
    table->edit(table->model()->index(0, Page::PoidsColumn));
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit *>(editor));
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(view->isVisible());
    // The editor may go away only once events are processed, hence the retry. Without the wait,
    // the next Escape could be sent to the editor again and the window would stay open.
    QTRY_VERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!view->isVisible());
}

// The widgets under test need a full QApplication, which QTEST_MAIN creates when the widgets
// module is in use.
QTEST_MAIN(TestCostView)
#include "tst_costview.moc"
