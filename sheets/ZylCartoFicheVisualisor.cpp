#include "ZylCartoFicheVisualisor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

ZylCartoFicheVisualisor::ZylCartoFicheVisualisor(ZylBaseTableWidget *grid, int kind, QWidget *parent)
    : QDialog(parent)
    , m_grid(grid)
    , m_kind(kind)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QCoreApplication::translate("ZylNotAvailablePage", "Cette page n'est pas encore disponible."), this);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    setMinimumSize(400, 200);
    show();
}
