#ifndef ZYLSETTINGSFILE_H
#define ZYLSETTINGSFILE_H

#include <QCoreApplication>
#include <QString>
#include <QVariant>

// Writes the program's settings (organisation, application: the file and
// keys QSettings reads) whole or not at all. QSettings commits through Qt 5's
// save file, whose commit ignores a failed last flush: on a nearly full disk
// it left the file empty and reported no error. Here QSettings writes the new
// file aside, the copy is read back and checked, and ZylSaveFile puts it in
// place.
class ZylSettingsFile
{
    Q_DECLARE_TR_FUNCTIONS(ZylSettingsFile)

public:
    // Sets key to value in the settings file. False, with the old file kept,
    // when the new one could not be written whole; error (when given) says why.
    [[nodiscard]] static bool setValue(const QString &key, const QVariant &value, QString *error = nullptr);
    // The settings file that setValue writes.
    static QString fileName();

private:
    ZylSettingsFile() = delete;
};

#endif
