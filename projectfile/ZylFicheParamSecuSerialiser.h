/*
 * Declares the safety-parameter sheet, a plain value that holds a copy of its management row and
 * can be compared, streamed and stored in a QVariant.
 */
#ifndef ZYLFICHEPARAMSECUSERIALISER_H
#define ZYLFICHEPARAMSECUSERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

#include "ZylGestionFicheParamSecuSerialiser.h"

// One safety-parameter sheet; gestionSourceId names its management row.
class ZylFicheParamSecuSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 84;

    // Held by value, which is why the row's full header is included. A larger minimum there raises
    // MinimumBytes here too.
    ZylGestionFicheParamSecuSerialiser gestion;
    QString programme;
    QString sousSysteme;
    QString element;
    QString date;
    qint16 numFiche = 0;
    QString refEtude;
    QString responsable;
    QString authorite;
    qint16 tauxAvancementReducRisques = 0;
    QString descriptionsActions;
    qint16 actionCheck = 0;
    QString dispositionRealisation;
    qint16 tauxAvancementRealisation = 0;
    QString observations;
    qint16 gestionSourceId = 0;

    bool operator==(const ZylFicheParamSecuSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylFicheParamSecuSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylFicheParamSecuSerialiser &record);

// Stays outside any namespace and after the full class definition, as Qt requires.
Q_DECLARE_METATYPE(ZylFicheParamSecuSerialiser)

#endif
