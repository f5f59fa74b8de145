#pragma once

#include <QStyledItemDelegate>

class QTableWidget;

// Paints the whole map on one view for printing and export: the screen's
// colours and rules by region, without the linked-scenario count.
class ZylDelegateForExport : public QStyledItemDelegate
{
    Q_OBJECT
public:
    ZylDelegateForExport(QTableWidget *grid, QObject *parent = nullptr);
    ~ZylDelegateForExport() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QTableWidget *m_grid;
};
