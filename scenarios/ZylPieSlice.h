#pragma once

#include <QColor>
#include <QString>

// One slice of a pie: a percentage of 100 fills the whole disc.
struct ZylPieSlice
{
    QString name;
    QColor colour;
    float percentage = 0.0f;
};
