#ifndef ZYLSCENARIOPASTECOMMAND_H
#define ZYLSCENARIOPASTECOMMAND_H

#include "PasteCommand.h"

#include <QPointer>
#include <QRect>

class ZylScenarioSpreadSheet;
class ZylScenarioTable;

// Paste into the scenario grid; both ways, the touched rows are derived and
// checked again (a pasted Gi, Ci or Cr never stands) and the markers rebuilt.
class ZylScenarioPasteCommand : public PasteCommand
{
public:
    ZylScenarioPasteCommand(ZylScenarioTable *grid, ZylScenarioSpreadSheet *page);
    ~ZylScenarioPasteCommand() override;

    void undo() override;
    void redo() override;

private:
    QPointer<ZylScenarioSpreadSheet> m_page;
};

#endif
