/*
 * Gives the index-based loss and effort tables their shared headings and body. A subclass supplies
 * the name of the first column through indexTitle(), which both the flat titles and the page
 * header use. The page header and body must agree on nine columns.
 */
#include "ZylPerteEffortIndexExporter.h"

namespace {

QString centredHeader(const QString &attributes, const QString &text)
{
    return QStringLiteral("<th style='text-align:center' ") + attributes + QStringLiteral(">") + text.toHtmlEscaped()
        + QStringLiteral("</th>");
}

} // namespace

ZylPerteEffortIndexExporter::ZylPerteEffortIndexExporter(QObject *parent) : ZylScaleExporter(parent) {}

QStringList ZylPerteEffortIndexExporter::titles() const
{
    // Nine flat titles, whose repeated names are told apart by position: the loss comes first,
    // then the effort.
    return {indexTitle(), tr("Incertitude"), tr("1"), tr("2"), tr("3"), tr("Incertitude"), tr("1"), tr("2"), tr("3")};
}

QString ZylPerteEffortIndexExporter::htmlHeader() const
{
    // The index cell spans all three header rows, and the two groups take four columns each.
    QString header = QStringLiteral("<tr>") + centredHeader(QStringLiteral("rowspan = 3"), indexTitle())
        + centredHeader(QStringLiteral("colspan = 4 "), tr("Perte"))
        + centredHeader(QStringLiteral("colspan = 4 "), tr("Effort")) + QStringLiteral("</tr>");
    header += QStringLiteral("<tr>") + centredHeader(QStringLiteral("rowspan = 2"), tr("Incertitude"))
        + centredHeader(QStringLiteral("colspan = 3 "), tr("Index de Perte"))
        + centredHeader(QStringLiteral("rowspan = 2 "), tr("Incertitude"))
        + centredHeader(QStringLiteral("colspan = 3 "), tr("Index d'Effort")) + QStringLiteral("</tr>");
    header += QStringLiteral("<tr>");
    // Three columns are already covered from above, so two rounds of three levels complete the
    // nine.
    for (int side = 0; side < 2; ++side)
        for (const char *level : {"1", "2", "3"})
            header += QStringLiteral("<th style='text-align:center' >") + QLatin1String(level) + QStringLiteral("</th>");
    return header + QStringLiteral("</tr>");
}

QString ZylPerteEffortIndexExporter::htmlBody(const ZylGrid &grid) const
{
    // The body opens with an empty row, as the other loss and effort table does.
    QString body = QStringLiteral("<tr>");
    for (const ZylGridRow &row : grid) {
        body += QStringLiteral("<tr>");
        // Starts at 1 because column 0 is not shown; a row with one cell or none gives an empty
        // table row.
        for (int c = 1; c < row.size(); ++c)
            body += QStringLiteral("<td style='text-align:center'>") + escaped(row.at(c)) + QStringLiteral("</td>");
        body += QStringLiteral("</tr>");
    }
    return body;
}
