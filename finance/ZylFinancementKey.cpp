/*
 * Builds the chart keys, each a label with six series of three levels, from either of two sources.
 * Statistics are looked up by text, then series name, then level; impact target records bring only
 * totals. Both paths return one key per input, in input order, and leave at 0 whatever the source
 * does not provide.
 */
#include "ZylFinancementKey.h"

#include "ZylCibleImpactCoutRecord.h"

namespace {

// The engine stores doubles: read them without the generic conversion, which
// costs most of a key's time over a thousand keys. Anything else converts.
float levelValue(const QVariant &value)
{
    // Reading through the raw pointer is valid only because the type was checked to be exactly
    // double.
    if (value.userType() == QMetaType::Double)
        return float(*static_cast<const double *>(value.constData()));
    return value.toFloat();
}

} // namespace

const char *ZylFinancementKey::seriesName(Series s)
{
    switch (s) {
    case Perte: return "PerteValeur";
    case PerteMin: return "PerteValeurMin";
    case PerteMax: return "PerteValeurMax";
    case Effort: return "EffortValeur";
    case EffortMin: return "EffortValeurMin";
    case EffortMax: return "EffortValeurMax";
    // Listed instead of a default, so the compiler can warn when a series is added to the enum
    // without a name here.
    case SeriesCount: break;
    }
    return "";
}

QVector<ZylFinancementKey> ZylFinancementKey::fromStatistics(const QStringList &texts, const Statistics *statistics,
                                                             bool consequences)
{
    // The series names once, not once per key.
    QString names[SeriesCount];
    for (int s = 0; s < SeriesCount; ++s)
        names[s] = QLatin1String(seriesName(Series(s)));
    QVector<ZylFinancementKey> keys;
    keys.reserve(texts.size());
    for (const QString &text : texts) {
        ZylFinancementKey key;
        // For "31-Pollution" the label is "31", and the description starts at index 3, past the
        // separator.
        key.label = consequences ? text.left(2) : text;
        key.hasCompleteName = consequences;
        if (consequences)
            key.completeName = text.mid(3);
        const auto found = statistics ? statistics->constFind(text) : Statistics::const_iterator();
        // Without statistics, or for an unknown text, the key is still added with zero series, so
        // the result stays aligned with the texts.
        if (statistics && found != statistics->constEnd()) {
            for (int s = 0; s < SeriesCount; ++s) {
                const auto values = found->constFind(names[s]);
                if (values == found->constEnd())
                    continue;
                // Entry 0 is level 0, which costs nothing.
                for (int level = 1; level <= 3 && level < values->size(); ++level)
                    key.series[s][level - 1] = levelValue(values->at(level));
            }
        }
        keys << key;
    }
    return keys;
}

QVector<ZylFinancementKey> ZylFinancementKey::fromRecords(const QVector<ZylCibleImpactCoutRecord> &records)
{
    QVector<ZylFinancementKey> keys;
    keys.reserve(records.size());
    for (const ZylCibleImpactCoutRecord &record : records) {
        ZylFinancementKey key;
        key.label = record.label;
        // With levels 2 and 3 left at 0, total() gives back the record's figure: 120 is held as
        // 120, 0, 0.
        key.series[Perte][0] = record.perte;
        key.series[PerteMin][0] = record.perteMin;
        key.series[PerteMax][0] = record.perteMax;
        key.series[Effort][0] = record.effort;
        key.series[EffortMin][0] = record.effortMin;
        key.series[EffortMax][0] = record.effortMax;
        keys << key;
    }
    return keys;
}
