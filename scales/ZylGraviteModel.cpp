#include "ZylGraviteModel.h"

#include "ZylBddGraviteManager.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddSql.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <cmath>

namespace {
constexpr int subIndexColumn = 3;
constexpr int nsiColumn = 5;
} // namespace

ZylGraviteModel::ZylGraviteModel(QObject *parent)
    : ZylScaleTableModel(ZylBddGraviteManager::layout(), tr("l'échelle de gravité"), 6, parent)
{
    load(true);
}

ZylGraviteModel::~ZylGraviteModel()
{
    saveUnlessLeft();
}

int ZylGraviteModel::unidentifiedRate(int rated, int identified)
{
    if (rated <= 0)
        return 0;
    return int(std::lround(100.0 * (rated - identified) / rated));
}

// The scenarios are counted as they stood with the rows read: counted in
// another state, they would fall under codes the page does not show, and
// its save would write those counts.
void ZylGraviteModel::populate()
{
    ZylBddReadTransaction oneState;
    ZylScaleTableModel::populate();
    countConsequences();
}

// One read of the consequence texts, grouped by their two-digit code.
void ZylGraviteModel::countConsequences()
{
    QSet<QString> distinct;
    QHash<QString, int> perCode;
    int rated = 0;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse >= 0) {
        bool ok = false;
        QSqlQuery query = ZylBddSql::select(
            ZylBddSql::selectStatement(QStringLiteral("zylbddscenario"), {QStringLiteral("consequences")},
                                       {QStringLiteral("analyse_id")}),
            {idAnalyse}, &ok);
        while (ok && query.next()) {
            const QString text = query.value(0).toString();
            if (text.isEmpty())
                continue;
            distinct.insert(text);
            ++perCode[text.left(2)];
            ++rated;
        }
    }
    int identified = 0;
    QSet<QString> seen;
    for (ZylGridRow &row : cells) {
        if (row.size() <= nsiColumn)
            continue;
        const QString code = row.at(subIndexColumn).value().toString();
        // A sub-index text that is not two characters long names no code.
        const int count = code.size() == 2 ? perCode.value(code) : 0;
        row[nsiColumn].setValue(count);
        if (!seen.contains(code)) {
            seen.insert(code);
            identified += count;
        }
    }
    consequencesDifferentes = distinct.size();
    nbIntitule = rated;
    tauxConsequences = unidentifiedRate(rated, identified);
}

ZylBddRevisedSave::Outcome ZylGraviteModel::writeChanges(ZylBddRevisedRows &rows, bool keepMine,
                                                         ZylBddRevisedSave::Conflicts *clashed)
{
    return ZylBddGraviteManager::saveGravite(cells, rows, keepMine, consequencesDifferentes, nbIntitule,
                                             tauxConsequences, clashed);
}
