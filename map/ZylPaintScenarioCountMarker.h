#pragma once

class QPainter;
class QStyleOptionViewItem;
class QModelIndex;

// Green square with the number of linked scenarios at the bottom-right corner
// of a map cell; nothing when the count (role 1013) is 0 or -1.
void zylPaintScenarioCountMarker(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index);
