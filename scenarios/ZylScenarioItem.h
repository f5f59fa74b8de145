#ifndef ZYLSCENARIOITEM_H
#define ZYLSCENARIOITEM_H

#include "ZylExtendedItem.h"

#include <QStringList>

// Cell of the scenario grid: the base cell plus the row's incoherence flag
// and the counts of the sheets linked to the row's scenario.
class ZylScenarioItem : public ZylExtendedItem
{
public:
    enum Role { IncoherentRole = 1013, RiskSheetCountRole = 1014, SafetySheetCountRole = 1015 };

    explicit ZylScenarioItem(const QString &text = QString());

    QVariant data(int role) const override;
    void setData(int role, const QVariant &value) override;

    // The sheet marker block the page appended to this cell's text, if any.
    // Kept apart from the text so that a user text holding "***" survives.
    QString markerBlock() const { return m_markerBlock; }
    void setMarkerBlock(const QString &block) { m_markerBlock = block; }
    // The text without the block the page appended.
    static QString userText(const QTableWidgetItem *item);
    // The one place that writes the block: the user's text, then
    // "***" + entries joined by " | " + "***" when there are entries. Only the
    // block appended before is replaced; the cell is written only when it changes.
    void setSheetEntries(const QStringList &entries);
    // This cell made a copy of blank again, without a change notice.
    void resetTo(const ZylScenarioItem &blank);

private:
    QString m_markerBlock;
    bool m_incoherent = true;
    int m_riskSheetCount = 0;
    int m_safetySheetCount = 0;
    bool m_formatted = false; // a border or note role was ever set
};

#endif
