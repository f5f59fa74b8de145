/*
 * Builds a project record in memory from counters alone, so equal arguments give equal content.
 * make() fills one record step by step; addLinks() must come after addScenarios() and addSheets(),
 * because it copies entries out of the lists they fill. Elsewhere the parts refer to each other by
 * value: a sheet by its management row's key, a scenario by the names of its indexes.
 */
#include "ZylLargeProjectRecord.h"

namespace {
const int side = 100;
const int indexes = 100;

// A sheet and the management row it hangs off, alike for both kinds.
template <typename Gestion, typename Sheet>
void appendSheet(QVector<Gestion> &gestions, QVector<Sheet> &sheets, int i, const QString &name, const QString &uuid,
                 bool filledIn)
{
    Gestion gestion;
    // Keys start at 1 and positions at 0. The sheet below takes the same key, which is what pairs
    // the two. Both are 16-bit, so keys stay positive up to 32767 sheets of a kind.
    gestion.sourceId = qint16(i + 1);
    gestion.name = name;
    gestion.uuid = uuid;
    gestion.position = qint16(i);
    gestions.append(gestion);
    Sheet sheet;
    sheet.gestionSourceId = gestion.sourceId;
    if (filledIn)
        sheet.programme = QStringLiteral("Programme %1").arg(i);
    sheets.append(sheet);
}
}

ZylLargeProjectRecord::ZylLargeProjectRecord(int scenarios, int sheets, int links)
    : m_scenarios(scenarios)
    , m_sheets(sheets)
    , m_links(links)
{
}

ZylAnalyseSerialiser ZylLargeProjectRecord::make(const QString &description) const
{
    ZylAnalyseSerialiser r;
    r.description = description;
    addMap(r);
    addIndexes(r);
    addScenarios(r);
    addSheets(r);
    addLinks(r);
    return r;
}

void ZylLargeProjectRecord::addMap(ZylAnalyseSerialiser &r) const
{
    for (int row = 0; row < side; ++row) {
        // The map is a list of rows, each a list of cells in column order. The text repeats the
        // place: "3-7" is row 3, column 7.
        QVector<ZylCartoCellSerialiser> cells;
        cells.reserve(side);
        for (int column = 0; column < side; ++column) {
            ZylCartoCellSerialiser cell;
            cell.row = qint16(row);
            cell.column = qint16(column);
            cell.text = QStringLiteral("%1-%2").arg(row).arg(column);
            if (m_filledIn) {
                cell.font = QStringLiteral("Arial");
                cell.textColor = QStringLiteral("black");
                cell.borderWidth = 1;
            }
            cells.append(cell);
        }
        r.cartoCells.append(cells);
    }
    if (!m_filledIn)
        return;
    // One header serves both directions, since the map has as many rows as columns.
    for (int i = 0; i < side; ++i) {
        ZylHeaderSerialiser h;
        h.width = 80;
        h.position = qint16(i);
        r.cartoHheaders.append(h);
        r.cartoVheaders.append(h);
    }
}

void ZylLargeProjectRecord::addIndexes(ZylAnalyseSerialiser &r) const
{
    for (int i = 0; i < indexes; ++i) {
        ZylIndexSerialiser index;
        index.index = QStringLiteral("D%1").arg(i);
        if (m_filledIn)
            index.name = QStringLiteral("Danger %1").arg(i);
        r.indexDanger.append(index);
        // The same object is used again for the system, the danger having been appended already.
        // Filled in, the name must be set again too, or the system would keep the danger's.
        index.index = QStringLiteral("S%1").arg(i);
        if (m_filledIn)
            index.name = QStringLiteral("Système %1").arg(i);
        r.indexSysteme.append(index);
    }
}

void ZylLargeProjectRecord::addScenarios(ZylAnalyseSerialiser &r) const
{
    for (int i = 0; i < m_scenarios; ++i) {
        ZylScenarioSerialiser s;
        s.position = qint16(i);
        s.situationDanger = QStringLiteral("Situation %1").arg(i);
        s.uuid = QStringLiteral("{scenario-%1}").arg(i);
        if (m_filledIn) {
            s.evtRedoute = QStringLiteral("Evènement %1").arg(i);
            // The remainder keeps the reference within the indexes addIndexes() makes: scenario
            // 105 names D5 and S5.
            s.indexDanger = QStringLiteral("D%1").arg(i % indexes);
            s.indexSysteme = QStringLiteral("S%1").arg(i % indexes);
            // The two ratings run through all 25 pairs of 1 to 5 before repeating. Scenario 7 gets
            // gi 3 (1 + 7 % 5) and vi 2 (1 + 7 / 5).
            s.gi = qint16(1 + i % 5);
            s.vi = qint16(1 + (i / 5) % 5);
            s.sourceId = i + 1;
        }
        r.scenarios.append(s);
    }
}

void ZylLargeProjectRecord::addSheets(ZylAnalyseSerialiser &r) const
{
    for (int i = 0; i < m_sheets; ++i) {
        // Each kind numbers its rows from 1, so a safety sheet and an action can have the same
        // key; the separate lists keep them apart.
        appendSheet(r.gestionsParamSecu, r.fichesParamSecu, i, QStringLiteral("Paramètre %1").arg(i + 1),
                    QStringLiteral("{secu-%1}").arg(i), m_filledIn);
        appendSheet(r.gestionsReducRisque, r.fichesReducRisque, i, QStringLiteral("Action %1").arg(i + 1),
                    QStringLiteral("{risque-%1}").arg(i), m_filledIn);
    }
}

// The links of each kind go to the sheets in turn; those to the safety
// sheets start from the first scenario, those to the actions from the last.
void ZylLargeProjectRecord::addLinks(ZylAnalyseSerialiser &r) const
{
    for (int i = 0; i < m_links; ++i) {
        ZylParamSecuAssoSerialiser secu;
        // A link holds its own copy of the scenario and of the management row, so later changes to
        // the lists would not reach it.
        secu.scenario = r.scenarios.at(i);
        // Any link needs at least one sheet, as the remainder divides by their number. With 10
        // scenarios and 3 sheets, i = 4 joins scenario 4 to safety sheet 1, and scenario 5 to
        // action 1, all counted from 0.
        secu.fiche = r.gestionsParamSecu.at(i % m_sheets);
        r.paramSecuAssos.append(secu);
        ZylRisqueScenarioAssoSerialiser risque;
        risque.scenario = r.scenarios.at(m_scenarios - 1 - i);
        risque.fiche = r.gestionsReducRisque.at(i % m_sheets);
        r.risqueScenarioAssos.append(risque);
    }
}
