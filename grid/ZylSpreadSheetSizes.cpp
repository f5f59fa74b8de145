/*
 * Keeps a list of 100 % sizes for rows and one for columns, with a zoom percentage for each
 * direction. Resizing a header section updates its reference through a connected slot. Zoom
 * computes new sizes from the references, fit from the sizes on screen, and both apply them
 * through an undo command. Tracking is disconnected meanwhile, so that the page's own resizing is
 * not taken for new references. The references must be saved before the first zoom, which scales
 * nothing else.
 */
#include "ZylSpreadSheet.h"

#include "ZylBaseTableWidget.h"
#include "ZylPageSizeCommand.h"

#include <QHeaderView>
#include <QUndoStack>

// The spreadsheet page's line sizes: the 100 % sizes it keeps as references,
// and the zoom and fit that scale them.

// ---------------------------------------------------------------- reference sizes

QList<int> &ZylSpreadSheet::references(Qt::Orientation orientation)
{
    // Returns the member itself, so callers change the list in place.
    return orientation == Qt::Vertical ? referenceRowHeights : referenceColumnWidths;
}

int &ZylSpreadSheet::zoomOf(Qt::Orientation orientation)
{
    return orientation == Qt::Vertical ? m_zoom.rows : m_zoom.columns;
}

void ZylSpreadSheet::saveReferences(Qt::Orientation orientation)
{
    // Whatever the header shows now becomes 100 %, so this must run while the sections have their
    // full size. At a 50 % zoom it would store halved sizes as references.
    const QHeaderView *header = orientation == Qt::Vertical ? table->verticalHeader() : table->horizontalHeader();
    QList<int> &sizes = references(orientation);
    sizes.clear();
    for (int i = 0; i < header->count(); ++i)
        sizes.append(header->sectionSize(i));
    zoomOf(orientation) = 100;
}

void ZylSpreadSheet::saveColumnWidths()
{
    saveReferences(Qt::Horizontal);
}

void ZylSpreadSheet::saveRowHeights()
{
    saveReferences(Qt::Vertical);
}

// Call it after the header has received the lines: with 10 references and 2 new lines, the header
// must already count 12. If the numbers do not agree, the list is read again from the header, but
// just at 100 %, since at another zoom the header shows scaled sizes.
void ZylSpreadSheet::referenceLinesInserted(Qt::Orientation orientation, int first, int count)
{
    QHeaderView *header = orientation == Qt::Vertical ? table->verticalHeader() : table->horizontalHeader();
    QList<int> &sizes = references(orientation);
    const int zoom = zoomOf(orientation);
    if (count < 1 || first < 0 || first > sizes.size() || sizes.size() + count != header->count()) {
        if (zoom == 100)
            saveReferences(orientation);
        return;
    }
    // A new line has its 100 % size when it comes.
    for (int i = first; i < first + count; ++i)
        sizes.insert(i, header->sectionSize(i));
    // A zoom of 0 is what a fit passes to its command. It gives no percentage to scale by, so new
    // lines then keep the size they came with.
    if (zoom <= 0 || zoom == 100)
        return;
    // Showing it zoomed is the page's own resizing, which the references must not follow.
    disconnectHeaderTracking();
    // At 50 % a new row of 30 is shown at 15 while its reference stays 30; a style minimum above
    // 15 would stop that.
    allowSmallSections();
    for (int i = first; i < first + count; ++i)
        header->resizeSection(i, zoom * sizes.at(i) / 100);
    connectHeaderTracking();
}

// Call it after the header has lost the lines: removing 2 of 10 needs a header count of 8. Sizes
// on screen are left alone, and the zoom does not change.
void ZylSpreadSheet::referenceLinesRemoved(Qt::Orientation orientation, int first, int count)
{
    const QHeaderView *header = orientation == Qt::Vertical ? table->verticalHeader() : table->horizontalHeader();
    QList<int> &sizes = references(orientation);
    if (count < 1 || first < 0 || first + count > sizes.size() || sizes.size() - count != header->count()) {
        if (zoomOf(orientation) == 100)
            saveReferences(orientation);
        return;
    }
    sizes.erase(sizes.begin() + first, sizes.begin() + first + count);
}

void ZylSpreadSheet::rowHeightChangedSlot(int index, int, int newSize)
{
    // A section past the end of the list has no reference yet and is ignored.
    if (index < referenceRowHeights.size())
        referenceRowHeights[index] = newSize;
}

// Receives column widths in spite of its name: it is connected to the horizontal header.
void ZylSpreadSheet::columnHeightChangedSlot(int index, int, int newSize)
{
    if (index < referenceColumnWidths.size())
        referenceColumnWidths[index] = newSize;
}

// ---------------------------------------------------------------- zoom

void ZylSpreadSheet::disconnectHeaderTracking()
{
    // Every connection from the two headers' resizes to the page goes, not only ours.
    disconnect(table->verticalHeader(), SIGNAL(sectionResized(int, int, int)), this, nullptr);
    disconnect(table->horizontalHeader(), SIGNAL(sectionResized(int, int, int)), this, nullptr);
}

