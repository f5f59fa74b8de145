#ifndef ZYLSCENARIODRAGDROPCOMMAND_H
#define ZYLSCENARIODRAGDROPCOMMAND_H

#include "DragDropCommand.h"

#include <QPointer>

class ZylScenarioSpreadSheet;
class ZylScenarioTable;

// Drop of scenario cells; both ways, the rows of the source and of the target
// are derived and checked again and the markers rebuilt.
class ZylScenarioDragDropCommand : public DragDropCommand
{
public:
    ZylScenarioDragDropCommand(ZylScenarioTable *grid, ZylScenarioSpreadSheet *page, const QMimeData &mimeData,
                               int row, int col);
    ~ZylScenarioDragDropCommand() override;

    void undo() override;
    void redo() override;

private:
    void refresh();

    QPointer<ZylScenarioSpreadSheet> m_page;
};

#endif
