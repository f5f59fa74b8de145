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
// The new file gets the target's permissions, or those the user's umask
// leaves of 0666 for a new target, and reaches the disk before the rename.
// Temporary files are named ".<name>.quorvane-<16 hex digits>.part" and held
// locked while they are written, so that a later write of the same file can
// tell a leftover of a killed program from another program's write in
// progress, and a file of the user's own from both.
class ZylReplacingFile
{
public:
    enum Leftovers { ClearLeftovers, KeepLeftovers };
    enum Folder { SyncFolder, FolderSyncedByCaller };
    // Makes what was written to a file, or a folder's entries, durable:
    // fsync() unless a test puts its own.
    using Sync = int (*)(int fd);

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
    // Writes the whole temporary file at once and syncs it; false when not
    // every byte reached the disk. The file is then no longer held: commit it soon.
    [[nodiscard]] bool write(const QByteArray &bytes);
    // Syncs the new file (when write() did not), renames it onto the target,
    // then syncs the folder unless the caller does it once for several files.
    [[nodiscard]] bool commit(Folder folder = SyncFolder);

    // Removes the temporary files that earlier programs left beside these
    // targets: older than this program, and held by no writer.
    static void clearLeftovers(const QStringList &chosen);
    // Syncs the folders of these targets once each, after their renames. A
    // failure there is not reported: the files are in place already.
    static void syncFolders(const QStringList &targets);
    // Puts another sync call in place (tests); gives the one it replaces.
    static Sync setSync(Sync sync);

private:
    [[nodiscard]] bool create();
    [[nodiscard]] bool syncTemporary();
    void release();

    QString m_target;
    QString m_temporary;
    QString m_error;
    int m_lock = -1;
    bool m_synced = false;
};

#endif
