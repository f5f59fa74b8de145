/*
 * Checks the pages that two sheet exporters produce, first as HTML text and then as a written PDF.
 * The expected HTML is put together here from fixed fragments and a struct of already escaped
 * texts, and the page tests compare it whole with what html() returns for a record filled from a
 * data row. The other tests go through the factory, where type 16 gives the risk sheet and 17 the
 * safety sheet, and follow exportTo(), its return value and the exportFinished signal. After each
 * test run, cleanup() waits until no web view is alive, so one run can't disturb the next.
 */
#include "ExportTestSupport.h"
#include "SheetExportFixture.h"
#include "ZylBddFicheParamSecu.h"
#include "ZylBddFicheReducRisques.h"
#include "ZylExportFactory.h"
#include "ZylExportFromHtml.h"
#include "ZylExportWebProfile.h"
#include "ZylFicheParamSecuExporter.h"
#include "ZylFicheRisqueExporter.h"

#include <QApplication>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The A4 sheet style sheet, rule by rule as the forms were drawn.
const QString a4Style = QStringLiteral(
    "#Conteneur {height: 29.7cm;width: 21cm;border: 0px none #000;}"
    ".text-titre {font-family: Arial, Helvetica, sans-serif;font-size: 16px;font-weight: bold;text-align: center;vertical-align: middle;}"
    ".text-Date { font-family: Arial, Helvetica, sans-serif;font-size: 12px;font-weight: bold;margin: 10px;}"
    ".text-Pourcentages {font-family: Arial, Helvetica, sans-serif;font-size: 12px;text-align: center;font-weight: bold;} "
    ".text-Action123 {font-family: Arial, Helvetica, sans-serif;font-size: 12px;font-weight: bold;text-align: center;}"
    ".text-SSyst {font-family: Arial, Helvetica, sans-serif;font-size: 12px;font-weight: bold;margin: 10px;}"
    ".text-TauxAction {font-family: Arial, Helvetica, sans-serif;font-size: 12px;font-weight: bold; margin: 10px;}"
    ".text-TauxEffetSec {font-family: Arial, Helvetica, sans-serif;font-size: 12px;font-weight: bold;margin: 10px; }"
    ".text-TauxRealisation {font-family: Arial, Helvetica, sans-serif;font-size: 12px;font-weight: bold;margin: 10px;}"
    ".text-ReducRisque {font-family: Arial, Helvetica, sans-serif;font-size: 12px;line-height: 150%;font-weight: bold;text-decoration: underline;margin: 5px;vertical-align: top;text-align: left;}"
    ".text-EffetSecond {font-family: Arial, Helvetica, sans-serif;font-size: 12px;line-height: 150%;font-weight: bold;text-decoration: underline;margin: 5px;vertical-align: top;text-align: left;}"
    ".text-Realisation { font-family: Arial, Helvetica, sans-serif;font-size: 12px;line-height: 150%;font-weight: bold;text-decoration: underline;margin: 5px;vertical-align: top;text-align: left;}"
    ".text-Observations {font-family: Arial, Helvetica, sans-serif;font-size: 12px;line-height: 150%;font-weight: bold;margin: 5px;vertical-align: middle;text-align: left;text-decoration: underline;}"
    ".text-TexteSimple {font-family: Arial, Helvetica, sans-serif;font-size: 12px;line-height: 150%; font-weight: normal; margin: 5px;vertical-align: top;text-align: left;}"
    ".text-Progamme {text-align: center;vertical-align: baseline;font-family: Arial, Helvetica, sans-serif;font-size: 12px;font-weight: bold;line-height: 150%;margin: 5px;}");

// Leaves the style element open: each page function closes it itself, because the body tag that
// follows differs between the two sheets. a4Style has to stay above this line, since constants of
// one source file are initialised in the order they are written.
const QString headStart = QStringLiteral("<!DOCTYPE html> <html><head><meta charset=utf-8 /><style type='text/css'>") + a4Style;
const QString tableStart = QStringLiteral("<div id=Conteneur><table width='99%' height='1128' border='1' cellspacing='0'>");
// Closes the table, the container div, the body and the document opened by headStart, the page
// function and tableStart.
const QString pageEnd = QStringLiteral("</table></div></body></html>");

