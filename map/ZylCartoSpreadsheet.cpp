#include "ZylCartoSpreadsheet.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ZylCartoSpreadsheet::ZylCartoSpreadsheet(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("Cette page n'est pas encore disponible."), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    auto *back = new QPushButton(tr("Revenir"), this);
    connect(back, &QPushButton::clicked, this, [this] { QMetaObject::invokeMethod(window(), "showMainApp"); });
    layout->addWidget(back, 0, Qt::AlignHCenter);
}

// Nothing to load yet.
void ZylCartoSpreadsheet::populateFromBdd()
{
}
