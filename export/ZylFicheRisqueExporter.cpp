/*
 * Builds the page of one risk-reduction sheet as HTML and hands it to the capture step. An export
 * to a page goes through load(), which fetches the sheet by its management entry, then
 * rowHeights(), then html(), and ends in startCapture() with the page and the sum of the row
 * heights. The row heights are the shared state: html() draws its variable rows from the same list
 * that the capture height is summed from, so the two must stay in step. The static methods need no
 * exporter object, only an entry number or a sheet.
 */
#include "ZylFicheRisqueExporter.h"

#include "ZylBddFicheReducRisques.h"
#include "ZylBddReadTransaction.h"
#include "ZylFichePage.h"

#include <QDjangoQuerySet.h>
#include <QLoggingCategory>
#include <memory>
#include <numeric>

Q_DECLARE_LOGGING_CATEGORY(lcExport)

namespace {

// Rows that grow with their texts: a base height plus 100 per filled text.
int grownHeight(int base, const QString &first, const QString &second)
{
    // With a base of 43, no filled text gives 43, one gives 143 and both give 243. Only emptiness
    // counts, so the length of a text changes nothing.
    return base + (first.isEmpty() ? 0 : 100) + (second.isEmpty() ? 0 : 100);
}

} // namespace

ZylFicheRisqueExporter::ZylFicheRisqueExporter(int managementId, QObject *parent)
    : ZylExport(parent), m_managementId(managementId)
{
}

bool ZylFicheRisqueExporter::exportToSpreadsheet(QString path)
{
    // Returning false tells the caller that no file was made; the path is used for the log line
    // only.
    qCWarning(lcExport) << "a risk-reduction sheet has no table form, nothing written to" << path;
    return false;
}

ZylBddFicheReducRisques *ZylFicheRisqueExporter::load(int managementId)
{
    // Declared first so that it is still alive while both the count and the fetch below run.
    ZylBddReadTransaction transaction;
    QDjangoQuerySet<ZylBddFicheReducRisques> sheets = QDjangoQuerySet<ZylBddFicheReducRisques>().filter(
        QDjangoWhere(QStringLiteral("gestion__id"), QDjangoWhere::Equals, managementId));
    // Zero matches and several matches both end in null, so a duplicate sheet is never picked
    // arbitrarily.
    if (sheets.size() != 1)
        return nullptr;
    return sheets.at(0);
}

bool ZylFicheRisqueExporter::exportToHtml(QString path)
{
    // load() hands over ownership, and the unique_ptr frees the sheet on each way out, including
    // the early return.
    const std::unique_ptr<ZylBddFicheReducRisques> sheet(load(m_managementId));
    if (!sheet) {
        qCWarning(lcExport) << "no single risk-reduction sheet for entry" << m_managementId << ", nothing written";
        return false;
    }
    const QVector<int> heights = rowHeights(*sheet);
    // The third argument is the total height of the ten rows: 406 when every text is empty, 1080
    // when all are filled.
    return startCapture(ZylFichePage::forCapture(html(*sheet), path, std::accumulate(heights.cbegin(), heights.cend(), 0)),
                        path);
}

QVector<int> ZylFicheRisqueExporter::rowHeights(const ZylBddFicheReducRisques &sheet)
{
    // One entry per table row, in drawing order. html() reads entries 2, 5, 7 and 9 by position,
    // while the other heights are written again as literals in its markup, so a change to a fixed
    // height must be made in both places and an inserted row shifts the positions.
    return {61, 80, sheet.descriptionReducRisques().isEmpty() ? 20 : 171, 32, 45,
            grownHeight(43, sheet.effetSecondaire(), sheet.actionMaitrise()), 35,
            sheet.dispositions().isEmpty() ? 20 : 143, 38, grownHeight(32, sheet.causeNonAppli(), sheet.decisions())};
}

