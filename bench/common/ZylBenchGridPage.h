#ifndef ZYLBENCHGRIDPAGE_H
#define ZYLBENCHGRIDPAGE_H

#include "ZylSpreadSheet.h"

class ZylBaseTableWidget;

// The grid framework's plain page: the spreadsheet's actions, menus and tool
// bar over one table whose cells paint as the pages' do (text, borders, note
// marker). What a page of the program costs beyond it is its own.
class ZylBenchGridPage : public ZylSpreadSheet
{
public:
    ZylBenchGridPage();
    ZylBaseTableWidget *grid() const;
};

#endif
