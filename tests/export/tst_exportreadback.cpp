// Every exporter of the factory, in every format it writes, read back with
// the tools a user's programs stand for: the CSV bytes, the workbooks through
// Debian's Python readers and LibreOffice, the PDFs through poppler, the
// pictures and drawings by their sizes. Every file is written first and the
// readers run once over all of them (an interpreter or an office suite per
// file is what would make this test slow); the rows then check their file.
// LibreOffice converts the workbooks while the pages are being rendered.
#include "ExportTestSupport.h"
#include "SheetExportFixture.h"
#include "TableFileDump.h"
#include "ZylAccessibiliteModel.h"
#include "ZylBddAcceptabiliteManager.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddCibleImpactManager.h"
#include "ZylBddEchelleImportanceManager.h"
#include "ZylBddGraviteManager.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddVraisemblanceManager.h"
#include "ZylCriticiteManager.h"
#include "ZylCurrentSession.h"
#include "ZylEchelleEffortManager.h"
#include "ZylEchellePerteManager.h"
#include "ZylExport.h"
#include "ZylExportFactory.h"
#include "ZylExportFromHtml.h"
#include "ZylExportWebProfile.h"
#include "ZylPerteEffortManager.h"

#include <QApplication>
#include <QQmlEngine>
#include <QDesktopServices>
#include <QElapsedTimer>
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
    // A QML page rendered to a picture of this size instead of an HTML page.
    QSize picture = QSize();
};

// The cells of a stored grid from column 1 on, as the template writes them.
QList<QStringList> textsOf(const ZylGrid &grid, int columns = -1)
{
    QList<QStringList> rows;
    for (const ZylGridRow &row : grid) {
        QStringList texts;
        const int end = columns < 0 ? row.size() : std::min<int>(row.size(), columns + 1);
        for (int c = 1; c < end; ++c)
            texts << row.at(c).value().toString();
        rows << texts;
    }
    return rows;
}

QString textAt(const ZylGrid &grid, int row, int column)
{
    return grid.value(row).value(column).value().toString();
}

// A field as a CSV writer quotes it when it holds its separator or a quote.
QString quotedField(const QString &text, QChar separator)
{
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

QByteArray csvLines(const QList<QStringList> &lines, QChar separator, bool closingSeparator)
{
    QByteArray bytes;
    for (const QStringList &line : lines) {
        QStringList fields;
        for (const QString &cell : line)
            fields << quotedField(cell, separator);
        bytes += fields.join(separator).toUtf8();
        if (closingSeparator)
            bytes += separator.toLatin1();
        bytes += '\n';
    }
    return bytes;
}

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

// Our CSV files end every field with a semicolon.
QByteArray csvOf(const Table &table)
{
    QList<QStringList> lines{table.titles};
    lines << table.rows;
    return csvLines(lines, QLatin1Char(';'), true);
}

// Runs every command (a program and its arguments), a few at a time; the
// standard output of each, or a null text for one that failed.
QStringList outputsOf(const QList<QStringList> &commands)
{
    const int atOnce = 8;
    QStringList outputs;
    std::vector<std::unique_ptr<QProcess>> processes;
    auto start = [&](int i) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->start(commands.at(i).first(), commands.at(i).mid(1));
    };
    for (int i = 0; i < commands.size() && i < atOnce; ++i)
        start(i);
    for (int i = 0; i < commands.size(); ++i) {
        QProcess &process = *processes.at(i);
        const bool over = process.state() == QProcess::NotRunning || process.waitForFinished(60000);
        const bool ok = over && process.error() != QProcess::FailedToStart
            && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        // A program that printed nothing still succeeded: its output is empty, not null.
        outputs << (ok ? QStringLiteral("") + QString::fromUtf8(process.readAllStandardOutput()) : QString());
        if (i + atOnce < commands.size())
            start(i + atOnce);
    }
    return outputs;
}

} // namespace

// What an export of one file did.
struct Written
{
    // exportTo returned true and the end was reported once, for that file.
    bool reported = false;
    // How many times the desktop was asked to open the file.
    int openings = 0;
};

class TestExportReadBack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void spreadsheetsReadBack_data();
    void spreadsheetsReadBack();
    void pagesReadBack_data();
    void pagesReadBack();
    void libreOfficeOpensEveryWorkbook();

