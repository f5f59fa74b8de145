/*
 * Exposes one sheet record as Qt properties and drives its loading, saving and export. The sheet
 * fields pass through m_sheet under string keys, while the associated sheet names sit beside it in
 * m_associatedFiches. setPk fills both, the field setters then change the record, and save has the
 * record write its changes. exportTo saves a loaded sheet first because the exporter reads stored
 * values, and the outcome of the run arrives through exportFinished. The destructor makes a last
 * save before it deletes the exporter.
 */
#pragma once

#include "ZylFicheRecord.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Incomplete in this header, so the destructor has to be defined where ZylExport.h is included:
// deleting through a pointer to an incomplete type would not run the exporter's own destructor.
class ZylExport;

// Controller of the safety-parameter sheet form: the sheet of one management
// entry, loaded when `pk` is written, saved with the entry's name
// ("Paramètre N") and rates; lists the risk-reduction sheets sharing a scenario.
class ZylFicheSecuriteController : public QObject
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
    Q_PROPERTY(int tauxAvancementReducRisques READ tauxAvancementReducRisques WRITE setTauxAvancementReducRisques)
    Q_PROPERTY(QString descriptionsActions READ descriptionsActions WRITE setDescriptionsActions)
    Q_PROPERTY(int actionCheck READ actionCheck WRITE setActionCheck)
    Q_PROPERTY(QString dispositionRealisation READ dispositionRealisation WRITE setDispositionRealisation)
    Q_PROPERTY(int tauxAvancementRealisation READ tauxAvancementRealisation WRITE setTauxAvancementRealisation)
    Q_PROPERTY(QString observations READ observations WRITE setObservations)
    Q_PROPERTY(QStringList associatedFiches READ associatedFiches WRITE setAssociatedFiches)
    Q_PROPERTY(QString effetSecondaire READ effetSecondaire WRITE setEffetSecondaire)
    Q_PROPERTY(QString actionMaitrise READ actionMaitrise WRITE setActionMaitrise)
    Q_PROPERTY(bool loaded READ isLoaded)

public:
    explicit ZylFicheSecuriteController(QObject *parent = nullptr);
    // Saves only when a sheet is loaded, so closing an empty form writes nothing. The result is
    // dropped and no signal is emitted, since the form has nothing left to refresh.
    ~ZylFicheSecuriteController() override;

    // Gives the id last passed to setPk, even when its load failed: after setPk(7) this returns 7
    // whether or not pkChanged was sent.
    int pk() const { return m_pk; }
    bool isLoaded() const { return m_sheet.isLoaded(); }
    // Getter and setter must use the same key, which the compiler does not check.
    QString programme() const { return m_sheet.text(QStringLiteral("programme")); }
    QString sousSysteme() const { return m_sheet.text(QStringLiteral("sousSysteme")); }
    QString element() const { return m_sheet.text(QStringLiteral("element")); }
    QString date() const { return m_sheet.text(QStringLiteral("date")); }
    int numFiche() const { return m_sheet.integer(QStringLiteral("numFiche")); }
    QString refEtude() const { return m_sheet.text(QStringLiteral("refEtude")); }
    QString responsable() const { return m_sheet.text(QStringLiteral("responsable")); }
    QString authorite() const { return m_sheet.text(QStringLiteral("authorite")); }
    int tauxAvancementReducRisques() const { return m_sheet.integer(QStringLiteral("tauxAvancementReducRisques")); }
    QString descriptionsActions() const { return m_sheet.text(QStringLiteral("descriptionsActions")); }
    // A single value, replaced when another box is checked.
    int actionCheck() const { return m_sheet.integer(QStringLiteral("actionCheck")); }
    QString dispositionRealisation() const { return m_sheet.text(QStringLiteral("dispositionRealisation")); }
    int tauxAvancementRealisation() const { return m_sheet.integer(QStringLiteral("tauxAvancementRealisation")); }
    QString observations() const { return m_sheet.text(QStringLiteral("observations")); }
    // Read from the controller and not from the record: setPk works the names out from the entry
    // id, and save leaves them alone.
    QStringList associatedFiches() const { return m_associatedFiches; }
    QString effetSecondaire() const { return m_sheet.text(QStringLiteral("effetSecondaire")); }
    QString actionMaitrise() const { return m_sheet.text(QStringLiteral("actionMaitrise")); }

