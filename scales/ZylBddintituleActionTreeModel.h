#pragma once

#include "ZylBddTreeModel.h"

// Model of the reference base of titles of risk-control actions, dragged into the scenario table's treatment and action columns.
class ZylBddintituleActionTreeModel : public ZylBddTreeModel
{
    Q_OBJECT
public:
    explicit ZylBddintituleActionTreeModel(QObject *parent = nullptr);
};
