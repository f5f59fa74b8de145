/*
 * Copies one row of the scenario table into properties and writes them back on request. The
 * constructor loads the selected row and keeps its scenario number; save_quit uses that number to
 * find the row again, so a row that has moved in between is still the one written. Both go through
 * page(), which gives null when there is no host or its sheet is of another type.
 */
#include "ZylOD.h"

#include "ZylBaseTableWidget.h"
#include "ZylPageHost.h"
#include "ZylScenarioColumn.h"
#include "ZylScenarioSpreadSheet.h"

#include <QLoggingCategory>
#include <QPair>

Q_DECLARE_LOGGING_CATEGORY(lcScenarios)

using Col = ZylScenarioColumn;

ZylOD::ZylOD(QObject *parent)
    : QObject(parent)
{
    // Without a page the lists and texts stay empty and the scenario number stays 0.
    if (ZylScenarioSpreadSheet *sheet = page())
        load(sheet);
}

ZylScenarioSpreadSheet *ZylOD::page()
{
    ZylPageHost *host = ZylPageHost::instance();
    return host ? qobject_cast<ZylScenarioSpreadSheet *>(host->scenarioSheet()) : nullptr;
}

void ZylOD::setPkScenario(int pk)
{
    if (pk != m_pkScenario)
        m_pkScenario = pk;
}

void ZylOD::load(ZylScenarioSpreadSheet *sheet)
{
    // The empty first entry offers a blank choice.
    m_systemeList = QStringList{QString()} + sheet->getSystemeList();
    m_dangerList = QStringList{QString()} + sheet->getDangerList();
    m_consequencesList = QStringList{QString()} + sheet->getGraviteList();

    const ZylBaseTableWidget *grid = sheet->getTable();
    const int row = grid->selectedRange().top();
    // The choice lists are already filled when no valid row is selected.
    if (row < 0 || row >= grid->rowCount())
        return;
    auto text = [grid, row](int column) {
        const QTableWidgetItem *cell = grid->item(row, column);
        return cell ? cell->text() : QString();
    };
    m_pkScenario = text(Col::Id).toInt();
    m_systeme = text(Col::IndexSysteme);
    m_danger = text(Col::IndexDanger);
    const auto take = [&text](QString &property, int column) {
        const QString value = text(column);
        if (!value.isEmpty())
            property = value;
    };
    take(m_ec, Col::CauseContact);
    take(m_sd, Col::SituationDanger);
    take(m_ea, Col::CauseAmorce);
    take(m_er, Col::EvtRedoute);
    take(m_consequences, Col::Consequences);
}

bool ZylOD::save_quit()
{
    ZylScenarioSpreadSheet *sheet = page();
    const int row = sheet ? sheet->rowOfScenario(m_pkScenario) : -1;
    if (row < 0) {
        qCWarning(lcScenarios) << "the row of the scenario" << m_pkScenario << "is gone: nothing written";
        return false;
    }
    const ZylBaseTableWidget *grid = sheet->getTable();
    // The old text is read from the cell at each write, so the slot receives what the cell holds
    // at that moment.
    auto write = [sheet, grid, row](int column, const QString &value) {
        const QTableWidgetItem *cell = grid->item(row, column);
        QString old = cell ? cell->text() : QString();
        QString next = value;
        sheet->cellDataChangedSlot(row, column, old, next);
    };
    // These three are written even when empty, so they can be cleared; an empty text among the
    // four below leaves its cell as it was.
    write(Col::IndexSysteme, m_systeme);
    write(Col::IndexDanger, m_danger);
    write(Col::Consequences, m_consequences);
    const QPair<int, const QString *> texts[] = {
        {Col::CauseContact, &m_ec}, {Col::SituationDanger, &m_sd}, {Col::CauseAmorce, &m_ea}, {Col::EvtRedoute, &m_er}};
    for (const auto &text : texts)
        if (!text.second->isEmpty())
            write(text.first, *text.second);
    return true;
}
