#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QStringList>

#include "ZylSpanLookup.h"

class QStandardItem;
class ZylBaseTableWidget;

// A selection of the map's header bands ("cell" payload) rebuilt as items of
// up to three levels under a tree item: the texts come from the payload, the
// positions and merged blocks from the map grid, whose merged blocks tell
// which labels are parents of which. Dangers run down the rows with their
// levels in columns 0 to 2; systems run along the columns with their levels
// in rows 0 to 2.
class ZylBddBandDrop
{
public:
    enum Band { DangerBand, SystemeBand };

    // grid may be null: it then reads as an empty grid.
    ZylBddBandDrop(Band band, const QByteArray &payload, const ZylBaseTableWidget *grid);

    // Appends the rebuilt items under target.
    void appendTo(QStandardItem *target) const;

    // Texts of the non-empty records of each payload row. Sizes that are not
    // positive, or that the payload cannot hold, give no rows.
    static QList<QStringList> textRows(const QByteArray &payload);

private:
    struct SpanBlock
    {
        QStandardItem *item; // null where the label was missing
        int runExtent;
        int levelExtent;
    };

    bool textAt(int level, int offset, QString &text) const;
    QRect blockAt(int level, int offset) const;
    int runExtent(const QRect &block) const;
    int levelExtent(const QRect &block) const;
    QStandardItem *appendItem(QStandardItem *parent, int level, int offset) const;

    Band m_band;
    QList<QStringList> m_rows;
    ZylSpanLookup m_spans;
    int m_left = 0;
    int m_top = 0;
};
