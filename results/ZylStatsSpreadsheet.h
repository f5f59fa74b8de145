#pragma once

#include "ZylNotAvailablePage.h"

// Placeholder until the results computation is built: a page that only says it is not yet available.
class ZylStatsSpreadsheet : public ZylNotAvailablePage
{
    Q_OBJECT

public:
    explicit ZylStatsSpreadsheet(QWidget *parent = nullptr);

public slots:
    void populateStatsDanger();
};
