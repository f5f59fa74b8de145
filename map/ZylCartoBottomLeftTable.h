/*
 * Extends ZylFrozenTable with the pane for the map's leftmost columns, replacing its geometry,
 * section-resize, menu and drop handling.
 */
#pragma once

#include "ZylFrozenTable.h"

class QMenu;

// The row band of the map (columns 0-2): scrolls vertically with the grid.
class ZylCartoBottomLeftTable : public ZylFrozenTable
{
    Q_OBJECT
public:
    explicit ZylCartoBottomLeftTable(QWidget *parent = nullptr);
    ~ZylCartoBottomLeftTable() override;

    void updateFrozenTableGeometry() override;
    QMenu *contextMenu() const { return m_menu; }

signals:
    // This signal and the next carry no cells, so a receiver has to find out by itself which ones
    // are meant.
    void fusionSignal();
    void defusionSignal();

public slots:
    void updateSectionWidth(int logicalIndex, int oldSize, int newSize) override;
    void updateSectionHeight(int logicalIndex, int oldSize, int newSize) override;
    void customMenuRequested(QPoint pos) override;

protected:
    void dropEvent(QDropEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;

private:
    QMenu *m_menu;
};
