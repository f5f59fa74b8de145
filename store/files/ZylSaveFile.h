#ifndef ZYLSAVEFILE_H
#define ZYLSAVEFILE_H

#include <QSaveFile>

// A QSaveFile whose commit also fails when the last buffered bytes cannot be
// written. Qt 5's own commit() flushes them while closing and ignores a
// failure there, so a file cut short on a full disk would replace the old one.
class ZylSaveFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;

    // Also refuses a file made read-only, which Qt's check lets the
    // superuser replace.
    bool open(OpenMode mode) override;

    // Puts the new file in place only when every byte reached it; on false
    // the old file is untouched and the new one is dropped with this object.
    [[nodiscard]] bool commit();

    // Replaces the file at path with these bytes, whole, or keeps the old
    // one. On false, error (when given) says why.
    [[nodiscard]] static bool writeWhole(const QString &path, const QByteArray &bytes, QString *error = nullptr);
};

#endif
