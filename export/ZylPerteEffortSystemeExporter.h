#ifndef ZYLPERTEEFFORTSYSTEMEEXPORTER_H
#define ZYLPERTEEFFORTSYSTEMEEXPORTER_H

#include "ZylPerteEffortIndexExporter.h"

// The loss and effort values per system index of the current analysis.
class ZylPerteEffortSystemeExporter : public ZylPerteEffortIndexExporter
{
    Q_OBJECT
public:
    explicit ZylPerteEffortSystemeExporter(QObject *parent = nullptr);

    ZylGrid load() const override;
    QList<QStringList> spreadsheetRows() const override;

protected:
    QString indexTitle() const override;
};

#endif
