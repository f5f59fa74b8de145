#include "ZylItemList.h"

#include "ZylBaseTreeModel.h"
#include "ZylStreamDateTime.h"

#include <QColor>
#include <QDataStream>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QMap>
#include <QStandardItemModel>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace {

// The item model writes its drags with the stream version of the Qt it runs on.
constexpr int kStreamVersion = QDataStream::Qt_5_15;
// The last version whose fonts carry no list of families.
constexpr int kFontWithoutFamilies = QDataStream::Qt_5_12;
// The least an item takes: its value count, flags, column and child counts.
constexpr qint64 kItemBytes = 16;
// The least a value takes: its type and null flag.
constexpr qint64 kVariantBytes = 5;
// The least an item's value takes: its role, then a value.
constexpr qint64 kValueBytes = 4 + kVariantBytes;
// The least a map entry takes: a null key, then a value.
constexpr qint64 kEntryBytes = 4 + kVariantBytes;
// Lists within lists, far beyond what any item holds; the bound keeps the
// reading of nested values off the end of the call stack.
constexpr int kMaxValueDepth = 32;

// Reads big-endian fields from a byte range; any read past its end fails
// and every later one too.
class Cursor
{
public:
    Cursor(const char *begin, const char *end)
        : m_p(begin)
        , m_end(end)
    {
    }

    qint64 left() const { return m_ok ? m_end - m_p : 0; }
    bool atEnd() const { return left() == 0; }
    bool ok() const { return m_ok; }
    const char *position() const { return m_p; }

    bool u32(quint32 &value)
    {
        if (!take(4))
            return false;
        const auto *b = reinterpret_cast<const uchar *>(m_p - 4);
        value = (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
        return true;
    }

    bool i32(int &value)
    {
        quint32 raw = 0;
        if (!u32(raw))
            return false;
        value = int(qint32(raw));
        return true;
    }

    bool take(qint64 bytes)
    {
        if (!m_ok || bytes < 0 || m_end - m_p < bytes)
            return m_ok = false;
        m_p += bytes;
        return true;
    }

    // A data stream over the bytes left, for the values Qt reads itself.
    QByteArray rest() const { return QByteArray::fromRawData(m_p, int(qMin<qint64>(left(), INT_MAX))); }

private:
    const char *m_p;
    const char *m_end;
    bool m_ok = true;
};

// A string of the stream: its byte count, then UTF-16 big-endian units.
bool readString(Cursor &in, QString &text)
{
    quint32 bytes = 0;
    if (!in.u32(bytes))
        return false;
    if (bytes == 0xFFFFFFFF) {
        text = QString();
        return true;
    }
    if ((bytes & 1) || qint64(bytes) > in.left())
        return false;
    const auto *b = reinterpret_cast<const uchar *>(in.position());
    const int length = int(bytes / 2);
    text.resize(length);
    QChar *data = text.data();
    for (int i = 0; i < length; ++i)
        data[i] = QChar(ushort((b[2 * i] << 8) | b[2 * i + 1]));
    return in.take(bytes);
}

bool readStrings(Cursor &in, QStringList &list)
{
    quint32 count = 0;
    if (!in.u32(count) || qint64(count) > in.left() / 4)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QString text;
        if (!readString(in, text))
            return false;
        list.append(text);
    }
    return true;
}

// Values whose stream form holds no count: Qt reads them itself.
bool countless(quint32 type)
{
    switch (type) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::QByteArray: // read in steps as long as bytes come
    case QMetaType::QUrl:
    case QMetaType::QUuid:
    case QMetaType::QSize:
    case QMetaType::QSizeF:
    case QMetaType::QPoint:
    case QMetaType::QPointF:
    case QMetaType::QRect:
    case QMetaType::QRectF:
    case QMetaType::QLine:
    case QMetaType::QLineF:
    case QMetaType::QColor:
        return true;
    default:
        return false;
    }
}

// A value Qt reads from its stream form, the type field included.
template <typename T>
bool readByQt(Cursor &in, const char *start, int version, T &value)
{
    const QByteArray bytes = QByteArray::fromRawData(start, int(qMin<qint64>(in.left() + (in.position() - start), INT_MAX)));
    QDataStream stream(bytes);
    stream.setVersion(version);
    stream >> value;
    if (stream.status() != QDataStream::Ok)
        return false;
    return in.take(stream.device()->pos() - (in.position() - start));
}

