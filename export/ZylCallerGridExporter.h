#ifndef ZYLCALLERGRIDEXPORTER_H
#define ZYLCALLERGRIDEXPORTER_H

#include "ZylExport.h"

#include <QVector>

class ZylCell;

// An exporter of a table that its caller hands over: the caller's grid is
// read (copied) during exportTo only, from the member's first column on. The
// members differ in their titles and that first column.
class ZylCallerGridExporter : public ZylExport
{
    Q_OBJECT
public:
    ZylCallerGridExporter(QVector<QVector<ZylCell>> *grid, QObject *parent = nullptr);

    bool exportToSpreadsheet(QString path) override;
    bool exportToHtml(QString path) override;

    // The page of the grid's current rows.
    QString html() const;
    QList<QStringList> rows() const;

protected:
    virtual QStringList spreadsheetTitles() const = 0;
    virtual QStringList htmlTitles() const = 0;
    virtual int firstColumn() const = 0;

    QVector<QVector<ZylCell>> *callerGrid;
};

#endif
