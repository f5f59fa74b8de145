#ifndef ZYLCOUTPARAMSECUEXPORTER_H
#define ZYLCOUTPARAMSECUEXPORTER_H

#include "ZylCallerGridExporter.h"

// A cost table: one row per record (its key in column 0, not written), then
// the parameter, its total cost, count, weight and unit cost.
class ZylCoutParamSecuExporter : public ZylCallerGridExporter
{
    Q_OBJECT
public:
    using ZylCallerGridExporter::ZylCallerGridExporter;

protected:
    QStringList spreadsheetTitles() const override;
    QStringList htmlTitles() const override;
    int firstColumn() const override { return 1; }
};

#endif
