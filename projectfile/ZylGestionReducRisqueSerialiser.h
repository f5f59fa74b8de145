#ifndef ZYLGESTIONREDUCRISQUESERIALISER_H
#define ZYLGESTIONREDUCRISQUESERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// One risk-reduction management row. The uuid is made at export and
// links the row to the link records; sourceId is its row id at export.
class ZylGestionReducRisqueSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 48;

    QString name;
    qint16 cover = 0;
    QString coverProg;
    QString coverReal;
    QString masterProg;
    QString masterReal;
    qint16 master = 0;
    QString realProg;
    QString realReal;
    qint16 real = 0;
    QString remarques;
    qint16 sourceId = 0;
    QString uuid;
    qint16 poids = 0;
    qint16 position = 0;

    bool operator==(const ZylGestionReducRisqueSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylGestionReducRisqueSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylGestionReducRisqueSerialiser &record);

Q_DECLARE_METATYPE(ZylGestionReducRisqueSerialiser)

#endif
