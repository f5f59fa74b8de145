/*
 * Checks the target before a save opens, and flushes before the base class may rename.
 */
#include "ZylSaveFile.h"

#include "ZylChosenFile.h"

bool ZylSaveFile::open(OpenMode mode)
{
    QString why;
    if (!ZylChosenFile::mayReplace(fileName(), &why)) {
        setErrorString(why);
        return false;
    }
    return QSaveFile::open(mode);
}

bool ZylSaveFile::commit()
{
    return flush() && QSaveFile::commit();
}

bool ZylSaveFile::writeWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    ZylSaveFile file(path);
    // write() may take fewer bytes than given, so its count is compared before commit() is
    // reached.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}
