/*
 * Keeps a cell's extra attributes in members and serves them by role, while other roles go on to
 * QTableWidgetItem. A new item starts with centred text and the shared default font and grey; a
 * clone takes over both the base data and the members. The stream operators leave the byte layout
 * to ZylCellRecord, which works back through data() and setData().
 */
#include "ZylExtendedItem.h"

#include "ZylCellRecord.h"

#include <QBrush>
#include <QFont>

namespace {

// Shared so that every new cell holds the same implicitly shared font and brush.
const QFont &defaultFont()
{
    // Built on the first call and not at program start, because a QFont needs the application
    // object to exist.
    static const QFont font = [] {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(9);
        return f;
    }();
    return font;
}

const QColor defaultGrey(80, 80, 80);

const QVariant &defaultForeground()
{
    static const QVariant brush = QVariant::fromValue(QBrush(defaultGrey, Qt::SolidPattern));
    return brush;
}

const QVariant &defaultFontVariant()
{
    static const QVariant font = QVariant::fromValue(defaultFont());
    return font;
}

} // namespace

ZylExtendedItem::ZylExtendedItem(const QString &text, int type)
    : QTableWidgetItem(text, type)
    , m_borderColor(defaultGrey)
{
    // These roles have no member here, so they are stored straight in the base class.
    QTableWidgetItem::setData(Qt::TextAlignmentRole, int(Qt::AlignHCenter | Qt::AlignVCenter));
    QTableWidgetItem::setData(Qt::ForegroundRole, defaultForeground());
    QTableWidgetItem::setData(Qt::FontRole, defaultFontVariant());
}

// The base copy takes the item data but neither type() nor the table, so a copy starts outside any
// grid. A member added to the class must be added here too, or clones lose it.
ZylExtendedItem::ZylExtendedItem(const ZylExtendedItem &other)
    : QTableWidgetItem(other)
    , m_borderWidth(other.m_borderWidth)
    , m_borderLeft(other.m_borderLeft)
    , m_borderRight(other.m_borderRight)
    , m_borderTop(other.m_borderTop)
    , m_borderBottom(other.m_borderBottom)
    , m_borderAll(other.m_borderAll)
    , m_borderNone(other.m_borderNone)
    , m_borderColor(other.m_borderColor)
    , m_pageInt(other.m_pageInt)
    , m_fillColor(other.m_fillColor)
{
    for (int i = 0; i < 4; ++i)
        m_notes[i] = other.m_notes[i];
}

ZylExtendedItem::~ZylExtendedItem() = default;

QTableWidgetItem *ZylExtendedItem::clone() const
{
    return new ZylExtendedItem(*this);
}

QVariant ZylExtendedItem::data(int role) const
{
    switch (role) {
    case BorderWidthRole: return QVariant(m_borderWidth);
    case BorderColorRole: return QVariant::fromValue(m_borderColor);
    case BorderLeftRole: return QVariant(m_borderLeft);
    case BorderRightRole: return QVariant(m_borderRight);
    case BorderTopRole: return QVariant(m_borderTop);
    case BorderBottomRole: return QVariant(m_borderBottom);
    case BorderAllRole: return QVariant(m_borderAll);
    case BorderNoneRole: return QVariant(m_borderNone);
    case Note1Role:
    case Note2Role:
    case Note3Role:
    // Relies on the note roles being consecutive: Note3Role gives 1011 - 1009 = 2, the third note.
    case Note4Role: return QVariant(m_notes[role - Note1Role]);
    case PageIntRole: return QVariant(m_pageInt);
    case FillColorRole: return QVariant::fromValue(m_fillColor);
    default: return QTableWidgetItem::data(role);
    }
}

// For the item's own roles only the member changes. The base class is not called, so no
// itemChanged signal or repaint follows from it. A value that does not convert stores the type's
// default, such as 0 for the width or an invalid colour.
void ZylExtendedItem::setData(int role, const QVariant &value)
{
    switch (role) {
    case BorderWidthRole: m_borderWidth = value.toFloat(); break;
    case BorderColorRole: m_borderColor = value.value<QColor>(); break;
    case BorderLeftRole: m_borderLeft = value.toBool(); break;
    case BorderRightRole: m_borderRight = value.toBool(); break;
    case BorderTopRole: m_borderTop = value.toBool(); break;
    case BorderBottomRole: m_borderBottom = value.toBool(); break;
    case BorderAllRole:
        m_borderAll = value.toBool();
        // Turning "all" on cancels "none"; turning it off leaves "none" and the four sides as they
        // were.
        if (m_borderAll)
            m_borderNone = false;
        break;
    case BorderNoneRole:
        m_borderNone = value.toBool();
        // Turning "none" on clears every other border flag, so order counts: a left border set
        // before it is lost, one set after it is kept.
        if (m_borderNone)
            m_borderLeft = m_borderRight = m_borderTop = m_borderBottom = m_borderAll = false;
        break;
    case Note1Role:
    case Note2Role:
    case Note3Role:
    case Note4Role: m_notes[role - Note1Role] = value.toString(); break;
    case PageIntRole: m_pageInt = value.toInt(); break;
    case FillColorRole: m_fillColor = value.value<QColor>(); break;
    default: QTableWidgetItem::setData(role, value); break;
    }
}

QDataStream &operator<<(QDataStream &out, const ZylExtendedItem &item)
{
    ZylCellRecord::write(out, item);
    return out;
}

QDataStream &operator>>(QDataStream &in, ZylExtendedItem &item)
{
    ZylCellRecord::read(in, item);
    return in;
}
