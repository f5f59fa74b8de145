/*
 * Turns a dropped system sub-tree into a list of text changes when the command is built, then
 * replays that list. Redo writes the new texts and undo the old ones, so neither looks at the
 * dropped data or asks the user again.
 */
#include "DragFromBddSystemeToCartoSDChanged.h"

#include "ZylBaseTableWidget.h"
#include "ZylCartoTreePlacement.h"

#include <QMessageBox>

DragFromBddSystemeToCartoSDChanged::DragFromBddSystemeToCartoSDChanged(ZylBaseTableWidget *grid, const QMimeData &dropped, int row, int column,
                                                                     const Confirm &confirm)
    : DragDropCommand(grid, dropped, row, column)
{
    // Without this format the change list stays empty, and redo and undo then write nothing.
    if (!dropped.hasFormat(QStringLiteral("bdd-systeme")))
        return;
    const QString title = tr("Drag & Drop");
    const QString text = tr("La hiérarchie des items n'est pas optimale\n Voulez vous continuer?");
    // Called by place() when the tree does not fit the band; a false answer gives an empty change
    // list.
    auto ask = [&]() { return confirm ? confirm(title, text) : askWithMessageBox(grid, title, text); };
    m_changes = ZylCartoTreePlacement(ZylCartoTreePlacement::SystemeBand, grid, row, column).place(dropped, ask);
}

void DragFromBddSystemeToCartoSDChanged::redo()
{
    for (const ZylCartoTextChange &change : qAsConst(m_changes)) {
        if (QTableWidgetItem *item = m_table->itemOrCreate(change.row, change.column))
            item->setText(change.newText);
    }
}

void DragFromBddSystemeToCartoSDChanged::undo()
{
    for (const ZylCartoTextChange &change : qAsConst(m_changes)) {
        if (QTableWidgetItem *item = m_table->itemOrCreate(change.row, change.column))
            item->setText(change.oldText);
    }
}

bool DragFromBddSystemeToCartoSDChanged::askWithMessageBox(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(static_cast<QPushButton *>(nullptr));
    // Closing the box or pressing Escape counts as Cancel.
    return box.exec() == QMessageBox::Ok;
}
