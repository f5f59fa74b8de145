#ifndef ZYLSCENARIOCUTCOMMAND_H
#define ZYLSCENARIOCUTCOMMAND_H

#include "CutCommand.h"

#include <QPointer>

class ZylScenarioSpreadSheet;
class ZylScenarioTable;

// Cut of scenario cells; both ways, the touched rows are derived and checked
// again and the sheet markers rebuilt.
class ZylScenarioCutCommand : public CutCommand
{
public:
    ZylScenarioCutCommand(ZylScenarioTable *grid, ZylScenarioSpreadSheet *page);
    ~ZylScenarioCutCommand() override;

    void undo() override;
    void redo() override;

private:
    QPointer<ZylScenarioSpreadSheet> m_page;
};

#endif
