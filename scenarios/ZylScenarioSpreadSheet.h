#ifndef ZYLSCENARIOSPREADSHEET_H
#define ZYLSCENARIOSPREADSHEET_H

#include "ZylBddScenarioRecords.h"
#include "ZylScenarioChoiceHost.h"
#include "ZylSpreadSheet.h"

#include "ZylOtherSessionPrompt.h"

#include <QHash>
#include <QMap>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <climits>
#include <functional>
#include <memory>

class QAction;
class QDialog;
class QMenu;
class QMenuBar;
class QRegularExpression;
class QSortFilterProxyModel;
class QSqlRecord;
class QTableView;
class QTableWidget;
class ZylScenarioDelegate;
class ZylScenarioDeleteEntireRows;
class ZylScenarioInsertRowsCommand;
class ZylScenarioRowFilter;
struct ZylScenarioUpdate;
class ZylScenarioTable;

// The page "Tableau des scénarios": one row per accident scenario of the
// current analysis. Gi, Ci and Cr follow the consequence and the levels, rows
// that break a coherence rule are orange, and the sheets linked to a scenario
// are listed after the texts of its action columns.
//
// The page writes back only what changed on it since its last load or save,
// so that codes, links and scenarios written meanwhile by other pages stay.
class ZylScenarioSpreadSheet : public ZylSpreadSheet, public ZylScenarioChoiceHost
{
    Q_OBJECT
public:
    explicit ZylScenarioSpreadSheet(QWidget *parent = nullptr);
    ~ZylScenarioSpreadSheet() override;

    QStringList getDangerList() const override { return dangerList; }
    QStringList getSystemeList() const override { return systemeList; }
    QStringList getGraviteList() const override { return graviteList; }
    QSortFilterProxyModel *filterProxyModel() const { return filterProxy; }
    ZylScenarioTable *scenarioTable() const;

    void createEmptyTable(int rows, int cols) override;
    // Writes the changes; false when the database refused them or when a
    // row has lost its scenario key (the other rows are written).
    bool writeChanges();

    // Class text of gravity and likelihood texts: empty when either is unset
    // or the matrix has no class there.
    QString classOf(const QString &g, const QString &v) const;
    // Gi (from the consequence when asked), Ci and Cr of a row again.
    void deriveRow(int row, bool gravityFromConsequence);
    // Ci from Gi and Vi, or Cr from Gr and Vr.
    void deriveClass(int row, int column);
    // Item flags of every cell of a row, as the columns want them.
    void resetRowFlags(int row);
    // After cells of these blocks changed at once: their rows get their flags,
    // derived classes (Gi too when asked and the block holds the consequence
    // or Gi) and coherence again, and every marker block is rebuilt.
    void refreshBlocks(const QList<QRect> &blocks, bool derive = true);

    // The copy that prints and exports: the rows shown, their texts, no
    // orange rows and no count markers; a child of the page, never on screen.
    QTableWidget *buildPrintCopy();

    // Kept in step by the row commands, which write records at once.
    void recordInserted(int id, int position);
    void recordsRemoved(const QList<int> &ids);
    void recordsRestored(const QVector<QSqlRecord> &scenarios);
    // Rows put back by an undo, their records and links written again from
    // the archive: their cells are the ones taken out, with their flags,
    // classes and coherence; the markers are made again (the links read only
    // for the rows the archive holds links of), and the coherence of a row
    // whose markers changed.
    void rowsRestored(int first, int count, const ZylBddScenarioRecords::Archive &archive);

