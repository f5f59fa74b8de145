#ifndef ZYLPERTEEFFORTINDEXEXPORTER_H
#define ZYLPERTEEFFORTINDEXEXPORTER_H

#include "ZylScaleExporter.h"

// The loss and effort values per danger or per system index of the current
// analysis: the index code, then uncertainty and three values for the loss
// and for the effort. The page heads them with three header rows and centres
// every cell.
class ZylPerteEffortIndexExporter : public ZylScaleExporter
{
    Q_OBJECT
public:
    explicit ZylPerteEffortIndexExporter(QObject *parent = nullptr);

    QStringList titles() const override;

protected:
    // "Danger" or "Système", translated in the member's own context.
    virtual QString indexTitle() const = 0;
    QString htmlHeader() const override;
    QString htmlBody(const ZylGrid &grid) const override;
};

#endif
