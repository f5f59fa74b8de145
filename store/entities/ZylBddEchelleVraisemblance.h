/*
 * Declares a scale entry whose descriptive columns are all strings, plus a required link to an
 * analyse. Since the values are text, the database compares and sorts them as text, not as
 * quantities.
 */
#ifndef ZYLBDDECHELLEVRAISEMBLANCE_H
#define ZYLBDDECHELLEVRAISEMBLANCE_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddAnalyse.h"

class ZylBddEchelleVraisemblance : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(ZylBddAnalyse *analyse READ analyse WRITE setAnalyse)
    Q_PROPERTY(QString niveau READ niveau WRITE setNiveau)
    Q_PROPERTY(QString frequence READ frequence WRITE setFrequence)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString recurrence READ recurrence WRITE setRecurrence)
    Q_PROPERTY(QString t READ t WRITE setT)
    Q_PROPERTY(QString tOccurence READ tOccurence WRITE setTOccurence)
    Q_CLASSINFO("analyse", "on_delete=cascade")

public:
    explicit ZylBddEchelleVraisemblance(QObject *parent = nullptr);
    /* Duplicates the six strings into a record with no key. Saving the copy therefore adds a row,
       once setAnalyse has given it the analyse that the table requires. */
    ZylBddEchelleVraisemblance(const ZylBddEchelleVraisemblance &other);

    ZylBddAnalyse *analyse() const;
    QString niveau() const;
    QString frequence() const;
    QString name() const;
    QString recurrence() const;
    QString t() const;
    QString tOccurence() const;

    void setAnalyse(ZylBddAnalyse *analyse);
    void setNiveau(const QString &niveau);
    void setFrequence(const QString &frequence);
    void setName(const QString &name);
    void setRecurrence(const QString &recurrence);
    void setT(const QString &t);
    /* The accessor names must match the READ and WRITE entries above exactly, including this
       spelling, or the generated meta-object code will not compile. */
    void setTOccurence(const QString &tOccurence);

private:
    ZylBddEchelleVraisemblance &operator=(const ZylBddEchelleVraisemblance &) = delete;
    QString m_niveau;
    QString m_frequence;
    QString m_name;
    QString m_recurrence;
    QString m_t;
    QString m_tOccurence;
};

#endif
