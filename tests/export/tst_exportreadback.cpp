// Every exporter of the factory, in every format it writes, read back with
// the tools a user's programs stand for: the CSV bytes, the workbooks through
// Debian's Python readers and LibreOffice, the PDFs through poppler, the
// pictures and drawings by their sizes.
#include "ExportTestSupport.h"
#include "SheetExportFixture.h"
#include "TableFileDump.h"
#include "ZylExport.h"
#include "ZylExportFactory.h"
#include "ZylExportFromHtml.h"
#include "ZylExportWebProfile.h"

#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// What one factory type writes: its titles and rows, and texts its page shows.
struct Table
{
    ZylGrid grid;
    QStringList titles;
    QList<QStringList> rows;
    QStringList pageTexts;
    bool sheet = false;
};

ZylGrid gridOf(const QList<QStringList> &rows)
{
    ZylGrid grid;
    for (int r = 0; r < rows.size(); ++r) {
        ZylGridRow row;
        for (int c = 0; c < rows.at(r).size(); ++c)
            row.append(ZylCell(rows.at(r).at(c), r, c));
        grid.append(row);
    }
    return grid;
}

QByteArray csvOf(const Table &table)
{
    QByteArray bytes;
    QList<QStringList> lines{table.titles};
    lines << table.rows;
    for (const QStringList &line : lines) {
        for (const QString &cell : line)
            bytes += cell.toUtf8() + ';';
        bytes += '\n';
    }
    return bytes;
}

} // namespace

class TestExportReadBack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void spreadsheetsReadBack_data();
    void spreadsheetsReadBack();
    void libreOfficeOpensEveryWorkbook();
    void pagesReadBack_data();
    void pagesReadBack();

private:
    // Exports type to name; true when the file was written and said so.
    bool exportTo(int type, const QString &path);

    QTemporaryDir dir;
    DesktopOpenings desktop;
    std::unique_ptr<SheetExportFixture> db;
    QMap<int, Table> tables;
    int riskEntry = -1;
    int safetyEntry = -1;
    // Workbooks written above, with the table each should show.
    QList<QPair<QString, int>> workbooks;
};

void TestExportReadBack::initTestCase()
{
    QVERIFY(dir.isValid());
    const QString missing = TableFileDump::missingTools();
    if (!missing.isEmpty())
        QFAIL(qPrintable(missing));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    db = std::make_unique<SheetExportFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    riskEntry = SheetExportFixture::addSheet(true, {{"programme", "Ligne <3>"}, {"descriptionReducRisques", "Carter & rideau"},
                                                    {"tauxCov", 75}});
    safetyEntry = SheetExportFixture::addSheet(false, {{"programme", "Ligne 4"}, {"observations", "Aucune \"dérive\""}});
    QVERIFY(riskEntry > 0 && safetyEntry > 0);

    // A new analysis's loss and effort per gravity class.
    Table gravity;
    gravity.titles = QStringList{"Gravité", "Incertitude", "1", "2", "3", "Incertitude", "1", "2", "3"};
    for (int n = 1; n <= 5; ++n)
        gravity.rows << QStringList{QStringLiteral("G%1").arg(n), "150", "50", "250", "750", "50", "250", "500", "50"};
    gravity.pageTexts = QStringList{"Index de Perte", "Index d'Effort", "G5", "750"};
    tables.insert(12, gravity);

    const QList<QStringList> counts{{"Chute <b>", "3", "0", "1"}, {"Bruit & vibrations", "0", "2", "0"}};
    tables.insert(18, Table{gridOf(counts), {"Index", "SD1", "SD2", "SD10"}, counts, {"Chute <b>", "SD10"}});
    const QList<QStringList> systems{{"Fonction A", "Pompe", "1", "0", "0"}};
    tables.insert(19, Table{gridOf(systems), {"Index", "Sous-système", "SD1", "SD2", "SD10"}, systems, {"Pompe"}});
    const QList<QStringList> dangers{{"Chute", "Echelle", "1", "0", "2"}};
    tables.insert(20, Table{gridOf(dangers), {"Index", "Danger spécifique", "SD1", "SD2", "SD10"}, dangers,
                            {"Danger Spécifique", "Echelle"}});
    const QStringList costTitles{"Paramètre", "Coût total", "Nombre", "Poids", "Coût unitaire"};
    const ZylGrid costs = gridOf({{"4", "Alarme", "1.5e+03", "2", "1.00", "7.5e+02"}});
    const QList<QStringList> costRows{{"Alarme", "1.5e+03", "2", "1.00", "7.5e+02"}};
    tables.insert(21, Table{costs, costTitles, costRows, {"Alarme", "Coût unitaire"}});
    tables.insert(22, Table{costs, costTitles, costRows, {"Alarme", "Coût unitaire"}});

    Table risk;
    risk.sheet = true;
    risk.pageTexts = QStringList{"PLAN D'ACTION DE REDUCTION", "Ligne <3>", "Carter & rideau"};
    tables.insert(16, risk);
    Table safety;
    safety.sheet = true;
    safety.pageTexts = QStringList{"FICHE ACTION ASSOCIE N°", "Ligne 4", "Aucune \"dérive\""};
    tables.insert(17, safety);
}

