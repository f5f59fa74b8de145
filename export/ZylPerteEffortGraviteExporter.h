#ifndef ZYLPERTEEFFORTGRAVITEEXPORTER_H
#define ZYLPERTEEFFORTGRAVITEEXPORTER_H

#include "ZylExport.h"

#include <QVector>

class ZylCell;

// The loss and effort values per gravity class of the current analysis, read
// from the store at each export.
class ZylPerteEffortGraviteExporter : public ZylExport
{
    Q_OBJECT
public:
    explicit ZylPerteEffortGraviteExporter(QObject *parent = nullptr);

    bool exportToSpreadsheet(QString path) override;
    bool exportToHtml(QString path) override;

    // The page and the rows of a grid in the manager's column layout.
    static QString html(const QVector<QVector<ZylCell>> &grid);
    static QList<QStringList> rows(const QVector<QVector<ZylCell>> &grid);
    static QStringList titles();
};

#endif
