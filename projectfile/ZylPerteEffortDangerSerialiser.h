#ifndef ZYLPERTEEFFORTDANGERSERIALISER_H
#define ZYLPERTEEFFORTDANGERSERIALISER_H

#include <QMetaType>

#include "ZylPerteEffortRecord.h"

// Loss and effort values of one danger index, with its index code.
class ZylPerteEffortDangerSerialiser : public ZylPerteEffortRecord
{
};

Q_DECLARE_METATYPE(ZylPerteEffortDangerSerialiser)

#endif
