/*
 * Checks the scenarios of the current analysis for missing or contradictory ratings and shows what
 * it found. evaluate reads the index codes, the acceptability matrix, the sheet links and the
 * scenarios inside one transaction, then tests the scenarios row by row and sorts the messages
 * into warnings and errors. check runs it, opens the HTML report when there is a message, and
 * answers from the errors alone. showReport builds the window and takes its page from reportHtml.
 */
#include "ZylAnalyseConsistencyCheck.h"

#include "ZylBddAcceptabiliteManager.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddScenarioLinks.h"
#include "ZylBddSql.h"
#include "ZylCriticite.h"
#include "ZylReportPage.h"
#include "ZylWindowPlacement.h"

#include <QSet>
#include <QSqlQuery>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWidget>

namespace {

// Collects column 2, the code, of an index grid. Duplicates collapse, and the lookups made in the
// set are exact, so a code differing only in case is unknown.
QSet<QString> codes(const ZylGrid &index)
{
    QSet<QString> result;
    for (const ZylGridRow &row : index)
        result.insert(row.value(2).value().toString());
    return result;
}

const char *const kStyle =
    "body { background-color: #FFF; background-repeat: no-repeat; }"
    " .warning-title { font-family: 'Arial Black', 'Gadget', 'sans-serif'; font-size: 18px; color: #F74308;"
    " padding: 30px; padding-bottom: 10px; }"
    " .warning-description { font-family: 'Arial Black', 'Gadget', 'sans-serif'; font-size: 12px; color: #666;"
    " padding: 6px; padding-left: 40px; }"
    " .error-title { font-family: 'Arial Black', 'Gadget', 'sans-serif'; font-size: 18px; color: #FF0025;"
    " padding: 30px; padding-bottom: 10px; }"
    " .error-description { font-family: 'Arial Black', 'Gadget', 'sans-serif'; font-size: 12px; color: #666;"
    " padding: 6px; padding-left: 40px; }"
    " .separator { color: #ADADAD; background: #ADADAD; width: 80%; margin-left: auto; margin-right: auto;"
    " height: 5px; margin-top: 40px; margin-bottom: 20px; }";

QString div(const char *cssClass, const QString &text)
{
    // Only the text is escaped; cssClass goes into the markup as given and must be a fixed name
    // from the style sheet above.
    return QStringLiteral("<div class = '") + QLatin1String(cssClass) + QStringLiteral("'>") + text.toHtmlEscaped()
           + QStringLiteral("</div>");
}

} // namespace

ZylAnalyseConsistencyCheck::Findings ZylAnalyseConsistencyCheck::evaluate()
{
    const QString gr = tr("- Gr > Gi");
    const QString vr = tr("- Vr > Vi");
    const QString crCi = tr("- Cr > Ci");
    const QString cr2 = tr("- Cr > 2");
    const QString ci1 = tr("- Ci = 1 Aucune valeur de P, E, Gr, Vr, Cr ni aucune action n'est attendue");
    const QString ciMore = tr("- Ci > 1 - Il est attendu une (des) action(s) de réduction du risque initial et une "
                              "évaluation du risque résiduel");
    const QString cr1 = tr("- Cr = 1 Aucune action de gestion du risque résiduel n'est attendue");
    const QString crMore = tr("- Cr >1 Il est attendu une (des) action(s) de gestion du risque résiduel");
    const QString noDanger = tr("- Danger générique non renseigné");
    const QString unknownDanger = tr("- Danger générique inconnu");
    const QString noSysteme = tr("- Système non renseigné");
    const QString unknownSysteme = tr("- Système inconnu");
    const QString noGi = tr("- Gi non renseigné");
    const QString noVi = tr("- Vi non renseigné");
    const QString line = tr(" -- ligne ");

    Findings found;
    // The lists and the scenarios of one state of the analysis, looked up once.
    ZylBddReadTransaction transaction;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    const QSet<QString> dangers = codes(ZylBddIndexDangerManager::getIndexDanger(idAnalyse));
    const QSet<QString> systemes = codes(ZylBddIndexSystemeManager::getIndexSysteme(idAnalyse));
    const ZylGrid matrix = ZylBddAcceptabiliteManager::getAcceptabilite(idAnalyse);
    // One read of every link: a failed read counts as no link.
    QHash<int, ZylScenarioSheets> links;
    if (!ZylBddScenarioLinks::load(idAnalyse, &links))
        links.clear();

    bool ok = false;
    // Sorted by position, then id, so that equal positions keep a fixed order: the running count n
    // below is the line number quoted in the messages.
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(QStringLiteral("zylbddscenario"),
                                   {QStringLiteral("id"), QStringLiteral("indexDanger"), QStringLiteral("indexSysteme"),
                                    QStringLiteral("gi"), QStringLiteral("vi"), QStringLiteral("gr"),
                                    QStringLiteral("vr"), QStringLiteral("p"), QStringLiteral("e"),
                                    QStringLiteral("actionMaitrise"), QStringLiteral("gestionsRisques")},
                                   {QStringLiteral("analyse_id")}, {QStringLiteral("position"), QStringLiteral("id")}),
        {idAnalyse}, &ok);
    // A failed read is an error of its own; without this return it would look like an analysis
    // with no scenario.
    if (idAnalyse < 0 || !ok) {
        found.errors << tr("Les scénarios de l'analyse n'ont pas pu être lus.");
        return found;
    }
    int n = 0;
    while (query.next()) {
        ++n;
        const ZylScenarioSheets sheets = links.value(query.value(0).toInt());
        const QString danger = query.value(1).toString();
        const QString systeme = query.value(2).toString();
        // An empty or non-numeric value becomes 0, which the tests below treat as not filled in.
        const int gi = query.value(3).toInt();
        const int vi = query.value(4).toInt();
        const int grv = query.value(5).toInt();
        const int vrv = query.value(6).toInt();
        const int p = query.value(7).toInt();
        const int e = query.value(8).toInt();
        const QString actions = query.value(9).toString();
        const QString residual = query.value(10).toString();
        const bool riskLink = sheets.riskCount > 0;
        const bool secuLink = sheets.secuCount > 0;
        const int ci = zylCriticiteFromAcceptabilite(matrix, gi, vi);
        const int cr = zylCriticiteFromAcceptabilite(matrix, grv, vrv);
        const QString suffix = line + QString::number(n);
        // The condition is already computed when warn is called, and one scenario may raise
        // several warnings: with Ci 2, Cr 3, no residual text and no secu sheet, the Cr > Ci, Cr >
        // 2 and Cr > 1 messages are all added, each ending in the row's number.
        auto warn = [&](bool holds, const QString &text) {
            if (holds)
                found.warnings << text + suffix;
        };
        // An unset residual rating is 0 and does not exceed a filled-in initial one; Gr 4 against
        // Gi 3 warns.
        warn(grv > gi, gr);
        warn(vrv > vi, vr);
        warn(cr > ci, crCi);
        warn(cr > 2, cr2);
        // At Ci 1 a single filled field is enough: a lone E of 2 raises the warning.
        warn(ci == 1
                 && (p != 0 || !actions.isEmpty() || riskLink || e != 0 || grv != 0 || vrv != 0
                     || !residual.isEmpty()),
             ci1);
        // Above 1, a text or a risk sheet counts as the action, but both residual ratings are
        // needed: an action with Gr 2 and Vr 0 still warns.
        warn(ci > 1 && ((actions.isEmpty() && !riskLink) || grv == 0 || vrv == 0), ciMore);
        warn(cr == 1 && (!residual.isEmpty() || secuLink), cr1);
        // The mirror of the test above: here a residual text or a secu sheet must exist, there
        // neither may. A Cr below 1 meets neither test.
        warn(cr > 1 && !secuLink && residual.isEmpty(), crMore);
        warn(danger.isEmpty(), noDanger);
        // The empty case is excluded, so a scenario gets either the missing or the unknown
        // message, not both.
        warn(!danger.isEmpty() && !dangers.contains(danger), unknownDanger);
        warn(systeme.isEmpty(), noSysteme);
        warn(!systeme.isEmpty() && !systemes.contains(systeme), unknownSysteme);
        // Ratings run from 1 to 5, so an unset 0 and a stored 6 are both reported, under the same
        // message.
        if (gi < 1 || gi > 5)
            found.errors << noGi + suffix;
        if (vi < 1 || vi > 5)
            found.errors << noVi + suffix;
    }
    // An analysis without scenarios fails the check rather than passing for lack of messages.
    if (n == 0)
        found.errors << tr("Aucun scénario renseigné");
    return found;
}

