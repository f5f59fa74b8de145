#pragma once

#include "ZylResultSpreadSheet.h"

class QAction;
class ZylCartoMainTable;

// The map of results: the stored map of the current analysis redrawn read-only,
// each situation of type "1" showing the largest risk (gravity x likelihood)
// of its scenarios on the colour of that risk's class, initial or residual,
// with the situations of each class counted in the header band. The page
// reads the store at every rebuild and never writes; a map past the largest
// one (ZylCartoExtent) is refused with a message.
class ZylCartoResultsSpreadsheet : public ZylResultSpreadSheet
{
    Q_OBJECT

public:
    enum TypeData { Initial = 1, Residual = 2 };
    Q_ENUM(TypeData)

    explicit ZylCartoResultsSpreadsheet(QWidget *parent = nullptr);

    ZylCartoMainTable *cartoTable() const { return m_grid; }

protected slots:
    void exportationSlot(QString type) override;

public slots:
    void populateFromBdd(ZylCartoResultsSpreadsheet::TypeData typeOfRes);
    void resultByInitSlot();
    void resultByResSlot();

protected:
    void createActions() override;
    void createMenus() override;
    // Says why the page stays empty; a window that does not wait, so that tests take it instead.
    virtual void showRefusal(const QString &text);

private:
    void emptyGrid();
    void refuseOversizedMap(int idAnalyse, qint64 rows, qint64 columns);

    ZylCartoMainTable *m_grid = nullptr;
    QAction *m_initialAction = nullptr;
    QAction *m_residualAction = nullptr;
};