// The five rate cells of each set, with the one of value green.
QString setA(int value)
{
    const QString green = QStringLiteral(" style ='background-color:green;'");
    // Gives the green style to the cell whose rate equals value and an empty string to the others.
    // setA(25) colours the second cell alone, while setA(30) matches none of 0, 25, 50, 75 and 100
    // and leaves the five cells plain; there is no rounding to the nearest rate.
    auto g = [&](int v) { return v == value ? green : QString(); };
    // The first cell has its style before the class and the others after it. Such details count,
    // because the pages are compared character by character.
    return QStringLiteral("<td height='45'") + g(0) + QStringLiteral(" class='text-Pourcentages'>0%</td>")
        + QStringLiteral("<td width='34' class='text-Pourcentages'") + g(25) + QStringLiteral(">25%</td>")
        + QStringLiteral("<td width='33' class='text-Pourcentages'") + g(50) + QStringLiteral(">50%</td>")
        + QStringLiteral("<td width='32' class='text-Pourcentages'") + g(75) + QStringLiteral(">75%</td>")
        + QStringLiteral("<td class='text-Pourcentages'") + g(100) + QStringLiteral(">100%</td>");
}

// Works as setA does, but with other widths, no height and a double space in four of the cell
// tags. The two can't be merged or tidied without failing the comparison: setA serves tauxCov and
// tauxAvancementReducRisques, setB the remaining rates.
QString setB(int value)
{
    const QString green = QStringLiteral(" style ='background-color:green;'");
    auto g = [&](int v) { return v == value ? green : QString(); };
    return QStringLiteral("<td  width='32'") + g(0) + QStringLiteral(" class='text-Pourcentages'>0%</td>")
        + QStringLiteral("<td  class='text-Pourcentages'") + g(25) + QStringLiteral(">25%</td>")
        + QStringLiteral("<td  class='text-Pourcentages'") + g(50) + QStringLiteral(">50%</td>")
        + QStringLiteral("<td  class='text-Pourcentages'") + g(75) + QStringLiteral(">75%</td>")
        + QStringLiteral("<td class='text-Pourcentages'") + g(100) + QStringLiteral(">100%</td>");
}

// Builds the row with the three kinds of action, numbered 0, 1 and 2 from left to right. The cell
// whose number equals check turns green; a value outside that range, such as 3 or -1, leaves all
// three plain.
QString actionCells(const QString &first, const QString &second, int check)
{
    auto cell = [&](int kind, const char *width) {
        // The first arg() fills the width and the second the style, which is empty for a kind that
        // isn't chosen. With check 1, cell(0, "32") has only its width and cell(1, "30") gets the
        // green background as well.
        return QStringLiteral("<td width='%1'%2>&nbsp;</td>")
            .arg(QLatin1String(width), kind == check ? QStringLiteral(" style ='background-color:green;'") : QString());
    };
    return QStringLiteral("<tr class='text-Action123'><td height='32'>") + first + QStringLiteral("-&gt;</td>")
        + cell(0, "32") + QStringLiteral("<td width='218'>") + second + QStringLiteral("-&gt;</td>") + cell(1, "30")
        + QStringLiteral("<td colspan='5'>Actions mixtes-&gt;</td>") + cell(2, "43") + QStringLiteral("</tr>");
}

// Texts typed on a form, markup and quotes included, and their page form.
const QVariantMap typed{{"programme", "Ligne <B>"}, {"date", "14/12/2026"}, {"refEtude", "R&D-1"},
                        {"responsable", "M. \"Dupont\""}, {"authorite", "DREAL"}, {"sousSysteme", "Presse"},
                        {"element", "Vérin 'A'"}, {"effetSecondaire", "Bruit"}, {"actionMaitrise", "Capot"}};
// The escaped forms are written out by hand, so the expectation doesn't depend on any escaping
// code. Between them they cover the angle brackets, the ampersand, the double quote and the
// apostrophe. QString::toHtmlEscaped() leaves the apostrophe as it is, so a page escaped with that
// function alone would not match element.
const QString programme = QStringLiteral("Ligne &lt;B&gt;");
const QString refEtude = QStringLiteral("R&amp;D-1");
const QString responsable = QStringLiteral("M. &quot;Dupont&quot;");
const QString element = QStringLiteral("Vérin &#39;A&#39;");
// Typed into the description of both sheets. The page tests expect it as scriptText, and the PDF
// test expects to read it back exactly as typed, which shows it was printed and not run.
const QString script = QStringLiteral("<script>alert(1)</script>");
const QString scriptText = QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;");

