#pragma once

#include <QObject>

// The common QObject base of the result chart models.
class ZylResultsManagerInterface : public QObject
{
    Q_OBJECT
public:
    explicit ZylResultsManagerInterface(QObject *parent = nullptr);
};
