#pragma once

#include "ZylBaseDelegate.h"

class QTableWidget;

// Paints the statistics tables: grey header rows, the class colours under
// C1, C2 and C3 of the intermediate table, plain data rows.
class ZylStatsResultDelegate : public ZylBaseDelegate
{
    Q_OBJECT
public:
    ZylStatsResultDelegate(QTableWidget *table, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QTableWidget *m_table;
};
