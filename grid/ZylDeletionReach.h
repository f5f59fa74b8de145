#pragma once

#include <QList>
#include <QString>
#include <Qt>

class QItemSelection;

// What a deletion of whole lines takes beyond the lines the user selected:
// a merged block that crosses the selection's edge widens the deletion to
// every line it covers.
class ZylDeletionReach
{
public:
    // The lines from first to first + count - 1 that no selected cell is on.
    static QList<int> unselectedLines(const QItemSelection &selection, Qt::Orientation orientation, int first,
                                      int count);
    // The lines as the user numbers them, runs joined: "4-6, 9".
    static QString linesText(const QList<int> &lines);
    // The question that names them.
    static QString question(Qt::Orientation orientation, const QList<int> &lines);

private:
    ZylDeletionReach() = delete;
};
