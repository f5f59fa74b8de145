// The map page on a temporary SQLite file: load, save, repaint of the visible
// area and a paste of the whole situation area with its undo, each against a
// baseline measured in the same run, then the growth from 100 x 100 to
// 1000 x 100. Prints our time, the baseline and their ratio.

#include "ZylBaseTableWidget.h"
#include "ZylBench.h"
#include "ZylBenchDatabase.h"
#include "ZylBddCartoManager.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylExtendedItem.h"
#include "ZylPaintCellBorders.h"
#include "ZylPaintCommentMarker.h"
#include "ZylSpreadSheet.h"
#include "ZylTextEditorDelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QDjango.h>
#include <QHeaderView>
#include <QMimeData>
#include <QSqlQuery>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cstdio>

namespace {

const int kColumns = 100;

// The grid framework's demonstration page, as the grid benchmark builds it.
class DemoDelegate : public ZylTextEditorDelegate
{
public:
    using ZylTextEditorDelegate::ZylTextEditorDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ZylTextEditorDelegate::paint(painter, option, index);
        ZylPaintCellBorders(painter, option, index, qobject_cast<const QTableWidget *>(parent()));
        ZylPaintCommentMarker(painter, option, index);
    }
};

class DemoPage : public ZylSpreadSheet
{
public:
    DemoPage()
    {
        undoStack = new QUndoStack(this);
        table = new ZylBaseTableWidget(this);
        mainLayout = new QVBoxLayout(this);
        createActions();
        createMenus();
        createToolBar();
        mainLayout->addWidget(table);
        connectTable();
        table->setItemDelegate(new DemoDelegate(table));
    }
    ZylBaseTableWidget *grid() const { return table; }
};

class BenchPage : public ZylCartoSpreadsheet
{
public:
    using ZylCartoSpreadsheet::ZylCartoSpreadsheet;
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

void copySituationArea(ZylBaseTableWidget *grid)
{
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(ZylBaseTableWidget::CellFormat),
                  grid->rangeToByteArray(QRect(3, 3, grid->columnCount() - 3, grid->rowCount() - 3)));
    QApplication::clipboard()->setMimeData(data);
}

double pasteAndUndo(ZylSpreadSheet &page, ZylBaseTableWidget *grid)
{
    copySituationArea(grid);
    grid->setCurrentCell(3, 3);
    return ZylBench::bestOf(3, [&] {
        page.paste();
        page.getUndoStack()->undo();
    });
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

    // The situation area pasted over itself, then undone; the same on the demonstration page.
    ours.paste = pasteAndUndo(page, page.cartoTable());
    DemoPage demo;
    demo.resize(1280, 800);
    demo.grid()->setRowCount(rows);
    demo.grid()->setColumnCount(kColumns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c)
            demo.grid()->setItem(r, c, new ZylExtendedItem(cellText(r, c)));
    const double demoPaste = pasteAndUndo(demo, demo.grid());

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
        ZylBench::reportGoal(QStringLiteral("repaint of the visible area"), mapPaint, plainPaint, 2.0);
        std::printf("repaint under 16 ms: %s\n", mapPaint < 16.0 ? "yes" : "no");
    }
    return ours;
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
    const int id = database.createAnalyse(QStringLiteral("Banc"));
    if (id < 0)
        return 1;

    const Figures small = measure(100, id, true);
    const Figures large = measure(1000, id, true);
    std::printf("growth 100 -> 1000 rows (goal at most 12x): load %.1fx, save %.1fx, paste %.1fx\n",
                large.load / small.load, large.save / small.save, large.paste / small.paste);
    return 0;
}
