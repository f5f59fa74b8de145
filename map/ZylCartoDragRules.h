#pragma once

class QDragEnterEvent;

// Which drags the map's views take in.
namespace ZylCartoDragRules {

// Grid cells dragged from a view of the given class. A drag from another
// program has no source object here: its formats alone decide.
bool isCellDragFrom(const QDragEnterEvent *event, const char *className);
bool carries(const QDragEnterEvent *event, const char *format);

} // namespace ZylCartoDragRules