void TestExportReadBack::cleanup()
{
    desktop.opened.clear();
    QTRY_COMPARE_WITH_TIMEOUT(ZylExportFromHtml::liveViews(), 0, 20000);
}

bool TestExportReadBack::exportTo(int type, const QString &path)
{
    Table &table = tables[type];
    std::unique_ptr<ZylExport> exporter(table.sheet ? ZylExportFactory::createFicheExporter(type, type == 16 ? riskEntry : safetyEntry)
                                                    : ZylExportFactory::create(type, &table.grid));
    if (!exporter)
        return false;
    QSignalSpy finished(exporter.get(), &ZylExport::exportFinished);
    if (!exporter->exportTo(path))
        return false;
    if (finished.isEmpty() && !finished.wait(60000))
        return false;
    return finished.count() == 1 && finished.at(0).at(0).toBool() && finished.at(0).at(1).toString() == path;
}

void TestExportReadBack::spreadsheetsReadBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("suffix");
    for (int type : tables.keys())
        for (const char *suffix : {"csv", "xlsx", "xls"})
            QTest::addRow("%d %s", type, suffix) << type << suffix;
}

void TestExportReadBack::spreadsheetsReadBack()
{
    QFETCH(int, type);
    QFETCH(QString, suffix);
    const Table &table = tables[type];
    // Base names differ per format: LibreOffice writes one CSV per name.
    const QString path = dir.filePath(QStringLiteral("type%1-%2.%2").arg(type).arg(suffix));
    QCOMPARE(exportTo(type, path), !table.sheet);
    if (table.sheet) {
        // A sheet is a page: no table file is made from it.
        QVERIFY(!QFile::exists(path));
        return;
    }
    if (suffix == QLatin1String("csv")) {
        QCOMPARE(fileStart(path, 1 << 16), csvOf(table));
        return;
    }
    const QJsonObject sheet = TableFileDump::firstSheet(path);
    const QList<QStringList> texts = TableFileDump::texts(sheet);
    QCOMPARE(texts.size(), table.rows.size() + 1);
    QCOMPARE(texts.first(), table.titles);
    QCOMPARE(texts.mid(1), table.rows);
    workbooks.append({path, type});
}

// One LibreOffice run converts every workbook written above to CSV text.
void TestExportReadBack::libreOfficeOpensEveryWorkbook()
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        QFAIL("soffice is missing (Debian package libreoffice-calc-nogui)");
    QVERIFY(!workbooks.isEmpty());
    QStringList arguments{"--headless", "--norestore", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76",
                          "--outdir", dir.filePath(QStringLiteral("office"))};
    for (const auto &workbook : qAsConst(workbooks))
        arguments << workbook.first;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir.path());
    process.start(office, arguments);
    QVERIFY(process.waitForFinished(240000));
    QCOMPARE(process.exitCode(), 0);
    for (const auto &workbook : qAsConst(workbooks)) {
        const Table &table = tables[workbook.second];
        QByteArray expected = table.titles.join(QLatin1Char(',')).toUtf8() + '\n';
        for (const QStringList &row : table.rows)
            expected += row.join(QLatin1Char(',')).toUtf8() + '\n';
        QFile csv(dir.filePath(QStringLiteral("office/") + QFileInfo(workbook.first).completeBaseName()
                               + QStringLiteral(".csv")));
        QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(csv.fileName()));
        QCOMPARE(csv.readAll().replace("\r\n", "\n"), expected);
    }
}

void TestExportReadBack::pagesReadBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("suffix");
    for (int type : tables.keys())
        for (const char *suffix : {"pdf", "png", "svg"})
            QTest::addRow("%d %s", type, suffix) << type << suffix;
}

void TestExportReadBack::pagesReadBack()
{
    QFETCH(int, type);
    QFETCH(QString, suffix);
    const Table &table = tables[type];
    const QString path = dir.filePath(QStringLiteral("type%1.%2").arg(type).arg(suffix));
    QVERIFY(exportTo(type, path));
    QCOMPARE(desktop.opened, suffix == QLatin1String("png") ? QStringList{path} : QStringList());
    if (suffix == QLatin1String("pdf")) {
        // Tables this small and every sheet are one A4 page.
        const QString info = popplerOutput(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+59[4-6][.0-9]* x 84[12][.0-9]* pts"))),
                 qPrintable(info));
        const QString text = popplerOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        for (const QString &expected : table.pageTexts)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in ") + text));
        return;
    }
    QSize size;
    if (suffix == QLatin1String("svg")) {
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        size = svg.viewBox().size();
    } else {
        const QImage image(path);
        QVERIFY(!image.isNull());
        size = image.size();
    }
    // Tables are laid out 800 pixels wide; a sheet is its 21 cm form and
    // the body's margins, and at least its 1128 pixels high.
    if (table.sheet) {
        QVERIFY2(size.width() >= 800 && size.width() <= 820, qPrintable(QString::number(size.width())));
        QVERIFY2(size.height() > 1128 && size.height() < 1400, qPrintable(QString::number(size.height())));
    } else {
        QCOMPARE(size.width(), 800);
        QVERIFY2(size.height() > 40 && size.height() < 600, qPrintable(QString::number(size.height())));
    }
}

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ZylExportWebProfile::registerScheme();
    QApplication app(argc, argv);
    TestExportReadBack test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exportreadback.moc"
