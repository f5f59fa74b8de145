#ifndef ZYLREPLACINGFILE_H
#define ZYLREPLACINGFILE_H

#include <QString>

// For a file that a library writes by its name: the library writes under a
// temporary name in the target's folder, and commit() puts that file in
// place of the target in one rename. Until then the target is untouched; a
// temporary file that is not committed is removed.
class ZylReplacingFile
{
public:
    explicit ZylReplacingFile(const QString &target);
    ~ZylReplacingFile();
    ZylReplacingFile(const ZylReplacingFile &) = delete;
    ZylReplacingFile &operator=(const ZylReplacingFile &) = delete;

    // Empty when the target's folder takes no new file.
    QString temporaryName() const { return m_temporary; }
    QString errorString() const { return m_error; }
    // The target's permissions go to the new file (owner read and write,
    // others read, for a new target).
    [[nodiscard]] bool commit();

private:
    QString m_target;
    QString m_temporary;
    QString m_error;
};

#endif
