// A selection of the map's danger band dropped on the danger tree, against
// building the same items directly in an item model, measured in the same
// run; then the growth from 100 to 1000 rows.

#include "ZylBaseTableWidget.h"
#include "ZylBddTreeModel.h"
#include "ZylBench.h"
#include "ZylExtendedItem.h"
#include "ZylPageHost.h"

#include <QApplication>
#include <QMimeData>
#include <QStandardItemModel>

#include <memory>

namespace {

// Times a drop of grid cells on the danger tree against the same nested items appended to a plain
// item model. The host owns the grid and hands it out as the map grid, so main registers it before
// measuring. Each measurement refills that one grid, takes MIME data from its selection and times
// both builds.
class BenchHost : public ZylPageHost
{
public:
    ZylBaseTableWidget grid;
    ZylBaseTableWidget *cartoGrid() override { return &grid; }
    QWidget *newTreePage(TreeBase, QWidget *) override { return nullptr; }
    void showMainApp() override {}
};

// Three columns: generic dangers over ten rows, specific dangers over five,
// one event per row: rows / 10 + rows / 5 merged blocks (300 for 1000 rows).
double measure(BenchHost &host, int rows, bool print)
{
    ZylBaseTableWidget &grid = host.grid;
    grid.clear();
    // The grid is shared by both sizes, so the spans of the previous run have to go before new
    // ones are set.
    grid.clearSpans();
    grid.setRowCount(rows + 3);
    grid.setColumnCount(6);
    // Text goes only where a merged block starts: row 8 is filled in columns 1 and 2 but not 0, as
    // 8 - 3 = 5 is a multiple of 5 and not of 10.
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            grid.setItem(r, c, new ZylExtendedItem(r >= 3 && c < 3 && (c == 2 || (r - 3) % (c == 0 ? 10 : 5) == 0)
                                                       ? QStringLiteral("t%1-%2").arg(r).arg(c)
                                                       : QString()));
    // The row count must be a multiple of 10: with 100, the last block covers rows 93 to 102, the
    // end of the grid.
    for (int r = 3; r < rows + 3; r += 10)
        grid.setSpan(r, 0, 10, 1);
    for (int r = 3; r < rows + 3; r += 5)
        grid.setSpan(r, 1, 5, 1);
    grid.setRangeSelected(QTableWidgetSelectionRange(3, 0, rows + 2, 2), true);
    // Built once, outside the timed work; the caller owns it.
    std::unique_ptr<QMimeData> data(grid.model()->mimeData(grid.selectionModel()->selectedIndexes()));

    const double ours = ZylBench::bestOf(9, [&] {
        // A fresh tree per run keeps earlier drops out; its setup and teardown are timed, as in
        // the direct build.
        ZylBddTreeModel tree(ZylPageHost::DangerBase);
        tree.dropMimeData(data.get(), Qt::CopyAction, 0, 0, tree.index(0, 0));
    });
    const double direct = ZylBench::bestOf(9, [&] {
        QStandardItemModel tree;
        auto *root = new QStandardItem;
        tree.appendRow(root);
        QStandardItem *generic = nullptr;
        QStandardItem *specific = nullptr;
        for (int r = 3; r < rows + 3; ++r) {
            // Row 3 opens both blocks, so neither pointer is null when used.
            if ((r - 3) % 10 == 0) {
                generic = new QStandardItem(grid.item(r, 0)->text());
                root->appendRow(generic);
            }
            if ((r - 3) % 5 == 0) {
                specific = new QStandardItem(grid.item(r, 1)->text());
                generic->appendRow(specific);
            }
            specific->appendRow(new QStandardItem(grid.item(r, 2)->text()));
        }
    });
    if (print)
        ZylBench::reportGoal(QStringLiteral("band of %1 rows, %2 merged blocks, dropped on the danger tree")
                                 .arg(rows)
                                 .arg(rows / 10 + rows / 5),
                             ours, direct, 2.0);
    return ours;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Holds a widget, so it must be created after the QApplication.
    BenchHost host;
    ZylPageHost::setInstance(&host);
    const double small = measure(host, 100, true);
    const double large = measure(host, 1000, true);
    ZylBench::reportGoal(QStringLiteral("band dropped on the danger tree, 1000 against 100 rows"), large, small, 12.0);
    return 0;
}