// Qt keeps a colour's model byte as it comes, and no colour may hold one
// outside its enum: the byte is checked before Qt reads it.
bool knownColourModel(const Cursor &in)
{
    if (in.left() < 1)
        return false;
    const auto model = qint8(*in.position());
    return model >= QColor::Invalid && model <= QColor::ExtendedRgb;
}

// Dates through the checked reader: Qt keeps a Qt::TimeSpec or a time zone it
// does not know, and crashes writing it when the item is dragged again.
template <typename T>
bool readDate(Cursor &in, QVariant &value)
{
    const QByteArray bytes = in.rest();
    QDataStream stream(bytes);
    stream.setVersion(kStreamVersion);
    T date;
    if (!ZylStreamDateTime::read(stream, date))
        return false;
    value = QVariant::fromValue(date);
    return in.take(stream.device()->pos());
}

bool readVariant(Cursor &in, QVariant &value, int depth);

bool readList(Cursor &in, QVariantList &list, int depth)
{
    quint32 count = 0;
    if (!in.u32(count) || qint64(count) > in.left() / kVariantBytes)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QVariant element;
        if (!readVariant(in, element, depth))
            return false;
        list.append(element);
    }
    return true;
}

template <typename Map>
bool readMap(Cursor &in, Map &map, int depth)
{
    quint32 count = 0;
    if (!in.u32(count) || qint64(count) > in.left() / kEntryBytes)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant element;
        if (!readString(in, key) || !readVariant(in, element, depth))
            return false;
        map.insert(key, element);
    }
    return true;
}

// Fonts end with their list of families, read here; Qt reads the rest at
// the version before it had one.
bool readFont(Cursor &in, QFont &font)
{
    QStringList families;
    if (!readByQt(in, in.position(), kFontWithoutFamilies, font) || !readStrings(in, families))
        return false;
    font.setFamilies(families);
    return true;
}

// One value: its type, null flag, then its stream form. Lists and maps are
// read here, element by element.
bool readVariant(Cursor &in, QVariant &value, int depth)
{
    if (depth > kMaxValueDepth)
        return false;
    const char *start = in.position();
    quint32 type = 0;
    if (!in.u32(type) || !in.take(1))
        return false;
    switch (type) {
    case QMetaType::UnknownType:
        value = QVariant();
        return true;
    case QMetaType::QString: {
        QString text;
        const bool read = readString(in, text);
        value = text;
        return read;
    }
    case QMetaType::QStringList: {
        QStringList list;
        const bool read = readStrings(in, list);
        value = list;
        return read;
    }
    case QMetaType::QVariantList: {
        QVariantList list;
        const bool read = readList(in, list, depth + 1);
        value = list;
        return read;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map;
        const bool read = readMap(in, map, depth + 1);
        value = map;
        return read;
    }
    case QMetaType::QVariantHash: {
        QVariantHash hash;
        const bool read = readMap(in, hash, depth + 1);
        value = hash;
        return read;
    }
    case QMetaType::QFont: {
        QFont font;
        const bool read = readFont(in, font);
        value = font;
        return read;
    }
    case QMetaType::QDate:
        return readDate<QDate>(in, value);
    case QMetaType::QTime:
        return readDate<QTime>(in, value);
    case QMetaType::QDateTime:
        return readDate<QDateTime>(in, value);
    default:
        break;
    }
    if (type == QMetaType::QColor && !knownColourModel(in))
        return false;
    return countless(type) && readByQt(in, start, kStreamVersion, value);
}

// An item's own fields: its values, flags, column and child counts.
bool readItem(Cursor &in, ZylItemList::Item &item, int &children)
{
    quint32 count = 0;
    if (!in.u32(count) || qint64(count) > in.left() / kValueBytes)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        ZylItemList::Value value{0, QVariant()};
        if (!in.i32(value.role) || !readVariant(in, value.value, 0))
            return false;
        item.values.append(value);
    }
    if (!in.u32(item.flags) || !in.i32(item.columns) || !in.i32(children))
        return false;
    // The children fill whole rows of the item's columns: one child at least
    // for each column.
    if (children < 0 || item.columns < 0)
        return false;
    return children == 0 || (item.columns > 0 && item.columns <= children && children <= in.left() / kItemBytes);
}

} // namespace

