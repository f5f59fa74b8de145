#ifndef ZYLECHELLEEFFORTEXPORTER_H
#define ZYLECHELLEEFFORTEXPORTER_H

#include "ZylClassScaleExporter.h"

// The effort scale of the current analysis.
class ZylechelleEffortExporter : public ZylClassScaleExporter
{
    Q_OBJECT
public:
    explicit ZylechelleEffortExporter(QObject *parent = nullptr);

    ZylGrid load() const override;
    QStringList titles() const override;
};

#endif
