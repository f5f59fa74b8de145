#pragma once

#include "ZylBddCartoCellTies.h"
#include "ZylBddCartoMerge.h"
#include "ZylCartoTieSteps.h"
#include "ZylSpreadSheet.h"

#include <QHash>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVector>

class QDialog;
class QUndoCommand;
class ZylCartoCell;
class ZylCartoCellFormat;
class ZylCartoMainTable;

// The map of hazardous situations of the current analysis: header bands
// frozen over the situations, type codes, merged blocks, notes, counters and
// the map's own commands. The page writes the map only when it holds the
// whole map it loaded for the current analysis, and only when it changed
// since it was loaded or written; a map read in part is never written over
// the stored one.
class ZylCartoSpreadsheet : public ZylSpreadSheet
{
    Q_OBJECT
public:
    // The user's answer when another session changed the analysis since the
    // page read the map.
    enum class OtherSessionChoice { KeepMine, Reload, Cancel };

    explicit ZylCartoSpreadsheet(QWidget *parent = nullptr);
    ~ZylCartoSpreadsheet() override;

    ZylCartoMainTable *cartoTable() const { return m_grid; }
    void createEmptyTable(int rows, int columns) override;

    // The analysis whose map the page holds whole, -1 when it holds none.
    int heldAnalyse() const { return m_heldAnalyse; }
    // Changes the database does not hold yet: edits, notes, line sizes.
    bool hasUnsavedChanges() const;
    // Writes what the page changed since it read the map, asking nothing;
    // false when it was not written, another session's change of the same
    // cells, sizes or blocks among the causes.
    bool writeMap();
    // First-level header names, each once, in map order.
    QStringList dangerNames() const;
    QStringList systemNames() const;

    // A cell by its lines: the ids of the stored lines its row and column
    // were read or written as (0: a line not stored yet).
    ZylCartoCellLines cellLines(int row, int column) const;
    // Where the page shows the cell of these lines; false when it shows none.
    bool cellPlace(const ZylCartoCellLines &lines, int *row, int *column) const;
    // A cell named as the page shows it: its place and its bands' texts.
    QString cellName(int row, int column) const;

signals:
    // A save stored lines of the page under new ids (a line an undo brought
    // back after a save removed it): each old id with its new one. What holds
    // a cell by its lines follows them.
    void linesRenamed(const QHash<qint64, qint64> &rows, const QHash<qint64, qint64> &columns);
    // A save removed lines the page's user deleted: a cell on them is gone
    // by this page's doing, not another session's.
    void linesRemoved(const QSet<qint64> &rows, const QSet<qint64> &columns);

public slots:
    // Loads the map of the current analysis; false when there is none to load,
    // when a read failed (the page shows what was read but does not hold it),
    // or when it is past the largest map (ZylCartoExtent), which is refused.
    bool populateFromBdd();
    void cellDataChangedSlot(int row, int column, QString &oldText, QString &newText) override;
    void recalculateAssociationSlot();
    // Saves what changed; true when nothing did. Asks when another session
    // changed the analysis since the map was read.
    bool saveToBdd() override;
    // The save the user asks for (Ctrl+S): says when the map is not saved.
    bool saveByUserSlot();
    void linkSLot(int row, int column);
    void recalculateLinkSlot();
    bool saveIndexes();
    // Writes the index lists from the header bands, and says so when it cannot.
    void refreshIndexes();
    // After its tie dialog or its new-scenario editor: the ties it knew
    // that still stand, and those of the scenarios in ids, are the page's
    // own; any other tie on its lines, even one it counts, is another's.
    void learnScenariosTied(const QVector<int> &ids);

protected slots:
    void itemSelectionChangedSlot() override;
    void insertRows() override;
    void insertColumns() override;
    void insertCommentaire() override;
    void removeCommentaire() override;
    void closeRequired() override;
    void indexSlot();
    void systemeSlot();
    void dangerSlot();
    void cibles_impactSlot();
    void echelle_graviteSlot();
    void ref_acceptabiliteSlot();
    void echelle_vraisemblanceSlot();
    void criticiteSlot();
    void financementSlot();
    void tab_scenariosSlot();
    void exportationSlot(QString type) override;
    void showScenarioChooserSlot();
    void showScenarioSupressorSlot();
    void seeScenarioSlot();
    void dragDropSlot(const QMimeData &data, int row, int column) override;
    void denombrementLevel1OpenSlot();
    void denombrementLevel2OpenSlot();
    void cut() override;
    void cutSlot(QMimeData &mimeData) override;
    void paste() override;
    void deleteContents() override;
    void deleteEntireRows() override;
    void deleteEntireColumns() override;
    void hierarchicalEditorSlot();

private slots:
    // The new-scenario editor wrote its scenario, tied to the cell.
    void learnScenarioWritten(int scenario);

protected:
    void createActions() override;
    void createMenus() override;
    void createToolBar() override;

