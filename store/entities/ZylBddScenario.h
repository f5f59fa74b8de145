/*
 * Declares the scenario row of a ZylBddAnalyse, with its texts, ratings, layout values and
 * identifier as QDjango columns. Both the mapper and the application go through the same
 * accessors, so logic added to a setter would also run each time a row is loaded. Only analyse is
 * a foreign key; deleting the analysis deletes its scenarios, and the links that refer to them
 * cascade in turn.
 */
#ifndef ZYLBDDSCENARIO_H
#define ZYLBDDSCENARIO_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddAnalyse.h"

class ZylBddScenario : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(ZylBddAnalyse *analyse READ analyse WRITE setAnalyse)
    Q_PROPERTY(QString indexDanger READ indexDanger WRITE setIndexDanger)
    Q_PROPERTY(QString indexSysteme READ indexSysteme WRITE setIndexSysteme)
    Q_PROPERTY(QString situationDanger READ situationDanger WRITE setSituationDanger)
    Q_PROPERTY(QString causeContact READ causeContact WRITE setCauseContact)
    Q_PROPERTY(QString evtRedoute READ evtRedoute WRITE setEvtRedoute)
    Q_PROPERTY(QString causeAmorce READ causeAmorce WRITE setCauseAmorce)
    Q_PROPERTY(QString trtExistant READ trtExistant WRITE setTrtExistant)
    Q_PROPERTY(QString actionMaitrise READ actionMaitrise WRITE setActionMaitrise)
    Q_PROPERTY(QString gestionsRisques READ gestionsRisques WRITE setGestionsRisques)
    Q_PROPERTY(QString consequences READ consequences WRITE setConsequences)
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(int gi READ gi WRITE setGi)
    Q_PROPERTY(int vi READ vi WRITE setVi)
    Q_PROPERTY(int p READ p WRITE setP)
    Q_PROPERTY(int e READ e WRITE setE)
    Q_PROPERTY(int gr READ gr WRITE setGr)
    Q_PROPERTY(int vr READ vr WRITE setVr)
    Q_PROPERTY(QString remarques READ remarques WRITE setRemarques)
    Q_PROPERTY(int lpt READ lpt WRITE setLpt)
    Q_PROPERTY(int lpf READ lpf WRITE setLpf)
    Q_PROPERTY(int lph READ lph WRITE setLph)
    Q_PROPERTY(int lpm READ lpm WRITE setLpm)
    Q_PROPERTY(int lpe READ lpe WRITE setLpe)
    Q_PROPERTY(int height READ height WRITE setHeight)
    Q_PROPERTY(int assoCartoRow READ assoCartoRow WRITE setAssoCartoRow)
    Q_PROPERTY(int assoCartoColumn READ assoCartoColumn WRITE setAssoCartoColumn)
    Q_PROPERTY(QString uuid READ uuid WRITE setUuid)
    Q_CLASSINFO("analyse", "on_delete=cascade")

public:
    /* Not a cheap constructor: it also allocates an analysis and generates a uuid, which counts
       when many scenarios are created in a loop. */
    explicit ZylBddScenario(QObject *parent = nullptr);
    /* Leaves the analysis unset, so call setAnalyse on the copy before saving it. The database key
       is not taken over either, so saving the copy inserts a new row instead of updating the
       source's. */
    ZylBddScenario(const ZylBddScenario &other);

    ZylBddAnalyse *analyse() const;
    /* A string and not a ZylBddIndexDanger pointer, so the database enforces nothing here:
       deleting the danger neither removes nor changes the scenario. */
    QString indexDanger() const;
    QString indexSysteme() const;
    QString situationDanger() const;
    QString causeContact() const;
    QString evtRedoute() const;
    QString causeAmorce() const;
    QString trtExistant() const;
    QString actionMaitrise() const;
    QString gestionsRisques() const;
    QString consequences() const;
    /* No unique option is declared for this column, so the database accepts equal positions within
       one analysis. */
    int position() const;
    int gi() const;
    int vi() const;
    int p() const;
    int e() const;
    int gr() const;
    int vr() const;
    QString remarques() const;
    int lpt() const;
    int lpf() const;
    int lph() const;
    int lpm() const;
    int lpe() const;
    int height() const;
    int assoCartoRow() const;
    int assoCartoColumn() const;
    /* Separate from the primary key, and present before the first save. */
    QString uuid() const;

    void setAnalyse(ZylBddAnalyse *analyse);
    void setIndexDanger(const QString &indexDanger);
    void setIndexSysteme(const QString &indexSysteme);
    void setSituationDanger(const QString &situationDanger);
    void setCauseContact(const QString &causeContact);
    void setEvtRedoute(const QString &evtRedoute);
    void setCauseAmorce(const QString &causeAmorce);
    void setTrtExistant(const QString &trtExistant);
    void setActionMaitrise(const QString &actionMaitrise);
    void setGestionsRisques(const QString &gestionsRisques);
    void setConsequences(const QString &consequences);
    void setPosition(int position);
    void setGi(int gi);
    void setVi(int vi);
    void setP(int p);
    void setE(int e);
    void setGr(int gr);
    void setVr(int vr);
    void setRemarques(const QString &remarques);
    void setLpt(int lpt);
    void setLpf(int lpf);
    void setLph(int lph);
    void setLpm(int lpm);
    void setLpe(int lpe);
    void setHeight(int height);
    void setAssoCartoRow(int assoCartoRow);
    void setAssoCartoColumn(int assoCartoColumn);
    void setUuid(const QString &uuid);

private:
    /* Copy construction stays available, but assignment does not, so a container that assigns its
       elements cannot hold scenarios by value. */
    ZylBddScenario &operator=(const ZylBddScenario &) = delete;
    QString m_indexDanger;
    QString m_indexSysteme;
    QString m_situationDanger;
    QString m_causeContact;
    QString m_evtRedoute;
    QString m_causeAmorce;
    QString m_trtExistant;
    QString m_actionMaitrise;
    QString m_gestionsRisques;
    QString m_consequences;
    int m_position = 0;
    int m_gi = 0;
    int m_vi = 0;
    int m_p = 0;
    int m_e = 0;
    int m_gr = 0;
    int m_vr = 0;
    QString m_remarques;
    int m_lpt = 0;
    int m_lpf = 0;
    int m_lph = 0;
    int m_lpm = 0;
    int m_lpe = 0;
    /* A new scenario starts at 30 rather than 0. A change here affects objects created later, not
       rows already stored, whose value is loaded over it. */
    int m_height = 30;
    /* Row and column both start at -1, so a real 0 can be told apart from a value that was never
       set. Keep the two defaults alike, since code may test either one. */
    int m_assoCartoRow = -1;
    int m_assoCartoColumn = -1;
    /* Has no initialiser because the default constructor assigns it. */
    QString m_uuid;
};

#endif
