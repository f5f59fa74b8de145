/*
 * Declares a scale entry as a database row with text and integer columns and a link to an analyse.
 * QDjango works from the property list, so renaming a property also changes the column name it
 * looks for in existing databases.
 */
#ifndef ZYLBDDECHELLEGRAVITE_H
#define ZYLBDDECHELLEGRAVITE_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddAnalyse.h"

class ZylBddEchelleGravite : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(QString level READ level WRITE setLevel)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(int subIndex READ subIndex WRITE setSubIndex)
    Q_PROPERTY(int nsi READ nsi WRITE setNsi)
    Q_PROPERTY(ZylBddAnalyse *analyse READ analyse WRITE setAnalyse)
    Q_PROPERTY(QString description READ description WRITE setDescription)
    Q_CLASSINFO("analyse", "on_delete=cascade")

public:
    explicit ZylBddEchelleGravite(QObject *parent = nullptr);
    /* Every field below has to be listed in this constructor's definition; one that is missed
       would come out as 0 or an empty string in copies. */
    ZylBddEchelleGravite(const ZylBddEchelleGravite &other);

    QString level() const;
    QString name() const;
    int subIndex() const;
    int nsi() const;
    ZylBddAnalyse *analyse() const;
    QString description() const;

    void setLevel(const QString &level);
    void setName(const QString &name);
    void setSubIndex(int subIndex);
    void setNsi(int nsi);
    void setAnalyse(ZylBddAnalyse *analyse);
    void setDescription(const QString &description);

private:
    ZylBddEchelleGravite &operator=(const ZylBddEchelleGravite &) = delete;
    QString m_level;
    QString m_name;
    int m_subIndex = 0;
    int m_nsi = 0;
    QString m_description;
};

#endif
