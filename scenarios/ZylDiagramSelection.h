#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What a scenario diagram has highlighted, for the selection diagram: the
// texts of the situations ("sd"), feared events ("er") and consequence codes
// ("cs"), and per highlighted group its scenario numbers.
struct ZylDiagramSelection
{
    QMap<QString, QStringList> lists;
    QList<QStringList> groups;
};
