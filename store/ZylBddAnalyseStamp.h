#ifndef ZYLBDDANALYSESTAMP_H
#define ZYLBDDANALYSESTAMP_H

#include <QString>

// The modification stamp of an analysis (its dateLastModified) as a sign of
// who wrote it last. Every save of this program stamps the analysis; the
// stamps this process wrote, or found when it last looked, are its own: a
// stored stamp among none of them was written by another session (another
// user, or another instance, on the same database). No lock is taken: a page
// keeps the count of such changes when it loads and looks again before it
// saves over the whole.
class ZylBddAnalyseStamp
{
public:
    // Reads the stored stamp of the analysis and gives the number of changes
    // by other sessions seen on it in this process; false when the read fails.
    [[nodiscard]] static bool changesByOthers(int idAnalyse, int *count);
    // Stamps the analysis now, having looked first, and keeps the stamp as
    // stored (a server may keep less than milliseconds) as this process's own.
    [[nodiscard]] static bool stamp(int idAnalyse);

private:
    ZylBddAnalyseStamp() = delete;
    [[nodiscard]] static bool read(int idAnalyse, QString *stamp);
};

#endif
