#ifndef ZYLBDDANALYSESTAMP_H
#define ZYLBDDANALYSESTAMP_H

#include <QString>

// The revision of an analysis as a sign of who wrote it last. Every save of
// this program stamps the analysis: its revision goes up by one (exact on
// every driver, however close two saves come) and its modification date,
// shown to the user, is set. The revisions this process wrote, or found when
// it last looked, are its own: a stored revision among none of them was
// written by another session (another user, or another instance, on the same
// database). No lock is taken: a page keeps the count of such changes when it
// loads and looks again before it saves over the whole.
class ZylBddAnalyseStamp
{
public:
    // Reads the stored revision of the analysis and gives the number of
    // changes by other sessions seen on it in this process; false when the
    // read fails.
    [[nodiscard]] static bool changesByOthers(int idAnalyse, int *count);
    // Stamps the analysis now, having looked first, and keeps the revision
    // written as this process's own; gives it in revision when asked. False
    // when the analysis is gone. The rights are not read here: the save's
    // transaction reads them once all its locks are taken, as it commits.
    [[nodiscard]] static bool stamp(int idAnalyse, qint64 *revision = nullptr);
    // The same for a write that changes nothing its users see (records a
    // map's lines lacked): the modification date shown stays as it was.
    [[nodiscard]] static bool stampKeepingDate(int idAnalyse, qint64 *revision = nullptr);

private:
    ZylBddAnalyseStamp() = delete;
    [[nodiscard]] static bool read(int idAnalyse, qint64 *revision, QString *uuid);
    [[nodiscard]] static bool write(int idAnalyse, qint64 *revision, bool dated);
    [[nodiscard]] static bool stampReturning(int idAnalyse, qint64 *revision, bool dated);
    static void gone(int idAnalyse);
};

#endif
