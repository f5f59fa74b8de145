#ifndef ZYLBDDRIGHTS_H
#define ZYLBDDRIGHTS_H

#include <QObject>
#include <QStringList>
#include <QVariantList>

// The rights of the current user on analyses, read from the database each
// time they are asked: on a shared server they change under an open session.
// A read-only flag grants nothing; read-write or the creator's row opens.
class ZylBddRights : public QObject
{
    Q_OBJECT
public:
    // Carries the refusals of saves to whoever tells the user.
    static ZylBddRights *instance();

    // The current user may open, save, rename, export and delete this
    // analysis row: read-write or creator on it, or on the working copy of
    // its family.
    [[nodiscard]] static bool mayOpen(int idAnalyse);
    // The current user may read and change who shares this working analysis:
    // read-write on it, and its creator or a super-user.
    [[nodiscard]] static bool mayChangeRights(int idAnalyse);
    // Asked by every save of the open analysis as it commits, once its
    // writes hold their locks: true when none is open or the current user
    // may still write it, as committed now (a right taken away while the
    // save waited for a lock refuses it). A refusal is logged, kept with its
    // reason (ZylBddRefusal) and announced through writeRefused. unread, when
    // given, tells a refusal because the rights could not be read (a read cut
    // short included): that one is said as a failed read (ZylBddStatus),
    // never as rights taken.
    [[nodiscard]] static bool mayWriteCurrent(bool *unread = nullptr);
    // The same for a write on any analysis (its deletion, its titles), in
    // the write's transaction once the write holds the lock of the analysis
    // rows: the current user may still open it (mayOpen), as committed now.
    // Told as mayWriteCurrent tells: rights gone through writeRefused, rights
    // unread as a failed read.
    [[nodiscard]] static bool mayStillOpen(int idAnalyse, bool *unread = nullptr);
    // The same for changing who shares the analysis (mayChangeRights).
    [[nodiscard]] static bool mayStillChangeRights(int idAnalyse, bool *unread = nullptr);
    // The same as mayStillOpen for a write that no user asked for (the
    // default values a read found missing): a refusal is only logged, since
    // no save of the user's failed; rights unread are said as a failed read.
    [[nodiscard]] static bool mayStillOpenUnasked(int idAnalyse);
    // After a save refused because its rights could not be read, rolled
    // back: reads them again, out of its transaction, and announces the
    // refusal when the user may no longer write. In a snapshot, PostgreSQL
    // refuses a locking read of rights changed since it was taken.
    static void tellIfWriteGone();
    // Why a write refused for the rights was: completes "not saved: ...".
    static QString refusedReason();

    // Titles of the working analyses that nobody but these users may open:
    // deleting the users would leave them to nobody. In the deletion's
    // transaction: the analyses these users may open are locked first, in id
    // order, as a save of each locks it, and the holders read then, as
    // committed: two deletions at once, or a deletion beside a rights page's
    // save, come one after the other, the later one reading what the other
    // left. False when they could not be locked or read.
    [[nodiscard]] static bool analysesHeldOnlyBy(const QVariantList &userIds, QStringList *titles);

signals:
    // A write on the analysis found the current user's rights on it gone and
    // wrote nothing: its page says why it failed.
    void writeRefused(int idAnalyse);

private:
    ZylBddRights() = default;
    // A write's rights read once its locks are taken: rows read, -1 unread.
    // A refusal is told unless the write was nobody's asking.
    [[nodiscard]] static bool judge(int idAnalyse, int rows, bool *unread, bool told = true);
    static void refuse(int idAnalyse);
};

#endif
