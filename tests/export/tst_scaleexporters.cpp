/*
 * Checks the exporters that ZylExportFactory makes for numbered types, from the HTML and CSV they
 * build to the files they write. Page tests call html, which reads the store, or htmlOf, which
 * takes a grid made by the test; file tests call exportTo and watch exportFinished. That signal
 * can come during the call, as for CSV, or later from the event loop, as for the acceptability
 * picture. init gives each test a fresh store with one analysis, and cleanup drops it after the
 * last HTML view is gone.
 */
#include "ExportTestSupport.h"
#include "StoreFixture.h"
#include "ZylAccessibiliteModel.h"
#include "ZylCell.h"
#include "ZylClassScaleExporter.h"
#include "ZylCurrentSession.h"
#include "ZylEchelleCriticiteExporter.h"
#include "ZylEchelleGraviteExporter.h"
#include "ZylEchellePerteExporter.h"
#include "ZylEchelleVraisemblanceExporter.h"
#include "ZylExport.h"
#include "ZylExportFactory.h"
#include "ZylExportFromHtml.h"
#include "ZylExportWebProfile.h"
#include "ZylPerteEffortDangerExporter.h"
#include "ZylReferentielAcceptabiliteExporter.h"
#include "ZylScaleExporter.h"

#include <QApplication>
#include <QImage>
#include <QQmlEngine>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Lets a ZylGrid travel in a test table column. The macro has to stand outside any namespace and
// before the first use of the type as a column.
Q_DECLARE_METATYPE(ZylGrid)

namespace {

// Common start of the expected pages. It ends inside the open thead: each page adds its titles,
// closes thead and opens tbody, and ending closes the rest. As a namespace constant it is built
// before main, so htmlHead runs without an application object.
const QString head = ZylExport::htmlHead() + QStringLiteral("<table class='pure-table pure-table-bordered' > <thead>");
const QString ending = QStringLiteral("</tbody></table></body> </html>");

// Builds a grid from plain texts and gives each cell its row and column, counted from 0. Rows may
// differ in length, and an empty list gives an empty grid.
ZylGrid gridOf(const QList<QStringList> &rows)
{
    ZylGrid grid;
    for (int r = 0; r < rows.size(); ++r) {
        ZylGridRow row;
        for (int c = 0; c < rows.at(r).size(); ++c)
            row.append(ZylCell(rows.at(r).at(c), r, c));
        grid.append(row);
    }
    return grid;
}

// Expected HTML of one gravity class: six lines, the first with the class and level cells that
// span them and the description. With first = 10 the sub-indexes run from 10 to 15.
QString gravityBlock(const QString &level, const QString &name, int first, const QString &description)
{
    // The texts go into one arg call, which replaces the markers in a single pass, so a percent
    // sign in a text is not taken for a marker.
    QString block = QStringLiteral("<tr><td rowspan='6'>%1</td><td rowspan='6'>%2</td><td>%3</td><td>%4</td><td>0</td></tr>")
                        .arg(level, name, QString::number(first), description);
    // The five remaining lines have three cells, as the first two columns are covered by the
    // rowspan.
    for (int line = 1; line < 6; ++line)
        block += QStringLiteral("<tr><td>%1</td><td></td><td>0</td></tr>").arg(first + line);
    return block;
}

// Same pattern for the loss scale, with five lines per class and no counter column: first = 10
// gives the sub-indexes 10 to 14.
QString lossBlock(const QString &classe, const QString &level, int first, const QString &title)
{
    QString block = QStringLiteral("<tr><td rowspan='5'>%1</td><td rowspan='5'>%2</td><td>%3</td><td>%4</td></tr>")
                        .arg(classe, level, QString::number(first), title);
    for (int line = 1; line < 5; ++line)
        block += QStringLiteral("<tr><td>%1</td><td></td></tr>").arg(first + line);
    return block;
}

// Builds a whole table row, whereas grey below builds a single cell.
QString centred(const QStringList &texts)
{
    QString row = QStringLiteral("<tr>");
    for (const QString &text : texts)
        row += QStringLiteral("<td style='text-align:center'>") + text + QStringLiteral("</td>");
    return row + QStringLiteral("</tr>");
}

QString grey(const QString &text)
{
    return QStringLiteral("<td style='background-color:#E6E6E6;'>") + text + QStringLiteral("</td>");
}

// For tests that need html or htmlOf, which they reach through ZylScaleExporter. The cast gives
// null when the factory makes nothing or an object of another class. The caller becomes the owner,
// as the factory sets no parent.
std::unique_ptr<ZylScaleExporter> scaleExporter(int type)
{
    ZylGrid none;
    return std::unique_ptr<ZylScaleExporter>(qobject_cast<ZylScaleExporter *>(ZylExportFactory::create(type, &none)));
}

} // namespace

