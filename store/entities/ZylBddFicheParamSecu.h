/*
 * Maps one record to a database row through QDjango: each Q_PROPERTY is a column, read through its
 * READ method when the record is saved and filled through its WRITE method when a row is loaded.
 * The setters therefore serve both the application and the mapper, and a value changed through
 * them reaches the database only when the record is saved. Each record refers to one
 * ZylBddGestionFicheParamSecu, which itself refers to a ZylBddAnalyse, so the analysis is reached
 * in two steps.
 */
#ifndef ZYLBDDFICHEPARAMSECU_H
#define ZYLBDDFICHEPARAMSECU_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddGestionFicheParamSecu.h"

/* A Q_CLASSINFO entry takes effect only if its key matches the property name exactly. With
   on_delete=cascade, deleting the gestion row also removes the rows that refer to it, while
   null=true lets the other columns hold NULL. Renaming a property renames its column, so existing
   tables would no longer match. */
class ZylBddFicheParamSecu : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(ZylBddGestionFicheParamSecu *gestion READ gestion WRITE setGestion)
    Q_PROPERTY(QString programme READ programme WRITE setProgramme)
    Q_PROPERTY(QString sousSysteme READ sousSysteme WRITE setSousSysteme)
    Q_PROPERTY(QString element READ element WRITE setElement)
    Q_PROPERTY(QString date READ date WRITE setDate)
    Q_PROPERTY(int numFiche READ numFiche WRITE setNumFiche)
    Q_PROPERTY(QString refEtude READ refEtude WRITE setRefEtude)
    Q_PROPERTY(QString responsable READ responsable WRITE setResponsable)
    Q_PROPERTY(QString authorite READ authorite WRITE setAuthorite)
    Q_PROPERTY(int tauxAvancementReducRisques READ tauxAvancementReducRisques WRITE setTauxAvancementReducRisques)
    Q_PROPERTY(QString descriptionsActions READ descriptionsActions WRITE setDescriptionsActions)
    Q_PROPERTY(int actionCheck READ actionCheck WRITE setActionCheck)
    Q_PROPERTY(QString dispositionRealisation READ dispositionRealisation WRITE setDispositionRealisation)
    Q_PROPERTY(int tauxAvancementRealisation READ tauxAvancementRealisation WRITE setTauxAvancementRealisation)
    Q_PROPERTY(QString observations READ observations WRITE setObservations)
    Q_PROPERTY(QString effetSecondaire READ effetSecondaire WRITE setEffetSecondaire)
    Q_PROPERTY(QString actionMaitrise READ actionMaitrise WRITE setActionMaitrise)
    Q_CLASSINFO("gestion", "on_delete=cascade")
    Q_CLASSINFO("programme", "null=true")
    Q_CLASSINFO("sousSysteme", "null=true")
    Q_CLASSINFO("element", "null=true")
    Q_CLASSINFO("date", "null=true")
    Q_CLASSINFO("numFiche", "null=true")
    Q_CLASSINFO("refEtude", "null=true")
    Q_CLASSINFO("responsable", "null=true")
    Q_CLASSINFO("authorite", "null=true")
    Q_CLASSINFO("tauxAvancementReducRisques", "null=true")
    Q_CLASSINFO("descriptionsActions", "null=true")
    Q_CLASSINFO("actionCheck", "null=true")
    Q_CLASSINFO("dispositionRealisation", "null=true")
    Q_CLASSINFO("tauxAvancementRealisation", "null=true")
    Q_CLASSINFO("observations", "null=true")
    Q_CLASSINFO("effetSecondaire", "null=true")
    Q_CLASSINFO("actionMaitrise", "null=true")

public:
    explicit ZylBddFicheParamSecu(QObject *parent = nullptr);
    /* QObject cannot be copied, so without this declaration the implicit copy constructor would be
       deleted and records could not be duplicated. */
    ZylBddFicheParamSecu(const ZylBddFicheParamSecu &other);

    /* Alone among the getters, it has no matching m_ field below: the related record is kept
       outside this class's own members. */
    ZylBddGestionFicheParamSecu *gestion() const;
    QString programme() const;
    QString sousSysteme() const;
    QString element() const;
    QString date() const;
    int numFiche() const;
    QString refEtude() const;
    QString responsable() const;
    QString authorite() const;
    int tauxAvancementReducRisques() const;
    QString descriptionsActions() const;
    int actionCheck() const;
    QString dispositionRealisation() const;
    int tauxAvancementRealisation() const;
    QString observations() const;
    QString effetSecondaire() const;
    QString actionMaitrise() const;

    /* Stands outside the slots section, so unlike the setters below it cannot be called by name
       through a string-based connect. */
    void setGestion(ZylBddGestionFicheParamSecu *gestion);

public slots:
    void setProgramme(const QString &programme);
    void setSousSysteme(const QString &sousSysteme);
    void setElement(const QString &element);
    void setDate(const QString &date);
    void setNumFiche(int numFiche);
    void setRefEtude(const QString &refEtude);
    void setResponsable(const QString &responsable);
    void setAuthorite(const QString &authorite);
    void setTauxAvancementReducRisques(int tauxAvancementReducRisques);
    void setDescriptionsActions(const QString &descriptionsActions);
    void setActionCheck(int actionCheck);
    void setDispositionRealisation(const QString &dispositionRealisation);
    void setTauxAvancementRealisation(int tauxAvancementRealisation);
    void setObservations(const QString &observations);
    void setEffetSecondaire(const QString &effetSecondaire);
    void setActionMaitrise(const QString &actionMaitrise);

private:
    /* With assignment deleted, an existing record cannot take over another one's values in one
       step; use the setters or make a new copy. */
    ZylBddFicheParamSecu &operator=(const ZylBddFicheParamSecu &) = delete;
    QString m_programme;
    QString m_sousSysteme;
    QString m_element;
    QString m_date;
    /* Starts at -1 while the other int fields start at 0, so a record that was never numbered
       differs from one numbered 0. */
    int m_numFiche = -1;
    QString m_refEtude;
    QString m_responsable;
    QString m_authorite;
    int m_tauxAvancementReducRisques = 0;
    QString m_descriptionsActions;
    int m_actionCheck = 0;
    QString m_dispositionRealisation;
    int m_tauxAvancementRealisation = 0;
    QString m_observations;
    QString m_effetSecondaire;
    QString m_actionMaitrise;
};

#endif
