#pragma once

#include "ZylScaleTableModel.h"

// The importance scale of the current analysis: importance twice, value. Never written back.
class ZylEchelleImportanceModel : public ZylScaleTableModel
{
    Q_OBJECT

public:
    explicit ZylEchelleImportanceModel(QObject *parent = nullptr);
};
