/*
 * Supplies the map's colours and fits texts into its cells. Type colours are looked up by type
 * number, and counterColor reaches the same colours by column. A text is tried on one line, then
 * wrapped, and shortened only if both fail; drawFitted and fits use the same two tests, so for the
 * same font they agree on what needs shortening.
 */
#include "ZylCartoPalette.h"

#include <QFontMetrics>
#include <QPainter>

namespace ZylCartoPalette {

QColor typeColor(int type)
{
    switch (type) {
    case 1: return QColor(QStringLiteral("#FF00FF"));
    case 2: return QColor(QStringLiteral("#CCFFFF"));
    case 10: return QColor(QStringLiteral("#FF99CC"));
    default: return QColor(Qt::white);
    }
}

// Column 2 stands for type 10 and gives #FF99CC. A column outside 0 to 2 gives an invalid colour,
// which isValid can tell apart.
QColor counterColor(int column)
{
    static const int types[] = {1, 2, 10};
    return column >= 0 && column < 3 ? typeColor(types[column]) : QColor();
}

QColor exportCounterColor(int column)
{
    static const char *const colors[] = {"#00FF00", "#FFFF00", "#FF0000"};
    return column >= 0 && column < 3 ? QColor(QLatin1String(colors[column])) : QColor();
}

QColor selectionTint()
{
    return QColor(196, 212, 246, 100);
}

QColor selectedBandColor()
{
    return QColor(QStringLiteral("#E8EEFB"));
}

QColor countMarkerColor()
{
    return QColor(78, 199, 112, 100);
}

// Dark text, of lightness below 128, turns white on the colour of type 1; other pairs keep their
// text colour.
QColor textColorOn(const QColor &background, const QColor &text)
{
    if (background == typeColor(1) && text.lightness() < 128)
        return QColor(Qt::white);
    return text;
}

// A cell of 100 by 20 pixels leaves 97 by 17 for text, with the margins at the left and the
// bottom.
QRect textRect(const QRect &cell)
{
    return QRect(cell.x() + 3, cell.y(), cell.width() - 3, cell.height() - 3);
}

namespace {

bool fitsOnOneLine(const QFontMetrics &metrics, const QRect &rect, const QString &text)
{
    return metrics.horizontalAdvance(text) <= rect.width();
}

// Wrapped lines may use the small margin kept below the text.
QRect wrapRoom(const QRect &rect)
{
    return rect.adjusted(0, 0, 0, 3);
}

bool fitsWrapped(const QFontMetrics &metrics, const QRect &rect, int alignment, const QString &text)
{
    const QRect room = wrapRoom(rect);
    const QRect wrapped = metrics.boundingRect(room, alignment | Qt::TextWordWrap, text);
    return wrapped.width() <= room.width() && wrapped.height() <= room.height();
}

} // namespace

void drawFitted(QPainter *painter, const QRect &rect, int alignment, const QString &text)
{
    const QFontMetrics metrics(painter->font());
    if (fitsOnOneLine(metrics, rect, text))
        painter->drawText(rect, alignment, text);
    else if (fitsWrapped(metrics, rect, alignment, text))
        painter->drawText(wrapRoom(rect), alignment | Qt::TextWordWrap, text);
    else
        painter->drawText(rect, alignment, metrics.elidedText(text, Qt::ElideRight, rect.width()));
}

bool fits(const QFont &font, const QRect &rect, int alignment, const QString &text)
{
    const QFontMetrics metrics(font);
    return fitsOnOneLine(metrics, rect, text) || fitsWrapped(metrics, rect, alignment, text);
}

} // namespace ZylCartoPalette