private:
    // Exports type to name; true when the file was written and said so.
    bool exportTo(int type, const QString &path);
    // A started export of type, or null when it was refused at once.
    ZylExport *startExport(int type, const QString &path);
    // The scale, index and analyses-list tables, read from the store's
    // analysis as each exporter reads them.
    void addStoredTables();
    // Every table file written once, its workbooks read by the Python
    // readers in one run and handed to LibreOffice; false when a reader
    // could not run at all.
    bool writeSpreadsheets();
    // Every page written once, a few at a time, and its PDF read back by
    // poppler.
    bool writePages();
    // pdfinfo and pdftotext on every PDF, pdftoppm on those of a rendered picture.
    void readPdfs(const QStringList &pdfs, const QSet<QString> &pictures);
    QString spreadsheetPath(int type, const QString &suffix) const;
    QString pagePath(int type, const QString &suffix) const;

    QTemporaryDir dir;
    DesktopOpenings desktop;
    std::unique_ptr<SheetExportFixture> db;
    QMap<int, Table> tables;
    int riskEntry = -1;
    int safetyEntry = -1;
    QHash<QString, Written> written;
    // What the poppler tools printed for each PDF written (run together).
    QHash<QString, QString> pdfInfo;
    QHash<QString, QString> pdfText;
    // Where the picture PDF was drawn back, when pdftoppm succeeded.
    QHash<QString, QString> pdfDrawn;
    bool spreadsheetsWritten = false;
    bool pagesWritten = false;
    // The Python readers' view of each workbook written.
    QJsonObject dumps;
    // Workbooks written, with the table each should show, and the office
    // suite converting them.
    QList<QPair<QString, int>> workbooks;
    QProcess office;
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

    addStoredTables();
}

void TestExportReadBack::addStoredTables()
{
    // Markup and quotes in stored texts, as users type them.
    const QString markup = QStringLiteral("Chute <b> & \"co\"");
    const int analyse = ZylCurrentSession::currentAnalyseId().toInt();
    StoreFixture::scalar(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %4 = ?")
                             .arg(StoreFixture::q("zylbddindexdanger"), StoreFixture::q("name"),
                                  StoreFixture::q("analyse_id"), StoreFixture::q("index")),
                         {markup, analyse, QStringLiteral("HS1_1")});
    StoreFixture::scalar(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                             .arg(StoreFixture::q("zylbddanalyse"), StoreFixture::q("description"),
                                  StoreFixture::q("id")),
                         {QStringLiteral("Site <Nord> & co"), analyse});

    const ZylGrid dangers = ZylBddIndexDangerManager::getIndexDanger();
    QCOMPARE(textAt(dangers, 0, 1), markup);
    tables.insert(1, Table{{}, {"Classe", "Index"}, textsOf(dangers), {"Classe", markup, "HS1_1"}});
    const ZylGrid systems = ZylBddIndexSystemeManager::getIndexSysteme();
    tables.insert(2, Table{{}, {"Classe", "Index"}, textsOf(systems), {"Classe", textAt(systems, 0, 2)}});
    const ZylGrid targets = ZylBddCibleImpactManager::getCiblesImpact();
    tables.insert(3, Table{{}, {"Cibles d'Impact", "Index"}, textsOf(targets), {"Index", textAt(targets, 0, 2)}});
    tables.insert(4, Table{{}, {"Index", "Niveau de Criticité", "Intitulé des Décisions et des Actions"},
                           textsOf(ZylCriticiteManager::getCriticite()), {"C1", "C3", "Inacceptable"}});
    const ZylGrid effort = ZylEchelleEffortManager::getEchelleEffort();
    tables.insert(5, Table{{}, {"Index", "Classe", "Sous-index", "Intitulé des Efforts"}, textsOf(effort),
                           {"Sous-index", textAt(effort, 0, 1), textAt(effort, 15, 3)}});
    const ZylGrid gravity = ZylBddGraviteManager::getGravite();
    QCOMPARE(gravity.size(), 30);
    tables.insert(6, Table{{}, {"Classe de Gravité", "Niveau", "Sous-index", "Description des Conséquences", "NSI"},
                           textsOf(gravity), {"NSI", "G1", "Catastrophique", "55", "Taux de Conséquences"}});
    const ZylGrid importance = ZylBddEchelleImportanceManager::getEchelleImportance();
    tables.insert(7, Table{{}, {"Importance", "Valeur"}, textsOf(importance), {"Valeur", textAt(importance, 0, 1)}});
    tables.insert(8, Table{{}, {"Index", "Classe", "Sous-index", "Intitulé des pertes"},
                           textsOf(ZylEchellePerteManager::getEchellePerte()), {"P0", "P3", "Nul", "34"}});

    // Likelihood: a level line and a return-period line per level.
    Table likelihood{{}, {"Classe", "Intitulé", "Fréquence", "Période de Retour(T)"}, {}, {"V1", "V5", "T1", "T4"}};
    for (const ZylGridRow &level : ZylBddVraisemblanceManager::getVraisemblance()) {
        const QStringList cells = textsOf({level}).first();
        likelihood.rows << cells.mid(0, 4) << QStringList{cells.value(4), QString(), QString(), cells.value(5)};
    }
    QCOMPARE(likelihood.rows.size(), 10);
    tables.insert(9, likelihood);

    const QStringList values{"Incertitude", "1", "2", "3", "Incertitude", "1", "2", "3"};
    tables.insert(10, Table{{}, QStringList{"Danger"} + values, textsOf(ZylPerteEffortManager::getPerteEffortDanger()),
                            {"Index de Perte", "Index d'Effort", "HS2_2", "750"}});
    const ZylGrid perSystem = ZylPerteEffortManager::getPerteEffortSysteme();
    tables.insert(11, Table{{}, QStringList{"Système"} + values, textsOf(perSystem),
                            {"Système", textAt(perSystem, 0, 1)}});

    // The matrix page: the class of each gravity, without the likelihood label.
    Table matrix{{}, {"G1", "G2", "G3", "G4", "G5"}, textsOf(ZylBddAcceptabiliteManager::getAcceptabilite(), 5), {}};
    QCOMPARE(matrix.rows.size(), 5);
    matrix.picture = QSize(600, 450);
    tables.insert(13, matrix);

    const ZylGrid analyses = ZylBddAnalyseManager::getAnalysesList();
    QCOMPARE(analyses.size(), 1);
    tables.insert(15, Table{{}, {"Date de création", "Dernière modification", "Description", "Détails"},
                            textsOf(analyses), {"Site <Nord> & co", textAt(analyses, 0, 1).left(10)}});
}

