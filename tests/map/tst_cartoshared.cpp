// The map's shared work, tried at random: two and three map pages on one
// database each run a random sequence of what a user does and save in
// turn, each question answered at random; after every command the page is
// judged by what the command asks of it, and after every save, tie and
// untie the stored map and ties are compared with what the rules of shared
// work give (CartoSharedMerge), every cell, block, size and tie known by
// its lines, and the question by what clashed. The suite runs a few fixed seeds; a longer run is a mode of
// the program (docs/DEVELOPING.md):
//   tst_cartoshared --seeds 1-500 [--steps 60] [--sessions 1|2|3] [--kinds all|type,save,...]
//                   [--only 3,7,12] [--shrink] [--recordless]

#include "CartoSharedRun.h"
#include "StoreFixture.h"
#include "ZylScenarioHierarchicalController.h"
#include "../support/ZylModalGuard.h"

#include <QApplication>
#include <QQmlEngine>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

// The suite's mix of commands: every one the harness drives.
const char *const kSuiteKinds = "all";
// The mix before fonts, text colours, border widths, remark removal and band
// formats: the kept sequences run on it, as they were found.
const char *const kFormerKinds = "type,remark,insertrow,insertcolumn,deleterows,deletecolumns,merge,unmerge,"
                                 "height,width,cut,clear,align,border,paste,drop,bandtext,deleteband,undo,redo,"
                                 "tie,untie,see,editor,save,autosave,deletescenario";
// The mix before zoom and fit, moves, drops from the bases, notes and band
// layouts; the long runs on maps an older writer left without size records
// found their faults on it.
const char *const kKindsBeforeZoom = "type,remark,insertrow,insertcolumn,deleterows,deletecolumns,merge,unmerge,"
                                     "height,width,cut,clear,align,border,paste,drop,bandtext,deleteband,undo,redo,"
                                     "tie,untie,see,editor,save,autosave,deletescenario,font,colour,borderwidth,"
                                     "unremark,bandformat";
// With them.
const char *const kKindsWithZoom = "type,remark,insertrow,insertcolumn,deleterows,deletecolumns,merge,unmerge,"
                                   "height,width,cut,clear,align,border,paste,drop,bandtext,deleteband,undo,redo,"
                                   "tie,untie,see,editor,save,autosave,deletescenario,font,colour,borderwidth,"
                                   "unremark,bandformat,zoom,move,treedrop,notes,bandlayout";
// With the layouts of merged blocks too: the kinds of the long runs since.
const char *const kKindsWithLayouts = "type,remark,insertrow,insertcolumn,deleterows,deletecolumns,merge,unmerge,"
                                      "height,width,cut,clear,align,border,paste,drop,bandtext,deleteband,undo,redo,"
                                      "tie,untie,see,editor,save,autosave,deletescenario,font,colour,borderwidth,"
                                      "unremark,bandformat,zoom,move,treedrop,notes,bandlayout,blocklayout";

struct Settings
{
    quint32 firstSeed = 1;
    quint32 lastSeed = 1;
    int steps = 40;
    int sessions = 2;
    QVector<CartoSharedAction::Kind> kinds;
    QVector<int> only; // the steps of the sequence kept, all when empty
    bool shrink = false;
    bool recordless = false; // maps with lines past their size records
};

QVector<CartoSharedAction> actionsOf(quint32 seed, const Settings &settings)
{
    const QVector<CartoSharedAction> all =
        CartoSharedAction::sequence(seed, settings.steps, settings.sessions, settings.kinds);
    if (settings.only.isEmpty())
        return all;
    QVector<CartoSharedAction> kept;
    for (int index : settings.only)
        if (index >= 0 && index < all.size())
            kept << all.at(index);
    return kept;
}

// One sequence on a store of its own; the report of a failure, empty when it held.
// What the runs went through.
struct Totals
{
    int saves = 0;
    int questions = 0;
    int unties = 0;
    int untiesFound = 0;
    int sees = 0;
    int seesFound = 0;
};

