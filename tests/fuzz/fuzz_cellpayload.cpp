// A "cell" payload pasted as Ctrl+V pastes it, by the paste command of the
// grid the input chooses (a page's grid, the map, the scenario table, a
// sheet management table), at
// the cell it chooses: any bytes are pasted or refused, never a crash, an
// allocation sized from an unchecked count, or a colour of a model Qt does
// not know kept in a cell. What was pasted copies again to the same bytes,
// and the undo brings back every cell the paste replaced.
//
// Input: the grid, the row and the column (a byte each), then the payload.
#include "FuzzTargets.h"
#include "PasteCommand.h"
#include "ZylBaseTableWidget.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoPasteCommand.h"
#include "ZylCellPayloadReader.h"
#include "ZylCellRecord.h"
#include "ZylExtendedItem.h"
#include "ZylGestionFichesRisqueTable.h"
#include "ZylScenarioPasteCommand.h"
#include "ZylScenarioTable.h"

#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QDataStream>
#include <QFont>
#include <QMimeData>

#include <algorithm>
#include <memory>

namespace {

enum Grid { PageGrid, MapGrid, ScenarioGrid, SheetGrid, GridCount };

// Large enough for blocks of many rows and columns, small enough for a
// quick input. The scenario table has its 25 columns.
constexpr int kRows = 40;
constexpr int kColumns = 30;

// A colour leads its stream with the byte of its model: the byte a paste,
// a save or a copy of the cell writes out.
bool knownColour(const QColor &colour)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(ZylCellRecord::StreamVersion);
    out << colour;
    const qint8 model = bytes.isEmpty() ? qint8(-1) : qint8(bytes.at(0));
    return model >= QColor::Invalid && model <= QColor::ExtendedRgb;
}

bool knownColours(const QTableWidgetItem &item)
{
    const QBrush brush = qvariant_cast<QBrush>(item.data(Qt::ForegroundRole));
    bool known = knownColour(brush.color())
                 && knownColour(qvariant_cast<QColor>(item.data(ZylExtendedItem::BorderColorRole)));
    if (const QGradient *gradient = brush.gradient()) {
        for (const QGradientStop &stop : gradient->stops())
            known = known && knownColour(stop.second);
    }
    return known;
}

ZylBaseTableWidget *makeGrid(Grid kind)
{
    ZylBaseTableWidget *grid = nullptr;
    switch (kind) {
    case MapGrid:
        grid = new ZylCartoMainTable;
        break;
    case ScenarioGrid:
        grid = new ZylScenarioTable;
        break;
    case SheetGrid:
        grid = new ZylGestionFichesRisqueTable;
        break;
    default:
        grid = new ZylBaseTableWidget;
    }
    grid->setRowCount(kRows);
    if (kind != ScenarioGrid)
        grid->setColumnCount(kColumns);
    else
        grid->setColumnCount(25);
    return grid;
}

// The grid of that kind, made once, every cell holding a text of its own.
ZylBaseTableWidget &freshGrid(Grid kind)
{
    static ZylBaseTableWidget *grids[GridCount] = {};
    if (!grids[kind])
        grids[kind] = makeGrid(kind);
    ZylBaseTableWidget &grid = *grids[kind];
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.columnCount(); ++c) {
            QTableWidgetItem *cell = grid.itemOrCreate(r, c);
            cell->setText(QString::number(r * 100 + c));
        }
    }
    return grid;
}

QUndoCommand *pasteCommand(Grid kind, ZylBaseTableWidget &grid)
{
    switch (kind) {
    case MapGrid:
        return new ZylCartoPasteCommand(&grid);
    case ScenarioGrid:
        return new ZylScenarioPasteCommand(static_cast<ZylScenarioTable *>(&grid), nullptr);
    default:
        return new PasteCommand(&grid);
    }
}

QRect wholeGrid(const ZylBaseTableWidget &grid)
{
    return QRect(0, 0, grid.columnCount(), grid.rowCount());
}

void checkColours(const ZylBaseTableWidget &grid)
{
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QTableWidgetItem *cell = grid.item(r, c);
            if (cell && !knownColours(*cell))
                fuzzFail("a cell keeps a colour of a model Qt does not know");
        }
    }
}

// What a copied cell holds, as its record gives it.
struct CellValues
{
    qint32 alignment = 0;
    QBrush foreground;
    QFont font;
    QString texts[2]; // edit, display
    float borderWidth = 0;
    bool flags[6] = {};
    QColor borderColour;
    QString notes[4];

