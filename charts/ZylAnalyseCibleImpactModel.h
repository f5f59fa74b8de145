#pragma once

#include "ZylResultsManagerInterface.h"

// Placeholder until the result charts is built: answers "not yet available".
class ZylAnalyseCibleImpactModel : public ZylResultsManagerInterface
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)

public:
    explicit ZylAnalyseCibleImpactModel(QObject *parent = nullptr);

    bool isAvailable() const { return false; }

public slots:
    void compute();
    bool checkIfcomputeIsEnable();
};
