#include "DeleteCartoEntireRows.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

DeleteCartoEntireRows::DeleteCartoEntireRows(ZylBaseTableWidget *grid, int index, int count)
    : DeleteEntireRows(grid, index, count)
    , m_ties(true, m_firstRow, m_count)
{
    setText(QCoreApplication::translate("DeleteCartoEntireRows", "Supprimer ligne(s)"));
}

void DeleteCartoEntireRows::redo()
{
    if (ZylCartoLineTies::giveUp(this, m_ties.remove(), m_ranOnce))
        return;
    DeleteEntireRows::redo();
}

void DeleteCartoEntireRows::undo()
{
    ZylCartoLineTies::giveUp(this, m_ties.insert(), m_ranOnce);
    DeleteEntireRows::undo();
    m_ties.recount(m_table);
}
