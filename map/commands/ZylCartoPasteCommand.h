#pragma once

#include "PasteCommand.h"

// Paste on the map: the pasted cells (and, on undo, the cells put back) are
// new items, so their scenario counts are read again from the ties.
class ZylCartoPasteCommand : public PasteCommand
{
public:
    explicit ZylCartoPasteCommand(ZylBaseTableWidget *table);

    void undo() override;
    void redo() override;

private:
    void recount();

    int m_analyse;
};
