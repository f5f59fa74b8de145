#ifndef ZYLANALYSESERIALISER_H
#define ZYLANALYSESERIALISER_H

#include <QDataStream>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVector>

#include "ZylCartoCellSerialiser.h"
#include "ZylCiblesImpactSerialiser.h"
#include "ZylEchelleCriticiteSerialiser.h"
#include "ZylEchelleEffortSerialiser.h"
#include "ZylEchelleGraviteSerialiser.h"
#include "ZylEchellePerteSerialiser.h"
#include "ZylEchelleVraisemblanceSerialiser.h"
#include "ZylFicheParamSecuSerialiser.h"
#include "ZylFicheReducRisqueSerialiser.h"
#include "ZylGestionFicheParamSecuSerialiser.h"
#include "ZylGestionReducRisqueSerialiser.h"
#include "ZylHeaderSerialiser.h"
#include "ZylHheaderScenarioSerialiser.h"
#include "ZylIndexSerialiser.h"
#include "ZylParamSecuAssoSerialiser.h"
#include "ZylPasswordDigest.h"
#include "ZylPerteEffortDangerSerialiser.h"
#include "ZylPerteEffortGraviteSerialiser.h"
#include "ZylPerteEffortSystemeSerialiser.h"
#include "ZylRefAcceptabiliteSerialiser.h"
#include "ZylRisqueScenarioAssoSerialiser.h"
#include "ZylScenarioSerialiser.h"
#include "ZylSpansSerialiser.h"

// The whole content of a project file: one analysis with every row of its
// tables. The file holds this record and nothing else.
class ZylAnalyseSerialiser
{
public:
    // Reads one whole record from the device, as a project file holds it:
    // false, with the record emptied, when the stream fails, bytes are left
    // after the record, its password digest asks for more iterations than
    // MaxPasswordIterations, a date is one the store cannot keep or two
    // management records of one kind share their key.
    static bool readFrom(QIODevice &device, ZylAnalyseSerialiser &record);

    // Each management record of a kind has a key of its own: the sheets
    // find their row by it.
    static bool keysUnique(const ZylAnalyseSerialiser &record);

    // A date a project file may carry: none, or one of the years the store
    // keeps as text (1 to 9999), which are the only ones an export writes.
    static bool storableDate(const QDateTime &date);

    // Checking the password of a file costs one key derivation of the count
    // the file itself names: the bound the logins keep too.
    static constexpr int MaxPasswordIterations = ZylPasswordDigest::MaxIterations;

    QVector<QVector<ZylCartoCellSerialiser>> cartoCells;
    QVector<ZylHeaderSerialiser> cartoHheaders;
    QVector<ZylHeaderSerialiser> cartoVheaders;
    QVector<ZylSpansSerialiser> cartoSpans;
    QVector<ZylScenarioSerialiser> scenarios;
    QVector<ZylHeaderSerialiser> scenariosHheaders;
    QVector<ZylHeaderSerialiser> scenariosVheaders; // always empty
    QVector<ZylCiblesImpactSerialiser> ciblesImpact;
    QVector<ZylEchelleCriticiteSerialiser> echelleCriticite;
    QVector<ZylEchelleEffortSerialiser> echelleEffort;
    QVector<ZylEchelleGraviteSerialiser> echelleGravite;
    QVector<ZylEchellePerteSerialiser> echellePerte;
    QVector<ZylEchelleVraisemblanceSerialiser> echelleVraisemblance;
    QVector<ZylIndexSerialiser> indexDanger;
    QVector<ZylIndexSerialiser> indexSysteme;
    QVector<ZylRefAcceptabiliteSerialiser> refAcceptabilite;
    QVector<ZylPerteEffortDangerSerialiser> perteEffortDanger;
    QVector<ZylPerteEffortSystemeSerialiser> perteEffortSysteme;
    QVector<ZylPerteEffortGraviteSerialiser> perteEffortGravite;
    QVector<ZylFicheParamSecuSerialiser> fichesParamSecu;
    QVector<ZylFicheReducRisqueSerialiser> fichesReducRisque;
    QVector<ZylGestionFicheParamSecuSerialiser> gestionsParamSecu;
    QVector<ZylGestionReducRisqueSerialiser> gestionsReducRisque;
    QVector<ZylHheaderScenarioSerialiser> hheadersScenario; // always empty
    QVector<ZylParamSecuAssoSerialiser> paramSecuAssos;
    QVector<ZylRisqueScenarioAssoSerialiser> risqueScenarioAssos;

    QString password;

    QString description;
    QString details;
    QString fontColorCarto = QStringLiteral("black");
    QString fontColorScenarios = QStringLiteral("black");

    QDateTime dateLastModified = QDateTime::currentDateTime();
    QDateTime dateCreated = dateLastModified;

    qint16 fontSizeCarto = 12;
    qint16 fontSizeScenarios = 12;
    qint16 perteIncertitudeGlobaleDanger = -1;
    qint16 effortIncertitudeGlobaleSysteme = -1;
    qint16 perteIncertitudeGlobaleSyteme = -1;
    qint16 effortIncertitudeGlobaleDanger = -1;
    qint16 nbConsequencesNSI = 0;
    qint16 nbScenariosNSI = 0;
    qint16 rateConsequencesNSI = 0;
    qint16 financementCheckBox = 0;
    qint16 incertitudeParamSecu = 0;
    qint16 incertitudeReducRisque = 0;
    qint16 version = 0;

    QString uuid;
    QString versionDetails;

    qint16 ratioScenarRisques = 0;
    qint16 allocationComplexite = 0;
    qint16 g1Nplus = 0;
    qint16 g2Nplus = 0;
    qint16 g3Nplus = 0;
    qint16 g4Nplus = 0;
    qint16 g5Nplus = 0;

    float g1P0 = 0;
    float g2P0 = 0;
    float g3P0 = 0;
    float g4P0 = 0;
    float g5P0 = 0;
};

QDataStream &operator<<(QDataStream &out, const ZylAnalyseSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylAnalyseSerialiser &record);

Q_DECLARE_METATYPE(ZylAnalyseSerialiser)

#endif
