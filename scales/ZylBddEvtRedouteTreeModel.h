#pragma once

#include "ZylBddTreeModel.h"

// Model of the reference base of feared events, dragged into the scenario table's cause and event columns.
class ZylBddEvtRedouteTreeModel : public ZylBddTreeModel
{
    Q_OBJECT
public:
    explicit ZylBddEvtRedouteTreeModel(QObject *parent = nullptr);
};
