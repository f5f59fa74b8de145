#ifndef RESULTSFIXTURE_H
#define RESULTSFIXTURE_H

#include "StoreFixture.h"
#include "ZylCell.h"
#include "ZylResultsEngine.h"
#include "ZylResultsEngineHost.h"

#include <QMap>
#include <QPair>
#include <QStringList>
#include <memory>

// Stands in for the main window as owner of the results engine.
class TestEngineHost : public ZylResultsEngineHost
{
public:
    TestEngineHost() { setInstance(this); }
    ~TestEngineHost() override { setInstance(nullptr); }
    ZylResultsEngine *resultsEngine() const override { return m_engine.get(); }
    void setResultsEngine(ZylResultsEngine *engine) override { m_engine.reset(engine); }

private:
    std::unique_ptr<ZylResultsEngine> m_engine;
};

// The worked analysis of the results, built in a fresh store:
// - a new analysis with its default acceptability matrix;
// - danger indexes D1 and D2, system index S1;
// - a map with situations of type "1" at (3,3) and (3,4);
// - three scenarios with P and E 0, in this order:
//   A: D1, S1, "Ca", Gi 3, Vi 2, Gr 2, Vr 2, cell (3,3)
//   B: D1, S1, "Cb", Gi 4, Vi 3, Gr 4, Vr 1, cell (3,3)
//   C: D2, S1, "Cc", Gi 5, Vi 4, no residual, cell (3,4)
class ResultsFixture : public StoreFixture
{
public:
    // Builds the worked analysis and makes it current; false when a step failed.
    bool buildWorkedAnalyse();
    // The worked analysis extended for the analyses per danger and per system:
    // - danger indexes D1 to D4 (D4 used by no scenario), system indexes S1 to
    //   S3 (S3 used by none);
    // - a map of 7 rows and 6 columns with situations of type "1" at (3,3),
    //   (3,4), (4,5) and (5,3); the danger header merged over rows 3 and 4,
    //   the function header over columns 3 and 4, and a specific-danger cell
    //   merged over columns 1 and 2 of row 5; the headers named as the index
    //   rows (categoryHeaders): rows 3, 5 and 6 D1 to D3, columns 3 and 5 S1
    //   and S2, D4 and S3 on no block;
    // - a fourth scenario D: D3, S2, "Cd", Gi 2, Vi 1, Gr 1, Vr 1, cell (5,3).
    bool buildCategoryAnalyse();
    static QMap<QPair<int, int>, QString> categoryHeaders();
    int analyseId() const { return m_analyseId; }
    int scenarioA() const { return m_scenarios.value(0); }
    int scenarioB() const { return m_scenarios.value(1); }
    int scenarioC() const { return m_scenarios.value(2); }
    int scenarioD() const { return m_scenarios.value(3); }

    // Replaces the index rows of an analysis by the given codes (names "Name " + code).
    static bool setDangerIndexes(int idAnalyse, const QStringList &codes);
    static bool setSystemeIndexes(int idAnalyse, const QStringList &codes);
    // Replaces the map of the current analysis by rows x columns cells, the
    // given cells of type "1", the header cells given their texts (by row and
    // column), the others empty.
    static bool setMap(int rows, int columns, const QVector<QPair<int, int>> &typeOne,
                       const QMap<QPair<int, int>, QString> &headers = {});
    // Writes the five acceptability rows of an analysis, likelihood 5 first.
    static bool setAcceptabilite(int idAnalyse, const QVector<QVector<int>> &rows);

    // In-memory inputs, for the passes without a store.
    // The default acceptability matrix as rows [id, g1..g5], likelihood 5 first.
    static QVector<QVector<int>> defaultMatrix();
    static ZylGrid acceptabilityGrid(const QVector<QVector<int>> &rows);
    // A 25-column scenario row; residual values 0 mean "not evaluated".
    static ZylGridRow scenarioRow(const QString &danger, const QString &systeme, const QString &consequence, int gi,
                                  int vi, int ci, int p, int e, int gr, int vr, int cr);
    // A loss and effort row [id, label, loss uncertainty, loss 1-3, effort uncertainty, effort 1-3].
    static ZylGridRow perteEffortRow(const QString &label, int lossUncertainty, const QVector<int> &loss,
                                     int effortUncertainty, const QVector<int> &effort);

    // Impact targets. Replaces the impact targets of an analysis by the given
    // "name:index" texts, stored (and so read back) in this order.
    static bool setCiblesImpact(int idAnalyse, const QStringList &targets);
    // A scenario of the analysis with impact levels for target positions 0 to
    // 4 (lpt to lpe, missing ones 0) and its ratings; returns its id.
    static int cibleScenario(int idAnalyse, const QVector<int> &levels, int gi, int vi, int gr, int vr,
                             int position);

private:
    int m_analyseId = -1;
    QVector<int> m_scenarios;
};

#endif
