#pragma once

#include "ZylScaleTableModel.h"

// The likelihood scale of the current analysis; the save writes frequence, recurrence and tOccurence.
class ZylVraisemblanceModel : public ZylScaleTableModel
{
    Q_OBJECT

public:
    explicit ZylVraisemblanceModel(QObject *parent = nullptr);
};
