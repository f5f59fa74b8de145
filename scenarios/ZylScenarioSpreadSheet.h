#pragma once

#include "ZylNotAvailablePage.h"

// Placeholder until the scenarios subsystem is built: a page that only says it is not yet available.
class ZylScenarioSpreadSheet : public ZylNotAvailablePage
{
    Q_OBJECT

public:
    explicit ZylScenarioSpreadSheet(QWidget *parent = nullptr);

public slots:
    void populateFromBdd();
};
