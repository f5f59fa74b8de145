#pragma once

#include "ZylBddTreeSheet.h"

// The page of the reference base of feared events, dragged into the scenario table's cause and event columns.
class ZylBddEvtRedouteTreeSheet : public ZylBddTreeSheet
{
    Q_OBJECT
public:
    explicit ZylBddEvtRedouteTreeSheet(QWidget *parent = nullptr);
};
