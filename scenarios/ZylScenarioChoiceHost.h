#ifndef ZYLSCENARIOCHOICEHOST_H
#define ZYLSCENARIOCHOICEHOST_H

#include <QStringList>

// A page that hosts the scenario grid's delegate: the choice lists its
// combo-box editors offer (the scenario sheet, the major-scenarios page).
class ZylScenarioChoiceHost
{
public:
    virtual ~ZylScenarioChoiceHost() = default;

    virtual QStringList getDangerList() const = 0;
    virtual QStringList getSystemeList() const = 0;
    virtual QStringList getGraviteList() const = 0;
};

#endif
