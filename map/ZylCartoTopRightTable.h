/*
 * Declares the pane that repeats the top rows of the map and follows the section sizes of its
 * source grid.
 */
#pragma once

#include "ZylFrozenTable.h"

class QMenu;

// The column band of the map (rows 0-2): scrolls horizontally with the grid.
class ZylCartoTopRightTable : public ZylFrozenTable
{
    Q_OBJECT
public:
    explicit ZylCartoTopRightTable(QWidget *parent = nullptr);
    ~ZylCartoTopRightTable() override;

    void updateFrozenTableGeometry() override;
    // The menu is the one the constructor made, the same that customMenuRequested pops up, so
    // actions reached through this pointer act on it.
    QMenu *contextMenu() const { return m_menu; }

signals:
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
