#ifndef ZYLECHELLEPERTEEXPORTER_H
#define ZYLECHELLEPERTEEXPORTER_H

#include "ZylClassScaleExporter.h"

// The loss scale of the current analysis.
class ZylEchellePerteExporter : public ZylClassScaleExporter
{
    Q_OBJECT
public:
    explicit ZylEchellePerteExporter(QObject *parent = nullptr);

    ZylGrid load() const override;
    QStringList titles() const override;
};

#endif
