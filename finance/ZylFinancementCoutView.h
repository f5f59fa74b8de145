#pragma once

#include "ZylNotAvailablePage.h"

// Placeholder until the cost and financing subsystem is built: a page that only says it is not yet available.
class ZylFinancementCoutView : public ZylNotAvailablePage
{
    Q_OBJECT

public:
    explicit ZylFinancementCoutView(QWidget *parent = nullptr);

signals:
    void populateModelsSignal();
};