    // Windows the page opens, so that tests can take them instead.
    virtual void runModal(QDialog *dialog);
    virtual void showWindow(QWidget *window);
    // Asked when the map could not be saved as the user leaves the page, with
    // the reason of a refusal: true leaves all the same (the changes are
    // lost), false stays on the map.
    virtual bool confirmLeaveAfterFailedSave();
    // Asked when another session changed the analysis since the map was read.
    virtual OtherSessionChoice askAfterOtherSession();
    // The question's first words when the automatic save (the backup) raises it.
    QString byAutomaticSave() const;
    // The page as its user is told of it, after its title.
    static QString pageName();
    // What the last clash asked about named (the question's last sentence).
    const QString &clashText() const { return m_clashText; }
    // Commits the open cell, saves, and asks after a failed save: true leaves.
    bool leavePage();
    // Reaches the main window, which holds the page on its stack.
    virtual bool callMainWindow(const char *member);
    // Asked when a dropped reference sub-tree does not fit the band; true goes on.
    virtual bool confirmPlacement(const QString &title, const QString &text);

    QAction *chooserAction = nullptr;
    QAction *suppressorAction = nullptr;
    QAction *showerAction = nullptr;
    QAction *newScenarioAction = nullptr;
    QAction *indexAction = nullptr;
    QAction *systemeBaseAction = nullptr;
    QAction *dangerBaseAction = nullptr;
    QAction *acceptabiliteAction = nullptr;
    QAction *scenarioTableAction = nullptr;
    QAction *denombrement1Action = nullptr;
    QAction *denombrement2Action = nullptr;

private:
    // The header bands: three rows and three columns of names, counters and titles.
    static constexpr int kBand = 3;

