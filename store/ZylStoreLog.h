#ifndef ZYLSTORELOG_H
#define ZYLSTORELOG_H

#include <QLoggingCategory>

// Traces of the analysis store ("quorvane.store"): why a store operation
// returned false, said once where it is known.
Q_DECLARE_LOGGING_CATEGORY(lcStore)

#endif
