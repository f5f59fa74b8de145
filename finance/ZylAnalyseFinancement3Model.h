#pragma once

#include <QObject>

// Placeholder until the cost and financing subsystem is built: answers "not yet available".
class ZylAnalyseFinancement3Model : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)

public:
    explicit ZylAnalyseFinancement3Model(QObject *parent = nullptr);

    bool isAvailable() const { return false; }
};