// Every text of a sheet filled, which gives its rows their largest heights.
QVariantMap fullSheet(bool reduc, const QString &field)
{
    // typed already holds effetSecondaire and actionMaitrise, so both texts of the side effects
    // row are filled before the loop adds the rest.
    QVariantMap fields = typed;
    // The two record classes name their properties differently, so the list depends on the sheet.
    // A name from the wrong list would not be a field of that record.
    const QStringList texts = reduc ? QStringList{"dispositions", "causeNonAppli", "decisions"}
                                    : QStringList{"dispositionRealisation", "observations"};
    for (const QString &text : texts)
        fields.insert(text, QStringLiteral("Texte de la fiche sur une ligne."));
    // The description gets a marker word that sheetIsReadWhenExported() later overwrites in the
    // database and then looks for in the PDF, where it must not appear.
    fields.insert(field, QStringLiteral("avant"));
    return fields;
}

// setProperty() returns false for a name the class doesn't declare, so a misspelt key in a data
// row fails here instead of leaving a field silently empty. On failure QVERIFY normally leaves
// only this function; the caller still goes on to its comparison, but the test is already marked
// as failed.
void fill(QObject &sheet, const QVariantMap &fields)
{
    for (auto field = fields.cbegin(); field != fields.cend(); ++field)
        QVERIFY(sheet.setProperty(qPrintable(field.key()), field.value()));
}

// Holds what the risk page should show, with the strings already in escaped form since riskPage()
// inserts them unchanged. The rows fill it by position, so reordering the members, or swapping two
// strings in a row, still compiles but moves texts to other places on the page.
struct RiskTexts
{
    QString programme, date, number, ref, responsable, authorite, sousSysteme, element, description, effet, maitrise,
        dispositions, cause, decisions;
    // check follows the numbering of actionCells(). cov is shown through setA(), master and
    // realised through setB().
    int check, cov, master, realised;
};

// Spells out the complete risk page in the order of its rows. Each + joins onto the QString on its
// left, so the plain literals need no wrapping, but the conditional heights need their
// parentheses. The accented literals are read as UTF-8, so the file must be kept in that encoding.
QString riskPage(const RiskTexts &t)
{
    // simple and simpleObs differ only in the order of their attributes. The side effects row uses
    // the first and the observations row the second, and exchanging them would break the
    // comparison.
    const QString simple = QStringLiteral("<p class='text-TexteSimple' style='padding-top:5px;padding-bottom:5px;'>");
    const QString simpleObs = QStringLiteral("<p style='padding-top:5px;padding-bottom:5px;' class='text-TexteSimple'>");
    // The row grows by 100 for each of its two texts that is present: 43 with none, 143 with one,
    // 243 with both. With only actionMaitrise set to "Capot" the result is 143.
    const int effetHeight = 43 + (t.effet.isEmpty() ? 0 : 100) + (t.maitrise.isEmpty() ? 0 : 100);
    // Same rule from a base of 32, giving 32, 132 or 232. The description and dispositions rows
    // have a single text each and simply switch between two heights, 20 when empty and 171 or 143
    // when filled.
    const int obsHeight = 32 + (t.cause.isEmpty() ? 0 : 100) + (t.decisions.isEmpty() ? 0 : 100);
    return headStart + " </style> </head><body style='line-height: 150%;'>" + tableStart
        + "<tr><td width='221' height='61' valign='top' class='format-1'><p class='text-Progamme'>PROGRAMME : </p>"
        + t.programme + "</td><td colspan='3' class='text-titre'>PLAN D'ACTION DE REDUCTION DES RISQUES</td>"
        + "<td colspan='6' rowspan='2'><p class='text-Date'>DATE: " + t.date + "</p><p class='text-Date'>FICHE N° "
        + t.number + "</p><p class='text-Date'>REF ETUDE : " + t.ref + "</p><p class='text-Date'>RESPONSABLE : "
        + t.responsable + "</p><p class='text-Date'>AUTORITE: " + t.authorite + " </p></td></tr>"
        + "<tr><td height='80' colspan='4'><p class='text-SSyst'>SOUS-SYSTEME : " + t.sousSysteme
        + "</p> <p class='text-SSyst'>ELEMENT :  " + t.element + "</p></td></tr>"
        + "<tr><td height='" + (t.description.isEmpty() ? "20" : "171")
        + "' colspan='10' valign='top' style='padding-top:5px;padding-bottom:5px;'><p class='text-ReducRisque'><u>"
          "DESCRIPTION DES ACTIONS DE  REDUCTION DES RISQUES</u>:</p> "
        + t.description + "</td></tr>"
        + actionCells(QStringLiteral("Actions de prévention"), QStringLiteral("Actions de protection"), t.check)
        + "<tr><td height='45' colspan='5' class='text-TauxAction'>Taux de couverture estimé des actions décrites par "
          "rapport aux actions necessaires pour réduire le risque initial</td>"
        + setA(t.cov) + "</tr>"
        + "<tr><td height='" + QString::number(effetHeight)
        + "' colspan='10' valign='top'><p class='text-EffetSecond'>EFFETS SECONDAIRES DES ACTIONS:</p>"
          "<p style='padding-top:5px;' class='text-EffetSecond'>Description des effets secondaires identifiés:</p>"
        + simple + t.effet + "</p><p class='text-EffetSecond'>Action de maîtrise des effets secondaires:</p>" + simple
        + t.maitrise + "</p></td></tr>"
        + "<tr> <td height='35' colspan='5' class='text-TauxEffetSec'>Taux de maîtrise des risques des effets "
          "secondaires</td>"
        + setB(t.master) + "</tr>"
        + "<tr><td style='padding-top:5px;padding-bottom:5px;' height='" + (t.dispositions.isEmpty() ? "20" : "143")
        + "' colspan='10' valign='top'><p class='text-Realisation'><u>DISPOSITIONS DE REALISATION,  DE VALIDATION ET "
          "DE CONTRÔLE DES ACTIONS DE REDUCTION DES RISQUES</u></p><p style='padding-top:5px;' class='text-TexteSimple'>"
        + t.dispositions + "</p></td></tr>"
        + "<tr><td height='38' colspan='5' class='text-TauxRealisation'>Taux estimé des actions consolidées déjà "
          "réalisées par  rapport aux actions décrites</td>"
        + setB(t.realised) + "</tr>"
        + "<tr><td height='" + QString::number(obsHeight)
        + "' colspan='10' valign='top'><p class='text-Observations'>OBSERVATIONS</p><p  class='text-Observations'>"
          "Causes de non application des actions de réduction des risques :</p>"
        + simpleObs + t.cause + "</p><p class='text-Observations'>Décisions prises et actions proposées :</p>"
        + simpleObs + t.decisions + "</p></td></tr>" + pageEnd;
}

