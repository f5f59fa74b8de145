/*
 * Hands ZylSheetLinkDialogs a function that builds the dialog for an action; install() must run
 * before such a dialog is asked for.
 */
#include "ZylFicheLinkDialogs.h"

#include "ZylCartoFicheVisualisor.h"
#include "ZylFicheChooserWidget.h"
#include "ZylFicheSupressorWidget.h"
#include "ZylSheetLinkDialogs.h"

namespace {

QDialog *makeDialog(ZylSheetLinkDialogs::Action action, ZylBaseTableWidget *grid, int column, int row, int kind,
                    QWidget *parent)
{
    switch (action) {
    case ZylSheetLinkDialogs::Link: {
        auto *dialog = new ZylFicheChooserWidget(grid, column, row, kind, parent);
        // Called once the object is complete: a virtual call from the base constructor would not
        // reach this class's version.
        dialog->populate();
        return dialog;
    }
    case ZylSheetLinkDialogs::Unlink: {
        auto *dialog = new ZylFicheSupressorWidget(grid, column, row, kind, parent);
        dialog->populate();
        return dialog;
    }
    // Takes no row or column, as it finds the scenario from the grid's selection.
    case ZylSheetLinkDialogs::See: return new ZylCartoFicheVisualisor(grid, kind, parent);
    }
    return nullptr;
}

} // namespace

void ZylFicheLinkDialogs::install()
{
    ZylSheetLinkDialogs::setMaker(&makeDialog);
}
