#pragma once

#include "ZylBddTreeSheet.h"

// The page of the reference base of dangers (generic, specific, events), dragged into the map's danger band.
class ZylBddDangerTreeSheet : public ZylBddTreeSheet
{
    Q_OBJECT
public:
    explicit ZylBddDangerTreeSheet(QWidget *parent = nullptr);
};
