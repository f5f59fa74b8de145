#ifndef ZYLDENOMBREMENT2SYSTEMEEXPORTER_H
#define ZYLDENOMBREMENT2SYSTEMEEXPORTER_H

#include "ZylCallerGridExporter.h"

// The counts per level-2 sub-system of the counting page: two labels and three counts per row.
class ZylDenombrement2SystemeExporter : public ZylCallerGridExporter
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
