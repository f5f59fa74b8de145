#pragma once

#include "ZylGestionFichesDelegate.h"

// Delegate of the risk-reduction management grid (and of its overlay and printed copy).
class ZylFicheRisquesDelegate : public ZylGestionFichesDelegate
{
    Q_OBJECT
public:
    explicit ZylFicheRisquesDelegate(QTableWidget *grid, QObject *parent = nullptr);
};