    // QString's own equality: an empty text and a null one are the same.
    // A grid item keeps whichever of the two it held, and no one sees which.
    bool operator==(const CellValues &o) const
    {
        return alignment == o.alignment && foreground == o.foreground && font == o.font
               && std::equal(texts, texts + 2, o.texts) && borderWidth == o.borderWidth
               && std::equal(flags, flags + 6, o.flags) && borderColour == o.borderColour
               && std::equal(notes, notes + 4, o.notes);
    }
};

bool decode(const QByteArray &record, CellValues &cell)
{
    QDataStream in(record);
    in.setVersion(ZylCellRecord::StreamVersion);
    in >> cell.alignment >> cell.foreground >> cell.font >> cell.texts[0] >> cell.texts[1] >> cell.borderWidth;
    for (bool &flag : cell.flags)
        in >> flag;
    in >> cell.borderColour;
    for (QString &note : cell.notes)
        in >> note;
    return in.status() == QDataStream::Ok && in.atEnd();
}

// Two payloads of the grid's own copies hold the same cells.
bool sameCells(const QByteArray &a, const QByteArray &b)
{
    if (a == b)
        return true;
    QDataStream left(a);
    QDataStream right(b);
    qint32 size[4] = {};
    left >> size[0] >> size[1];
    right >> size[2] >> size[3];
    if (size[0] != size[2] || size[1] != size[3])
        return false;
    while (!left.atEnd() || !right.atEnd()) {
        QByteArray one;
        QByteArray other;
        left >> one;
        right >> other;
        if (left.status() != QDataStream::Ok || right.status() != QDataStream::Ok)
            return false;
        CellValues x;
        CellValues y;
        if (one != other && (!decode(one, x) || !decode(other, y) || !(x == y)))
            return false;
    }
    return true;
}

// The pasted block, copied and pasted again at its place, copies the same
// cells.
void checkCopiesAgain(ZylBaseTableWidget &grid, const QByteArray &payload, int row, int column)
{
    int height = 0;
    int width = 0;
    ZylCellPayloadReader::blockSize(payload, height, width);
    // A block of no cells copies nothing to paste.
    if (height <= 0 || width <= 0
        || !ZylCellPayloadReader::blockFits(row, column, height, width, grid.rowCount(), grid.columnCount()))
        return;
    const QRect block(column, row, width, height);
    const QByteArray copied = grid.rangeToByteArray(block);
    QMimeData again;
    again.setData(QString::fromLatin1(ZylBaseTableWidget::CellFormat), copied);
    if (!grid.pasteMimeData(&again, row, column))
        fuzzFail("a copied block does not paste again");
    if (!sameCells(grid.rangeToByteArray(block), copied))
        fuzzFail("a copied block pastes other cells");
}

} // namespace

int fuzzCellPayload(const uint8_t *data, size_t size)
{
    fuzzEnsureApplication();
    FuzzChoices choices(data, size, 3);
    const auto kind = Grid(choices.next(GridCount));
    // The map's paste recounts the scenarios tied to the block it replaced.
    if (kind == MapGrid)
        fuzzStoreAnalyse();
    ZylBaseTableWidget &grid = freshGrid(kind);
    // One place past the last row and column: a paste there is refused.
    const int row = choices.next(grid.rowCount() + 1);
    const int column = choices.next(grid.columnCount() + 1);
    if (row < grid.rowCount() && column < grid.columnCount())
        grid.setCurrentCell(row, column);
    else
        grid.setCurrentIndex(QModelIndex());

    const QByteArray payload(reinterpret_cast<const char *>(data), int(size));
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(ZylBaseTableWidget::CellFormat), payload);
    QApplication::clipboard()->setMimeData(mime);

    const QByteArray before = grid.rangeToByteArray(wholeGrid(grid));
    std::unique_ptr<QUndoCommand> paste(pasteCommand(kind, grid));
    paste->redo();
    checkColours(grid);
    paste->undo();
    if (grid.rangeToByteArray(wholeGrid(grid)) != before)
        fuzzFail("the undo of a paste leaves other cells");
    paste->redo();
    if (grid.currentRow() >= 0)
        checkCopiesAgain(grid, payload, row, column);
    fuzzDeliverEvents();
    return 0;
}

#ifdef QUORVANE_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzCellPayload(data, size);
}
#endif
