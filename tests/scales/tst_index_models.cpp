#include "StoreFixture.h"

#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddStatus.h"
#include "ZylIndexDangerModel.h"
#include "ZylIndexSystemeModel.h"
#include "ZylOtherSessionPrompt.h"

#include <QtTest>
#include <memory>

namespace {

// The map's headers of a new analysis, and the codes they have.
QStringList headers(bool danger)
{
    return danger ? QStringList{"HS1", "HS2"} : QStringList{"Fct/Ph/Ssyst 1", "Fct/Ph/Ssyst 2"};
}

QStringList defaultCodes(bool danger)
{
    return danger ? QStringList{"HS1_1", "HS2_2"} : QStringList{"FCT_1", "FCT_2"};
}

QString scenarioField(bool danger)
{
    return danger ? QStringLiteral("indexDanger") : QStringLiteral("indexSysteme");
}

std::unique_ptr<ZylIndexModel> indexPage(bool danger)
{
    if (danger)
        return std::make_unique<ZylIndexDangerModel>();
    return std::make_unique<ZylIndexSystemeModel>();
}

ZylGrid storedList(bool danger)
{
    return danger ? ZylBddIndexDangerManager::getIndexDanger() : ZylBddIndexSystemeManager::getIndexSysteme();
}

// What the map's save writes into the lists: the rebuild from its headers.
bool mapSaved(bool danger, const QStringList &texts)
{
    return danger ? ZylBddIndexDangerManager::updateFromCarto(texts) : ZylBddIndexSystemeManager::updateFromCarto(texts);
}

QStringList column(const ZylGrid &grid, int c)
{
    QStringList values;
    for (const ZylGridRow &row : grid)
        values << row.value(c).value().toString();
    return values;
}

// "c0" and "c1" name the codes of a new analysis.
QStringList withDefaults(QStringList codes, bool danger)
{
    for (QString &code : codes) {
        if (code == QLatin1String("c0") || code == QLatin1String("c1"))
            code = defaultCodes(danger).at(code.right(1).toInt());
    }
    return codes;
}

qint64 analyseRevision(int idAnalyse)
{
    return StoreFixture::value(QStringLiteral("zylbddanalyse"), QStringLiteral("revision"), idAnalyse).toLongLong();
}

} // namespace

class TestIndexModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void twoSessionsOnOneIndexList_data();
    void twoSessionsOnOneIndexList();
    void oneSessionsSavesNeverAsk();

private:
    int m_questions = 0;
    QString m_question; // the last one asked
    ZylOtherSessionPrompt::Choice m_answer = ZylOtherSessionPrompt::Choice::Cancel;
};

