#ifndef ZYLPERTEEFFORTGRAVITESERIALISER_H
#define ZYLPERTEEFFORTGRAVITESERIALISER_H

#include <QMetaType>

#include "ZylPerteEffortRecord.h"

// Loss and effort values of one gravity class, with its index code.
class ZylPerteEffortGraviteSerialiser : public ZylPerteEffortRecord
{
};

Q_DECLARE_METATYPE(ZylPerteEffortGraviteSerialiser)

#endif
