#ifndef ZYLCROSSINGSPANS_H
#define ZYLCROSSINGSPANS_H

#include <QList>
#include <QRect>

class ZylBaseTableWidget;

// The merged blocks that meet whole rows or columns about to be removed. The
// view shrinks or drops such a block with the lines and does not grow it back
// when they are inserted again, so the command that puts the lines back puts
// these blocks back exactly.
class ZylCrossingSpans
{
public:
    ZylCrossingSpans(const ZylBaseTableWidget *table, const QRect &lines);

    // After the lines are back: whatever the view made of each block is split
    // and the block merged again as it was. No cell changes.
    void restore(ZylBaseTableWidget *table) const;

private:
    QList<QRect> m_spans;
};

#endif // ZYLCROSSINGSPANS_H
