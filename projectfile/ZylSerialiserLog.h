#ifndef ZYLSERIALISERLOG_H
#define ZYLSERIALISERLOG_H

#include <QLoggingCategory>

// Traces of the project-file export, import and backup.
Q_DECLARE_LOGGING_CATEGORY(zylSerialiserLog)

#endif