// The store is made anew for each run of a test function, rows of a table included, while the
// directory and the recorded openings last as long as the object.
class TestScaleExporters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void factoryMakesTheTableExporters_data();
    void factoryMakesTheTableExporters();
    void pagesOfTheDefaultScales_data();
    void pagesOfTheDefaultScales();
    void spreadsheetsOfTheDefaultScales_data();
    void spreadsheetsOfTheDefaultScales();
    void storedMarkupReachesThePageAsText_data();
    void storedMarkupReachesThePageAsText();
    void gravityWithoutAnalysisHasNoSummaryRows();
    void emptyLossScaleGivesTheHeaderAlone();
    void exportTellsWhatWasWritten_data();
    void exportTellsWhatWasWritten();
    void gravityPdfIsOneA4Page();
    void acceptabilityPictureIsTheMatrixPage();
    void acceptabilityDeletedWhileRenderingLeavesNoFile();

private:
    QTemporaryDir dir;
    DesktopOpenings desktop;
    // Held by pointer so that init can build a new store and cleanup can destroy it at a chosen
    // moment.
    std::unique_ptr<StoreFixture> db;
    // Id of the analysis that init creates; -1 until then.
    int idAnalyse = -1;
};

void TestScaleExporters::initTestCase()
{
    QVERIFY(dir.isValid());
    // Without this handler a successful export would open its file in the system's viewer.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
}

void TestScaleExporters::init()
{
    // A new store for every run, so values changed by one test or row cannot reach the next.
    db.reset(new StoreFixture);
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    // Creating the analysis also makes it the current one with its default scales: the tests read
    // both without further setup. A positive id means success.
    idAnalyse = db->createAnalyse(QStringLiteral("Site <Nord> & co"));
    QVERIFY(idAnalyse > 0);
}

void TestScaleExporters::cleanup()
{
    // Views are removed by the event loop, so the count is polled for up to 20 seconds. This comes
    // before the store is dropped, so that no view is left alive when it goes.
    QTRY_COMPARE_WITH_TIMEOUT(ZylExportFromHtml::liveViews(), 0, 20000);
    db.reset();
    desktop.opened.clear();
}

// The class names are compared as the meta object spells them, capitals included. The empty name
// for type 14 says that the factory must return null.
void TestScaleExporters::factoryMakesTheTableExporters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className");
    QTest::newRow("1") << 1 << "ZylIndexDangerExporter";
    QTest::newRow("2") << 2 << "ZylIndexSystemeExporter";
    QTest::newRow("3") << 3 << "ZylCiblesImpactExporter";
    QTest::newRow("4") << 4 << "ZylEchelleCriticiteExporter";
    QTest::newRow("5") << 5 << "ZylechelleEffortExporter";
    QTest::newRow("6") << 6 << "ZylEchelleGraviteExporter";
    QTest::newRow("7") << 7 << "ZylEchelleImportanceExporter";
    QTest::newRow("8") << 8 << "ZylEchellePerteExporter";
    QTest::newRow("9") << 9 << "ZylEchelleVraisemblanceExporter";
    QTest::newRow("10") << 10 << "ZylPerteEffortDangerExporter";
    QTest::newRow("11") << 11 << "ZylPerteEffortSystemeExporter";
    QTest::newRow("13") << 13 << "ZylReferentielAcceptabiliteExporter";
    QTest::newRow("14") << 14 << "";
    QTest::newRow("15") << 15 << "ZylAnalysesExporter";
}

void TestScaleExporters::factoryMakesTheTableExporters()
{
    QFETCH(int, type);
    QFETCH(QString, className);
    ZylGrid none;
    std::unique_ptr<ZylExport> exporter(ZylExportFactory::create(type, &none));
    // A null exporter becomes an empty string, which compares equal to the empty name in the
    // table.
    QCOMPARE(exporter ? QString::fromLatin1(exporter->metaObject()->className()) : QString(), className);
    // The unique_ptr is the owner here. A parent would be a second owner that deletes the same
    // object.
    if (exporter)
        QVERIFY(!exporter->parent());
}

