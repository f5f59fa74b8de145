/*
 * Paints and edits the grid's cells, choosing the editor by the cell's place. Painting layers the
 * cell, its markers and its borders in a fixed order. Band cells get a line edit whose result
 * leaves through cellDataChangedSignal, while the other cells go through ZylComboboxDelegate from
 * creation to commit. Loading and saving test the editor's class, which keeps them in line with
 * what createEditor chose.
 */
#include "ZylCartoBottomRightDelegate.h"

#include "ZylCartoCellPainter.h"
#include "ZylPaintCellBorders.h"
#include "ZylPaintCommentMarker.h"
#include "ZylPaintScenarioCountMarker.h"

#include "FrenchQLineEdit.h"

#include <QTableWidget>

namespace {
// The three header rows and columns (the dangers, the systems, the counters).
bool inBand(const QModelIndex &index)
{
    // Either coordinate is enough: (5, 2) and (0, 7) are in a band, while (3, 3) is the first cell
    // that is not.
    return index.row() < 3 || index.column() < 3;
}
} // namespace

ZylCartoBottomRightDelegate::ZylCartoBottomRightDelegate(QTableWidget *grid, QObject *parent)
    : ZylComboboxDelegate(parent)
    , m_grid(grid)
{
}

ZylCartoBottomRightDelegate::~ZylCartoBottomRightDelegate() = default;

void ZylCartoBottomRightDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    // The situation painting fills the whole cell, so it has to come first: later, it would paint
    // over the markers and borders.
    ZylCartoCellPainter::paintSituation(painter, option, index, true);
    ZylPaintCommentMarker(painter, option, index);
    zylPaintScenarioCountMarker(painter, option, index);
    ZylPaintCellBorders(painter, option, index, m_grid);
}

bool ZylCartoBottomRightDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                            const QStyleOptionViewItem &option, const QModelIndex &index)
{
    return ZylCartoCellPainter::showWholeText(ZylCartoCellPainter::Region::Situation, event, view, option, index)
           || ZylComboboxDelegate::helpEvent(event, view, option, index);
}

QWidget *ZylCartoBottomRightDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                  const QModelIndex &index) const
{
    if (inBand(index))
        return new FrenchQLineEdit(parent);
    return ZylComboboxDelegate::createEditor(parent, option, index);
}

void ZylCartoBottomRightDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(index.data(Qt::EditRole).toString());
    else
        ZylComboboxDelegate::setEditorData(editor, index);
}

void ZylCartoBottomRightDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                               const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line) {
        ZylComboboxDelegate::setModelData(editor, model, index);
        return;
    }
    // The model still holds the old text here, and this branch does not write the new one to it:
    // storing it is left to whoever receives the signal.
    QString oldText = model->data(index, Qt::EditRole).toString();
    QString newText = line->text();
    // setModelData is const while the signal is a non-const member, hence the cast.
    emit const_cast<ZylCartoBottomRightDelegate *>(this)->cellDataChangedSignal(index.row(), index.column(), oldText,
                                                                                newText);
}
