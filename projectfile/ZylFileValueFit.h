#ifndef ZYLFILEVALUEFIT_H
#define ZYLFILEVALUEFIT_H

#include <QString>
#include <QVariant>

class QSqlQuery;

// Takes database values into the narrower fields of a project file and
// remembers the first one the file cannot hold: the export then refuses
// rather than write another number.
class ZylFileValueFit
{
public:
    // The table read from now on, named in what misfit() tells.
    void setTable(const QString &table) { m_table = table; }

    // A whole number of 16 bits.
    qint16 whole16(const QVariant &value, const QString &column);
    qint16 whole16(const QSqlQuery &q, int column);
    // A weight, truncated toward zero to 16 bits as the format keeps it.
    qint16 weight16(const QSqlQuery &q, int column);
    // A double kept as a float.
    float single(const QSqlQuery &q, int column);
    // A key the file numbers itself, from 1 up to the largest of 16 bits.
    qint16 key16(int key, const QString &column);

    bool fits() const { return m_field.isEmpty(); }
    // The first value refused: "table.column", its value and the range the
    // file holds.
    QString field() const { return m_field; }
    QString value() const { return m_value; }
    QString lowest() const { return m_lowest; }
    QString highest() const { return m_highest; }

private:
    void refuse(const QString &column, const QString &value, const QString &lowest, const QString &highest);
    static QString columnOf(const QSqlQuery &q, int column);

    QString m_table;
    QString m_field;
    QString m_value;
    QString m_lowest;
    QString m_highest;
};

#endif
