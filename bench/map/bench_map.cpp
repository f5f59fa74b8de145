// The map page on a temporary SQLite file: load, save, repaint of the visible
// area and a paste of the whole situation area with its undo, each against a
// baseline measured in the same run, then the growth from 100 x 100 to
// 1000 x 100 of the save and the paste, both sizes taken in turns. Then the scenario ties: 500 and 5 000 scenarios tied to the
// 100 x 100 map (load with counts, the save of one typed cell, a row
// deletion's undo and redo, the link dialog, the recount of every filled
// cell). Prints our time, the baseline and their ratio.

#include "ZylBaseTableWidget.h"
#include "ZylBench.h"
#include "ZylBenchDatabase.h"
#include "ZylBenchGridPage.h"
#include "ZylBenchScenarioWriter.h"
#include "ZylBddCartoManager.h"
#include "ZylBddSql.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylCurrentSession.h"
#include "ZylExtendedItem.h"
#include "ZylLinkScenarioWidget.h"
#include "ZylScenarioColumn.h"
#include "ZylSpreadSheet.h"

#include <QApplication>
#include <QClipboard>
#include <QDjango.h>
#include <QHeaderView>
#include <QMimeData>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTableWidget>
#include <QUndoStack>
#include <QUuid>

#include <cstdio>
#include <functional>

