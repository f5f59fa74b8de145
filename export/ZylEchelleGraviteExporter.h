#ifndef ZYLECHELLEGRAVITEEXPORTER_H
#define ZYLECHELLEGRAVITEEXPORTER_H

#include "ZylScaleExporter.h"

// The gravity scale of the current analysis: level, name, sub-index,
// description and NSI. On the page each level is a block of six lines whose
// level and name cells are merged, followed by the analysis's three NSI
// counters; without an open analysis there are no counters to show and those
// rows are left out.
class ZylEchelleGraviteExporter : public ZylScaleExporter
{
    Q_OBJECT
public:
    explicit ZylEchelleGraviteExporter(QObject *parent = nullptr);

    ZylGrid load() const override;
    QStringList titles() const override;

protected:
    QString htmlBody(const ZylGrid &grid) const override;
    QString htmlSummary() const override;
};

#endif
