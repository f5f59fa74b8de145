#include "ZylCartoCellFormat.h"

#include "ZylExtendedItem.h"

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

static int alignmentFromCode(int code)
{
    switch (code) {
    case 1: return int(Qt::AlignHCenter | Qt::AlignVCenter);
    case 2: return int(Qt::AlignRight | Qt::AlignVCenter);
    default: return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

ZylExtendedItem *ZylCartoCellFormat::newItem(const ZylCartoCell &cell)
{
    // The item is complete before it joins a grid: one change, not one per role.
    auto *item = new ZylExtendedItem;
    item->setData(Qt::TextAlignmentRole, alignmentFromCode(cell.alignment()));
    item->setData(Qt::FontRole, font(cell));
    item->setData(Qt::ForegroundRole, foreground(cell));
    item->setText(cell.value().toString());
    item->setData(ZylExtendedItem::BorderAllRole, cell.borderAll());
    item->setData(ZylExtendedItem::BorderBottomRole, cell.borderBottom());
    item->setData(ZylExtendedItem::BorderLeftRole, cell.borderLeft());
    item->setData(ZylExtendedItem::BorderRightRole, cell.borderRight());
    item->setData(ZylExtendedItem::BorderTopRole, cell.borderTop());
    item->setData(ZylExtendedItem::BorderWidthRole, cell.borderWidth());
    item->setData(ZylExtendedItem::Note3Role, cell.itemRisque());
    item->setData(ZylExtendedItem::Note1Role, cell.remarque());
    item->setData(ZylExtendedItem::Note4Role, cell.situationRisque());
    item->setData(ZylExtendedItem::Note2Role, cell.sousSysteme());
    return item;
}