void TestScaleExporters::pagesOfTheDefaultScales_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("page");

    // Five classes of six lines make the 30 rows. The counters 4, 12 and 33 are not computed: the
    // test stores these values in the analysis before it asks for the page.
    QTest::newRow("6: gravity, 30 rows and the counters")
        << 6
        << head + "<th>Classe de Gravité</th><th>Niveau</th><th>Sous-index</th><th>Description des Conséquences</th>"
               "<th>NSI</th></thead><tbody>"
               + gravityBlock("G1", "Mineure", 10, "Aucun impact sur les performances et la sécurité de l'activité")
               + gravityBlock("G2", "Significative", 20,
                              "Dégradation des performances du système sans impact sur la sécurité")
               + gravityBlock("G3", "Grave", 30,
                              "Forte dégradation ou échec des performances du système sans impact sur la sécurité")
               + gravityBlock("G4", "Critique", 40, "Dégradation de la sécurité ou de l'intégrité du système")
               + gravityBlock("G5", "Catastrophique", 50,
                              "Forte dégradation ou échec de la sécurité ou perte du système")
               + "<tr><td colspan='4'>Nombre de Conséquences différentes identifiées dans les Scénarios:</td>"
                 "<td>4</td></tr>"
                 "<tr><td colspan='4'>Nombre de Scénarios dont les conséquences sont décrites dans l'Echelle de "
                 "Gravité:</td><td>12</td></tr>"
                 "<tr><td colspan='4'>Taux de Conséquences (en %) identifiées dans les Scénarios:</td>"
                 "<td>33</td></tr>"
               + ending;

    QString likelihood = head + "<th>Classe</th><th>Intitulé</th><th>Fréquence</th><th>Période de Retour(T)</th>"
                                "</thead><tbody>";
    const QStringList names = {"Impossible à improbable", "Très peu probable", "Peu probable", "Probable",
                               "Très probable à certain"};
    const QStringList frequencies = {"Moins d'une fois par T1", "Entre 1 fois par T1 et 1 fois par T2",
                                     "Entre 1 fois par T2 et 1 fois par T3", "Entre 1 fois par T3 et 1 fois par T4",
                                     "Plus d'une fois par T4"};
    // Five class lines with a grey line between neighbours give nine. Level 1 adds V1 and then T1
    // with the stored period of 100 ans; level 5 adds V5 alone, as no class follows it.
    for (int level = 1; level <= 5; ++level) {
        likelihood += QStringLiteral("<tr><td>V%1</td><td>%2</td><td>%3</td><td></td></tr>")
                          .arg(level)
                          .arg(names.at(level - 1), frequencies.at(level - 1));
        if (level < 5)
            likelihood += "<tr>" + grey(QStringLiteral("T%1").arg(level)) + grey("") + grey("")
                + grey(level == 1 ? "100 ans" : "") + "</tr>";
    }
    QTest::newRow("9: likelihood, nine lines") << 9 << likelihood + ending;

    // The cell styles follow the order of the rows: green, yellow, then red with white text. Every
    // cell of a row carries the style, not the row itself.
    QTest::newRow("4: criticity, coloured by position")
        << 4
        << head + "<th>Index</th><th>Niveau de Criticité</th><th>Intitulé des Décisions et des Actions</th>"
                  "</thead><tbody>"
                  "<tr><td style='background-color:#00FF00;'>C1</td><td style='background-color:#00FF00;'>Acceptable"
                  "</td><td style='background-color:#00FF00;'>Aucune action n’est à entreprendre</td></tr>"
                  "<tr><td style='background-color:#FFFF00;'>C2</td><td style='background-color:#FFFF00;'>Tolérable "
                  "sous contrôle</td><td style='background-color:#FFFF00;'>On doit organiser un suivi en termes de "
                  "gestion du risque</td></tr>"
                  "<tr><td  style='background-color:#FF0000;color:white;'>C3</td>"
                  "<td  style='background-color:#FF0000;color:white;'>Inacceptable</td>"
                  "<td  style='background-color:#FF0000;color:white;'>On doit refuser la situation et prendre des "
                  "mesures en réduction des risques sinon … on doit refuser toute ou partie de l’activité</td></tr>"
               + ending;

    // P0 is a single line without rowspan, so it is written out. The other classes start at 10, 20
    // and 30 with five lines each.
    QTest::newRow("8: loss scale, sub-index 0 then blocks of five")
        << 8
        << head + "<th>Index</th><th>Classe</th><th>Sous-index</th><th>Intitulé des pertes</th></thead><tbody>"
                  "<tr><td>P0</td><td>Nul</td><td>0</td><td>Aucune perte</td></tr>"
               + lossBlock("P1", "Faible", 10, "Très faible à faible perte")
               + lossBlock("P2", "Modéré", 20, "Perte modérée")
               + lossBlock("P3", "Important", 30, "Perte importante à très importante") + ending;

    // Shortens the third header row alone. The two rows above differ in the spacing around rowspan
    // and colspan, and the comparison is character by character.
    const QString th = QStringLiteral("<th style='text-align:center' >");
    QTest::newRow("10: loss and effort per danger, three header rows")
        << 10
        << head + "<tr><th style='text-align:center' rowspan = 3>Danger</th>"
                  "<th style='text-align:center' colspan = 4 >Perte</th>"
                  "<th style='text-align:center' colspan = 4 >Effort</th></tr>"
                  "<tr><th style='text-align:center' rowspan = 2>Incertitude</th>"
                  "<th style='text-align:center' colspan = 3 >Index de Perte</th>"
                  "<th style='text-align:center' rowspan = 2 >Incertitude</th>"
                  "<th style='text-align:center' colspan = 3 >Index d'Effort</th></tr>"
               + "<tr>" + th + "1</th>" + th + "2</th>" + th + "3</th>" + th + "1</th>" + th + "2</th>" + th
               + "3</th></tr></thead><tbody><tr>"
               + centred({"HS1_1", "50", "50", "150", "500", "50", "50", "250", "750"})
               + centred({"HS2_2", "50", "50", "150", "500", "50", "50", "250", "750"}) + ending;
}

