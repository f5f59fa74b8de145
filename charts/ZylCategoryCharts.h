#pragma once

#include "ZylBddSituations.h"
#include "ZylCartoSpanRect.h"
#include "ZylCell.h"

#include <QHash>
#include <QPair>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

class ZylResultsEngine;

// The chart data of the analyses per danger and per system, computed from
// values already read: the map's situations and merged regions, the index
// rows, the engine's statistics. The two models differ only in the member.
namespace ZylCategoryCharts {

// Generic dangers are blocks of map rows, functions, phases and sub-systems
// blocks of map columns.
enum class Member { Danger, Fonction };

// A block of rows (danger) or columns (function), first included, end excluded.
using Block = QPair<int, int>;

// The blocks of the map from row (or column) 3 up to extent: the block
// starting at r is as long as the first region of the header band (column 0,
// or row 0) that covers r, else one row; blocks never run past extent.
QVector<Block> mapBlocks(const QVector<ZylCartoSpanRect> &spans, int extent, Member member);

// Situations of type "1" and their scenarios per block, in block order, or
// per index row.
struct BlockCounts
{
    QVector<int> situations;
    QVector<int> scenarios;
};
// `scenarios` holds the number of scenarios of each situation.
BlockCounts countBlocks(const QVector<Block> &blocks, const QVector<ZylSituation> &situations,
                        const QVector<int> &scenarios, Member member);

// The text that names each block: its header cell (column 0, or row 0) at
// the first line of the region that sets the block's length, else at its
// first line, as the map shows it over the region. `headers` holds the
// band's texts by line; a block without text gets an empty name.
QStringList blockNames(const QVector<ZylCartoSpanRect> &spans, const QVector<Block> &blocks,
                       const QHash<int, QString> &headers, Member member);

// The counts of each index row, in index order: those of the blocks named by
// the row's name (column 1), exactly. Index rows and map headers need not
// line up one to one: a block without a name, or named by no row, counts
// under none rather than under a neighbour. No block, no count.
BlockCounts countsPerIndexRow(const ZylGrid &index, const QStringList &names, const BlockCounts &blocks);

// The three count views: the radar and the bar of situations then scenarios
// over the index codes, and the table [names, codes, situations, scenarios].
QVariantMap countRadar(const ZylGrid &index, const QVariantList &situations, const QVariantList &scenarios);
QVariantMap countBar(const ZylGrid &index, const QVariantList &situations, const QVariantList &scenarios);
QVariantList countLegend(const ZylGrid &index, const QVariantList &situations, const QVariantList &scenarios);

// The smallest, mean and largest risk of every used category over the three
// acceptability zones; the danger member adds the two frontiers as outlines.
// A category without statistics reads 0.
QVariantMap kiviat(const ZylResultsEngine &engine, const QStringList &codes, bool residual, Member member);

// The initial risk of every used category summed per initial class: the
// cumulated radar, the grouped bars and the table [names, codes, C1, C2, C3].
// A category without statistics reads 0 in every class.
QVariantMap decisionRadar(const ZylResultsEngine &engine, const QStringList &codes);
QVariantMap decisionBar(const ZylResultsEngine &engine, const QStringList &codes);
QVariantList decisionLegend(const ZylResultsEngine &engine, const QStringList &names, const QStringList &codes);

// The axis texts of a Farmer chart, translated by the model.
struct FarmerTexts
{
    QStringList verticalNames;
    QStringList horizontalNames;
    QString verticalName;
    QString horizontalName;
};

// Every used category at its mean gravity and likelihood over the zones of
// the acceptability matrix. A category without mean values is left out.
QVariantMap farmer(const ZylResultsEngine &engine, const QStringList &codes, bool residual, const FarmerTexts &texts);

// "rgba(r,g,b,0.5)" of a colour text.
QString highlightColor(const QString &fill);

} // namespace ZylCategoryCharts
