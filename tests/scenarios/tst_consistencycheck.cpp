/*
 * Writes scenarios straight into a test database, lets the check evaluate them, and compares its
 * warnings and errors text by text and in order. Other tests hand texts directly to the report, to
 * examine its HTML and the window that shows it. The report is a web page that loads and answers
 * through the event loop, so these tests wait with a timeout and keep the answers in shared
 * memory. The web engine also needs settings made before the application object exists, hence the
 * main function at the end.
 */
#include "ScenarioTestPage.h"

#include "ZylAnalyseConsistencyCheck.h"
#include "ZylExportWebProfile.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWindow>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

// The check run before computing: its fourteen rules, line numbers, report.
class TestConsistencyCheck : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void linesFollowTheTableOrder();
    void noScenario();
    void failedReadBlocks();
    void reportEscapesMessages();
    void reportWindow();
    void largeReportShowsWhole();
    void modalWindowsStayAboveTheMainWindowInsideTheScreen_data();
    void modalWindowsStayAboveTheMainWindowInsideTheScreen();
};

namespace {

// A scenario without any finding: both codes are known, and Gi and Vi of 1 give a Ci of 1, for
// which no residual value and no action is expected. The rows below change one aspect of it at a
// time or a few together.
const QVariantMap kClean = {{"indexDanger", "HS1_1"}, {"indexSysteme", "FCT_1"}, {"gi", 1}, {"vi", 1}};

// Lays the changes over a copy of kClean: with({{"gi", 6}}) keeps vi at 1 and both codes. It can
// replace or add a field but not remove one, so the "not rated" row builds its own map.
QVariantMap with(const QVariantMap &changes)
{
    QVariantMap fields = kClean;
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        fields.insert(it.key(), it.value());
    return fields;
}

// Expected texts are compared whole, so a new wording in the check must be repeated here. They
// leave out the line number, which rules() appends.
const QString ci1 = QStringLiteral("- Ci = 1 Aucune valeur de P, E, Gr, Vr, Cr ni aucune action n'est attendue");
const QString ciMore = QStringLiteral("- Ci > 1 - Il est attendu une (des) action(s) de réduction du risque initial "
                                      "et une évaluation du risque résiduel");
const QString crMore = QStringLiteral("- Cr >1 Il est attendu une (des) action(s) de gestion du risque résiduel");

} // namespace

void TestConsistencyCheck::rules_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<int>("links"); // 1 risk-reduction, 2 safety-parameter, 3 both
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("clean Ci 1") << kClean << 0 << QStringList() << QStringList();
    // gi and vi are absent here, not zero. A missing rating is an error, which blocks, while the
    // other rules give warnings.
    QTest::newRow("not rated") << QVariantMap{{"indexDanger", "HS1_1"}, {"indexSysteme", "FCT_1"}} << 0
                               << QStringList() << QStringList{"- Gi non renseigné", "- Vi non renseigné"};
    // A value out of range counts as not filled in; vi stays 1, so only Gi is reported.
    QTest::newRow("Gi above 5") << with({{"gi", 6}}) << 0 << QStringList() << QStringList{"- Gi non renseigné"};
    // Gr 3 exceeds Gi 2 and Vr 5 exceeds Vi 3, and the Cr they give exceeds both Ci and 2: four
    // warnings from one scenario. P, E and both action texts are filled in so that the rules on
    // missing entries stay silent.
    QTest::newRow("rules 1 2 3") << with({{"gi", 2}, {"vi", 3}, {"gr", 3}, {"vr", 5}, {"p", 1}, {"e", 1},
                                          {"actionMaitrise", "a"}, {"gestionsRisques", "g"}})
                                 << 0 << QStringList{"- Gr > Gi", "- Vr > Vi", "- Cr > Ci", "- Cr > 2"}
                                 << QStringList();
    QTest::newRow("rule 5 by a risk link") << kClean << 1 << QStringList{ci1} << QStringList();
    QTest::newRow("rule 5 ignores safety links") << kClean << 2 << QStringList() << QStringList();
    // Gr and Vr of 1 bring Cr down to 1, which keeps rule 8 silent, so the missing action is the
    // only finding.
    QTest::newRow("rule 6 without actions") << with({{"gi", 3}, {"vi", 4}, {"gr", 1}, {"vr", 1}}) << 0
                                            << QStringList{ciMore} << QStringList();
    QTest::newRow("rule 6 met by a risk link") << with({{"gi", 3}, {"vi", 4}, {"gr", 1}, {"vr", 1}}) << 1
                                               << QStringList() << QStringList();
    // The risk reduction text satisfies rule 6; what remains is a residual action that a Cr of 1
    // does not call for.
    QTest::newRow("rule 7") << with({{"gi", 3}, {"vi", 4}, {"gr", 1}, {"vr", 1}, {"actionMaitrise", "a"},
                                     {"gestionsRisques", "g"}})
                            << 0 << QStringList{"- Cr = 1 Aucune action de gestion du risque résiduel n'est attendue"}
                            << QStringList();
    // Gr 2 with Vr 3 gives a Cr above 1 but not above 2, since "- Cr > 2" is not expected beside
    // this warning.
    QTest::newRow("rule 8") << with({{"gi", 3}, {"vi", 4}, {"gr", 2}, {"vr", 3}, {"actionMaitrise", "a"}}) << 0
                            << QStringList{crMore} << QStringList();
    QTest::newRow("rule 8 met by a safety link")
        << with({{"gi", 3}, {"vi", 4}, {"gr", 2}, {"vr", 3}, {"actionMaitrise", "a"}}) << 2 << QStringList()
        << QStringList();
    QTest::newRow("rules 9 and 11") << with({{"indexDanger", ""}, {"indexSysteme", ""}}) << 0
                                    << QStringList{"- Danger générique non renseigné", "- Système non renseigné"}
                                    << QStringList();
    // The code must match whole: HS1 without its _1 is reported as unknown, not as missing.
    QTest::newRow("rule 10: a name is not a code") << with({{"indexDanger", "HS1"}}) << 0
                                                   << QStringList{"- Danger générique inconnu"} << QStringList();
    QTest::newRow("rule 12: case counts") << with({{"indexSysteme", "fct_1"}}) << 0
                                          << QStringList{"- Système inconnu"} << QStringList();
}

