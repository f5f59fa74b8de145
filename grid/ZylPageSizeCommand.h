#ifndef ZYLPAGESIZECOMMAND_H
#define ZYLPAGESIZECOMMAND_H

#include "ChangeSetSizeToViewPort.h"

class ZylSpreadSheet;

// A zoom or fit of a page. Its undo and redo resize sections with the page's
// header tracking off, so that the 100 % sizes never take zoomed sizes.
class ZylPageSizeCommand : public ChangeSetSizeToViewPort
{
public:
    ZylPageSizeCommand(ZylSpreadSheet *page, ZylBaseTableWidget *table, const QList<int> &oldWidths,
                       const QList<int> &oldHeights, const QList<int> &newWidths, const QList<int> &newHeights);

    void undo() override;
    void redo() override;

private:
    ZylSpreadSheet *m_page;
};

#endif // ZYLPAGESIZECOMMAND_H
