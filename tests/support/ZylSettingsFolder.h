#ifndef ZYLSETTINGSFOLDER_H
#define ZYLSETTINGSFOLDER_H

#include <QSettings>
#include <QStandardPaths>
#include <QString>

// The program's settings (organisation, application) kept in a folder of the
// test's choosing while the object lives; then in the user's folder again.
class ZylSettingsFolder
{
public:
    explicit ZylSettingsFolder(const QString &folder)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }
    ~ZylSettingsFolder()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    ZylSettingsFolder(const ZylSettingsFolder &) = delete;
    ZylSettingsFolder &operator=(const ZylSettingsFolder &) = delete;
};

#endif
