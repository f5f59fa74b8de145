/*
 * Turns a grid that the caller owns into rows of text and passes them to the base class, as a
 * spreadsheet or as an HTML table. Both outputs go through rows(), so they hold the same cells.
 * The titles and the first column to write come from the subclass.
 */
#include "ZylCallerGridExporter.h"

#include "ZylCell.h"

ZylCallerGridExporter::ZylCallerGridExporter(QVector<QVector<ZylCell>> *grid, QObject *parent)
    : ZylExport(parent), callerGrid(grid)
{
}

QList<QStringList> ZylCallerGridExporter::rows() const
{
    QList<QStringList> table;
    if (!callerGrid)
        return table;
    // Implicit sharing makes this copy cheap. A null grid has already returned an empty table,
    // which leaves a page with its titles only.
    const QVector<QVector<ZylCell>> grid = *callerGrid;
    for (const QVector<ZylCell> &row : grid) {
        QStringList texts;
        // A row no longer than firstColumn() gives an empty list, which still becomes a line.
        for (int c = firstColumn(); c < row.size(); ++c)
            texts << row.at(c).value().toString();
        table << texts;
    }
    return table;
}

bool ZylCallerGridExporter::exportToSpreadsheet(QString path)
{
    return writeSpreadsheet(path, spreadsheetTitles(), rows());
}

QString ZylCallerGridExporter::html() const
{
    QString page = htmlHead() + htmlTableOpening();
    const QStringList titles = htmlTitles();
    for (const QString &title : titles)
        page += QStringLiteral("<th>") + title.toHtmlEscaped() + QStringLiteral("</th>");
    page += QStringLiteral("</thead><tbody>");
    const QList<QStringList> table = rows();
    for (const QStringList &row : table) {
        page += QStringLiteral("<tr>");
        for (const QString &text : row)
            page += QStringLiteral("<td>") + text.toHtmlEscaped() + QStringLiteral("</td>");
        page += QStringLiteral("</tr>");
    }
    return page + htmlEnding();
}

bool ZylCallerGridExporter::exportToHtml(QString path)
{
    return startCapture(html(), path);
}
