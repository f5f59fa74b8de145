#ifndef COSTFIXTURE_H
#define COSTFIXTURE_H

#include "ResultsFixture.h"

#include <QString>

// A fresh store with one analysis made for the costs, current:
// - system indexes S1 and S2 with the effort values 10, 30 and 100 (levels 1 to 3);
// - danger index D1 with the effort values 20, 60 and 200;
// - gravity class rows whose effort values are 0, but G3: 30, 90 and 300.
// A scenario's key with no row (system "SX") takes the value 0.
class CostFixture : public ResultsFixture
{
public:
    enum Kind { ReducRisque, ParamSecu };

    // Builds the analysis with its cost mode and ratio; its id, or -1.
    int buildCostAnalyse(int mode = 0, int ratio = 50);
    int analyse() const { return m_analyse; }

    static bool setSettings(int mode, int ratio);
    static bool setUncertainties(int reducRisque, int paramSecu);
    // A scenario of the current analysis; its id.
    int costScenario(const QString &systeme, const QString &danger, int gi, int e, int position, int p = 0);
    // A sheet's management row of the current analysis; its id.
    int sheet(Kind kind, const QString &name, double poids = 1.0, int position = 0);
    static bool link(Kind kind, int scenarioId, int ficheId);
    static double poids(Kind kind, int ficheId);

private:
    int m_analyse = -1;
};

#endif
