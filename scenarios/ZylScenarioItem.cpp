#include "ZylScenarioItem.h"

ZylScenarioItem::ZylScenarioItem(const QString &text)
    : ZylExtendedItem(text)
{
}

QVariant ZylScenarioItem::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        if (!m_markerBlock.isEmpty())
            return ZylExtendedItem::data(Qt::DisplayRole).toString() + m_markerBlock;
        return ZylExtendedItem::data(Qt::DisplayRole);
    case IncoherentRole: return m_incoherent;
    case RiskSheetCountRole: return m_riskSheetCount;
    case SafetySheetCountRole: return m_safetySheetCount;
    default: return ZylExtendedItem::data(role);
    }
}

// The three roles shadow the base's page integer and fill colour; like those,
// storing them notifies no view: the page repaints once it has set a batch.
void ZylScenarioItem::setData(int role, const QVariant &value)
{
    switch (role) {
    case IncoherentRole: m_incoherent = value.toBool(); break;
    case RiskSheetCountRole: m_riskSheetCount = value.toInt(); break;
    case SafetySheetCountRole: m_safetySheetCount = value.toInt(); break;
    default:
        // Borders and notes: a reset then has them to put back.
        if (isOwnRole(role))
            m_formatted = true;
        ZylExtendedItem::setData(role, value);
        break;
    }
}

QString ZylScenarioItem::userText(const QTableWidgetItem *item)
{
    return item ? item->data(Qt::EditRole).toString() : QString();
}

// The stored text does not change: no view hears of it, the page repaints.
void ZylScenarioItem::setSheetEntries(const QStringList &entries)
{
    m_markerBlock = entries.isEmpty()
                        ? QString()
                        : QStringLiteral("***") + entries.join(QStringLiteral(" | ")) + QStringLiteral("***");
}

void ZylScenarioItem::resetTo(const ZylScenarioItem &blank)
{
    QTableWidgetItem::operator=(blank); // the values of the standard roles and the flags
    if (m_formatted || blank.m_formatted) {
        for (int role = BorderWidthRole; role < IncoherentRole; ++role)
            ZylExtendedItem::setData(role, blank.ZylExtendedItem::data(role));
        m_formatted = blank.m_formatted;
    }
    m_markerBlock = blank.m_markerBlock;
    m_incoherent = blank.m_incoherent;
    m_riskSheetCount = blank.m_riskSheetCount;
    m_safetySheetCount = blank.m_safetySheetCount;
    m_riskSheets = blank.m_riskSheets;
    m_safetySheets = blank.m_safetySheets;
}
