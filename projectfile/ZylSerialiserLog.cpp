/*
 * Defines the project-file log category, with debug messages off by default.
 */
#include "ZylSerialiserLog.h"

Q_LOGGING_CATEGORY(zylSerialiserLog, "quorvane.projectfile", QtInfoMsg)
