#ifndef ZYLCLASSSCALEEXPORTER_H
#define ZYLCLASSSCALEEXPORTER_H

#include "ZylScaleExporter.h"

// A loss or effort scale of the current analysis: class, level, sub-index,
// titles. On the page the class of sub-index 0 stands alone, then each class
// is a block of five lines whose class and level cells are merged. A scale
// without rows gives the header alone.
class ZylClassScaleExporter : public ZylScaleExporter
{
    Q_OBJECT
public:
    explicit ZylClassScaleExporter(QObject *parent = nullptr);

protected:
    QString htmlBody(const ZylGrid &grid) const override;
};

#endif
