#ifndef ZYLREPLACINGFILE_H
#define ZYLREPLACINGFILE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// For a file written aside and then put in place: a library writes under a
// temporary name beside the file (or write() puts the bytes there), and
// commit() puts that file in place of the target in one rename. Until then
// the target is untouched; a temporary file that is not committed is removed.
//
// The target is the file the chosen path leads to: through a symbolic link,
// which stays, to its target; a file that may not be written is refused.
// Temporary files are named ".<name>.XXXXXX.part" and held locked while they
// are written, so that a later write of the same file can tell a leftover of
// a killed program from another program's write in progress.
class ZylReplacingFile
{
public:
    enum Leftovers { ClearLeftovers, KeepLeftovers };

    // KeepLeftovers: the caller clears them once for a whole set of files.
    explicit ZylReplacingFile(const QString &chosen, Leftovers leftovers = ClearLeftovers);
    ~ZylReplacingFile();
    ZylReplacingFile(const ZylReplacingFile &) = delete;
    ZylReplacingFile &operator=(const ZylReplacingFile &) = delete;

    // The file that commit() replaces.
    QString target() const { return m_target; }
    // Empty when the target may not be replaced or its folder takes no new file.
    QString temporaryName() const { return m_temporary; }
    QString errorString() const { return m_error; }
    // Writes the whole temporary file at once; false when not every byte
    // reached it. The file is then no longer held: commit it soon.
    [[nodiscard]] bool write(const QByteArray &bytes);
    // The target's permissions go to the new file (owner read and write,
    // others read, for a new target).
    [[nodiscard]] bool commit();

    // Removes the temporary files that earlier programs left beside these
    // targets: older than this program, and held by no writer.
    static void clearLeftovers(const QStringList &chosen);

private:
    void release();

    QString m_target;
    QString m_temporary;
    QString m_error;
    int m_lock = -1;
};

#endif
