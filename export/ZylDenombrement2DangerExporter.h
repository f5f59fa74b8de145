#ifndef ZYLDENOMBREMENT2DANGEREXPORTER_H
#define ZYLDENOMBREMENT2DANGEREXPORTER_H

#include "ZylCallerGridExporter.h"

// The counts per specific danger of the counting page: two labels and three
// counts per row. Its files say "Danger spécifique", its pages "Danger Spécifique".
class ZylDenombrement2DangerExporter : public ZylCallerGridExporter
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