void TestConsistencyCheck::rules()
{
    QFETCH(QVariantMap, fields);
    QFETCH(int, links);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, errors);
    // Each data row gets its own fixture and analysis, so its scenario is alone in the table.
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, fields, 0);
    // links is a bit mask: bit 1 links a sheet of kind 0, risk reduction, and bit 2 one of kind 1,
    // safety parameters. A value of 3 would link both.
    if (links & 1)
        linkSheet(0, s, sheet(0, 1, QStringLiteral("r")));
    if (links & 2)
        linkSheet(1, s, sheet(1, 1, QStringLiteral("s")));
    const ZylAnalyseConsistencyCheck::Findings found = ZylAnalyseConsistencyCheck::evaluate();
    auto numbered = [](QStringList texts) {
        for (QString &text : texts)
            text += QStringLiteral(" -- ligne 1");
        return texts;
    };
    QCOMPARE(found.warnings, numbered(warnings));
    QCOMPARE(found.errors, numbered(errors));
}

void TestConsistencyCheck::linesFollowTheTableOrder()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    // The stored positions 12, 4 and 9 are neither sorted nor contiguous, yet the lines must come
    // out as 1, 2 and 3: a line number is a rank in the table, not the stored position.
    StoreFixture::scenario(id, with({{"gr", 2}}), 12);
    StoreFixture::scenario(id, with({{"gr", 2}}), 4);
    StoreFixture::scenario(id, with({{"gr", 2}}), 9);
    const ZylAnalyseConsistencyCheck::Findings found = ZylAnalyseConsistencyCheck::evaluate();
    QStringList grs;
    for (const QString &warning : found.warnings)
        if (warning.startsWith(QStringLiteral("- Gr > Gi")))
            grs << warning;
    QCOMPARE(grs, QStringList({"- Gr > Gi -- ligne 1", "- Gr > Gi -- ligne 2", "- Gr > Gi -- ligne 3"}));
    QVERIFY(ZylAnalyseConsistencyCheck::check()); // warnings never block
    QTRY_VERIFY(QApplication::topLevelWidgets().size() >= 1);
    // Removes the report that check() opened, so that it does not stay over the windows of the
    // next tests.
    qDeleteAll(QApplication::topLevelWidgets());
}

