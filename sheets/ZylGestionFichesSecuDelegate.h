#pragma once

#include "ZylGestionFichesDelegate.h"

// Delegate of the safety-parameter management grid (and of its overlay and printed copy).
class ZylGestionFichesSecuDelegate : public ZylGestionFichesDelegate
{
    Q_OBJECT
public:
    explicit ZylGestionFichesSecuDelegate(QTableWidget *grid, QObject *parent = nullptr);
};