// The counterpart of RiskTexts for the safety sheet, also escaped beforehand and filled by
// position. It has one observations text in place of cause and decisions, and two rates instead of
// three.
struct SecuTexts
{
    QString programme, date, number, ref, responsable, authorite, sousSysteme, element, description, effet, maitrise,
        dispositions, observations;
    // check goes to actionCells(), reduc to setA() and realisation to setB().
    int check, reduc, realisation;
};

// Spells out the complete safety page. Unlike the risk page, its body tag sets no line height and
// its side effects row stays at 243 whether or not its texts are filled. Description, dispositions
// and observations drop to 20 when empty and otherwise take 243, 232 and 232.
QString secuPage(const SecuTexts &t)
{
    const QString simple = QStringLiteral("<p style='padding-top:5px;padding-bottom:5px;' class='text-TexteSimple'>");
    return headStart + " </style> </head><body>" + tableStart
        + "<tr><td width='221' height='81' valign='top' class='format-1'><p class='text-Progamme'>PROGRAMME : </p>"
        + t.programme + "</td><td colspan='3' class='text-titre'>PLAN D'ACTION DE REDUCTION DES RISQUES</td>"
        + "<td colspan='6' rowspan='2'><p class='text-Date'>DATE: " + t.date + "</p><p class='text-Date'>FICHE N°"
        + t.number + "</p><p class='text-Date'>FICHE ACTION ASSOCIE N°</p><p class='text-Date'>REF ETUDE : " + t.ref
        + "</p><p class='text-Date'>RESPONSABLE : " + t.responsable + "</p><p class='text-Date'>AUTORITE: "
        + t.authorite + " </p></td></tr>"
        + "<tr><td height='80' colspan='4'><p class='text-SSyst'>SOUS-SYSTEME : " + t.sousSysteme
        + "</p> <p class='text-SSyst'>ELEMENT :  " + t.element + "</p></td></tr>"
        + "<tr> <td height='" + (t.description.isEmpty() ? "20" : "243")
        + "' colspan='10' valign='top'><p class='text-EffetSecond'>DESCRIPTION DES ACTIONS DE CONTRÔLE DES RISQUES "
          "RESIDUELS :</p><p style='padding-top:5px;' class='text-TexteSimple'>"
        + t.description + "</p></td></tr>"
        + actionCells(QStringLiteral("Actions de contrôle"), QStringLiteral("Prise d'assurance"), t.check)
        + "<tr> <td height='243' colspan='10' valign='top'><p class='text-EffetSecond'>EFFETS SECONDAIRES DES "
          "ACTIONS:</p><p style='padding-top:5px;' class='text-EffetSecond'>Description des effets secondaires "
          "identifiés:</p>"
        + simple + t.effet + "</p><p class='text-EffetSecond'>Action de maîtrise des effets secondaires:</p>" + simple
        + t.maitrise + "</p></td></tr>"
        + "<tr><tr><td height='45' colspan='5' class='text-TauxAction'>Taux de maîtrise des risques des effets "
          "secondaires</td>"
        + setA(t.reduc) + "</tr>"
        + "<tr><td height='" + (t.dispositions.isEmpty() ? "20" : "232")
        + "' colspan='10' valign='top'><p class='text-Observations'>DISPOSITIONS DE REALISATION, DE VALIDATION ET DE "
          "CONTROLE</p><p class='text-TexteSimple'>"
        + t.dispositions + "</p></td></tr>"
        + "<tr><td height='38' colspan='5' class='text-TauxRealisation'>Taux d’avancement de la  réalisation des "
          "actions du paramètre de sécurité</td>"
        + setB(t.realisation) + "</tr>"
        + "<tr><td height='" + (t.observations.isEmpty() ? "20" : "232")
        + "' colspan='10' valign='top'><p class='text-Observations'>OBSERVATIONS</p><p class='text-TexteSimple'>"
        + t.observations + "</p></td></tr>" + pageEnd;
}

} // namespace

