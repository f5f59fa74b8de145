#pragma once

#include "ZylBddCartoCellTies.h"

#include <QDialog>
#include <QHash>
#include <QSet>
#include <QPointer>

class QVBoxLayout;
class ZylBaseTableWidget;
class ZylCartoSpreadsheet;

// What the three scenario-link dialogs of the map share: the map cell they
// work on, the seven-column scenario table (id hidden), the row texts and
// the map page, whose danger and system index lists are rebuilt first.
// The cell is known to the store by its lines, as the page read them:
// another session's insertions and deletions since move it along.
// Deleted when closed.
class ZylCartoScenarioDialog : public QDialog
{
    Q_OBJECT
public:
    int mapColumn() const { return column; }
    int mapRow() const { return row; }
    ZylBaseTableWidget *scenarioTable() const { return tableWidget; }

public slots:
    virtual void populateFromBdd() = 0;

protected:
    ZylCartoScenarioDialog(int column, int row, QWidget *mapPage, QWidget *parent);

    // Fills the table with one row per scenario; a non-empty background
    // colours every cell of its row.
    void fill(const QVector<ZylCartoTiedScenario> &scenarios, const QStringList &backgrounds = QStringList());
    // Warning to the user; tests take it instead.
    virtual void showFailure(const QString &text);
    // Says why a read of the cell's scenarios gave nothing (failure: when
    // it failed); true when it read them.
    bool tellRead(ZylBddCartoCellTies::Outcome outcome, const QString &failure);
    // Says why a write on the cell did nothing (failure: when it failed),
    // and closes when the cell is gone; true when it wrote.
    bool tellWritten(ZylBddCartoCellTies::Outcome outcome, const QString &failure);
    // Fills the table with the scenarios tied to the cell.
    void listTied();

    int column;
    int row;
    ZylCartoCellLines cell;
    // The cell as the page showed it when the dialog opened.
    QString cellName;
    ZylBaseTableWidget *tableWidget = nullptr;
    QVector<QStringList> rowTexts;
    QPointer<ZylCartoSpreadsheet> cartoPage;
    QVBoxLayout *layout = nullptr;

private:
    QString cellGoneText() const;
    // The page stored lines under new ids: the cell's among them.
    void followLines(const QHash<qint64, qint64> &rows, const QHash<qint64, qint64> &columns);
    void learnRemoved(const QSet<qint64> &rows, const QSet<qint64> &columns);

    // The page's own save removed the cell's row or column.
    bool removedHere = false;
};
