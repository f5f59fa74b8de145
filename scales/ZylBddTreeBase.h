#pragma once

#include "ZylPageHost.h"

#include <QString>

class QTranslator;

// What sets the four reference bases apart: their drag format, their file
// and the texts of their pages.
struct ZylBddTreeBase
{
    using Base = ZylPageHost::TreeBase;

    // The base's own drag format ("bdd-danger" ...), empty payload beside the
    // standard item-model payload.
    static QString ownFormat(Base base);
    // The bare file name, read against the working directory; the danger
    // base follows the "language" setting.
    static QString fileName(Base base);
    // The file of the base in the given language: the English danger base is
    // a file of its own, the other bases one file for both languages.
    static QString fileName(Base base, bool english);
    // The root item a page gives a base whose file holds no tree, in the
    // interface's language (the action titles' root stays as it is).
    static QString rootText(Base base);
    // The same root as the given translation words it, for a base written
    // in a language the program does not run in.
    static QString rootText(Base base, const QTranslator &translation);
};
