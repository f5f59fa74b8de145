/*
 * Assembles a spreadsheet page around one table, its undo stack and a delegate that paints borders
 * and comment markers over the text. The constructor wires these together and then sizes the
 * table; the lookups afterwards hand out the page's actions, together or by a short name.
 */
#include "ZylDemoSpreadSheet.h"

#include "ZylBaseTableWidget.h"
#include "ZylPaintCellBorders.h"
#include "ZylPaintCommentMarker.h"

#include <QAction>
#include <QUndoStack>
#include <QVBoxLayout>

ZylDemoSpreadSheet::ZylDemoSpreadSheet(int rows, int columns, QWidget *parent)
    : ZylSpreadSheet(parent)
{
    // These members come before the create calls, which take no arguments and can find them only
    // through the object.
    undoStack = new QUndoStack(this);
    table = new ZylBaseTableWidget(this);
    mainLayout = new QVBoxLayout(this);
    title = tr("Démonstration");
    createActions();
    createMenus();
    createToolBar();
    mainLayout->addWidget(table);
    connectTable();

    // The table is the delegate's parent: it deletes the delegate, which setItemDelegate does not
    // take over, and paint() gets the table back through parent().
    m_delegate = new ZylDemoDelegate(table);
    table->setItemDelegate(m_delegate);
    connect(m_delegate, &ZylBaseDelegate::cellDataChangedSignal, table, &ZylBaseTableWidget::cellDataChangedSlot);
    createEmptyTable(rows, columns);
}

// The base paints first, so that the borders and then the marker lie over the cell's background
// and text.
void ZylDemoDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    ZylTextEditorDelegate::paint(painter, option, index);
    ZylPaintCellBorders(painter, option, index, qobject_cast<const QTableWidget *>(parent()));
    ZylPaintCommentMarker(painter, option, index);
}

QList<QAction *> ZylDemoSpreadSheet::allActions() const
{
    // Direct children only: an action owned by a menu or another child widget is left out.
    return findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
}

QAction *ZylDemoSpreadSheet::action(const QString &member) const
{
    static const QHash<QString, QAction *ZylDemoSpreadSheet::*> members = {
        {"copy", &ZylDemoSpreadSheet::copyAction},           {"selectAll", &ZylDemoSpreadSheet::selectAllAction},
        {"font", &ZylDemoSpreadSheet::fontAction},           {"alignCenter", &ZylDemoSpreadSheet::alignCenterAction},
        {"fusion", &ZylDemoSpreadSheet::fusionAction},       {"defusion", &ZylDemoSpreadSheet::defusionAction},
        {"undo", &ZylDemoSpreadSheet::undoAction},           {"redo", &ZylDemoSpreadSheet::redoAction},
        {"back", &ZylDemoSpreadSheet::backAction},           {"borderWidth1_5", &ZylDemoSpreadSheet::borderWidth1_5Action},
        {"borderAll", &ZylDemoSpreadSheet::borderAllAction}, {"borderBottom", &ZylDemoSpreadSheet::borderBottomAction},
        {"save", &ZylDemoSpreadSheet::saveAction},           {"paste", &ZylDemoSpreadSheet::pasteAction},
        {"cut", &ZylDemoSpreadSheet::cutAction},             {"zoom200", &ZylDemoSpreadSheet::zoom200Action},
        {"addComment", &ZylDemoSpreadSheet::addCommentAction},
        {"removeComment", &ZylDemoSpreadSheet::removeCommentAction},
        {"deleteRows", &ZylDemoSpreadSheet::deleteRowsAction},
        {"deleteColumns", &ZylDemoSpreadSheet::deleteColumnsAction},
    };
    // The table holds member pointers, so one static copy serves every instance: "undo" gives this
    // page's own undoAction. The name must be one of the keys, since an absent one yields a null
    // member pointer.
    return this->*members.value(member);
}
