#pragma once

// The fixture of the map's two-session tests: a map that tells its rows and
// columns apart, scenarios tied to its cells, what a page reads, and the
// page's commands written as text.

#include "CartoPageFixture.h"

#include <memory>

namespace {

class CartoMergeFixture
{
protected:
    // For the test's init(): a new store and analysis, and its map.
    void makeMap()
    {
        m_store.reset(new StoreFixture);
        QVERIFY2(m_store->isOpen(), qPrintable(m_store->error()));
        m_analyse = m_store->createAnalyse();
        QVERIFY(m_analyse >= 0);
        // A map that tells its rows and columns apart: dangers and systems
        // in the bands, a situation column.
        TestPage made;
        QVERIFY(made.populateFromBdd());
        ZylCartoMainTable *grid = made.cartoTable();
        for (int r = 3; r < grid->rowCount(); ++r) {
            grid->item(r, 0)->setText(QStringLiteral("D%1").arg(r));
            grid->item(r, 5)->setText(QStringLiteral("a%1").arg(r));
        }
        for (int c = 3; c < grid->columnCount(); ++c)
            grid->item(0, c)->setText(QStringLiteral("S%1").arg(c));
        QVERIFY(made.writeMap());
    }
    void dropStore() { m_store.reset(); }

    // A scenario of the test analysis tied to (row, column); returns its id.
    int tied(int row, int column)
    {
        return StoreFixture::scenario(m_analyse, {{"assoCartoRow", row}, {"assoCartoColumn", column}}, m_position++);
    }
    static QVector<QPoint> tiesOf(const QVector<int> &ids)
    {
        QVector<QPoint> ties;
        for (int id : ids)
            ties << QPoint(StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("assoCartoColumn"), id)
                               .toInt(),
                           StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("assoCartoRow"), id)
                               .toInt());
        return ties;
    }
    // The map as a page reads it now.
    static std::unique_ptr<TestPage> reread()
    {
        auto page = std::make_unique<TestPage>();
        if (!page->populateFromBdd())
            qWarning() << "the map was not read again";
        return page;
    }
    // "insert row N" (below row N-1), "insert column N", "delete row N",
    // "delete rows N-M", "delete column N", "edit row N" (its cell of column
    // 5), "edit column N" (its cell of row 10), "type C,R TEXT", "clear C,R",
    // "cut C,R", "merge C,R-C,R", "height R H", "width C W"; several joined by " + ".
    static void act(TestPage &page, const QString &what)
    {
        for (const QString &one : what.split(QStringLiteral(" + ")))
            actOnce(page, one);
    }
    static void actOnce(TestPage &page, const QString &what)
    {
        const QString target = what.section(' ', 2, 2);
        const int line = target.section('-', 0, 0).toInt();
        ZylCartoMainTable *grid = page.cartoTable();
        if (what.startsWith(QLatin1String("insert row"))) {
            select(grid, QRect(4, line - 1, 1, 1));
            page.insertRows();
        } else if (what.startsWith(QLatin1String("insert column"))) {
            select(grid, QRect(line - 1, 4, 1, 1));
            page.insertColumns();
        } else if (what.startsWith(QLatin1String("delete row"))) {
            const int last = target.contains('-') ? target.section('-', 1).toInt() : line;
            select(grid, QRect(4, line, 1, last - line + 1));
            page.deleteEntireRows();
        } else if (what.startsWith(QLatin1String("delete column"))) {
            select(grid, QRect(line, 4, 1, 1));
            page.deleteEntireColumns();
        } else if (what.startsWith(QLatin1String("edit column"))) {
            edit(page, 10, line, QStringLiteral("edited"));
        } else if (what.startsWith(QLatin1String("type"))) {
            const QPoint cell = point(what.section(' ', 1, 1));
            edit(page, cell.y(), cell.x(), what.section(' ', 2));
        } else if (what.startsWith(QLatin1String("clear"))) {
            select(grid, QRect(point(what.section(' ', 1, 1)), QSize(1, 1)));
            page.deleteContents();
        } else if (what.startsWith(QLatin1String("cut"))) {
            select(grid, QRect(point(what.section(' ', 1, 1)), QSize(1, 1)));
            page.cut();
        } else if (what.startsWith(QLatin1String("merge"))) {
            const QString corners = what.section(' ', 1, 1);
            select(grid, QRect(point(corners.section('-', 0, 0)), point(corners.section('-', 1, 1))));
            page.fusion();
        } else if (what.startsWith(QLatin1String("height"))) {
            grid->setRowHeight(what.section(' ', 1, 1).toInt(), what.section(' ', 2, 2).toInt());
        } else if (what.startsWith(QLatin1String("width"))) {
            grid->setColumnWidth(what.section(' ', 1, 1).toInt(), what.section(' ', 2, 2).toInt());
        } else {
            edit(page, line, 5, QStringLiteral("edited"));
        }
    }
    // "C,R" as a point (x the column).
    static QPoint point(const QString &text)
    {
        return QPoint(text.section(',', 0, 0).toInt(), text.section(',', 1, 1).toInt());
    }

    std::unique_ptr<StoreFixture> m_store;
    int m_analyse = -1;
    int m_position = 0;
};

} // namespace
