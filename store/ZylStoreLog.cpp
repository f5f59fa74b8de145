#include "ZylStoreLog.h"

Q_LOGGING_CATEGORY(lcStore, "quorvane.store")
