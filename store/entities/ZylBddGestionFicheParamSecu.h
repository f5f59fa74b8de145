/*
 * Describes to QDjango a record that belongs to one ZylBddAnalyse and is the target of the gestion
 * link in ZylBddFicheParamSecu. Its properties form the columns, and the accessors are the route
 * by which both the mapper and the application reach the private fields.
 */
#ifndef ZYLBDDGESTIONFICHEPARAMSECU_H
#define ZYLBDDGESTIONFICHEPARAMSECU_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddAnalyse.h"

/* No column is marked null=true, so QDjango creates them all as NOT NULL. The cascade here joins
   the one on ZylBddFicheParamSecu: deleting an analyse row removes its gestion rows, and with them
   the fiche rows below. */
class ZylBddGestionFicheParamSecu : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString coverProg READ coverProg WRITE setCoverProg)
    Q_PROPERTY(QString coverReal READ coverReal WRITE setCoverReal)
    Q_PROPERTY(int cover READ cover WRITE setCover)
    Q_PROPERTY(QString masterProg READ masterProg WRITE setMasterProg)
    Q_PROPERTY(QString masterReal READ masterReal WRITE setMasterReal)
    Q_PROPERTY(int master READ master WRITE setMaster)
    Q_PROPERTY(QString remarques READ remarques WRITE setRemarques)
    Q_PROPERTY(double poids READ poids WRITE setPoids)
    Q_PROPERTY(ZylBddAnalyse *analyse READ analyse WRITE setAnalyse)
    Q_PROPERTY(QString uuid READ uuid WRITE setUuid)
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_CLASSINFO("analyse", "on_delete=cascade")

public:
    explicit ZylBddGestionFicheParamSecu(QObject *parent = nullptr);
    /* Leaves the uuid empty in the copy, so two records do not end up sharing one. */
    ZylBddGestionFicheParamSecu(const ZylBddGestionFicheParamSecu &other);

    QString name() const;
    QString coverProg() const;
    QString coverReal() const;
    int cover() const;
    QString masterProg() const;
    QString masterReal() const;
    int master() const;
    QString remarques() const;
    double poids() const;
    ZylBddAnalyse *analyse() const;
    QString uuid() const;
    int position() const;

    void setName(const QString &name);
    void setCoverProg(const QString &coverProg);
    void setCoverReal(const QString &coverReal);
    void setCover(int cover);
    void setMasterProg(const QString &masterProg);
    void setMasterReal(const QString &masterReal);
    void setMaster(int master);
    void setRemarques(const QString &remarques);
    void setPoids(double poids);
    void setAnalyse(ZylBddAnalyse *analyse);
    void setUuid(const QString &uuid);
    void setPosition(int position);

private:
    ZylBddGestionFicheParamSecu &operator=(const ZylBddGestionFicheParamSecu &) = delete;
    QString m_name;
    QString m_coverProg;
    QString m_coverReal;
    int m_cover = 0;
    QString m_masterProg;
    QString m_masterReal;
    int m_master = 0;
    QString m_remarques;
    /* Starts at 1.0, unlike the other numeric fields, which start at 0. */
    double m_poids = 1.0;
    QString m_uuid;
    int m_position = 0;
};

#endif