namespace {

const int kColumns = 100;

class BenchPage : public ZylCartoSpreadsheet
{
public:
    using ZylCartoSpreadsheet::ZylCartoSpreadsheet;
    using ZylCartoSpreadsheet::deleteEntireRows;
    using ZylCartoSpreadsheet::paste;
};

QString typeText(int row, int column)
{
    static const char *const types[] = {"1", "2", "10", "", ""};
    return QString::fromLatin1(types[(row * 7 + column) % 5]);
}

QString cellText(int row, int column)
{
    if (row >= 3 && column >= 3)
        return typeText(row, column);
    if (row == 1 && column < 3)
        return QStringLiteral("p%1 = 0").arg(column == 2 ? 10 : column + 1);
    return QStringLiteral("Entête %1.%2").arg(row).arg(column);
}

// 500 merged blocks per 100 rows: pairs of columns in the situation area.
QVector<ZylCartoSpanRect> spansFor(int rows)
{
    QVector<ZylCartoSpanRect> spans;
    const int wanted = 5 * rows;
    for (int r = 3; r < rows && spans.size() < wanted; ++r)
        for (int c = 3; c + 1 < kColumns && spans.size() < wanted; c += 2)
            if ((r + c) % 2 == 0)
                spans.append(ZylCartoSpanRect(c, r, c + 1, r));
    return spans;
}

ZylBddCartoManager::CartoGrid cellsFor(int rows)
{
    ZylBddCartoManager::CartoGrid cells;
    const QString font = QFont(QStringLiteral("Arial"), 9).toString();
    const QString color = QStringLiteral("#505050");
    for (int r = 0; r < rows; ++r) {
        QVector<ZylCartoCell> line;
        for (int c = 0; c < kColumns; ++c) {
            ZylCartoCell cell;
            cell.setValue(cellText(r, c));
            cell.setRow(r);
            cell.setColumn(c);
            cell.setFontText(font);
            cell.setForegroundName(color);
            if ((r * kColumns + c) % 10 == 0)
                cell.setRemarque(QStringLiteral("note %1").arg(r));
            line.append(cell);
        }
        cells.append(line);
    }
    return cells;
}

void storeMap(int rows)
{
    QVector<ZylCartoHeaderSize> widths;
    for (int c = 0; c < kColumns; ++c)
        widths.append(ZylCartoHeaderSize(100, 0, c));
    QVector<ZylCartoHeaderSize> heights;
    for (int r = 0; r < rows; ++r)
        heights.append(ZylCartoHeaderSize(0, 30, r));
    if (!ZylBddCartoManager::saveCarto(cellsFor(rows), widths, heights, spansFor(rows)))
        std::printf("the map could not be stored\n");
}

// The same rows read with prepared SQL, into a plain table with the same texts and spans.
void rawLoad(QTableWidget &plain, int idAnalyse)
{
    plain.clear();
    QSqlQuery cells(QDjango::database());
    // Every column of the cell rows, as the map reads them; the table shows the texts.
    cells.prepare(QStringLiteral("SELECT \"row\", \"column\", text, font, textColor, align, borderLeft, "
                                 "borderRight, borderTop, borderBottom, borderAll, borderWidth, sousSysteme, "
                                 "itemRisque, situationRisque, remarque FROM zylbddcartocell WHERE analyse_id = ? "
                                 "ORDER BY \"row\", \"column\""));
    cells.addBindValue(idAnalyse);
    cells.exec();
    QVector<std::tuple<int, int, QString>> rows;
    QVector<QVariantList> others;
    int rowCount = 0;
    int columnCount = 0;
    while (cells.next()) {
        rows.append({cells.value(0).toInt(), cells.value(1).toInt(), cells.value(2).toString()});
        QVariantList rest;
        for (int i = 3; i < 16; ++i)
            rest.append(cells.value(i));
        others.append(rest);
        rowCount = qMax(rowCount, cells.value(0).toInt() + 1);
        columnCount = qMax(columnCount, cells.value(1).toInt() + 1);
    }
    plain.setRowCount(rowCount);
    plain.setColumnCount(columnCount);
    for (const auto &cell : rows)
        plain.setItem(std::get<0>(cell), std::get<1>(cell), new QTableWidgetItem(std::get<2>(cell)));
    QSqlQuery spans(QDjango::database());
    spans.prepare(QStringLiteral("SELECT topLeftX, topLeftY, bottomRightX, bottomRightY FROM zylbddcartospan "
                                 "WHERE analyse_id = ?"));
    spans.addBindValue(idAnalyse);
    spans.exec();
    while (spans.next())
        plain.setSpan(spans.value(1).toInt(), spans.value(0).toInt(), spans.value(3).toInt() - spans.value(1).toInt() + 1,
                      spans.value(2).toInt() - spans.value(0).toInt() + 1);
    for (const char *table : {"zylbddcartohheader", "zylbddcartovheader"}) {
        QSqlQuery sizes(QDjango::database());
        sizes.prepare(QStringLiteral("SELECT width, height, position FROM %1 WHERE analyse_id = ?")
                          .arg(QLatin1String(table)));
        sizes.addBindValue(idAnalyse);
        sizes.exec();
        const bool columns = QLatin1String(table) == QLatin1String("zylbddcartohheader");
        while (sizes.next()) {
            if (columns)
                plain.setColumnWidth(sizes.value(2).toInt(), sizes.value(0).toInt());
            else
                plain.setRowHeight(sizes.value(2).toInt(), sizes.value(1).toInt());
        }
    }
}

struct Figures
{
    double load = 0;
    double save = 0;
    double paste = 0;
};

// The situation area of a grid pasted over itself, then undone: the cells
// go to the clipboard at each round, as a copy would put them there.
std::function<void()> pasteRound(ZylSpreadSheet &page, ZylBaseTableWidget *grid)
{
    const QByteArray cells = grid->rangeToByteArray(QRect(3, 3, grid->columnCount() - 3, grid->rowCount() - 3));
    return [&page, grid, cells] {
        auto *data = new QMimeData;
        data->setData(QString::fromLatin1(ZylBaseTableWidget::CellFormat), cells);
        QApplication::clipboard()->setMimeData(data);
        grid->setCurrentCell(3, 3);
        page.paste();
        page.getUndoStack()->undo();
    };
}

// A page of its own analysis, loaded three times as the figures of one size are.
class SizedPage
{
public:
    SizedPage(int idAnalyse, int rows)
        : m_analyse(idAnalyse)
    {
        enter();
        storeMap(rows);
        for (int i = 0; i < 3; ++i)
            m_page.populateFromBdd();
        m_pasteRound = pasteRound(m_page, m_page.cartoTable());
    }

    void save()
    {
        enter();
        m_page.writeMap();
    }

    void pasteAndUndo()
    {
        enter();
        m_pasteRound();
    }

private:
    void enter() const { ZylCurrentSession::setCurrentAnalyseId(m_analyse); }