void TestConsistencyCheck::noScenario()
{
    StoreFixture db;
    db.createAnalyse();
    const ZylAnalyseConsistencyCheck::Findings found = ZylAnalyseConsistencyCheck::evaluate();
    // This error concerns the analysis as a whole and so carries no line number.
    QCOMPARE(found.errors, QStringList{"Aucun scénario renseigné"});
    QVERIFY(found.warnings.isEmpty());
    const QString html = ZylAnalyseConsistencyCheck::reportHtml(found.warnings, found.errors);
    QVERIFY(html.contains(QStringLiteral("<div class = 'error-description'>Aucun scénario renseigné</div>")));
    QVERIFY(html.contains(QStringLiteral("<div class = 'warning-description'>Aucune alerte</div>")));
    // An error makes check() return false, where warnings alone let it return true.
    QVERIFY(!ZylAnalyseConsistencyCheck::check());
    qDeleteAll(QApplication::topLevelWidgets());
}

void TestConsistencyCheck::failedReadBlocks()
{
    StoreFixture db;
    db.createAnalyse();
    ZylStoreTestDatabase::exec(QStringLiteral("DROP TABLE %1").arg(q("zylbddscenario")));
    const ZylAnalyseConsistencyCheck::Findings found = ZylAnalyseConsistencyCheck::evaluate();
    QCOMPARE(found.errors.size(), 1);
    // A failed read must have its own message: taken for an empty table, it would tell the user
    // that no scenario was entered.
    QVERIFY(found.errors.at(0) != QStringLiteral("Aucun scénario renseigné"));
    // Puts the dropped table back for the tests that follow.
    ZylStoreTestDatabase::resetSchema();
}

