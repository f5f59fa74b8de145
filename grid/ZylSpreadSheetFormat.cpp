/*
 * Turns the page's formatting actions into undo commands on the table's selected range. Nothing is
 * applied here directly: pushing a command on the undo stack runs its redo at once, and that makes
 * the change. Alignment, font and colour pass one new value for the whole range. Borders differ
 * from cell to cell, so changeBorders builds two grids of border maps, before and after, and hands
 * both to its command.
 */
#include "ZylSpreadSheet.h"

#include "ChangeBorderType.h"
#include "ChangeCellsAlignment.h"
#include "ChangeCellsFont.h"
#include "ChangeCellsForeground.h"
#include "ZylBaseTableWidget.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QSet>
#include <QUndoStack>

// The spreadsheet page's formatting: alignment, font, text colour, borders.

// ---------------------------------------------------------------- formatting

void ZylSpreadSheet::align(QString align)
{
    // Left is also the result for a string that is neither "center" nor "right". Vertical centring
    // is added in each case.
    int flags = Qt::AlignLeft;
    if (align == QLatin1String("center"))
        flags = Qt::AlignHCenter;
    else if (align == QLatin1String("right"))
        flags = Qt::AlignRight;
    flags |= Qt::AlignVCenter;
    undoStack->push(new ChangeCellsAlignment(table, table->selectedRange(), flags));
}

void ZylSpreadSheet::alignLeft() { align(QStringLiteral("left")); }
void ZylSpreadSheet::alignRight() { align(QStringLiteral("right")); }
void ZylSpreadSheet::alignCenter() { align(QStringLiteral("center")); }

void ZylSpreadSheet::font()
{
    // The dialog starts from the current cell's font, but the choice goes to the whole selected
    // range.
    const QFont current = table->cellFont(table->currentRow(), table->currentColumn());
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, current, this);
    if (ok)
        undoStack->push(new ChangeCellsFont(table, table->selectedRange(), chosen));
}

void ZylSpreadSheet::foreground()
{
    const QColor current = table->cellForeground(table->currentRow(), table->currentColumn()).color();
    const QColor chosen = QColorDialog::getColor(current, this);
    // A cancelled colour dialog returns an invalid colour, so nothing is pushed.
    if (chosen.isValid())
        undoStack->push(new ChangeCellsForeground(table, table->selectedRange(), chosen));
}

// Both grids have one map per cell of the range, indexed from its top left corner: cell (i, j) is
// table row top + i, column left + j. The width argument is read by the Width edit alone.
void ZylSpreadSheet::changeBorders(BorderEdit edit, float width)
{
    const QRect range = table->selectedRange();
    // Last line included in the range: top 2 with height 3 gives row 4.
    const int lastRow = range.top() + range.height() - 1;
    const int lastColumn = range.left() + range.width() - 1;

    // Anchors of merged blocks whose right or bottom edge lies on the range's edge.
    QSet<QPair<int, int>> anchors; // (column, row)
    if (edit == BorderEdit::Right || edit == BorderEdit::Bottom) {
        const QList<QRect> spans = table->getAllSpanedCells();
        for (const QRect &span : spans) {
            // Qt draws a merged block as its top left cell, so a border set on a covered cell
            // would not show. For a block over columns 2 to 4 and a range ending at column 4,
            // column 2 is marked in each row that the block and the range share.
            if (edit == BorderEdit::Right) {
                for (int r = range.top(); r <= lastRow; ++r) {
                    if (span.contains(lastColumn, r))
                        anchors.insert(qMakePair(span.left(), r));
                }
            } else {
                // The same idea downwards: a block over rows 3 to 5 with the range ending at row 5
                // marks row 3 in each shared column.
                for (int c = range.left(); c <= lastColumn; ++c) {
                    if (span.contains(c, lastRow) && span.width() * span.height() > 1)
                        anchors.insert(qMakePair(c, span.top()));
                }
            }
        }
    }

    ChangeBorderType::BorderGrid before;
    ChangeBorderType::BorderGrid after;
    for (int i = 0; i < range.height(); ++i) {
        QList<QVariantMap> oldRow;
        QList<QVariantMap> newRow;
        for (int j = 0; j < range.width(); ++j) {
            const int r = range.top() + i;
            const int c = range.left() + j;
            QTableWidgetItem *cell = table->itemOrCreate(r, c);
            const QVariantMap old = cell ? ChangeBorderType::bordersOf(*cell) : QVariantMap();
            // Starting from a copy keeps the keys this edit does not touch: adding a left border
            // leaves an existing top border in place.
            QVariantMap changed = old;
            const bool anchor = anchors.contains(qMakePair(c, r));
            switch (edit) {
            case BorderEdit::Left:
                if (j == 0)
                    changed.insert(QStringLiteral("borderLeft"), true);
                break;
            case BorderEdit::Right:
                // In a range 4 columns wide, j is 3 at the right edge.
                if (j == range.width() - 1 || anchor)
                    changed.insert(QStringLiteral("borderRight"), true);
                break;
            case BorderEdit::Top:
                if (i == 0)
                    changed.insert(QStringLiteral("borderTop"), true);
                break;
            case BorderEdit::Bottom:
                if (i == range.height() - 1 || anchor)
                    changed.insert(QStringLiteral("borderBottom"), true);
                break;
            // Sets its own key and leaves the four side keys as they were.
            case BorderEdit::All:
                changed.insert(QStringLiteral("borderAll"), true);
                break;
            case BorderEdit::None:
                // The keys are set to false rather than removed, and borderWidth keeps its value.
                for (const char *key : {"borderLeft", "borderRight", "borderTop", "borderBottom", "borderAll"})
                    changed.insert(QString::fromLatin1(key), false);
                break;
            case BorderEdit::Width:
                changed.insert(QStringLiteral("borderWidth"), width);
                break;
            }
            oldRow.append(old);
            newRow.append(changed);
        }
        before.append(oldRow);
        after.append(newRow);
    }
    // One command covers the whole range, so a single undo step takes back the edit for each of
    // its cells.
    undoStack->push(new ChangeBorderType(table, range, before, after));
}

void ZylSpreadSheet::borderLeftSlot() { changeBorders(BorderEdit::Left); }
void ZylSpreadSheet::borderRightSlot() { changeBorders(BorderEdit::Right); }
void ZylSpreadSheet::borderTopSlot() { changeBorders(BorderEdit::Top); }
void ZylSpreadSheet::borderBottomSlot() { changeBorders(BorderEdit::Bottom); }
void ZylSpreadSheet::borderAllSlot() { changeBorders(BorderEdit::All); }
void ZylSpreadSheet::borderNoneSlot() { changeBorders(BorderEdit::None); }
void ZylSpreadSheet::setBorderWidth(float border) { changeBorders(BorderEdit::Width, border); }
void ZylSpreadSheet::borderWidth0_5Slot() { setBorderWidth(0.5f); }
void ZylSpreadSheet::borderWidth1Slot() { setBorderWidth(1.0f); }
void ZylSpreadSheet::borderWidth1_5Slot() { setBorderWidth(1.5f); }
void ZylSpreadSheet::borderWidth2Slot() { setBorderWidth(2.0f); }