    // Column filter: per grid column from 1 on, its distinct trimmed texts in
    // order of first appearance, the empty text included.
    QMap<int, QStringList> getListsForFilter() const;
    // Shows only the rows whose text in the column the expression passes.
    void applyColumnFilter(int column, const QRegularExpression &expression);
    // The row's height as stored: the real one, also while the filter hides the row.
    int storedHeight(int row) const;
    // Grid row of a scenario, -1 when the page has none.
    int rowOfScenario(int id) const;

public slots:
    void populateFromBdd();
    void closeRequired() override;
    void exportationSlot(QString type) override;
    void switchToCartoSDSlot();
    void insertRows() override;
    void deleteEntireRows() override;
    // The undo action's: the undo of rows inserted, which deletes their
    // records, asks over another session's change of them as a deletion does.
    void undoLast();
    // The redo action's: the redo of a deletion asks in the same way.
    void redoNext();
    void cut() override;
    void paste() override;
    void deleteContents() override;
    void exportToCsv() override;
    void exportToExcel() override;
    void cellDataChangedSlot(int row, int col, QString &oldText, QString &newText) override;
    void openRowsColsAddWidget() override;
    bool checkCoherence(int row);
    void linkSLot();
    bool saveToBdd() override;
    // The same from the backup of every two minutes: a question says so.
    bool automaticSaveToBdd();
    void linkFicheRisqueSlot();
    void linkFicheParamSecuSlot();
    void removeFicheParamSecuSlot();
    void removeFicheRisqueSlot();
    void chooseFicheRisqueRisqueSlot(int id);
    void chooseFicheParamSecuSlot(int id);
    void seeFichesRisqueSlot();
    void seeFichesParamSecuSlot();
    void dragDropSlot(const QMimeData &mimeData, int row, int col) override;
    void hierarchicalEditorSlot();
    void filtreWidgetOpenSlot();
    void filtreRemoveSlot();
    // The windows the page opens: reference bases, scale and index pages, diagram.
    void indexSlot();
    void bddOpenIntituleActionSlot();
    void bddOpenEvtRedouteSlot();
    void cibles_impactSlot();
    void echelle_graviteSlot();
    void ref_acceptabiliteSlot();
    void echelle_vraisemblanceSlot();
    void criticiteSlot();
    void financementSlot();
    void diagramOpenSlot();

protected:
    // The page's own actions after the base's, its own menu bar in place of
    // the base's, and the base tool bar with the page's windows after it.
    void createActions() override;
    void createMenus() override;
    void createToolBar() override;
    // The menu "&Filtre" that holds the two filter actions, for the page's menu bar.
    QMenu *addFilterMenu(QMenuBar *bar);
    // Shows a window the page opened (an editor, a reference base, a
    // diagram); tests take it instead.
    virtual void showEditorWindow(QWidget *window);
    // Hidden rows keep the heights a zoom or fit gives them.
    void rowHeightsApplied(const QList<int> &heights) override;

    QAction *indexAction = nullptr;
    QAction *intituleActionBaseAction = nullptr;
    QAction *evtRedouteBaseAction = nullptr;
    QAction *ciblesImpactAction = nullptr;
    QAction *graviteAction = nullptr;
    QAction *acceptabiliteAction = nullptr;
    QAction *vraisemblanceAction = nullptr;
    QAction *criticiteAction = nullptr;
    QAction *financementAction = nullptr;
    QAction *graphicalEditAction = nullptr;
    QAction *linkRisqueAction = nullptr;
    QAction *linkSecuAction = nullptr;
    QAction *seeRisqueAction = nullptr;
    QAction *seeSecuAction = nullptr;
    QAction *cartoAction = nullptr;
    QAction *unlinkSecuAction = nullptr;
    QAction *unlinkRisqueAction = nullptr;
    QAction *openFilterAction = nullptr;
    QAction *removeFilterAction = nullptr;
    QAction *diagramAction = nullptr;

    // Hooks, so that tests never block: a message box, a modal dialog, a call
    // on the main window (a slot or signal by name, with an optional id).
    virtual void showMessage(const QString &text);
    // A destructive question; true when the user confirms.
    virtual bool askToConfirm(const QString &title, const QString &text);
    virtual void runDialog(QDialog *dialog);
    virtual void askMainWindow(const char *member, int id = -1);
    // Commits the open cell, saves, and asks after a failed save: true leaves.
    bool leavePage();

private:
    using ZylSpreadSheet::insertRows;
    // Runs work that hides or shows rows, leaving the change tracking and
    // the zoom's reference heights as they were.
    void keepSizesWhile(const std::function<void()> &work);

    struct Stored
    {
        QVector<QVariant> cells;
        int position = -1;
        int height = -1;
        int revision = 0; // as read or last written; NULL reads as 0
    };

