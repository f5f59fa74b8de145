#pragma once

#include <QWidget>

// Placeholder until the results computation is built: a page that only says it is not yet available.
class ZylStatsSpreadsheet : public QWidget
{
    Q_OBJECT

public:
    explicit ZylStatsSpreadsheet(QWidget *parent = nullptr);

public slots:
    void populateStatsDanger();
};
