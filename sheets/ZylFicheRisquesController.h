#pragma once

#include <QObject>

// Placeholder until the risk and safety sheets subsystem is built: answers "not yet available".
class ZylFicheRisquesController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)

public:
    explicit ZylFicheRisquesController(QObject *parent = nullptr);

    bool isAvailable() const { return false; }
};
