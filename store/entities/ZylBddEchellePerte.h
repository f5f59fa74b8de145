/*
 * Declares a scale entry as a QDjango model whose sub-index and titles may be NULL in the table,
 * while class, level and the analyse link may not.
 */
#ifndef ZYLBDDECHELLEPERTE_H
#define ZYLBDDECHELLEPERTE_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddAnalyse.h"

class ZylBddEchellePerte : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(QString classe READ classe WRITE setClasse)
    Q_PROPERTY(QString level READ level WRITE setLevel)
    Q_PROPERTY(int subIndex READ subIndex WRITE setSubIndex)
    Q_PROPERTY(QString titles READ titles WRITE setTitles)
    Q_PROPERTY(ZylBddAnalyse *analyse READ analyse WRITE setAnalyse)
    Q_CLASSINFO("subIndex", "null=true")
    Q_CLASSINFO("titles", "null=true")
    Q_CLASSINFO("analyse", "on_delete=cascade")

public:
    explicit ZylBddEchellePerte(QObject *parent = nullptr);
    ZylBddEchellePerte(const ZylBddEchellePerte &other);

    QString classe() const;
    QString level() const;
    int subIndex() const;
    QString titles() const;
    ZylBddAnalyse *analyse() const;

    void setClasse(const QString &classe);
    void setLevel(const QString &level);
    void setSubIndex(int subIndex);
    void setTitles(const QString &titles);
    void setAnalyse(ZylBddAnalyse *analyse);

private:
    ZylBddEchellePerte &operator=(const ZylBddEchellePerte &) = delete;
    QString m_classe;
    QString m_level;
    /* A plain int has no state of its own for a NULL column, so code reading subIndex() cannot
       tell a missing value from a number. */
    int m_subIndex = 0;
    QString m_titles;
};

#endif
