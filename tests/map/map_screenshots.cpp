// Pictures of the three scenario-link dialogs of the map and of its two note
// editors, on the sample analysis of tools/sample-analysis, for the
// documentation: run under a virtual X server by tools/screenshots.sh, which
// chooses the screen size.
#include "StoreFixture.h"
#include "ZylSampleAnalysis.h"

#include "ZylAssociatedScenarioWidget.h"
#include "ZylBaseTableWidget.h"
#include "ZylExtendedItem.h"
#include "ZylCartoCommentsBottomRight.h"
#include "ZylCartoCommentsText.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylLinkScenarioWidget.h"
#include "ZylSupressAssociatedScenarioWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace {

// Both are set once from the command line in main before the first picture, and shoot builds every
// file name from them.
QString outputDir;
QString suffix;

// Writes <outputDir>/<name>-<suffix>.png, for example "./map-note-editor-screen.png" under an
// absolute directory. A failed save only logs a warning: the run goes on and main still returns 0.
void shoot(QWidget *widget, const QString &name)
{
    widget->show();
    QTest::qWaitForWindowExposed(widget);
    QElapsedTimer timer;
    timer.start();
    // Runs the event loop in slices of 50 ms for at least 800 ms, so that pending layouts and
    // repaints are done before grab().
    while (timer.elapsed() < 800)
        QTest::qWait(50);
    const QString path = outputDir + QLatin1Char('/') + name + QLatin1Char('-') + suffix + QStringLiteral(".png");
    if (!widget->grab().save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("%s", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Argument 1 is the output directory, 2 the suffix, 3 a translation file. A translation that
    // does not load is passed over without a word.
    const QStringList args = app.arguments();
    outputDir = QDir(args.value(1, QStringLiteral("."))).absolutePath();
    suffix = args.value(2, QStringLiteral("screen"));
    QTranslator translator;
    if (args.size() > 3 && translator.load(args.at(3)))
        QCoreApplication::installTranslator(&translator);

    // Built before the sample and the page, which work on its database, and destroyed after the
    // page because locals go in reverse order.
    StoreFixture db;
    ZylSampleAnalysis sample;
    if (!sample.build()) {
        qWarning("%s", qPrintable(sample.error()));
        return 1;
    }
    // The first situation of type "1": the scenarios are tied to those cells in turn.
    const int row = sample.typeOneCells().first().first;
    const int column = sample.typeOneCells().first().second;

    QFile style(QStringLiteral(":Tables/zyltables/resources/zylstyle.qss"));
    if (style.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(style.readAll()));

    ZylCartoSpreadsheet page;
    page.setGeometry(QGuiApplication::primaryScreen()->geometry());
    page.populateFromBdd();
    page.cartoTable()->setCurrentCell(row, column);

    // The dialogs take the column before the row, the reverse of setCurrentCell just above.
    auto *chooser = new ZylLinkScenarioWidget(column, row, &page);
    chooser->populateFromBdd();
    ZylBaseTableWidget *table = chooser->scenarioTable();
    // selectRow replaces the selection; the Select flag on the next line adds to it, so the
    // picture shows rows 4 and 6 chosen together.
    table->selectRow(4);
    table->selectionModel()->select(table->model()->index(6, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    shoot(chooser, QStringLiteral("map-link-scenarios"));
    delete chooser;

    auto *shower = new ZylAssociatedScenarioWidget(column, row, &page);
    shower->populateFromBdd();
    shoot(shower, QStringLiteral("map-linked-scenarios"));
    delete shower;

    auto *suppressor = new ZylSupressAssociatedScenarioWidget(column, row, &page);
    suppressor->populateFromBdd();
    suppressor->scenarioTable()->selectRow(1);
    shoot(suppressor, QStringLiteral("map-unlink-scenario"));
    delete suppressor;

    // The note editors, over a situation and over a header cell.
    page.show();
    QTest::qWaitForWindowExposed(&page);
    ZylCartoMainTable *grid = page.cartoTable();
    const QStringList notes = {QStringLiteral("Vérifier la mise à la terre du bras"), QStringLiteral("Dépotage"),
                               QStringLiteral("Bras de chargement"), QStringLiteral("Fuite au raccord")};
    // The four note roles follow one another, so the note at index i goes to Note1Role + i: "Fuite
    // au raccord", at index 3, lands three roles after the first.
    for (int i = 0; i < notes.size(); ++i)
        grid->item(row, column)->setData(ZylExtendedItem::Note1Role + i, notes.at(i));
    grid->setCurrentCell(row, column);
    grid->showComment();
    shoot(grid->commentsBottomRight(), QStringLiteral("map-note-editor"));
    grid->hideComment();
    // Column 0 is a header column, and a note there is edited in commentsText, not in
    // commentsBottomRight as for the situation above.
    grid->item(3, 0)->setData(ZylExtendedItem::Note1Role, notes.first());
    grid->setCurrentCell(3, 0);
    grid->showComment();
    shoot(grid->commentsText(), QStringLiteral("map-header-note-editor"));
    grid->hideComment();
    return 0;
}
