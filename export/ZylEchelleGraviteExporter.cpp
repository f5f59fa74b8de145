/*
 * Exports the gravity grid, with level and name cells merged over blocks of lines on the page, and
 * a summary below. The body is built from the grid passed in, while the summary asks for the
 * current analysis itself, so the two are read separately.
 */
#include "ZylEchelleGraviteExporter.h"

#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddGraviteManager.h"

#include <memory>

namespace {

const int levelColumn = 1;
const int nameColumn = 2;
const int subIndexColumn = 3;

// The label spans four columns, which puts the number under the fifth title.
QString summaryRow(const QString &label, int number)
{
    return QStringLiteral("<tr><td colspan='4'>") + label.toHtmlEscaped() + QStringLiteral("</td><td>")
        + QString::number(number) + QStringLiteral("</td></tr>");
}

} // namespace

ZylEchelleGraviteExporter::ZylEchelleGraviteExporter(QObject *parent) : ZylScaleExporter(parent) {}

ZylGrid ZylEchelleGraviteExporter::load() const
{
    return ZylBddGraviteManager::getGravite();
}

QStringList ZylEchelleGraviteExporter::titles() const
{
    return {tr("Classe de Gravité"), tr("Niveau"), tr("Sous-index"), tr("Description des Conséquences"), tr("NSI")};
}

QString ZylEchelleGraviteExporter::htmlBody(const ZylGrid &grid) const
{
    QString body;
    // Sub-index 20 gives 20 % 10 = 0 and opens a block with both merged cells; 21 gives 1 and
    // writes only the columns from the sub-index on. Text that is not a number converts to 0 and
    // opens a block too. The span is fixed, so the grid must keep six rows per level.
    for (const ZylGridRow &row : grid) {
        body += QStringLiteral("<tr>");
        // The first line of a level (sub-index 10, 20, ...) carries the merged cells.
        if (row.size() > subIndexColumn && row.at(subIndexColumn).value().toString().toInt() % 10 == 0)
            body += QStringLiteral("<td rowspan='6'>") + escaped(row.at(levelColumn))
                + QStringLiteral("</td><td rowspan='6'>") + escaped(row.at(nameColumn)) + QStringLiteral("</td>");
        for (int c = subIndexColumn; c < row.size(); ++c)
            body += QStringLiteral("<td>") + escaped(row.at(c)) + QStringLiteral("</td>");
        body += QStringLiteral("</tr>");
    }
    return body;
}

QString ZylEchelleGraviteExporter::htmlSummary() const
{
    // This method owns the returned analysis, which is deleted on every way out.
    const std::unique_ptr<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getCurrentAnalyse());
    if (!analyse)
        return QString();
    return summaryRow(tr("Nombre de Conséquences différentes identifiées dans les Scénarios:"),
                      analyse->nbConsequencesNSI())
        + summaryRow(tr("Nombre de Scénarios dont les conséquences sont décrites dans l'Echelle de Gravité:"),
                     analyse->nbScenariosNSI())
        + summaryRow(tr("Taux de Conséquences (en %) identifiées dans les Scénarios:"), analyse->rateConsequencesNSI());
}
