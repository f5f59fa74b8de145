#ifndef ZYLBDDFILEIDENTITY_H
#define ZYLBDDFILEIDENTITY_H

#include <QString>
#include <QtGlobal>

// Which file a path names: its device and inode. An open SQLite file that
// is deleted, or replaced by another file under its name, keeps answering
// through the open connection, and every write then goes to a file nobody
// will find again; comparing identities tells it apart from the file opened.
class ZylBddFileIdentity
{
public:
    // Invalid: the path names no file.
    ZylBddFileIdentity() = default;
    static ZylBddFileIdentity of(const QString &path);

    bool isValid() const { return m_valid; }
    bool operator==(const ZylBddFileIdentity &other) const;
    bool operator!=(const ZylBddFileIdentity &other) const { return !(*this == other); }

private:
    bool m_valid = false;
    quint64 m_device = 0;
    quint64 m_inode = 0;
};

#endif