// Stores the values that the defaults leave open, then compares the whole page. They are set for
// every row, though just the gravity and likelihood pages show them.
void TestScaleExporters::pagesOfTheDefaultScales()
{
    QFETCH(int, type);
    QFETCH(QString, page);
    // Changes one column of the current analysis. Table and column names cannot be bound in SQL,
    // so they are quoted with q and inserted as text, while the values are bound.
    const auto set = [this](const QString &table, const QString &column, const QVariant &value) {
        StoreFixture::scalar(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                 .arg(StoreFixture::q(table), StoreFixture::q(column), StoreFixture::q("id")),
                             {value, idAnalyse});
    };
    set("zylbddanalyse", "nbConsequencesNSI", 4);
    set("zylbddanalyse", "nbScenariosNSI", 12);
    set("zylbddanalyse", "rateConsequencesNSI", 33);
    // This period belongs to the line V1 in the store, but the page shows it in the grey T1 line
    // below.
    StoreFixture::scalar(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %4 = ?")
                             .arg(StoreFixture::q("zylbddechellevraisemblance"), StoreFixture::q("tOccurence"),
                                  StoreFixture::q("analyse_id"), StoreFixture::q("niveau")),
                         {QStringLiteral("100 ans"), idAnalyse, QStringLiteral("V1")});
    const auto exporter = scaleExporter(type);
    QVERIFY(exporter);
    const QString html = exporter->html();
    // Compared by hand because QCOMPARE shortens long strings, and a difference deep in the page
    // would not be visible.
    if (html != page) {
        // Counts to the first character that differs, then prints 160 characters of both from
        // there. If one page is the start of the other, the count stops at the end of the shorter
        // one.
        int at = 0;
        while (at < html.size() && at < page.size() && html.at(at) == page.at(at))
            ++at;
        QFAIL(qPrintable(QStringLiteral("differs at %1:\n  got      %2\n  expected %3")
                             .arg(at)
                             .arg(html.mid(at, 160), page.mid(at, 160))));
    }
}

