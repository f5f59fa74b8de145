#include "DeleteCartoEntireColumns.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

DeleteCartoEntireColumns::DeleteCartoEntireColumns(ZylBaseTableWidget *grid, int index, int count)
    : DeleteEntireColumns(grid, index, count)
    , m_ties(false, m_firstColumn, m_count)
{
    setText(QCoreApplication::translate("DeleteCartoEntireColumns", "Supprimer Colonne(s)"));
}

void DeleteCartoEntireColumns::redo()
{
    if (ZylCartoLineTies::giveUp(this, m_ties.remove(), m_ranOnce))
        return;
    DeleteEntireColumns::redo();
}

void DeleteCartoEntireColumns::undo()
{
    ZylCartoLineTies::giveUp(this, m_ties.insert(), m_ranOnce);
    DeleteEntireColumns::undo();
    m_ties.recount(m_table);
}
