#pragma once

#include "ZylNotAvailablePage.h"

// Placeholder until the scales and reference bases is built: a page that only says it is not yet available.
class ZylBddDangerTreeSheet : public ZylNotAvailablePage
{
    Q_OBJECT

public:
    explicit ZylBddDangerTreeSheet(QWidget *parent = nullptr);
};
