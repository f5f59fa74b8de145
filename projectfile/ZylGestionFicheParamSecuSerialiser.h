#ifndef ZYLGESTIONFICHEPARAMSECUSERIALISER_H
#define ZYLGESTIONFICHEPARAMSECUSERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// One safety-parameter management row. The uuid is made at export and
// links the row to the link records; sourceId is its row id at export.
class ZylGestionFicheParamSecuSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 34;

    QString name;
    QString coverProg;
    QString coverReal;
    qint16 cover = 0;
    QString masterProg;
    QString masterReal;
    qint16 master = 0;
    qint16 sourceId = 0;
    QString uuid;
    qint16 poids = 0;
    qint16 position = 0;

    bool operator==(const ZylGestionFicheParamSecuSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylGestionFicheParamSecuSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylGestionFicheParamSecuSerialiser &record);

Q_DECLARE_METATYPE(ZylGestionFicheParamSecuSerialiser)

#endif
