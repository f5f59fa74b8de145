/*
 * Shows a centred message with a Close button and keeps the map cell it was given, column first,
 * for derived dialogs.
 */
#include "ZylCartoNotAvailableDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

ZylCartoNotAvailableDialog::ZylCartoNotAvailableDialog(int column, int row, QWidget *mapPage)
    : QDialog(mapPage)
    , m_column(column)
    , m_row(row)
{
    // Qt deletes the dialog when it closes, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("Cette fenêtre n'est pas encore disponible."), this);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void ZylCartoNotAvailableDialog::populateFromBdd()
{
}
