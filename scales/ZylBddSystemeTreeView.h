#pragma once

#include "ZylBddTreeView.h"

// View of the reference base of functions, phases and systems with their sub-systems, dragged into the map's system band.
class ZylBddSystemeTreeView : public ZylBddTreeView
{
    Q_OBJECT
public:
    explicit ZylBddSystemeTreeView(QWidget *parent = nullptr);
};
