#ifndef ZYLECHELLECRITICITEEXPORTER_H
#define ZYLECHELLECRITICITEEXPORTER_H

#include "ZylScaleExporter.h"

// The criticity scale of the current analysis: index, level, decisions. On the
// page the rows take the colours of the classes by their position: green,
// yellow, then red with white text; any further row is white.
class ZylEchelleCriticiteExporter : public ZylScaleExporter
{
    Q_OBJECT
public:
    explicit ZylEchelleCriticiteExporter(QObject *parent = nullptr);

    ZylGrid load() const override;
    QStringList titles() const override;

protected:
    QString htmlBody(const ZylGrid &grid) const override;
};

#endif
