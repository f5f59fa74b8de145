/*
 * Declares the risk-reduction sheet, a plain value that carries a copy of its management row
 * beside that row's id and can be compared, streamed and stored in a QVariant.
 */
#ifndef ZYLFICHEREDUCRISQUESERIALISER_H
#define ZYLFICHEREDUCRISQUESERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

#include "ZylGestionReducRisqueSerialiser.h"

// One risk-reduction sheet; gestionSourceId names its management row.
class ZylFicheReducRisqueSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 112;

    QString programme;
    QString sousSysteme;
    QString element;
    QString date;
    // The numbers start at 0 because a qint16 has no default of its own; a new sheet would
    // otherwise compare and stream indeterminate values.
    qint16 numFiche = 0;
    QString refEtude;
    QString responsable;
    QString authorite;
    QString descriptionReducRisques;
    qint16 actionCheck = 0;
    qint16 tauxCov = 0;
    QString effetSecondaire;
    QString actionMaitrise;
    qint16 tauxMaitrise = 0;
    QString dispositions;
    qint16 tauxActionsRealised = 0;
    QString causeNonAppli;
    QString decisions;
    qint16 gestionSourceId = 0;
    // Declared last but streamed before gestionSourceId; the operators set the format, not this
    // order.
    ZylGestionReducRisqueSerialiser gestion;

    bool operator==(const ZylFicheReducRisqueSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylFicheReducRisqueSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylFicheReducRisqueSerialiser &record);

Q_DECLARE_METATYPE(ZylFicheReducRisqueSerialiser)

#endif