QString ZylItemList::format()
{
    return QStringLiteral("application/x-qstandarditemmodeldatalist");
}

bool ZylItemList::read(const QByteArray &payload)
{
    m_items.clear();
    m_tops.clear();
    if (decode(payload))
        return true;
    m_items.clear();
    m_tops.clear();
    return false;
}

// Items come depth first, each followed by its children from the last to the
// first; a stack of pending children stands for the recursion, so no payload
// can exhaust the call stack, and a child's place is kept only once it is read.
bool ZylItemList::decode(const QByteArray &payload)
{
    struct Pending
    {
        int item;
        int children;
        int depth;
    };
    Cursor in(payload.constData(), payload.constData() + payload.size());
    QVector<Pending> stack;
    // Short labels take some forty bytes an item.
    m_items.reserve(int(payload.size() / 40 + 1));
    while (!in.atEnd()) {
        TopLevel top{0, 0, int(m_items.size())};
        int children = 0;
        if (!in.i32(top.row) || !in.i32(top.column) || top.row < 0 || top.column < 0)
            return false;
        m_items.append(Item());
        if (!readItem(in, m_items.last(), children))
            return false;
        m_tops.append(top);
        stack.append({top.item, children, 1});
        while (!stack.isEmpty()) {
            const Pending parent = stack.last();
            if (parent.children == 0) {
                std::reverse(m_items[parent.item].children.begin(), m_items[parent.item].children.end());
                stack.removeLast();
                continue;
            }
            --stack.last().children;
            if (parent.depth >= ZylBaseTreeModel::MaxXmlDepth)
                return false;
            const int index = m_items.size();
            m_items.append(Item());
            if (!readItem(in, m_items.last(), children))
                return false;
            m_items[parent.item].children.append(index);
            stack.append({index, children, parent.depth + 1});
        }
    }
    return in.ok();
}

QString ZylItemList::text(int item) const
{
    for (const Value &value : m_items.at(item).values) {
        if (value.role == Qt::DisplayRole)
            return value.value.toString();
    }
    return QString();
}

QVector<int> ZylItemList::firstColumn(int item) const
{
    const Item &parent = m_items.at(item);
    QVector<int> rows;
    for (int slot = 0; slot < parent.children.size(); slot += parent.columns)
        rows.append(parent.children.at(slot));
    return rows;
}

QStandardItem *ZylItemList::build(int index) const
{
    const Item &from = m_items.at(index);
    auto *item = new QStandardItem;
    for (const Value &value : from.values)
        item->setData(value.value, value.role);
    item->setFlags(Qt::ItemFlags(int(from.flags)));
    if (from.children.isEmpty())
        return item;
    item->setColumnCount(from.columns);
    for (int slot = 0; slot < from.children.size(); ++slot)
        item->setChild(slot / from.columns, slot % from.columns, build(from.children.at(slot)));
    return item;
}

bool ZylItemList::dropInto(QStandardItemModel &model, int row, int column, const QModelIndex &parent) const
{
    if (m_tops.isEmpty())
        return false;
    QVector<int> rows;
    int left = m_tops.first().column;
    int right = left;
    for (const TopLevel &top : m_tops) {
        rows.append(top.row);
        left = qMin(left, top.column);
        right = qMax(right, top.column);
    }
    if (qint64(right) - left >= m_tops.size())
        return false;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    const int rowCount = model.rowCount(parent);
    if (row < 0 || row > rowCount)
        row = rowCount;
    column = qMax(column, 0);
    const int width = right - left + 1;
    if (model.columnCount(parent) < column + width)
        model.insertColumns(model.columnCount(parent), column + width - model.columnCount(parent), parent);
    int height = rows.size();
    model.insertRows(row, height, parent);

    QStandardItem *holder = parent.isValid() ? model.itemFromIndex(parent) : model.invisibleRootItem();
    QHash<QPair<int, int>, bool> taken;
    for (const TopLevel &top : m_tops) {
        QPair<int, int> cell(int(std::lower_bound(rows.begin(), rows.end(), top.row) - rows.begin()),
                             top.column - left);
        if (taken.contains(cell)) {
            model.insertRows(row + height, 1, parent);
            cell.first = height++;
        }
        taken.insert(cell, true);
        holder->setChild(row + cell.first, column + cell.second, build(top.item));
    }
    return true;
}
