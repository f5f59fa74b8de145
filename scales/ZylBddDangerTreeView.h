#pragma once

#include "ZylBddTreeView.h"

// View of the reference base of dangers (generic, specific, events), dragged into the map's danger band.
class ZylBddDangerTreeView : public ZylBddTreeView
{
    Q_OBJECT
public:
    explicit ZylBddDangerTreeView(QWidget *parent = nullptr);
};
