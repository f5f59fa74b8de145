#ifndef ZYLREFERENTIELACCEPTABILITEEXPORTER_H
#define ZYLREFERENTIELACCEPTABILITEEXPORTER_H

#include "ZylExport.h"

#include "ZylCell.h"

#include <QSize>

class ZylResultsExporter;

// The acceptability matrix of the current analysis. A spreadsheet holds the
// classes of gravities 1 to 5, one row per likelihood level; any other file
// is the matrix page of the scales rendered off-screen by the results
// exporter, which this exporter owns.
class ZylReferentielAcceptabiliteExporter : public ZylExport
{
    Q_OBJECT
public:
    explicit ZylReferentielAcceptabiliteExporter(QObject *parent = nullptr);
    ~ZylReferentielAcceptabiliteExporter() override;

    bool exportToSpreadsheet(QString path) override;
    bool exportToHtml(QString path) override;

    static QStringList titles();
    static QList<QStringList> rows(const ZylGrid &grid);
    static QString matrixPage();
    static QSize matrixSize() { return QSize(600, 500); }

private:
    ZylResultsExporter *resultsExporter;
};

#endif
