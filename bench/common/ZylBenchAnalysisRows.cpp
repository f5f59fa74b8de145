/*
 * Fills a benchmark's analysis with index rows, rated scenarios and a map. Danger and system rows
 * share one prepared insert, run once per row, while scenarios go through ZylBenchScenarioWriter.
 * Scenarios name dangers and systems by number alone, so the counts given for them should match
 * rows inserted separately. No transaction is opened here, and the first failed write ends the
 * call with the earlier rows already sent.
 */
#include "ZylBenchAnalysisRows.h"

#include "ZylBddSql.h"
#include "ZylBenchScenarioWriter.h"
#include "ZylScenarioColumn.h"

#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTextStream>

namespace {

// The tij field joins the insert only when tijLevels is above 0, and stays last because values are
// bound by position.
bool addIndexes(int idAnalyse, const QString &table, const QString &prefix, int count, int tijLevels)
{
    QStringList fields = {"index", "name", "position", "analyse_id"};
    if (tijLevels > 0)
        fields << "tij";
    QSqlQuery q(ZylBddSql::database());
    if (!q.prepare(ZylBddSql::insertStatement(table, fields)))
        return false;
    for (int i = 0; i < count; ++i) {
        q.bindValue(0, prefix + QString::number(i + 1));
        q.bindValue(1, QStringLiteral("Name %1").arg(i));
        q.bindValue(2, i);
        q.bindValue(3, idAnalyse);
        // With 3 levels, rows 0 to 3 get 1, 2, 3 and 1 again.
        if (tijLevels > 0)
            q.bindValue(4, 1 + i % tijLevels);
        if (!q.exec())
            return false;
    }
    return true;
}

} // namespace

bool ZylBenchAnalysisRows::addDangers(int idAnalyse, int count)
{
    return addIndexes(idAnalyse, QStringLiteral("zylbddindexdanger"), QStringLiteral("D"), count, 0);
}

bool ZylBenchAnalysisRows::addSystemes(int idAnalyse, int count, int tijLevels)
{
    // At least one level is kept, since 0 would drop tij from the insert.
    return addIndexes(idAnalyse, QStringLiteral("zylbddindexsysteme"), QStringLiteral("S"), count,
                      qMax(tijLevels, 1));
}

// Both counts must be at least 1 and side at least 4, because bounded() needs a range above 0.
bool ZylBenchAnalysisRows::addRatedScenarios(int idAnalyse, int n, int dangers, int systemes, int side)
{
    // Rows repeat from run to run only while the draws keep their order: an added draw shifts the
    // ones after it.
    QRandomGenerator rng(20261214);
    ZylBenchScenarioWriter writer(idAnalyse);
    for (int k = 0; k < n; ++k) {
        QVariantList values;
        for (int c : ZylBenchScenarioWriter::storedColumns()) {
            switch (c) {
            case ZylScenarioColumn::IndexDanger: values << QStringLiteral("D%1").arg(1 + rng.bounded(dangers)); break;
            case ZylScenarioColumn::IndexSysteme: values << QStringLiteral("S%1").arg(1 + rng.bounded(systemes)); break;
            case ZylScenarioColumn::Consequences: values << QStringLiteral("%1-x").arg(10 + rng.bounded(40)); break;
            case ZylScenarioColumn::Gi:
            case ZylScenarioColumn::Vi: values << 1 + rng.bounded(5); break;
            case ZylScenarioColumn::Gr:
            case ZylScenarioColumn::Vr: values << rng.bounded(6); break;
            case ZylScenarioColumn::P:
            case ZylScenarioColumn::E: values << rng.bounded(4); break;
            default: values << (ZylScenarioColumn::isInteger(c) ? QVariant(0) : QVariant(QStringLiteral("texte")));
            }
        }
        const int row = 3 + rng.bounded(side - 3);
        const int column = 3 + rng.bounded(side - 3);
        if (!writer.write(values, k, row, column, QStringLiteral("u%1").arg(k))) {
            QTextStream(stderr) << writer.error() << '\n';
            return false;
        }
    }
    return true;
}

ZylBddCartoManager::CartoGrid ZylBenchAnalysisRows::typeOneMap(int side)
{
    ZylBddCartoManager::CartoGrid grid;
    for (int r = 0; r < side; ++r) {
        QVector<ZylCartoCell> line;
        for (int c = 0; c < side; ++c) {
            ZylCartoCell cell;
            cell.setRow(r);
            cell.setColumn(c);
            // A side of 5 gives four cells of type "1", at rows and columns 3 and 4.
            cell.setValue(r >= 3 && c >= 3 ? QStringLiteral("1") : QString(""));
            cell.setFontText(ZylBddCartoManager::defaultFontText());
            cell.setForegroundName(ZylBddCartoManager::defaultTextColor());
            line.append(cell);
        }
        grid.append(line);
    }
    return grid;
}
