/*
 * Tells whether an entering drag offers a given format and, for cell drags, whether it comes from
 * an accepted class of view.
 */
#include "ZylCartoDragRules.h"

#include "ZylBaseTableWidget.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace ZylCartoDragRules {

bool carries(const QDragEnterEvent *event, const char *format)
{
    const QMimeData *data = event->mimeData();
    return data && data->hasFormat(QString::fromLatin1(format));
}

bool isCellDragFrom(const QDragEnterEvent *event, const char *className)
{
    if (!carries(event, ZylBaseTableWidget::CellFormat))
        return false;
    const QObject *source = event->source();
    // inherits matches by class name and accepts subclasses too.
    return !source || source->inherits(className);
}

} // namespace ZylCartoDragRules