QString runOnce(quint32 seed, const Settings &settings, const QVector<CartoSharedAction> &actions,
                Totals *totals = nullptr)
{
    StoreFixture store;
    if (!store.isOpen())
        return QStringLiteral("no test store: ") + store.error();
    const int idAnalyse = store.createAnalyse();
    if (idAnalyse < 0 || !CartoSharedRun::prepare(idAnalyse, seed, settings.recordless))
        return QStringLiteral("the map was not prepared");
    // A box nobody answers (one a closing page opens) is closed, and fails.
    const int unanswered = ZylModalGuard::install()->closedTexts().size();
    auto run = std::make_unique<CartoSharedRun>(idAnalyse, settings.sessions);
    const bool held = run->run(actions);
    if (totals) {
        totals->saves += run->saves();
        totals->questions += run->questions();
        totals->unties += run->untieDialogs().first;
        totals->untiesFound += run->untieDialogs().second;
        totals->sees += run->seeDialogs().first;
        totals->seesFound += run->seeDialogs().second;
    }
    const QStringList done = run->done();
    QString failure = run->failure();
    run.reset();
    const QStringList boxes = ZylModalGuard::install()->closedTexts().mid(unanswered);
    if (!boxes.isEmpty())
        failure += QStringLiteral("\na message box nobody could answer: ") + boxes.join(QStringLiteral("; "));
    if (held && boxes.isEmpty())
        return QString();
    QStringList report;
    report << QStringLiteral("seed %1, %2 sessions: %3").arg(seed).arg(settings.sessions).arg(failure);
    report << QStringLiteral("steps done:");
    for (int i = 0; i < done.size(); ++i)
        report << QStringLiteral("  %1. %2").arg(i).arg(done.at(i));
    return report.join(QLatin1Char('\n'));
}

QString kindNames(const QVector<CartoSharedAction::Kind> &kinds)
{
    QStringList names;
    for (CartoSharedAction::Kind kind : kinds)
        names << CartoSharedAction::kindName(kind);
    return names.join(QLatin1Char(','));
}

QString replay(quint32 seed, const Settings &settings, const QVector<int> &only)
{
    QStringList kept;
    for (int index : only)
        kept << QString::number(index);
    return QStringLiteral("tst_cartoshared --seeds %1 --steps %2 --sessions %3 --kinds %4%5%6")
        .arg(seed)
        .arg(settings.steps)
        .arg(settings.sessions)
        .arg(kindNames(settings.kinds), kept.isEmpty() ? QString() : QStringLiteral(" --only ") + kept.join(','),
             settings.recordless ? QStringLiteral(" --recordless") : QString());
}

// What a failure is, without its places, lines and counts.
QString kindOf(const QString &report)
{
    QString kind = report.section(QLatin1Char('\n'), 0, 1).section(QStringLiteral("sessions: "), 1);
    kind.remove(QRegularExpression(QStringLiteral("\\([^)]*\\)|[0-9]")));
    return kind;
}

// Leaves out the steps the failure does not need, chunk by chunk, as long
// as the same kind of failure comes.
QVector<int> shrunk(quint32 seed, const Settings &settings, const QString &failure)
{
    QVector<int> kept;
    for (int i = 0; i < settings.steps; ++i)
        kept << i;
    const auto fails = [&](const QVector<int> &only) {
        if (only.isEmpty())
            return false; // no steps left would run them all
        Settings trial = settings;
        trial.only = only;
        return kindOf(runOnce(seed, trial, actionsOf(seed, trial))) == kindOf(failure);
    };
    for (int chunk = kept.size() / 2; chunk >= 1; chunk /= 2) {
        for (int start = 0; start < kept.size();) {
            QVector<int> without = kept;
            without.remove(start, qMin(chunk, kept.size() - start));
            if (fails(without))
                kept = without;
            else
                start += chunk;
        }
    }
    return kept;
}

int runLong(const Settings &settings)
{
    int failed = 0;
    Totals totals;
    for (quint32 seed = settings.firstSeed; seed <= settings.lastSeed; ++seed) {
        const QString report = runOnce(seed, settings, actionsOf(seed, settings), &totals);
        if (report.isEmpty())
            continue;
        ++failed;
        std::fprintf(stdout, "%s\nagain: %s\n", qPrintable(report), qPrintable(replay(seed, settings, settings.only)));
        if (settings.shrink) {
            const QVector<int> only = shrunk(seed, settings, report);
            Settings small = settings;
            small.only = only;
            std::fprintf(stdout, "shortest found:\n%s\nagain: %s\n", qPrintable(runOnce(seed, small, actionsOf(seed, small))),
                         qPrintable(replay(seed, settings, only)));
        }
        std::fflush(stdout);
    }
    std::fprintf(stdout,
                 "%u sequences of %d steps, %d sessions (%s): %d saves, %d questions, "
                 "%d untie dialogs (%d found a tie), %d \"see\" dialogs (%d found one), %d failed\n",
                 settings.lastSeed - settings.firstSeed + 1, settings.steps, settings.sessions,
                 qPrintable(kindNames(settings.kinds)), totals.saves, totals.questions, totals.unties,
                 totals.untiesFound, totals.sees, totals.seesFound, failed);
    return failed == 0 ? 0 : 1;
}