void ZylSpreadSheet::allowSmallSections()
{
    // The style's minimum section size would stop zooming out and fitting
    // long before the sizes they compute (a 25 % zoom can reach 0).
    table->horizontalHeader()->setMinimumSectionSize(0);
    table->verticalHeader()->setMinimumSectionSize(0);
}

void ZylSpreadSheet::connectHeaderTracking()
{
    // Unique: the size commands reconnect too, from inside a zoom.
    connect(table->verticalHeader(), &QHeaderView::sectionResized, this, &ZylSpreadSheet::rowHeightChangedSlot,
            Qt::UniqueConnection);
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this,
            &ZylSpreadSheet::columnHeightChangedSlot, Qt::UniqueConnection);
}

namespace {

// Integer division rounds down: 75 % of 30 gives 22, and 25 % of 3 gives 0.
QList<int> scaled(const QList<int> &sizes, int percent)
{
    QList<int> result;
    result.reserve(sizes.size());
    for (int size : sizes)
        result << percent * size / 100;
    return result;
}

QList<int> sectionSizes(const QHeaderView *header)
{
    QList<int> sizes;
    sizes.reserve(header->count());
    for (int i = 0; i < header->count(); ++i)
        sizes << header->sectionSize(i);
    return sizes;
}

int sum(const QList<int> &sizes)
{
    int total = 0;
    for (int size : sizes)
        total += size;
    return total;
}

// Shrinks every size by 1 % a pass until the total fits or nothing can shrink.
void shrinkToFit(QList<int> &sizes, int total, int available)
{
    // The caller's total must be the sum of sizes, because it is adjusted here and not computed
    // again. It is tested between passes, so each line gets its turn in a pass and the result may
    // end a little below the available space.
    while (total > available && !sizes.isEmpty()) {
        bool changed = false;
        for (int &size : sizes) {
            // A size of 1 would be cut to 0 and the line would vanish, so it stays at 1.
            if (size <= 1)
                continue;
            // Cutting to an integer takes at least one pixel from ordinary sizes: 100 becomes 99,
            // 20 becomes 19, 2 becomes 1.
            const int smaller = int(float(size) / 1.01f);
            total -= size - smaller;
            changed = changed || smaller != size;
            size = smaller;
        }
        // With 50 lines of size 1 and 30 pixels available, no pass can help, and the loop would
        // not end without this.
        if (!changed)
            break;
    }
}

} // namespace

// Zooms do not add up, because each starts from the references: 50 % followed by 200 % shows 200
// %, not 100 %.
void ZylSpreadSheet::resizeToPercent(int percent)
{
    // Must come before the push, which resizes the sections at once. With tracking on, the scaled
    // sizes would overwrite the references.
    disconnectHeaderTracking();
    allowSmallSections();
    // Undone, a zoom gives back the reference sizes: 100 %.
    undoStack->push(new ZylPageSizeCommand(this, table, referenceColumnWidths, referenceRowHeights,
                                           scaled(referenceColumnWidths, percent),
                                           scaled(referenceRowHeights, percent), Zoom(), Zoom{percent, percent}));
    connectHeaderTracking();
}

// Works on the sizes now on screen and does nothing but shrink. Width and height are fitted
// separately, so proportions between them may change. If both already fit, no command is pushed.
void ZylSpreadSheet::resizeToViewPort()
{
    disconnectHeaderTracking();
    const QHeaderView *columns = table->horizontalHeader();
    const QHeaderView *rows = table->verticalHeader();
    const QList<int> oldWidths = sectionSizes(columns);
    const QList<int> oldHeights = sectionSizes(rows);
    const int totalWidth = sum(oldWidths);
    const int totalHeight = sum(oldHeights);
    const int availableWidth = columns->width();
    const int availableHeight = rows->height();
    if (totalWidth > availableWidth || totalHeight > availableHeight) {
        QList<int> widths = oldWidths;
        QList<int> heights = oldHeights;
        // A direction that already fits passes through unchanged, as the loop in shrinkToFit does
        // not start.
        shrinkToFit(widths, totalWidth, availableWidth);
        shrinkToFit(heights, totalHeight, availableHeight);
        allowSmallSections();
        // Undo gets the sizes and zoom from before the fit, which need not be 100 %.
        undoStack->push(new ZylPageSizeCommand(this, table, oldWidths, oldHeights, widths, heights, m_zoom, Zoom{0, 0}));
    }
    connectHeaderTracking();
}

void ZylSpreadSheet::resizeTo25p() { resizeToPercent(25); }
void ZylSpreadSheet::resizeTo50p() { resizeToPercent(50); }
void ZylSpreadSheet::resizeTo75p() { resizeToPercent(75); }
void ZylSpreadSheet::resizeTo100p() { resizeToPercent(100); }
void ZylSpreadSheet::resizeTo125p() { resizeToPercent(125); }
void ZylSpreadSheet::resizeTo150p() { resizeToPercent(150); }
void ZylSpreadSheet::resizeTo175p() { resizeToPercent(175); }
void ZylSpreadSheet::resizeTo200p() { resizeToPercent(200); }
void ZylSpreadSheet::resizeTo300p() { resizeToPercent(300); }
