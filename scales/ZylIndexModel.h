#pragma once

#include "ZylScaleTableModel.h"

// Shared behaviour of the danger and system index models: the grid
// [id, name, code] of the current analysis, codes made unique before every
// save and export, so the scenarios can tell the rows apart.
class ZylIndexModel : public ZylScaleTableModel
{
    Q_OBJECT

public:
    ~ZylIndexModel() override;

    Q_INVOKABLE QStringList indexList() const;
    // Gives every code that an earlier row already holds a suffix " (id: XXXXX)",
    // through the undo stack; afterwards no two codes are equal.
    void makeIndexesUnique();

public slots:
    bool saveToBdd() override;

protected:
    ZylIndexModel(Loader loader, Saver saver, int exportType, QObject *parent);

private:
    Saver indexSaver;
};
