#ifndef ZYLRISQUESCENARIOASSOSERIALISER_H
#define ZYLRISQUESCENARIOASSOSERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

#include "ZylGestionReducRisqueSerialiser.h"
#include "ZylScenarioSerialiser.h"

// One link between a scenario and a risk-reduction management row,
// each side a copy of its element in the same file.
class ZylRisqueScenarioAssoSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 130;

    ZylScenarioSerialiser scenario;
    ZylGestionReducRisqueSerialiser fiche;

    bool operator==(const ZylRisqueScenarioAssoSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylRisqueScenarioAssoSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylRisqueScenarioAssoSerialiser &record);

Q_DECLARE_METATYPE(ZylRisqueScenarioAssoSerialiser)

#endif
