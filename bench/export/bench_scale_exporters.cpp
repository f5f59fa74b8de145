// The scale, index and analyses-list exporters against what they stand on,
// measured in the same run:
// - loss and effort per danger with 1 000 dangers, and the analyses list with
//   10 000 analyses, written as XLSX and CSV, against ZylXlsxCsvXls writing
//   the same rows directly (goal: within 1.5x);
// - the same two tables as pages to PDF, against QWebEnginePage::printToPdf
//   of the same HTML (goal: within 1.5x).
// Our figures include reading the table from the store, which the baselines
// are given ready; the reading is printed on its own too.
// Run it under a virtual X server: xvfb-run -a -s '-screen 0 1920x1080x24'.
// Arguments "spreadsheet" or "page" run only that side.
#include "ZylBddAnalyseManager.h"
#include "ZylBddIndexStore.h"
#include "ZylBench.h"
#include "ZylBenchDatabase.h"
#include "ZylCell.h"
#include "ZylExport.h"
#include "ZylExportFactory.h"
#include "ZylExportWebProfile.h"
#include "ZylPerteEffortManager.h"
#include "ZylScaleExporter.h"
#include "ZylXlsxCsvXls.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDjango.h>
#include <QPageLayout>
#include <QPageSize>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <functional>
#include <memory>

namespace {

const int dangers = 1000;
const int analyses = 10000;

class NoDesktop : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &) {}
};

bool waitFor(QObject *sender, const char *signal, int ms = 600000)
{
    QSignalSpy spy(sender, signal);
    return spy.wait(ms);
}

bool addDangers(int idAnalyse)
{
    QSqlDatabase db = QDjango::database();
    db.transaction();
    bool ok = true;
    for (int d = 0; d < dangers; ++d)
        ok &= ZylBddIndexStore::insertRow(ZylBddIndexStore::danger(), idAnalyse, QStringLiteral("Danger %1").arg(d),
                                          QStringLiteral("HD%1").arg(d), d + 2);
    return db.commit() && ok;
}

// Copies of one row of a table, the key left to the database and one column
// given a new value per copy.
bool copyRows(const QString &table, const QString &where, int id, const QString &varied,
              const std::function<QVariant(int)> &value, int copies)
{
    QSqlDatabase db = QDjango::database();
    const QSqlRecord record = db.record(table);
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        if (record.fieldName(i) != QLatin1String("id") && record.fieldName(i) != varied)
            columns << db.driver()->escapeIdentifier(record.fieldName(i), QSqlDriver::FieldName);
    const QString list = columns.join(QLatin1Char(','));
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("INSERT INTO %1 (%2,%3) SELECT %2, ? FROM %1 WHERE %4 = ?")
                           .arg(table, list, db.driver()->escapeIdentifier(varied, QSqlDriver::FieldName), where)))
        return false;
    db.transaction();
    bool ok = true;
    for (int c = 0; c < copies; ++c) {
        query.addBindValue(value(c));
        query.addBindValue(id);
        ok &= query.exec();
    }
    return db.commit() && ok;
}

// 10 000 analyses the user may open: copies of the current one and its rights.
bool addAnalyses(int idAnalyse)
{
    QSqlDatabase db = QDjango::database();
    QSqlQuery max(QStringLiteral("SELECT MAX(id) FROM zylbddanalyse"), db);
    const int top = max.next() ? max.value(0).toInt() : idAnalyse;
    return copyRows(QStringLiteral("zylbddanalyse"), QStringLiteral("id"), idAnalyse, QStringLiteral("description"),
                    [](int c) { return QStringLiteral("Analyse <%1> & co").arg(c); }, analyses - 1)
        && copyRows(QStringLiteral("zylbddanalyserights"), QStringLiteral("analyse_id"), idAnalyse,
                    QStringLiteral("analyse_id"), [top](int c) { return top + 1 + c; }, analyses - 1);
}

QList<QStringList> rowsOf(const ZylGrid &grid)
{
    QList<QStringList> rows;
    for (const ZylGridRow &row : grid) {
        QStringList texts;
        for (int c = 1; c < row.size(); ++c)
            texts << row.at(c).value().toString();
        rows << texts;
    }
    return rows;
}

double exportTime(int type, const QString &path)
{
    return ZylBench::msOf([&] {
        ZylGrid none;
        std::unique_ptr<ZylExport> exporter(ZylExportFactory::create(type, &none));
        if (!exporter->exportTo(path))
            ZylBench::say(QStringLiteral("type %1 not exported to %2").arg(type).arg(path));
        else if (exporter->isPending())
            waitFor(exporter.get(), SIGNAL(exportFinished(bool, QString)));
    });
}

