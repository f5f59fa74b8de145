#ifndef ZYLSCENARIOSERIALISER_H
#define ZYLSCENARIOSERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// One scenario. The uuid is made at export and links the scenario to the
// link records of the same file; sourceId is its row id at export.
class ZylScenarioSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 82;

    qint16 position = 0;
    QString situationDanger;
    QString causeContact;
    QString evtRedoute;
    QString causeAmorce;
    QString trtExistant;
    QString actionMaitrise;
    QString remarques;
    QString gestionsRisques;
    QString indexDanger;
    QString indexSysteme;
    qint16 gi = 0;
    qint16 vi = 0;
    qint16 p = 0;
    qint16 e = 0;
    qint16 gr = 0;
    qint16 vr = 0;
    qint16 lpt = 0;
    qint16 lpf = 0;
    qint16 lph = 0;
    qint16 lpm = 0;
    qint16 lpe = 0;
    qint16 height = 0;
    QString consequences;
    qint16 assoCartoRow = 0;
    qint16 assoCartoColumn = 0;
    QString uuid;
    qint32 sourceId = 0;

    bool operator==(const ZylScenarioSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylScenarioSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylScenarioSerialiser &record);

Q_DECLARE_METATYPE(ZylScenarioSerialiser)

#endif
