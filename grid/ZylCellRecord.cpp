#include "ZylCellRecord.h"

#include "ZylExtendedItem.h"

#include <QBrush>
#include <QFont>
#include <QTableWidgetItem>

namespace {

const int flagRoles[] = {ZylExtendedItem::BorderLeftRole, ZylExtendedItem::BorderRightRole,
                         ZylExtendedItem::BorderTopRole,  ZylExtendedItem::BorderBottomRole,
                         ZylExtendedItem::BorderAllRole,  ZylExtendedItem::BorderNoneRole};

const int noteRoles[] = {ZylExtendedItem::Note1Role, ZylExtendedItem::Note2Role,
                         ZylExtendedItem::Note3Role, ZylExtendedItem::Note4Role};

// Reading the same font or brush for many cells keeps one shared copy instead
// of one private copy per cell.
template <typename T>
const T &interned(const T &value)
{
    static T last;
    if (!(last == value))
        last = value;
    return last;
}

} // namespace

void ZylCellRecord::write(QDataStream &out, const QTableWidgetItem &item)
{
    out << qint32(item.data(Qt::TextAlignmentRole).toInt());
    out << qvariant_cast<QBrush>(item.data(Qt::ForegroundRole));
    out << qvariant_cast<QFont>(item.data(Qt::FontRole));
    out << item.data(Qt::EditRole).toString();
    out << item.data(Qt::DisplayRole).toString();
    out << item.data(ZylExtendedItem::BorderWidthRole).toFloat();
    for (int role : flagRoles)
        out << item.data(role).toBool();
    out << qvariant_cast<QColor>(item.data(ZylExtendedItem::BorderColorRole));
    for (int role : noteRoles)
        out << item.data(role).toString();
}

void ZylCellRecord::read(QDataStream &in, QTableWidgetItem &item)
{
    qint32 alignment = 0;
    QBrush foreground;
    QFont font;
    QString editText;
    QString displayText;
    float borderWidth = 0;
    bool flags[6] = {};
    QColor borderColor;
    QString notes[4];

    in >> alignment >> foreground >> font >> editText >> displayText >> borderWidth;
    for (bool &flag : flags)
        in >> flag;
    in >> borderColor;
    for (QString &note : notes)
        in >> note;

    item.setData(Qt::TextAlignmentRole, int(alignment));
    item.setData(Qt::ForegroundRole, interned(foreground));
    item.setData(Qt::FontRole, interned(font));
    item.setData(Qt::EditRole, editText);
    item.setData(Qt::DisplayRole, displayText);
    item.setData(ZylExtendedItem::BorderWidthRole, borderWidth);
    for (int i = 0; i < 6; ++i)
        item.setData(flagRoles[i], flags[i]);
    item.setData(ZylExtendedItem::BorderColorRole, borderColor);
    for (int i = 0; i < 4; ++i)
        item.setData(noteRoles[i], notes[i]);
}

QByteArray ZylCellRecord::toByteArray(const QTableWidgetItem &item)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    write(out, item);
    return record;
}

void ZylCellRecord::fromByteArray(const QByteArray &record, QTableWidgetItem &item)
{
    QDataStream in(record);
    in.setVersion(StreamVersion);
    read(in, item);
}
