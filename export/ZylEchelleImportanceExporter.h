#ifndef ZYLECHELLEIMPORTANCEEXPORTER_H
#define ZYLECHELLEIMPORTANCEEXPORTER_H

#include "ZylScaleExporter.h"

// The importance scale of the current analysis: importance text and value.
class ZylEchelleImportanceExporter : public ZylScaleExporter
{
    Q_OBJECT
public:
    explicit ZylEchelleImportanceExporter(QObject *parent = nullptr);

    ZylGrid load() const override;
    QStringList titles() const override;
};

#endif