    int m_analyse;
    BenchPage m_page;
    std::function<void()> m_pasteRound;
};

// The growth from 100 to 1000 rows of the save and of the paste, both sizes
// taken in turns: a figure taken late in the run, on a heap that has seen
// more, would otherwise count against the larger map.
void reportGrowth(int idSmall, int idLarge)
{
    SizedPage small(idSmall, 100);
    SizedPage large(idLarge, 1000);
    const QVector<double> saves = ZylBench::bestOfEach(5, {[&] { small.save(); }, [&] { large.save(); }});
    const QVector<double> pastes =
        ZylBench::bestOfEach(5, {[&] { small.pasteAndUndo(); }, [&] { large.pasteAndUndo(); }});
    ZylCurrentSession::setCurrentAnalyseId(idSmall);
    const QString growth = QStringLiteral(", 1000 x 100 against 100 x 100");
    ZylBench::reportGoal(QStringLiteral("save") + growth, saves.at(1), saves.at(0), 12.0);
    ZylBench::reportGoal(QStringLiteral("paste and undo of the situation area") + growth, pastes.at(1), pastes.at(0),
                         12.0);
}

Figures measure(int rows, int idAnalyse, bool verbose)
{
    storeMap(rows);
    Figures ours;
    BenchPage page;
    page.resize(1280, 800);
    ours.load = ZylBench::bestOf(3, [&] { page.populateFromBdd(); });

    QTableWidget plain;
    plain.resize(1280, 800);
    const double rawLoadMs = ZylBench::bestOf(3, [&] { rawLoad(plain, idAnalyse); });

    ours.save = ZylBench::bestOf(3, [&] { page.writeMap(); });
    const ZylBddCartoManager::CartoGrid cells = cellsFor(rows);
    QVector<ZylCartoHeaderSize> widths;
    for (int c = 0; c < kColumns; ++c)
        widths.append(ZylCartoHeaderSize(100, 0, c));
    QVector<ZylCartoHeaderSize> heights;
    for (int r = 0; r < rows; ++r)
        heights.append(ZylCartoHeaderSize(0, 30, r));
    const QVector<ZylCartoSpanRect> spans = spansFor(rows);
    bool saved = true;
    const double storeSave = ZylBench::bestOf(3, [&] { saved = ZylBddCartoManager::saveCarto(cells, widths, heights, spans) && saved; });
    if (!saved)
        std::fprintf(stderr, "the map save failed: its figure means nothing\n");

    // The paste against the same on the grid framework's plain page, in turns.
    ZylBenchGridPage demo;
    demo.resize(1280, 800);
    demo.grid()->setRowCount(rows);
    demo.grid()->setColumnCount(kColumns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c)
            demo.grid()->setItem(r, c, new ZylExtendedItem(cellText(r, c)));
    const QVector<double> pastes =
        ZylBench::bestOfEach(3, {pasteRound(page, page.cartoTable()), pasteRound(demo, demo.grid())});
    ours.paste = pastes.at(0);
    const double demoPaste = pastes.at(1);

    if (verbose) {
        const QString size = QStringLiteral("%1 x %2").arg(rows).arg(kColumns);
        ZylBench::reportGoal("load " + size, ours.load, rawLoadMs, 2.0);
        ZylBench::reportGoal("save " + size, ours.save, storeSave, 1.5);
        ZylBench::reportGoal("paste and undo of the situation area " + size, ours.paste, demoPaste, 2.0);

        page.show();
        plain.show();
        QApplication::processEvents();
        auto repaintMap = [&] {
            ZylCartoMainTable *grid = page.cartoTable();
            grid->viewport()->repaint();
            for (QAbstractItemView *pane : grid->findChildren<QAbstractItemView *>())
                pane->viewport()->repaint();
        };
        const double mapPaint = ZylBench::bestOf(20, repaintMap);
        const double plainPaint = ZylBench::bestOf(20, [&] { plain.viewport()->repaint(); });
        ZylBench::reportGoal(QStringLiteral("repaint of the visible area against a plain table ") + size, mapPaint,
                             plainPaint, 2.0);
        ZylBench::reportUnder(QStringLiteral("repaint of the visible area ") + size, mapPaint, 16.0);
    }
    return ours;
}

// ---------------------------------------------------------------- scenario ties

const int kTiedRow = 10;
const int kTiedOnRow = 50;

// The tied scenarios: 50 on row 10, the others spread over the other rows,
// every fifth one on the same cell as the one before.
QVector<QPoint> tieCells(int count)
{
    QVector<QPoint> cells;
    for (int i = 0; i < kTiedOnRow; ++i)
        cells << QPoint(3 + i, kTiedRow);
    for (int i = 0; cells.size() < count; ++i) {
        if (i % 5 == 4) {
            cells << cells.last();
            continue;
        }
        int row = 3 + (i * 37) % 97;
        if (row == kTiedRow)
            ++row;
        cells << QPoint(3 + (i * 53) % 97, row);
    }
    return cells;
}

void storeScenarios(int idAnalyse, int count)
{
    QSqlDatabase db = ZylBddSql::database();
    const bool emptied = ZylBddSql::run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                       .arg(ZylBddSql::table(QStringLiteral("zylbddscenario")), ZylBddSql::name(QStringLiteral("analyse_id"))),
                   {idAnalyse});
    if (!emptied)
        std::fprintf(stderr, "the scenarios could not be removed\n");
    db.transaction();
    ZylBenchScenarioWriter writer(idAnalyse);
    const QVector<QPoint> cells = tieCells(count);
    for (int i = 0; i < count; ++i) {
        QVariantList values;
        for (int c : ZylBenchScenarioWriter::storedColumns()) {
            if (ZylScenarioColumn::isInteger(c))
                values << 1 + i % 3;
            else
                values << QStringLiteral("texte %1 de la colonne %2").arg(i).arg(c);
        }
        if (!writer.write(values, i, cells.at(i).y(), cells.at(i).x(), QUuid::createUuid().toString()))
            std::fprintf(stderr, "a scenario could not be written: %s\n", qPrintable(writer.error()));
    }
    db.commit();
}

