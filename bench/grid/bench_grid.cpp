// Times the largest grid a page allows (1000 x 150): populating it, selecting
// all and copying, pasting it back, one undo and one redo of that paste, and
// one repaint of the visible area. Run with QT_QPA_PLATFORM=offscreen.

#include "ZylBaseTableWidget.h"
#include "ZylBench.h"
#include "ZylBenchGridPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QUndoStack>

#include <cstdio>
#include <functional>

namespace {

double timeIt(const char *step, double goal, const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    const double ms = timer.nsecsElapsed() / 1e6;
    ZylBench::reportUnder(QString::fromLatin1(step), ms, goal);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rows = 1000;
    const int columns = 150;
    ZylBenchGridPage page;
    page.resize(1600, 900);
    page.show();
    QApplication::processEvents();
    ZylBaseTableWidget *grid = page.grid();

    std::printf("grid %d x %d (%d cells)\n", rows, columns, rows * columns);
    timeIt("populate", 200, [&] {
        page.createEmptyTable(rows, columns);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                grid->item(r, c)->setText(QStringLiteral("R%1C%2").arg(r).arg(c));
    });
    // Some framed cells and notes in view, as on a real page.
    for (int r = 0; r < 40; r += 3)
        for (int c = 0; c < 20; c += 2) {
            grid->item(r, c)->setData(1007, true);
            grid->item(r, c)->setData(1009, QStringLiteral("note"));
        }
    QApplication::processEvents();
    timeIt("select all and copy", 200, [&] {
        grid->selectAll();
        page.copy();
    });
    timeIt("paste back", 200, [&] {
        grid->setCurrentCell(0, 0);
        grid->selectAll();
        page.paste();
    });
    timeIt("undo of the paste", 200, [&] { page.getUndoStack()->undo(); });
    timeIt("redo of the paste", 200, [&] { page.getUndoStack()->redo(); });
    QApplication::processEvents();
    timeIt("repaint of the visible area", 16, [&] { grid->viewport()->repaint(); });
    return 0;
}
