/*
 * Holds one maker function for the whole program; a later setMaker() replaces it, and passing null
 * makes make() return null again.
 */
#include "ZylSheetLinkDialogs.h"

namespace {
ZylSheetLinkDialogs::Maker installedMaker = nullptr;
}

void ZylSheetLinkDialogs::setMaker(Maker maker)
{
    installedMaker = maker;
}

QDialog *ZylSheetLinkDialogs::make(Action action, ZylBaseTableWidget *grid, int column, int row, int kind,
                                   QWidget *parent)
{
    return installedMaker ? installedMaker(action, grid, column, row, kind, parent) : nullptr;
}