// Lets the two structs travel through QVariant, which addColumn() and QFETCH need. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace and before the first
// use of the types as a column.
Q_DECLARE_METATYPE(RiskTexts)
Q_DECLARE_METATYPE(SecuTexts)

class TestFicheExporters : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds these slots by name and runs them in the order they are declared.
    // initTestCase() runs once before the tests and cleanup() after every test function, once per
    // data row; a slot ending in _data supplies the rows of the one it is named after.
    void initTestCase();
    void cleanup();
    void styleSheetHoldsEveryRule();
    void riskPageText_data();
    void riskPageText();
    void safetyPageText_data();
    void safetyPageText();
    void factoryMakesBothSheets();
    void spreadsheetSuffixWritesNothing_data();
    void spreadsheetSuffixWritesNothing();
    void sheetWithoutSingleRecordIsNotExported_data();
    void sheetWithoutSingleRecordIsNotExported();
    void sheetIsReadWhenExported_data();
    void sheetIsReadWhenExported();

private:
    // One directory serves all tests and is deleted with its contents when the test object is
    // destroyed. The files of earlier rows stay in it, so a test that expects no file must use a
    // name that no other test writes.
    QTemporaryDir dir;
    // Receives the file URLs handed to QDesktopServices. It is a member so that it outlives every
    // test that might trigger the handler.
    DesktopOpenings desktop;
};

void TestFicheExporters::initTestCase()
{
    QVERIFY(dir.isValid());
    // From here on, opening a file URL calls the open slot of desktop instead of starting a viewer
    // on the machine. The slot is looked up by name at run time, so renaming it would not be
    // noticed by the compiler.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
}

void TestFicheExporters::cleanup()
{
    // Runs once the locals of the test, its exporter included, are gone. The macro keeps the event
    // loop turning for up to 20 seconds, so views that end asynchronously get the time to do so.
    QTRY_COMPARE_WITH_TIMEOUT(ZylExportFromHtml::liveViews(), 0, 20000);
    // Checked without waiting and only after the views are gone: by then nothing may still be
    // published.
    QCOMPARE(ZylExportWebProfile::publishedCount(), 0);
}

void TestFicheExporters::styleSheetHoldsEveryRule()
{
    // Guards the expected style sheet itself against a character lost or added. An edit that keeps
    // the length gets past this line but not past the two comparisons below.
    QCOMPARE(a4Style.size(), 2062);
    ZylBddFicheReducRisques risk;
    ZylBddFicheParamSecu secu;
    // Untouched records are enough, as the style sheet must not depend on the fields. Including
    // the closing tag in the prefix also proves that no further rule follows the expected ones.
    QVERIFY(ZylFicheRisqueExporter::html(risk).startsWith(headStart + " </style>"));
    QVERIFY(ZylFicheParamSecuExporter::html(secu).startsWith(headStart + " </style>"));
}

