#pragma once

#include <QObject>

// Placeholder until the exports subsystem is built: answers "not yet available".
class ZylResultsExporter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)

public:
    explicit ZylResultsExporter(QObject *parent = nullptr);

    bool isAvailable() const { return false; }
};
