#pragma once

#include <QObject>

// Placeholder until the result charts is built: answers "not yet available".
class AnalyseGlobaleModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)

public:
    explicit AnalyseGlobaleModel(QObject *parent = nullptr);

    bool isAvailable() const { return false; }
};
