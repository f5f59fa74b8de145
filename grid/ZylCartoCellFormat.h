#ifndef ZYLCARTOCELLFORMAT_H
#define ZYLCARTOCELLFORMAT_H

#include "ZylCartoCell.h"

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QVariant>

class ZylExtendedItem;

// The font and the text colour of a map cell as the grid paints them. The store
// keeps both in their stored text forms; this turns them into a QFont and a QBrush
// and back. Most cells of a map share a few fonts and colours, so one converter
// used over a whole map parses each text once.
class ZylCartoCellFormat
{
public:
    // The application's default font with the stored text applied; an empty text
    // or one that cannot be parsed leaves the default font.
    QFont font(const ZylCartoCell &cell);
    // A solid brush of the named colour; a name that is not recognised gives an
    // invalid colour, an empty name no brush at all.
    QBrush foreground(const ZylCartoCell &cell);
    // A new grid item showing the stored cell: text, alignment, font, colour,
    // fill, borders and notes. Flags and computed roles are the page's own.
    ZylExtendedItem *newItem(const ZylCartoCell &cell);

    static QFont fontFromText(const QString &text);
    static QBrush brushFromName(const QString &name);
    static void setFont(ZylCartoCell &cell, const QFont &font);
    static void setForeground(ZylCartoCell &cell, const QBrush &brush);
    // The fill as a colour name (#AARRGGBB when not opaque); no name for no fill.
    static QColor fillFromName(const QString &name);
    static void setFill(ZylCartoCell &cell, const QColor &color);

private:
    // The item roles take variants: each parsed form is kept as one, so that
    // every item of a map shares it instead of wrapping a copy of its own.
    const QVariant &fontVariant(const QString &text);
    const QVariant &foregroundVariant(const QString &name);

    QHash<QString, QVariant> m_fonts;
    QHash<QString, QVariant> m_brushes;
};

#endif // ZYLCARTOCELLFORMAT_H