void TestConsistencyCheck::reportEscapesMessages()
{
    const QString html = ZylAnalyseConsistencyCheck::reportHtml({QStringLiteral("<script>alert(1)</script> & co")}, {});
    QVERIFY(!html.contains(QStringLiteral("<script>")));
    // The exact text also rules out escaping twice, which would turn &lt; into &amp;lt;.
    QVERIFY(html.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt; &amp; co")));
    QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html> <html><head><meta charset=utf-8 /><style type='text/css'>")));
    QVERIFY(html.contains(QStringLiteral("<div class = 'error-title'>Rapport d'erreurs</div>")));
    QVERIFY(html.contains(QStringLiteral("<div class = 'error-description'>Aucune erreur</div>")));
    QVERIFY(html.contains(QStringLiteral("<div class = 'separator'></div>")));
    QVERIFY(html.contains(QStringLiteral("<div class = 'warning-title'>Rapport de non-conformité</div>")));
    QVERIFY(html.contains(QStringLiteral(".separator { color: #ADADAD;")));
    QVERIFY(html.endsWith(QStringLiteral("</body> </html>")));
}

void TestConsistencyCheck::reportWindow()
{
    QWidget *window = ZylAnalyseConsistencyCheck::showReport({QStringLiteral("- Gr > Gi -- ligne 1")},
                                                             {QStringLiteral("- Vi non renseigné -- ligne 2")});
    // The pointer turns null when the window is deleted, which shows that closing it destroys it
    // and does not merely hide it.
    QPointer<QWidget> guard(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->windowTitle().isEmpty());
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    QVERIFY(window->minimumWidth() >= 800 && window->minimumHeight() >= 600);
    auto *view = window->findChild<QWebEngineView *>();
    QVERIFY(view);
    QVERIFY(!view->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    // The page answers later, maybe after this test: the text lives in a shared box.
    auto text = std::make_shared<QString>();
    // Each retry asks the page again, then looks at what the earlier requests have stored, so a
    // request made before the page had loaded does no harm.
    QTRY_VERIFY_WITH_TIMEOUT((view->page()->toPlainText([text](const QString &t) { *text = t; }),
                              text->contains(QStringLiteral("Vi non renseigné"))),
                             20000);
    QVERIFY(text->contains(QStringLiteral("Rapport de non-conformité")));
    // Escape closes it, as it does any dialog.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(guard.isNull());
}

namespace {

// The text of a page once it has loaded. The page answers later, maybe
// after the caller: the text lives in a shared box.
QString loadedText(QWebEngineView *view)
{
    // Call this right after the window is shown, before the event loop runs again: if loadFinished
    // has already been sent, the spy waits its full minute and the result is empty.
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    if (!loaded.wait(60000) || !loaded.first().first().toBool())
        return QString();
    auto text = std::make_shared<QString>();
    // A flag of its own tells a page that answered with an empty text from one that has not
    // answered yet.
    auto answered = std::make_shared<bool>(false);
    view->page()->toPlainText([text, answered](const QString &t) {
        *text = t;
        *answered = true;
    });
    return QTest::qWaitFor([answered] { return *answered; }, 60000) ? *text : QString();
}

} // namespace

// A report over 2 MB (about 4 000 scenarios and more) shows whole, its last
// message included, and its address goes with the window.
void TestConsistencyCheck::largeReportShowsWhole()
{
    QStringList warnings;
    for (int n = 1; n <= 40000; ++n)
        warnings << QStringLiteral("- Cr >1 Il est attendu une (des) action(s) de gestion du risque résiduel -- ligne %1")
                        .arg(n);
    // Makes sure the report is really beyond the 2 MB that setHtml can show: 40 000 messages of
    // some 85 bytes each come to more than 3 MB.
    QVERIFY(ZylAnalyseConsistencyCheck::reportHtml(warnings, {}).toUtf8().size() > 3 * 1024 * 1024);
    // Counted before the report opens, so that the comparison at the end does not depend on pages
    // published earlier.
    const int published = ZylExportWebProfile::publishedCount();
    QWidget *window = ZylAnalyseConsistencyCheck::showReport(warnings, {});
    QPointer<QWidget> guard(window);
    const QString text = loadedText(window->findChild<QWebEngineView *>());
    // Closed before the checks, since a failing QVERIFY leaves the function at once and would
    // leave the window open.
    window->close();
    QVERIFY(text.contains(QStringLiteral("Aucune erreur")));
    QVERIFY(text.contains(QStringLiteral("résiduel -- ligne 40000")));
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(ZylExportWebProfile::publishedCount(), published);
}

void TestConsistencyCheck::modalWindowsStayAboveTheMainWindowInsideTheScreen_data()
{
    QTest::addColumn<bool>("report"); // else the counting window of the map
    QTest::newRow("consistency report") << true;
    QTest::newRow("counting window") << false;
}

// Opened from a main window that sits low on the screen: the window is the
// main window's dialog, modal, and lies wholly inside the screen.
void TestConsistencyCheck::modalWindowsStayAboveTheMainWindowInsideTheScreen()
{
    QFETCH(bool, report);
    StoreFixture db;
    db.createAnalyse();
    QWidget main;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // At 280 by 180 in the lower right corner, the main window is where a larger dialog centred on
    // it would run off the screen.
    main.setGeometry(screen.right() - 300, screen.bottom() - 200, 280, 180);
    auto *layout = new QVBoxLayout(&main);
    auto *page = new ScenarioTestPage;
    layout->addWidget(page);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    // Kept in a variable because topLevelWidgets() returns a new list at each call: begin and end
    // must come from the same one.
    const QWidgetList earlier = QApplication::topLevelWidgets();
    const QSet<QWidget *> before(earlier.begin(), earlier.end());
    if (report)
        ZylAnalyseConsistencyCheck::showReport({QStringLiteral("- Gr > Gi -- ligne 1")}, {}, &main);
    else
        page->showSubQmlWindow(QStringLiteral("qrc:/Cartographie/zylcartographie/qml/ZylDenombrementLevel1.qml"));
    // Both cases find their window in the same way, as the visible top-level widget that was not
    // there before.
    QWidget *opened = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (!before.contains(widget) && widget->isVisible())
            opened = widget;
    QVERIFY(opened);
    QPointer<QWidget> guard(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QCOMPARE(opened->windowType(), Qt::Dialog);
    QVERIFY(opened->isModal());
    QVERIFY(opened->windowHandle());
    // The transient parent is what tells the window system to keep the dialog above the main
    // window.
    QCOMPARE(opened->windowHandle()->transientParent(), main.windowHandle());
    // A window whose smallest size does not fit the screen starts at its corner.
    const QRect frame = opened->frameGeometry();
    // The smallest size with its frame: for a minimum of 800x600, a size of 800x610 and a frame of
    // 810x640 it is 810x630. That fits a 1024x768 screen, so the whole frame must lie inside; on
    // 800x600 only the corner is compared.
    const QSize smallest = opened->minimumSize() + frame.size() - opened->size();
    if (smallest.width() <= screen.width() && smallest.height() <= screen.height())
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                        .arg(frame.x()).arg(frame.y()).arg(frame.width())
                                                        .arg(frame.height()).arg(screen.width()).arg(screen.height())));
    else
        QCOMPARE(frame.topLeft(), screen.topLeft());
    opened->close();
    QTRY_VERIFY(guard.isNull());
}

int main(int argc, char **argv)
{
    // Shared OpenGL contexts and the URL scheme must both be set up before the application object
    // is created, which QTEST_MAIN leaves no room for.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ZylExportWebProfile::registerScheme();
    QApplication app(argc, argv);
    TestConsistencyCheck test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_consistencycheck.moc"