// Two people on one analysis, each with the index page open (B's opened
// before A's change): A changes a code on his page, or saves the map, which
// rebuilds the list from its headers; then B changes a code and saves or
// closes the page. Different rows are both kept in silence, with the
// scenarios following each one's code; a row the map dropped stays dropped;
// the same row asks B, and B's close writes nothing over A's change and
// says so.
void TestIndexModels::twoSessionsOnOneIndexList_data()
{
    QTest::addColumn<bool>("danger");
    QTest::addColumn<QString>("a"); // "code", "codes" (rows 0 and 1): A's page; "rename", "add", "order", "drop": A's map
    QTest::addColumn<int>("bRow");       // the row whose code B changes
    QTest::addColumn<QString>("bCode");  // to this code
    QTest::addColumn<bool>("close");     // B closes the page rather than saving
    QTest::addColumn<int>("answer");     // B's answer, if asked
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("codes");     // stored afterwards, in list order
    QTest::addColumn<QStringList>("scenarios"); // codes of the scenarios first on rows 0 and 1
    const int cancel = int(ZylOtherSessionPrompt::Choice::Cancel);
    const int keep = int(ZylOtherSessionPrompt::Choice::KeepMine);
    const int reload = int(ZylOtherSessionPrompt::Choice::Reload);
    for (bool danger : {true, false}) {
        auto row = [danger](const char *what) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(danger ? "dangers" : "systems", what)))
                   << danger;
        };
        const QStringList a0c1 = {"A0", "c1"};
        row("different rows") << "code" << 1 << "B1" << false << cancel << 0 << QStringList{"A0", "B1"}
                              << QStringList{"A0", "B1"};
        row("same row, cancel") << "code" << 0 << "B0" << false << cancel << 1 << a0c1 << a0c1;
        row("same row, keep mine") << "code" << 0 << "B0" << false << keep << 1 << QStringList{"B0", "c1"}
                                   << QStringList{"B0", "c1"};
        row("same row, reload") << "code" << 0 << "B0" << false << reload << 1 << a0c1 << a0c1;
        row("close, different rows") << "code" << 1 << "B1" << true << cancel << 0 << QStringList{"A0", "B1"}
                                     << QStringList{"A0", "B1"};
        row("close, same row") << "code" << 0 << "B0" << true << cancel << 0 << a0c1 << a0c1;
        row("map renamed the header") << "rename" << 0 << "B0" << false << cancel << 1 << QStringList{"c0", "c1"}
                                      << QStringList{"c0", "c1"};
        row("map moved the header") << "order" << 0 << "B0" << false << cancel << 1 << QStringList{"c1", "c0"}
                                    << QStringList{"c0", "c1"};
        row("map added a header") << "add" << 0 << "B0" << false << cancel << 0 << QStringList{"B0", "c1", "NOU_U"}
                                  << QStringList{"B0", "c1"};
        row("map dropped another header") << "drop" << 0 << "B0" << false << cancel << 0 << QStringList{"B0"}
                                          << QStringList{"B0", "c1"};
        row("map dropped the header, keep mine") << "drop" << 1 << "B1" << false << keep << 1 << QStringList{"c0", "B1"}
                                                 << QStringList{"c0", "B1"};
        // The codes each page made unique would not be, both kept: asked,
        // and "keep mine" refused, said, as no answer to it.
        row("same code on another row") << "code" << 1 << "A0" << false << cancel << 1 << a0c1 << a0c1;
        row("same code on another row, keep mine") << "code" << 1 << "A0" << false << keep << 1 << a0c1 << a0c1;
        // After "keep mine" the page shows what is stored, A's other row too.
        row("same row, keep mine, A's other row") << "codes" << 0 << "B0" << false << keep << 1
                                                  << QStringList{"B0", "A1"} << QStringList{"B0", "A1"};
    }
}

