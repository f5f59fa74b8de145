#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>

class QModelIndex;
class QStandardItem;
class QStandardItemModel;

// The item model's drag payload read with every count and length checked
// against the bytes present, in place of the model's own reader, which
// reserves what the bytes claim and indexes by the rows they name. A payload
// cut short, with sizes it cannot hold, nested deeper than a tree file may
// be, or holding a value this reader does not know, is refused whole.
class ZylItemList
{
public:
    // The MIME format of the payload.
    static QString format();

    struct Value
    {
        int role;
        QVariant value;
    };

    struct Item
    {
        QVector<Value> values;
        quint32 flags = 0;
        int columns = 0;
        // Child items in the order of their cells, row by row.
        QVector<int> children;
    };

    // An item dragged from the given row and column of its model.
    struct TopLevel
    {
        int row;
        int column;
        int item;
    };

    // False, with nothing kept, when the payload is refused.
    [[nodiscard]] bool read(const QByteArray &payload);

    const QVector<Item> &items() const { return m_items; }
    const QVector<TopLevel> &topLevel() const { return m_tops; }

    // The item's first display value as text, as the item answers it.
    QString text(int item) const;
    // The item's children of its first column, by row.
    QVector<int> firstColumn(int item) const;

    // Inserts the items under parent from (row, column) on, laid out as the
    // model's own drop lays them: source rows closed up, columns kept
    // relative to the leftmost, an item meeting a cell already taken on a
    // new row below. A row or column past the end appends. False, with
    // nothing inserted, when there is nothing to insert or the columns
    // spread wider than the items could fill.
    [[nodiscard]] bool dropInto(QStandardItemModel &model, int row, int column, const QModelIndex &parent) const;

private:
    bool decode(const QByteArray &payload);
    QStandardItem *build(int item) const;

    QVector<Item> m_items;
    QVector<TopLevel> m_tops;
};

Q_DECLARE_TYPEINFO(ZylItemList::Value, Q_MOVABLE_TYPE);
Q_DECLARE_TYPEINFO(ZylItemList::Item, Q_MOVABLE_TYPE);
Q_DECLARE_TYPEINFO(ZylItemList::TopLevel, Q_PRIMITIVE_TYPE);
