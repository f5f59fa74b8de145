#pragma once

#include <QString>
#include <QVector>

class QRandomGenerator;

// One step of a session in the shared-work test: a command of the map page
// on a place it picks, or a save. Places are taken modulo the page's
// situation area when the step runs, so that a sequence still runs with
// steps left out.
struct CartoSharedAction
{
    enum Kind {
        Type,         // a text in a cell
        Remark,       // a remark on a cell
        InsertRow,    // below the cell's row
        InsertColumn, // right of the cell's column
        DeleteRows,
        DeleteColumns,
        Merge,
        Unmerge,
        Height,
        Width,
        Cut,
        Clear,
        Align,  // left, right or centre
        Border, // a border, none, or a border width
        Paste,  // the block copied, pasted at the place of value
        Drop,   // the block dragged and dropped at the place of value
        BandText,   // a text in a band cell: a row's (value even) or a column's
        DeleteBand, // a band row (value even) or column deleted: refused
        Undo,
        Redo,
        Tie,   // "Associer un Scénario existant", one scenario picked
        Untie, // "Supprimer un Scénario associé", one double-clicked
        See,   // "Voir les Scénarios associés"
        Editor, // "Associer un nouveau scénario": the editor writes a new scenario
        Save,
        AutoSave, // the save of the backup, every two minutes
        DeleteScenario, // from the scenario table, a tied one mostly
        Font,        // through the font dialog
        Colour,      // the text's, through the colour dialog
        BorderWidth, // 0.5, 1, 1.5 or 2
        Unremark,    // "Supprimer le commentaire": the first cell's notes
        BandFormat,  // a font, text colour or border width on a band cell (as BandText)
        Zoom,        // one of the nine zooms, or the fit to the window
        Move,        // the block dragged from the map itself and dropped at the place of value
        TreeDrop,    // a sub-tree of the danger base (value even) or the system base on a band cell
        Notes,       // the sub-system, dangerous item and situation, through the cell's note editor
        BandLayout,  // an alignment or a border on a band cell (as BandText)
        BlockLayout, // an unmerge, a border or an alignment on a merged block, picked by value
        KindCount
    };
    // The user's answer when the page asks.
    enum Answer { KeepMine, Reload, Cancel };

    Kind kind = Save;
    int session = 0;
    int row = 0;    // from the first situation row, modulo the page's
    int column = 0;
    int height = 1; // of the selection
    int width = 1;
    int value = 0;  // text, size or scenario picked
    Answer answer = KeepMine;

    QString text() const;
    static QString kindName(Kind kind);
    // Kinds by name, "all" for every one; false for an unknown name.
    static bool kindsFrom(const QString &names, QVector<Kind> *kinds);
    // A sequence of steps of the given kinds, sessions saving in turn.
    static QVector<CartoSharedAction> sequence(quint32 seed, int steps, int sessions, const QVector<Kind> &kinds);
    static QString textOf(int value);
    static int sizeOf(int value) { return 24 + (value % 6) * 9; }
    // A Zoom step fits the map to the window, or zooms to a percent.
    bool fits() const { return value % 5 == 4; }
    // The percent of one that zooms.
    static int zoomOf(int value)
    {
        static const int percents[] = {25, 50, 75, 100, 125, 150, 175, 200, 300};
        return percents[value / 5 % 9];
    }
    // The place of a paste or a drop.
    int toRow() const { return value % 16; }
    int toColumn() const { return value / 16 % 14; }
};
