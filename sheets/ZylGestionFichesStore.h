#pragma once

#include "ZylCell.h"
#include "ZylFicheKind.h"

#include <QHash>
#include <QList>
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

    // Deletes entries of an analysis with their sheets and scenario links;
    // false (nothing deleted) on any failure.
    [[nodiscard]] static bool removeEntries(const ZylFicheKind &kind, int idAnalyse, const QList<int> &ids);
    [[nodiscard]] static bool removeAllEntries(const ZylFicheKind &kind, int idAnalyse);
    // Writes each entry's position (id, position pairs).
    [[nodiscard]] static bool writePositions(const ZylFicheKind &kind, int idAnalyse,
                                             const QVector<QPair<int, int>> &positions);

    // Writes entry rows (the management grid layout) in order with positions
    // 0, 1, ...: an existing entry of the analysis is updated, a row naming
    // none is created through createEntry, which writes the new id into its
    // cell 0. One stamp of the analysis for the whole save.
    [[nodiscard]] static bool saveEntries(const ZylFicheKind &kind, int idAnalyse, QVector<ZylGridRow> &rows,
                                          bool (*createEntry)(ZylGridRow &row, int position));

private:
    static bool removeWhere(const ZylFicheKind &kind, const QString &entryCondition, const QVariantList &values);
};
