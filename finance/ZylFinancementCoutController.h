#pragma once

#include <QObject>

// Placeholder until the cost and financing subsystem is built: answers "not yet available".
class ZylFinancementCoutController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)

public:
    explicit ZylFinancementCoutController(QObject *parent = nullptr);

    bool isAvailable() const { return false; }
};
