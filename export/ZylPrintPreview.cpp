/*
 * Adapts Qt's print preview by hiding its last tool bar action and adding a save action that
 * triggers customSave().
 */
#include "ZylPrintPreview.h"

#include <QAction>
#include <QStyle>
#include <QToolBar>

ZylPrintPreview::ZylPrintPreview(QPrinter *printer, QWidget *parent)
    : QPrintPreviewDialog(printer, parent, Qt::WindowFlags())
{
    setWindowTitle(tr("Prévisualisation"));
    // The dialog deletes itself on closing, so it must be created with new and not used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    const QList<QToolBar *> bars = findChildren<QToolBar *>();
    if (bars.isEmpty())
        return;
    QToolBar *bar = bars.first();
    // The standard preview ends its tool bar with the print action.
    if (!bar->actions().isEmpty()) {
        // Disabled as well as hidden, so the action cannot be triggered by other means.
        bar->actions().last()->setVisible(false);
        bar->actions().last()->setEnabled(false);
    }

    auto *save = new QAction(style()->standardIcon(QStyle::SP_DialogSaveButton),
                             tr("Enregistrer"), this);
    connect(save, &QAction::triggered, this, &ZylPrintPreview::customSave);
    bar->addAction(save);
}
