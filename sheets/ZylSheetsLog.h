#pragma once

#include <QLoggingCategory>

// Traces of the risk and safety sheets: forms, management pages and their writes.
Q_DECLARE_LOGGING_CATEGORY(lcSheets)
