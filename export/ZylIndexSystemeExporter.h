#ifndef ZYLINDEXSYSTEMEEXPORTER_H
#define ZYLINDEXSYSTEMEEXPORTER_H

#include "ZylScaleExporter.h"

// The system index list of the current analysis: name and index code.
class ZylIndexSystemeExporter : public ZylScaleExporter
{
    Q_OBJECT
public:
    explicit ZylIndexSystemeExporter(QObject *parent = nullptr);

    ZylGrid load() const override;
    QStringList titles() const override;
};

#endif
