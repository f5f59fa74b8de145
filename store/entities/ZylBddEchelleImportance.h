/*
 * Maps a value, a position and an importance text to one row owned by an analyse, with a declared
 * cascade when that analyse is deleted.
 */
#ifndef ZYLBDDECHELLEIMPORTANCE_H
#define ZYLBDDECHELLEIMPORTANCE_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddAnalyse.h"

class ZylBddEchelleImportance : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(ZylBddAnalyse *analyse READ analyse WRITE setAnalyse)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(QString importance READ importance WRITE setImportance)
    Q_CLASSINFO("analyse", "on_delete=cascade")

public:
    explicit ZylBddEchelleImportance(QObject *parent = nullptr);
    ZylBddEchelleImportance(const ZylBddEchelleImportance &other);

    ZylBddAnalyse *analyse() const;
    int value() const;
    int position() const;
    QString importance() const;

    void setAnalyse(ZylBddAnalyse *analyse);
    void setValue(int value);
    void setPosition(int position);
    void setImportance(const QString &importance);

private:
    /* Assignment is switched off, as it is for QObject itself. To duplicate an entry, use the copy
       constructor, which makes a separate record without a key. */
    ZylBddEchelleImportance &operator=(const ZylBddEchelleImportance &) = delete;
    int m_value = 0;
    int m_position = 0;
    QString m_importance;
};

#endif
