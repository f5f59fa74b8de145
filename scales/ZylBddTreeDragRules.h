#pragma once

#include "ZylPageHost.h"

class QMimeData;
class QObject;

// Which drags a reference-tree view refuses at once. The source is the object
// that started the drag; a drag from another program has none, and then the
// formats alone decide.
namespace ZylBddTreeDragRules {

bool refuses(ZylPageHost::TreeBase base, const QMimeData *data, const QObject *source);

} // namespace ZylBddTreeDragRules
