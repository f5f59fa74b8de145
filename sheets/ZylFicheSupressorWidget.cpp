#include "ZylFicheSupressorWidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

ZylFicheSupressorWidget::ZylFicheSupressorWidget(ZylBaseTableWidget *grid, int column, int row, int kind, QWidget *page)
    : QDialog(page)
    , m_grid(grid)
    , m_column(column)
    , m_row(row)
    , m_kind(kind)
{
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QCoreApplication::translate("ZylNotAvailablePage", "Cette page n'est pas encore disponible."), this);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    setMinimumSize(400, 200);
}

// Nothing to list yet.
void ZylFicheSupressorWidget::fill()
{
}
