#include "ZylStoreLog.h"

// Like every category of the program, its debug traces stay off until a rule
// enables them (QT_LOGGING_RULES="quorvane.store.debug=true"); warnings always show.
Q_LOGGING_CATEGORY(lcStore, "quorvane.store", QtInfoMsg)
