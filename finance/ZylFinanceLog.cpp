/*
 * Defines the finance logging category, whose debug messages are off by default.
 */
#include "ZylFinanceLog.h"

Q_LOGGING_CATEGORY(lcFinance, "quorvane.finance", QtInfoMsg)
