/*
 * Builds the table body for scales whose class and level cells span several lines. The first grid
 * row is written apart, without merged cells. Later rows get those two cells only where the
 * sub-index is a multiple of ten.
 */
#include "ZylClassScaleExporter.h"

namespace {

const int classeColumn = 1;
const int levelColumn = 2;
const int subIndexColumn = 3;

} // namespace

ZylClassScaleExporter::ZylClassScaleExporter(QObject *parent) : ZylScaleExporter(parent) {}

QString ZylClassScaleExporter::htmlBody(const ZylGrid &grid) const
{
    if (grid.isEmpty())
        return QString();
    QString body = QStringLiteral("<tr>");
    const ZylGridRow &first = grid.first();
    for (int c = 1; c < first.size(); ++c)
        body += QStringLiteral("<td>") + escaped(first.at(c)) + QStringLiteral("</td>");
    body += QStringLiteral("</tr>");
    // Row 0 is already written; a sub-index of 0 would also pass the test below and open a block.
    for (int r = 1; r < grid.size(); ++r) {
        const ZylGridRow &row = grid.at(r);
        body += QStringLiteral("<tr>");
        // Sub-indexes 10, 20 and 30 open the blocks of a class.
        if (row.size() > subIndexColumn && row.at(subIndexColumn).value().toString().toInt() % 10 == 0)
            body += QStringLiteral("<td rowspan='5'>") + escaped(row.at(classeColumn))
                + QStringLiteral("</td><td rowspan='5'>") + escaped(row.at(levelColumn)) + QStringLiteral("</td>");
        // Sub-index 11 gives 11 % 10 = 1, so that row starts here, beside the cells still spanning
        // from above.
        for (int c = subIndexColumn; c < row.size(); ++c)
            body += QStringLiteral("<td>") + escaped(row.at(c)) + QStringLiteral("</td>");
        body += QStringLiteral("</tr>");
    }
    return body;
}