// The long mode's arguments; false when there are none of them.
bool longSettings(const QStringList &arguments, Settings *settings, QString *error)
{
    if (!arguments.contains(QStringLiteral("--seeds")))
        return false;
    CartoSharedAction::kindsFrom(QStringLiteral("all"), &settings->kinds);
    for (int i = 1; i < arguments.size(); ++i) {
        const QString name = arguments.at(i);
        const QString value = arguments.value(i + 1);
        bool number = true;
        if (name == QLatin1String("--seeds")) {
            settings->firstSeed = value.section('-', 0, 0).toUInt(&number);
            settings->lastSeed = value.contains('-') ? value.section('-', 1, 1).toUInt(&number) : settings->firstSeed;
        } else if (name == QLatin1String("--steps")) {
            settings->steps = value.toInt(&number);
        } else if (name == QLatin1String("--sessions")) {
            settings->sessions = value.toInt(&number);
        } else if (name == QLatin1String("--kinds")) {
            number = CartoSharedAction::kindsFrom(value, &settings->kinds);
        } else if (name == QLatin1String("--only")) {
            for (const QString &index : value.split(',', Qt::SkipEmptyParts))
                settings->only << index.toInt(&number);
        } else if (name == QLatin1String("--shrink")) {
            settings->shrink = true;
            continue;
        } else if (name == QLatin1String("--recordless")) {
            settings->recordless = true;
            continue;
        } else {
            *error = QStringLiteral("unknown argument ") + name;
            return true;
        }
        if (!number || value.isEmpty())
            *error = QStringLiteral("bad value for ") + name;
        ++i;
    }
    if (settings->sessions < 1 || settings->sessions > 3 || settings->steps < 1 || settings->lastSeed < settings->firstSeed)
        *error = QStringLiteral("--sessions 1 to 3, --steps 1 or more, --seeds FIRST-LAST");
    return true;
}

} // namespace

class TestCartoShared : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }

    void sessionsKeepEachOthersWork_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<int>("sessions");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<bool>("recordless");
#ifdef QUORVANE_SANITIZE_BUILD
        // Every command is judged on the whole map: with the sanitizer's
        // slow allocations, shorter sequences keep the program in its time.
        const int steps = 25;
#else
        const int steps = 60;
