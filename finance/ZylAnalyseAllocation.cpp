/*
 * Feeds the allocation page from the safety-allocation sheet, which is looked up through the
 * results engine host at each call rather than stored. Values leave the sheet as floats, become
 * short texts for the table, and those same texts are parsed back to make the bar chart, so table
 * and bars agree. With no host or no sheet, the value list is empty and the chart has labels but
 * no data.
 */
#include "ZylAnalyseAllocation.h"

#include "ZylAllocationSpreadSheet.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylResultsEngineHost.h"

namespace {
const int indexCodeColumn = 2;
}

ZylAnalyseAllocation::ZylAnalyseAllocation(QObject *parent)
    : QObject(parent)
{
    // Every recomputation of the sheet (after a cell edit) reaches the page.
    if (ZylAllocationSpreadSheet *allocations = sheet())
        connect(allocations, &ZylAllocationSpreadSheet::allocationRecomputeSignal, this,
                &ZylAnalyseAllocation::allocationRecomputeSignal);
}

ZylAllocationSpreadSheet *ZylAnalyseAllocation::sheet()
{
    ZylResultsEngineHost *host = ZylResultsEngineHost::instance();
    return host ? host->safetyAllocationSheet() : nullptr;
}

QVariantList ZylAnalyseAllocation::texts(const QList<float> &values)
{
    QVariantList out;
    for (float value : values)
        out << QString::number(double(value), 'e', 2);
    return out;
}

QVariantMap ZylAnalyseAllocation::barChart(const QVariantList &texts)
{
    QVariantList data;
    // Parsing the text keeps its rounding: 0.022749 is shown as 2.27e-02 and drawn as 0.0227.
    for (const QVariant &text : texts)
        data << text.toString().toFloat();
    const QVariantMap dataset = {{QStringLiteral("highlightFillColor"), QStringLiteral("rgba(0,99,198,0.4)")},
                                 {QStringLiteral("strokeColor"), QStringLiteral("rgba(180,180,180,1)")},
                                 {QStringLiteral("fillColor"), QStringLiteral("rgba(0,99,198,0.2)")},
                                 {QStringLiteral("data"), data}};
    // The labels are fixed, so the values must come with class 5 first for each bar to stand over
    // its own class.
    return {{QStringLiteral("labels"), QVariantList{"G5", "G4", "G3", "G2", "G1"}},
            {QStringLiteral("datasets"), QVariantList{dataset}}};
}

QVariantList ZylAnalyseAllocation::getAllocationPijPrime(QString index)
{
    ZylAllocationSpreadSheet *allocations = sheet();
    return allocations ? texts(allocations->getAllocations(index)) : QVariantList();
}

QVariantList ZylAnalyseAllocation::getCurrentSystemes()
{
    QVariantList codes;
    // A row too short to hold the code still adds an empty string, which keeps one entry per row.
    for (const ZylGridRow &row : ZylBddIndexSystemeManager::getIndexSysteme())
        codes << (row.size() > indexCodeColumn ? row.at(indexCodeColumn).value().toString() : QString());
    return codes;
}

// The bars carry the three significant digits that the table shows.
QVariantMap ZylAnalyseAllocation::getBarChart(QString index)
{
    return barChart(getAllocationPijPrime(index));
}
