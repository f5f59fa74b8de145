#pragma once

#include "ZylResultsManagerInterface.h"

// Placeholder until the result charts is built: answers "not yet available".
class ZylAnalyseFonctionModel : public ZylResultsManagerInterface
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)

public:
    explicit ZylAnalyseFonctionModel(QObject *parent = nullptr);

    bool isAvailable() const { return false; }
};