// SQLite copies its write-ahead log back into the database every thousand
// pages and syncs it: tens of milliseconds that fall on whichever run
// crosses the mark. Off (0) while runs are compared, then back to its default.
void autoCheckpoint(int pages)
{
    QSqlQuery query(ZylBddSql::database());
    if (query.driver()->dbmsType() == QSqlDriver::SQLite)
        query.exec(QStringLiteral("PRAGMA wal_autocheckpoint=%1").arg(pages));
}

QString q(const char *name)
{
    return ZylBddSql::name(QLatin1String(name));
}

struct TieFigures
{
    double load = 0;
    double save = 0;
    double rowDeletion = 0;
    double dialog = 0;
    double plainDialog = 0;
    double recount = 0;
};

// One situation cell typed, then saved: the typing is not timed.
double typedSave(BenchPage &page)
{
    int round = 0;
    const auto type = [&] {
        QString old = page.cartoTable()->item(5, 5)->text();
        QString typed = QString::number(1 + ++round % 2);
        page.cellDataChangedSlot(5, 5, old, typed);
    };
    bool saved = true;
    const double ms = ZylBench::bestOf(5, type, [&] { saved = page.writeMap() && saved; });
    // The typing selects the cell: the figures after select their own.
    page.cartoTable()->clearSelection();
    if (!saved)
        std::fprintf(stderr, "a save of a typed cell failed: its figure means nothing\n");
    return ms;
}