void TestFicheExporters::riskPageText_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<RiskTexts>("texts");
    // Starts from the shared texts and adds those particular to the risk sheet. Each row below
    // takes a copy, so its own values don't leak into the next one.
    QVariantMap all = typed;
    all.insert({{"numFiche", 7}, {"descriptionReducRisques", script}, {"dispositions", "Contrôle annuel"},
                {"causeNonAppli", "Coût"}, {"decisions", "Budget 2027"}});
    // The same content as all, but as the page shows it. The four zeros at the end are replaced in
    // each row.
    const RiskTexts filled{programme, "14/12/2026", "7", refEtude, responsable, "DREAL", "Presse", element, scriptText,
                           "Bruit", "Capot", "Contrôle annuel", "Coût", "Budget 2027", 0, 0, 0, 0};
    struct Rates { const char *name; int check, cov, master, realised; };
    // The values rotate so that each of the three rates takes 0, 30 and 100 once, next to
    // different neighbours: a page that mixed up two rates would fail. 30 belongs to no cell, so
    // its row must come out without any green.
    for (const Rates &r : {Rates{"all texts, 0 / 30 / 100, prevention", 0, 0, 30, 100},
                           Rates{"all texts, 100 / 0 / 30, protection", 1, 100, 0, 30},
                           Rates{"all texts, 30 / 100 / 0, mixed", 2, 30, 100, 0}}) {
        QVariantMap fields = all;
        fields.insert({{"actionCheck", r.check}, {"tauxCov", r.cov}, {"tauxMaitrise", r.master},
                       {"tauxActionsRealised", r.realised}});
        RiskTexts texts = filled;
        texts.check = r.check;
        texts.cov = r.cov;
        texts.master = r.master;
        texts.realised = r.realised;
        QTest::newRow(r.name) << fields << texts;
    }
    // Nothing typed (a new record dates itself): number 0 as stored, the smaller heights, no kind ticked.
    QTest::newRow("no text, 25 / 50 / 75, kind 3")
        << QVariantMap{{"date", ""}, {"numFiche", 0}, {"actionCheck", 3}, {"tauxCov", 25}, {"tauxMaitrise", 50},
                       {"tauxActionsRealised", 75}}
        << RiskTexts{"", "", "0", "", "", "", "", "", "", "", "", "", "", "", 3, 25, 50, 75};
    // One text of each growing row: one step of 100 each.
    QTest::newRow("one text per growing row")
        << QVariantMap{{"date", ""}, {"numFiche", 2}, {"actionMaitrise", "Capot"}, {"causeNonAppli", "Coût"}}
        << RiskTexts{"", "", "2", "", "", "", "", "", "", "", "Capot", "", "Coût", "", 0, 0, 0, 0};
}

void TestFicheExporters::riskPageText()
{
    QFETCH(QVariantMap, fields);
    QFETCH(RiskTexts, texts);
    ZylBddFicheReducRisques sheet;
    // Fields absent from the map keep what a new record starts with. The row "one text per growing
    // row" therefore also checks that the kind and the three rates begin at 0.
    fill(sheet, fields);
    // html() needs nothing but the record, so this comparison involves no database, web view or
    // file.
    QCOMPARE(ZylFicheRisqueExporter::html(sheet), riskPage(texts));
}

void TestFicheExporters::safetyPageText_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<SecuTexts>("texts");
    QVariantMap all = typed;
    // These three keys are the safety sheet's own property names; the other texts come from typed
    // under names both sheets share.
    all.insert({{"numFiche", 4}, {"descriptionsActions", script}, {"dispositionRealisation", "Essai"},
                {"observations", "Aucune"}});
    const SecuTexts filled{programme, "14/12/2026", "4", refEtude, responsable, "DREAL", "Presse", element,
                           scriptText, "Bruit", "Capot", "Essai", "Aucune", 0, 0, 0};
    struct Rates { const char *name; int check, reduc, realisation; };
    // Each of the two rates takes 0, 30 and 100 once, and never the same value as the other in one
    // row, so exchanging them would show.
    for (const Rates &r : {Rates{"all texts, 0 / 30, control", 0, 0, 30}, Rates{"all texts, 30 / 100, insurance", 1, 30, 100},
                           Rates{"all texts, 100 / 0, mixed", 2, 100, 0}}) {
        QVariantMap fields = all;
        fields.insert({{"actionCheck", r.check}, {"tauxAvancementReducRisques", r.reduc},
                       {"tauxAvancementRealisation", r.realisation}});
        SecuTexts texts = filled;
        texts.check = r.check;
        texts.reduc = r.reduc;
        texts.realisation = r.realisation;
        QTest::newRow(r.name) << fields << texts;
    }
    // Kind -1 lies below the valid range, where the matching risk row uses 3, above it. Neither
    // may tick a cell.
    QTest::newRow("no text, 25 / 75, kind -1")
        << QVariantMap{{"date", ""}, {"numFiche", 0}, {"actionCheck", -1}, {"tauxAvancementReducRisques", 25},
                       {"tauxAvancementRealisation", 75}}
        << SecuTexts{"", "", "0", "", "", "", "", "", "", "", "", "", "", -1, 25, 75};
}

