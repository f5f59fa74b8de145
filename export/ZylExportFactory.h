#ifndef ZYLEXPORTFACTORY_H
#define ZYLEXPORTFACTORY_H

#include <QObject>
#include <QVector>

class ZylCell;
class ZylExport;

// Makes the exporter of a table type (1 to 22). The caller owns the exporter
// and keeps it until its page export has finished.
class ZylExportFactory : public QObject
{
    Q_OBJECT
public:
    // A new exporter without parent, or null for a type without one. Types 18
    // to 22 keep the grid pointer (read during each export); the others read
    // their own source and ignore it.
    static ZylExport *create(int type, QVector<QVector<ZylCell>> *grid);
    // A new exporter of one sheet (16 risk-reduction, 17 safety-parameter),
    // named by its management entry's key; null for any other type.
    static ZylExport *createFicheExporter(int type, int id);

private:
    ZylExportFactory() = delete;
};

#endif
