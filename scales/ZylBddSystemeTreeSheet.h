#pragma once

#include "ZylNotAvailablePage.h"

// Placeholder until the scales and reference bases is built: a page that only says it is not yet available.
class ZylBddSystemeTreeSheet : public ZylNotAvailablePage
{
    Q_OBJECT

public:
    explicit ZylBddSystemeTreeSheet(QWidget *parent = nullptr);
};
