/*
 * Defines the lcSheets logging category, with debug messages off by default.
 */
#include "ZylSheetsLog.h"

Q_LOGGING_CATEGORY(lcSheets, "quorvane.sheets", QtInfoMsg)
