/*
 * Exports the criticity grid, coloured on the page. The background follows a row's position, not
 * its index or level, so the order in which the manager returns the rows decides the colours.
 */
#include "ZylEchelleCriticiteExporter.h"

#include "ZylCriticiteManager.h"

namespace {

// htmlBody() compares the result with "#FF0000" exactly, case included, to choose white text;
// change both together.
QString colourOfRow(int position)
{
    switch (position) {
    case 0:
        return QStringLiteral("#00FF00");
    case 1:
        return QStringLiteral("#FFFF00");
    case 2:
        return QStringLiteral("#FF0000");
    default:
        return QStringLiteral("#ffffff");
    }
}

} // namespace

ZylEchelleCriticiteExporter::ZylEchelleCriticiteExporter(QObject *parent) : ZylScaleExporter(parent) {}

ZylGrid ZylEchelleCriticiteExporter::load() const
{
    return ZylCriticiteManager::getCriticite();
}

QStringList ZylEchelleCriticiteExporter::titles() const
{
    return {tr("Index"), tr("Niveau de Criticité"), tr("Intitulé des Décisions et des Actions")};
}

QString ZylEchelleCriticiteExporter::htmlBody(const ZylGrid &grid) const
{
    QString body;
    for (int r = 0; r < grid.size(); ++r) {
        const QString colour = colourOfRow(r);
        // Black on red does not read: the red class is written in white.
        const QString opening = colour == QLatin1String("#FF0000")
            ? QStringLiteral("<td  style='background-color:") + colour + QStringLiteral(";color:white;'>")
            : QStringLiteral("<td style='background-color:") + colour + QStringLiteral(";'>");
        body += QStringLiteral("<tr>");
        const ZylGridRow &row = grid.at(r);
        // Column 0 is left out: a row of four cells writes three, one under each title.
        for (int c = 1; c < row.size(); ++c)
            body += opening + escaped(row.at(c)) + QStringLiteral("</td>");
        body += QStringLiteral("</tr>");
    }
    return body;
}
