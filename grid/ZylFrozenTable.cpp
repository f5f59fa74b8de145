/*
 * A table pane that shows its source view's model but takes no focus, hides its scroll bars and
 * swallows the wheel, leaving its position to the code that drives it. The geometry, resize and
 * menu hooks only log a warning here, so a subclass overrides those it uses.
 */
#include "ZylFrozenTable.h"

#include <QHeaderView>
#include <QWheelEvent>

namespace {

void notImplemented()
{
    qWarning("Doit être implémenté dans une classe fille");
}

} // namespace

ZylFrozenTable::ZylFrozenTable(QWidget *parent)
    : QTableView(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(false);
    setAutoScroll(false);
}

void ZylFrozenTable::setSourceView(QTableView *view)
{
    m_sourceView = view;
    // The model is read at this call only: after the view gets another model, call this again. A
    // null view clears the pane.
    setModel(view ? view->model() : nullptr);
}

int ZylFrozenTable::columnsWidth(int first, int last) const
{
    int width = 0;
    // The last column is excluded: (0, 3) adds columns 0, 1 and 2.
    for (int c = first; c < last; ++c)
        width += columnWidth(c);
    return width;
}

int ZylFrozenTable::rowsHeight(int first, int last) const
{
    int height = 0;
    for (int r = first; r < last; ++r)
        height += rowHeight(r);
    return height;
}

void ZylFrozenTable::updateFrozenTableGeometry()
{
    notImplemented();
}

void ZylFrozenTable::updateSectionWidth(int, int, int)
{
    notImplemented();
}

void ZylFrozenTable::updateSectionHeight(int, int, int)
{
    notImplemented();
}

void ZylFrozenTable::customMenuRequested(QPoint)
{
    notImplemented();
}

// A pane never scrolls on its own, nor lets the wheel reach what lies below.
void ZylFrozenTable::wheelEvent(QWheelEvent *event)
{
    event->accept();
}