#endif
        const QString all = QLatin1String(kSuiteKinds);
        const QString former = QLatin1String(kFormerKinds);
        const QString beforeZoom = QLatin1String(kKindsBeforeZoom);
        const QString withZoom = QLatin1String(kKindsWithZoom);
        const QString withLayouts = QLatin1String(kKindsWithLayouts);
        // The program runs as three tests, each in its time (tests/map/CMakeLists.txt):
        // the suite's seeds on every kind ("mix"), and the sequences kept, by subject:
        // shared work and ties ("kept"), line sizes, older maps and zooms ("keptsizes").
        const QByteArray part = qgetenv("QUORVANE_CARTOSHARED_PART");
        const bool mix = part.isEmpty() || part == "mix";
        for (uint seed : {1u, 2u, 3u, 4u, 5u, 6u})
            if (mix)
                QTest::addRow("two sessions, seed %u", seed) << seed << 2 << steps << all << false;
        // Seed 6 makes a save clash on more than five things.
        for (uint seed : {1u, 2u, 3u, 4u, 6u})
            if (mix)
                QTest::addRow("three sessions, seed %u", seed) << seed << 3 << steps << all << false;
        // Sequences kept whole for what they catch.
        QByteArray group = "kept";
        const auto keep = [&part, &group](const char *name, uint seed, int sessions, int steps,
                                          const QString &kinds, bool recordless) {
            if (part.isEmpty() || part == group)
                QTest::newRow(name) << seed << sessions << steps << kinds << recordless;
        };
        keep("a line deleted here, resized there, asks", 10, 2, 60, former, false);
        keep("a new row across a column deleted there is dropped and told", 129, 2, 60, former, false);
        keep("a line deleted here, a remark put there, asks", 48, 2, 60, former, false);
        keep("changes dropped and ties untied are both told", 22, 2, 60, former, false);
        keep("a tie made back where the page untied it asks", 180, 2, 40,
             QStringLiteral("untie,tie,cut,clear,deleterows,deletecolumns,save"), false);
        keep("another session's tie stays its own past the page's tie dialog", 6, 2, 40,
             QStringLiteral("tie,cut,clear,deleterows,deletecolumns,save"), false);
        keep("another session's tie stays its own past the page's new-scenario editor", 194, 2, 15,
             QStringLiteral("editor,deleterows,deletecolumns,save"), false);
        keep("another session's tie stays its own past a drop", 266, 2, 10,
             QStringLiteral("drop,tie,cut,clear,deleterows,deletecolumns,undo,redo,save"), false);
        keep("ties on lines without size record, placed and known by place", 73, 1, 60, former, true);
        keep("a saved deletion undone ties back on lines given their record", 72007, 1, 60, beforeZoom, true);
        keep("rows known by place, deleted, saved and undone, hold what was stored", 93030, 2, 40, beforeZoom, true);
        // Another session's save gives such lines records and moves them.
        keep("lines given records and moved there stay the page's", 8, 2, 60, former, true);
        group = "keptsizes";
        // Maps an older writer left without size records, opened again since:
        // the dialogs and the editor on the cell the user sees once another
        // session moved it, after "Recharger" too, and the undo of a saved
        // deletion of such lines.
        keep("a window after a reload opens on its cell of an older map", 93103, 2, 40, beforeZoom, true);
        keep("an undone deletion of an older map's lines ties back", 94693, 3, 40, beforeZoom, true);
        keep("the untie dialog lists the ties of its cell of an older map", 93057, 2, 40, beforeZoom, true);
        keep("the see dialog opens on its cell of an older map", 94683, 2, 40, beforeZoom, true);
        keep("the editor ties on its cell of an older map", 93182, 2, 40, beforeZoom, true);
        keep("sizes a zoom saved are read back as saved", 8, 2, 20, withZoom, false);
        keep("a deleted column undone keeps its size at 100 %", 57, 2, 40, withZoom, false);
        keep("a line inserted after an undone one takes the zoom", 78, 2, 40, withZoom, false);
        keep("a line inserted once a command is undone past an undone zoom comes at 100 %", 300025, 2, 44,
             withLayouts, false);
        // Rows a fit shrank to a pixel, saved there and zoomed out to 50 % here, have no height.
        keep("a deletion on rows of no height takes the blocks it crosses, no more", 300192, 2, 56, withLayouts,
             false);
        keep("a border on a block at a small zoom stays on the selection", 300068, 2, 40, withLayouts, false);
    }

    void sessionsKeepEachOthersWork()
    {
        QFETCH(uint, seed);
        QFETCH(int, sessions);
        QFETCH(int, steps);
        QFETCH(QString, kinds);
        QFETCH(bool, recordless);
        Settings settings;
        settings.sessions = sessions;
        settings.steps = steps;
        settings.recordless = recordless;
        QVERIFY(CartoSharedAction::kindsFrom(kinds, &settings.kinds));
        const QString report = runOnce(seed, settings, actionsOf(seed, settings));
        QVERIFY2(report.isEmpty(),
                 qPrintable(report + QStringLiteral("\nagain: ") + replay(seed, settings, QVector<int>())));
    }
};

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    // The new-scenario editor runs with its own controller, which the page hears.
    qmlRegisterType<ZylScenarioHierarchicalController>("com.zyl.scenarioHierarchicalController", 1, 0,
                                                       "ZylScenarioHierarchicalController");
    Settings settings;
    QString error;
    if (longSettings(application.arguments(), &settings, &error)) {
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        ZylModalGuard::install()->setFailsTheTest(false);
        return runLong(settings);
    }
    // Each test of the program has a server database of its own: ctest runs them side by side.
    const QByteArray part = qgetenv("QUORVANE_CARTOSHARED_PART");
    if (part.startsWith("kept"))
        application.setApplicationName(QStringLiteral("tst_cartoshared_") + QString::fromLatin1(part));
    TestCartoShared test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cartoshared.moc"
