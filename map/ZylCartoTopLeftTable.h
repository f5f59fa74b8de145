/*
 * Declares a frozen pane whose resize slots both end in its geometry override, and whose drop
 * handler adds a step after the base class's own.
 */
#pragma once

#include "ZylFrozenTable.h"

// The corner of the map (rows 0-2 x columns 0-2): never scrolls.
class ZylCartoTopLeftTable : public ZylFrozenTable
{
    Q_OBJECT
public:
    explicit ZylCartoTopLeftTable(QWidget *parent = nullptr);
    ~ZylCartoTopLeftTable() override;

    void updateFrozenTableGeometry() override;

public slots:
    void updateSectionWidth(int logicalIndex, int oldSize, int newSize) override;
    void updateSectionHeight(int logicalIndex, int oldSize, int newSize) override;

protected:
    void dropEvent(QDropEvent *event) override;
};
