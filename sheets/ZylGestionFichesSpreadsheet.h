#pragma once

#include "ZylCell.h"
#include "ZylSpreadSheet.h"

#include <QHash>
#include <QVector>

class QAbstractItemDelegate;
class ZylGestionFichesTable;
struct ZylGestionFichesLayout;

// A sheet management page: the entries of the current analysis in one grid,
// under four header rows with their counters. Cell edits go through the undo
// stack until the page saves (its save action, leaving it, and before a
// double-click opens an entry's form); it never saves in its destructor.
// Leaving it asks, as its save does, over another session's change.
class ZylGestionFichesSpreadsheet : public ZylSpreadSheet
{
    Q_OBJECT
public:
    ZylGestionFichesTable *grid() const;
    const ZylGestionFichesLayout &layout() const { return m_layout; }

    void populateFromBdd();
    void createHeaders();
    enum class Saved {
        Done,      // written, or nothing to write
        Cancelled, // the user chose to write nothing now
        Failed,
        OthersKept, // another session changed the same entries: nothing written, said
        AnalyseGone // another session deleted the analysis: nothing written, said, the page kept
    };
    // Writes the entries changed since the page read them (see
    // ZylGestionFichesStore::saveEntries); over another session's change of
    // the same entries it asks when mayAsk, and otherwise writes nothing and
    // says so through the store's status.
    Saved saveChanges(bool mayAsk);
    // The save that asks nothing; true when written.
    bool save();
    void createEmptyTable(int rows, int columns) override;
    using ZylSpreadSheet::insertRows;

public slots:
    bool saveToBdd() override;
    void openRowsColsAddWidget() override;
    void deleteEntireRows() override;
    void insertRows(int top, int amount) override;

protected slots:
    void closeRequired() override;
    void exportationSlot(QString type) override;
    void itemSelectionChangedSlot() override;
    void cellDataChangedSlot(int row, int column, QString &oldText, QString &newText) override;

protected:
    ZylGestionFichesSpreadsheet(const ZylGestionFichesLayout &layout, QWidget *parent);
    // Ends the construction around the concrete grid.
    void build(ZylGestionFichesTable *grid, const QString &pageTitle, const QString &picture, const QString &backText);
    void createActions() override;
    void createMenus() override;
    void createToolBar() override;

    // The delegate that paints the printed copy of the grid.
    virtual QAbstractItemDelegate *makeExportDelegate(QObject *parent) const = 0;
    // The main window's signal that opens an entry's form.
    virtual const char *openFicheSignal() const = 0;


private:
    void openFiche(int row);
    // The open analysis's id when its row is gone: the save is tried against
    // it, and says so when it finds the analysis deleted.
    int analyseToWrite() const;
    void recountBands();
    void writeSummaries(int idAnalyse, int linkTotal);
    int bandValue(int row, int start) const;
    ZylGridRow entryRow(int row) const;
    QString pageName() const;

    const ZylGestionFichesLayout &m_layout;
    QString m_backText;
    // Rates as read, per entry: a rate that no band shows keeps its value.
    QHash<int, QVector<int>> m_storedRates;
};