void TestExportReadBack::cleanup()
{
    desktop.opened.clear();
    QTRY_COMPARE_WITH_TIMEOUT(ZylExportFromHtml::liveViews(), 0, 20000);
}

void TestExportReadBack::cleanupTestCase()
{
    // A conversion nobody waited for (a run of some rows only).
    if (office.state() != QProcess::NotRunning) {
        office.kill();
        office.waitForFinished(10000);
    }
}

QString TestExportReadBack::spreadsheetPath(int type, const QString &suffix) const
{
    // Base names differ per format: LibreOffice writes one CSV per name.
    return dir.filePath(QStringLiteral("type%1-%2.%2").arg(type).arg(suffix));
}

QString TestExportReadBack::pagePath(int type, const QString &suffix) const
{
    return dir.filePath(QStringLiteral("type%1.%2").arg(type).arg(suffix));
}

ZylExport *TestExportReadBack::startExport(int type, const QString &path)
{
    Table &table = tables[type];
    std::unique_ptr<ZylExport> exporter(table.sheet ? ZylExportFactory::createFicheExporter(type, type == 16 ? riskEntry : safetyEntry)
                                                    : ZylExportFactory::create(type, &table.grid));
    if (!exporter)
        return nullptr;
    // Every end reported, checked once the export is over.
    auto *ends = new QSignalSpy(exporter.get(), &ZylExport::exportFinished);
    ends->setParent(exporter.get());
    ends->setObjectName(QStringLiteral("ends"));
    if (!exporter->exportTo(path))
        return nullptr;
    return exporter.release();
}

// The end reported by a finished export: once, written, for its own file.
static bool reportedOnce(ZylExport *exporter, const QString &path)
{
    const auto *ends = exporter->findChild<QSignalSpy *>(QStringLiteral("ends"));
    return ends && ends->count() == 1 && ends->at(0).at(0).toBool() && ends->at(0).at(1).toString() == path;
}

bool TestExportReadBack::exportTo(int type, const QString &path)
{
    std::unique_ptr<ZylExport> exporter(startExport(type, path));
    if (!exporter)
        return false;
    auto *ends = exporter->findChild<QSignalSpy *>(QStringLiteral("ends"));
    if (ends->isEmpty() && !ends->wait(60000))
        return false;
    return reportedOnce(exporter.get(), path);
}

