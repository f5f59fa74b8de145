#ifndef ZYLCIBLESIMPACTEXPORTER_H
#define ZYLCIBLESIMPACTEXPORTER_H

#include "ZylScaleExporter.h"

// The impact targets of the current analysis: name and index.
class ZylCiblesImpactExporter : public ZylScaleExporter
{
    Q_OBJECT
public:
    explicit ZylCiblesImpactExporter(QObject *parent = nullptr);

    ZylGrid load() const override;
    QStringList titles() const override;
};

#endif
