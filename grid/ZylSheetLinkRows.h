#ifndef ZYLSHEETLINKROWS_H
#define ZYLSHEETLINKROWS_H

#include <QStringList>
#include <QVector>

// A grid whose rows are scenarios that sheets are linked to, as the sheet-link
// dialogs see it: they read a row's scenario from its cell in column 0 and
// hand the row its linked sheets back through this, so that the grid writes
// its own count and marker block.
class ZylSheetLinkRows
{
public:
    virtual ~ZylSheetLinkRows() = default;

    // kind 0: risk-reduction sheets, 1: safety-parameter sheets; count is the
    // number of links (-1 when they could not be read), entries the texts that
    // name the sheets with a description, sheets the ids of the linked sheet
    // entries: which sheets the row was shown linked to.
    virtual void setSheetMarkers(int row, int kind, int count, const QStringList &entries,
                                 const QVector<int> &sheets) = 0;
};

#endif
