#ifndef ZYLANALYSESEXPORTER_H
#define ZYLANALYSESEXPORTER_H

#include "ZylScaleExporter.h"

// The analyses offered on the project chooser: dates, description, details.
class ZylAnalysesExporter : public ZylScaleExporter
{
    Q_OBJECT
public:
    explicit ZylAnalysesExporter(QObject *parent = nullptr);

    ZylGrid load() const override;
    QStringList titles() const override;
    // The store's texts as they are: a list of thousands of analyses is
    // not turned into a grid first.
    QList<QStringList> spreadsheetRows() const override;
};

#endif
