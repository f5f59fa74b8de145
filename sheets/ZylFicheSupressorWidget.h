#ifndef ZYLFICHESUPRESSORWIDGET_H
#define ZYLFICHESUPRESSORWIDGET_H

#include "ZylFicheWidget.h"

// Lists the sheets of one kind linked to the scenario row; a double-click on
// one removes its link once the user confirms.
class ZylFicheSupressorWidget : public ZylFicheWidget
{
    Q_OBJECT
public:
    ZylFicheSupressorWidget(ZylBaseTableWidget *table, int column, int row, int kind, QWidget *parent);

    void populate() override;

public slots:
    void cellDoubleClickedSlot(int row, int column) override;
};

#endif
