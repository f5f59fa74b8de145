#pragma once

#include <QObject>

// Placeholder until the hazardous-situation map is built: answers "not yet available".
class ZylDenombrementController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)

public:
    explicit ZylDenombrementController(QObject *parent = nullptr);

    bool isAvailable() const { return false; }
};
