#pragma once

#include <QObject>

// Placeholder until the result charts is built: answers "not yet available".
class ZylAnalyseDangersModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)

public:
    explicit ZylAnalyseDangersModel(QObject *parent = nullptr);

    bool isAvailable() const { return false; }
};
