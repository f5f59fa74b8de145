#ifndef ZYLBDDRECOVERYCOPY_H
#define ZYLBDDRECOVERYCOPY_H

#include <QString>

struct sqlite3;

// What a connection still reads of a database file lost under it, copied
// page by page into a new database file, written aside and put in place
// whole. The copy goes beside the lost file when its folder takes it, else
// into the recovery folder (a folder gone or renamed with the file in it
// takes nothing).
class ZylBddRecoveryCopy
{
public:
    // Writes the copy of `source`, the connection of `lostFile`: into
    // `previous` again when one was made before and its place still takes
    // it, else under a new name. False, with the causes in `cause`, when no
    // place took it.
    [[nodiscard]] static bool make(sqlite3 *source, const QString &lostFile, const QString &previous,
                                   QString *made, QString *cause);

    // The second place, for a folder that takes no copy. Empty: the user's
    // data location.
    static void setFolder(const QString &folder);
    static QString folder();

private:
    ZylBddRecoveryCopy() = delete;
};

#endif
