#pragma once

#include "DragDropCommand.h"
#include "ZylCartoTextChange.h"

#include <QCoreApplication>
#include <QVector>
#include <functional>

// A danger sub-tree dropped on the map's danger band: its levels go to the columns on the right. The placement is computed once, when the command is built;
// redo and undo only write its texts.
class DragFromBddDangerToCartoSDChanged : public DragDropCommand
{
    Q_DECLARE_TR_FUNCTIONS(DragFromBddDangerToCartoSDChanged)
public:
    // Answers the warning that the hierarchy does not fit (title, text):
    // true goes on, false cancels.
    using Confirm = std::function<bool(const QString &title, const QString &text)>;

    DragFromBddDangerToCartoSDChanged(ZylBaseTableWidget *grid, const QMimeData &dropped, int row, int column,
            const Confirm &confirm = Confirm());

    void undo() override;
    void redo() override;

    const QVector<ZylCartoTextChange> &changes() const { return m_changes; }

    // The warning as a message box on the grid.
    static bool askWithMessageBox(QWidget *parent, const QString &title, const QString &text);

private:
    QVector<ZylCartoTextChange> m_changes;
};
