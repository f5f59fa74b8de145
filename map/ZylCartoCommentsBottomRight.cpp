/*
 * Builds and runs a small frameless editor window for the notes of the cell at the top-left of the
 * grid's selection. showForCell loads the fields from the cell's note roles, places the window and
 * asks for the keyboard; validateSlot writes the fields back, repaints the grid and emits
 * notesWritten. Both find the cell through the selection, so it must stay put between opening and
 * validating. Cancelling just hides the window.
 */
#include "ZylCartoCommentsBottomRight.h"

#include "ZylBaseTableWidget.h"
#include "ZylCartoCommentsPlacement.h"
#include "ZylElidedPushButton.h"
#include "ZylExtendedItem.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

QTableWidgetItem *selectedCell(ZylBaseTableWidget *grid)
{
    // A selection of several cells comes down to its top-left one: rows 4 to 6 and columns 5 to 7
    // give cell (4, 5).
    const QRect range = grid->selectedRange();
    return grid->itemOrCreate(range.top(), range.left());
}

} // namespace

ZylCartoCommentsBottomRight::ZylCartoCommentsBottomRight(ZylBaseTableWidget *grid, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint
                          | Qt::WindowStaysOnTopHint)
    , m_grid(grid)
    , m_sousSysteme(new QLineEdit(this))
    , m_itemRisque(new QLineEdit(this))
    , m_situationRisque(new QLineEdit(this))
    , m_remarque(new QTextEdit(this))
    , m_validate(new ZylElidedPushButton(tr("Valider"), this))
    , m_cancel(new ZylElidedPushButton(tr("Annuler"), this))
{
    m_sousSysteme->setPlaceholderText(tr("Sous système"));
    m_itemRisque->setPlaceholderText(tr("Item dangeureux"));
    m_situationRisque->setPlaceholderText(tr("Situation dangeureuse"));
    m_remarque->setPlaceholderText(tr("Remarques"));
    m_validate->setFixedSize(50, 30);
    m_cancel->setFixedSize(50, 30);

    auto *layout = new QGridLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_sousSysteme, 0, 0, 1, 2);
    layout->addWidget(m_itemRisque, 1, 0, 1, 2);
    layout->addWidget(m_situationRisque, 2, 0, 1, 2);
    // The remark spans rows 3 and 4 so that the two buttons can stack beside it in column 1.
    layout->addWidget(m_remarque, 3, 0, 2, 1, Qt::AlignCenter);
    layout->addWidget(m_validate, 3, 1, Qt::AlignCenter);
    layout->addWidget(m_cancel, 4, 1, Qt::AlignCenter);

    connect(m_validate, &QPushButton::clicked, this, &ZylCartoCommentsBottomRight::validateSlot);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

ZylCartoCommentsBottomRight::~ZylCartoCommentsBottomRight() = default;

void ZylCartoCommentsBottomRight::showForCell(QPoint position, QSize size)
{
    // The position argument serves placement alone; the notes come from the selected cell.
    const QTableWidgetItem *cell = selectedCell(m_grid);
    if (cell) {
        // The roles do not follow the order of the fields: the remark is in Note1Role and the
        // first line in Note2Role. validateSlot has to keep the same pairing.
        m_sousSysteme->setText(cell->data(ZylExtendedItem::Note2Role).toString());
        m_itemRisque->setText(cell->data(ZylExtendedItem::Note3Role).toString());
        m_situationRisque->setText(cell->data(ZylExtendedItem::Note4Role).toString());
        m_remarque->setPlainText(cell->data(ZylExtendedItem::Note1Role).toString());
    }
    m_remarque->setFocus();
    place(position, size);
    raise();
    show();
    // A window that bypasses the window manager gets the keyboard only when asked.
    activateWindow();
}

void ZylCartoCommentsBottomRight::place(QPoint position, QSize size)
{
    ZylCartoCommentsPlacement::apply(this, ZylCartoCommentsPlacement::cellDetail(m_grid, position, size.width()));
}

void ZylCartoCommentsBottomRight::validateSlot()
{
    if (QTableWidgetItem *cell = selectedCell(m_grid)) {
        cell->setData(ZylExtendedItem::Note2Role, m_sousSysteme->text());
        cell->setData(ZylExtendedItem::Note3Role, m_itemRisque->text());
        cell->setData(ZylExtendedItem::Note1Role, m_remarque->toPlainText());
        cell->setData(ZylExtendedItem::Note4Role, m_situationRisque->text());
        // Note roles are not announced by the item: the marker is repainted here.
        m_grid->viewport()->update();
        emit notesWritten();
    }
    // The window closes even when no cell was found, in which case nothing is written or
    // announced.
    hide();
}
