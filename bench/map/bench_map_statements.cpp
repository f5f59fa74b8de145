// The statements a save of the map page sends after one edited cell, and
// those of the safety-allocation sheet closed unchanged, counted through
// SQLite's own trace (each is a round trip to a server across a network):
// on the sample analysis S (17 x 13 map) and on a generated map L of
// 200 x 50 cells. A save costs what changed, not the size of the map.
#include "ZylAllocationSpreadSheet.h"
#include "ZylBench.h"
#include "ZylBenchDatabase.h"
#include "ZylBddCartoManager.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylSampleAnalysis.h"
#include "ZylStatementsRun.h"

#include <QApplication>
#include <QDebug>

#include <cstdio>

namespace {

const int kRows = 200;
const int kColumns = 50;

// Distinct header names, so that the index lists hold a row per line.
bool storeLargeMap()
{
    ZylBddCartoManager::CartoGrid cells;
    for (int r = 0; r < kRows; ++r) {
        QVector<ZylCartoCell> line;
        for (int c = 0; c < kColumns; ++c) {
            ZylCartoCell cell;
            cell.setRow(r);
            cell.setColumn(c);
            if (r < 3 || c < 3)
                cell.setValue(QStringLiteral("Entête %1.%2").arg(r).arg(c));
            else
                cell.setValue(QString::number((r * 7 + c) % 3));
            cell.setFontText(ZylBddCartoManager::defaultFontText());
            cell.setForegroundName(ZylBddCartoManager::defaultTextColor());
            line.append(cell);
        }
        cells.append(line);
    }
    QVector<ZylCartoHeaderSize> widths;
    for (int c = 0; c < kColumns; ++c)
        widths.append(ZylCartoHeaderSize(100, 0, c));
    QVector<ZylCartoHeaderSize> heights;
    for (int r = 0; r < kRows; ++r)
        heights.append(ZylCartoHeaderSize(0, 30, r));
    return ZylBddCartoManager::saveCarto(cells, widths, heights, {});
}

void edit(ZylCartoSpreadsheet &page, int row, int column, const QString &value)
{
    QString oldText = page.cartoTable()->item(row, column)->text();
    QString newText = value;
    page.cellDataChangedSlot(row, column, oldText, newText);
}

struct Count
{
    qint64 statements = -1;
    qint64 writes = -1;
};

// One edited situation cell saved by the page, after a first save that
// settles what the page writes the first time (the index lists).
Count mapSave()
{
    ZylCartoSpreadsheet page;
    if (!page.populateFromBdd())
        return {};
    edit(page, 5, 5, QStringLiteral("2"));
    if (!page.saveToBdd())
        return {};
    edit(page, 6, 6, page.cartoTable()->item(6, 6)->text() == QLatin1String("1") ? QStringLiteral("2")
                                                                                   : QStringLiteral("1"));
    ZylStatementsRun run;
    if (!page.saveToBdd())
        return {};
    return {run.statements(), run.writes()};
}

Count allocationClose()
{
    ZylAllocationSpreadSheet sheet;
    ZylStatementsRun run;
    if (!sheet.saveToBdd())
        return {};
    return {run.statements(), run.writes()};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ZylBenchDatabase database;
    if (!database.isOpen()) {
        std::fprintf(stderr, "%s\n", qPrintable(database.error()));
        return 1;
    }
    ZylSampleAnalysis sample;
    if (!sample.build()) {
        std::fprintf(stderr, "%s\n", qPrintable(sample.error()));
        return 1;
    }
    const Count smallMap = mapSave();
    const Count smallAllocation = allocationClose();
    if (database.createAnalyse(QStringLiteral("L")) < 0 || !storeLargeMap())
        return 1;
    const Count largeMap = mapSave();
    const Count largeAllocation = allocationClose();

    ZylBench::say(QStringLiteral("map save after one edit: S %1 statements (%2 writes), L %3 statements (%4 writes)")
                      .arg(smallMap.statements)
                      .arg(smallMap.writes)
                      .arg(largeMap.statements)
                      .arg(largeMap.writes));
    const QString statements = QStringLiteral("statements");
    ZylBench::reportCount(QStringLiteral("map save after one edit, L 200 x 50"), int(largeMap.statements), 60,
                          statements);
    ZylBench::reportCount(QStringLiteral("map save after one edit, L within 3x of S"), int(largeMap.statements),
                          smallMap.statements >= 0 ? int(3 * smallMap.statements) : -1, statements);
    ZylBench::say(QStringLiteral("allocation sheet closed unchanged: S %1 statements, L %2 statements")
                      .arg(smallAllocation.statements)
                      .arg(largeAllocation.statements));
    const QString writes = QStringLiteral("writes");
    ZylBench::reportCount(QStringLiteral("allocation sheet closed unchanged, writes on S"), int(smallAllocation.writes),
                          0, writes);
    ZylBench::reportCount(QStringLiteral("allocation sheet closed unchanged, writes on L"), int(largeAllocation.writes),
                          0, writes);
    return 0;
}
