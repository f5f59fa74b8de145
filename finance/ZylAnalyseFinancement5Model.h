#pragma once

#include "ZylFinancementScenarios.h"

#include <QObject>
#include <QVariantMap>

// For one loss or effort level, how its scenarios spread over the dangers or
// over the systems. The scenarios are read once, when the page makes the model.
class ZylAnalyseFinancement5Model : public QObject
{
    Q_OBJECT

public:
    explicit ZylAnalyseFinancement5Model(QObject *parent = nullptr);

    // One slice per danger (isDanger) or system having scenarios at that loss
    // (isPertes) or effort level, in string order of the index texts; the
    // slice colours are drawn anew at every call.
    Q_INVOKABLE QVariantMap perteEffort(bool isDanger, bool isPertes, int level) const;

private:
    ZylFinancementScenarios m_scenarios;
};
