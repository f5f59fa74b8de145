/*
 * Merges a block into one cell and can take the merge back. The constructor saves two things
 * before the table changes: the whole block for undo(), and the top-left cell's content in
 * m_snapshot, from which redo() builds the merged cell.
 */
#include "ChangeSpan.h"

#include "ZylBaseTableWidget.h"
#include "ZylBlockSnapshot.h"
#include "ZylExtendedItem.h"

#include <QCoreApplication>

namespace {

// Read by both the constructor and anchorItem(); a role missing from this list is lost when a cell
// is merged or split.
const int keptRoles[] = {ZylExtendedItem::BorderAllRole, ZylExtendedItem::BorderLeftRole,
                         ZylExtendedItem::BorderRightRole, ZylExtendedItem::BorderTopRole,
                         ZylExtendedItem::BorderBottomRole, ZylExtendedItem::BorderWidthRole,
                         ZylExtendedItem::Note2Role, ZylExtendedItem::Note3Role,
                         ZylExtendedItem::Note4Role, ZylExtendedItem::FillColorRole,
                         ZylExtendedItem::Note1Role, ZylExtendedItem::PageIntRole};

} // namespace

ChangeSpan::ChangeSpan(ZylBaseTableWidget *table, const QRect &block)
    : m_table(table)
    , m_block(block)
    , m_before(new ZylBlockSnapshot(table, block))
{
    setText(QCoreApplication::translate("ChangeSpan", "Fusion"));
    if (const QTableWidgetItem *anchor = m_table->itemOrCreate(block.top(), block.left())) {
        m_snapshot.setText(anchor->text());
        m_snapshot.setData(Qt::FontRole, anchor->data(Qt::FontRole));
        m_snapshot.setData(Qt::ForegroundRole, anchor->data(Qt::ForegroundRole));
        for (int role : keptRoles)
            m_snapshot.setData(role, anchor->data(role));
    }
}

// Defined here because std::unique_ptr needs the complete ZylBlockSnapshot type to delete it, and
// the header only declares it.
ChangeSpan::~ChangeSpan() = default;

QTableWidgetItem *ChangeSpan::anchorItem(const QTableWidgetItem &source)
{
    auto *cell = new ZylExtendedItem(source.text());
    for (int role : keptRoles)
        cell->setData(role, source.data(role));
    cell->setData(Qt::FontRole, source.data(Qt::FontRole));
    cell->setData(Qt::ForegroundRole, source.data(Qt::ForegroundRole));
    return cell;
}

void ChangeSpan::redo()
{
    if (m_block.width() < 1 || m_block.height() < 1)
        return;
    // Merged blocks inside the block give way to the new one.
    ZylBlockSnapshot::splitSpans(m_table, m_block);
    // A 1 x 1 block needs no span and only gets its item replaced. setSpan() takes the row count
    // before the column count.
    if (m_block.width() > 1 || m_block.height() > 1)
        m_table->setSpan(m_block.top(), m_block.left(), m_block.height(), m_block.width());
    // The table takes ownership of the item and deletes it when it is replaced, so each redo()
    // needs a new one.
    m_table->setItem(m_block.top(), m_block.left(), anchorItem(m_snapshot));
    m_table->viewport()->update();
}

void ChangeSpan::undo()
{
    if (m_block.width() < 1 || m_block.height() < 1)
        return;
    m_before->restore(m_table);
}
