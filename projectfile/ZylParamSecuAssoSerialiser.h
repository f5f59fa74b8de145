#ifndef ZYLPARAMSECUASSOSERIALISER_H
#define ZYLPARAMSECUASSOSERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

#include "ZylGestionFicheParamSecuSerialiser.h"
#include "ZylScenarioSerialiser.h"

// One link between a scenario and a safety-parameter management row,
// each side a copy of its element in the same file.
class ZylParamSecuAssoSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 116;

    ZylScenarioSerialiser scenario;
    ZylGestionFicheParamSecuSerialiser fiche;

    bool operator==(const ZylParamSecuAssoSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylParamSecuAssoSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylParamSecuAssoSerialiser &record);

Q_DECLARE_METATYPE(ZylParamSecuAssoSerialiser)

#endif
