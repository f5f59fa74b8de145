/*
 * Checks the frozen pane that lies over a source table: a second view on the same model that takes
 * no focus, does not react to the wheel and measures its own rows and columns. The base class
 * leaves placing and resizing to hooks that only warn, so TopBand supplies working ones. The last
 * test wires those hooks to the table's header signals, then scrolls and resizes the table to see
 * the band stay put or follow.
 */
#include "ZylExtendedItem.h"
#include "ZylFrozenTable.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>
#include <QtTest>

class TestZylFrozenTable : public QObject
{
    Q_OBJECT
private slots:
    void settings();
    void wheelIsSwallowed();
    void sharesTheTableModel();
    void sizeHelpers();
    void baseHooksWarnAndKeepSize();
    void bandStaysOverScrollingTable();
};

namespace {

// A band over the first two rows, built on the hooks as the pages build theirs.
class TopBand : public ZylFrozenTable
{
public:
    using ZylFrozenTable::ZylFrozenTable;
    // Places the band inside the source table's frame, right of the row header and below the
    // column header. The end index of rowsHeight() is left out, so (0, 2) measures rows 0 and 1.
    void updateFrozenTableGeometry() override
    {
        QTableView *source = sourceView();
        setGeometry(source->verticalHeader()->width() + source->frameWidth(),
                    source->horizontalHeader()->height() + source->frameWidth(), source->viewport()->width(),
                    rowsHeight(0, 2));
    }
    void updateSectionWidth(int logicalIndex, int, int newSize) override
    {
        setColumnWidth(logicalIndex, newSize);
        updateFrozenTableGeometry();
    }
    // The new height has to be stored before the geometry is worked out, because rowsHeight() adds
    // up the band's own row heights, not those of the source.
    void updateSectionHeight(int logicalIndex, int, int newSize) override
    {
        setRowHeight(logicalIndex, newSize);
        updateFrozenTableGeometry();
    }
};

} // namespace


void TestZylFrozenTable::settings()
{
    ZylFrozenTable pane;
    QCOMPARE(pane.focusPolicy(), Qt::NoFocus);
    QCOMPARE(pane.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(pane.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(pane.horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QCOMPARE(pane.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QVERIFY(!pane.showGrid());
    QVERIFY(!pane.hasAutoScroll());
    QVERIFY(!pane.sourceView());
}

void TestZylFrozenTable::wheelIsSwallowed()
{
    QTableWidget table(200, 5);
    table.resize(300, 200);
    // Declared after its parent, the pane is destroyed first; in the other order the table would
    // delete an object that lives on the stack.
    ZylFrozenTable pane(&table);
    pane.setSourceView(&table);
    pane.resize(300, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    // One notch downwards, enough to scroll a table of 200 rows. Qt passes an ignored wheel event
    // on to the parent, here the table, so both scroll bars are checked.
    QWheelEvent wheel(QPointF(10, 10), pane.mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pane.viewport(), &wheel);
    QCOMPARE(pane.verticalScrollBar()->value(), 0);
    QCOMPARE(table.verticalScrollBar()->value(), 0);
}

void TestZylFrozenTable::sharesTheTableModel()
{
    QTableWidget table(3, 3);
    table.setItem(1, 1, new ZylExtendedItem(QStringLiteral("before")));
    ZylFrozenTable pane;
    pane.setSourceView(&table);
    QCOMPARE(pane.sourceView(), &table);
    QCOMPARE(pane.model(), table.model());
    table.item(1, 1)->setText(QStringLiteral("after"));
    QCOMPARE(pane.model()->index(1, 1).data().toString(), QStringLiteral("after"));
}

void TestZylFrozenTable::sizeHelpers()
{
    QTableWidget table(6, 6);
    ZylFrozenTable pane;
    pane.setSourceView(&table);
    for (int i = 0; i < 6; ++i) {
        pane.setColumnWidth(i, 40 * (i + 1));
        pane.setRowHeight(i, 30 * (i + 1));
    }
    // An empty range and one that runs backwards both give 0. In (1, 3) column 3 is left out: 80 +
    // 120 = 200.
    QCOMPARE(pane.columnsWidth(0, 0), 0);
    QCOMPARE(pane.columnsWidth(3, 1), 0);
    QCOMPARE(pane.columnsWidth(1, 3), 80 + 120);
    QCOMPARE(pane.rowsHeight(0, 4), 30 + 60 + 90 + 120);
}

void TestZylFrozenTable::baseHooksWarnAndKeepSize()
{
    QTableWidget table(3, 3);
    ZylFrozenTable pane;
    pane.setSourceView(&table);
    pane.setColumnWidth(0, 40);
    const QRect geometry = pane.geometry();
    // Each ignoreMessage() covers one warning, so it is repeated before the second call. The test
    // also fails if the announced warning does not come.
    QTest::ignoreMessage(QtWarningMsg, "Doit être implémenté dans une classe fille");
    pane.updateSectionWidth(0, 40, 80);
    QTest::ignoreMessage(QtWarningMsg, "Doit être implémenté dans une classe fille");
    pane.updateFrozenTableGeometry();
    QCOMPARE(pane.columnWidth(0), 40);
    QCOMPARE(pane.geometry(), geometry);
}

void TestZylFrozenTable::bandStaysOverScrollingTable()
{
    QTableWidget table(300, 4);
    for (int r = 0; r < 300; ++r)
        table.setItem(r, 0, new ZylExtendedItem(QString::number(r)));
    table.resize(400, 300);
    TopBand band(&table);
    band.setSourceView(&table);
    band.horizontalHeader()->hide();
    band.verticalHeader()->hide();
    // The hooks are virtual, so connecting through the base class still runs TopBand's overrides.
    connect(table.horizontalHeader(), &QHeaderView::sectionResized, &band, &ZylFrozenTable::updateSectionWidth);
    connect(table.verticalHeader(), &QHeaderView::sectionResized, &band, &ZylFrozenTable::updateSectionHeight);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Placed only once the window is exposed, when the layout has given the headers and the
    // viewport their sizes.
    band.updateFrozenTableGeometry();
    const QRect placed = band.geometry();

    table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum());
    // Shows that the table really scrolled; otherwise the unchanged band would prove nothing.
    QVERIFY(table.rowAt(0) > 100);
    QCOMPARE(band.geometry(), placed);
    QCOMPARE(band.rowAt(0), 0);
    QCOMPARE(band.indexAt(QPoint(5, 5)).data().toString(), QStringLiteral("0"));

    // The resize emits sectionResized, which copies the 50 into the band and then makes it measure
    // itself again.
    table.setRowHeight(1, 50);
    QCOMPARE(band.geometry().height(), table.rowHeight(0) + 50);
    table.setColumnWidth(2, 120);
    QCOMPARE(band.columnWidth(2), 120);
}

QTEST_MAIN(TestZylFrozenTable)
#include "tst_zylfrozentable.moc"