// lines counts the data rows without the title line. A semicolon follows each cell, the last one
// too, so the expected rows end in one.
void TestScaleExporters::spreadsheetsOfTheDefaultScales_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("titles");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("firstRows");
    // The literal is split after xa9 because a hex escape takes in as many hex digits as follow,
    // and the c of the next word is one.
    QTest::newRow("6: gravity, no counters")
        << 6 << QByteArray("Classe de Gravit\xc3\xa9;Niveau;Sous-index;Description des Cons\xc3\xa9quences;NSI;") << 30
        << QByteArray("G1;Mineure;10;Aucun impact sur les performances et la s\xc3\xa9" "curit\xc3\xa9 de l'activit\xc3\xa9;0;\n"
                      "G1;Mineure;11;;0;");
    // Ten rows against the nine lines of the HTML page: here the fifth level keeps its T row as
    // well.
    QTest::newRow("9: likelihood, two rows per level")
        << 9 << QByteArray("Classe;Intitul\xc3\xa9;Fr\xc3\xa9quence;P\xc3\xa9riode de Retour(T);") << 10
        << QByteArray("V1;Impossible \xc3\xa0 improbable;Moins d'une fois par T1;;\nT1;;;;");
    // The three header rows of the page become one title line, so the titles 1, 2 and 3 appear
    // twice, first for the loss and then for the effort.
    QTest::newRow("10: nine titles over nine columns")
        << 10 << QByteArray("Danger;Incertitude;1;2;3;Incertitude;1;2;3;") << 2
        << QByteArray("HS1_1;50;50;150;500;50;50;250;750;");
    QTest::newRow("11: per system") << 11 << QByteArray("Syst\xc3\xa8me;Incertitude;1;2;3;Incertitude;1;2;3;") << 2
                                    << QByteArray("FCT_1;50;50;150;500;50;50;250;750;");
    QTest::newRow("13: acceptability, one row per likelihood level")
        << 13 << QByteArray("G1;G2;G3;G4;G5;") << 5 << QByteArray("2;2;3;3;3;\n1;2;2;3;3;");
    QTest::newRow("1: danger index") << 1 << QByteArray("Classe;Index;") << 2 << QByteArray("HS1;HS1_1;\nHS2;HS2_2;");
    // An empty firstRows skips the check of the content, so here just the titles and the number of
    // rows count.
    QTest::newRow("15: analyses list") << 15
                                       << QByteArray("Date de cr\xc3\xa9" "ation;Derni\xc3\xa8re modification;Description;"
                                                     "D\xc3\xa9tails;")
                                       << 1 << QByteArray();
}

void TestScaleExporters::spreadsheetsOfTheDefaultScales()
{
    QFETCH(int, type);
    QFETCH(QByteArray, titles);
    QFETCH(int, lines);
    QFETCH(QByteArray, firstRows);
    ZylGrid none;
    std::unique_ptr<ZylExport> exporter(ZylExportFactory::create(type, &none));
    // The spy must exist before exportTo, because a CSV export sends its signal during the call.
    QSignalSpy finished(exporter.get(), &ZylExport::exportFinished);
    const QString path = dir.filePath(QStringLiteral("t%1.csv").arg(type));
    QVERIFY(exporter->exportTo(path));
    // No event loop has run since the call, so this also checks that the file was written at once.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    // Reads up to one mebibyte, far more than these tables need, so the row count is not cut
    // short.
    const QByteArray bytes = fileStart(path, 1 << 20);
    // A file with a title and 30 rows splits into 32 pieces, the last one empty because the text
    // ends with a line end.
    const QList<QByteArray> all = bytes.split('\n');
    QCOMPARE(all.first(), titles);
    QCOMPARE(all.size() - 2, lines); // the title line and the empty end after the last line end
    if (!firstRows.isEmpty())
        QVERIFY2(bytes.mid(titles.size() + 1).startsWith(firstRows), bytes.constData());
}

