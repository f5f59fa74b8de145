#pragma once

#include "ZylScaleTableModel.h"

// The criticity classes of the current analysis; only the title is written back.
class ZylCriticiteModel : public ZylScaleTableModel
{
    Q_OBJECT

public:
    explicit ZylCriticiteModel(QObject *parent = nullptr);
};
