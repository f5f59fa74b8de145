/*
 * Keeps one language choice for the whole process and derives the locale from it at each call.
 */
#include "ZylInterfaceLanguage.h"

#include <QQmlEngine>

namespace {
ZylInterfaceLanguage::Language current = ZylInterfaceLanguage::French;
}

void ZylInterfaceLanguage::set(Language language)
{
    current = language;
}

ZylInterfaceLanguage::Language ZylInterfaceLanguage::language()
{
    return current;
}

QLocale ZylInterfaceLanguage::locale()
{
    return current == English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                              : QLocale(QLocale::French, QLocale::France);
}

void ZylInterfaceLanguage::applyTo(QQmlEngine *engine)
{
    // The name is passed as it stands now, such as "fr_FR"; a later set() needs another applyTo().
    engine->setUiLanguage(locale().name());
}
