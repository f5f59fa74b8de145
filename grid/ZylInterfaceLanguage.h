#ifndef ZYLINTERFACELANGUAGE_H
#define ZYLINTERFACELANGUAGE_H

#include <QLocale>

class QQmlEngine;

// The language of the interface, chosen at start-up by the setting
// "language" (French until set). Names the program takes from a locale
// (the months and days of the date pickers) follow it, not the system's:
// a French interface on an English desktop says "janvier".
class ZylInterfaceLanguage
{
public:
    enum Language { French = 0, English = 1 };

    static void set(Language language);
    static Language language();
    static QLocale locale();
    // Gives the engine's pages the interface's locale as Qt.uiLanguage.
    static void applyTo(QQmlEngine *engine);

private:
    ZylInterfaceLanguage() = delete;
};

#endif
