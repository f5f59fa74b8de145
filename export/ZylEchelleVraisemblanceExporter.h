#ifndef ZYLECHELLEVRAISEMBLANCEEXPORTER_H
#define ZYLECHELLEVRAISEMBLANCEEXPORTER_H

#include "ZylScaleExporter.h"

// The likelihood scale of the current analysis, each level on two lines: the
// level itself (level, name, frequency, recurrence) and its return period
// (T and its occurrence). The page leaves the recurrence blank, greys the
// return-period lines and gives the last level none.
class ZylEchelleVraisemblanceExporter : public ZylScaleExporter
{
    Q_OBJECT
public:
    explicit ZylEchelleVraisemblanceExporter(QObject *parent = nullptr);

    ZylGrid load() const override;
    QStringList titles() const override;
    QList<QStringList> rows(const ZylGrid &grid) const override;

protected:
    QString htmlBody(const ZylGrid &grid) const override;
};

#endif
