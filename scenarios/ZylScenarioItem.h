#ifndef ZYLSCENARIOITEM_H
#define ZYLSCENARIOITEM_H

#include "ZylExtendedItem.h"

#include <QStringList>
#include <QVector>

// Cell of the scenario grid: the base cell plus the row's incoherence flag
// and the counts of the sheets linked to the row's scenario.
//
// The cell holds the user's text and, apart from it, the sheet marker block
// of its row: the display role joins them, the edit role is the user's text
// alone. Commands, undo and saves write and read the edit role only, so the
// block never becomes text of the user's.
class ZylScenarioItem : public ZylExtendedItem
{
public:
    enum Role { IncoherentRole = 1013, RiskSheetCountRole = 1014, SafetySheetCountRole = 1015 };

    explicit ZylScenarioItem(const QString &text = QString());

    QVariant data(int role) const override;
    void setData(int role, const QVariant &value) override;

    // The sheet marker block shown after the user's text, if any.
    QString markerBlock() const { return m_markerBlock; }
    // The user's text: the edit role, without the block.
    static QString userText(const QTableWidgetItem *item);
    // The one place that sets the block: "***" + entries joined by " | " +
    // "***", or none without entries. The user's text is not touched.
    void setSheetEntries(const QStringList &entries);
    // The sheet entries of a kind (0: risk-reduction, 1: safety-parameter)
    // the row was last shown linked to, by id: what a deletion may take.
    QVector<int> sheets(int kind) const { return kind == 0 ? m_riskSheets : m_safetySheets; }
    void setSheets(int kind, const QVector<int> &sheets) { (kind == 0 ? m_riskSheets : m_safetySheets) = sheets; }
    // This cell made a copy of blank again, without a change notice.
    void resetTo(const ZylScenarioItem &blank);

private:
    QString m_markerBlock;
    bool m_incoherent = true;
    int m_riskSheetCount = 0;
    int m_safetySheetCount = 0;
    QVector<int> m_riskSheets;
    QVector<int> m_safetySheets;
    bool m_formatted = false; // a border or note role was ever set
};

#endif
