#pragma once

#include "ZylBddTreeView.h"

// View of the reference base of titles of risk-control actions, dragged into the scenario table's treatment and action columns.
class ZylBddintituleActionTreeView : public ZylBddTreeView
{
    Q_OBJECT
public:
    explicit ZylBddintituleActionTreeView(QWidget *parent = nullptr);
};
