#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// The pieces of the chart maps that the result models hand to the chart
// scripts: datasets, the map of labels and datasets, Farmer points and zones.
namespace ZylChartMaps {

// The grey of strokes and points on every result chart.
QString grey();

// A radar dataset with its colours; "strokeDashed" only where the radar kind reads it.
QVariantMap radarDataset(const QVariant &data, const QString &fill, const QString &stroke, const char *dashed);

QVariantMap barDataset(const QVariant &data, const QString &fill);

QVariantMap chartMap(const QVariant &labels, const QVariantList &datasets);

// A named point of a Farmer chart.
QVariantMap point(const QVariant &x, const QVariant &y, const QString &name);

// The unnamed outline of a zone of a Farmer chart.
QVariantMap zone(const QVariantList &xs, const QVariantList &ys);

} // namespace ZylChartMaps
