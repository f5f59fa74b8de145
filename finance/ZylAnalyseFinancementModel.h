#pragma once

#include <QObject>

// Placeholder until the cost and financing subsystem is built: answers "not yet available".
class ZylAnalyseFinancementModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)

public:
    explicit ZylAnalyseFinancementModel(QObject *parent = nullptr);

    bool isAvailable() const { return false; }
};
