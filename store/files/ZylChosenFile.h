#ifndef ZYLCHOSENFILE_H
#define ZYLCHOSENFILE_H

#include <QString>

// Where a write to the file the user chose lands, and whether it may. Every
// writer that writes aside and renames asks here first, so that a link keeps
// pointing at a file that receives the whole new content, and a file marked
// read-only is left as it is.
class ZylChosenFile
{
public:
    // The file at the end of the chain of symbolic links from path (the
    // target of a dangling link included); path itself when it is no link.
    static QString resolve(const QString &path);

    // Whether the file a write to path lands in may be replaced: it does not
    // exist yet, or it is a file this user may write that carries some write
    // permission (a file made read-only stays so, even for the superuser).
    // On false, error (when given) says why.
    [[nodiscard]] static bool mayReplace(const QString &path, QString *error = nullptr);
};

#endif
