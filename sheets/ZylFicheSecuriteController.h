#pragma once

#include <QObject>

// Placeholder until the risk and safety sheets subsystem is built: answers "not yet available".
class ZylFicheSecuriteController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)

public:
    explicit ZylFicheSecuriteController(QObject *parent = nullptr);

    bool isAvailable() const { return false; }
};
