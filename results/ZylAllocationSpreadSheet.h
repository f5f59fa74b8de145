#pragma once

#include "ZylAllocationComputation.h"
#include "ZylBddAllocationInputs.h"
#include "ZylResultSpreadSheet.h"

#include <QList>
#include <QMap>

class ZylAllocationDelegate;

// The safety-allocation sheet: per gravity class, the target p0 spread over
// the systems by their scenarios of that class and blended with the systems'
// weights through the complexity percentage. A dialog raised over the QML
// page, recomputed at each show and after each edit.
//
// The sheet belongs to the analysis it was built for. When another analysis
// becomes current or the system list changes, it first saves its inputs to
// its own analysis (when that still exists), then rebuilds from the current
// one. It writes its inputs only in saveToBdd() (the window's close path),
// its destructor and that rebuild; only the values its user changed, and
// none over another session's change of the same value: saveToBdd() asks,
// the others write nothing and say so.
class ZylAllocationSpreadSheet : public ZylResultSpreadSheet
{
    Q_OBJECT

public:
    explicit ZylAllocationSpreadSheet(QWidget *parent = nullptr);
    ~ZylAllocationSpreadSheet() override;

    // The five weighted allocations of a system (classes 5 down to 1) as last
    // shown; empty for a code that is not a system or before the first compute.
    QList<float> getAllocations(QString code) const;

    // The analysis the grid was built for, -1 when none.
    int analyseId() const { return m_analyseId; }
    int systemCount() const { return m_systemes.size(); }

signals:
    void allocationRecomputeSignal();

protected slots:
    void closeRequired() override;
    void exportationSlot(QString type) override;

public slots:
    void populate();
    void compute();
    void cellDataChangedSlot(int row, int column, QString &oldText, QString &newText) override;
    // Writes the inputs to the sheet's own analysis; true when there was nothing to write.
    bool saveToBdd() override;

protected:
    void createActions() override;
    void createMenus() override;
    // Escape closes the window, as its back button does; a cell being
    // edited takes its own Escape first.
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Saved { Done, Cancelled, OthersKept, Failed };
    // mayAsk: the user started the save and may be asked about another
    // session's change; otherwise nothing is written over it.
    Saved saveChanges(bool mayAsk);
    QString pageName() const;
    // What another session changed, as stored now, of what the sheet changed
    // too since it read the inputs (`mine` the sheet's): named as the sheet
    // shows it, in its order.
    QStringList clashNames(const ZylAllocationInputs &mine) const;
    void followCurrentAnalyse();
    void buildLayout();
    void setText(int row, int column, const QString &text);
    QString text(int row, int column) const;
    // The inputs as the cells hold them; a cell that is not a number of its
    // kind reads 0 (compute) or keeps the value read from the store (save).
    ZylAllocationComputation::Input computationInput() const;
    ZylAllocationInputs inputsToSave() const;
    void writeResult(const ZylAllocationComputation::Result &result);

    ZylAllocationDelegate *m_delegate = nullptr;
    int m_analyseId = -1;
    QVector<ZylAllocationSysteme> m_systemes;
    // The inputs as read from the store, for the cells the user did not change.
    ZylAllocationInputs m_stored;
    // The system rows as read or last written, with their revisions.
    ZylBddRevisedRows m_held = ZylBddAllocationInputs::heldSystemes();
    QMap<QString, QList<float>> m_allocations;
};
