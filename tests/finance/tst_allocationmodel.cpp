/*
 * Checks the allocation page's model at two levels: the static conversions from numbers to texts
 * and bars, and the reading of a computed sheet reached through a host window. The conversion
 * cases need no store, while the others build the worked analysis, create a host and compute its
 * sheet before asking the model. The last case also asks a model after the host is gone.
 */
#include "ResultsFixture.h"
#include "ZylAllocationSpreadSheet.h"
#include "ZylAnalyseAllocation.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// A window that keeps the allocation sheet, as the main window does.
class AllocationHost : public TestEngineHost
{
public:
    ZylAllocationSpreadSheet *safetyAllocationSheet() override
    {
        if (!sheet)
            sheet = std::make_unique<ZylAllocationSpreadSheet>();
        return sheet.get();
    }
    std::unique_ptr<ZylAllocationSpreadSheet> sheet;
};

// Each missing step yields an empty value in Qt, so a chart without datasets gives an empty list
// here instead of failing.
QVariantList barData(const QVariantMap &chart)
{
    return chart.value("datasets").toList().value(0).toMap().value("data").toList();
}

} // namespace

// The allocation page's model over the safety-allocation sheet.
class TestAllocationModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void valuesAsTextsAndBars_data();
    void valuesAsTextsAndBars();
    void readsTheSheetOfTheWindow();
    void unknownCodeOrNoSheetGivesNothing();
};

void TestAllocationModel::valuesAsTextsAndBars_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("bar");
    QTest::newRow("0.0227") << 0.0227f << "2.27e-02" << 0.0227f;
    // The bar is made from the text and not from the original number: 0.123456 becomes 1.23e-01,
    // and the bar is then 0.123.
    QTest::newRow("rounded to three digits") << 0.123456f << "1.23e-01" << 0.123f;
    QTest::newRow("tiny") << 1e-7f << "1.00e-07" << 1e-7f;
    QTest::newRow("one") << 1.0f << "1.00e+00" << 1.0f;
}

void TestAllocationModel::valuesAsTextsAndBars()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QFETCH(float, bar);
    const QVariantList texts = ZylAnalyseAllocation::texts({value});
    QCOMPARE(texts, QVariantList{text});
    const QVariantMap chart = ZylAnalyseAllocation::barChart(texts);
    QCOMPARE(barData(chart).value(0).toFloat(), bar);
    // All five labels are expected although only one value was given, so the labels do not depend
    // on the number of bars.
    QCOMPARE(chart.value("labels").toStringList(), (QStringList{"G5", "G4", "G3", "G2", "G1"}));
    const QVariantMap dataset = chart.value("datasets").toList().value(0).toMap();
    QCOMPARE(dataset.value("fillColor").toString(), QStringLiteral("rgba(0,99,198,0.2)"));
    QCOMPARE(dataset.value("highlightFillColor").toString(), QStringLiteral("rgba(0,99,198,0.4)"));
    QCOMPARE(dataset.value("strokeColor").toString(), QStringLiteral("rgba(180,180,180,1)"));
}

void TestAllocationModel::readsTheSheetOfTheWindow()
{
    ResultsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    QVERIFY(db.buildWorkedAnalyse());
    AllocationHost host;
    ZylAnalyseAllocation model;
    host.safetyAllocationSheet()->compute();

    QCOMPARE(model.getCurrentSystemes(), QVariantList{"S1"});
    const QVariantList texts = model.getAllocationPijPrime("S1");
    QCOMPARE(texts.size(), 5);
    // The five texts follow the label order G5 to G1: the first, 1.00e-07, belongs to G5, the one
    // at index 2 to G3 and the last, 5.00e-01, to G1. The bar at index 4 below is that same last
    // value as a number.
    QCOMPARE(texts.first().toString(), QStringLiteral("1.00e-07"));
    QCOMPARE(texts.at(2).toString(), QStringLiteral("4.00e-03"));
    QCOMPARE(texts.last().toString(), QStringLiteral("5.00e-01"));
    QCOMPARE(barData(model.getBarChart("S1")).value(4).toFloat(), 0.5f);

    // A recomputation of the sheet after an edit reaches the page.
    QSignalSpy recomputed(&model, &ZylAnalyseAllocation::allocationRecomputeSignal);
    // Emitted on the sheet while the spy listens to the model, so a count of 1 shows that the
    // model passes the signal on once. host.sheet is set only because the earlier compute() call
    // asked for the sheet.
    emit host.sheet->allocationRecomputeSignal();
    QCOMPARE(recomputed.count(), 1);
}

void TestAllocationModel::unknownCodeOrNoSheetGivesNothing()
{
    ResultsFixture db;
    QVERIFY(db.buildWorkedAnalyse());
    {
        // The inner block ends the host's life before the last check, which needs a model without
        // a window.
        AllocationHost host;
        host.safetyAllocationSheet()->compute();
        ZylAnalyseAllocation model;
        QVERIFY(model.getAllocationPijPrime("S9").isEmpty());
        const QVariantMap chart = model.getBarChart("S9");
        QVERIFY(barData(chart).isEmpty());
        // An unknown code still gives a chart with its one dataset, only without bars, so the page
        // receives the same structure as for a known code.
        QCOMPARE(chart.value("datasets").toList().size(), 1);
    }
    // No window: nothing to read.
    ZylAnalyseAllocation alone;
    // S1 exists in the analysis, which is still in the store, so the empty result comes from the
    // absent window and not from the code.
    QVERIFY(alone.getAllocationPijPrime("S1").isEmpty());
}

QTEST_MAIN(TestAllocationModel)
#include "tst_allocationmodel.moc"
