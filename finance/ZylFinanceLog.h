#pragma once

#include <QLoggingCategory>

// Traces of the cost and financing subsystem ("quorvane.finance").
Q_DECLARE_LOGGING_CATEGORY(lcFinance)
