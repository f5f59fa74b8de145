// Counting of the hazardous situations and the drop of a danger sub-tree on
// the map's band, each against a baseline measured in the same run: a plain
// loop counting the same texts in a table widget, and writing the same texts
// into the grid directly. Then the growth from 100 to 1000 rows.

#include "DragFromBddDangerToCartoSDChanged.h"
#include "ZylBaseTableWidget.h"
#include "ZylBench.h"
#include "ZylDenombrementController.h"
#include "ZylExtendedItem.h"

#include <QApplication>
#include <QMimeData>
#include <QStandardItemModel>

#include <cstdio>
#include <memory>

namespace {

const int kColumns = 150;
const char *const kCodes[] = {"1", "2", "10", "", "x"};
const char *const kCounts[] = {"generic dangers", "functions", "specific dangers", "sub-systems"};

// Generic dangers over three rows, functions over three columns, type codes
// in the situation area.
void buildMap(ZylBaseTableWidget &grid, int rows)
{
    grid.clear();
    grid.clearSpans();
    grid.setRowCount(rows);
    grid.setColumnCount(kColumns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c)
            grid.setItem(r, c, new ZylExtendedItem(r >= 3 && c >= 3 ? QString::fromLatin1(kCodes[(r * 7 + c) % 5])
                                                                    : QStringLiteral("h%1-%2").arg(r).arg(c)));
    for (int r = 3; r + 3 <= rows; r += 3)
        grid.setSpan(r, 0, 3, 1);
    for (int c = 3; c + 3 <= kColumns; c += 3)
        grid.setSpan(0, c, 1, 3);
}

// The same texts counted by a plain loop.
int plainCount(const QTableWidget &table)
{
    int found = 0;
    for (int r = 3; r < table.rowCount(); ++r)
        for (int c = 3; c < table.columnCount(); ++c) {
            const QString text = table.item(r, c)->text();
            found += text == QLatin1String("1") || text == QLatin1String("2") || text == QLatin1String("10");
        }
    return found;
}

struct Figures
{
    double counts[4] = {0, 0, 0, 0};
    double drop = 0;
    double direct = 0;
    double plain = 0;
};

// A danger with one child per row dropped on a generic danger merged over
// all of them, against writing the same texts into the grid directly.
class DropCase
{
public:
    explicit DropCase(int children)
        : m_children(children)
    {
        m_band.setRowCount(children + 3);
        m_band.setColumnCount(4);
        for (int r = 0; r < m_band.rowCount(); ++r)
            for (int c = 0; c < 4; ++c)
                m_band.setItem(r, c, new ZylExtendedItem(QString()));
        m_band.setSpan(3, 0, children, 1);
        auto *top = new QStandardItem(QStringLiteral("Danger"));
        for (int i = 0; i < children; ++i) {
            m_texts << QStringLiteral("Danger spécifique %1").arg(i);
            top->appendRow(new QStandardItem(m_texts.last()));
        }
        m_tree.appendRow(top);
        m_data.reset(m_tree.mimeData({top->index()}));
        m_data->setData(QStringLiteral("bdd-danger"), QByteArray());
    }

    // Both write into emptied cells: a text written again changes nothing.
    void empty()
    {
        for (int r = 0; r < m_band.rowCount(); ++r)
            m_band.item(r, 1)->setText(QString());
        m_band.item(3, 0)->setText(QString());
    }

    void drop()
    {
        DragFromBddDangerToCartoSDChanged command(&m_band, *m_data, 3, 0);
        command.redo();
    }

    void writeDirectly()
    {
        m_band.item(3, 0)->setText(QStringLiteral("Danger"));
        for (int i = 0; i < m_children; ++i)
            m_band.item(3 + i, 1)->setText(m_texts.at(i));
    }

    // The best of each over the runs, the two taken in turns so that both
    // see the same load of the machine.
    void measure(int runs, double *ours, double *direct)
    {
        *ours = 1e12;
        *direct = 1e12;
        for (int i = 0; i < runs; ++i) {
            empty();
            *ours = qMin(*ours, ZylBench::msOf([&] { drop(); }));
            empty();
            *direct = qMin(*direct, ZylBench::msOf([&] { writeDirectly(); }));
        }
    }

private:
    int m_children;
    ZylBaseTableWidget m_band;
    QStandardItemModel m_tree;
    QStringList m_texts;
    std::unique_ptr<QMimeData> m_data;
};

Figures measure(int rows, bool print)
{
    Figures figures;
    ZylBaseTableWidget grid;
    buildMap(grid, rows);
    QTableWidget plain(rows, kColumns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c)
            plain.setItem(r, c, new QTableWidgetItem(grid.item(r, c)->text()));
    ZylDenombrementController counting;
    counting.setGrid(&grid);
    volatile int sink = 0;
    std::function<QVariantList()> calls[] = {[&] { return counting.dangersGeneriques(); },
                                             [&] { return counting.fctPhSys(); },
                                             [&] { return counting.dangersSpecifiques(); },
                                             [&] { return counting.fctNiv2(); }};
    // The plain loop and the four counts in turns, so that all see the same load of the machine.
    QVector<std::function<void()>> works = {[&] { sink = sink + plainCount(plain); }};
    for (int i = 0; i < 4; ++i)
        works.append([&, i] { sink = sink + calls[i]().size(); });
    const QVector<double> best = ZylBench::bestOfEach(9, works);
    const double baseline = best.at(0);
    figures.plain = baseline;
    for (int i = 0; i < 4; ++i) {
        figures.counts[i] = best.at(i + 1);
        if (print)
            ZylBench::reportGoal(
                QStringLiteral("count %1 on %2 x %3").arg(QLatin1String(kCounts[i])).arg(rows).arg(kColumns),
                figures.counts[i], baseline, 2.0);
    }

    DropCase drop(rows);
    drop.measure(30, &figures.drop, &figures.direct);
    if (print)
        ZylBench::reportGoal(QStringLiteral("danger with %1 children dropped on the band").arg(rows), figures.drop,
                             figures.direct, 2.0);
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // "drop" repeats the 1000-row drop alone: a run to profile.
    if (app.arguments().value(1) == QLatin1String("drop")) {
        DropCase drop(1000);
        for (int i = 0; i < 3000; ++i) {
            drop.empty();
            drop.drop();
        }
        return 0;
    }
    const Figures small = measure(100, true);
    const Figures large = measure(1000, true);
    for (int i = 0; i < 4; ++i)
        ZylBench::reportGoal(QStringLiteral("count %1, 1000 against 100 rows").arg(QLatin1String(kCounts[i])),
                             large.counts[i], small.counts[i], 12.0);
    ZylBench::reportGoal(QStringLiteral("danger dropped on the band, 1000 against 100 children"), large.drop,
                         small.drop, 12.0);
    std::printf("the plain loop's own growth: %.1fx\n", large.plain / small.plain);
    return 0;
}
