#ifndef ZYLBDDINDEXSTORE_H
#define ZYLBDDINDEXSTORE_H

#include "ZylBddRevisedRows.h"
#include "ZylBddRevisedSave.h"
#include "ZylCell.h"

#include <QString>
#include <QHash>
#include <QStringList>
#include <QVariant>

// The shared logic of the danger and system index lists: one table of
// (index code, header name, position) rows per analysis, which scenarios
// reference by code.
class ZylBddIndexStore
{
public:
    struct Side
    {
        QString table;         // index table
        QString scenarioField; // scenario column holding the code
        QString lossTable;     // loss and effort rows per index row
        QString lossKey;       // their key column to the index row
        bool withTij;          // system rows carry a weight
    };

    static const Side &danger();
    static const Side &systeme();

    [[nodiscard]] static bool insertRow(const Side &side, int idAnalyse, const QString &name, const QString &code, int position);
    static ZylGrid load(const Side &side, int idAnalyse);
    // The index codes alone, in list order (the grid's column 2), read without building cells.
    static QStringList codes(const Side &side, int idAnalyse);
    // Every row it writes gets a new revision: a page that read the list
    // before tells the map's change from its own.
    [[nodiscard]] static bool rebuild(const Side &side, const QStringList &texts);
    // Writes an edited grid over the list as it is stored now (see saveChanged).
    [[nodiscard]] static bool save(const Side &side, const ZylGrid &grid);

    // The list as a page holds it between its read and its save: each row's
    // code, name and place (and weight) with its revision.
    static ZylBddRevisedRows heldRows(const Side &side);
    // As load, in one read, with every row into held (in place of what it
    // held); ok false when the read failed, and nothing is held then.
    static ZylGrid read(const Side &side, int idAnalyse, ZylBddRevisedRows &held, bool *ok);
    // Writes what the grid changed since held was read, with the stamp, in
    // one transaction: the codes and names that differ, and the places when
    // the grid's order is not the one read. Scenarios follow only the codes
    // this grid changed. Rows of the grid that were not read are skipped,
    // and rows read that the grid leaves out stay as they are. Nothing is
    // written over another session's change of one of those rows, unless
    // keepMine (see ZylBddRevisedSave); a row written again gets its new id
    // in grid column 0. "Keep mine" never leaves two rows with one code: a
    // code of the grid that another row holds once written is refused
    // (Failed, nothing written, the code in *takenCode). The rows another
    // session changed or deleted, or whose new code it gave another row, go
    // into *clashed, when given.
    [[nodiscard]] static ZylBddRevisedSave::Outcome saveChanged(const Side &side, ZylGrid &grid,
                                                                ZylBddRevisedRows &held, bool keepMine,
                                                                QString *takenCode = nullptr,
                                                                ZylBddRevisedSave::Conflicts *clashed = nullptr);

    // Code of a new header text: first three characters, "_", last character, upper-cased.
    static QString codeFor(const QString &text);

private:
    struct Row
    {
        int id;
        QString name;
        QString code;
        QVariant position;
    };
    static QVector<Row> rows(const Side &side, int idAnalyse, bool *ok);
    [[nodiscard]] static bool placeRows(const Side &side, const QVector<Row> &rows, const QHash<QString, int> &rank);
    [[nodiscard]] static bool renameCodes(const Side &side, int idAnalyse, const QHash<QString, QString> &renames);
    // Offers the grid's rows that were read to the save; gives the codes
    // they change, by row id.
    static QHash<int, QString> offerGrid(const ZylGrid &grid, const ZylBddRevisedRows &held, ZylBddRevisedSave &save);
    // The ids of the grid's rows that were read, each once, in grid order.
    static QVector<int> heldIdsInGrid(const ZylGrid &grid, const ZylBddRevisedRows &held);
    // Old code -> new code in the scenarios, for the rows whose code the page
    // changed (newCodes), from the code stored now.
    static QHash<QString, QString> scenarioRenames(const QVector<Row> &stored, const QHash<int, QString> &newCodes,
                                                   const ZylBddRevisedRows &held);
    // Holds the analysis's row until the transaction ends (on a server).
    [[nodiscard]] static bool lockAnalyse(int idAnalyse);
    // A new code that another row holds once written (empty when none): the
    // page made its codes unique, so another session gave it.
    static QString codeTaken(const QVector<Row> &stored, const QHash<int, QString> &newCodes);
};

#endif
