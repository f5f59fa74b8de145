#pragma once

#include "ZylScaleTableModel.h"

// The gravity scale of the current analysis (id, level, name, sub-index,
// description, NSI) with how the scenarios use its sub-indexes, counted once
// when the model is made. The save writes the descriptions its user changed,
// and the NSI and the three figures of the summary where they changed.
class ZylGraviteModel : public ZylScaleTableModel
{
    Q_OBJECT
    Q_PROPERTY(int consequencesDifferentes READ getConsequencesDifferentes WRITE setConsequencesDifferentes)
    Q_PROPERTY(int nbIntitule READ getNbIntitule WRITE setNbIntitule)
    Q_PROPERTY(int tauxConsequences READ getTauxConsequences WRITE setTauxConsequences)

public:
    explicit ZylGraviteModel(QObject *parent = nullptr);
    ~ZylGraviteModel() override;

    int getConsequencesDifferentes() const { return consequencesDifferentes; }
    int getNbIntitule() const { return nbIntitule; }
    int getTauxConsequences() const { return tauxConsequences; }
    void setConsequencesDifferentes(int value) { consequencesDifferentes = value; }
    void setNbIntitule(int value) { nbIntitule = value; }
    void setTauxConsequences(int value) { tauxConsequences = value; }

    // Percentage of the rated scenarios whose consequence code names no
    // sub-index of the scale, rounded; 0 when nothing is rated.
    static int unidentifiedRate(int rated, int identified);

protected:
    void populate() override;
    ZylBddRevisedSave::Outcome writeChanges(ZylBddRevisedRows &rows, bool keepMine,
                                            ZylBddRevisedSave::Conflicts *clashed) override;

private:
    void countConsequences();

    int consequencesDifferentes = 0;
    int nbIntitule = 0;
    int tauxConsequences = 0;
};
