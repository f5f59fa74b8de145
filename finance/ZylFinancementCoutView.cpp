#include "ZylFinancementCoutView.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ZylFinancementCoutView::ZylFinancementCoutView(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("Cette page n'est pas encore disponible."), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    auto *back = new QPushButton(tr("Revenir"), this);
    connect(back, &QPushButton::clicked, this, [this] { hide(); });
    layout->addWidget(back, 0, Qt::AlignHCenter);
}
