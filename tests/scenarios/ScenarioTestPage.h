/*
 * Lets a test drive the scenario page with nobody at the screen. The overrides turn messages,
 * questions, dialogs and main-window calls into records, and the answers come from fields the test
 * sets beforehand; edits, undo and selections go through the page's own slot, actions and table.
 * The free functions prepare and count sheets and their links directly in the store, where kind
 * picks the table: 0 for risk-reduction, otherwise safety-parameter.
 */
#ifndef SCENARIOTESTPAGE_H
#define SCENARIOTESTPAGE_H

#include "StoreFixture.h"
#include "ZylBddFichesManager.h"
#include "ZylBddScenario.h"
#include "ZylScenarioColumn.h"
#include "ZylScenarioItem.h"
#include "ZylScenarioSpreadSheet.h"
#include "ZylScenarioTable.h"
#include "../support/ZylModalGuard.h"

#include <QByteArray>
#include <QPair>
#include <QStringList>

// The scenario page with its dialogs, messages and main-window calls recorded.
class ScenarioTestPage : public ZylScenarioSpreadSheet
{
public:
    using ZylScenarioSpreadSheet::ZylScenarioSpreadSheet;
    using ZylSpreadSheet::undoStack;

    QStringList messages;
    // Destructive questions asked, and the answer each gets.
    QStringList questions;
    // One answer for every question until the test changes it; set it to false before the action
    // to try a refusal.
    bool confirms = true;
    // The member asked for and the id passed with it, in call order.
    QList<QPair<QByteArray, int>> calls;
    int dialogs = 0;
    QString exportName;
    QList<QPair<QString, bool>> exportMessages;
    // The base class's destructor saves with its own boxes: any left open fails the test.
    ZylModalGuard *modalGuard = ZylModalGuard::install();

    // The undo as the page's action (Ctrl+Z) runs it.
    void undo() { undoAction->trigger(); }
    void redo() { redoAction->trigger(); }

    QString text(int row, int column) const
    {
        // A cell without an item reads as empty text, so the two cannot be told apart here.
        const QTableWidgetItem *cell = getTable()->item(row, column);
        return cell ? cell->text() : QString();
    }
    // An edit as the delegate reports it.
    void edit(int row, int column, const QString &value)
    {
        // The old text is taken from the table before the slot runs, so the page gets the same
        // pair of values as from a real edit.
        QString old = text(row, column);
        QString next = value;
        cellDataChangedSlot(row, column, old, next);
    }
    bool orange(int row) const
    {
        // The flag is kept on the item of column 1, which must exist for the row.
        return getTable()->item(row, 1)->data(ZylScenarioItem::IncoherentRole).toBool();
    }
    // The last two arguments are counts, not ends: select(2, 1, 3, 2) covers rows 2 to 4 and
    // columns 1 to 2.
    void select(int row, int column, int rows = 1, int columns = 1)
    {
        // Clears the whole table first, as setRangeSelected adds to what is already selected.
        getTable()->setRangeSelected(QTableWidgetSelectionRange(0, 0, getTable()->rowCount() - 1,
                                                                 getTable()->columnCount() - 1),
                                     false);
        getTable()->setRangeSelected(QTableWidgetSelectionRange(row, column, row + rows - 1, column + columns - 1),
                                     true);
        // NoUpdate moves the current cell alone; the default would replace the range just
        // selected.
        getTable()->setCurrentCell(row, column, QItemSelectionModel::NoUpdate);
    }

    // Whole rows, as a click and a shift-click on the row header select them.
    void selectRows(int first, int last)
    {
        QTableWidget *grid = getTable();
        grid->clearSelection();
        grid->selectRow(first);
        // Only column 0 is given, and the Rows flag widens it to whole rows; Select adds them to
        // the first row.
        grid->selectionModel()->select(QItemSelection(grid->model()->index(first, 0), grid->model()->index(last, 0)),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

protected:
    void showMessage(const QString &text) override { messages << text; }
    bool askToConfirm(const QString &, const QString &text) override
    {
        questions << text;
        return confirms;
    }
    // The dialog is counted and not run, since a modal one would wait for a user.
    void runDialog(QDialog *) override { ++dialogs; }
    void askMainWindow(const char *member, int id) override { calls << qMakePair(QByteArray(member), id); }
    QString askExportFileName(const QString &, const QString &) override { return exportName; }
    void showExportMessage(const QString &text, bool failed) override { exportMessages << qMakePair(text, failed); }
};

// A scenario rated and coded so that the page finds it coherent (Ci 1).
inline QVariantMap coherentScenario()
{
    return {{"indexDanger", "HS1_1"}, {"indexSysteme", "FCT_1"}, {"gi", 1}, {"vi", 1},
            {"consequences", "10-x"}};
}

inline int scalarInt(const QString &sql, const QVariantList &values = {})
{
    return StoreFixture::scalar(sql, values).toInt();
}

inline QString q(const char *name)
{
    return StoreFixture::q(QString::fromLatin1(name));
}

// A sheet of the current analysis (kind 0: risk-reduction, 1: safety-parameter)
// with its number and description; its management entry's id.
inline int sheet(int kind, int number, const QString &description)
{
    // The two kinds of sheet have grids of different width, 12 cells or 9.
    ZylGridRow row(kind == 0 ? 12 : 9);
    row[1] = ZylCell(QStringLiteral("Fiche"), 0, 1);
    if (!(kind == 0 ? ZylBddFichesManager::saveGestionFicheReducRisque(row, 0)
                    : ZylBddFichesManager::saveGestionFicheParamSecu(row, 0)))
        return -1;
    // The save puts the new entry's id into column 0 of the row it was given, so this can be read
    // only after it has succeeded.
    const int id = row.at(0).value().toInt();
    // The sheet is found through gestion_id, the entry that owns it, not through its own id.
    ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                                   .arg(q(kind == 0 ? "zylbddfichereducrisques" : "zylbddficheparamsecu"),
                                        q("numFiche"),
                                        q(kind == 0 ? "descriptionReducRisques" : "descriptionsActions"),
                                        q("gestion_id")),
                               {number, description, id});
    return id;
}

inline void linkSheet(int kind, int scenario, int sheetId)
{
    ZylStoreTestDatabase::exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                   .arg(q(kind == 0 ? "zylbddrisquescenarioasso" : "zylbddsecuscenarioasso"),
                                        q("scenario_id"), q("fiche_id")),
                               {scenario, sheetId});
}

// Counts the links of one scenario in the table linkSheet writes to, so both must be called with
// the same kind.
inline int links(int kind, int scenario)
{
    return ZylStoreTestDatabase::count(kind == 0 ? QStringLiteral("zylbddrisquescenarioasso")
                                                 : QStringLiteral("zylbddsecuscenarioasso"),
                                       q("scenario_id") + QStringLiteral(" = ?"), {scenario});
}

#endif
