#pragma once

#include "ZylScaleTableModel.h"

// The effort scale of the current analysis; only the titles are written back.
class ZylEchelleEffortModel : public ZylScaleTableModel
{
    Q_OBJECT

public:
    explicit ZylEchelleEffortModel(QObject *parent = nullptr);
};
