#pragma once

#include "ZylBddIndexStore.h"
#include "ZylScaleTableModel.h"

// Shared behaviour of the danger and system index models: the grid
// [id, name, code] of the current analysis, codes made unique before every
// save and export, so the scenarios can tell the rows apart. Rows are held
// with their revisions: a save writes only the codes its user changed and
// asks before writing over another session's change of the same rows.
class ZylIndexModel : public ZylScaleTableModel
{
    Q_OBJECT

public:
    ~ZylIndexModel() override;

    Q_INVOKABLE QStringList indexList() const;
    // Gives every code that an earlier row already holds a suffix " (id: XXXXX)",
    // through the undo stack; afterwards no two codes are equal.
    void makeIndexesUnique();

protected:
    ZylIndexModel(const ZylBddIndexStore::Side &side, const QString &page, int exportType, QObject *parent);
    void populate() override;
    ZylBddRevisedSave::Outcome writeChanges(ZylBddRevisedRows &rows, bool keepMine,
                                            ZylBddRevisedSave::Conflicts *clashed) override;
    QString rowLabel(int row) const override;

private:
    const ZylBddIndexStore::Side &side;
};
