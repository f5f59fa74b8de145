#ifndef CHANGEBORDERTYPE_H
#define CHANGEBORDERTYPE_H

#include <QList>
#include <QRect>
#include <QUndoCommand>
#include <QVariantMap>

class ZylBaseTableWidget;

// Border flags and widths of a block, one map per cell ("borderLeft",
// "borderRight", "borderTop", "borderBottom", "borderAll", "borderWidth").
class ChangeBorderType : public QUndoCommand
{
public:
    using BorderGrid = QList<QList<QVariantMap>>;

    ChangeBorderType(ZylBaseTableWidget *table, const QRect &block, const BorderGrid &before, const BorderGrid &after);

    void undo() override;
    void redo() override;

    // The six border values of an item, and back.
    static QVariantMap bordersOf(const class QTableWidgetItem &cell);
    static void applyBorders(class QTableWidgetItem &cell, const QVariantMap &borders);

protected:
    void apply(const BorderGrid &borders, bool trace);

    ZylBaseTableWidget *m_table;
    BorderGrid m_before;
    BorderGrid m_after;
    QRect m_block;
};

#endif // CHANGEBORDERTYPE_H
