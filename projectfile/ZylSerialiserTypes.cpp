#include "ZylSerialiserTypes.h"

#include <QMetaType>

#include "ZylBddConnectParamSerialiser.h"
#include "ZylBddConnectVectorSerialiser.h"

void zylRegisterSerialiserTypes()
{
    // The remembered database connections. The analysis record types of
    // the project files join them when the project-file writer is built.
    qRegisterMetaType<ZylBddConnectParamSerialiser>("ZylBddConnectParamSerialiser");
    qRegisterMetaTypeStreamOperators<ZylBddConnectParamSerialiser>("ZylBddConnectParamSerialiser");
    qRegisterMetaType<ZylBddConnectVectorSerialiser>("ZylBddConnectVectorSerialiser");
    qRegisterMetaTypeStreamOperators<ZylBddConnectVectorSerialiser>("ZylBddConnectVectorSerialiser");
}
