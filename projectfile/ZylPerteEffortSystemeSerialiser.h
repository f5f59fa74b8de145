#ifndef ZYLPERTEEFFORTSYSTEMESERIALISER_H
#define ZYLPERTEEFFORTSYSTEMESERIALISER_H

#include <QMetaType>

#include "ZylPerteEffortRecord.h"

// Loss and effort values of one system index, with its index code.
class ZylPerteEffortSystemeSerialiser : public ZylPerteEffortRecord
{
};

Q_DECLARE_METATYPE(ZylPerteEffortSystemeSerialiser)

#endif
