#pragma once

#include "CartoSharedAction.h"
#include "CartoSharedMerge.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <memory>

class CartoSharedPage;
class QDialog;
class QQuickWidget;
class ZylCartoMainTable;
class ZylCartoSpreadsheet;

// One session of the shared-work test: a map page on the test's database,
// and what the test knows of it: the lines of the page by the test's line
// numbers, the map it read or wrote last, its undo history as far as lines
// and cuts go, the cuts and line deletions whose ties its saves undid.
class CartoSharedSession
{
public:
    explicit CartoSharedSession(int number);
    ~CartoSharedSession();

    int number() const { return m_number; }
    ZylCartoSpreadsheet &page();
    ZylCartoMainTable &grid();
    // Loads the page; the test's knowledge starts from the stored map.
    bool load(const CartoSharedMap &stored);

    // The page's command of a step other than a save, a tie or an untie;
    // new lines take their numbers from nextLine. False with the reason
    // when the page did not do what the test knows of the command.
    bool run(const CartoSharedAction &action, int *nextLine, QString *problem);
    // Selects the cell of a step; false when the map has no situation cell.
    bool selectCell(const CartoSharedAction &action, CartoSharedMap::Cell *cell);
    // Selects one of the cells, for most actions; false for the others.
    bool selectAmong(const CartoSharedAction &action, const QVector<CartoSharedMap::Cell> &cells,
                     CartoSharedMap::Cell *cell);
    // The cells of its cuts and clears that wait for the save.
    QVector<CartoSharedMap::Cell> cutNotSaved() const;
    // Selects a cell of the bands; false when the map has no situation cell.
    bool selectBand(const CartoSharedAction &action);

    // The map the page read or last wrote, and its map now.
    const CartoSharedMap &base() const { return m_base; }
    CartoSharedMap shown() const;
    // The place of the page's undo history.
    int history() const;
    // Whether the page's next scenario dialog saves first: its lines moved
    // or a cut waits for the save.
    bool savesBeforeDialogs() const;
    QVector<CartoSharedMerge::Step> steps() const;
    const QVector<CartoSharedTie> &untiedByLines() const { return m_untiedByLines; }

    // The page's answer to its next questions, and what it asked and told.
    void setAnswer(CartoSharedAction::Answer answer);
    int questions() const;
    QString lastQuestion() const;
    int told() const;
    QString lastTold() const;
    // The texts the page told since it had told some.
    QString toldSince(int told) const;
    // The scenario dialog the page opened last, handed over once.
    QPointer<QDialog> takeDialog();
    // The new-scenario editor the page opened last, handed over once.
    QPointer<QQuickWidget> takeEditor();

    // After a save that wrote the page's changes: lines renamed (a line
    // stored anew), the map stored now and the ties stored before. The page
    // knows the ties it knew where they still stand, and those its save
    // changed; another session's new ones stay unknown until it reads again.
    void written(const QVector<CartoSharedTie> &untiedByLines, const QVector<QVector<CartoSharedTie>> &stepsUntied,
                 const QHash<int, int> &renamed, const CartoSharedMap &stored,
                 const QHash<int, CartoSharedMap::Cell> &tiesBefore);
    // An untie the page made through its dialog: known to it.
    void tiedHere(int scenario, const CartoSharedMap::Cell &cell) { m_base.ties.insert(scenario, cell); }
    // After its tie dialog or its new-scenario editor: the ties it knew that
    // still stand, and the one the dialog or editor made; another session's
    // tie on its lines stays unknown, even once the page counts it.
    void learnTied(const CartoSharedMap &stored, int scenario);
    // After a save: whether the page read the map again by itself (its
    // history is gone), and the page read it again.
    bool reloadedItself() const;
    void reloaded(const CartoSharedMap &stored);

private:
    // The zoom of the rows and of the columns, in percent; 0 once fitted to the window.
    struct Zoom
    {
        int rows = 100;
        int columns = 100;
    };
    struct Entry
    {
        QVector<int> rowsBefore;
        QVector<int> columnsBefore;
        QVector<int> rowsAfter;
        QVector<int> columnsAfter;
        int cut = -1; // the cut or clear it is
        bool zooms = false; // a zoom or fit, from zoomBefore to zoomAfter
        Zoom zoomBefore = {};
        Zoom zoomAfter = {};
    };
    struct Cut
    {
        QSet<CartoSharedMap::Cell> cells;
        bool active = true;
        bool saved = false; // active at the last save
        QVector<CartoSharedTie> untied;
        int order = 0; // of its last undo or redo
    };

