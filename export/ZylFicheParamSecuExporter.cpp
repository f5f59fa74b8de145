/*
 * Turns the one safety-parameter sheet of a management entry into a one-page HTML form and hands
 * it to the capture. exportToHtml reads the sheet afresh at each export, so edits made since the
 * exporter was built are included. load fetches it, rowHeights sizes the rows, html fills them in,
 * and forCapture scales the result by the sum of those heights before startCapture takes over. The
 * table has ten columns, and each row's cells and spans must add up to that.
 */
#include "ZylFicheParamSecuExporter.h"

#include "ZylBddFicheParamSecu.h"
#include "ZylBddReadTransaction.h"
#include "ZylFichePage.h"

#include <QDjangoQuerySet.h>
#include <QLoggingCategory>
#include <memory>
#include <numeric>

Q_DECLARE_LOGGING_CATEGORY(lcExport)

namespace {

// Rows of one text: tall when it is filled, one line when it is not.
int heightFor(const QString &text, int filled)
{
    // Only a text of no characters counts as empty; a single blank already gets the tall row.
    return text.isEmpty() ? 20 : filled;
}

} // namespace

ZylFicheParamSecuExporter::ZylFicheParamSecuExporter(int managementId, QObject *parent)
    : ZylExport(parent), m_managementId(managementId)
{
}

bool ZylFicheParamSecuExporter::exportToSpreadsheet(QString path)
{
    qCWarning(lcExport) << "a safety-parameter sheet has no table form, nothing written to" << path;
    // False promises the caller that no exportFinished will follow, so nothing may be emitted
    // here.
    return false;
}

ZylBddFicheParamSecu *ZylFicheParamSecuExporter::load(int managementId)
{
    // Declared first so that it spans both the count and the fetch below, and ends after the query
    // set is gone.
    ZylBddReadTransaction transaction;
    // The double underscore follows the foreign key: the filter compares the id of the linked
    // entry, not the sheet's own.
    QDjangoQuerySet<ZylBddFicheParamSecu> sheets = QDjangoQuerySet<ZylBddFicheParamSecu>().filter(
        QDjangoWhere(QStringLiteral("gestion__id"), QDjangoWhere::Equals, managementId));
    // Null stands for no sheet as well as for several: with two there is no telling which one is
    // meant.
    if (sheets.size() != 1)
        return nullptr;
    // at() with an index creates a new object that the caller must delete; exportToHtml puts it
    // straight into a unique_ptr.
    return sheets.at(0);
}

bool ZylFicheParamSecuExporter::exportToHtml(QString path)
{
    const std::unique_ptr<ZylBddFicheParamSecu> sheet(load(m_managementId));
    if (!sheet) {
        qCWarning(lcExport) << "no single safety-parameter sheet for entry" << m_managementId << ", nothing written";
        return false;
    }
    // With all three variable texts filled the sum is 1226; with all three empty it is 579.
    const QVector<int> heights = rowHeights(*sheet);
    // The page text holds copies of all the sheet's values, so the sheet can be freed on return
    // while the capture is still rendering. The result is false when the path's suffix is no
    // format the capture writes.
    return startCapture(ZylFichePage::forCapture(html(*sheet), path, std::accumulate(heights.cbegin(), heights.cend(), 0)),
                        path);
}

QVector<int> ZylFicheParamSecuExporter::rowHeights(const ZylBddFicheParamSecu &sheet)
{
    // One entry for each visible row, from top to bottom. html reads only entries 2, 6 and 8 from
    // here; the other heights are written out again in its markup, so a change to 81, 80, 32, 243,
    // 45 or 38 has to be made in both places or the print scale goes wrong.
    return {81, 80, heightFor(sheet.descriptionsActions(), 243), 32, 243, 45,
            heightFor(sheet.dispositionRealisation(), 232), 38, heightFor(sheet.observations(), 232)};
}

