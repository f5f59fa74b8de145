/*
 * Translates between the texts a map cell stores and the fonts, brushes and colours its grid item
 * shows. Reading fonts and text colours goes through two hashes keyed by the stored text, while
 * the static setters write straight to the cell. newItem brings the parts together in an item that
 * belongs to no grid yet.
 */
#include "ZylCartoCellFormat.h"

#include "ZylExtendedItem.h"

#include <QColor>

QFont ZylCartoCellFormat::font(const ZylCartoCell &cell)
{
    return fontVariant(cell.fontText()).value<QFont>();
}

QBrush ZylCartoCellFormat::foreground(const ZylCartoCell &cell)
{
    return foregroundVariant(cell.foregroundName()).value<QBrush>();
}

// The reference points into the hash, so use it before the next lookup: an insert may invalidate
// it.
const QVariant &ZylCartoCellFormat::fontVariant(const QString &text)
{
    auto found = m_fonts.constFind(text);
    // A text that cannot be parsed is cached too, with the default font as it was at that moment.
    if (found == m_fonts.constEnd())
        found = m_fonts.insert(text, QVariant::fromValue(fontFromText(text)));
    return *found;
}

const QVariant &ZylCartoCellFormat::foregroundVariant(const QString &name)
{
    auto found = m_brushes.constFind(name);
    if (found == m_brushes.constEnd())
        found = m_brushes.insert(name, QVariant::fromValue(brushFromName(name)));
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
    // name() gives #rrggbb, so the brush's alpha and pattern are not kept.
    cell.setForegroundName(brush.color().name());
}

QColor ZylCartoCellFormat::fillFromName(const QString &name)
{
    return name.isEmpty() ? QColor() : QColor(name);
}

void ZylCartoCellFormat::setFill(ZylCartoCell &cell, const QColor &color)
{
    // Opaque red is stored as #ff0000 and red at alpha 128 as #80ff0000; fillFromName reads both
    // back.
    if (!color.isValid())
        cell.setFillName(QString());
    else
        cell.setFillName(color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb));
}

namespace {

// The border roles of an item, read once from a new one.
struct Borders
{
    bool all, bottom, left, right, top;
    float width;

    static Borders of(const ZylExtendedItem &item)
    {
        // The values are matched to the members by position, so this order must follow the
        // declaration: two swapped flags would still compile.
        return {item.data(ZylExtendedItem::BorderAllRole).toBool(),
                item.data(ZylExtendedItem::BorderBottomRole).toBool(),
                item.data(ZylExtendedItem::BorderLeftRole).toBool(),
                item.data(ZylExtendedItem::BorderRightRole).toBool(),
                item.data(ZylExtendedItem::BorderTopRole).toBool(),
                item.data(ZylExtendedItem::BorderWidthRole).toFloat()};
    }
};

} // namespace

// Any code other than 1 and 2 gives left alignment.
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
    item->setData(Qt::FontRole, fontVariant(cell.fontText()));
    item->setData(Qt::ForegroundRole, foregroundVariant(cell.foregroundName()));
    item->setText(cell.value().toString());
    // Only what differs from a new item is set: most cells of a map have no
    // border and no note (a null text).
    static const Borders blank = Borders::of(ZylExtendedItem());
    // The test is against a new item's own value, not against false: a flag that starts on and is
    // off in the cell must be written as false.
    const auto setFlag = [item](int role, bool on, bool initial) {
        if (on != initial)
            item->setData(role, on);
    };
    setFlag(ZylExtendedItem::BorderAllRole, cell.borderAll(), blank.all);
    setFlag(ZylExtendedItem::BorderBottomRole, cell.borderBottom(), blank.bottom);
    setFlag(ZylExtendedItem::BorderLeftRole, cell.borderLeft(), blank.left);
    setFlag(ZylExtendedItem::BorderRightRole, cell.borderRight(), blank.right);
    setFlag(ZylExtendedItem::BorderTopRole, cell.borderTop(), blank.top);
    if (cell.borderWidth() != blank.width)
        item->setData(ZylExtendedItem::BorderWidthRole, cell.borderWidth());
    // An empty name and one Qt does not recognise both give an invalid colour, and the role is
    // then left as a new item has it.
    const QColor fill = fillFromName(cell.fillName());
    if (fill.isValid())
        item->setData(ZylExtendedItem::FillColorRole, fill);
    // An empty note stays apart from none: the cell's record keeps the difference.
    const auto setNote = [item](int role, const QString &note) {
        if (!note.isNull())
            item->setData(role, note);
    };
    // ZylCellRecord writes these roles from Note1Role to Note4Role, so a record holds remarque,
    // sousSysteme, itemRisque and situationRisque in that order, not the order used here.
    setNote(ZylExtendedItem::Note3Role, cell.itemRisque());
    setNote(ZylExtendedItem::Note1Role, cell.remarque());
    setNote(ZylExtendedItem::Note4Role, cell.situationRisque());
    setNote(ZylExtendedItem::Note2Role, cell.sousSysteme());
    return item;
}
