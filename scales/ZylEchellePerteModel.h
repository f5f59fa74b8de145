#pragma once

#include "ZylScaleTableModel.h"

// The loss scale of the current analysis; only the titles are written back.
class ZylEchellePerteModel : public ZylScaleTableModel
{
    Q_OBJECT

public:
    explicit ZylEchellePerteModel(QObject *parent = nullptr);
};
