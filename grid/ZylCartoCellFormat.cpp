#include "ZylCartoCellFormat.h"

#include <QColor>

QFont ZylCartoCellFormat::font(const ZylCartoCell &cell)
{
    const QString &text = cell.fontText();
    auto found = m_fonts.constFind(text);
    if (found == m_fonts.constEnd())
        found = m_fonts.insert(text, fontFromText(text));
    return *found;
}

QBrush ZylCartoCellFormat::foreground(const ZylCartoCell &cell)
{
    const QString &name = cell.foregroundName();
    auto found = m_brushes.constFind(name);
    if (found == m_brushes.constEnd())
        found = m_brushes.insert(name, brushFromName(name));
    return *found;
}

QFont ZylCartoCellFormat::fontFromText(const QString &text)
{
    QFont font;
    QFont parsed;
    // fromString may change some fields before it refuses the text.
    if (!text.isEmpty() && parsed.fromString(text))
        font = parsed;
    return font;
}

QBrush ZylCartoCellFormat::brushFromName(const QString &name)
{
    if (name.isEmpty())
        return QBrush();
    QColor color;
    color.setNamedColor(name);
    return QBrush(color, Qt::SolidPattern);
}

void ZylCartoCellFormat::setFont(ZylCartoCell &cell, const QFont &font)
{
    cell.setFontText(font.toString());
}

void ZylCartoCellFormat::setForeground(ZylCartoCell &cell, const QBrush &brush)
{
    cell.setForegroundName(brush.color().name());
}
