#ifndef ZYLCARTOCELLSERIALISER_H
#define ZYLCARTOCELLSERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// One cell of the hazardous-situation map with its format and notes.
class ZylCartoCellSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 47;

    qint16 row = 0;
    qint16 column = 0;
    QString text;
    QString font;
    QString textColor;
    qint16 align = 0;
    bool borderLeft = false;
    bool borderRight = false;
    bool borderTop = false;
    bool borderBottom = false;
    bool borderAll = false;
    double borderWidth = 0;
    QString sousSysteme;
    QString itemRisque;
    QString situationRisque;
    QString remarque;

    bool operator==(const ZylCartoCellSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylCartoCellSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylCartoCellSerialiser &record);

Q_DECLARE_METATYPE(ZylCartoCellSerialiser)

#endif
