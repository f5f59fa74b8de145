#pragma once

#include "ZylPageHost.h"

#include <QString>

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
};
