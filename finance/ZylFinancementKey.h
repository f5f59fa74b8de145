#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <array>

struct ZylCibleImpactCoutRecord;

// One key of the financing charts (a danger, a system, a consequence or an
// impact target) with its six loss and effort series, each by level 1 to 3.
struct ZylFinancementKey
{
    enum Series { Perte, PerteMin, PerteMax, Effort, EffortMin, EffortMax, SeriesCount };
    using Levels = std::array<float, 3>;

    QString label;
    QString completeName; // consequences: the description after the sub-index
    bool hasCompleteName = false;
    std::array<Levels, SeriesCount> series{};

    float total(Series s) const { return series[s][0] + series[s][1] + series[s][2]; }

    // The statistics series behind each total, as the results engine names them.
    static const char *seriesName(Series s);

    using Statistics = QMap<QString, QMap<QString, QList<QVariant>>>;
    // Keys read from the statistics by their text; a missing text or a short
    // series reads as 0. Consequence texts ("31-Pollution") are labelled by
    // their sub-index and keep their description as completeName.
    static QVector<ZylFinancementKey> fromStatistics(const QStringList &texts, const Statistics *statistics,
                                                     bool consequences);
    // Keys of the impact targets: each total is held whole in level 1.
    static QVector<ZylFinancementKey> fromRecords(const QVector<ZylCibleImpactCoutRecord> &records);
};