void TestFicheExporters::safetyPageText()
{
    QFETCH(QVariantMap, fields);
    QFETCH(SecuTexts, texts);
    ZylBddFicheParamSecu sheet;
    fill(sheet, fields);
    // As for the risk sheet, the whole page must match, including spaces and the order of
    // attributes.
    QCOMPARE(ZylFicheParamSecuExporter::html(sheet), secuPage(texts));
}

void TestFicheExporters::factoryMakesBothSheets()
{
    // The caller owns what the factory returns, hence the unique_ptr. The second argument must
    // come back unchanged from managementId(); 41 and 42 differ so that a mix-up would be seen.
    std::unique_ptr<ZylExport> risk(ZylExportFactory::createFicheExporter(16, 41));
    std::unique_ptr<ZylExport> secu(ZylExportFactory::createFicheExporter(17, 42));
    auto *riskExporter = qobject_cast<ZylFicheRisqueExporter *>(risk.get());
    auto *secuExporter = qobject_cast<ZylFicheParamSecuExporter *>(secu.get());
    // Has to come before the two pointers are used: qobject_cast gives null for any other class,
    // and QVERIFY then leaves the test.
    QVERIFY(riskExporter && secuExporter);
    QCOMPARE(riskExporter->managementId(), 41);
    QCOMPARE(secuExporter->managementId(), 42);
    // A parent could delete the exporter while the unique_ptr still holds it, so neither may have
    // one.
    QVERIFY(!risk->parent() && !secu->parent());
    ZylGrid grid;
    // The grid variant of the factory must return null for both types, since a sheet is made from
    // a saved record and not from a grid.
    for (int type : {16, 17})
        QVERIFY(!std::unique_ptr<ZylExport>(ZylExportFactory::create(type, &grid)));
}

void TestFicheExporters::spreadsheetSuffixWritesNothing_data()
{
    QTest::addColumn<bool>("reduc");
    QTest::addColumn<QString>("name");
    for (const char *name : {"fiche.xls", "fiche.xlsx", "fiche.csv"}) {
        // addRow() formats the name as printf does, which gives the six rows distinct names. The
        // file name is passed as a C string and QtTest stores it as the QString the column asks
        // for.
        QTest::addRow("risk %s", name) << true << name;
        QTest::addRow("safety %s", name) << false << name;
    }
}

// A sheet has no table form: the export says nothing was written.
void TestFicheExporters::spreadsheetSuffixWritesNothing()
{
    QFETCH(bool, reduc);
    QFETCH(QString, name);
    SheetExportFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int entry = SheetExportFixture::addSheet(reduc, {{"programme", "P"}});
    // An id of zero or less means that the sheet was not stored. Without this check the export
    // could be refused for lack of a record and the test would pass for the wrong reason.
    QVERIFY(entry > 0);
    std::unique_ptr<ZylExport> exporter(ZylExportFactory::createFicheExporter(reduc ? 16 : 17, entry));
    QSignalSpy finished(exporter.get(), &ZylExport::exportFinished);
    QVERIFY(!exporter->exportTo(dir.filePath(name)));
    QVERIFY(!QFile::exists(dir.filePath(name)));
    // A refusal is reported by the return value alone: exportFinished must not be emitted as well.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(ZylExportFromHtml::liveViews(), 0);
}

void TestFicheExporters::sheetWithoutSingleRecordIsNotExported_data()
{
    QTest::addColumn<bool>("reduc");
    QTest::addColumn<bool>("doubled");
    QTest::newRow("risk, no entry") << true << false;
    QTest::newRow("risk, two sheets") << true << true;
    QTest::newRow("safety, no entry") << false << false;
    QTest::newRow("safety, two sheets") << false << true;
}

