/*
 * Asks for a row and a column count and has the page create an empty table of that size.
 * Validators limit what can be typed, and accept checks the fields again before calling the page.
 * A refused size shows the allowed range and leaves the window open; an accepted one closes it.
 */
#include "RowsColsWidget.h"

#include "ZylSpreadSheet.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

RowsColsWidget::RowsColsWidget(ZylSpreadSheet *page, int minRows, int minColumns, int maxRows, int maxColumns,
                               bool columnsEnabled, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , rowsEdit(new QLineEdit(this))
    , columnsEdit(new QLineEdit(this))
    , page(page)
    , minRows(minRows)
    , minColumns(minColumns)
    , maxRows(maxRows)
    , maxColumns(maxColumns)
{
    // Closing deletes the window, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(300, 150);

    rowsEdit->setValidator(new QIntValidator(minRows, maxRows, rowsEdit));
    columnsEdit->setValidator(new QIntValidator(minColumns, maxColumns, columnsEdit));
    columnsEdit->setEnabled(columnsEnabled);

    auto *form = new QFormLayout;
    form->addRow(tr("Lignes:"), rowsEdit);
    form->addRow(tr("Colonnes:"), columnsEdit);

    auto *buttons = new QDialogButtonBox(this);
    buttons->setMinimumHeight(30);
    buttons->addButton(tr("Créer"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &RowsColsWidget::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void RowsColsWidget::accept()
{
    // The validator lets unfinished input stay in a field: with a range of 2 to 100, an empty
    // field or "1" is Intermediate, not Acceptable. The text is copied because validate takes a
    // modifiable reference.
    auto acceptable = [](QLineEdit *field) {
        QString text = field->text();
        int position = 0;
        return field->validator()->validate(text, position) == QValidator::Acceptable;
    };
    const bool good = acceptable(rowsEdit) && (!columnsEdit->isEnabled() || acceptable(columnsEdit));
    if (!good) {
        QMessageBox box;
        box.setText(tr("La taille du tableau doit être au moins de ") + QString::number(minRows) + QLatin1Char('*')
                    + QString::number(minColumns) + tr(" et au maximum de ") + QString::number(maxRows)
                    + QLatin1Char('*') + QString::number(maxColumns));
        box.exec();
        return;
    }
    const int rows = rowsEdit->text().toInt(nullptr, 10);
    // A disabled column field is not checked above, and the page receives 0 columns.
    const int columns = columnsEdit->isEnabled() ? columnsEdit->text().toInt(nullptr, 10) : 0;
    page->createEmptyTable(rows, columns);
    close();
}
