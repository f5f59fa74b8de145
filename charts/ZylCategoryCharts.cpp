/*
 * Turns the situations map and the engine's statistics into the maps and lists that the charts
 * draw. For counts, mapBlocks() cuts the map into blocks, blockNames() names them, countBlocks()
 * counts what falls in each and countsPerIndexRow() moves the counts to the index rows that the
 * radar, bar and legend show. The other charts look each category code up in categoryStatistics; a
 * missing category counts as 0, or gets no point on the matrix. Nothing is kept between calls, so
 * callers must pass lists that match by position.
 */
#include "ZylCategoryCharts.h"
#include "ZylChartMaps.h"

#include "ZylDecimalText.h"
#include "ZylGridValue.h"
#include "ZylResultsEngine.h"

#include <QColor>

namespace {

using namespace ZylChartMaps;
using ZylCategoryCharts::Block;
using ZylCategoryCharts::Member;

const int kFirstBlock = 3;
const QString kSituationsColor = QStringLiteral("#FF00FF");
const QString kScenariosColor = QStringLiteral("#FF3232");

QString key(const char *text)
{
    return QString::fromLatin1(text);
}

QVariantList indexColumn(const ZylGrid &index, int column)
{
    QVariantList values;
    values.reserve(index.size());
    for (const ZylGridRow &row : index)
        values.append(zylGridValue(row, column));
    return values;
}

QVariantList toList(const QVector<int> &values)
{
    QVariantList list;
    list.reserve(values.size());
    for (int value : values)
        list.append(value);
    return list;
}

// One series of a category's statistics; empty when the category was not computed.
QList<QVariant> series(const ZylResultsEngine &engine, const QString &code, const QString &name)
{
    const auto category = engine.categoryStatistics.constFind(code);
    // An unknown series name also gives an empty list, so callers only need to check the size
    // before indexing.
    return category == engine.categoryStatistics.constEnd() ? QList<QVariant>() : category->value(name);
}

// C1, C2 and C3 of a category: the initial risks summed per initial class.
QVector<int> classSums(const ZylResultsEngine &engine, const QString &code)
{
    const QList<QVariant> sums = series(engine, code, QStringLiteral("spcInit"));
    QVector<int> values(3, 0);
    // Missing sums stay 0, so the result has three values whatever the engine holds, and callers
    // index it without a check.
    for (int k = 0; k < 3 && k < sums.size(); ++k)
        values[k] = sums.at(k).toInt();
    return values;
}

// Turned round to class first, category second, as one dataset holds one class. Categories with
// sums 4, 2, 1 and 3, 0, 5 give {4, 3}, {2, 0} and {1, 5}.
QVector<QVector<int>> classSumsPerCategory(const ZylResultsEngine &engine, const QStringList &codes)
{
    QVector<QVector<int>> sums(3);
    for (const QString &code : codes) {
        const QVector<int> c = classSums(engine, code);
        for (int k = 0; k < 3; ++k)
            sums[k].append(c.at(k));
    }
    return sums;
}

// The regions of the header band: left column 0 (danger) or top row 0
// (function), as their first and last lines.
QVector<Block> bandRegions(const QVector<ZylCartoSpanRect> &spans, Member member)
{
    QVector<Block> regions;
    for (const ZylCartoSpanRect &span : spans) {
        if (member == Member::Danger && span.topLeftX() == 0)
            regions.append({span.topLeftY(), span.bottomRightY()});
        else if (member == Member::Fonction && span.topLeftY() == 0)
            regions.append({span.topLeftX(), span.bottomRightX()});
    }
    return regions;
}

// The first region that covers the line, or null.
const Block *coveringRegion(const QVector<Block> &regions, int line)
{
    // Both ends of a region are included. The pointer returned points into the vector passed in,
    // which must outlive it unchanged.
    for (const Block &region : regions)
        if (region.first <= line && line <= region.second)
            return &region;
    return nullptr;
}

} // namespace

