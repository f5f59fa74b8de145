#pragma once

#include <QObject>

// Placeholder until the scenarios subsystem is built: answers "not yet available".
class ZylOD : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)

public:
    explicit ZylOD(QObject *parent = nullptr);

    bool isAvailable() const { return false; }
};
