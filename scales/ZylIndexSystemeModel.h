#pragma once

#include "ZylIndexModel.h"

// The system index codes of the current analysis.
class ZylIndexSystemeModel : public ZylIndexModel
{
    Q_OBJECT

public:
    explicit ZylIndexSystemeModel(QObject *parent = nullptr);
};
