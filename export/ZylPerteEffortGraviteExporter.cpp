/*
 * Reads the gravity grid from the store and turns it into a spreadsheet or a captured page. Both
 * outputs pass through rows(), so they show the same texts in the same order. They differ in their
 * headings: the spreadsheet takes the flat list of titles(), while html() builds three header rows
 * of its own.
 */
#include "ZylPerteEffortGraviteExporter.h"

#include "ZylPerteEffortManager.h"

namespace {

// The attributes go into the tag as they are; only the text is escaped.
QString centredHeader(const QString &attributes, const QString &text)
{
    return QStringLiteral("<th style='text-align:center' ") + attributes + QStringLiteral(">") + text.toHtmlEscaped()
        + QStringLiteral("</th>");
}

} // namespace

ZylPerteEffortGraviteExporter::ZylPerteEffortGraviteExporter(QObject *parent) : ZylExport(parent) {}

QStringList ZylPerteEffortGraviteExporter::titles()
{
    // One title per exported column, in the order of rows(): the class, then four for the loss and
    // four for the effort.
    return {tr("Gravité"), tr("Incertitude"), tr("1"), tr("2"), tr("3"),
            tr("Incertitude"), tr("1"), tr("2"), tr("3")};
}

QList<QStringList> ZylPerteEffortGraviteExporter::rows(const ZylGrid &grid)
{
    QList<QStringList> table;
    for (const ZylGridRow &row : grid) {
        QStringList texts;
        // Column 0 of the grid is left out, so a grid row of ten cells gives nine texts.
        for (int c = 1; c < row.size(); ++c)
            texts << row.at(c).value().toString();
        table << texts;
    }
    return table;
}

bool ZylPerteEffortGraviteExporter::exportToSpreadsheet(QString path)
{
    return writeSpreadsheet(path, titles(), rows(ZylPerteEffortManager::getPerteEffortGravite()));
}

QString ZylPerteEffortGraviteExporter::html(const ZylGrid &grid)
{
    QString page = htmlHead() + htmlTableOpening();
    // The first header row spans 1 + 4 + 4 = 9 columns, matching the nine titles.
    page += QStringLiteral("<tr>") + centredHeader(QStringLiteral("rowspan = 3"), tr("Gravité"))
        + centredHeader(QStringLiteral("colspan = 4 "), tr("Perte"))
        + centredHeader(QStringLiteral("colspan = 4 "), tr("Effort")) + QStringLiteral("</tr>");
    page += QStringLiteral("<tr>") + centredHeader(QStringLiteral("rowspan = 2"), tr("Incertitude"))
        + centredHeader(QStringLiteral("colspan = 3 "), tr("Index de Perte"))
        + centredHeader(QStringLiteral("rowspan = 2 "), tr("Incertitude"))
        + centredHeader(QStringLiteral("colspan = 3 "), tr("Index d'Effort")) + QStringLiteral("</tr>");
    // The cells spanning down from above fill three columns, so this row holds just the six level
    // numbers.
    page += QStringLiteral("<tr>");
    for (int side = 0; side < 2; ++side)
        for (const char *level : {"1", "2", "3"})
            page += QStringLiteral("<th style='text-align:center' >") + QLatin1String(level) + QStringLiteral("</th>");
    page += QStringLiteral("</tr>");
    // The table opens with an empty row, as the scale pages' tables do.
    page += QStringLiteral("</thead><tbody><tr>");
    const QList<QStringList> table = rows(grid);
    for (const QStringList &row : table) {
        page += QStringLiteral("<tr>");
        // Escaping happens here and not in rows(), so the spreadsheet gets the plain text.
        for (const QString &text : row)
            page += QStringLiteral("<td style='text-align:center'>") + text.toHtmlEscaped() + QStringLiteral("</td>");
        page += QStringLiteral("</tr>");
    }
    return page + htmlEnding();
}

bool ZylPerteEffortGraviteExporter::exportToHtml(QString path)
{
    return startCapture(html(ZylPerteEffortManager::getPerteEffortGravite()), path);
}