signals:
    // Means "read everything again" rather than "the id is new": save also emits it, with the same
    // id, when the record answers Reloaded or KeptMine.
    void pkChanged();
    // Once per export that exportTo accepted: whether the file was written.
    void exportFinished(bool written, QString path);

public slots:
    // Writes the sheet and renames its entry; false when nothing was written.
    bool save();
    // Stores the id and the associated names before loading, and emits pkChanged only when the
    // load succeeds, so a listener finds all three ready for the same entry. After a failed load
    // the id and names have already moved to the new entry, and no signal tells of it.
    void setPk(int id);
    // Saves, then exports through the exporter of the sheet kind. False when
    // nothing will be written (the save failed too); else exportFinished follows.
    bool exportTo(QString filepath);
    // Changes the record without emitting anything itself; the change is written later, by save,
    // exportTo or the destructor.
    void setProgramme(QString value) { m_sheet.setValue(QStringLiteral("programme"), value); }
    void setSousSysteme(QString value) { m_sheet.setValue(QStringLiteral("sousSysteme"), value); }
    void setElement(QString value) { m_sheet.setValue(QStringLiteral("element"), value); }
    void setDate(QString value) { m_sheet.setValue(QStringLiteral("date"), value); }
    void setNumFiche(int value) { m_sheet.setValue(QStringLiteral("numFiche"), value); }
    void setRefEtude(QString value) { m_sheet.setValue(QStringLiteral("refEtude"), value); }
    void setResponsable(QString value) { m_sheet.setValue(QStringLiteral("responsable"), value); }
    void setAuthorite(QString value) { m_sheet.setValue(QStringLiteral("authorite"), value); }
    void setTauxAvancementReducRisques(int value) { m_sheet.setValue(QStringLiteral("tauxAvancementReducRisques"), value); }
    void setDescriptionsActions(QString value) { m_sheet.setValue(QStringLiteral("descriptionsActions"), value); }
    // From the exclusive check boxes: unchecking a box never clears the kind.
    void setActionCheck(int t, bool check)
    {
        // Moving from box 2 to box 3 sends (2, false) and (3, true). Only the second is stored, so
        // the result is 3 in either order.
        if (check)
            setActionCheck(t);
    }
    void setActionCheck(int t) { m_sheet.setValue(QStringLiteral("actionCheck"), t); }
    void setDispositionRealisation(QString value) { m_sheet.setValue(QStringLiteral("dispositionRealisation"), value); }
    void setTauxAvancementRealisation(int value) { m_sheet.setValue(QStringLiteral("tauxAvancementRealisation"), value); }
    void setObservations(QString value) { m_sheet.setValue(QStringLiteral("observations"), value); }
    // Replaces the list in memory only. The next setPk overwrites it with the names found for the
    // new id.
    void setAssociatedFiches(QStringList value) { m_associatedFiches = value; }
    void setEffetSecondaire(QString value) { m_sheet.setValue(QStringLiteral("effetSecondaire"), value); }
    void setActionMaitrise(QString value) { m_sheet.setValue(QStringLiteral("actionMaitrise"), value); }

private:
    // Passed to saveChanges by both save and the destructor, so the two name the page in the same
    // translated words.
    static QString pageName();
    // Set by setPk before the load, and handed to the export runner as the entry to export.
    int m_pk = -1;
    ZylFicheRecord m_sheet;
    // Goes with m_pk and not with the record's fields, so reloading the sheet during a save does
    // not refresh it.
    QStringList m_associatedFiches;
    // Handed to the export runner at each export and deleted by the destructor, which does nothing
    // if it is still null.
    ZylExport *m_exporter = nullptr;
};
