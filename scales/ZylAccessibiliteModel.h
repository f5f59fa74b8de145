#pragma once

#include "ZylTableModel.h"

// Placeholder until the scales and reference bases is built: an empty table, no role names.
class ZylAccessibiliteModel : public ZylTableModel
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)

public:
    explicit ZylAccessibiliteModel(QObject *parent = nullptr);

    bool isAvailable() const { return false; }
};