// No page is made from a missing record, nor from one picked among several.
void TestFicheExporters::sheetWithoutSingleRecordIsNotExported()
{
    QFETCH(bool, reduc);
    QFETCH(bool, doubled);
    SheetExportFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    // Used as it is in the "no entry" rows, where no sheet is added, so that the id leads to no
    // record.
    int entry = 9999;
    if (doubled) {
        entry = SheetExportFixture::addSheet(reduc, {{"programme", "P"}});
        // Attaches a further sheet to the same entry, which makes the lookup by that id ambiguous.
        QVERIFY(SheetExportFixture::addSecondSheet(reduc, entry));
    }
    std::unique_ptr<ZylExport> exporter(ZylExportFactory::createFicheExporter(reduc ? 16 : 17, entry));
    QSignalSpy finished(exporter.get(), &ZylExport::exportFinished);
    const QString path = dir.filePath(QStringLiteral("missing.pdf"));
    QVERIFY(!exporter->exportTo(path));
    QCOMPARE(ZylExportFromHtml::liveViews(), 0);
    // Runs the event loop for a moment so that a signal or a file arriving late would be caught by
    // the two checks below. The view count is taken before the wait, so a view that was started
    // and quickly closed can't go unnoticed.
    QTest::qWait(100);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!QFile::exists(path));
}

void TestFicheExporters::sheetIsReadWhenExported_data()
{
    QTest::addColumn<bool>("reduc");
    QTest::addColumn<QString>("field");
    // The name serves twice, as the property filled by fullSheet() and as the column changed by
    // the UPDATE, so it must be valid for both.
    QTest::newRow("risk") << true << "descriptionReducRisques";
    QTest::newRow("safety") << false << "descriptionsActions";
}

// The exporter reads the sheet as saved when the export starts, and the
// page it writes shows typed markup as text, on one A4 page even with every
// row at its largest.
void TestFicheExporters::sheetIsReadWhenExported()
{
    QFETCH(bool, reduc);
    QFETCH(QString, field);
    SheetExportFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int entry = SheetExportFixture::addSheet(reduc, fullSheet(reduc, field));
    QVERIFY(entry > 0);
    // Created while the description still reads "avant". The order matters: an exporter that read
    // its record on construction would print the old text and fail below.
    std::unique_ptr<ZylExport> exporter(ZylExportFactory::createFicheExporter(reduc ? 16 : 17, entry));
    // Table and column names can't be bound as SQL parameters, so they are quoted with q() and put
    // into the statement, while the new text and the id are bound to the question marks.
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                           .arg(SheetExportFixture::q(SheetExportFixture::sheetTable(reduc)),
                                                SheetExportFixture::q(field), SheetExportFixture::q("gestion_id")),
                                       {script + " & <b>gras</b>", entry}));
    // Connected before the export starts, so that no emission is missed.
    QSignalSpy finished(exporter.get(), &ZylExport::exportFinished);
    const QString path = dir.filePath(QStringLiteral("fiche-%1.pdf").arg(entry));
    QVERIFY(exporter->exportTo(path));
    // wait() counts only signals emitted while it runs. The test thus also requires exportTo() to
    // return before the export has finished.
    QVERIFY(finished.wait(60000));
    // The signal carries the success flag first and the path second.
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(finished.at(0).at(1).toString(), path);
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {path});
    // The line break after the 1 is part of the pattern; without it a file of 10 or 12 pages would
    // match too.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    // The dash makes pdftotext write to standard output instead of to a file.
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // The text must be found in one piece, so it has to stay short enough not to wrap on the page.
    QVERIFY2(text.contains(script + " & <b>gras</b>"), qPrintable(text));
    // This works because no other text of either page contains the word; "avancement" on the
    // safety sheet comes close but doesn't.
    QVERIFY(!text.contains(QStringLiteral("avant")));
    // An export to a given path must not open the result afterwards.
    QVERIFY(desktop.opened.isEmpty());
}

// Written out instead of using QTEST_MAIN, because Qt wants both the shared OpenGL context
// attribute and custom URL schemes to be set up before the application object exists.
int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ZylExportWebProfile::registerScheme();
    QApplication app(argc, argv);
    // Declared after app and so destroyed before it, which keeps the application alive for as long
    // as the test's members. The value returned by qExec() is zero when no test failed and becomes
    // the exit code.
    TestFicheExporters test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ficheexporters.moc"
