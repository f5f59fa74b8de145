#include "CostFixture.h"
#include "ZylFinancementCoutCalculSingleton.h"
#include "ZylFinancementCoutView.h"
#include "ZylMainWindow.h"
#include "ZylQmlRegistration.h"

#include <QAbstractItemModel>
#include <QJSValue>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>
#include <memory>

namespace {

const QString resultats = QStringLiteral("qrc:/Resultats/zylresultats/qml/");

QVariantMap dataOf(QObject *chart)
{
    QVariant value = chart ? chart->property("chartData") : QVariant();
    if (value.userType() == qMetaTypeId<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    return value.toMap();
}

// "name value" per pie slice.
QStringList slices(QObject *pie)
{
    QStringList out;
    for (const QVariant &slice : dataOf(pie).value("datasets").toList())
        out << slice.toMap().value("name").toString() + QLatin1Char(' ') + slice.toMap().value("value").toString();
    return out;
}

QStringList labels(QObject *radar)
{
    QObject *chart = radar ? radar->property("chart").value<QObject *>() : nullptr;
    return dataOf(chart).value("labels").toStringList();
}

QStringList legendRows(QObject *table)
{
    auto *model = table ? qvariant_cast<QAbstractItemModel *>(table->property("model")) : nullptr;
    QStringList rows;
    if (!model)
        return rows;
    const QHash<int, QByteArray> roles = model->roleNames();
    for (int r = 0; r < model->rowCount(); ++r)
        rows << model->index(r, 0).data(roles.key("col_1")).toString() + QLatin1Char(' ')
                    + model->index(r, 0).data(roles.key("col_2")).toString();
    return rows;
}

QObject *child(QQuickItem *root, const char *property)
{
    return root ? root->property(property).value<QObject *>() : nullptr;
}

QObject *loaded(QObject *loader)
{
    return loader ? loader->property("item").value<QObject *>() : nullptr;
}

} // namespace

// The financing result pages loaded headless over a small analysis.
class TestFinancePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void costPageHandsTheRadarsTheirData();
    void costPageButtonOpensTheCostView();
    void globalLevelsPage();
    void dangerAndSystemPageFollowsItsComboBoxes();
    void spreadPages_data();
    void spreadPages();

private:
    QQuickItem *open(const QString &page, const QVariantMap &context = {});

    std::unique_ptr<CostFixture> db;
    std::unique_ptr<QQuickView> view;
};

void TestFinancePages::initTestCase()
{
    zylRegisterQmlTypes();
}

void TestFinancePages::init()
{
    db = std::make_unique<CostFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    QVERIFY(db->buildCostAnalyse() >= 0);
    // system danger gi e position p
    const int s1 = db->costScenario("S1", "D1", 3, 3, 0, 1);
    const int s2 = db->costScenario("S2", "D1", 3, 1, 1, 2);
    QVERIFY(db->costScenario("S2", "D2", 3, 0, 2, 2) > 0);
    const int a1 = db->sheet(CostFixture::ReducRisque, "Action 1");
    const int a2 = db->sheet(CostFixture::ReducRisque, "Action 2");
    const int p1 = db->sheet(CostFixture::ParamSecu, "Paramètre 1");
    QVERIFY(CostFixture::link(CostFixture::ReducRisque, s1, a1));
    QVERIFY(CostFixture::link(CostFixture::ReducRisque, s2, a2));
    QVERIFY(CostFixture::link(CostFixture::ParamSecu, s1, p1));
}

void TestFinancePages::cleanup()
{
    view.reset();
    db.reset();
}

QQuickItem *TestFinancePages::open(const QString &page, const QVariantMap &context)
{
    view = std::make_unique<QQuickView>();
    view->rootContext()->setContextProperty(QStringLiteral("editable"), false);
    view->rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"), 1.0);
    for (auto it = context.cbegin(); it != context.cend(); ++it)
        view->rootContext()->setContextProperty(it.key(), it.value());
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(1280, 800);
    view->setSource(QUrl(resultats + page));
    if (view->status() != QQuickView::Ready) {
        for (const QQmlError &error : view->errors())
            qWarning() << error.toString();
        return nullptr;
    }
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    return view->rootObject();
}

