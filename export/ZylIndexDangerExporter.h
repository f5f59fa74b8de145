#ifndef ZYLINDEXDANGEREXPORTER_H
#define ZYLINDEXDANGEREXPORTER_H

#include "ZylScaleExporter.h"

// The danger index list of the current analysis: name and index code.
class ZylIndexDangerExporter : public ZylScaleExporter
{
    Q_OBJECT
public:
    explicit ZylIndexDangerExporter(QObject *parent = nullptr);

    ZylGrid load() const override;
    QStringList titles() const override;
};

#endif
