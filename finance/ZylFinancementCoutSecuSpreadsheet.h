/*
 * Binds the shared cost page to the safety-parameter sheets: the base class keeps the table and
 * the edit sequence, and calls these overrides to get rows and store weights.
 */
#pragma once

#include "ZylFinancementCoutSpreadsheet.h"

// The safety-parameter sheets' costs.
class ZylFinancementCoutSecuSpreadsheet : public ZylFinancementCoutSpreadsheet
{
    Q_OBJECT
public:
    explicit ZylFinancementCoutSecuSpreadsheet(QWidget *parent = nullptr);

protected:
    QVector<ZylFicheCoutRecord> records() const override;
    [[nodiscard]] ZylBddFichesManager::PoidsOutcome writePoids(int ficheId, double poids,
                                                               const ZylBddFichesManager::PoidsRead &read,
                                                               bool keepMine, bool *gone) override;
};