TieFigures measureTies(int scenarios, int idAnalyse, double loadWithout, double saveWithout)
{
    storeScenarios(idAnalyse, scenarios);
    TieFigures ours;
    const QString label = QString::number(scenarios) + QStringLiteral(" scenarios");
    BenchPage page;
    page.resize(1280, 800);
    ours.load = ZylBench::bestOf(3, [&] { page.populateFromBdd(); });
    ZylBench::reportGoal(QStringLiteral("load with tie counts, ") + label, ours.load, loadWithout, 1.3);
    // Every tie is one the page read: what the save learns of them against
    // the same save of a map without any.
    ours.save = typedSave(page);
    ZylBench::reportGoal(QStringLiteral("save of one typed cell, ") + label, ours.save, saveWithout, 1.5);

    // One deletion of row 10 (untying 50 scenarios), then its undo and redo.
    ZylCartoMainTable *grid = page.cartoTable();
    grid->setRangeSelected(QTableWidgetSelectionRange(kTiedRow, 3, kTiedRow, 3), true);
    page.deleteEntireRows();
    QTableWidget plain;
    plain.setRowCount(100);
    plain.setColumnCount(kColumns);
    for (int r = 0; r < 100; ++r)
        for (int c = 0; c < kColumns; ++c)
            plain.setItem(r, c, new QTableWidgetItem(cellText(r, c)));
    const QString shift = QStringLiteral("UPDATE %1 SET %2 = %2 + ? WHERE %3 = ? AND %2 >= ?")
                              .arg(ZylBddSql::table(QStringLiteral("zylbddscenario")), q("assoCartoRow"), q("analyse_id"));
    auto move = [&](int direction) {
        if (!ZylBddSql::run(shift, {direction, idAnalyse, direction > 0 ? kTiedRow : kTiedRow + 1}))
            std::fprintf(stderr, "the baseline update failed\n");
    };
    // The ties below the row moved by one UPDATE, down on one run and back up
    // on the next. Not "+ 0": SQLite leaves a page clean when a row is
    // rewritten with the same bytes, so that update would write nothing.
    int direction = 1;
    auto baseline = [&] {
        plain.removeRow(kTiedRow);
        plain.insertRow(kTiedRow);
        move(direction);
        direction = -direction;
    };
    // What undo and redo cannot do without: each moves the ties once, in a
    // transaction of its own; the grid as in the baseline.
    auto twoMoves = [&] {
        plain.removeRow(kTiedRow);
        plain.insertRow(kTiedRow);
        move(1);
        move(-1);
    };
    auto undoRedo = [&] {
        page.getUndoStack()->undo();
        page.getUndoStack()->redo();
    };
    // Taken in turns, an even number of rounds: the baseline leaves the ties where they were.
    autoCheckpoint(0);
    const QVector<double> best = ZylBench::bestOfEach(8, {undoRedo, baseline, twoMoves});
    autoCheckpoint(1000);
    ours.rowDeletion = best.at(0);
    ZylBench::reportGoal(QStringLiteral("undo and redo of a row deletion, ") + label, ours.rowDeletion, best.at(1), 2.0);
    ZylBench::report(QStringLiteral("  the same against the two moves alone"), ours.rowDeletion, best.at(2));
    page.getUndoStack()->undo();

    // The link dialog filled with every scenario of the analysis.
    grid->setRangeSelected(QTableWidgetSelectionRange(5, 5, 5, 5), true);
    ZylLinkScenarioWidget dialog(5, 5, &page);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    auto fillDialog = [&] { dialog.populateFromBdd(); };
    QTableWidget texts;
    texts.setColumnCount(7);
    auto fillPlain = [&] {
        QSqlQuery read(ZylBddSql::database());
        read.setForwardOnly(true);
        read.prepare(QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7 FROM %8 WHERE %9 = ? ORDER BY %10")
                         .arg(q("id"), q("indexDanger"), q("indexSysteme"), q("situationDanger"), q("causeContact"),
                              q("evtRedoute"), q("causeAmorce"))
                         .arg(ZylBddSql::table(QStringLiteral("zylbddscenario")), q("analyse_id"), q("position")));
        read.addBindValue(idAnalyse);
        read.exec();
        QVector<QStringList> rows;
        while (read.next()) {
            QStringList row;
            for (int c = 0; c < 7; ++c)
                row << read.value(c).toString();
            rows << row;
        }
        texts.clearContents();
        texts.setRowCount(rows.size());
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 7; ++c)
                texts.setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
    };
    // In turns, so that both see the same load of the machine.
    const QVector<double> dialogs = ZylBench::bestOfEach(5, {fillDialog, fillPlain});
    ours.dialog = dialogs.at(0);
    ours.plainDialog = dialogs.at(1);
    ZylBench::reportGoal(QStringLiteral("link dialog filled, ") + label, ours.dialog, ours.plainDialog, 2.0);

    // The recount of every filled cell against the grouped count it rests
    // on, with the ids of the lines in their order: the ties are stored by
    // place, and another session may have moved the lines the grid shows.
    auto recount = [&] { page.recalculateLinkSlot(); };
    auto groupedCount = [&] {
        QSqlQuery counts(ZylBddSql::database());
        counts.setForwardOnly(true);
        counts.prepare(QStringLiteral("SELECT %1, %2, COUNT(*) FROM %3 WHERE %4 = ? GROUP BY %1, %2")
                           .arg(q("assoCartoRow"), q("assoCartoColumn"),
                                ZylBddSql::table(QStringLiteral("zylbddscenario")), q("analyse_id")));
        counts.addBindValue(idAnalyse);
        counts.exec();
        QHash<QPair<int, int>, int> found;
        while (counts.next())
            found.insert(qMakePair(counts.value(0).toInt(), counts.value(1).toInt()), counts.value(2).toInt());
        for (const char *table : {"zylbddcartovheader", "zylbddcartohheader"}) {
            QSqlQuery lines(ZylBddSql::database());
            lines.setForwardOnly(true);
            lines.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4, %1")
                              .arg(q("id"), ZylBddSql::table(QLatin1String(table)), q("analyse_id"), q("position")));
            lines.addBindValue(idAnalyse);
            lines.exec();
            QVector<qint64> ids;
            while (lines.next())
                ids << lines.value(0).toLongLong();
        }
    };
    // Under a millisecond each: more rounds than the others, for the best of each to show.
    const QVector<double> recounts = ZylBench::bestOfEach(25, {recount, groupedCount});
    ours.recount = recounts.at(0);
    ZylBench::reportGoal(QStringLiteral("recount of every filled cell, ") + label, ours.recount, recounts.at(1), 2.0);
    return ours;
}