// The grids go straight to htmlOf, so the store need not hold such texts. Each row carries the
// full markup string at least once, since the test looks for its escaped form.
void TestScaleExporters::storedMarkupReachesThePageAsText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<ZylGrid>("grid");
    // Each source's layout, its texts holding markup where a user can type.
    const QString markup = QStringLiteral("<b>x</b> & \"y\"");
    QTest::newRow("1: index") << 1 << gridOf({{"1", markup, "HS<1>"}});
    QTest::newRow("4: criticity") << 4 << gridOf({{"1", "C1", markup, "ok"}, {"2", "C2", "<i>", markup}, {"3", "C3", "a", markup}});
    QTest::newRow("6: gravity") << 6 << gridOf({{"1", "G1", markup, "10", markup, "0"}});
    QTest::newRow("8: loss scale") << 8 << gridOf({{"1", "P0", markup, "0", markup}, {"2", "P1", markup, "10", markup}});
    QTest::newRow("9: likelihood") << 9 << gridOf({{"1", "V1", markup, markup, "", "T1", markup},
                                                   {"2", "V2", "b", "c", "", "T2", ""}});
    QTest::newRow("10: per danger") << 10 << gridOf({{"1", markup, "50", "1", "2", "3", "50", "1", "2", "3"}});
    QTest::newRow("15: analyses") << 15 << gridOf({{"1", "01/01/2026 10:00:00", "01/01/2026 10:00:00", markup, markup}});
}

void TestScaleExporters::storedMarkupReachesThePageAsText()
{
    QFETCH(int, type);
    QFETCH(ZylGrid, grid);
    const auto exporter = scaleExporter(type);
    const QString html = exporter->htmlOf(grid);
    // Cuts off the fixed head, so that tags in it cannot be taken for unescaped text of the grid.
    const QString body = html.mid(ZylExport::htmlHead().size());
    QVERIFY2(!body.contains(QStringLiteral("<b>")) && !body.contains(QStringLiteral("<i>"))
                 && !body.contains(QStringLiteral("HS<1>")),
             qPrintable(body));
    // The absence of raw tags would also hold for a page that drops the text, so the escaped form
    // must be present too.
    QVERIFY2(body.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt; &amp; &quot;y&quot;")), qPrintable(body));
}

// The same grid and the same exporter give the counters first and then none, so the difference
// comes from the current analysis alone. It also shows that the id is read at each call, not when
// the exporter is created.
void TestScaleExporters::gravityWithoutAnalysisHasNoSummaryRows()
{
    const ZylGrid grid = gridOf({{"1", "G1", "Mineure", "10", "", "0"}});
    ZylEchelleGraviteExporter exporter;
    QVERIFY(exporter.htmlOf(grid).contains(QStringLiteral("colspan='4'")));
    ZylCurrentSession::setCurrentAnalyseId(-1);
    const QString html = exporter.htmlOf(grid);
    QVERIFY(!html.contains(QStringLiteral("colspan='4'")));
    // The last data row must be followed directly by the end of the table, with no empty counter
    // row between them.
    QVERIFY(html.endsWith(QStringLiteral("<td>0</td></tr>") + ending));
}

// Without any row there is no P0 line to treat specially, and the page must still be complete,
// with its titles and closing tags.
void TestScaleExporters::emptyLossScaleGivesTheHeaderAlone()
{
    ZylEchellePerteExporter exporter;
    QCOMPARE(exporter.htmlOf(ZylGrid()),
             head + "<th>Index</th><th>Classe</th><th>Sous-index</th><th>Intitulé des pertes</th></thead><tbody>"
                 + ending);
}

// accepted is what exportTo itself must return, and start the first bytes of the finished file.
// The refused rows fail for different reasons: a folder that is missing and a suffix without a
// writer.
void TestScaleExporters::exportTellsWhatWasWritten_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("4: pdf") << 4 << "criticite.pdf" << true << QByteArray("%PDF");
    QTest::newRow("15: svg") << 15 << "analyses.svg" << true << QByteArray("<?xml");
    QTest::newRow("9: xlsx") << 9 << "vraisemblance.xlsx" << true << QByteArray("PK");
    QTest::newRow("11: xls") << 11 << "systemes.xls" << true << QByteArray("\xd0\xcf\x11\xe0");
    QTest::newRow("5: folder that does not exist") << 5 << "missing/effort.csv" << false << QByteArray();
    QTest::newRow("7: suffix no writer knows") << 7 << "importance.gif" << false << QByteArray();
    QTest::newRow("3: last suffix decides") << 3 << "cibles.final.svg" << true << QByteArray("<?xml");
}

