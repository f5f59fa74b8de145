#pragma once

#include <QWidget>

// Placeholder until the results computation is built: a page that only says it is not yet available.
class ZylAllocationSpreadSheet : public QWidget
{
    Q_OBJECT

public:
    explicit ZylAllocationSpreadSheet(QWidget *parent = nullptr);

signals:
    void allocationRecomputeSignal();

public slots:
    void compute();
};
