/*
 * Builds the small maps from which the result charts are assembled, so that the key names read by
 * the chart scripts are spelled in one place. The functions keep no state: datasets are made
 * first, then chartMap joins them with their labels.
 */
#include "ZylChartMaps.h"

#include "ZylCategoryCharts.h"

namespace {

QString key(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

namespace ZylChartMaps {

QString grey()
{
    return QStringLiteral("rgba(180,180,180,1)");
}

QVariantMap radarDataset(const QVariant &data, const QString &fill, const QString &stroke, const char *dashed)
{
    QVariantMap dataset{{key("data"), data},
                        {key("fillColor"), fill},
                        {key("strokeColor"), stroke},
                        {key("pointColor"), grey()},
                        {key("pointStrokeColor"), grey()},
                        {key("highlightPointStrokeColor"), grey()}};
    // The flag is stored as text, so "false" still adds the key; only a null pointer leaves it
    // out.
    if (dashed)
        dataset.insert(key("strokeDashed"), key(dashed));
    return dataset;
}

QVariantMap barDataset(const QVariant &data, const QString &fill)
{
    return {{key("data"), data},
            {key("fillColor"), fill},
            {key("strokeColor"), grey()},
            {key("highlightFillColor"), ZylCategoryCharts::highlightColor(fill)}};
}

QVariantMap chartMap(const QVariant &labels, const QVariantList &datasets)
{
    return {{key("labels"), labels}, {key("datasets"), datasets}};
}

QVariantMap point(const QVariant &x, const QVariant &y, const QString &name)
{
    return {{key("x"), x}, {key("y"), y}, {key("name"), name}};
}

// Entry i of xs and entry i of ys make one corner, so both lists need the same length.
QVariantMap zone(const QVariantList &xs, const QVariantList &ys)
{
    return {{key("x"), xs}, {key("y"), ys}, {key("name"), QString()}};
}

} // namespace ZylChartMaps
