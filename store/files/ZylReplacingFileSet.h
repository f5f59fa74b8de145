#ifndef ZYLREPLACINGFILESET_H
#define ZYLREPLACINGFILESET_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class ZylReplacingFile;

// Files that replace their targets together or not at all, such as the
// tiles of one picture: each is written aside, and only once every one is
// whole are they put in place. A set that fails leaves the old files as
// they were and no temporary file behind.
class ZylReplacingFileSet
{
public:
    explicit ZylReplacingFileSet(const QStringList &targets);
    ~ZylReplacingFileSet();
    ZylReplacingFileSet(const ZylReplacingFileSet &) = delete;
    ZylReplacingFileSet &operator=(const ZylReplacingFileSet &) = delete;

    int size() const { return m_targets.size(); }
    // Writes file i aside. Distinct files may be written from distinct threads.
    [[nodiscard]] bool write(int i, const QByteArray &bytes);
    // Puts every file in place once all were written (and synced); otherwise none.
    [[nodiscard]] bool commit();

    // After commit(): the targets replaced, and those left as they were.
    QStringList replaced() const { return m_replaced; }
    QStringList notReplaced() const;
    // Why the first file that failed did.
    QString errorString() const;

private:
    QStringList m_targets;
    std::vector<std::unique_ptr<ZylReplacingFile>> m_files;
    std::vector<char> m_written;
    QStringList m_replaced;
};

#endif
