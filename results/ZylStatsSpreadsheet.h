#pragma once

#include "ZylExtendedItem.h"
#include "ZylResultSpreadSheet.h"

#include <QStringList>

class QAction;
class ZylResultsEngine;
class ZylStatsResultDelegate;

// The complementary statistics of the last compute, per generic danger or per
// system: the synthesis table (average, smallest and largest risks, initial and
// residual) and the intermediate table (scenarios per gravity, likelihood and
// class, with totals and percentages). Read-only; never writes to the store.
class ZylStatsSpreadsheet : public ZylResultSpreadSheet
{
    Q_OBJECT

public:
    enum Kind { Danger = 1, Systeme = 2 };

    explicit ZylStatsSpreadsheet(QWidget *parent = nullptr);

    // The fill of a synthesis table from given categories (code k named names[k]).
    void fillSynthese(Kind kind, const QStringList &codes, const QStringList &names);
    // The fill of an intermediate table from given categories; initial or residual series.
    void fillHistogram(Kind kind, const QStringList &codes, bool residual);

public slots:
    void populateStatsDanger();
    void populateStatsFct();
    void populateStatsDangerRisqueInit();
    void populateStatsDangerRisqueResid();
    void populateStatsFctRisqueInit();
    void populateStatsFctRisqueResid();

protected slots:
    void exportationSlot(QString type) override;

protected:
    void createActions() override;
    void createMenus() override;

private:
    void initSyntheseTable(int kind);
    void initHistogramTable(int kind);
    void setHeader(int row, int column, const QString &text);
    // Data cells are written with the model quiet, then announced once.
    void setText(int row, int column, const QString &text);
    // The table's row count for a fill: headers, then the rows every fill writes whole.
    void setDataRowCount(int rows);
    void beginFill();
    void endFill();
    // Used codes (and names) of the current analysis, from one read of each list.
    static void usedCategories(Kind kind, QStringList &codes, QStringList *names);

    ZylStatsResultDelegate *m_delegate = nullptr;
    bool m_modelWasBlocked = false;
    // What every new cell of a table starts as.
    const ZylExtendedItem m_emptyCell;
    QAction *m_syntheseDangerAction = nullptr;
    QAction *m_syntheseFctAction = nullptr;
    QAction *m_dangerInitAction = nullptr;
    QAction *m_dangerResidAction = nullptr;
    QAction *m_fctInitAction = nullptr;
    QAction *m_fctResidAction = nullptr;
};