QString ZylFicheParamSecuExporter::html(const ZylBddFicheParamSecu &sheet)
{
    const QVector<int> heights = rowHeights(sheet);
    // Each value typed on the form passes through this; the tr() labels and the sheet number go in
    // as they are.
    const auto text = &ZylFichePage::text;
    QString page = ZylFichePage::headUntilStyleEnd() + QStringLiteral(" </style> </head><body>")
        + ZylFichePage::tableOpening();

    // The spans 1, 3 and 6 make the ten columns. The last cell also reaches down into the second
    // row, which is why that row has a single cell of span 4.
    page += QStringLiteral("<tr><td width='221' height='81' valign='top' class='format-1'><p class='text-Progamme'>")
        + tr("PROGRAMME : ") + QStringLiteral("</p>") + text(sheet.programme()) + QStringLiteral("</td>")
        + QStringLiteral("<td colspan='3' class='text-titre'>") + tr("PLAN D'ACTION DE REDUCTION DES RISQUES")
        + QStringLiteral("</td><td colspan='6' rowspan='2'><p class='text-Date'>") + tr("DATE: ") + text(sheet.date())
        + QStringLiteral("</p><p class='text-Date'>") + tr("FICHE N°") + QString::number(sheet.numFiche())
        + QStringLiteral("</p><p class='text-Date'>") + tr("FICHE ACTION ASSOCIE N°")
        + QStringLiteral("</p><p class='text-Date'>") + tr("REF ETUDE : ") + text(sheet.refEtude())
        + QStringLiteral("</p><p class='text-Date'>") + tr("RESPONSABLE : ") + text(sheet.responsable())
        + QStringLiteral("</p><p class='text-Date'>") + tr("AUTORITE: ") + text(sheet.authorite())
        + QStringLiteral(" </p></td></tr>");

    // This label was never translated.
    page += QStringLiteral("<tr><td height='80' colspan='4'><p class='text-SSyst'>") + tr("SOUS-SYSTEME : ")
        + text(sheet.sousSysteme()) + QStringLiteral("</p> <p class='text-SSyst'>ELEMENT :  ") + text(sheet.element())
        + QStringLiteral("</p></td></tr>");

    // The height follows the text: 243 pixels when filled, 20 when empty.
    page += QStringLiteral("<tr> <td height='") + QString::number(heights.at(2))
        + QStringLiteral("' colspan='10' valign='top'><p class='text-EffetSecond'>")
        + tr("DESCRIPTION DES ACTIONS DE CONTRÔLE DES RISQUES RESIDUELS :")
        + QStringLiteral("</p><p style='padding-top:5px;' class='text-TexteSimple'>") + text(sheet.descriptionsActions())
        + QStringLiteral("</p></td></tr>");

    // Three pairs of label and mark: 1+1, 1+1 and 5+1 columns. Each mark compares its own number
    // with actionCheck, so at most one is green.
    page += QStringLiteral("<tr class='text-Action123'><td height='32'>") + tr("Actions de contrôle")
        + QStringLiteral("-&gt;</td>") + ZylFichePage::actionCell(0, sheet.actionCheck())
        + QStringLiteral("<td width='218'>") + tr("Prise d'assurance") + QStringLiteral("-&gt;</td>")
        + ZylFichePage::actionCell(1, sheet.actionCheck()) + QStringLiteral("<td colspan='5'>") + tr("Actions mixtes")
        + QStringLiteral("-&gt;</td>") + ZylFichePage::actionCell(2, sheet.actionCheck()) + QStringLiteral("</tr>");

    // This row holds two texts and keeps its 243 pixels even when both are empty, so rowHeights
    // counts it in full.
    page += QStringLiteral("<tr> <td height='243' colspan='10' valign='top'><p class='text-EffetSecond'>")
        + tr("EFFETS SECONDAIRES DES ACTIONS:") + QStringLiteral("</p><p style='padding-top:5px;' class='text-EffetSecond'>")
        + tr("Description des effets secondaires identifiés:")
        + QStringLiteral("</p><p style='padding-top:5px;padding-bottom:5px;' class='text-TexteSimple'>")
        + text(sheet.effetSecondaire()) + QStringLiteral("</p><p class='text-EffetSecond'>")
        + tr("Action de maîtrise des effets secondaires:")
        + QStringLiteral("</p><p style='padding-top:5px;padding-bottom:5px;' class='text-TexteSimple'>")
        + text(sheet.actionMaitrise()) + QStringLiteral("</p></td></tr>");

    // The form opens an empty row before this one.
    page += QStringLiteral("<tr><tr><td height='45' colspan='5' class='text-TauxAction'>")
        + tr("Taux de maîtrise des risques des effets secondaires") + QStringLiteral("</td>")
        + ZylFichePage::rateCells(ZylFichePage::SetA, sheet.tauxAvancementReducRisques()) + QStringLiteral("</tr>");

    // Index 6 is the seventh visible row; the empty row opened above has no entry in the list.
    page += QStringLiteral("<tr><td height='") + QString::number(heights.at(6))
        + QStringLiteral("' colspan='10' valign='top'><p class='text-Observations'>")
        + tr("DISPOSITIONS DE REALISATION, DE VALIDATION ET DE CONTROLE")
        + QStringLiteral("</p><p class='text-TexteSimple'>") + text(sheet.dispositionRealisation())
        + QStringLiteral("</p></td></tr>");

    // The label spans five columns and the five rate cells fill the rest, here from the second
    // set, whose widths differ from those of the earlier rate row.
    page += QStringLiteral("<tr><td height='38' colspan='5' class='text-TauxRealisation'>")
        + tr("Taux d’avancement de la  réalisation des actions du paramètre de sécurité") + QStringLiteral("</td>")
        + ZylFichePage::rateCells(ZylFichePage::SetB, sheet.tauxAvancementRealisation()) + QStringLiteral("</tr>");

    // Index 8 is the last entry; a row added to the form needs an entry at its place in the list,
    // and the indexes after it move.
    page += QStringLiteral("<tr><td height='") + QString::number(heights.at(8))
        + QStringLiteral("' colspan='10' valign='top'><p class='text-Observations'>") + tr("OBSERVATIONS")
        + QStringLiteral("</p><p class='text-TexteSimple'>") + text(sheet.observations()) + QStringLiteral("</p></td></tr>");

    return page + ZylFichePage::ending();
}
