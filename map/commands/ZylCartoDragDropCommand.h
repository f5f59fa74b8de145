#pragma once

#include "DragDropCommand.h"

class ZylCartoSpreadsheet;

// A block of map cells moved or pasted by a drop. The scenarios keep their
// cell; the page recounts what each cell shows after each way.
class ZylCartoDragDropCommand : public DragDropCommand
{
public:
    ZylCartoDragDropCommand(ZylBaseTableWidget *grid, ZylCartoSpreadsheet *page, const QMimeData &dropped, int row,
                            int column);

    void undo() override;
    void redo() override;

private:
    ZylCartoSpreadsheet *m_page;
};
