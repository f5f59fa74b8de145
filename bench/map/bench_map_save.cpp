// The save of a large map from its page, every cell changed (as on leaving
// the page after a paste over the whole map): 1 024 x 1 024 cells, the
// largest map the page reads, against 300 x 300 (11.7x the cells), in time
// and in the memory the save takes at its peak. Each size runs in a process
// of its own, so that its peak is its own; the page's map is read and
// changed before the save, untimed.
//
//   bench_map_save             both sizes, then the goals
//   bench_map_save <side>      one size: "figures <ms> <MB>" on the standard output

#include "ZylBench.h"
#include "ZylBenchDatabase.h"
#include "ZylBddCartoManager.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylExtendedItem.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <malloc.h>

namespace {

const int kSmall = 300;
const int kLarge = 1024;
const double kGoal = 15.0;

QString typeText(int row, int column)
{
    static const char *const types[] = {"1", "2", "10", "", ""};
    return QString::fromLatin1(types[(row * 7 + column) % 5]);
}

ZylBddCartoManager::CartoGrid cellsFor(int side)
{
    ZylBddCartoManager::CartoGrid cells;
    const QString font = QFont(QStringLiteral("Arial"), 9).toString();
    const QString color = QStringLiteral("#505050");
    cells.reserve(side);
    for (int r = 0; r < side; ++r) {
        QVector<ZylCartoCell> line;
        line.reserve(side);
        for (int c = 0; c < side; ++c) {
            ZylCartoCell cell;
            cell.setValue(r >= 3 && c >= 3 ? typeText(r, c) : QStringLiteral("Entête %1.%2").arg(r).arg(c));
            cell.setRow(r);
            cell.setColumn(c);
            cell.setFontText(font);
            cell.setForegroundName(color);
            line.append(cell);
        }
        cells.append(line);
    }
    return cells;
}

bool storeMap(int side)
{
    QVector<ZylCartoHeaderSize> widths;
    for (int c = 0; c < side; ++c)
        widths.append(ZylCartoHeaderSize(100, 0, c));
    QVector<ZylCartoHeaderSize> heights;
    for (int r = 0; r < side; ++r)
        heights.append(ZylCartoHeaderSize(0, 30, r));
    return ZylBddCartoManager::saveCarto(cellsFor(side), widths, heights, {});
}

// A field of /proc/self/status, in kB; -1 when unknown.
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The peak of resident memory back to what the process holds now, with the
// memory it freed handed back first: what the next work adds at its peak
// is what it takes. False where the kernel does not reset the peak.
bool resetPeak()
{
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// Every cell's remark changed, the signals of the model held: what a paste
// over the whole map leaves to save.
void changeEveryCell(ZylCartoMainTable *table, int round)
{
    QAbstractItemModel *model = table->model();
    const bool blocked = model->blockSignals(true);
    const QString remark = QStringLiteral("remarque %1").arg(round);
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (QTableWidgetItem *item = table->item(r, c))
                item->setData(ZylExtendedItem::Note1Role, remark);
    model->blockSignals(blocked);
}

int measureOne(int side)
{
    ZylBenchDatabase database;
    if (!database.isOpen()) {
        std::fprintf(stderr, "%s\n", qPrintable(database.error()));
        return 1;
    }
    if (database.createAnalyse(QStringLiteral("Banc")) < 0 || !storeMap(side)) {
        std::fprintf(stderr, "the map could not be stored\n");
        return 1;
    }
    ZylCartoSpreadsheet page;
    if (!page.populateFromBdd()) {
        std::fprintf(stderr, "the map could not be read\n");
        return 1;
    }
    int round = 0;
    bool saved = true;
    const auto prepare = [&] { changeEveryCell(page.cartoTable(), ++round); };
    const auto save = [&] { saved = page.writeMap() && saved; };

    prepare();
    double mb = -1;
    const qint64 before = statusKb("VmRSS");
    if (resetPeak()) {
        save();
        const qint64 peak = statusKb("VmHWM");
        if (before >= 0 && peak >= 0)
            mb = (peak - before) / 1024.0;
    }
    const double ms = ZylBench::bestOf(2, prepare, save);
    if (!saved) {
        std::fprintf(stderr, "a save failed: its figures mean nothing\n");
        return 1;
    }
    std::printf("figures %.2f %.2f\n", ms, mb);
    return 0;
}

// One size in a process of its own: its time and memory, negative when not measured.
QPair<double, double> measureApart(int side)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::number(side)});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {-1, -1};
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() == 3 && fields.at(0) == "figures")
            return {fields.at(1).toDouble(), fields.at(2).toDouble()};
    }
    return {-1, -1};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc > 1)
        return measureOne(QString::fromLatin1(argv[1]).toInt());

    const QPair<double, double> small = measureApart(kSmall);
    const QPair<double, double> large = measureApart(kLarge);
    const QString sizes = QStringLiteral("%1 x %1 against %2 x %2").arg(kLarge).arg(kSmall);
    ZylBench::reportGoal(QStringLiteral("save of every cell, ") + sizes, large.first, small.first, kGoal);
    ZylBench::say(QStringLiteral("the save's peak memory: %1 MB at %2 x %2, %3 MB at %4 x %4")
                      .arg(small.second, 0, 'f', 1)
                      .arg(kSmall)
                      .arg(large.second, 0, 'f', 1)
                      .arg(kLarge));
    // Within the same ratio as the time: a peak not measured is over.
    const double limit = small.second > 0 ? kGoal * small.second : 0;
    ZylBench::reportUnder(QStringLiteral("save's peak memory, ") + sizes, large.second, limit,
                          QStringLiteral("MB"));
    return small.first < 0 || large.first < 0 ? 1 : 0;
}
