#pragma once

#include <QObject>

// Placeholder until the cost and financing subsystem is built: the process-wide
// cost computation, with nothing computed.
class ZylFinancementCoutCalculSingleton : public QObject
{
    Q_OBJECT

public:
    static ZylFinancementCoutCalculSingleton *instance();

    bool isAvailable() const { return false; }

private:
    ZylFinancementCoutCalculSingleton() = default;
};
