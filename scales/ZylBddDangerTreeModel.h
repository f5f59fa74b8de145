#pragma once

#include "ZylBddTreeModel.h"

// Model of the reference base of dangers (generic, specific, events), dragged into the map's danger band.
class ZylBddDangerTreeModel : public ZylBddTreeModel
{
    Q_OBJECT
public:
    explicit ZylBddDangerTreeModel(QObject *parent = nullptr);
};
