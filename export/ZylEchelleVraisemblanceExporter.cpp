/*
 * Exports the likelihood grid, where one grid row holds both a class and a return period. Each row
 * is therefore split into a class line and a period line. The spreadsheet gets both lines for
 * every row, while the page leaves out the period line of the last one.
 */
#include "ZylEchelleVraisemblanceExporter.h"

#include "ZylBddVraisemblanceManager.h"

namespace {

// Columns of the likelihood grid.
enum { Niveau = 1, Name, Frequence, Recurrence, T, TOccurence };

// A short row gives empty text here, so each line keeps its four cells.
QString textAt(const ZylGridRow &row, int column)
{
    return column < row.size() ? row.at(column).value().toString() : QString();
}

// The text is inserted as it is, so callers must escape it first.
QString greyCell(const QString &text)
{
    return QStringLiteral("<td style='background-color:#E6E6E6;'>") + text + QStringLiteral("</td>");
}

} // namespace

ZylEchelleVraisemblanceExporter::ZylEchelleVraisemblanceExporter(QObject *parent) : ZylScaleExporter(parent) {}

ZylGrid ZylEchelleVraisemblanceExporter::load() const
{
    return ZylBddVraisemblanceManager::getVraisemblance();
}

QStringList ZylEchelleVraisemblanceExporter::titles() const
{
    return {tr("Classe"), tr("Intitulé"), tr("Fréquence"), tr("Période de Retour(T)")};
}

QList<QStringList> ZylEchelleVraisemblanceExporter::rows(const ZylGrid &grid) const
{
    QList<QStringList> table;
    table.reserve(grid.size() * 2);
    for (const ZylGridRow &row : grid) {
        table << QStringList{textAt(row, Niveau), textAt(row, Name), textAt(row, Frequence), textAt(row, Recurrence)};
        // The two empty fields keep TOccurence in the fourth column, under the return period
        // title.
        table << QStringList{textAt(row, T), QString(), QString(), textAt(row, TOccurence)};
    }
    return table;
}

QString ZylEchelleVraisemblanceExporter::htmlBody(const ZylGrid &grid) const
{
    QString body;
    for (int r = 0; r < grid.size(); ++r) {
        const ZylGridRow &row = grid.at(r);
        body += QStringLiteral("<tr><td>") + textAt(row, Niveau).toHtmlEscaped() + QStringLiteral("</td><td>")
            + textAt(row, Name).toHtmlEscaped() + QStringLiteral("</td><td>")
            + textAt(row, Frequence).toHtmlEscaped() + QStringLiteral("</td><td></td></tr>");
        // Three grid rows thus give five lines on the page, against six from rows().
        if (r == grid.size() - 1)
            break;
        body += QStringLiteral("<tr>") + greyCell(textAt(row, T).toHtmlEscaped()) + greyCell(QString())
            + greyCell(QString()) + greyCell(textAt(row, TOccurence).toHtmlEscaped()) + QStringLiteral("</tr>");
    }
    return body;
}