bool TestExportReadBack::writeSpreadsheets()
{
    if (spreadsheetsWritten)
        return !dumps.isEmpty();
    spreadsheetsWritten = true;
    QStringList books;
    for (int type : tables.keys()) {
        for (const char *suffix : {"csv", "xlsx", "xls"}) {
            const QString path = spreadsheetPath(type, QLatin1String(suffix));
            written[path].reported = exportTo(type, path);
            if (qstrcmp(suffix, "csv") != 0 && QFile::exists(path)) {
                books << path;
                workbooks.append({path, type});
            }
        }
    }
    if (!books.isEmpty()) {
        // Converted to CSV text while the rest of the test runs.
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (!soffice.isEmpty()) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
            office.setProcessEnvironment(env);
            office.setWorkingDirectory(dir.path());
            office.start(soffice, QStringList{"--headless", "--norestore", "--convert-to",
                                              "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir",
                                              dir.filePath(QStringLiteral("office"))}
                                      + books);
        }
        dumps = TableFileDump::dumpMany(books);
    }
    return !dumps.isEmpty();
}

bool TestExportReadBack::writePages()
{
    if (pagesWritten)
        return true;
    pagesWritten = true;
    QStringList paths;
    QHash<QString, int> types;
    for (int type : tables.keys()) {
        for (const char *suffix : {"pdf", "png", "svg"}) {
            paths << pagePath(type, QLatin1String(suffix));
            types.insert(paths.last(), type);
        }
    }
    // A few pages at a time: each waits mostly on the web engine's renderer.
    const int atOnce = 4;
    QHash<ZylExport *, QString> running;
    QElapsedTimer clock;
    clock.start();
    while ((!paths.isEmpty() || !running.isEmpty()) && clock.elapsed() < 300000) {
        while (running.size() < atOnce && !paths.isEmpty()) {
            const QString path = paths.takeFirst();
            if (ZylExport *exporter = startExport(types.value(path), path))
                running.insert(exporter, path);
        }
        QTest::qWait(10);
        for (auto it = running.begin(); it != running.end();) {
            if (it.key()->isPending()) {
                ++it;
                continue;
            }
            written[it.value()].reported = reportedOnce(it.key(), it.value());
            delete it.key();
            it = running.erase(it);
        }
    }
    for (const QString &path : desktop.opened)
        ++written[path].openings;
    QStringList pdfs;
    QSet<QString> pictures;
    for (auto it = types.cbegin(); it != types.cend(); ++it) {
        if (!it.key().endsWith(QLatin1String(".pdf")) || !QFile::exists(it.key()))
            continue;
        pdfs << it.key();
        if (tables.value(it.value()).picture.isValid())
            pictures.insert(it.key());
    }
    readPdfs(pdfs, pictures);
    // Nothing but the files written here was opened.
    bool onlyOurs = true;
    for (const QString &path : desktop.opened)
        onlyOurs &= types.contains(path);
    return running.isEmpty() && onlyOurs;
}

void TestExportReadBack::readPdfs(const QStringList &pdfs, const QSet<QString> &pictures)
{
    QList<QStringList> commands;
    for (const QString &pdf : pdfs) {
        commands << QStringList{QStringLiteral("pdfinfo"), pdf}
                 << QStringList{QStringLiteral("pdftotext"), pdf, QStringLiteral("-")};
        if (pictures.contains(pdf))
            commands << QStringList{QStringLiteral("pdftoppm"), QStringLiteral("-r"), QStringLiteral("30"),
                                    QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, pdf + QStringLiteral("-drawn")};
    }
    const QStringList outputs = outputsOf(commands);
    int at = 0;
    for (const QString &pdf : pdfs) {
        pdfInfo.insert(pdf, outputs.at(at++));
        pdfText.insert(pdf, outputs.at(at++));
        if (pictures.contains(pdf) && !outputs.at(at++).isNull())
            pdfDrawn.insert(pdf, pdf + QStringLiteral("-drawn.png"));
    }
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
    QVERIFY2(writeSpreadsheets(), "the Python readers did not run");
    const Table &table = tables[type];
    const QString path = spreadsheetPath(type, suffix);
    QCOMPARE(written.value(path).reported, !table.sheet);
    if (table.sheet) {
        // A sheet is a page: no table file is made from it.
        QVERIFY(!QFile::exists(path));
        return;
    }
    if (suffix == QLatin1String("csv")) {
        QCOMPARE(fileStart(path, 1 << 16), csvOf(table));
        return;
    }
    const QJsonObject dump = dumps.value(path).toObject();
    QVERIFY2(!dump.isEmpty() && !dump.contains(QLatin1String("error")),
             qPrintable(dump.value(QLatin1String("error")).toString()));
    const QList<QStringList> texts = TableFileDump::texts(TableFileDump::firstSheetOf(dump));
    QCOMPARE(texts.size(), table.rows.size() + 1);
    QCOMPARE(texts.first(), table.titles);
    QCOMPARE(texts.mid(1), table.rows);
}