void TestIndexModels::twoSessionsOnOneIndexList()
{
    QFETCH(bool, danger);
    QFETCH(QString, a);
    QFETCH(int, bRow);
    QFETCH(QString, bCode);
    QFETCH(bool, close);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, scenarios);
    StoreFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int idAnalyse = db.createAnalyse();
    // Saved once, the map places its headers from one.
    const QStringList texts = headers(danger);
    QVERIFY(mapSaved(danger, texts));
    const QStringList before = defaultCodes(danger);
    const int onFirst = StoreFixture::scenario(idAnalyse, {{scenarioField(danger), before.at(0)}}, 0);
    const int onSecond = StoreFixture::scenario(idAnalyse, {{scenarioField(danger), before.at(1)}}, 1);
    m_questions = 0;
    m_answer = ZylOtherSessionPrompt::Choice(answer);
    ZylOtherSessionPrompt::setAsk([this](QWidget *, const QString &question) {
        ++m_questions;
        m_question = question;
        return m_answer;
    });

    std::unique_ptr<ZylIndexModel> pageA = indexPage(danger);
    std::unique_ptr<ZylIndexModel> pageB = indexPage(danger);
    if (a == QLatin1String("code")) {
        pageA->setCellText(2, 0, QStringLiteral("A0"));
        QVERIFY(pageA->saveToBdd());
    } else if (a == QLatin1String("codes")) {
        pageA->setCellText(2, 0, QStringLiteral("A0"));
        pageA->setCellText(2, 1, QStringLiteral("A1"));
        QVERIFY(pageA->saveToBdd());
    } else if (a == QLatin1String("rename")) {
        QVERIFY(mapSaved(danger, {QStringLiteral("Renommé"), texts.at(1)}));
    } else if (a == QLatin1String("add")) {
        QVERIFY(mapSaved(danger, {texts.at(0), texts.at(1), QStringLiteral("Nouveau")}));
    } else if (a == QLatin1String("order")) {
        QVERIFY(mapSaved(danger, {texts.at(1), texts.at(0)}));
    } else {
        QVERIFY(mapSaved(danger, {texts.at(0)}));
    }
    pageA.reset();

    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    pageB->setCellText(2, bRow, bCode);
    if (close) {
        pageB.reset();
    } else {
        const bool asked = questions > 0;
        const bool keptMine = asked && answer == int(ZylOtherSessionPrompt::Choice::KeepMine);
        const bool refused = keptMine && bCode == QLatin1String("A0");
        QCOMPARE(pageB->saveToBdd(), !refused && (!asked || answer != int(ZylOtherSessionPrompt::Choice::Cancel)));
        // After reloading or keeping his own, B's page shows what is stored.
        if (asked && answer != int(ZylOtherSessionPrompt::Choice::Cancel) && !refused)
            QCOMPARE(pageB->indexList(), column(storedList(danger), 2));
        // Once settled, the page's next save asks nothing more.
        if ((!asked || answer != int(ZylOtherSessionPrompt::Choice::Cancel)) && !refused)
            QVERIFY(pageB->saveToBdd());
    }
    ZylOtherSessionPrompt::setAsk({});
    QCOMPARE(m_questions, questions);
    // B's row, by its number and its code; one the map dropped, said so.
    const QString named = QStringLiteral("la ligne %1 (%2)%3")
                              .arg(bRow + 1)
                              .arg(bCode, a == QLatin1String("drop") ? QStringLiteral(", supprimée par l'autre session")
                                                                     : QString());
    if (questions > 0)
        QVERIFY2(m_question.endsWith(QStringLiteral("\n\nModifié des deux côtés : %1.").arg(named)),
                 qPrintable(m_question));
    QCOMPARE(column(storedList(danger), 2), withDefaults(codes, danger));
    const QString field = scenarioField(danger);
    QCOMPARE((QStringList{StoreFixture::value("zylbddscenario", field, onFirst).toString(),
                          StoreFixture::value("zylbddscenario", field, onSecond).toString()}),
             withDefaults(scenarios, danger));
    const bool othersKept = (close && bRow == 0)
                            || (bCode == QLatin1String("A0") && answer == int(ZylOtherSessionPrompt::Choice::KeepMine));
    QCOMPARE(told.count(), othersKept ? 1 : 0);
    if (othersKept)
        QCOMPARE(told.first().first().value<ZylBddStatus::Problem>(), ZylBddStatus::OthersKept);
}

// One person alone, with both index pages open: the successive saves of each
// page, over its own and the other page's, never ask; a page with nothing
// changed writes nothing, not even the analysis's stamp.
void TestIndexModels::oneSessionsSavesNeverAsk()
{
    StoreFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int idAnalyse = db.createAnalyse();
    int questions = 0;
    ZylOtherSessionPrompt::setAsk([&questions](QWidget *, const QString &) {
        ++questions;
        return ZylOtherSessionPrompt::Choice::Cancel;
    });
    std::unique_ptr<ZylIndexModel> pages[] = {indexPage(true), indexPage(false)};
    const qint64 revision = analyseRevision(idAnalyse);
    for (auto &page : pages)
        QVERIFY(page->saveToBdd());
    QCOMPARE(analyseRevision(idAnalyse), revision);
    for (const QString &code : {QStringLiteral("X"), QStringLiteral("Y")}) {
        for (auto &page : pages) {
            page->setCellText(2, 0, code);
            page->setCellText(2, 1, code + QLatin1Char('2'));
            QVERIFY(page->saveToBdd());
        }
    }
    for (bool danger : {true, false})
        QCOMPARE(column(storedList(danger), 2), (QStringList{"Y", "Y2"}));
    pages[0].reset();
    pages[1].reset();
    ZylOtherSessionPrompt::setAsk({});
    QCOMPARE(questions, 0);
    QVERIFY(analyseRevision(idAnalyse) > revision);
}

QTEST_GUILESS_MAIN(TestIndexModels)
#include "tst_index_models.moc"
