#ifndef ZYLSHEETLINKDIALOGS_H
#define ZYLSHEETLINKDIALOGS_H

class QDialog;
class QWidget;
class ZylBaseTableWidget;

// The dialogs that link sheets to the scenario rows of a grid, for the pages
// that sit beside the sheets rather than above them: the sheets install the
// maker at start-up, the pages ask for a dialog by what it does.
class ZylSheetLinkDialogs
{
public:
    enum Action { Link, Unlink, See };
    using Maker = QDialog *(*)(Action action, ZylBaseTableWidget *grid, int column, int row, int kind,
                               QWidget *parent);

    static void setMaker(Maker maker);
    // The dialog for the row (kind 0: risk-reduction sheets, 1: safety-parameter
    // sheets), filled and deleting itself on close; Link and Unlink are for the
    // caller to run modal, See is already shown. Null when nothing is installed.
    static QDialog *make(Action action, ZylBaseTableWidget *grid, int column, int row, int kind, QWidget *parent);

private:
    ZylSheetLinkDialogs() = delete;
};

#endif
