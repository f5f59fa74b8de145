#pragma once

#include "ZylBddTreeSheet.h"

// The page of the reference base of titles of risk-control actions, dragged into the scenario table's treatment and action columns.
class ZylBddintituleActionTreeSheet : public ZylBddTreeSheet
{
    Q_OBJECT
public:
    explicit ZylBddintituleActionTreeSheet(QWidget *parent = nullptr);
};
