/*
 * Declares a QDjango model whose properties are its columns: the mapper finds them through Qt's
 * meta-object and calls their READ and WRITE accessors to save and load a row. No Q_CLASSINFO
 * renames anything, so a property's name is also its column's name, and the key is the id
 * inherited from QDjangoModel. The date properties go through private accessors that convert,
 * while callers use the public ones. Defaults come partly from the initialisers below and partly
 * from the constructor.
 */
#ifndef ZYLBDDANALYSE_H
#define ZYLBDDANALYSE_H

#include <QDjangoModel.h>
#include <QDateTime>
#include <QString>

// A new column needs a property, a getter, a setter, a field with its default, and a line in the
// copy constructor. If that last line is left out the code still compiles, and copies silently
// take the default instead of the source's value.
class ZylBddAnalyse : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(QString description READ description WRITE setDescription)
    Q_PROPERTY(QString details READ details WRITE setDetails)
    Q_PROPERTY(QDateTime dateLastModified READ storedDateLastModified WRITE setStoredDateLastModified)
    Q_PROPERTY(QDateTime dateCreated READ storedDateCreated WRITE setStoredDateCreated)
    Q_PROPERTY(int fontSizeCarto READ fontSizeCarto WRITE setFontSizeCarto)
    Q_PROPERTY(QString fontColorCarto READ fontColorCarto WRITE setFontColorCarto)
    Q_PROPERTY(int fontSizeScenarios READ fontSizeScenarios WRITE setFontSizeScenarios)
    Q_PROPERTY(QString fontColorScenarios READ fontColorScenarios WRITE setFontColorScenarios)
    Q_PROPERTY(int perteIncertitudeGlobaleDanger READ perteIncertitudeGlobaleDanger WRITE setPerteIncertitudeGlobaleDanger)
    Q_PROPERTY(int effortIncertitudeGlobaleSysteme READ effortIncertitudeGlobaleSysteme WRITE setEffortIncertitudeGlobaleSysteme)
    Q_PROPERTY(int perteIncertitudeGlobaleSyteme READ perteIncertitudeGlobaleSyteme WRITE setPerteIncertitudeGlobaleSyteme)
    Q_PROPERTY(int effortIncertitudeGlobaleDanger READ effortIncertitudeGlobaleDanger WRITE setEffortIncertitudeGlobaleDanger)
    Q_PROPERTY(int nbConsequencesNSI READ nbConsequencesNSI WRITE setNbConsequencesNSI)
    Q_PROPERTY(int nbScenariosNSI READ nbScenariosNSI WRITE setNbScenariosNSI)
    Q_PROPERTY(int rateConsequencesNSI READ rateConsequencesNSI WRITE setRateConsequencesNSI)
    Q_PROPERTY(int financementCheckBox READ financementCheckBox WRITE setFinancementCheckBox)
    Q_PROPERTY(int incertitudeParamSecu READ incertitudeParamSecu WRITE setIncertitudeParamSecu)
    Q_PROPERTY(int incertitudeReducRisque READ incertitudeReducRisque WRITE setIncertitudeReducRisque)
    Q_PROPERTY(int version READ version WRITE setVersion)
    Q_PROPERTY(QString uuid READ uuid WRITE setUuid)
    Q_PROPERTY(QString versionDetails READ versionDetails WRITE setVersionDetails)
    Q_PROPERTY(int ratioScenarRisques READ ratioScenarRisques WRITE setRatioScenarRisques)
    Q_PROPERTY(int allocationComplexite READ allocationComplexite WRITE setAllocationComplexite)
    Q_PROPERTY(int g1Nplus READ g1Nplus WRITE setG1Nplus)
    Q_PROPERTY(int g2Nplus READ g2Nplus WRITE setG2Nplus)
    Q_PROPERTY(int g3Nplus READ g3Nplus WRITE setG3Nplus)
    Q_PROPERTY(int g4Nplus READ g4Nplus WRITE setG4Nplus)
    Q_PROPERTY(int g5Nplus READ g5Nplus WRITE setG5Nplus)
    Q_PROPERTY(double g1P0 READ g1P0 WRITE setG1P0)
    Q_PROPERTY(double g2P0 READ g2P0 WRITE setG2P0)
    Q_PROPERTY(double g3P0 READ g3P0 WRITE setG3P0)
    Q_PROPERTY(double g4P0 READ g4P0 WRITE setG4P0)
    Q_PROPERTY(double g5P0 READ g5P0 WRITE setG5P0)

