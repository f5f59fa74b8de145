#pragma once

#include <QObject>

// Placeholder until the cost and financing subsystem is built: answers "not yet available".
class ZylAnalyseFinancement4Model : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)

public:
    explicit ZylAnalyseFinancement4Model(QObject *parent = nullptr);

    bool isAvailable() const { return false; }
};
