/*
 * Builds a spreadsheet page around a single table, with a delegate that layers borders and note
 * markers over the usual cell painting.
 */
#include "ZylBenchGridPage.h"

#include "ZylBaseTableWidget.h"
#include "ZylPaintCellBorders.h"
#include "ZylPaintCommentMarker.h"
#include "ZylTextEditorDelegate.h"

#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Paints cells as the pages do: standard painting, borders, note marker.
class PageDelegate : public ZylTextEditorDelegate
{
public:
    using ZylTextEditorDelegate::ZylTextEditorDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The base painting comes first, so that the borders and the marker end up on top of it.
        ZylTextEditorDelegate::paint(painter, option, index);
        ZylPaintCellBorders(painter, option, index, qobject_cast<const QTableWidget *>(parent()));
        ZylPaintCommentMarker(painter, option, index);
    }
};

} // namespace

ZylBenchGridPage::ZylBenchGridPage()
{
    undoStack = new QUndoStack(this);
    table = new ZylBaseTableWidget(this);
    mainLayout = new QVBoxLayout(this);
    title = QStringLiteral("Banc d'essai");
    createActions();
    createMenus();
    createToolBar();
    mainLayout->addWidget(table);
    connectTable();
    // The table does not own its delegate; as parent it deletes it, and paint() finds the table
    // through that parent.
    table->setItemDelegate(new PageDelegate(table));
}

ZylBaseTableWidget *ZylBenchGridPage::grid() const
{
    return table;
}
