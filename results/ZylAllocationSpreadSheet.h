#pragma once

#include "ZylNotAvailablePage.h"

// Placeholder until the results computation is built: a page that only says it is not yet available.
class ZylAllocationSpreadSheet : public ZylNotAvailablePage
{
    Q_OBJECT

public:
    explicit ZylAllocationSpreadSheet(QWidget *parent = nullptr);

signals:
    void allocationRecomputeSignal();

public slots:
    void compute();
};
