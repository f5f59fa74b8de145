#include "ZylDroppedTree.h"

#include <QDataStream>
#include <QHash>
#include <QMimeData>
#include <QStandardItemModel>
#include <QVariant>

#include <algorithm>

namespace {

const QString kItemListFormat = QStringLiteral("application/x-qstandarditemmodeldatalist");
// The item model writes its drags with the stream version of the Qt it runs on.
constexpr int kStreamVersion = QDataStream::Qt_5_15;
// The least an item takes: its value count, flags, column and child counts.
constexpr qint64 kItemBytes = 16;
// The least a value takes: its role, type and null flag.
constexpr qint64 kValueBytes = 9;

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

private:
    const char *m_p;
    const char *m_end;
    bool m_ok = true;
};

// A string of the stream: its byte count, then UTF-16 big-endian units.
bool readString(Cursor &in, QString *text)
{
    quint32 bytes = 0;
    if (!in.u32(bytes))
        return false;
    if (bytes == 0xFFFFFFFF) {
        if (text)
            *text = QString();
        return true;
    }
    if ((bytes & 1) || qint64(bytes) > in.left())
        return false;
    const auto *b = reinterpret_cast<const uchar *>(in.position());
    if (text) {
        const int length = int(bytes / 2);
        text->resize(length);
        QChar *data = text->data();
        for (int i = 0; i < length; ++i)
            data[i] = QChar(ushort((b[2 * i] << 8) | b[2 * i + 1]));
    }
    return in.take(bytes);
}

// One value of an item: strings are read here, any other type through a
// data stream. text, when given, receives the value as text.
bool readValue(Cursor &in, QString *text)
{
    const char *start = in.position();
    quint32 type = 0;
    if (!in.u32(type) || !in.take(1))
        return false;
    if (type == QMetaType::QString)
        return readString(in, text);
    const QByteArray rest = QByteArray::fromRawData(start, int(qMin<qint64>(in.left() + 5, INT_MAX)));
    QDataStream stream(rest);
    stream.setVersion(kStreamVersion);
    QVariant value;
    stream >> value;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (text)
        *text = value.toString();
    return in.take(stream.device()->pos() - 5);
}

// An item's own fields: its values (the display text kept), flags, column
// and child counts.
bool readItem(Cursor &in, ZylDroppedTree::Node &node, int &columns, int &children)
{
    quint32 count = 0;
    if (!in.u32(count) || qint64(count) > in.left() / kValueBytes)
        return false;
    bool found = false;
    for (quint32 i = 0; i < count; ++i) {
        int role = -1;
        if (!in.i32(role))
            return false;
        // The first display value is the item's text, as the item answers it.
        const bool wanted = role == Qt::DisplayRole && !found;
        if (!readValue(in, wanted ? &node.text : nullptr))
            return false;
        found = found || wanted;
    }
    if (!in.take(4) || !in.i32(columns) || !in.i32(children))
        return false;
    if (children < 0 || columns < 0 || (children > 0 && columns == 0) || children > in.left() / kItemBytes)
        return false;
    node.children.fill(-1, (children + qMax(columns, 1) - 1) / qMax(columns, 1));
    return true;
}

} // namespace

ZylDroppedTree::ZylDroppedTree(const QMimeData &data)
{
    if (!data.hasFormat(kItemListFormat)) {
        decodeThroughModel(data);
        return;
    }
    QVector<TopLevel> tops;
    if (decode(data.data(kItemListFormat), tops))
        placeTopLevel(tops);
    else
        m_nodes.clear();
}

// Items come depth first, each followed by its children from the last to the
// first; a stack of pending children stands for the recursion, so no payload
// can exhaust the call stack.
bool ZylDroppedTree::decode(const QByteArray &payload, QVector<TopLevel> &tops)
{
    struct Pending
    {
        int node;
        int columns;
        int children;
    };
    Cursor in(payload.constData(), payload.constData() + payload.size());
    QVector<Pending> stack;
    // Short labels take some forty bytes an item.
    m_nodes.reserve(int(qMin<qint64>(payload.size() / 40 + 1, payload.size() / kItemBytes + 1)));
    while (!in.atEnd()) {
        TopLevel top{0, 0, int(m_nodes.size())};
        int columns = 0;
        int children = 0;
        if (!in.i32(top.row) || !in.i32(top.column) || top.row < 0 || top.column < 0)
            return false;
        m_nodes.append(Node());
        if (!readItem(in, m_nodes.last(), columns, children))
            return false;
        tops.append(top);
        stack.append({top.node, columns, children});
        while (!stack.isEmpty()) {
            Pending &parent = stack.last();
            if (parent.children == 0) {
                stack.removeLast();
                continue;
            }
            const int slot = --parent.children;
            const int parentNode = parent.node;
            const int parentColumns = parent.columns;
            const int index = m_nodes.size();
            m_nodes.append(Node());
            if (!readItem(in, m_nodes.last(), columns, children))
                return false;
            if (slot % parentColumns == 0)
                m_nodes[parentNode].children[slot / parentColumns] = index;
            stack.append({index, columns, children});
        }
    }
    return in.ok();
}

// The receiving model lays the dragged items out by their source rows,
// closed up, and their columns; an item landing on a cell already taken goes
// to a new row below.
void ZylDroppedTree::placeTopLevel(const QVector<TopLevel> &tops)
{
    if (tops.isEmpty())
        return;
    QVector<int> rows;
    int left = tops.first().column;
    for (const TopLevel &top : tops) {
        rows.append(top.row);
        left = qMin(left, top.column);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    int rowCount = rows.size();
    QHash<QPair<int, int>, int> taken;
    for (const TopLevel &top : tops) {
        QPair<int, int> cell(int(std::lower_bound(rows.begin(), rows.end(), top.row) - rows.begin()),
                             top.column - left);
        if (taken.contains(cell))
            cell.first = rowCount++;
        taken.insert(cell, top.node);
    }
    m_first = taken.value(qMakePair(0, 0), -1);
    m_second = taken.value(qMakePair(1, 0), -1);
}

// Drags in another item format are left to the item model to read.
void ZylDroppedTree::decodeThroughModel(const QMimeData &data)
{
    QStandardItemModel decoder;
    decoder.dropMimeData(&data, Qt::CopyAction, 0, 0, QModelIndex());
    if (decoder.item(0, 0))
        m_first = appendItem(decoder.item(0, 0));
    if (decoder.item(1, 0))
        m_second = appendItem(decoder.item(1, 0));
}

int ZylDroppedTree::appendItem(const QStandardItem *item)
{
    const int index = m_nodes.size();
    m_nodes.append({item->text(), QVector<int>(item->rowCount(), -1)});
    for (int r = 0; r < item->rowCount(); ++r) {
        if (const QStandardItem *child = item->child(r, 0))
            m_nodes[index].children[r] = appendItem(child);
    }
    return index;
}
