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
};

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
    ZylFrozenTable pane(&table);
    pane.setSourceView(&table);
    pane.resize(300, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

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
    QTest::ignoreMessage(QtWarningMsg, "Doit être implémenté dans une classe fille");
    pane.updateSectionWidth(0, 40, 80);
    QTest::ignoreMessage(QtWarningMsg, "Doit être implémenté dans une classe fille");
    pane.updateFrozenTableGeometry();
    QCOMPARE(pane.columnWidth(0), 40);
    QCOMPARE(pane.geometry(), geometry);
}

QTEST_MAIN(TestZylFrozenTable)
#include "tst_zylfrozentable.moc"
