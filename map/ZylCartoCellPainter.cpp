/*
 * Draws the map's cells for three regions and decides whether a cell's text is shown cut. The
 * paint functions take font, alignment and text from the index's roles, fill the cell, and hand
 * the text to ZylCartoPalette::drawFitted. isTextCut measures with the same font, rectangle and
 * alignment helpers as the screen painting, so a change made on one side must reach the other. No
 * state is kept between calls, and the painter's own state is saved and restored around the
 * changes.
 */
#include "ZylCartoCellPainter.h"

#include "ZylCartoPalette.h"
#include "ZylExtendedItem.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>

namespace {

bool isSelected(const QStyleOptionViewItem &option)
{
    return option.state & QStyle::State_Selected;
}

// Without a colour under the role this returns an invalid QColor, which the callers test to fall
// back on another colour.
QColor fillColor(const QModelIndex &index)
{
    return index.data(ZylExtendedItem::FillColorRole).value<QColor>();
}

QFont cellFont(const QModelIndex &index)
{
    const QVariant font = index.data(Qt::FontRole);
    return font.isValid() ? qvariant_cast<QFont>(font) : QFont();
}

// The item's text colour, made readable on the cell's fill.
QPen textPen(const QModelIndex &index, const QColor &background)
{
    const QVariant brush = index.data(Qt::ForegroundRole);
    QBrush text = brush.isValid() ? qvariant_cast<QBrush>(brush) : QBrush(Qt::black);
    text.setColor(ZylCartoPalette::textColorOn(background, text.color()));
    return QPen(text, 1, Qt::SolidLine);
}

// An item with no alignment reads as 0; the vertical flag is ORed in, so the horizontal flags
// stay.
int alignment(const QModelIndex &index, bool centreVertically)
{
    const int align = index.data(Qt::TextAlignmentRole).toInt();
    return centreVertically ? (align | Qt::AlignVCenter) : align;
}

QString text(const QModelIndex &index)
{
    return index.data(Qt::DisplayRole).toString();
}

// Generic dangers in column 0 are bold, the counters and titles below them not.
QFont dangerBandFont(const QModelIndex &index)
{
    QFont font = cellFont(index);
    if (index.column() == 0 && index.row() != 1 && index.row() != 2)
        font.setWeight(75);
    return font;
}

// paintSystemBand rotates these two rows, and isTextCut asks here too so that it measures them
// turned.
bool isTurned(const QModelIndex &index)
{
    return index.row() == 1 || index.row() == 2;
}

QFont systemBandFont(const QModelIndex &index)
{
    QFont font = cellFont(index);
    if (!isTurned(index))
        font.setWeight(75);
    return font;
}

// A text written upwards is drawn a quarter turned to the left: its line runs
// along the cell's height, kept off the cell's top and bottom edges.
QRect turnedTextRect(const QRect &cell)
{
    // The result is in the axes left by rotate(-90), where a point (x, y) lands at (y, -x). A cell
    // at (100, 40) of 50 by 30 has its inner top at 42 and bottom at 67, so the rectangle runs
    // from (-67, 100) to (-42, 149): 26 wide and 50 high, its left end being the cell's bottom.
    const QRect inner = cell.adjusted(0, 2, 0, -2);
    return QRect(QPoint(-inner.bottom(), inner.left()), QPoint(-inner.top(), inner.right()));
}

void drawText(QPainter *painter, const QRect &cell, const QModelIndex &index, const QFont &font,
              bool centreVertically, const QColor &background)
{
    // Font and pen stay set on the painter afterwards, so callers wrap this in save and restore.
    painter->setFont(font);
    painter->setPen(textPen(index, background));
    ZylCartoPalette::drawFitted(painter, ZylCartoPalette::textRect(cell), alignment(index, centreVertically),
                                text(index));
}

} // namespace

