/*
 * Lays out for QDjango a record with three groups of values, cover, master and real, each made of
 * two texts and one int. The texts and the int of a group are stored side by side and none is
 * derived from the others, so a caller that changes one must update the rest itself. The record
 * refers to one ZylBddAnalyse and is in turn referred to by ZylBddFicheReducRisques.
 */
#ifndef ZYLBDDGESTIONFICHEREDUCRISQUE_H
#define ZYLBDDGESTIONFICHEREDUCRISQUE_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddAnalyse.h"

/* Deletion runs down two levels: removing an analyse row removes these rows, and the cascade on
   ZylBddFicheReducRisques then removes the fiche rows that refer to them. */
class ZylBddGestionFicheReducRisque : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString coverProg READ coverProg WRITE setCoverProg)
    Q_PROPERTY(QString coverReal READ coverReal WRITE setCoverReal)
    Q_PROPERTY(QString masterProg READ masterProg WRITE setMasterProg)
    Q_PROPERTY(QString masterReal READ masterReal WRITE setMasterReal)
    Q_PROPERTY(QString realProg READ realProg WRITE setRealProg)
    Q_PROPERTY(QString realReal READ realReal WRITE setRealReal)
    Q_PROPERTY(int real READ real WRITE setReal)
    Q_PROPERTY(int master READ master WRITE setMaster)
    Q_PROPERTY(int cover READ cover WRITE setCover)
    Q_PROPERTY(QString remarques READ remarques WRITE setRemarques)
    Q_PROPERTY(ZylBddAnalyse *analyse READ analyse WRITE setAnalyse)
    Q_PROPERTY(double poids READ poids WRITE setPoids)
    Q_PROPERTY(QString uuid READ uuid WRITE setUuid)
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_CLASSINFO("analyse", "on_delete=cascade")

public:
    explicit ZylBddGestionFicheReducRisque(QObject *parent = nullptr);
    /* Copies weight and position along with the texts, but not the uuid, which stays empty until
       setUuid is called. */
    ZylBddGestionFicheReducRisque(const ZylBddGestionFicheReducRisque &other);

    QString name() const;
    QString coverProg() const;
    QString coverReal() const;
    QString masterProg() const;
    QString masterReal() const;
    QString realProg() const;
    QString realReal() const;
    int real() const;
    int master() const;
    int cover() const;
    QString remarques() const;
    ZylBddAnalyse *analyse() const;
    double poids() const;
    QString uuid() const;
    int position() const;

    void setName(const QString &name);
    void setCoverProg(const QString &coverProg);
    void setCoverReal(const QString &coverReal);
    void setMasterProg(const QString &masterProg);
    void setMasterReal(const QString &masterReal);
    void setRealProg(const QString &realProg);
    void setRealReal(const QString &realReal);
    void setReal(int real);
    void setMaster(int master);
    void setCover(int cover);
    void setRemarques(const QString &remarques);
    void setAnalyse(ZylBddAnalyse *analyse);
    void setPoids(double poids);
    void setUuid(const QString &uuid);
    void setPosition(int position);

private:
    /* Blocks overwriting a record that already has its own uuid and analyse link. */
    ZylBddGestionFicheReducRisque &operator=(const ZylBddGestionFicheReducRisque &) = delete;
    QString m_name;
    QString m_coverProg;
    QString m_coverReal;
    QString m_masterProg;
    QString m_masterReal;
    QString m_realProg;
    QString m_realReal;
    int m_real = 0;
    int m_master = 0;
    int m_cover = 0;
    QString m_remarques;
    /* The only numeric field with a non-zero start: a record whose value was never set counts as
       1.0. */
    double m_poids = 1.0;
    QString m_uuid;
    int m_position = 0;
};

#endif
