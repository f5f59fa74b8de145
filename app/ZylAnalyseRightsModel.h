#pragma once

#include "ZylTableModel.h"

// The analyses whose sharing the current user may change.
class ZylAnalyseRightsModel : public ZylTableModel
{
    Q_OBJECT

public:
    explicit ZylAnalyseRightsModel(QObject *parent = nullptr);

public slots:
    void populate() override;
};
