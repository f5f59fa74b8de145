#pragma once

#include <QDialog>

// Base of the scenario-link dialogs of the map until they are built: says
// that they are not yet available. Deleted when closed.
class ZylCartoNotAvailableDialog : public QDialog
{
    Q_OBJECT
public:
    ZylCartoNotAvailableDialog(int column, int row, QWidget *mapPage);

    int mapColumn() const { return m_column; }
    int mapRow() const { return m_row; }

public slots:
    virtual void populateFromBdd();

private:
    int m_column;
    int m_row;
};
