#pragma once

#include "ZylBddTreeSheet.h"

// The page of the reference base of functions, phases and systems with their sub-systems, dragged into the map's system band.
class ZylBddSystemeTreeSheet : public ZylBddTreeSheet
{
    Q_OBJECT
public:
    explicit ZylBddSystemeTreeSheet(QWidget *parent = nullptr);
};