// One LibreOffice run, started once the workbooks were written, converts
// every one of them to CSV text.
void TestExportReadBack::libreOfficeOpensEveryWorkbook()
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        QFAIL("soffice is missing (Debian package libreoffice-calc-nogui)");
    writeSpreadsheets();
    QVERIFY(!workbooks.isEmpty());
    // It may well be over already.
    QVERIFY(office.state() == QProcess::NotRunning || office.waitForFinished(240000));
    QCOMPARE(office.exitStatus(), QProcess::NormalExit);
    QCOMPARE(office.exitCode(), 0);
    for (const auto &workbook : qAsConst(workbooks)) {
        const Table &table = tables[workbook.second];
        QList<QStringList> lines{table.titles};
        lines << table.rows;
        const QByteArray expected = csvLines(lines, QLatin1Char(','), false);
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
    QVERIFY2(writePages(), "the pages were not all written, or something else was opened");
    const Table &table = tables[type];
    const QString path = pagePath(type, suffix);
    QVERIFY(written.value(path).reported);
    // A rendered QML page is opened whatever its format, an HTML page only as a picture.
    const bool opened = table.picture.isValid() || suffix == QLatin1String("png");
    QCOMPARE(written.value(path).openings, opened ? 1 : 0);
    if (suffix == QLatin1String("pdf") && table.picture.isValid()) {
        // The picture on one Letter page in landscape, drawn, not blank.
        const QString info = pdfInfo.value(path);
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+792 x 612 pts"))), qPrintable(info));
        QVERIFY2(pdfDrawn.contains(path), "pdftoppm failed");
        const QImage page(pdfDrawn.value(path));
        QVERIFY(!page.isNull());
        QSet<QRgb> colours;
        for (int y = 0; y < page.height(); y += 3)
            for (int x = 0; x < page.width(); x += 3)
                colours.insert(page.pixel(x, y));
        QVERIFY2(colours.size() > 4, qPrintable(QString::number(colours.size())));
        return;
    }
    if (suffix == QLatin1String("pdf")) {
        // Tables this small and every sheet are one A4 page.
        const QString info = pdfInfo.value(path);
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+59[4-6][.0-9]* x 84[12][.0-9]* pts"))),
                 qPrintable(info));
        const QString text = pdfText.value(path);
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
    // the body's margins, and at least its 1128 pixels high; a QML page has
    // the size it was rendered at.
    if (table.picture.isValid()) {
        QCOMPARE(size, table.picture);
    } else if (table.sheet) {
        QVERIFY2(size.width() >= 800 && size.width() <= 820, qPrintable(QString::number(size.width())));
        QVERIFY2(size.height() > 1128 && size.height() < 1400, qPrintable(QString::number(size.height())));
    } else {
        // At least a title row and one line per row, each some 20 pixels high.
        QCOMPARE(size.width(), 800);
        const int lines = table.rows.size() + 1;
        QVERIFY2(size.height() >= 20 * lines && size.height() < 80 * lines + 200,
                 qPrintable(QString::number(size.height())));
    }
    if (suffix == QLatin1String("png")) {
        // Drawn, not blank: the header's grey and the text's black at least.
        const QImage image(path);
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() > 3, qPrintable(QString::number(colours.size())));
    }
}

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ZylExportWebProfile::registerScheme();
    QApplication app(argc, argv);
    // The acceptability matrix page's model, as the program registers it.
    qmlRegisterType<ZylAccessibiliteModel>("com.zyl.accessibiliteModel", 1, 0, "ZylAccessibiliteModel");
    TestExportReadBack test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exportreadback.moc"
