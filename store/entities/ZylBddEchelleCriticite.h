/*
 * Declares a scale entry as a QDjango model, with three text columns, an integer position and a
 * link to its analyse. Deleting the analyse is declared to cascade to its entries.
 */
#ifndef ZYLBDDECHELLECRITICITE_H
#define ZYLBDDECHELLECRITICITE_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddAnalyse.h"

class ZylBddEchelleCriticite : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(QString index READ index WRITE setIndex)
    Q_PROPERTY(QString level READ level WRITE setLevel)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(ZylBddAnalyse *analyse READ analyse WRITE setAnalyse)
    Q_CLASSINFO("analyse", "on_delete=cascade")

public:
    explicit ZylBddEchelleCriticite(QObject *parent = nullptr);
    /* Lets an entry be duplicated, for instance under another analyse: copy it, call setAnalyse on
       the copy, then save, which inserts a new row. */
    ZylBddEchelleCriticite(const ZylBddEchelleCriticite &other);

    QString index() const;
    QString level() const;
    QString title() const;
    int position() const;
    ZylBddAnalyse *analyse() const;

    void setIndex(const QString &index);
    void setLevel(const QString &level);
    void setTitle(const QString &title);
    void setPosition(int position);
    void setAnalyse(ZylBddAnalyse *analyse);

private:
    ZylBddEchelleCriticite &operator=(const ZylBddEchelleCriticite &) = delete;
    QString m_index;
    QString m_level;
    QString m_title;
    int m_position = 0;
};

#endif