void TestFinancePages::costPageHandsTheRadarsTheirData()
{
    QQuickItem *page = open(QStringLiteral("ZylFinancementCoutsGraphiques.qml"));
    QVERIFY(page);
    QCOMPARE(labels(child(page, "radar1")), (QStringList{"A 1", "A 2"}));
    QCOMPARE(labels(child(page, "radar2")), (QStringList{"A 1", "A 2"}));
    QCOMPARE(labels(child(page, "radar3")), QStringList{"P 1"});
    QCOMPARE(labels(child(page, "radar4")), QStringList{"P 1"});
    QObject *chart = child(page, "radar1")->property("chart").value<QObject *>();
    QCOMPARE(chart->property("chartType").toInt(), 10);
    QTRY_VERIFY_WITH_TIMEOUT(!chart->property("chart").isNull(), 20000);
    QCOMPARE(child(page, "button")->property("text").toString(), QStringLiteral("Post-traitement \nFinancement"));

    // A computation made elsewhere redraws the page.
    const int s = db->costScenario("S1", "D1", 3, 3, 5);
    QVERIFY(CostFixture::link(CostFixture::ReducRisque, s, db->sheet(CostFixture::ReducRisque, "Action 3", 1, 9)));
    ZylFinancementCoutCalculSingleton::instance()->recompute();
    QCOMPARE(labels(child(page, "radar1")), (QStringList{"A 1", "A 2", "A 3"}));
}

void TestFinancePages::costPageButtonOpensTheCostView()
{
    ZylMainWindow window;
    QQuickItem *page = open(QStringLiteral("ZylFinancementCoutsGraphiques.qml"));
    QVERIFY(page);
    QVERIFY(!window.findChild<ZylFinancementCoutView *>());
    QVERIFY(QMetaObject::invokeMethod(child(page, "button"), "clicked"));
    auto *costView = window.findChild<ZylFinancementCoutView *>();
    QVERIFY(costView);
    QVERIFY(costView->isVisible());
    QCOMPARE(costView->windowModality(), Qt::ApplicationModal);
    costView->hide();
}

void TestFinancePages::globalLevelsPage()
{
    QQuickItem *page = open(QStringLiteral("ZylFinancement3.qml"));
    QVERIFY(page);
    QCOMPARE(slices(child(page, "pie1")), (QStringList{"p0 0", "p1 33", "p2 66", "p3 0"}));
    QCOMPARE(slices(child(page, "pie2")), (QStringList{"e0 33", "e1 33", "e2 0", "e3 33"}));
    QCOMPARE(legendRows(page->findChild<QObject *>("legend2")),
             (QStringList{"e0 1", "e1 1", "e2 0", "e3 1", "Total 3"}));
}

void TestFinancePages::dangerAndSystemPageFollowsItsComboBoxes()
{
    QQuickItem *page = open(QStringLiteral("ZylFinancement4.qml"), {{"index2OnStart", 1}});
    QVERIFY(page);
    QObject *combo1 = child(page, "combobox1");
    QCOMPARE(combo1->property("currentText").toString(), QStringLiteral("D1"));
    QCOMPARE(child(page, "combobox2")->property("currentText").toString(), QStringLiteral("S2"));
    QCOMPARE(slices(child(page, "pie2")), (QStringList{"e0 0", "e1 50", "e2 0", "e3 50"}));
    QCOMPARE(slices(child(page, "pie4")), (QStringList{"e0 50", "e1 50", "e2 0", "e3 0"}));
    QCOMPARE(legendRows(loaded(child(page, "legend1"))), (QStringList{"p0 0", "p1 1", "p2 1", "p3 0", "Total 2"}));

    combo1->setProperty("currentIndex", 1);
    QCOMPARE(slices(child(page, "pie2")), (QStringList{"e0 100", "e1 0", "e2 0", "e3 0"}));
    QTRY_COMPARE_WITH_TIMEOUT(legendRows(loaded(child(page, "legend2"))),
                              (QStringList{"e0 1", "e1 0", "e2 0", "e3 0", "Total 1"}), 20000);
}

void TestFinancePages::spreadPages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("pie1");
    QTest::addColumn<QStringList>("pie2");
    // Loss level 2 and effort level 0 (chosen on start).
    QTest::newRow("dangers") << "ZylFinancement5.qml" << QStringList{"D1 50", "D2 50"} << QStringList{"D2 100"};
    QTest::newRow("systems") << "ZylFinancement5Bis.qml" << QStringList{"S2 100"} << QStringList{"S2 100"};
}

void TestFinancePages::spreadPages()
{
    QFETCH(QString, page);
    QFETCH(QStringList, pie1);
    QFETCH(QStringList, pie2);
    QQuickItem *root = open(page, {{"index1OnStart", 2}, {"index2OnStart", 0}});
    QVERIFY(root);
    QCOMPARE(slices(child(root, "pie1")), pie1);
    QCOMPARE(slices(child(root, "pie2")), pie2);
    child(root, "combobox2")->setProperty("currentIndex", 3);
    QCOMPARE(slices(child(root, "pie2")), QStringList{page.contains("Bis") ? "S1 100" : "D1 100"});
}

QTEST_MAIN(TestFinancePages)
#include "tst_financepages.moc"