double directWriteTime(const QStringList &titles, const QList<QStringList> &rows, const QString &path)
{
    return ZylBench::msOf([&] {
        ZylXlsxCsvXls writer(path);
        writer.setHeaders(titles);
        writer.writeRows(rows);
    });
}

double directPrintTime(const QString &html, const QString &path)
{
    return ZylBench::msOf([&] {
        QWebEnginePage page(QWebEngineProfile::defaultProfile());
        page.setHtml(html);
        waitFor(&page, SIGNAL(loadFinished(bool)));
        page.printToPdf(path, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        waitFor(&page, SIGNAL(pdfPrintingFinished(QString, bool)));
    });
}

// load reads the grid the page shows, texts the rows the spreadsheet side
// writes (the store gives them without a grid).
void measure(const QString &name, int type, const std::function<ZylGrid()> &load,
             const std::function<QList<QStringList>()> &texts, const QStringList &parts, const QTemporaryDir &dir)
{
    ZylGrid none;
    std::unique_ptr<ZylScaleExporter> exporter(qobject_cast<ZylScaleExporter *>(ZylExportFactory::create(type, &none)));
    const ZylGrid grid = load();
    const QList<QStringList> rows = rowsOf(grid);
    ZylBench::say(QStringLiteral("%1: %2 rows, read from the store in %3 ms")
                      .arg(name)
                      .arg(grid.size())
                      .arg(ZylBench::bestOf(9, [&] { load(); }), 0, 'f', 1));
    if (texts() != rows)
        ZylBench::say(QStringLiteral("%1: the spreadsheet texts differ from the grid's").arg(name));
    ZylBench::say(QStringLiteral("%1: its texts alone read from the store in %2 ms")
                      .arg(name)
                      .arg(ZylBench::bestOf(9, [&] { texts(); }), 0, 'f', 1));
    if (parts.isEmpty() || parts.contains(QLatin1String("spreadsheet"))) {
        for (const char *suffix : {"xlsx", "csv"}) {
            const QString ours = dir.filePath(QStringLiteral("ours-%1.%2").arg(type).arg(suffix));
            const QString direct = dir.filePath(QStringLiteral("direct-%1.%2").arg(type).arg(suffix));
            // In turns, so that both see the same load of the machine.
            const QVector<double> best = ZylBench::bestOfEach(
                9, {[&] { exportTime(type, ours); }, [&] { directWriteTime(exporter->titles(), rows, direct); }});
            ZylBench::reportGoal(QStringLiteral("%1 to %2 vs ZylXlsxCsvXls").arg(name, suffix), best[0], best[1], 1.5);
        }
    }
    if (parts.isEmpty() || parts.contains(QLatin1String("page"))) {
        const QString html = exporter->html();
        ZylBench::say(QStringLiteral("%1 page: %2 kB of HTML, built in %3 ms")
                          .arg(name)
                          .arg(html.toUtf8().size() / 1024)
                          .arg(ZylBench::bestOf(3, [&] { exporter->html(); }), 0, 'f', 1));
        const double mine = exportTime(type, dir.filePath(QStringLiteral("ours-%1.pdf").arg(type)));
        const double base = directPrintTime(html, dir.filePath(QStringLiteral("direct-%1.pdf").arg(type)));
        ZylBench::reportGoal(QStringLiteral("%1 to PDF vs printToPdf").arg(name), mine, base, 1.5);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ZylExportWebProfile::registerScheme();
    QApplication app(argc, argv);
    const QStringList parts = app.arguments().mid(1);
    NoDesktop desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    QTemporaryDir dir;

    ZylBenchDatabase db;
    if (!db.isOpen()) {
        ZylBench::say(QStringLiteral("no store: %1").arg(db.error()));
        return 1;
    }
    const int idAnalyse = db.createAnalyse(QStringLiteral("Banc"));
    if (idAnalyse < 0 || !addDangers(idAnalyse) || !addAnalyses(idAnalyse)) {
        ZylBench::say(QStringLiteral("the bench analyses could not be made"));
        return 1;
    }
    // The first read gives every danger its default loss and effort row.
    ZylPerteEffortManager::getPerteEffortDanger();

    // Start both web engines once, outside the figures.
    exportTime(4, dir.filePath(QStringLiteral("warm.pdf")));
    directPrintTime(QStringLiteral("<p>warm</p>"), dir.filePath(QStringLiteral("warm-direct.pdf")));

    measure(QStringLiteral("loss and effort per danger"), 10, [] { return ZylPerteEffortManager::getPerteEffortDanger(); },
            [] { return ZylPerteEffortManager::getPerteEffortDangerTexts(); }, parts, dir);
    measure(QStringLiteral("analyses list"), 15, [] { return ZylBddAnalyseManager::getAnalysesList(); },
            [] { return ZylBddAnalyseManager::getAnalysesListTexts(); }, parts, dir);
    return 0;
}

#include "bench_scale_exporters.moc"
