#pragma once

#include "ZylBddRevisedRows.h"
#include "ZylBddRevisedSave.h"
#include "ZylCell.h"
#include "ZylFicheKind.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QVariant>
#include <QVector>

// The writes and counts of the sheet management pages that the store's
// managers do not offer: scenario-link counts, removal of entries with
// their sheets and links, positions. Each write runs as one unit.
class ZylGestionFichesStore
{
public:
    // Scenario links per entry of an analysis, from one grouped query.
    static QHash<int, int> linkCounts(const ZylFicheKind &kind, int idAnalyse);
    // The scenarios each entry of an analysis is linked to, by id, sorted;
    // an entry without links has none.
    static QHash<int, QVector<int>> linkedScenarios(const ZylFicheKind &kind, int idAnalyse);
    // Entries of an analysis and the scenario links they hold.
    static int entryCount(const ZylFicheKind &kind, int idAnalyse);
    static int totalLinkCount(const ZylFicheKind &kind, int idAnalyse);
    // The header counters: scenarios of an analysis by initial (gi, vi) and
    // residual (gr, vr) criticity, classed with its acceptability matrix
    // through the shared look-up, from one read of the scenarios.
    struct CriticiteCounts
    {
        int initiale2 = 0;
        int initiale3 = 0;
        int residuelle2 = 0;
    };
    static CriticiteCounts criticiteCounts(int idAnalyse);

    // The scenario links of the entries as the page read them, by entry id
    // (linkedScenarios). A save given them deletes an entry only with the
    // links read, known by the scenarios they join: an entry that another
    // session linked, unlinked or moved to another scenario since is that
    // session's change, asked about, and goes into `changed`.
    struct LinksRead
    {
        QHash<int, QVector<int>> scenarios;
        QVector<int> changed;
    };

    // Deletes entries of an analysis with their sheets and scenario links;
    // false (nothing deleted) on any failure.
    [[nodiscard]] static bool removeEntries(const ZylFicheKind &kind, int idAnalyse, const QList<int> &ids);
    [[nodiscard]] static bool removeAllEntries(const ZylFicheKind &kind, int idAnalyse);
    // Deletes entries the page holds as read, as its save deletes them: none
    // when another session changed one of them since it was read, unless
    // keepMine; one stamp of the analysis. Entries the page did not read go
    // without the check. *clashed, when given, receives those entries; with
    // `links`, the entries whose links changed too.
    [[nodiscard]] static ZylBddRevisedSave::Outcome removeHeldEntries(const ZylFicheKind &kind, int idAnalyse,
                                                                      ZylBddRevisedRows &held, const QList<int> &ids,
                                                                      bool keepMine,
                                                                      ZylBddRevisedSave::Conflicts *clashed = nullptr,
                                                                      LinksRead *links = nullptr);
    // Writes each entry's position (id, position pairs).
    [[nodiscard]] static bool writePositions(const ZylFicheKind &kind, int idAnalyse,
                                             const QVector<QPair<int, int>> &positions);
    // Places the page's entries among the stored ones, in the caller's
    // transaction: the entries the page added or moved (against readOrder,
    // the order it read) go after the entry the page shows before them; the
    // others, and entries another session added since the page read, keep
    // their stored order. The whole list is then numbered 0..n-1, only the
    // places that change written.
    [[nodiscard]] static bool placeEntries(const ZylFicheKind &kind, int idAnalyse, const QVector<int> &pageOrder,
                                           const QVector<int> &readOrder);

    // The rows of the management entries as the page holds them read, for
    // heldEntries/readEntries/saveEntries.
    static ZylBddRevisedRows heldEntries(const ZylFicheKind &kind);
    // Reads the entries of an analysis in order (the management grid layout:
    // id, then the entry fields) with their revisions into held, in place of
    // what it held; ok false when the read failed.
    static ZylGrid readEntries(const ZylFicheKind &kind, int idAnalyse, ZylBddRevisedRows &held, bool *ok);
    // The entry fields of a grid row as they are written (cells 1..).
    static QVariantList entryValues(const ZylFicheKind &kind, const ZylGridRow &row);
    // Writes the page's entry rows, in order, against the entries held as
    // read: only the entries changed since, new rows through createEntry
    // (their ids written into cell 0), entries held and not among the rows
    // deleted with their sheets and links; places are written when the
    // order changed. Nothing is written when another session changed or
    // deleted one of the entries written since it was read, unless keepMine
    // (see ZylBddRevisedSave); one stamp of the analysis for the whole save.
    // "Keep mine" never writes again an entry that another session deleted:
    // its sheet and scenario links went with it, and a user cannot make an
    // entry with them back. Then nothing is written (Failed) and those
    // entries are in *gone. The entries another session changed or deleted
    // go into *clashed, when given; with `links`, the entries deleted whose
    // links another session changed too.
    [[nodiscard]] static ZylBddRevisedSave::Outcome saveEntries(const ZylFicheKind &kind, int idAnalyse,
                                                                ZylBddRevisedRows &held, QVector<ZylGridRow> &rows,
                                                                bool (*createEntry)(ZylGridRow &row, int position),
                                                                bool keepMine, QVector<int> *gone = nullptr,
                                                                ZylBddRevisedSave::Conflicts *clashed = nullptr,
                                                                LinksRead *links = nullptr);

private:
    // The entries of pageOrder that the page added or moved: all but a
    // longest run kept in readOrder's order.
    static QSet<int> placedByPage(const QVector<int> &pageOrder, const QVector<int> &readOrder);
    // The stored entries of an analysis in order, with their places.
    static bool storedOrder(const ZylFicheKind &kind, int idAnalyse, QVector<QPair<int, int>> *entries);
    // Entries held and changed by the rows that are no longer stored.
    static bool changedGone(const ZylFicheKind &kind, int idAnalyse, const ZylBddRevisedRows &held,
                            const QVector<ZylGridRow> &rows, QVector<int> *gone);
    static bool removeWhere(const ZylFicheKind &kind, const QString &entryCondition, const QVariantList &values);
    // Of the entries, those linked to other scenarios than read; `locked`:
    // the entries are locked, the links read as committed now.
    static bool linksChanged(const ZylFicheKind &kind, const QVector<int> &ids, const LinksRead &read, bool locked,
                             QVector<int> *changed);
    // The save's write, its deletions checked against the links read (see
    // LinksRead) unless keepMine or no links are given; `removed` are the
    // entries it deletes.
    static ZylBddRevisedSave::Outcome writeCheckingLinks(const ZylFicheKind &kind, ZylBddRevisedSave &save,
                                                         int idAnalyse, const QVector<int> &removed, bool keepMine,
                                                         LinksRead *links);
};
