#pragma once

#include "ZylNotAvailablePage.h"

// Placeholder until the results computation is built: a page that only says it is not yet available.
class ZylScenariosMajeursSpreadSheet : public ZylNotAvailablePage
{
    Q_OBJECT

public:
    explicit ZylScenariosMajeursSpreadSheet(QWidget *parent = nullptr);

public slots:
    void populate();
};