public:
    // A parent given here deletes the object with itself, as for any QObject; without one the
    // caller owns it.
    explicit ZylBddAnalyse(QObject *parent = nullptr);
    // Makes a second record rather than a second view of the same row: without a key, saving the
    // copy inserts a new row. Not being explicit, it also lets a record be passed by value, each
    // time as such a detached copy.
    ZylBddAnalyse(const ZylBddAnalyse &other);

    QString description() const;
    QString details() const;
    QDateTime dateLastModified() const;
    QDateTime dateCreated() const;
    int fontSizeCarto() const;
    QString fontColorCarto() const;
    int fontSizeScenarios() const;
    QString fontColorScenarios() const;
    int perteIncertitudeGlobaleDanger() const;
    int effortIncertitudeGlobaleSysteme() const;
    // Spelled as in the property, and so as in the column: renaming it there changes the column
    // the mapper looks for in existing databases.
    int perteIncertitudeGlobaleSyteme() const;
    int effortIncertitudeGlobaleDanger() const;
    int nbConsequencesNSI() const;
    int nbScenariosNSI() const;
    int rateConsequencesNSI() const;
    int financementCheckBox() const;
    int incertitudeParamSecu() const;
    int incertitudeReducRisque() const;
    int version() const;
    QString uuid() const;
    QString versionDetails() const;
    int ratioScenarRisques() const;
    int allocationComplexite() const;
    int g1Nplus() const;
    int g2Nplus() const;
    int g3Nplus() const;
    int g4Nplus() const;
    int g5Nplus() const;
    double g1P0() const;
    double g2P0() const;
    double g3P0() const;
    double g4P0() const;
    double g5P0() const;

    void setDescription(const QString &description);
    void setDetails(const QString &details);
    // Not the property's WRITE accessor: setting dateLastModified by name calls
    // setStoredDateLastModified(), which expects the driver's form.
    void setDateLastModified(const QDateTime &dateLastModified);
    void setDateCreated(const QDateTime &dateCreated);
    void setFontSizeCarto(int fontSizeCarto);
    void setFontColorCarto(const QString &fontColorCarto);
    void setFontSizeScenarios(int fontSizeScenarios);
    void setFontColorScenarios(const QString &fontColorScenarios);
    void setPerteIncertitudeGlobaleDanger(int perteIncertitudeGlobaleDanger);
    void setEffortIncertitudeGlobaleSysteme(int effortIncertitudeGlobaleSysteme);
    void setPerteIncertitudeGlobaleSyteme(int perteIncertitudeGlobaleSyteme);
    void setEffortIncertitudeGlobaleDanger(int effortIncertitudeGlobaleDanger);
    void setNbConsequencesNSI(int nbConsequencesNSI);
    void setNbScenariosNSI(int nbScenariosNSI);
    void setRateConsequencesNSI(int rateConsequencesNSI);
    void setFinancementCheckBox(int financementCheckBox);
    void setIncertitudeParamSecu(int incertitudeParamSecu);
    void setIncertitudeReducRisque(int incertitudeReducRisque);
    void setVersion(int version);
    void setUuid(const QString &uuid);
    void setVersionDetails(const QString &versionDetails);
    void setRatioScenarRisques(int ratioScenarRisques);
    void setAllocationComplexite(int allocationComplexite);
    void setG1Nplus(int g1Nplus);
    void setG2Nplus(int g2Nplus);
    void setG3Nplus(int g3Nplus);
    void setG4Nplus(int g4Nplus);
    void setG5Nplus(int g5Nplus);
    void setG1P0(double g1P0);
    void setG2P0(double g2P0);
    void setG3P0(double g3P0);
    void setG4P0(double g4P0);
    void setG5P0(double g5P0);

private:
    // The dates as the mapper writes and reads them (see ZylBddSql::boundDate
    // and driverDate); the object holds local moments.
    QDateTime storedDateLastModified() const;
    // Private, yet usable by the mapper: the code moc generates for Q_OBJECT belongs to the class,
    // so the property can reach accessors that other classes cannot call.
    QDateTime storedDateCreated() const;
    // Applies driverDate() and then overwrites the local moment held, including one set by the
    // caller before the load.
    void setStoredDateLastModified(const QDateTime &stored);
    void setStoredDateCreated(const QDateTime &stored);

    // Declaring the copy constructor would still leave a hand-written assignment possible;
    // deleted, it makes overwriting an existing record, which has its own key and parent, a
    // compile error.
    ZylBddAnalyse &operator=(const ZylBddAnalyse &) = delete;
    QString m_description;
    QString m_details;
    // Holds local moments only; both ways to the database convert, so nothing else should assign
    // the mapper's form to it.
    QDateTime m_dateLastModified;
    QDateTime m_dateCreated;
    // The initialisers here serve the default constructor. The copy constructor lists each field
    // and so ignores them.
    int m_fontSizeCarto = 12;
    QString m_fontColorCarto;
    int m_fontSizeScenarios = 12;
    QString m_fontColorScenarios;
    // -1 lies outside the counts from 0 up, so these four can show that nothing was set; the
    // counters below start at 0 and cannot.
    int m_perteIncertitudeGlobaleDanger = -1;
    int m_effortIncertitudeGlobaleSysteme = -1;
    int m_perteIncertitudeGlobaleSyteme = -1;
    int m_effortIncertitudeGlobaleDanger = -1;
    int m_nbConsequencesNSI = 0;
    int m_nbScenariosNSI = 0;
    int m_rateConsequencesNSI = 0;
    int m_financementCheckBox = 0;
    int m_incertitudeParamSecu = 0;
    int m_incertitudeReducRisque = 0;
    int m_version = 0;
    QString m_uuid;
    QString m_versionDetails;
    // Changing a default affects objects built from then on; rows already saved bring back their
    // own value when loaded.
    int m_ratioScenarRisques = 50;
    int m_allocationComplexite = 25;
    // The five defaults, 3, 2, 2, 3 and 5, do not rise steadily: code must not assume an order
    // among them.
    int m_g1Nplus = 3;
    int m_g2Nplus = 2;
    int m_g3Nplus = 2;
    int m_g4Nplus = 3;
    int m_g5Nplus = 5;
    // These defaults do fall from one to the next, 0.5, 0.026, 0.004, 0.00001 and 0.0000001, but
    // the setters do not keep them so.
    double m_g1P0 = 0.5;
    double m_g2P0 = 0.026;
    double m_g3P0 = 0.004;
    double m_g4P0 = 0.00001;
    double m_g5P0 = 0.0000001;
};

#endif
