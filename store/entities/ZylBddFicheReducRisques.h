/*
 * Declares the columns of one stored record for QDjango, which finds them in the Q_PROPERTY list
 * and not in the m_ fields. Saving goes through the READ methods and loading through the WRITE
 * methods, so side effects added to a setter would also run on loading. A new column needs a
 * property, a getter and setter, a field and an entry in the copy constructor, whose initialiser
 * list names the members by hand. The gestion property is the only one that refers to another
 * table.
 */
#ifndef ZYLBDDFICHEREDUCRISQUES_H
#define ZYLBDDFICHEREDUCRISQUES_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddGestionFicheReducRisque.h"

/* Apart from gestion, every column is marked null=true and may be empty in the database. gestion
   has no such mark, so a row needs one to be stored, and its cascade rule removes the row when the
   gestion row is deleted. */
class ZylBddFicheReducRisques : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(QString programme READ programme WRITE setProgramme)
    Q_PROPERTY(QString sousSysteme READ sousSysteme WRITE setSousSysteme)
    Q_PROPERTY(QString element READ element WRITE setElement)
    Q_PROPERTY(QString date READ date WRITE setDate)
    Q_PROPERTY(int numFiche READ numFiche WRITE setNumFiche)
    Q_PROPERTY(QString refEtude READ refEtude WRITE setRefEtude)
    Q_PROPERTY(QString responsable READ responsable WRITE setResponsable)
    Q_PROPERTY(QString authorite READ authorite WRITE setAuthorite)
    Q_PROPERTY(QString descriptionReducRisques READ descriptionReducRisques WRITE setDescriptionReducRisques)
    Q_PROPERTY(int actionCheck READ actionCheck WRITE setActionCheck)
    Q_PROPERTY(int tauxCov READ tauxCov WRITE setTauxCov)
    Q_PROPERTY(QString effetSecondaire READ effetSecondaire WRITE setEffetSecondaire)
    Q_PROPERTY(QString actionMaitrise READ actionMaitrise WRITE setActionMaitrise)
    Q_PROPERTY(int tauxMaitrise READ tauxMaitrise WRITE setTauxMaitrise)
    Q_PROPERTY(QString dispositions READ dispositions WRITE setDispositions)
    Q_PROPERTY(int tauxActionsRealised READ tauxActionsRealised WRITE setTauxActionsRealised)
    Q_PROPERTY(QString causeNonAppli READ causeNonAppli WRITE setCauseNonAppli)
    Q_PROPERTY(QString decisions READ decisions WRITE setDecisions)
    Q_PROPERTY(ZylBddGestionFicheReducRisque *gestion READ gestion WRITE setGestion)
    Q_CLASSINFO("programme", "null=true")
    Q_CLASSINFO("sousSysteme", "null=true")
    Q_CLASSINFO("element", "null=true")
    Q_CLASSINFO("date", "null=true")
    Q_CLASSINFO("numFiche", "null=true")
    Q_CLASSINFO("refEtude", "null=true")
    Q_CLASSINFO("responsable", "null=true")
    Q_CLASSINFO("authorite", "null=true")
    Q_CLASSINFO("descriptionReducRisques", "null=true")
    Q_CLASSINFO("actionCheck", "null=true")
    Q_CLASSINFO("tauxCov", "null=true")
    Q_CLASSINFO("effetSecondaire", "null=true")
    Q_CLASSINFO("actionMaitrise", "null=true")
    Q_CLASSINFO("tauxMaitrise", "null=true")
    Q_CLASSINFO("dispositions", "null=true")
    Q_CLASSINFO("tauxActionsRealised", "null=true")
    Q_CLASSINFO("causeNonAppli", "null=true")
    Q_CLASSINFO("decisions", "null=true")
    Q_CLASSINFO("gestion", "on_delete=cascade")

public:
    /* The default argument lets QDjango create records without a parent, and explicit prevents a
       QObject pointer from being converted silently into a record. */
    explicit ZylBddFicheReducRisques(QObject *parent = nullptr);
    /* The copy has no parent even if the source had one, so whoever creates it with new must
       delete it or give it a parent. */
    ZylBddFicheReducRisques(const ZylBddFicheReducRisques &other);

    QString programme() const;
    QString sousSysteme() const;
    QString element() const;
    QString date() const;
    int numFiche() const;
    QString refEtude() const;
    QString responsable() const;
    QString authorite() const;
    QString descriptionReducRisques() const;
    int actionCheck() const;
    int tauxCov() const;
    QString effetSecondaire() const;
    QString actionMaitrise() const;
    int tauxMaitrise() const;
    QString dispositions() const;
    int tauxActionsRealised() const;
    QString causeNonAppli() const;
    QString decisions() const;
    /* Can be null, for instance on a copy that has not been given a gestion yet, so check the
       result before using it. */
    ZylBddGestionFicheReducRisque *gestion() const;

    void setProgramme(const QString &programme);
    void setSousSysteme(const QString &sousSysteme);
    void setElement(const QString &element);
    void setDate(const QString &date);
    void setNumFiche(int numFiche);
    void setRefEtude(const QString &refEtude);
    void setResponsable(const QString &responsable);
    void setAuthorite(const QString &authorite);
    void setDescriptionReducRisques(const QString &descriptionReducRisques);
    void setActionCheck(int actionCheck);
    void setTauxCov(int tauxCov);
    void setEffetSecondaire(const QString &effetSecondaire);
    void setActionMaitrise(const QString &actionMaitrise);
    void setTauxMaitrise(int tauxMaitrise);
    void setDispositions(const QString &dispositions);
    void setTauxActionsRealised(int tauxActionsRealised);
    void setCauseNonAppli(const QString &causeNonAppli);
    void setDecisions(const QString &decisions);
    void setGestion(ZylBddGestionFicheReducRisque *gestion);

private:
    /* Only construction can copy a record; an object that already stands for a row cannot be
       overwritten by assignment. */
    ZylBddFicheReducRisques &operator=(const ZylBddFicheReducRisques &) = delete;
    QString m_programme;
    QString m_sousSysteme;
    QString m_element;
    /* Holds day/month/year text when set by the constructor. setDate takes any string, so code
       that parses this field must allow for other forms. */
    QString m_date;
    /* The initial -1 marks a record that has no number yet, which keeps 0 usable as a number. */
    int m_numFiche = -1;
    QString m_refEtude;
    QString m_responsable;
    QString m_authorite;
    QString m_descriptionReducRisques;
    /* Being an int and not a bool, it can hold more than two states; a new record starts at 0. */
    int m_actionCheck = 0;
    int m_tauxCov = 0;
    QString m_effetSecondaire;
    QString m_actionMaitrise;
    int m_tauxMaitrise = 0;
    QString m_dispositions;
    int m_tauxActionsRealised = 0;
    QString m_causeNonAppli;
    QString m_decisions;
};

#endif
