/*
 * Declares for QDjango a small row whose index, name and position may be NULL but whose analyse
 * link is required, and which is deleted along with that analyse.
 */
#ifndef ZYLBDDINDEXDANGER_H
#define ZYLBDDINDEXDANGER_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddAnalyse.h"

class ZylBddIndexDanger : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(QString index READ index WRITE setIndex)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(ZylBddAnalyse *analyse READ analyse WRITE setAnalyse)
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_CLASSINFO("index", "null=true")
    Q_CLASSINFO("name", "null=true")
    Q_CLASSINFO("analyse", "on_delete=cascade")
    Q_CLASSINFO("position", "null=true")

public:
    explicit ZylBddIndexDanger(QObject *parent = nullptr);
    ZylBddIndexDanger(const ZylBddIndexDanger &other);

    QString index() const;
    QString name() const;
    ZylBddAnalyse *analyse() const;
    int position() const;

    void setIndex(const QString &index);
    void setName(const QString &name);
    void setAnalyse(ZylBddAnalyse *analyse);
    void setPosition(int position);

private:
    ZylBddIndexDanger &operator=(const ZylBddIndexDanger &) = delete;
    /* Text, not a number, so it sorts character by character: "10" comes before "2". The separate
       int position can give a numeric order. */
    QString m_index;
    QString m_name;
    int m_position = 0;
};

#endif
