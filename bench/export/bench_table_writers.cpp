// Writes 10 000 rows x 25 columns of text to each table-file format and prints
// the time and the peak memory of each. Each format runs in a process of its
// own so that its peak is its own. Goal: under 2 s and 200 MB each.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

#include "ZylBench.h"
#include "ZylXlsxCsvXls.h"

namespace {

const int Rows = 10000;
const int Columns = 25;

int writeOne(const QString &path)
{
    QStringList titles;
    for (int c = 0; c < Columns; ++c)
        titles << QStringLiteral("Colonne %1").arg(c);
    QList<QStringList> rows;
    rows.reserve(Rows);
    for (int r = 0; r < Rows; ++r) {
        QStringList row;
        for (int c = 0; c < Columns; ++c)
            row << QStringLiteral("Scénario %1 - %2").arg(r).arg(c);
        rows << row;
    }
    QElapsedTimer timer;
    timer.start();
    bool ok;
    {
        ZylXlsxCsvXls writer(path);
        writer.setHeaders(titles);
        writer.writeRows(rows);
        ok = writer.lastWriteSucceeded();
    }
    const qint64 ms = timer.elapsed();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double mb = usage.ru_maxrss / 1024.0;
    const QString suffix = QFileInfo(path).suffix();
    // A failed write has no time.
    ZylBench::reportUnder(suffix + QStringLiteral(" written"), ok ? double(ms) : -1, 2000);
    ZylBench::reportUnder(suffix + QStringLiteral(" peak memory"), mb, 200, QStringLiteral("MB"));
    std::printf("%-5s %9lld bytes %s\n", qPrintable(suffix), static_cast<long long>(QFileInfo(path).size()),
                ok ? "written" : "FAILED");
    std::fflush(stdout);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    if (argc > 1)
        return writeOne(QString::fromLocal8Bit(argv[1]));

    QTemporaryDir dir;
    std::printf("%d rows x %d columns of text (goal: < 2000 ms, < 200 MB each)\n", Rows, Columns);
    std::fflush(stdout);
    int failures = 0;
    for (const char *suffix : {"csv", "xlsx", "xls"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        child.start(QCoreApplication::applicationFilePath(), {dir.filePath(QStringLiteral("bench.") + suffix)});
        child.waitForFinished(-1);
        failures += child.exitCode() != 0;
    }
    return failures;
}
