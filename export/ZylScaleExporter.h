#ifndef ZYLSCALEEXPORTER_H
#define ZYLSCALEEXPORTER_H

#include "ZylExport.h"

#include "ZylCell.h"

// An exporter of a table that it reads itself from the store when asked to
// export (a scale, an index list, the analyses list): the same rows go to a
// spreadsheet under its titles, or to an HTML table page. Column 0 of the
// source grid is the record's key and is never written. Every stored text is
// escaped before it enters the page: a value holding markup shows as text.
class ZylScaleExporter : public ZylExport
{
    Q_OBJECT
public:
    explicit ZylScaleExporter(QObject *parent = nullptr);

    bool exportToSpreadsheet(QString path) override;
    bool exportToHtml(QString path) override;

    // The source read now, and the page and spreadsheet rows of a grid.
    virtual ZylGrid load() const = 0;
    virtual QStringList titles() const = 0;
    virtual QList<QStringList> rows(const ZylGrid &grid) const;
    // The spreadsheet's rows read now: rows(load()) unless the store gives
    // them ready.
    virtual QList<QStringList> spreadsheetRows() const { return rows(load()); }
    QString html() const { return htmlOf(load()); }
    QString htmlOf(const ZylGrid &grid) const;

    // A stored value as page text.
    static QString escaped(const QVariant &value);
    static QString escaped(const ZylCell &cell) { return escaped(cell.value()); }

protected:
    // What goes between "<thead>" and "</thead>": one plain cell per title.
    virtual QString htmlHeader() const;
    // The body rows, each of the cells from column 1 on.
    virtual QString htmlBody(const ZylGrid &grid) const;
    // Rows after the table's own ones.
    virtual QString htmlSummary() const { return QString(); }
};

#endif
