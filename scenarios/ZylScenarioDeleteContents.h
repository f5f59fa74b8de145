#ifndef ZYLSCENARIODELETECONTENTS_H
#define ZYLSCENARIODELETECONTENTS_H

#include "DeleteContents.h"

#include <QPointer>

class ZylScenarioSpreadSheet;
class ZylScenarioTable;

// Clearing of scenario cells with the Del key; both ways, the touched rows
// are derived and checked again, as after a cut.
class ZylScenarioDeleteContents : public DeleteContents
{
public:
    ZylScenarioDeleteContents(ZylScenarioTable *grid, ZylScenarioSpreadSheet *page);
    ~ZylScenarioDeleteContents() override;

    void undo() override;
    void redo() override;

private:
    QPointer<ZylScenarioSpreadSheet> m_page;
};

#endif
