#pragma once

#include "ZylScaleTableModel.h"

// The impact targets of the current analysis: id, name, index; the save writes name and index.
class ZylCibleImpactModel : public ZylScaleTableModel
{
    Q_OBJECT

public:
    explicit ZylCibleImpactModel(QObject *parent = nullptr);
};