void TestScaleExporters::exportTellsWhatWasWritten()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, start);
    ZylGrid none;
    std::unique_ptr<ZylExport> exporter(ZylExportFactory::create(type, &none));
    QSignalSpy finished(exporter.get(), &ZylExport::exportFinished);
    const QString path = dir.filePath(name);
    // A refusal must show in the return value, because no signal follows that could report it.
    QCOMPARE(exporter->exportTo(path), accepted);
    if (!accepted) {
        // Lets the event loop run briefly, so a signal sent after the refusal would be counted.
        QTest::qWait(50);
        QCOMPARE(finished.count(), 0);
        QVERIFY(!QFile::exists(path));
        return;
    }
    // Some formats finish during exportTo. wait looks for a new signal, so without the first
    // condition it would run for its full 60 seconds and then fail.
    QVERIFY(!finished.isEmpty() || finished.wait(60000));
    // A second signal for the same export would make a listener handle its file twice.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(finished.at(0).at(1).toString(), path);
    QCOMPARE(fileStart(path, start.size()), start);
}

// The longest of the default tables, 30 rows and three counters, must fit on one sheet.
void TestScaleExporters::gravityPdfIsOneA4Page()
{
    ZylGrid none;
    std::unique_ptr<ZylExport> exporter(ZylExportFactory::create(6, &none));
    QSignalSpy finished(exporter.get(), &ZylExport::exportFinished);
    const QString path = dir.filePath(QStringLiteral("gravite.pdf"));
    QVERIFY(exporter->exportTo(path));
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    // A4 is about 595.3 by 841.9 points. The pattern leaves room for rounding: 594 to 596 wide and
    // 841 or 842 high.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+59[4-6][.0-9]* x 84[12][.0-9]* pts"))),
             qPrintable(info));
    // The dash as output name sends the text to standard output, where popplerOutput picks it up.
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // These texts come from the last class and the last counter, so they would be the first to go
    // if the foot of the table were cut off.
    QVERIFY2(text.contains(QStringLiteral("Catastrophique")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Taux de Conséquences (en %)")));
}

void TestScaleExporters::acceptabilityPictureIsTheMatrixPage()
{
    ZylGrid none;
    std::unique_ptr<ZylExport> exporter(ZylExportFactory::create(13, &none));
    QSignalSpy finished(exporter.get(), &ZylExport::exportFinished);
    const QString path = dir.filePath(QStringLiteral("acceptabilite.png"));
    QVERIFY(exporter->exportTo(path));
    // The picture is drawn after exportTo returns, which gives the test time to try a second
    // export on the same object.
    QVERIFY(exporter->isPending());
    QVERIFY(!exporter->exportTo(dir.filePath(QStringLiteral("again.png")))); // one page at a time
    QVERIFY(finished.wait(60000));
    // The refused second call must not have sent a signal, and the one signal must name the first
    // file.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(finished.at(0).at(1).toString(), path);
    QVERIFY(!exporter->isPending());
    const QImage image(path);
    // The picture has a fixed size, not one taken from the content or the screen.
    QCOMPARE(image.size(), QSize(600, 450));
    // The matrix is drawn: its class colours are there, not a blank picture.
    QSet<QRgb> colours;
    // Every fifth pixel in both directions is enough: 120 by 90 samples. A blank picture would
    // give a single colour, so more than four shows that cells are drawn.
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 4, qPrintable(QString::number(colours.size())));
    QCOMPARE(desktop.opened, QStringList{path});
}

void TestScaleExporters::acceptabilityDeletedWhileRenderingLeavesNoFile()
{
    const QString path = dir.filePath(QStringLiteral("cancelled.png"));
    ZylGrid none;
    // Kept in a plain pointer because deleting it is a step of the test. It has no parent that
    // would delete it again.
    auto *exporter = ZylExportFactory::create(13, &none);
    QVERIFY(exporter->exportTo(path));
    delete exporter;
    // Gives rendering that outlived the exporter half a second to write its file.
    QTest::qWait(500);
    QVERIFY(!QFile::exists(path));
}

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Stands before the application object because Qt WebEngine accepts custom URL schemes only
    // until that exists.
    ZylExportWebProfile::registerScheme();
    QApplication app(argc, argv);
    // The matrix page's model, as the program registers it.
    qmlRegisterType<ZylAccessibiliteModel>("com.zyl.accessibiliteModel", 1, 0, "ZylAccessibiliteModel");
    // The store is opened in init and not in the constructor, so it is first touched with the
    // application object in place. The test object is destroyed before the application.
    TestScaleExporters test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaleexporters.moc"
