#pragma once

#include "ZylFinancementScenarios.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// How the scenarios of one danger or one system spread over the loss levels
// or the effort levels 0 to 3. The scenarios are read once, when the page
// makes the model.
class ZylAnalyseFinancement4Model : public QObject
{
    Q_OBJECT

public:
    explicit ZylAnalyseFinancement4Model(QObject *parent = nullptr);

    // The level pie of the scenarios whose danger (isDanger) or system index is name.
    Q_INVOKABLE QVariantMap vPertesEfforts(const QString &name, bool isDanger, bool isPertes) const;
    Q_INVOKABLE QVariantList vPertesEffortsLegend(const QString &name, bool isDanger, bool isPertes) const;
    Q_INVOKABLE QStringList dangers() const { return m_scenarios.dangers; }
    Q_INVOKABLE QStringList systemes() const { return m_scenarios.systemes; }

private:
    QVector<int> levels(const QString &name, bool isDanger, bool isPertes) const;

    ZylFinancementScenarios m_scenarios;
};
