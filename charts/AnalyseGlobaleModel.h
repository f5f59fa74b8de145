/*
 * Gives the QML pages of the global analysis their chart and table data through read-only
 * properties, each backed by a const getter. Properties whose name ends in Chart return a map, the
 * others a list that fills a legend or a table. No property declares a NOTIFY signal, so a QML
 * binding does not refresh by itself when results change: the page has to read the property again.
 * The two private helpers are static, so they work without any state of the instance.
 */
#pragma once

#include "ZylResultsManagerInterface.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// A forward declaration is enough because the header only returns the engine by reference. A
// source file that reads the engine's fields must include ZylResultsEngine.h itself.
class ZylResultsEngine;

// Chart data of the global analysis (QML singleton "ZylAnalyseGlobaleModel").
// Nothing is kept: every property is rebuilt at each read, the acceptability
// ones and the situations per highest class from the database, the others
// from the window's results engine.
class AnalyseGlobaleModel : public ZylResultsManagerInterface
{
    Q_OBJECT
    Q_PROPERTY(QVariantList formattedResultsacceptabilite READ formattedResultsacceptabilite)
    Q_PROPERTY(QVariantList formattedResultsacceptabiliteLegend READ formattedResultsacceptabiliteLegend)
    Q_PROPERTY(QVariantList formattedResultsacceptabiliteRM READ formattedResultsacceptabiliteRM)
    Q_PROPERTY(QVariantMap formattedResultsacceptabiliteChart READ formattedResultsacceptabiliteChart)
    Q_PROPERTY(QVariantMap formattedResultsacceptabiliteRMChart READ formattedResultsacceptabiliteRMChart)
    Q_PROPERTY(QVariantList formattedResultsacceptabiliteRMLegend READ formattedResultsacceptabiliteRMLegend)
    Q_PROPERTY(QVariantList formattedResultNSC_CinitLegend READ formattedResultNSC_CinitLegend)
    Q_PROPERTY(QVariantMap formattedResultNSC_CinitChart READ formattedResultNSC_CinitChart)
    Q_PROPERTY(QVariantMap formattedResultNSC_CResChart READ formattedResultNSC_CResChart)
    Q_PROPERTY(QVariantList formattedResultNSC_CResLegend READ formattedResultNSC_CResLegend)
    Q_PROPERTY(QVariantMap formattedResultNSCRM_CInitChart READ formattedResultNSCRM_CInitChart)
    Q_PROPERTY(QVariantList formattedResultNSCRM_CInitLegend READ formattedResultNSCRM_CInitLegend)
    Q_PROPERTY(QVariantMap formattedResultNSCRM_CResChart READ formattedResultNSCRM_CResChart)
    Q_PROPERTY(QVariantList formattedResultNSCRM_CResLegend READ formattedResultNSCRM_CResLegend)
    Q_PROPERTY(QVariantMap formattedResultNSCMAX_CInitChart READ formattedResultNSCMAX_CInitChart)
    Q_PROPERTY(QVariantList formattedResultNSCMAX_CInitLegend READ formattedResultNSCMAX_CInitLegend)
    Q_PROPERTY(QVariantMap formattedResultNSCMAX_CResChart READ formattedResultNSCMAX_CResChart)
    Q_PROPERTY(QVariantList formattedResultNSCMAX_CResLegend READ formattedResultNSCMAX_CResLegend)
    Q_PROPERTY(QVariantList formattedResultGiGrTable READ formattedResultGiGrTable)
    Q_PROPERTY(QVariantList formattedResultViVrTable READ formattedResultViVrTable)

public:
    explicit AnalyseGlobaleModel(QObject *parent = nullptr);

    // A chart and its legend are separate calls with no field of this class linking them. If the
    // results change between the two reads, they describe different states, so a page should
    // refresh both together.
    QVariantList formattedResultsacceptabilite() const;
    QVariantList formattedResultsacceptabiliteLegend() const;
    QVariantList formattedResultsacceptabiliteRM() const;
    QVariantMap formattedResultsacceptabiliteChart() const;
    QVariantMap formattedResultsacceptabiliteRMChart() const;
    QVariantList formattedResultsacceptabiliteRMLegend() const;
    // The two NSC properties spell "Cinit" with a small i, whereas the NSCRM and NSCMAX ones write
    // "CInit". QML looks properties up by exact name at run time, so renaming one breaks the pages
    // without a C++ compile error.
    QVariantList formattedResultNSC_CinitLegend() const;
    QVariantMap formattedResultNSC_CinitChart() const;
    QVariantMap formattedResultNSC_CResChart() const;
    QVariantList formattedResultNSC_CResLegend() const;
    QVariantMap formattedResultNSCRM_CInitChart() const;
    QVariantList formattedResultNSCRM_CInitLegend() const;
    QVariantMap formattedResultNSCRM_CResChart() const;
    QVariantList formattedResultNSCRM_CResLegend() const;
    QVariantMap formattedResultNSCMAX_CInitChart() const;
    QVariantList formattedResultNSCMAX_CInitLegend() const;
    QVariantMap formattedResultNSCMAX_CResChart() const;
    QVariantList formattedResultNSCMAX_CResLegend() const;
    QVariantList formattedResultGiGrTable() const;
    QVariantList formattedResultViVrTable() const;

private:
    // The window's engine (created empty when it has none), or an empty one
    // when there is no window.
    static const ZylResultsEngine &engine();
    // Takes no analysis or window as argument, so a caller cannot choose whose codes it gets.
    static QStringList computedDangerCodes();
};
