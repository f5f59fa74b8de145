#pragma once

#include "ZylBddTreeModel.h"

// Model of the reference base of functions, phases and systems with their sub-systems, dragged into the map's system band.
class ZylBddSystemeTreeModel : public ZylBddTreeModel
{
    Q_OBJECT
public:
    explicit ZylBddSystemeTreeModel(QObject *parent = nullptr);
};