void measureAllTies(int idAnalyse)
{
    storeMap(100);
    storeScenarios(idAnalyse, 0);
    double loadWithout = 0;
    double saveWithout = 0;
    {
        BenchPage page;
        page.resize(1280, 800);
        loadWithout = ZylBench::bestOf(3, [&] { page.populateFromBdd(); });
        saveWithout = typedSave(page);
    }
    const TieFigures small = measureTies(500, idAnalyse, loadWithout, saveWithout);
    const TieFigures large = measureTies(5000, idAnalyse, loadWithout, saveWithout);
    const QString growth = QStringLiteral(", 5000 against 500 scenarios");
    ZylBench::reportGoal(QStringLiteral("load with tie counts") + growth, large.load, small.load, 12.0);
    ZylBench::reportGoal(QStringLiteral("save of one typed cell") + growth, large.save, small.save, 12.0);
    ZylBench::reportGoal(QStringLiteral("undo and redo of a row deletion") + growth, large.rowDeletion,
                         small.rowDeletion, 12.0);
    ZylBench::reportGoal(QStringLiteral("link dialog filled") + growth, large.dialog, small.dialog, 12.0);
    ZylBench::reportGoal(QStringLiteral("recount of every filled cell") + growth, large.recount, small.recount, 12.0);
    std::printf("the plain dialog table's own growth: %.1fx\n", large.plainDialog / small.plainDialog);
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
    const int larger = database.createAnalyse(QStringLiteral("Banc de 1000 lignes"));
    const int id = database.createAnalyse(QStringLiteral("Banc"));
    if (id < 0 || larger < 0)
        return 1;

    // "rows [N [recount]]" repeats the row deletion's undo and redo (or the
    // recount of every filled cell) at N scenarios (5 000 unless given): a run to profile.
    if (app.arguments().value(1) == QLatin1String("rows")) {
        storeMap(100);
        storeScenarios(id, app.arguments().value(2, QStringLiteral("5000")).toInt());
        BenchPage page;
        page.populateFromBdd();
        if (app.arguments().value(3) == QLatin1String("recount")) {
            for (int i = 0; i < 5000; ++i)
                page.recalculateLinkSlot();
            return 0;
        }
        page.cartoTable()->setRangeSelected(QTableWidgetSelectionRange(kTiedRow, 3, kTiedRow, 3), true);
        page.deleteEntireRows();
        for (int i = 0; i < 1000; ++i) {
            page.getUndoStack()->undo();
            page.getUndoStack()->redo();
        }
        return 0;
    }
    // "paste N" repeats the paste of the situation area and its undo on a
    // map of N rows (1000 unless given): a run to profile.
    if (app.arguments().value(1) == QLatin1String("paste")) {
        storeMap(app.arguments().value(2, QStringLiteral("1000")).toInt());
        BenchPage page;
        page.populateFromBdd();
        const std::function<void()> round = pasteRound(page, page.cartoTable());
        for (int i = 0; i < 20; ++i)
            round();
        return 0;
    }
    // "ties" measures the scenario ties alone: a short run to profile.
    if (app.arguments().value(1) == QLatin1String("ties")) {
        measureAllTies(id);
        return 0;
    }
    const Figures small = measure(100, id, true);
    const Figures large = measure(1000, id, true);
    const QString growth = QStringLiteral(", 1000 x 100 against 100 x 100");
    ZylBench::reportGoal(QStringLiteral("load") + growth, large.load, small.load, 12.0);
    reportGrowth(id, larger);
    measureAllTies(id);
    return 0;
}