    void setUpColumns();
    bool confirmEmptyTable();
    // A new window of a reference base, owned by the page.
    void openTreePage(int base);
    void connectGrid();
    void trackChanges();
    // Bits of the columns first to last, as the change masks hold them.
    static quint32 columnBits(int first, int last);
    void markChanged(int first, int last, quint32 bits);
    void markMoved(int first);
    void forgetChanges();
    // Sheet markers of the given rows (all rows when empty) from one read of the links.
    void linkRows(const QVector<int> &rows);
    void fillRows(const QVector<QVector<QVariant>> &rows);
    void applySizes(const QVector<int> &widths, const QVector<int> &heights);
    void applyImpactTargets(const QVector<int> &widths);
    void rememberLoaded(const QVector<QVector<QVariant>> &rows, const QHash<int, int> &revisions);
    static QVector<int> loadedColumns();
    // The stored form of a row whose column texts textOf gives.
    static Stored storedFrom(const std::function<QString(int)> &textOf, int position, int height);
    Stored storedOf(int row) const;
    struct RowToCompare
    {
        int row;
        int id;
        quint32 columns;
    };
    QVector<RowToCompare> rowsToCompare() const;
    QVector<RowToCompare> everyRow() const;
    // Rows that hold no scenario key: no save can write them.
    QList<int> rowsWithoutKey() const;
    static QVariant storedValue(int column, const QString &text);
    QString pageName() const;
    // Writes the page's changed cells; *settled when there is nothing more
    // to write: the page shows another session's change, or is closing over it.
    bool writeUpdates(const QVector<ZylScenarioUpdate> &updates, bool *settled);
    // The updates of the rows another session deleted made whole, from the
    // page's rows, to be written again; their row numbers as shown, by id.
    QHash<int, int> makeWhole(const QList<int> &gone, QVector<ZylScenarioUpdate> *updates) const;
    void tellWrittenAgain(const QList<int> &ids, const QHash<int, int> &rowOf);
    // What is written now: the page's stored form follows.
    void updatesWritten(const QVector<ZylScenarioUpdate> &updates, const QHash<int, int> &revisions);
    // The question over another session's change of these rows, said to
    // come from the automatic save when it does.
    ZylOtherSessionPrompt::Choice askOverOthers(const QStringList &clashed);
    // The rows of these scenarios as the question names them, in the page's
    // order; those in gone another session deleted, those in relinked it
    // linked to sheets or unlinked, which is said.
    QStringList clashNames(const QList<int> &changed, const QList<int> &gone, const QList<int> &relinked = {}) const;
    QString clashName(int row) const;
    // The rows of first to first + count that another session changed since
    // the page read them, with their records as read now (empty when the read
    // failed): a cell, the row's revision, or the sheets the row shows linked
    // (those rows also in *relinked): a deletion takes the links with the row.
    QList<int> changedElsewhere(int first, int count, ZylBddScenarioRecords::Archive *archive,
                                QList<int> *relinked) const;
    // Of these records, the scenarios stored at another revision than the page read.
    QList<int> revisedSinceRead(const QVector<QSqlRecord> &scenarios) const;
    // Rows were deleted by another session or changed since the deletion
    // read them: asks, then deletes anyway, reloads, or leaves them.
    void deletionRefused(int first, int count);
    // The question over the rows another session changed, named from their
    // records as stored now.
    ZylOtherSessionPrompt::Choice askOverRows(int first, int count);
    // After a removal of these rows stopped on another session's change:
    // asks, true to remove them anyway; reloads when asked to.
    bool removeAnyway(int first, int count);
    // Undoes the insertion on top of the stack; false when another session's
    // change since the records were read stopped it (the rows and the stack
    // stay as they were). A refused write is said.
    bool insertionUndone(ZylScenarioInsertRowsCommand *insertion);
    // Redoes the deletion next on the stack; false when another session's
    // change since the records were read stopped it (the rows and the stack
    // stay as they were). A refused write is said.
    bool deletionRedone(ZylScenarioDeleteEntireRows *deletion);
    // A row command's write refused: said as the analysis deleted under the
    // page when it is (false), else with this text (true).
    bool tellRefused(const QString &text);
    // Before rows are deleted: true to delete them, with *archive their
    // records as read now (left empty when the deletion must read them
    // again). Rows another session changed since the page read them ask
    // first (delete anyway, reload, cancel).
    bool deletionAgreed(int first, int count, ZylBddScenarioRecords::Archive *archive);
    void exportTable(const QString &proposed, const QString &filter, const QString &suffix);
    void openSheetDialog(bool chooser, int kind);
    void openSheetList(int kind);
    bool droppedText(const QMimeData &data, QString &text) const;
    int rowId(int row) const;

    QVector<QVector<int>> acceptabiliteMatrix;
    QStringList dangerList;
    QStringList systemeList;
    QStringList graviteList;
    QSortFilterProxyModel *filterProxy = nullptr;
    QTableView *filterView = nullptr;
    std::unique_ptr<ZylScenarioRowFilter> m_rowFilter;

    ZylScenarioDelegate *m_delegate = nullptr;
    // What the database holds of every scenario on the page, as last loaded
    // or written; a save writes the differences only.
    QHash<int, Stored> m_stored;
    QVector<int> m_storedWidths;
    int m_loadedAnalyse = -1;
    // What a save compares with m_stored: the scenarios whose texts or height
    // changed since the last load or save, each with the bits of its changed
    // columns (and one bit for the height), and every row from the first one
    // that moved. Unmarked rows and columns are skipped, so a save costs the edits.
    QHash<int, quint32> m_changedIds;
    int m_movedFrom = INT_MAX;
    // Rows the last save could not write, for want of a key.
    QList<int> m_rowsNotSaved;
    // Rows seen without a key when they changed: a save looks at these only.
    QSet<int> m_rowsSeenWithoutKey;
    bool m_tracking = true;
    // The page is destroyed: a save finding another session's change cannot ask.
    bool m_closing = false;
    // The save running is the automatic one of the backup.
    bool m_automaticSave = false;
    // The last save stopped at the user's cancel over another session's change.
    bool m_saveCancelled = false;
    // While every row's markers are rebuilt, coherence is checked once at the end.
    bool m_relinking = false;
};

#endif
