/*
 * Builds a centred message with a button under it that either hides the page or asks the window
 * around it for the main page.
 */
#include "ZylNotAvailablePage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ZylNotAvailablePage::ZylNotAvailablePage(QWidget *parent, BackAction back)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("Cette page n'est pas encore disponible."), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    auto *button = new QPushButton(tr("Revenir"), this);
    // The window is looked up at each click, and its showMainApp is invoked by name.
    if (back == HideSelf)
        connect(button, &QPushButton::clicked, this, &QWidget::hide);
    else
        connect(button, &QPushButton::clicked, this,
                [this] { QMetaObject::invokeMethod(window(), "showMainApp"); });
    layout->addWidget(button, 0, Qt::AlignHCenter);
}
