#pragma once

#include "CartoSharedAction.h"
#include "CartoSharedMap.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

class QDialog;
class QQuickWidget;
class CartoSharedSession;

// One sequence of the shared-work test on the current analysis of the test
// store: sessions, each a map page, run their steps in turn; after every
// save and every tie or untie the stored map and ties are compared with
// what the rules of shared work give (CartoSharedMerge), and the page with
// the stored map. The first difference ends the run; the steps done tell
// how to get there again.
class CartoSharedRun
{
public:
    // A map whose cells tell their lines apart, scenarios tied to some;
    // recordless: some of its last lines left without a size record, as an
    // older writer left them, then the database opened again.
    static bool prepare(int idAnalyse, quint32 seed, bool recordless = false);
    static bool dropLastRecords(int idAnalyse, quint32 seed, int rows, int columns);

    CartoSharedRun(int idAnalyse, int sessions);
    ~CartoSharedRun();

    // Runs the steps until the first difference, then closes the sessions
    // one after the other, as the program closes: each page writes what it
    // still holds, asking nothing. False at the first difference.
    bool run(const QVector<CartoSharedAction> &actions);
    const QString &failure() const { return m_failure; }
    // The steps done, the last one the step that failed.
    const QStringList &done() const { return m_done; }
    // How many saves and questions the run went through.
    int saves() const { return m_saves; }
    int questions() const { return m_questions; }
    // The untie and "see" dialogs opened, and those that found a tie.
    QPair<int, int> untieDialogs() const { return {m_untieDialogs, m_untieFound}; }
    QPair<int, int> seeDialogs() const { return {m_seeDialogs, m_seeFound}; }

private:
    bool step(const CartoSharedAction &action);
    bool close();
    bool fail(const QString &problem);
    // The stored map by the test's lines; new lines take those of expected
    // at their places.
    bool readStored(CartoSharedMap *stored, const CartoSharedMap *expected);
    bool readTies(CartoSharedMap *stored);
    // A save of the session by saveToBdd, or before a scenario dialog.
    bool save(CartoSharedSession &session, const CartoSharedAction &action);
    bool dialog(CartoSharedSession &session, const CartoSharedAction &action);
    bool deleteScenario(const CartoSharedAction &action);
    QVector<CartoSharedMap::Cell> wantedCells(const CartoSharedSession &session, const CartoSharedAction &action) const;
    bool newScenario(CartoSharedSession &session, QQuickWidget *editor, bool opens, const CartoSharedMap::Cell &cell);
    bool bandDialog(CartoSharedSession &session, const CartoSharedAction &action);
    // What the session's save comes to, its question answered.
    struct Expected;
    Expected expect(CartoSharedSession &session, CartoSharedAction::Answer answer);
    bool settle(CartoSharedSession &session, const Expected &expected, int questionsBefore, int toldBefore);
    bool checkStored(const CartoSharedMap &expected);
    // The index lists a save rewrites: the texts of the bands' first
    // blocks, each once, in the map's order.
    bool checkIndexes();
    bool checkShown(CartoSharedSession &session);
    bool checkCounts(CartoSharedSession &session);
    bool checkTold(const QString &told, const Expected &expected);
    bool checkQuestion(const QString &question, const Expected &expected);
    bool checkKept(CartoSharedSession &session, const CartoSharedMap &before, int history, const QString &after);
    bool tie(CartoSharedSession &session, QDialog *dialog, const CartoSharedMap::Cell &cell, int pick);
    bool untie(CartoSharedSession &session, QDialog *dialog, const CartoSharedMap::Cell &cell, int pick);
    bool listed(QDialog *dialog, const QVector<int> &expected, const QString &what);
    QVector<int> scenarioIds() const;

    int m_idAnalyse;
    std::vector<std::unique_ptr<CartoSharedSession>> m_sessions;
    CartoSharedMap m_stored;
    QHash<qint64, int> m_rowLines;    // stored row id -> the test's line
    QHash<qint64, int> m_columnLines;
    QSet<int> m_everStored;
    QSet<int> m_byPlace; // lines stored without a size record
    int m_nextLine = 1;
    QString m_failure;
    QStringList m_done;
    int m_saves = 0;
    int m_questions = 0;
    int m_untieDialogs = 0;
    int m_untieFound = 0;
    int m_seeDialogs = 0;
    int m_seeFound = 0;
};
