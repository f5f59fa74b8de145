#ifndef ZYLDENOMBREMENT1EXPORTER_H
#define ZYLDENOMBREMENT1EXPORTER_H

#include "ZylCallerGridExporter.h"

// The counts of one level-1 table of the counting page: a label and the
// numbers of "1", "2" and "10" situations per row.
class ZylDenombrement1Exporter : public ZylCallerGridExporter
{
    Q_OBJECT
public:
    using ZylCallerGridExporter::ZylCallerGridExporter;

protected:
    QStringList spreadsheetTitles() const override;
    QStringList htmlTitles() const override;
    int firstColumn() const override { return 0; }
};

#endif
