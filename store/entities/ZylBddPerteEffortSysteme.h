/*
 * Declares a QDjango row of integer values that belongs to one ZylBddIndexSysteme. The Q_PROPERTY
 * list defines the columns, and the systeme pointer type makes that property a foreign key. Both
 * cascade options apply: deleting the parent removes these rows, and a change of its key is
 * carried into them.
 */
#ifndef ZYLBDDPERTEEFFORTSYSTEME_H
#define ZYLBDDPERTEEFFORTSYSTEME_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddIndexSysteme.h"

class ZylBddPerteEffortSysteme : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(int indexPerte1 READ indexPerte1 WRITE setIndexPerte1)
    Q_PROPERTY(int indexPerte2 READ indexPerte2 WRITE setIndexPerte2)
    Q_PROPERTY(int indexPerte3 READ indexPerte3 WRITE setIndexPerte3)
    Q_PROPERTY(int indexEffort1 READ indexEffort1 WRITE setIndexEffort1)
    Q_PROPERTY(int indexEffort2 READ indexEffort2 WRITE setIndexEffort2)
    Q_PROPERTY(int indexEffort3 READ indexEffort3 WRITE setIndexEffort3)
    Q_PROPERTY(int incertitudePerte READ incertitudePerte WRITE setIncertitudePerte)
    Q_PROPERTY(int incertitudeEffort READ incertitudeEffort WRITE setIncertitudeEffort)
    Q_PROPERTY(ZylBddIndexSysteme *systeme READ systeme WRITE setSysteme)
    Q_CLASSINFO("systeme", "on_delete=cascade on_update=cascade")

public:
    explicit ZylBddPerteEffortSysteme(QObject *parent = nullptr);
    /* The copy starts without a systeme, so call setSysteme on it before saving; the foreign key
       column is not declared nullable. */
    ZylBddPerteEffortSysteme(const ZylBddPerteEffortSysteme &other);

    int indexPerte1() const;
    int indexPerte2() const;
    int indexPerte3() const;
    int indexEffort1() const;
    int indexEffort2() const;
    int indexEffort3() const;
    int incertitudePerte() const;
    int incertitudeEffort() const;
    /* No member backs this property, because the base class holds the pointer and the key. */
    ZylBddIndexSysteme *systeme() const;

    void setIndexPerte1(int indexPerte1);
    void setIndexPerte2(int indexPerte2);
    void setIndexPerte3(int indexPerte3);
    void setIndexEffort1(int indexEffort1);
    void setIndexEffort2(int indexEffort2);
    void setIndexEffort3(int indexEffort3);
    void setIncertitudePerte(int incertitudePerte);
    void setIncertitudeEffort(int incertitudeEffort);
    void setSysteme(ZylBddIndexSysteme *systeme);

private:
    /* Reusing an existing object means calling the setters one by one, which leaves its key and
       relation untouched. */
    ZylBddPerteEffortSysteme &operator=(const ZylBddPerteEffortSysteme &) = delete;
    /* These initialisers apply to the default constructor, while the copy constructor overrides
       each of them with the source's value. */
    int m_indexPerte1 = 0;
    int m_indexPerte2 = 0;
    int m_indexPerte3 = 0;
    int m_indexEffort1 = 0;
    int m_indexEffort2 = 0;
    int m_indexEffort3 = 0;
    int m_incertitudePerte = 0;
    int m_incertitudeEffort = 0;
};

#endif
