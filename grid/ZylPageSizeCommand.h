#ifndef ZYLPAGESIZECOMMAND_H
#define ZYLPAGESIZECOMMAND_H

#include "ChangeSetSizeToViewPort.h"
#include "ZylSpreadSheet.h"

// A zoom or fit of a page. Its undo and redo resize sections with the page's
// header tracking off, so that the 100 % sizes never take zoomed sizes, and
// tell the page which zoom the sections then show.
class ZylPageSizeCommand : public ChangeSetSizeToViewPort
{
public:
    ZylPageSizeCommand(ZylSpreadSheet *page, ZylBaseTableWidget *table, const QList<int> &oldWidths,
                       const QList<int> &oldHeights, const QList<int> &newWidths, const QList<int> &newHeights,
                       const ZylSpreadSheet::Zoom &oldZoom, const ZylSpreadSheet::Zoom &newZoom);

    void undo() override;
    void redo() override;

private:
    ZylSpreadSheet *m_page;
    ZylSpreadSheet::Zoom m_oldZoom;
    ZylSpreadSheet::Zoom m_newZoom;
};

#endif // ZYLPAGESIZECOMMAND_H