namespace ZylCategoryCharts {

QVector<Block> mapBlocks(const QVector<ZylCartoSpanRect> &spans, int extent, Member member)
{
    const QVector<Block> regions = bandRegions(spans, member);
    QVector<Block> blocks;
    // The loop test leaves at least one line before the extent, so the bounds below are valid and
    // each block advances by one line or more.
    for (int start = kFirstBlock; start < extent;) {
        const Block *region = coveringRegion(regions, start);
        const int length = region ? region->second - region->first + 1 : 1;
        // A region longer than the map stops at its edge.
        const int end = start + qBound(1, length, extent - start);
        blocks.append({start, end});
        start = end;
    }
    return blocks;
}

QStringList blockNames(const QVector<ZylCartoSpanRect> &spans, const QVector<Block> &blocks,
                       const QHash<int, QString> &headers, Member member)
{
    QStringList names;
    names.reserve(blocks.size());
    const QVector<Block> regions = bandRegions(spans, member);
    for (const Block &block : blocks) {
        const Block *region = coveringRegion(regions, block.first);
        // A merged header has its text under its first line, hence the lookup by region->first. A
        // missing header gives an empty name, kept in the list so that names and blocks stay
        // parallel.
        names.append(headers.value(region ? region->first : block.first));
    }
    return names;
}

// Blocks that share a name are added up. Names A, B, A with 2, 1 and 3 situations, and an index
// listing B then A, give 1 and 5.
BlockCounts countsPerIndexRow(const ZylGrid &index, const QStringList &names, const BlockCounts &blocks)
{
    BlockCounts counts;
    // A map without blocks shows no number, not zeros.
    if (names.isEmpty())
        return counts;
    counts.situations.fill(0, index.size());
    counts.scenarios.fill(0, index.size());
    // Names are unique in an index built from the map; were one held twice,
    // its first row takes the counts.
    QHash<QString, int> rowOf;
    // Walks backwards because insert() replaces an existing key: the lowest row is written last
    // and stays.
    for (int i = index.size() - 1; i >= 0; --i)
        rowOf.insert(zylGridValue(index.at(i), 1).toString(), i);
    for (int b = 0; b < names.size(); ++b) {
        // An unnamed block is dropped outright, so it cannot land on an index row whose name is
        // blank; a name absent from the index is dropped too.
        const int row = names.at(b).isEmpty() ? -1 : rowOf.value(names.at(b), -1);
        if (row < 0)
            continue;
        // value() gives 0 past the end, so counts shorter than the names do no harm.
        counts.situations[row] += blocks.situations.value(b);
        counts.scenarios[row] += blocks.scenarios.value(b);
    }
    return counts;
}

// The scenarios list runs parallel to the situations: entry i is the number of scenarios of
// situation i.
BlockCounts countBlocks(const QVector<Block> &blocks, const QVector<ZylSituation> &situations,
                        const QVector<int> &scenarios, Member member)
{
    BlockCounts counts;
    counts.situations.fill(0, blocks.size());
    counts.scenarios.fill(0, blocks.size());
    // Relies on the blocks being in ascending order, as mapBlocks() returns them: the last one's
    // end sizes the lookup table, which spares a search through the blocks for each situation.
    const int end = blocks.isEmpty() ? 0 : blocks.last().second;
    QVector<int> blockOf(end, -1);
    for (int b = 0; b < blocks.size(); ++b)
        for (int i = blocks.at(b).first; i < blocks.at(b).second; ++i)
            blockOf[i] = b;
    for (int i = 0; i < situations.size(); ++i) {
        const ZylSituation &situation = situations.at(i);
        // Both coordinates are tested although one selects the block: a situation in either header
        // band is no part of the map. It also keeps the position from being negative.
        if (situation.row < kFirstBlock || situation.column < kFirstBlock)
            continue;
        const int position = member == Member::Danger ? situation.row : situation.column;
        // A situation beyond the last block is left out instead of read past the table.
        const int b = position < end ? blockOf.at(position) : -1;
        if (b < 0)
            continue;
        ++counts.situations[b];
        counts.scenarios[b] += scenarios.value(i, 0);
    }
    return counts;
}

QVariantMap countRadar(const ZylGrid &index, const QVariantList &situations, const QVariantList &scenarios)
{
    return chartMap(indexColumn(index, 2), {radarDataset(situations, kSituationsColor, grey(), nullptr),
                                            radarDataset(scenarios, kScenariosColor, grey(), nullptr)});
}

QVariantMap countBar(const ZylGrid &index, const QVariantList &situations, const QVariantList &scenarios)
{
    return chartMap(indexColumn(index, 2),
                    {barDataset(situations, kSituationsColor), barDataset(scenarios, kScenariosColor)});
}

QVariantList countLegend(const ZylGrid &index, const QVariantList &situations, const QVariantList &scenarios)
{
    // Four columns read side by side: names, labels, situations, scenarios. The last two are empty
    // when the map has no block.
    return {indexColumn(index, 1), indexColumn(index, 2), situations, scenarios};
}

QVariantMap kiviat(const ZylResultsEngine &engine, const QStringList &codes, bool residual, Member member)
{
    // Before any compute there are no frontiers: both read 0.
    const int lower = engine.rmClassFrontiers.value(0, 0);
    const int upper = engine.rmClassFrontiers.value(1, 0);
    const QString suffix = residual ? QStringLiteral("Res") : QStringLiteral("Init");
    // Largest, mean and smallest risk: the layers from the outside in.
    const QString names[3] = {QStringLiteral("Max") + suffix, QStringLiteral("Moy") + suffix,
                              QStringLiteral("Min") + suffix};
    QVariantList top, uppers, lowers, risks[3];
    for (QVariantList *list : {&top, &uppers, &lowers, &risks[0], &risks[1], &risks[2]})
        list->reserve(codes.size());
    for (const QString &code : codes) {
        // The outer ring and both frontiers are the same for each code, but a radar dataset needs
        // one value per axis, so they are repeated.
        top.append(25);
        uppers.append(upper);
        lowers.append(lower);
        // The category found once for its three risks.
        const auto category = engine.categoryStatistics.constFind(code);
        const bool computed = category != engine.categoryStatistics.constEnd();
        for (int k = 0; k < 3; ++k) {
            float r = 0.0f;
            if (computed) {
                const auto values = category->constFind(names[k]);
                // The risk is the third value of the series; farmer() reads the first two of the
                // mean series as coordinates. A shorter series leaves the risk at 0.
                if (values != category->constEnd() && values->size() > 2)
                    r = values->at(2).toFloat();
            }
            risks[k].append(ZylDecimalText::fixed3(double(r)));
        }
    }
    QVariantList datasets{radarDataset(top, QStringLiteral("#ff3232"), grey(), "false"),
                          radarDataset(uppers, QStringLiteral("#FFFF00"), grey(), "false"),
                          radarDataset(lowers, QStringLiteral("#00FF00"), grey(), "false"),
                          radarDataset(risks[0], QStringLiteral("#0063C6"), grey(), "false"),
                          radarDataset(risks[1], QStringLiteral("#969696"), grey(), "false"),
                          radarDataset(risks[2], QStringLiteral("#CCFFFF"), grey(), "false")};
    // Danger charts get eight datasets, function charts the first six. Code that addresses a
    // dataset by position must allow for both.
    if (member == Member::Danger) {
        datasets.append(radarDataset(uppers, QString(""), QStringLiteral("#FFFF00"), "true"));
        datasets.append(radarDataset(lowers, QString(""), QStringLiteral("#00FF00"), "true"));
    }
    return chartMap(codes, datasets);
}

QVariantMap decisionRadar(const ZylResultsEngine &engine, const QStringList &codes)
{
    const QVector<QVector<int>> c = classSumsPerCategory(engine, codes);
    QVector<int> all, lowTwo;
    for (int i = 0; i < codes.size(); ++i) {
        // Layers are cumulative so that each contains the next. Sums of 4, 2 and 1 give 7, 6 and
        // 4, and the visible bands have the widths 1, 2 and 4.
        all.append(c[0][i] + c[1][i] + c[2][i]);
        lowTwo.append(c[0][i] + c[1][i]);
    }
    return chartMap(codes, {radarDataset(toList(all), QStringLiteral("#ff3232"), grey(), "false"),
                            radarDataset(toList(lowTwo), QStringLiteral("#FFFF00"), grey(), "false"),
                            radarDataset(toList(c[0]), QStringLiteral("#00FF00"), grey(), "false")});
}

QVariantMap decisionBar(const ZylResultsEngine &engine, const QStringList &codes)
{
    const QVector<QVector<int>> c = classSumsPerCategory(engine, codes);
    // Plain sums here, not the cumulative ones of the radar, since each class has its own bar.
    return chartMap(codes, {barDataset(toList(c[0]), QStringLiteral("#00FF00")),
                            barDataset(toList(c[1]), QStringLiteral("#FFFF00")),
                            barDataset(toList(c[2]), QStringLiteral("#FF3232"))});
}

QVariantList decisionLegend(const ZylResultsEngine &engine, const QStringList &names, const QStringList &codes)
{
    const QVector<QVector<int>> c = classSumsPerCategory(engine, codes);
    // The sums follow the order of the codes; the names are passed through as given and must be in
    // that same order.
    return {names, codes, toList(c[0]), toList(c[1]), toList(c[2])};
}

QVariantMap farmer(const ZylResultsEngine &engine, const QStringList &codes, bool residual, const FarmerTexts &texts)
{
    const QString means = residual ? QStringLiteral("MoyRes") : QStringLiteral("MoyInit");
    QVariantList points;
    for (const QString &code : codes) {
        // Without its means a category has no place on the matrix.
        const QList<QVariant> m = series(engine, code, means);
        if (m.size() < 2)
            continue;
        // Half a step is taken off because class n fills the cell from n - 1 to n: a mean of 3
        // lands at 2.5, the middle of its cell.
        points.append(point(m.at(0).toDouble() - 0.5, m.at(1).toDouble() - 0.5, code));
    }
    // Two marker points at opposite corners make the data span 0 to 5 on both axes, even when no
    // category has a point.
    points.append(point(0, 0, QStringLiteral("NoDrawing")));
    points.append(point(5, 5, QStringLiteral("NoDrawing")));

    // Depths from the top edge of the lowest class-2 and class-3 cells of each gravity column.
    const QVector<int> k2 = engine.firstClass2Likelihood;
    const QVector<int> k3 = engine.firstClass3Likelihood;
    QVariantList greenX, greenY, redX{0}, redY{0};
    for (int g = 1; g <= k2.size(); ++g) {
        const int a = 5 - k2.at(g - 1);
        // A gravity column without a class-3 entry reads 5, which gives depth 0, so the red
        // outline stays on the top edge there.
        const int b = 5 - k3.value(g - 1, 5);
        // Two points at the same depth per column draw a step. For g = 2 and a class-2 value of 3,
        // a is 2 and the points are (1, 2) and (2, 2).
        greenX << g - 1 << g;
        greenY << a << a;
        redX << g - 1 << g;
        redY << b << b;
    }
    // Closes the green outline at corner (5, 5), as the red one starts from (0, 0). With no
    // frontiers each outline is that single point and covers nothing.
    greenX << 5;
    greenY << 5;

    return {{key("datasets"), points},
            {key("risks"), QVariantList{zone(greenX, greenY), zone(redX, redY)}},
            {key("risksFillColor"), QStringList{"#3BDB33", "#FFFF00", "#FF3232"}},
            {key("backgroundColor"), QStringLiteral("#FDFF00")},
            {key("verticalAxeNames"), texts.verticalNames},
            {key("horizontalAxeNames"), texts.horizontalNames},
            {key("verticalAxeName"), texts.verticalName},
            {key("horizontalAxeName"), texts.horizontalName}};
}

// Same colour at half opacity: "#FF3232" becomes "rgba(255,50,50,0.5)". A text that QColor cannot
// parse comes out as half-opaque black.
QString highlightColor(const QString &fill)
{
    const QColor colour(fill);
    return QStringLiteral("rgba(%1,%2,%3,0.5)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

} // namespace ZylCategoryCharts