    static bool isFirstLevelHeader(int row, int column);
    void recount();
    void refuseBandDeletion();
    // Says that one more line would make the map larger than the largest.
    void refuseLargerMap(Qt::Orientation orientation);
    // Empties the grid and says that the stored map is past the largest one
    // the page shows; false, for the load to return.
    bool refuseOversizedMap(int idAnalyse, qint64 rows, qint64 columns);
    void connectGrid();
    bool holdsCurrentMap() const;
    // The ties stored on the held map's lines; false, and said in the log,
    // when they could not be read.
    bool readStoredTies(QVector<ZylCartoLineTie> *stored) const;
    void forgetUntiedAt(int row, int column);
    // Before a write of scenario ties: the page's inserted or deleted lines
    // and its cuts' ties are saved first, and the cell at (row, column) is
    // followed across that save to where the page then shows it; false when
    // they are not saved or the cell is gone (the user was told or chose).
    bool storeLinesFirst(int *row, int *column);
    // What a save came to: written or nothing to write, not written, not
    // written into an analysis another session deleted (said, the page
    // kept), or the user chose not to save now.
    enum class Saved { Done, Failed, AnalyseGone, Cancelled };
    Saved saveChanges(bool mayAsk);
    // What a write of the page's changes came to; Clash: another session
    // changed cells, sizes or blocks that this page changed too, and nothing
    // was written.
    enum class Merged { Written, Clash, Failed };
    Merged writeMerged(bool keepMine);
    // Asks after a clash, and writes or reloads as the user answers.
    Saved settleClash(bool mayAsk);
    // The map as the page shows it, in its stored form.
    ZylBddCartoMerge::Map shownMap() const;
    // The page now matches the database.
    void markWritten();
    // The line ids of the map read or written.
    void holdLineIds(const ZylBddCartoMerge::Map &map);
    // The ids a save changed, by the page's places before and after it.
    // The stored lines the page no longer shows: those its user deleted.
    static QSet<qint64> removedLines(const QVector<qint64> &stored, const QVector<qint64> &shown);
    // The map read, as the page shows it: where the page reads a value into
    // its own form, only the user's edits count as changes.
    ZylBddCartoManager::CartoGrid cellsAsShown(const ZylBddCartoManager::CartoGrid &cells) const;
    // What clashed with another session's changes, named as the page shows it.
    QString clashNames(const QVector<ZylBddCartoMerge::Clash> &clashes) const;
    QString bandText(bool row, int place, bool asRead) const;
    // The scenarios another session tied to a line the page deleted, or to
    // a cell it cut or cleared, since the read (empty for none).
    QString tieNames(const QVector<ZylBddCartoMerge::Clash> &clashes, int shown) const;
    QString cellName(int row, int column, bool asRead) const;
    // Tells the user of his edits that had no place left to go, of his new
    // blocks that lost lines, and of the scenarios his deletions untied
    // against another session's tie (named).
    void tellLeftOut(int dropped, int shrunk, const QString &untied);
    QVector<int> lineSizes(Qt::Orientation orientation) const;
    // Closes the index window, which writes its lists; false when the user
    // stays with what it could not write.
    bool closeIndexWindow();
    bool writeIndexes();
    QStringList headerNames(bool dangers) const;
    void fillFromRecord(int row, int column, const ZylCartoCell &record, ZylCartoCellFormat &format);
    void openTreePage(int base);
    // byItself: after a rename, not asked for by the user.
    void openIndexWindow(bool byItself);
    void pushPlacement(QUndoCommand *command, bool isEmpty);
    // The selection's top-left cell when it is a hazardous situation.
    bool linkTarget(int *row, int *column) const;
    // The cell a scenario window opens on: the link target, once the page's
    // lines are stored.
    bool linkCell(int *row, int *column);

    ZylCartoMainTable *m_grid = nullptr;
    int m_heldAnalyse = -1;
    // The analysis whose map the page shows, whole or in part, -1 when none.
    int m_shownAnalyse = -1;
    // Any change of the grid's contents since the last read or write, even
    // one undone since, those outside the undo history (notes, a new table)
    // included; and the line sizes last read or written.
    bool m_changedSinceWrite = false;
    QVector<int> m_writtenWidths;
    QVector<int> m_writtenHeights;
    // The held map as last read or written, with its rows' revisions: what
    // the next save compares with.
    ZylBddCartoMerge::Map m_read;
    // The ids of the stored lines each row and column was read as (0: a
    // line not stored yet): what the page's edits belong to.
    QVector<qint64> m_rowIds;
    QVector<qint64> m_columnIds;
    // The same as last read or written: the stored lines by stored place.
    QVector<qint64> m_storedRowIds;
    QVector<qint64> m_storedColumnIds;
    QString m_clashText;
    // The cell a scenario window opens on, while the save before it runs:
    // its lines as that save stores them.
    struct FollowedCell
    {
        int row;
        int column;
        ZylCartoCellLines lines;
        bool stored = false;
    };
    FollowedCell *m_followed = nullptr;
    // Ties the saves undid with their lines, while an undo may bring them back.
    QVector<ZylCartoLineTie> m_untiedTies;
    // The ties the page's cuts and clears change, for the next save.
    ZylCartoTieSteps m_tieSteps{&m_rowIds, &m_columnIds};
    bool m_asking = false;
    // False while a save runs that nobody can answer (the page ending).
    bool m_mayTell = true;
    bool m_writingCounts = false;
    QPointer<QWidget> m_indexWindow;
    // Tie counts read once for a load, by (row, column).
    QHash<QPair<int, int>, int> m_loadCounts;
};
