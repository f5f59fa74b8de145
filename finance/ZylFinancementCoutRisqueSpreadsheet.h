/*
 * Binds the shared cost page to the risk-reduction sheets by overriding its two data hooks, one
 * giving the rows at each repopulation, the other storing an edited weight.
 */
#pragma once

#include "ZylFinancementCoutSpreadsheet.h"

// The risk-reduction sheets' costs.
class ZylFinancementCoutRisqueSpreadsheet : public ZylFinancementCoutSpreadsheet
{
    Q_OBJECT
public:
    explicit ZylFinancementCoutRisqueSpreadsheet(QWidget *parent = nullptr);

protected:
    QVector<ZylFicheCoutRecord> records() const override;
    [[nodiscard]] ZylBddFichesManager::PoidsOutcome writePoids(int ficheId, double poids,
                                                               const ZylBddFichesManager::PoidsRead &read,
                                                               bool keepMine, bool *gone) override;
};
