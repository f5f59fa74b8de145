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
    [[nodiscard]] bool writePoids(int ficheId, double poids) override;
};
