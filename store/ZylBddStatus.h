#ifndef ZYLBDDSTATUS_H
#define ZYLBDDSTATUS_H

#include <QObject>
#include <QString>

// What the store must tell the user about its database beyond the result of
// one call: a read that failed (the page would otherwise show less, as if
// there were less), a server connection lost and not regained, the database
// file deleted or replaced, its journal taken away and not made safe. Each
// kind is announced once per run of failures, its first failure after a
// success, so that a page reading twenty times raises one message; the
// shell shows the announcement.
class ZylBddStatus : public QObject
{
    Q_OBJECT

public:
    // OthersKept: a save that nobody could answer (a page closing) found
    // rows that another session changed since the page read them, and wrote
    // nothing over them, or left out what that session's deletions took;
    // each is news (see tell).
    enum Problem { ReadFailed, ConnectionLost, FileLost, JournalLost, OthersKept, ProblemCount };
    Q_ENUM(Problem)

    static ZylBddStatus *instance();

    // The problem happened; `message` is in the interface language.
    static void fail(Problem problem, const QString &message);
    // Announces an event that ends at once: each one is news.
    static void tell(Problem problem, const QString &message);
    // The kind of operation it stopped works again: its next failure is news.
    static void recover(Problem problem);
    // A new database: nothing said about the former one holds.
    static void recoverAll();
    static bool isFailing(Problem problem);
    // The message of the running failure of that kind, empty when none.
    static QString message(Problem problem);

signals:
    void problemFound(ZylBddStatus::Problem problem, const QString &message);

private:
    ZylBddStatus();

    QString m_messages[ProblemCount];
};

#endif
