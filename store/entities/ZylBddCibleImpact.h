/*
 * Describes to QDjango a table row with a name, two index strings and a position, belonging to an
 * analyse. A new column needs a property, accessors, a field and a line in the copy constructor.
 */
#ifndef ZYLBDDCIBLEIMPACT_H
#define ZYLBDDCIBLEIMPACT_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddAnalyse.h"

class ZylBddCibleImpact : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString index READ index WRITE setIndex)
    Q_PROPERTY(QString realIndex READ realIndex WRITE setRealIndex)
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(ZylBddAnalyse *analyse READ analyse WRITE setAnalyse)
    Q_CLASSINFO("analyse", "on_delete=cascade")

public:
    explicit ZylBddCibleImpact(QObject *parent = nullptr);
    /* The copy has no key, so saving it inserts a new row and leaves the source's row alone. Call
       setAnalyse first, since that link is not nullable. */
    ZylBddCibleImpact(const ZylBddCibleImpact &other);

    QString name() const;
    QString index() const;
    QString realIndex() const;
    int position() const;
    ZylBddAnalyse *analyse() const;

    void setName(const QString &name);
    void setIndex(const QString &index);
    void setRealIndex(const QString &realIndex);
    void setPosition(int position);
    void setAnalyse(ZylBddAnalyse *analyse);

private:
    ZylBddCibleImpact &operator=(const ZylBddCibleImpact &) = delete;
    QString m_name;
    QString m_index;
    QString m_realIndex;
    int m_position = 0;
};

#endif