namespace ZylCartoCellPainter {

void paintSituation(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                    bool centreVertically)
{
    const QRect &cell = option.rect;
    QColor background = fillColor(index);
    // The text itself is read as the type number: a text of 2 asks for typeColor(2), an empty or
    // non-numeric one for typeColor(0).
    if (!background.isValid())
        background = ZylCartoPalette::typeColor(text(index).toInt());
    painter->fillRect(cell, background);
    painter->save();
    // The tint goes over the fill but under the text, whose colour is still worked out from the
    // untinted background.
    if (isSelected(option))
        painter->fillRect(cell, ZylCartoPalette::selectionTint());
    drawText(painter, cell, index, cellFont(index), centreVertically, background);
    painter->restore();
}

void paintDangerBand(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                     bool forExport)
{
    const QRect &cell = option.rect;
    const int row = index.row();
    const int column = index.column();
    painter->save();
    const QColor fill = fillColor(index);
    QColor background;
    // An export does not draw the cell's own fill. On row 1 its presence just picks the palette:
    // an unselected cell in column 2 takes exportCounterColor(2) with a fill and counterColor(2)
    // without. On screen the fill itself is used, ahead of the counter colour.
    if (forExport) {
        if (isSelected(option))
            painter->fillRect(cell, ZylCartoPalette::selectionTint());
        else if (row == 1)
            background = fill.isValid() ? ZylCartoPalette::exportCounterColor(column)
                                        : ZylCartoPalette::counterColor(column);
    } else {
        if (isSelected(option))
            painter->fillRect(cell, ZylCartoPalette::selectionTint());
        if (fill.isValid())
            background = fill;
        else if (row == 1)
            background = ZylCartoPalette::counterColor(column);
    }
    // An invalid background means no colour was chosen; skipping the fill keeps what lies beneath,
    // such as the tint, visible.
    if (background.isValid())
        painter->fillRect(cell, background);
    drawText(painter, cell, index, dangerBandFont(index), !forExport, background);
    painter->restore();
}

void paintSystemBand(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                     bool centreVertically)
{
    const QRect &cell = option.rect;
    if (!isTurned(index)) {
        painter->save();
        if (isSelected(option))
            painter->fillRect(cell, ZylCartoPalette::selectionTint());
        drawText(painter, cell, index, systemBandFont(index), centreVertically, QColor());
        painter->restore();
        return;
    }

    // A selected turned cell has its background replaced, not tinted. Without a background role
    // the brush is empty and fillRect draws nothing.
    const QBrush background = isSelected(option) ? QBrush(ZylCartoPalette::selectedBandColor())
                                                 : qvariant_cast<QBrush>(index.data(Qt::BackgroundRole));
    painter->fillRect(cell, background);
    painter->save();
    // The text stays in its own cell, whatever its length.
    painter->setClipRect(cell, Qt::IntersectClip);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setFont(systemBandFont(index));
    painter->setPen(textPen(index, background.color()));
    // The rotation has to follow the clip, whose rectangle is in unturned coordinates, and precede
    // the drawing, whose rectangle is in turned ones.
    painter->rotate(-90);
    ZylCartoPalette::drawFitted(painter, turnedTextRect(cell), index.data(Qt::TextAlignmentRole).toInt(),
                                text(index));
    painter->restore();
}

bool isTextCut(Region region, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QString whole = text(index);
    if (whole.isEmpty())
        return false;
    switch (region) {
    case Region::Situation:
        return !ZylCartoPalette::fits(cellFont(index), ZylCartoPalette::textRect(option.rect),
                                      alignment(index, true), whole);
    case Region::DangerBand:
        return !ZylCartoPalette::fits(dangerBandFont(index), ZylCartoPalette::textRect(option.rect),
                                      alignment(index, true), whole);
    case Region::SystemBand:
        if (isTurned(index)) {
            const QRect turned = turnedTextRect(option.rect);
            // Only the turned size is handed over, without its negative offset: a cell of 50 by 30
            // is measured as 26 by 50.
            return !ZylCartoPalette::fits(systemBandFont(index), QRect(QPoint(0, 0), turned.size()),
                                          index.data(Qt::TextAlignmentRole).toInt(), whole);
        }
        return !ZylCartoPalette::fits(systemBandFont(index), ZylCartoPalette::textRect(option.rect),
                                      alignment(index, true), whole);
    }
    return false;
}

bool showWholeText(Region region, QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index)
{
    // The measuring in isTextCut comes last, so it runs for tool tip requests over valid cells and
    // not for other events.
    if (!event || event->type() != QEvent::ToolTip || !index.isValid() || !isTextCut(region, option, index))
        return false;
    // The tip closes when the pointer leaves option.rect, which is in viewport coordinates, hence
    // the viewport as its widget.
    QToolTip::showText(event->globalPos(), text(index), view ? view->viewport() : nullptr, option.rect);
    return true;
}

} // namespace ZylCartoCellPainter
