#pragma once

#include "ZylTableModel.h"

// The analyses the current user may delete: the open one is left out.
class ZylDeleteAnalyseModel : public ZylTableModel
{
    Q_OBJECT

public:
    explicit ZylDeleteAnalyseModel(QObject *parent = nullptr);

public slots:
    void populate() override;
};
