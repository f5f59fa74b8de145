/*
 * Writes a grid out as text, one line per fact, so that two states compare as plain strings and a
 * difference shows which cell or section moved. The other helpers set up the numbered cells and
 * the selection to work from.
 */
#ifndef GRIDSTATE_H
#define GRIDSTATE_H

#include "ZylBaseTableWidget.h"
#include "ZylExtendedItem.h"

#include <QStringList>

// Everything a user can see of a grid, as one comparable text: size, cell
// records, roles kept outside the records, merged blocks and section sizes.
inline QString gridState(ZylBaseTableWidget &table)
{
    QStringList lines;
    lines << QStringLiteral("size %1x%2").arg(table.rowCount()).arg(table.columnCount());
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            const QTableWidgetItem *cell = table.item(r, c);
            const QString text = cell ? cell->text() : QStringLiteral("<none>");
            lines << QStringLiteral("%1,%2 %3 %4 %5 %6 span %7x%8")
                         .arg(r)
                         .arg(c)
                         .arg(text)
                         .arg(QString::fromLatin1(table.cellToByteArray(r, c).toHex()))
                         .arg(cell ? cell->data(ZylExtendedItem::PageIntRole).toInt() : 0)
                         .arg(cell ? cell->data(ZylExtendedItem::FillColorRole).value<QColor>().name() : QString())
                         .arg(table.rowSpan(r, c))
                         .arg(table.columnSpan(r, c));
        }
    }
    for (int r = 0; r < table.rowCount(); ++r)
        lines << QStringLiteral("row %1 %2").arg(r).arg(table.rowHeight(r));
    // Qt gives a hidden column a width of 0, so the suffix tells it from one sized to 0.
    for (int c = 0; c < table.columnCount(); ++c)
        lines << QStringLiteral("column %1 %2%3").arg(c).arg(table.columnWidth(c)).arg(table.isColumnHidden(c) ? " hidden" : "");
    return lines.join(QLatin1Char('\n'));
}

// A table of the given size whose cells read "r,c".
inline void fillNumbered(ZylBaseTableWidget &table, int rows, int columns)
{
    table.setRowCount(rows);
    table.setColumnCount(columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            table.setItem(r, c, new ZylExtendedItem(QStringLiteral("%1,%2").arg(r).arg(c)));
}

// A QRect's x is the column and its y the row: QRect(3, 1, 2, 4) selects rows 1 to 4 of columns 3
// and 4. The old selection is cleared first because setRangeSelected adds to it.
inline void selectBlock(ZylBaseTableWidget &table, const QRect &block)
{
    table.clearSelection();
    table.setRangeSelected(QTableWidgetSelectionRange(block.top(), block.left(), block.bottom(), block.right()), true);
}

#endif // GRIDSTATE_H
