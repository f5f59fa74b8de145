#ifndef ZYLEXPORT_H
#define ZYLEXPORT_H

#include <QObject>

// Base of the exporters that the export factory makes.
// Placeholder until the exporter family is built: only the export entry point.
class ZylExport : public QObject
{
    Q_OBJECT
public:
    explicit ZylExport(QObject *parent = nullptr);
    ~ZylExport() override;

    // Writes the exporter's table to the local file at path; false when nothing was written.
    virtual bool exportTo(QString path);
};

#endif
