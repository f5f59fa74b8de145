#ifndef ZYLBDDMARKCOLUMN_H
#define ZYLBDDMARKCOLUMN_H

#include <QString>
#include <QVector>

// The column a value of a statement goes to, for a message about that
// value: the column compared or set before its ? mark ("name = ?"), or the
// one of its place in an INSERT's column list. Empty when the statement
// does not say it so plainly.
class ZylBddMarkColumn
{
public:
    static QString of(const QString &sql, int mark);

private:
    // Where each ? outside quotes stands, in order.
    static QVector<int> marks(const QString &sql);
    static QString beforeComparison(const QString &sql, int at);
    static QString inInsertList(const QString &sql, int at);
    static QString unquoted(QString name);
};

#endif
