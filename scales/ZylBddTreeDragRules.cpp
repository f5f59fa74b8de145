/*
 * Decides from a drag's formats and the class of its source whether a tree refuses it. The danger
 * and system bases accept whatever is not listed against them, while the two other bases refuse
 * whatever is not their own format or a scenario cell; an unknown format therefore passes the
 * first two and fails the others.
 */
#include "ZylBddTreeDragRules.h"

#include <QMimeData>
#include <QObject>
#include <cstring>

namespace {

bool has(const QMimeData *data, const char *format)
{
    return data->hasFormat(QString::fromLatin1(format));
}

bool isCellDragFrom(const QMimeData *data, const QObject *source, const char *className)
{
    // The class name must match exactly, so a source of a derived class with its own meta-object
    // does not count.
    return has(data, "cell") && source && std::strcmp(source->metaObject()->className(), className) == 0;
}

} // namespace

namespace ZylBddTreeDragRules {

bool refuses(ZylPageHost::TreeBase base, const QMimeData *data, const QObject *source)
{
    if (!data)
        return true;
    switch (base) {
    case ZylPageHost::DangerBase:
        // Cells of the map's system band are no dangers.
        return has(data, "bdd-systeme") || has(data, "cartosd-systeme")
               || isCellDragFrom(data, source, "ZylCartoTopRightTable");
    case ZylPageHost::SystemeBase:
        return has(data, "bdd-danger") || has(data, "cartosd-danger")
               || isCellDragFrom(data, source, "ZylCartoBottomLeftTable");
    case ZylPageHost::EvtRedouteBase:
        return !has(data, "bdd-evt-redoute") && !isCellDragFrom(data, source, "ZylScenarioTable");
    case ZylPageHost::IntituleActionBase:
        // Leaves the switch for the last return, which also answers for a value outside the
        // enumeration.
        break;
    }
    return !has(data, "bdd-intitule-action") && !isCellDragFrom(data, source, "ZylScenarioTable");
}

} // namespace ZylBddTreeDragRules
