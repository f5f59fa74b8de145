#ifndef ZYLBLOCKSNAPSHOT_H
#define ZYLBLOCKSNAPSHOT_H

#include <QList>
#include <QRect>
#include <QVector>

class QTableWidgetItem;
class ZylBaseTableWidget;

// Every item (all roles, item kind included) and every merged block of a block
// of cells, to put them back exactly.
class ZylBlockSnapshot
{
public:
    ZylBlockSnapshot(ZylBaseTableWidget *table, const QRect &block);
    ~ZylBlockSnapshot();

    // Splits the merged blocks of the block, then restores the saved spans and items.
    void restore(ZylBaseTableWidget *table) const;

    const QList<QRect> &spans() const { return m_spans; }

    // Merged blocks whose top-left cell lies in block.
    static QList<QRect> spansIn(const ZylBaseTableWidget *table, const QRect &block);
    static void splitSpans(ZylBaseTableWidget *table, const QRect &block);

private:
    Q_DISABLE_COPY(ZylBlockSnapshot)

    QRect m_block;
    QVector<QTableWidgetItem *> m_items;
    QList<QRect> m_spans;
};

#endif // ZYLBLOCKSNAPSHOT_H
