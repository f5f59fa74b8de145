#ifndef ZYLBDDTEXTGUARDRESULT_H
#define ZYLBDDTEXTGUARDRESULT_H

#include <QSqlQuery>
#include <QSqlResult>

// A statement on Qt's MySQL or ODBC driver whose texts are looked at before
// they are sent: Qt's MySQL driver reads a text back cut at its first NUL
// character (the server keeps it whole), and ODBC drivers may send it cut.
// Such a text is refused, the column it was meant for named, before
// anything is written. Dates go in and come out as ZylBddUtcDates says.
// Everything else is the driver's own statement.
class ZylBddTextGuardResult : public QSqlResult
{
public:
    explicit ZylBddTextGuardResult(const QSqlDatabase &db);

    // Whether texts of db's connection need this guard.
    static bool needed(const QSqlDatabase &db);
    // The message for a text holding a NUL, bound at mark of sql.
    static QString refusal(const QString &sql, int mark);
    // The place of the first text value holding a NUL, or -1.
    static int firstWithNul(const QVector<QVariant> &values);

protected:
    bool prepare(const QString &query) override;
    bool exec() override;
    bool reset(const QString &query) override;
    QVariant data(int i) override;
    bool isNull(int i) override;
    bool fetch(int i) override;
    bool fetchNext() override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    QVariant lastInsertId() const override;
    void detachFromResultSet() override;

private:
    bool took(bool ok);
    bool moved(bool ok);

    QSqlQuery m_query;
    bool m_utcDates = false;
    QString m_sql;
};

#endif
