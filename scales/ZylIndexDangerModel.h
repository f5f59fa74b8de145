#pragma once

#include "ZylIndexModel.h"

// The danger index codes of the current analysis.
class ZylIndexDangerModel : public ZylIndexModel
{
    Q_OBJECT

public:
    explicit ZylIndexDangerModel(QObject *parent = nullptr);
};
