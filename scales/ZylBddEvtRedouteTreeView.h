#pragma once

#include "ZylBddTreeView.h"

// View of the reference base of feared events, dragged into the scenario table's cause and event columns.
class ZylBddEvtRedouteTreeView : public ZylBddTreeView
{
    Q_OBJECT
public:
    explicit ZylBddEvtRedouteTreeView(QWidget *parent = nullptr);
};
