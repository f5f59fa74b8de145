#ifndef ZYLPERTEEFFORTDANGEREXPORTER_H
#define ZYLPERTEEFFORTDANGEREXPORTER_H

#include "ZylPerteEffortIndexExporter.h"

// The loss and effort values per danger index of the current analysis.
class ZylPerteEffortDangerExporter : public ZylPerteEffortIndexExporter
{
    Q_OBJECT
public:
    explicit ZylPerteEffortDangerExporter(QObject *parent = nullptr);

    ZylGrid load() const override;
    QList<QStringList> spreadsheetRows() const override;

protected:
    QString indexTitle() const override;
};

#endif