    // What a command did, worked out by its rules from the map before it
    // (range: the selection with its blocks; cell: where a text goes).
    CartoSharedMap effectOf(const CartoSharedAction &action, const CartoSharedMap &before, const QRect &range,
                            const QRect &cell) const;
    bool didWhatWasAsked(CartoSharedMap wanted, const CartoSharedAction &action, QString *problem) const;

    // The steps by what they drive: a size set, a text typed, a command
    // on the selection, a zoom or fit, the note editor, a base's sub-tree.
    bool resize(const CartoSharedAction &action, const QRect &area, QString *problem);
    bool typeText(const CartoSharedAction &action, const QRect &area, QString *problem);
    bool command(const CartoSharedAction &action, const QRect &area, int *nextLine, QString *problem);
    bool zoom(const CartoSharedAction &action, QString *problem);
    bool notes(const CartoSharedAction &action, const QRect &area, QString *problem);
    bool treeDrop(const CartoSharedAction &action, QString *problem);
    // The size of a new line: the header's default, at the page's zoom.
    int newLineSize(bool row) const;
    // The sizes a fit to the window gives, or none when the map fits.
    bool fitted(const CartoSharedMap &before, CartoSharedMap *after) const;

    QVector<int> changedCuts() const;
    QPoint place(const CartoSharedAction &action) const;
    QRect block(const CartoSharedAction &action) const;
    // Where a remark is removed: mostly a cell that holds notes.
    QRect notedCell(const CartoSharedAction &action, const QRect &area) const;
    static CartoSharedAction target(const CartoSharedAction &action);
    // Where a paste, a drop or a move of the range goes: a move goes most
    // often beside its source, over it.
    QPoint dropPlace(const CartoSharedAction &action, const QRect &range) const;
    // The merged block a BlockLayout step works on, empty when the map has none.
    QRect pickedBlock(const CartoSharedAction &action, const CartoSharedMap &map) const;
    QPoint bandPlace(const CartoSharedAction &action) const;
    bool unchanged(const CartoSharedMap &before, QString *problem) const;
    bool deleteBand(const CartoSharedAction &action, QString *problem);
    // The font and colour dialogs, answered as the user picks by the value.
    void chooseFont(int value);
    void chooseColour(int value);
    bool pushed(int before, QString *problem);
    void record(Entry entry);
    void toggle(int cut, bool active);
    bool undoOrRedo(bool undo, QString *problem);
    void rename(QVector<int> *lines, const QHash<int, int> &renamed) const;

    int m_number;
    std::unique_ptr<CartoSharedPage> m_page;
    CartoSharedMap m_base;
    QVector<int> m_rows;
    QVector<int> m_columns;
    QVector<Entry> m_entries;
    int m_index = 0;
    QVector<Cut> m_cuts;
    int m_toggles = 0;
    QVector<CartoSharedTie> m_untiedByLines;
    int m_reads = 0; // of the map by the page
    int m_readsKnown = 0;
    QFont m_font;    // the last one chosen in the font dialog
    QColor m_colour; // and in the colour dialog
    // Each line's size at 100 %, which a zoom scales; the zoom shown.
    QHash<int, int> m_references;
    Zoom m_zoom;
};
