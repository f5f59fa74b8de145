#pragma once

#include <QColor>
#include <QRect>

class QFont;
class QPainter;
class QString;

// Colours and text frame shared by the map's painters.
namespace ZylCartoPalette {

// Fill of a hazardous-situation cell of type 1, 2 or 10; white for anything else.
QColor typeColor(int type);
// Fill of the counter cell of column 0, 1 or 2 (the colours of types 1, 2 and 10).
QColor counterColor(int column);
// Fill of the counter cells on an export when the cell has a fill colour.
QColor exportCounterColor(int column);
QColor selectionTint();
QColor selectedBandColor();
QColor countMarkerColor();
// Text is drawn inside the cell with a small margin on the left and bottom.
QRect textRect(const QRect &cell);
// The colour a text is drawn in on a fill: dark text reads badly on the
// magenta of type 1 and turns white there; light text and other fills keep theirs.
QColor textColorOn(const QColor &background, const QColor &text);
// Draws a cell text on one line when it fits, wrapped when the wrapped text
// fits, and otherwise on one line elided at its end: it never runs out of its cell.
void drawFitted(QPainter *painter, const QRect &rect, int alignment, const QString &text);
// Whether drawFitted shows the whole text.
bool fits(const QFont &font, const QRect &rect, int alignment, const QString &text);

} // namespace ZylCartoPalette
