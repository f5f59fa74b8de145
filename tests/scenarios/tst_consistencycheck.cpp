#include "ScenarioTestPage.h"

#include "ZylAnalyseConsistencyCheck.h"

#include <QApplication>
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
};

namespace {

const QVariantMap kClean = {{"indexDanger", "HS1_1"}, {"indexSysteme", "FCT_1"}, {"gi", 1}, {"vi", 1}};

QVariantMap with(const QVariantMap &changes)
{
    QVariantMap fields = kClean;
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        fields.insert(it.key(), it.value());
    return fields;
}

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
    QTest::newRow("not rated") << QVariantMap{{"indexDanger", "HS1_1"}, {"indexSysteme", "FCT_1"}} << 0
                               << QStringList() << QStringList{"- Gi non renseigné", "- Vi non renseigné"};
    QTest::newRow("Gi above 5") << with({{"gi", 6}}) << 0 << QStringList() << QStringList{"- Gi non renseigné"};
    QTest::newRow("rules 1 2 3") << with({{"gi", 2}, {"vi", 3}, {"gr", 3}, {"vr", 5}, {"p", 1}, {"e", 1},
                                          {"actionMaitrise", "a"}, {"gestionsRisques", "g"}})
                                 << 0 << QStringList{"- Gr > Gi", "- Vr > Vi", "- Cr > Ci", "- Cr > 2"}
                                 << QStringList();
    QTest::newRow("rule 5 by a risk link") << kClean << 1 << QStringList{ci1} << QStringList();
    QTest::newRow("rule 5 ignores safety links") << kClean << 2 << QStringList() << QStringList();
    QTest::newRow("rule 6 without actions") << with({{"gi", 3}, {"vi", 4}, {"gr", 1}, {"vr", 1}}) << 0
                                            << QStringList{ciMore} << QStringList();
    QTest::newRow("rule 6 met by a risk link") << with({{"gi", 3}, {"vi", 4}, {"gr", 1}, {"vr", 1}}) << 1
                                               << QStringList() << QStringList();
    QTest::newRow("rule 7") << with({{"gi", 3}, {"vi", 4}, {"gr", 1}, {"vr", 1}, {"actionMaitrise", "a"},
                                     {"gestionsRisques", "g"}})
                            << 0 << QStringList{"- Cr = 1 Aucune action de gestion du risque résiduel n'est attendue"}
                            << QStringList();
    QTest::newRow("rule 8") << with({{"gi", 3}, {"vi", 4}, {"gr", 2}, {"vr", 3}, {"actionMaitrise", "a"}}) << 0
                            << QStringList{crMore} << QStringList();
    QTest::newRow("rule 8 met by a safety link")
        << with({{"gi", 3}, {"vi", 4}, {"gr", 2}, {"vr", 3}, {"actionMaitrise", "a"}}) << 2 << QStringList()
        << QStringList();
    QTest::newRow("rules 9 and 11") << with({{"indexDanger", ""}, {"indexSysteme", ""}}) << 0
                                    << QStringList{"- Danger générique non renseigné", "- Système non renseigné"}
                                    << QStringList();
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
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, fields, 0);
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
    qDeleteAll(QApplication::topLevelWidgets());
}

void TestConsistencyCheck::noScenario()
{
    StoreFixture db;
    db.createAnalyse();
    const ZylAnalyseConsistencyCheck::Findings found = ZylAnalyseConsistencyCheck::evaluate();
    QCOMPARE(found.errors, QStringList{"Aucun scénario renseigné"});
    QVERIFY(found.warnings.isEmpty());
    const QString html = ZylAnalyseConsistencyCheck::reportHtml(found.warnings, found.errors);
    QVERIFY(html.contains(QStringLiteral("<div class = 'error-description'>Aucun scénario renseigné</div>")));
    QVERIFY(html.contains(QStringLiteral("<div class = 'warning-description'>Aucune alerte</div>")));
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
    QVERIFY(found.errors.at(0) != QStringLiteral("Aucun scénario renseigné"));
    ZylStoreTestDatabase::resetSchema();
}

void TestConsistencyCheck::reportEscapesMessages()
{
    const QString html = ZylAnalyseConsistencyCheck::reportHtml({QStringLiteral("<script>alert(1)</script> & co")}, {});
    QVERIFY(!html.contains(QStringLiteral("<script>")));
    QVERIFY(html.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt; &amp; co")));
    QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html> <html><head><style type='text/css'>")));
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
    QTRY_VERIFY_WITH_TIMEOUT((view->page()->toPlainText([text](const QString &t) { *text = t; }),
                              text->contains(QStringLiteral("Vi non renseigné"))),
                             20000);
    QVERIFY(text->contains(QStringLiteral("Rapport de non-conformité")));
    window->close();
    QTRY_VERIFY(guard.isNull());
}

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestConsistencyCheck test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_consistencycheck.moc"
