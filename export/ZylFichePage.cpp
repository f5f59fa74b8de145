/*
 * Supplies the HTML fragments from which a one-page sheet is put together, and fits the finished
 * page to paper. A sheet starts with headUntilStyleEnd, closes the head itself, then adds
 * tableOpening, its own rows and ending. Within the rows, rateCells and actionCell mark the chosen
 * value in green and text escapes what was typed. forCapture comes last, on the whole page,
 * because it looks for the end of the head. No state is kept between calls.
 */
#include "ZylFichePage.h"

#include <QFileInfo>
#include <algorithm>

namespace {

// One step of a rate in its two finished forms. They are whole cells rather than a template
// because widths, blanks and attribute order differ from step to step.
struct RateCell
{
    int value;
    const char *green;
    const char *plain;
};

// Both sets as the forms were drawn, their blanks included.
const RateCell setA[] = {
    {0, "<td height='45' style ='background-color:green;' class='text-Pourcentages'>0%</td>",
     "<td height='45' class='text-Pourcentages'>0%</td>"},
    {25, "<td width='34' class='text-Pourcentages' style ='background-color:green;'>25%</td>",
     "<td width='34' class='text-Pourcentages'>25%</td>"},
    {50, "<td width='33' class='text-Pourcentages' style ='background-color:green;'>50%</td>",
     "<td width='33' class='text-Pourcentages'>50%</td>"},
    {75, "<td width='32' class='text-Pourcentages' style ='background-color:green;'>75%</td>",
     "<td width='32' class='text-Pourcentages'>75%</td>"},
    {100, "<td class='text-Pourcentages' style ='background-color:green;'>100%</td>",
     "<td class='text-Pourcentages'>100%</td>"},
};

// Must keep five rows, as setA does: rateCells reads exactly five from either table.
const RateCell setB[] = {
    {0, "<td  width='32' style ='background-color:green;' class='text-Pourcentages'>0%</td>",
     "<td  width='32' class='text-Pourcentages'>0%</td>"},
    {25, "<td  class='text-Pourcentages' style ='background-color:green;'>25%</td>",
     "<td  class='text-Pourcentages'>25%</td>"},
    {50, "<td  class='text-Pourcentages' style ='background-color:green;'>50%</td>",
     "<td  class='text-Pourcentages'>50%</td>"},
    {75, "<td  class='text-Pourcentages' style ='background-color:green;'>75%</td>",
     "<td  class='text-Pourcentages'>75%</td>"},
    {100, "<td class='text-Pourcentages' style ='background-color:green;'>100%</td>",
     "<td class='text-Pourcentages'>100%</td>"},
};

} // namespace

QString ZylFichePage::styleSheet()
{
    return QStringLiteral(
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
        ".text-Progamme {text-align: center;vertical-align: baseline;font-family: Arial, Helvetica, sans-serif;font-size: 12px;font-weight: bold;line-height: 150%;margin: 5px;}"
    );
}

QString ZylFichePage::headUntilStyleEnd()
{
    // The text stops inside the open style element, so a caller can add rules of its own before it
    // closes the style and the head and opens the body.
    return QStringLiteral("<!DOCTYPE html> <html><head><meta charset=utf-8 /><style type='text/css'>") + styleSheet();
}

QString ZylFichePage::tableOpening()
{
    // The 1128 here is also the least height that forCapture reckons with; change both together,
    // or the printed scale no longer fits the table.
    return QStringLiteral("<div id=Conteneur><table width='99%' height='1128' border='1' cellspacing='0'>");
}

QString ZylFichePage::ending()
{
    return QStringLiteral("</table></div></body></html>");
}

QString ZylFichePage::rateCells(RateCells set, int value)
{
    const RateCell *row = set == SetA ? setA : setB;
    QString cells;
    // All five cells are added whatever the value, so the row keeps its column count. For 50 the
    // third cell is green and the other four plain; for 30 all five are plain.
    for (int i = 0; i < 5; ++i)
        cells += QString::fromUtf8(row[i].value == value ? row[i].green : row[i].plain);
    return cells;
}

QString ZylFichePage::actionCell(int kind, int actionCheck)
{
    static const char *const widths[] = {"32", "30", "43"};
    // Compared with the kind as passed, while qBound below only keeps the width lookup inside its
    // three entries. With actionCheck 1, the cell of kind 1 is green; with a choice outside 0 to
    // 2, none of the sheet's three cells is.
    const QString green = kind == actionCheck ? QStringLiteral(" style ='background-color:green;'") : QString();
    return QStringLiteral("<td width='") + QLatin1String(widths[qBound(0, kind, 2)]) + QLatin1Char('\'') + green
        + QStringLiteral(">&nbsp;</td>");
}

QString ZylFichePage::text(const QString &stored)
{
    // toHtmlEscaped leaves the single quote alone, yet the pages put their attributes in single
    // quotes, so it is replaced as well. The replacement has to come second: done first, its
    // ampersand would itself be escaped and the code would show as text.
    QString escaped = stored.toHtmlEscaped();
    return escaped.replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

QString ZylFichePage::forCapture(const QString &page, const QString &path, int rowsHeight)
{
    // The comparison is exact, and any other suffix gets the page back untouched.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("ps"))
        return page;
    // Borders, the header cell's paragraphs and the body's margins add about
    // 60 pixels to the table's height; 1110 of the page's 1123 are used.
    const int drawn = std::max(rowsHeight, 1128) + 60;
    // Rows of 579 pixels count as 1128, so drawn is 1188 and the zoom 0.934. Rows of 1226 give
    // 1286 and 0.863.
    const double zoom = std::min(1.0, 1110.0 / drawn);
    QString printed = page;
    // The rule goes in at the end of the head, behind the page's own styles, and its print
    // condition keeps it out of the screen view. Typed text cannot be mistaken for this tag
    // because text escapes its angle brackets. A page without the tag is returned unscaled.
    const int headEnd = printed.indexOf(QLatin1String("</head>"));
    if (headEnd >= 0)
        printed.insert(headEnd, QStringLiteral("<style type='text/css'>@media print{html{zoom:%1}}</style>")
                                    .arg(zoom, 0, 'f', 3));
    return printed;
}
