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
    // Asked by every save of the open analysis before it commits: true when
    // none is open or the current user may still write it. A refusal is
    // logged and announced through writeRefused.
    [[nodiscard]] static bool mayWriteCurrent();
    // The condition mayWriteCurrent reads, for a statement on the analysis
    // table itself (`analyses`, its name or alias there): true on the row of
    // an analysis the current user may write. Its values are appended.
    static QString writeCondition(const QString &analyses, QVariantList *values);

    // Titles of the working analyses that nobody but these users may open:
    // deleting the users would leave them to nobody. False when they could
    // not be read.
    [[nodiscard]] static bool analysesHeldOnlyBy(const QVariantList &userIds, QStringList *titles);

signals:
    void writeRefused(int idAnalyse);

private:
    ZylBddRights() = default;
};

#endif
