#pragma once

#include <QObject>

class QMenu;
class ZylFrozenTable;

// The context menu of a header band: copy, paste, insertion and removal of
// its lines and comments, merging, and the comment viewer.
namespace ZylCartoBandMenu {

enum class Lines { Rows, Columns };

// Builds the menu of the band; every entry emits the band's signal of the same meaning.
QMenu *create(ZylFrozenTable *band, Lines lines);

} // namespace ZylCartoBandMenu
