/*
 * Puts a form's fields on top of one sheet record, so that widgets or scripts can read and write
 * them as Qt properties. The getters and setters of the sheet fields go straight to m_sheet under
 * a string key, and no field value is copied into the controller. A caller picks the entry with
 * setPk, edits the fields, then calls save or exportTo. Only the entry id and the exporter pointer
 * are kept beside the record.
 */
#pragma once

#include "ZylFicheRecord.h"

#include <QObject>
#include <QString>

// Only a pointer to the exporter is held, so its name is enough here and users of this header
// don't pull in its definition.
class ZylExport;

// Controller of the risk-reduction action sheet form: the sheet of one
// management entry, loaded when `pk` is written, saved with the entry's
// name ("Action N") and rates.
class ZylFicheRisquesController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pk READ pk WRITE setPk)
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
    Q_PROPERTY(bool loaded READ isLoaded)

public:
    // The explicit keyword stops a plain QObject pointer from being turned silently into a
    // controller.
    explicit ZylFicheRisquesController(QObject *parent = nullptr);
    ~ZylFicheRisquesController() override;

    // Comes from m_pk and not from the record, so an id here does not by itself tell that a sheet
    // is loaded; isLoaded answers that.
    int pk() const { return m_pk; }
    // Asks the record at each call, so there is no second flag to keep in step with it.
    bool isLoaded() const { return m_sheet.isLoaded(); }
    // The key is an ordinary string that the compiler does not check. It must be spelled the same
    // in the getter and the setter, or the property would read one field and write another.
    QString programme() const { return m_sheet.text(QStringLiteral("programme")); }
    QString sousSysteme() const { return m_sheet.text(QStringLiteral("sousSysteme")); }
    QString element() const { return m_sheet.text(QStringLiteral("element")); }
    QString date() const { return m_sheet.text(QStringLiteral("date")); }
    // Number fields are read with integer() and the others with text(), matching the int or
    // QString type their property declares. A field that changes type needs its property, getter
    // and setter changed together.
    int numFiche() const { return m_sheet.integer(QStringLiteral("numFiche")); }
    QString refEtude() const { return m_sheet.text(QStringLiteral("refEtude")); }
    QString responsable() const { return m_sheet.text(QStringLiteral("responsable")); }
    QString authorite() const { return m_sheet.text(QStringLiteral("authorite")); }
    QString descriptionReducRisques() const { return m_sheet.text(QStringLiteral("descriptionReducRisques")); }
    // Holds one value and not a set of flags, so choosing another kind replaces the former one.
    int actionCheck() const { return m_sheet.integer(QStringLiteral("actionCheck")); }
    int tauxCov() const { return m_sheet.integer(QStringLiteral("tauxCov")); }
    QString effetSecondaire() const { return m_sheet.text(QStringLiteral("effetSecondaire")); }
    QString actionMaitrise() const { return m_sheet.text(QStringLiteral("actionMaitrise")); }
    int tauxMaitrise() const { return m_sheet.integer(QStringLiteral("tauxMaitrise")); }
    QString dispositions() const { return m_sheet.text(QStringLiteral("dispositions")); }
    int tauxActionsRealised() const { return m_sheet.integer(QStringLiteral("tauxActionsRealised")); }
    QString causeNonAppli() const { return m_sheet.text(QStringLiteral("causeNonAppli")); }
    QString decisions() const { return m_sheet.text(QStringLiteral("decisions")); }

signals:
    // The properties above name no NOTIFY signal, so a form has to connect to this one and read
    // the fields again itself.
    void pkChanged();
    // Once per export that exportTo accepted: whether the file was written.
    void exportFinished(bool written, QString path);

public slots:
    // Writes the sheet and renames its entry; false when nothing was written.
    bool save();
    // Both a slot and the WRITE function of pk, so setting the property and calling the slot take
    // the same path.
    void setPk(int id);
    // Saves, then exports through the exporter of the sheet kind. False when
    // nothing will be written (the save failed too); else exportFinished follows.
    bool exportTo(QString filePath);
    // Like the other field setters, it only passes the value to the record and emits no signal
    // itself. Code that changes a field must refresh the widget showing it.
    void setProgramme(QString value) { m_sheet.setValue(QStringLiteral("programme"), value); }
    void setSousSysteme(QString value) { m_sheet.setValue(QStringLiteral("sousSysteme"), value); }
    void setElement(QString value) { m_sheet.setValue(QStringLiteral("element"), value); }
    void setDate(QString value) { m_sheet.setValue(QStringLiteral("date"), value); }
    void setNumFiche(int value) { m_sheet.setValue(QStringLiteral("numFiche"), value); }
    void setRefEtude(QString value) { m_sheet.setValue(QStringLiteral("refEtude"), value); }
    void setResponsable(QString value) { m_sheet.setValue(QStringLiteral("responsable"), value); }
    void setAuthorite(QString value) { m_sheet.setValue(QStringLiteral("authorite"), value); }
    void setDescriptionReducRisques(QString value) { m_sheet.setValue(QStringLiteral("descriptionReducRisques"), value); }
    // The one-argument form is what the property's WRITE uses; the overload below filters check
    // box toggles and then ends here.
    void setActionCheck(int t) { m_sheet.setValue(QStringLiteral("actionCheck"), t); }
    // From the exclusive check boxes: unchecking a box never clears the kind.
    void setActionCheck(int t, bool check)
    {
        // Going from box 1 to box 2 gives two toggles, (1, false) and (2, true). Ignoring the
        // first leaves 2 stored in whichever order they arrive; storing both would let 1 win if
        // its toggle came last.
        if (check)
            setActionCheck(t);
    }
    // The rate is stored as given, with no clamping here, so its range is up to the caller.
    void setTauxCov(int value) { m_sheet.setValue(QStringLiteral("tauxCov"), value); }
    void setEffetSecondaire(QString value) { m_sheet.setValue(QStringLiteral("effetSecondaire"), value); }
    void setActionMaitrise(QString value) { m_sheet.setValue(QStringLiteral("actionMaitrise"), value); }
    void setTauxMaitrise(int value) { m_sheet.setValue(QStringLiteral("tauxMaitrise"), value); }
    void setDispositions(QString value) { m_sheet.setValue(QStringLiteral("dispositions"), value); }
    void setTauxActionsRealised(int value) { m_sheet.setValue(QStringLiteral("tauxActionsRealised"), value); }
    void setCauseNonAppli(QString value) { m_sheet.setValue(QStringLiteral("causeNonAppli"), value); }
    void setDecisions(QString value) { m_sheet.setValue(QStringLiteral("decisions"), value); }

private:
    // Static, so the wording cannot depend on which sheet is loaded.
    static QString pageName();
    // Stays at -1 until an id is stored.
    int m_pk = -1;
    // Held by value, so it still exists while the destructor's body runs and is destroyed just
    // after it.
    ZylFicheRecord m_sheet;
    // Starts null, so a controller that has not exported yet can be told from one that has an
    // exporter.
    ZylExport *m_exporter = nullptr;
};
