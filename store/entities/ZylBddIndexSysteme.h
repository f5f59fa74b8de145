/*
 * Maps one QDjango row that belongs to a ZylBddAnalyse: each Q_PROPERTY becomes a column, and
 * deleting the parent analysis deletes the row with it.
 */
#ifndef ZYLBDDINDEXSYSTEME_H
#define ZYLBDDINDEXSYSTEME_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddAnalyse.h"

class ZylBddIndexSysteme : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(QString index READ index WRITE setIndex)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(int tij READ tij WRITE setTij)
    Q_PROPERTY(ZylBddAnalyse *analyse READ analyse WRITE setAnalyse)
    Q_CLASSINFO("index", "null=true")
    Q_CLASSINFO("name", "null=true")
    Q_CLASSINFO("position", "null=true")
    Q_CLASSINFO("analyse", "on_delete=cascade")

public:
    explicit ZylBddIndexSysteme(QObject *parent = nullptr);
    ZylBddIndexSysteme(const ZylBddIndexSysteme &other);

    QString index() const;
    QString name() const;
    int position() const;
    int tij() const;
    ZylBddAnalyse *analyse() const;

    void setIndex(const QString &index);
    void setName(const QString &name);
    void setPosition(int position);
    void setTij(int tij);
    void setAnalyse(ZylBddAnalyse *analyse);

private:
    /* Assignment is a compile error, so an object that may already stand for a stored row cannot
       be overwritten whole. */
    ZylBddIndexSysteme &operator=(const ZylBddIndexSysteme &) = delete;
    QString m_index;
    QString m_name;
    int m_position = 0;
    /* A constructor that leaves this out of its initialiser list yields 1, not 0. */
    int m_tij = 1;
};

#endif
