#pragma once

#include <QObject>

// Placeholder until the project-file subsystem is built: no periodic backup yet.
class ZylSerialisationBackup : public QObject
{
    Q_OBJECT

public:
    ZylSerialisationBackup();

    bool isAvailable() const { return false; }
};
