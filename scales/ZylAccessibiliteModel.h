#pragma once

#include "ZylScaleTableModel.h"

// The acceptability matrix of the current analysis: id, g1 to g5, likelihood V5 first.
class ZylAccessibiliteModel : public ZylScaleTableModel
{
    Q_OBJECT

public:
    explicit ZylAccessibiliteModel(QObject *parent = nullptr);
};
