/*
 * Triggers the PDF actions of two management pages and inspects the file each one writes, reading
 * its page count with the pdfinfo command. PrintedPage overrides the preview hook, so a trigger
 * runs through ZylNativePrinter into pdfPath and leaves the request type and row count behind for
 * the checks. The path must therefore be set before the action is triggered. Every test run, data
 * rows included, gets a new SheetsFixture from init(), while the temporary directory lasts as long
 * as the test object.
 */
#include "SheetsFixture.h"

#include "ZylFicheKind.h"
#include "ZylGestionFichesRisqueSpreadsheet.h"
#include "ZylGestionFichesSecuSpreadsheet.h"
#include "ZylGestionFichesStore.h"
#include "ZylNativePrinter.h"

#include <QAction>
#include <QPrinter>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A management page whose preview prints the page's copy to a PDF file,
// as the preview's PDF button does, instead of running modal.
template <class Page>
class PrintedPage : public Page
{
public:
    QString pdfPath;
    QStringList requests;
    int printedRows = 0;

    // The this-> is required: the base class depends on Page, so a bare action name would not be
    // looked up there.
    QAction *pdfAction(bool multiPage) const { return multiPage ? this->pdfMultiPageAction : this->pdfSinglePageAction; }

protected:
    void previewExport(QTableView &view, QString &type) override
    {
        requests << type;
        printedRows = view.model()->rowCount();
        const bool multiPage = type == QLatin1String("pdf_multipage");
        ZylNativePrinter printer(&view, nullptr, multiPage, true, true);
        // The printer the preview would show, its output sent to the file.
        QPrinter *pdf = printer.printer();
        pdf->setOutputFormat(QPrinter::PdfFormat);
        pdf->setOutputFileName(pdfPath);
        if (multiPage)
            printer.printInMultipageSlot(pdf);
        else
            printer.printInSinglePageSlot(pdf);
    }
};

// Gives the trimmed text after "key:", so a line "Pages:   3" yields "3". The result is empty if
// pdfinfo cannot start, runs past ten seconds or prints no such key.
QString pdfInfo(const QString &path, const QString &key)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(10000))
        return QString();
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // The colon forces a match on the whole key: "Page" would not pick up "Pages: 3".
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    }
    return QString();
}

} // namespace

// The management pages printed to PDF through their menu actions: a whole
// PDF file of the printed copy, on one page or on several.
class TestGestionFichesPrint : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pdfOfTheActionsPage_data();
    void pdfOfTheActionsPage();
    void pdfOfTheSafetyPage();

private:
    std::unique_ptr<SheetsFixture> m_db;
    QTemporaryDir m_dir;
};

void TestGestionFichesPrint::init()
{
    m_db = std::make_unique<SheetsFixture>();
    QVERIFY2(m_db->isOpen(), qPrintable(m_db->error()));
}

void TestGestionFichesPrint::cleanup()
{
    // Without this, the assignment in init() would build the new fixture before destroying the old
    // one.
    m_db.reset();
}

void TestGestionFichesPrint::pdfOfTheActionsPage_data()
{
    QTest::addColumn<bool>("multiPage");
    QTest::addColumn<int>("entries");
    QTest::newRow("one page") << false << 3;
    QTest::newRow("pages") << true << 120;
}

void TestGestionFichesPrint::pdfOfTheActionsPage()
{
    QFETCH(bool, multiPage);
    QFETCH(int, entries);
    // Entries already present would throw off the exact row count checked below.
    QVERIFY(ZylGestionFichesStore::removeAllEntries(ZylFicheKind::reducRisque(), m_db->analyse()));
    // The last argument cycles through 0, 25, 50, 75 and 100; i = 7 gives "Action 8" with 50.
    for (int i = 0; i < entries; ++i)
        SheetsFixture::addEntry(true, QStringLiteral("Action %1").arg(i + 1), i, (i % 5) * 25);

    PrintedPage<ZylGestionFichesRisqueSpreadsheet> page;
    page.pdfPath = m_dir.filePath(QStringLiteral("actions.pdf"));
    page.pdfAction(multiPage)->trigger();

    // Comparing the whole list also proves that one trigger made exactly one request.
    QCOMPARE(page.requests, QStringList({multiPage ? "pdf_multipage" : "pdf_singlepage"}));
    QCOMPARE(page.printedRows, 4 + entries); // the header rows and every entry
    QFile file(page.pdfPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.size() > 1000);
    QCOMPARE(file.read(5), QByteArray("%PDF-"));
    const int pages = pdfInfo(page.pdfPath, QStringLiteral("Pages")).toInt();
    // A failed pdfInfo() converts to 0, which fails both conditions.
    QVERIFY2(multiPage ? pages > 1 : pages == 1, qPrintable(QString::number(pages)));
}

void TestGestionFichesPrint::pdfOfTheSafetyPage()
{
    PrintedPage<ZylGestionFichesSecuSpreadsheet> page;
    page.pdfPath = m_dir.filePath(QStringLiteral("securite.pdf"));
    page.pdfAction(false)->trigger();
    QCOMPARE(page.requests, QStringList({"pdf_singlepage"}));
    QCOMPARE(pdfInfo(page.pdfPath, QStringLiteral("Pages")), QStringLiteral("1"));
}

QTEST_MAIN(TestGestionFichesPrint)
#include "tst_gestionfichesprint.moc"