bool ZylAnalyseConsistencyCheck::check(QWidget *owner)
{
    const Findings found = evaluate();
    if (!found.warnings.isEmpty() || !found.errors.isEmpty())
        showReport(found.warnings, found.errors, owner);
    // Warnings do not make the check fail. The report window is shown without waiting, so this
    // returns while it is still open.
    return found.errors.isEmpty();
}

// Every message is escaped: a code or text typed by a user is shown, never read as markup.
QString ZylAnalyseConsistencyCheck::reportHtml(const QStringList &warnings, const QStringList &errors)
{
    // The page is served as bytes: it names its encoding.
    QString html = QStringLiteral("<!DOCTYPE html> <html><head><meta charset=utf-8 /><style type='text/css'>")
                   + QLatin1String(kStyle)
                   + QStringLiteral("</style> </head><body>");
    html += div("error-title", tr("Rapport d'erreurs"));
    // Both sections always appear, an empty one with a line saying so.
    if (errors.isEmpty())
        html += div("error-description", tr("Aucune erreur"));
    for (const QString &error : errors)
        html += div("error-description", error);
    html += QStringLiteral("<div class = 'separator'></div>");
    html += div("warning-title", tr("Rapport de non-conformité"));
    if (warnings.isEmpty())
        html += div("warning-description", tr("Aucune alerte"));
    for (const QString &warning : warnings)
        html += div("warning-description", warning);
    html += QStringLiteral("</body> </html>");
    return html;
}

QWidget *ZylAnalyseConsistencyCheck::showReport(const QStringList &warnings, const QStringList &errors,
                                                QWidget *owner)
{
    // A dialog of the owner's window: transient for it, it stays above it.
    auto *window = new QWidget(owner, Qt::Dialog);
    window->setObjectName(QStringLiteral("consistencyReport"));
    // Closing deletes the window with its children, so the pointer returned below must not be kept
    // past that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->setMinimumSize(800, 600);
    window->setWindowTitle(tr("Contrôle de cohérence des scénarios"));
    // Escape closes the report, as it does any dialog.
    auto *escape = new QShortcut(QKeySequence::Cancel, window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    auto *layout = new QVBoxLayout(window);
    auto *view = new QWebEngineView(window);
    auto *page = new ZylReportPage(view);
    view->setPage(page);
    layout->addWidget(view);
    page->showDocument(reportHtml(warnings, errors));
    window->resize(1000, 700);
    ZylWindowPlacement::placeInsideScreen(window, owner);
    window->show();
    window->raise();
    return window;
}
