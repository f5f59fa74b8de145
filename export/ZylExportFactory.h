#ifndef ZYLEXPORTFACTORY_H
#define ZYLEXPORTFACTORY_H

#include <QObject>
#include <QVector>

class ZylCell;
class ZylExport;

// Makes the exporter of a table kind.
// Placeholder until the exporter family is built: no kind is known yet.
class ZylExportFactory : public QObject
{
    Q_OBJECT
public:
    // A new exporter owned by the caller, or null for a kind it does not know.
    static ZylExport *create(int kind, QVector<QVector<ZylCell>> *grid);
    // A new exporter of one sheet (16 risk-reduction, 17 safety-parameter),
    // named by its management entry's key, owned by the caller; null otherwise.
    static ZylExport *createFicheExporter(int type, int id);

private:
    ZylExportFactory() = delete;
};

#endif