QString ZylFicheRisqueExporter::html(const ZylBddFicheReducRisques &sheet)
{
    const QVector<int> heights = rowHeights(sheet);
    const auto text = &ZylFichePage::text;
    // The style element is still open after the head piece, so it is closed here before the body
    // starts.
    QString page = ZylFichePage::headUntilStyleEnd() + QStringLiteral(" </style> </head><body style='line-height: 150%;'>")
        + ZylFichePage::tableOpening();

    // The table is ten columns wide: one for the programme, three for the title and six for the
    // block on the right. That block spans two rows and so also fills the right side of the next
    // one.
    page += QStringLiteral("<tr><td width='221' height='61' valign='top' class='format-1'><p class='text-Progamme'>")
        + tr("PROGRAMME : ") + QStringLiteral("</p>") + text(sheet.programme()) + QStringLiteral("</td>")
        + QStringLiteral("<td colspan='3' class='text-titre'>") + tr("PLAN D'ACTION DE REDUCTION DES RISQUES")
        + QStringLiteral("</td><td colspan='6' rowspan='2'><p class='text-Date'>") + tr("DATE: ") + text(sheet.date())
        + QStringLiteral("</p><p class='text-Date'>") + tr("FICHE N° ") + QString::number(sheet.numFiche())
        + QStringLiteral("</p><p class='text-Date'>") + tr("REF ETUDE : ") + text(sheet.refEtude())
        + QStringLiteral("</p><p class='text-Date'>") + tr("RESPONSABLE : ") + text(sheet.responsable())
        + QStringLiteral("</p><p class='text-Date'>") + tr("AUTORITE: ") + text(sheet.authorite())
        + QStringLiteral(" </p></td></tr>");

    // Four columns are enough here, because the block from the row above still covers the other
    // six.
    page += QStringLiteral("<tr><td height='80' colspan='4'><p class='text-SSyst'>") + tr("SOUS-SYSTEME : ")
        + text(sheet.sousSysteme()) + QStringLiteral("</p> <p class='text-SSyst'>") + tr("ELEMENT :  ")
        + text(sheet.element()) + QStringLiteral("</p></td></tr>");

    // Entry 2 is 20 for an empty description and 171 for a filled one; the heading is drawn either
    // way.
    page += QStringLiteral("<tr><td height='") + QString::number(heights.at(2))
        + QStringLiteral("' colspan='10' valign='top' style='padding-top:5px;padding-bottom:5px;'><p class='text-ReducRisque'><u>")
        + tr("DESCRIPTION DES ACTIONS DE  REDUCTION DES RISQUES") + QStringLiteral("</u>:</p> ")
        + text(sheet.descriptionReducRisques()) + QStringLiteral("</td></tr>");

    // The three labels take 1 + 1 + 5 columns and leave three for the action cells. Each cell gets
    // its own position, 0 to 2, with the same stored value.
    page += QStringLiteral("<tr class='text-Action123'><td height='32'>") + tr("Actions de prévention")
        + QStringLiteral("-&gt;</td>") + ZylFichePage::actionCell(0, sheet.actionCheck())
        + QStringLiteral("<td width='218'>") + tr("Actions de protection") + QStringLiteral("-&gt;</td>")
        + ZylFichePage::actionCell(1, sheet.actionCheck()) + QStringLiteral("<td colspan='5'>") + tr("Actions mixtes")
        + QStringLiteral("-&gt;</td>") + ZylFichePage::actionCell(2, sheet.actionCheck()) + QStringLiteral("</tr>");

    // The label takes five of the ten columns, and the rate cells share the remaining ones. This
    // row uses SetA, unlike the two rate rows further down.
    page += QStringLiteral("<tr><td height='45' colspan='5' class='text-TauxAction'>")
        + tr("Taux de couverture estimé des actions décrites par rapport aux actions necessaires pour réduire le "
             "risque initial")
        + QStringLiteral("</td>") + ZylFichePage::rateCells(ZylFichePage::SetA, sheet.tauxCov()) + QStringLiteral("</tr>");

    // Entry 5 runs from 43 to 243, depending on which of the two texts below are filled. Both
    // subheadings stay even when their texts are empty.
    page += QStringLiteral("<tr><td height='")
        + QString::number(heights.at(5))
        + QStringLiteral("' colspan='10' valign='top'><p class='text-EffetSecond'>") + tr("EFFETS SECONDAIRES DES ACTIONS:")
        + QStringLiteral("</p><p style='padding-top:5px;' class='text-EffetSecond'>")
        + tr("Description des effets secondaires identifiés:")
        + QStringLiteral("</p><p class='text-TexteSimple' style='padding-top:5px;padding-bottom:5px;'>")
        + text(sheet.effetSecondaire()) + QStringLiteral("</p><p class='text-EffetSecond'>")
        + tr("Action de maîtrise des effets secondaires:")
        + QStringLiteral("</p><p class='text-TexteSimple' style='padding-top:5px;padding-bottom:5px;'>")
        + text(sheet.actionMaitrise()) + QStringLiteral("</p></td></tr>");

    page += QStringLiteral("<tr> <td height='35' colspan='5' class='text-TauxEffetSec'>")
        + tr("Taux de maîtrise des risques des effets secondaires") + QStringLiteral("</td>")
        + ZylFichePage::rateCells(ZylFichePage::SetB, sheet.tauxMaitrise()) + QStringLiteral("</tr>");

    // Entry 7 is 20 without provisions and 143 with them.
    page += QStringLiteral("<tr><td style='padding-top:5px;padding-bottom:5px;' height='")
        + QString::number(heights.at(7))
        + QStringLiteral("' colspan='10' valign='top'><p class='text-Realisation'><u>")
        + tr("DISPOSITIONS DE REALISATION,  DE VALIDATION ET DE CONTRÔLE DES ACTIONS DE REDUCTION DES RISQUES")
        + QStringLiteral("</u></p><p style='padding-top:5px;' class='text-TexteSimple'>") + text(sheet.dispositions())
        + QStringLiteral("</p></td></tr>");

    page += QStringLiteral("<tr><td height='38' colspan='5' class='text-TauxRealisation'>")
        + tr("Taux estimé des actions consolidées déjà réalisées par  rapport aux actions décrites")
        + QStringLiteral("</td>") + ZylFichePage::rateCells(ZylFichePage::SetB, sheet.tauxActionsRealised())
        + QStringLiteral("</tr>");

    // Entry 9 starts from 32 and grows by 100 for the causes and by 100 for the decisions, so it
    // reaches 232 at most.
    page += QStringLiteral("<tr><td height='") + QString::number(heights.at(9))
        + QStringLiteral("' colspan='10' valign='top'><p class='text-Observations'>") + tr("OBSERVATIONS")
        + QStringLiteral("</p><p  class='text-Observations'>")
        + tr("Causes de non application des actions de réduction des risques :")
        + QStringLiteral("</p><p style='padding-top:5px;padding-bottom:5px;' class='text-TexteSimple'>")
        + text(sheet.causeNonAppli()) + QStringLiteral("</p><p class='text-Observations'>")
        + tr("Décisions prises et actions proposées :")
        + QStringLiteral("</p><p style='padding-top:5px;padding-bottom:5px;' class='text-TexteSimple'>")
        + text(sheet.decisions()) + QStringLiteral("</p></td></tr>");

    return page + ZylFichePage::ending();
}
