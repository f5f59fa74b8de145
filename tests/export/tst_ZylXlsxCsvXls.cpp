/*
 * Writes small tables with ZylXlsxCsvXls under chosen names and checks what lands on disk, along
 * with the extension that ZylFileSuffix gives to a name. Where a test has rows, a slot ending in
 * _data declares them and Qt calls the slot of the same base name once per row. A writer gets its
 * titles first and its rows second; the result is then read back as raw bytes or, for workbook
 * contents, through TableFileDump. The tests share one temporary directory, made the current one
 * before they start, so that relative names land in it. Tests of failed overwrites keep the old
 * bytes and compare them afterwards.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include "../support/ZylFullDisk.h"
#include "TableFileDump.h"
#include "ZylFileSuffix.h"
#include "ZylXlsxCsvXls.h"

namespace {

// A file that cannot be opened gives an empty array, just as an empty file does. A caller that
// relies on contents has to tell the two apart itself.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Tells the format from the first bytes and not from the name, so a workbook written under the
// wrong suffix shows up.
QString kindOf(const QString &path)
{
    const QByteArray head = readAll(path).left(8);
    // An xlsx file is a zip archive, and zip entries begin with these two letters.
    if (head.startsWith("PK"))
        return "xlsx";
    // The eight-byte signature of the compound file that holds an xls workbook. Equality needs all
    // eight bytes, so a shorter file does not pass.
    if (head == QByteArray::fromHex("D0CF11E0A1B11AE1"))
        return "xls";
    // Whatever else exists counts as csv, an empty file included; csvBytes is where the csv
    // contents are compared.
    return QFile::exists(path) ? "csv" : "none";
}

// Titles go in before rows, and the writer is destroyed on return. The outcome is not passed on,
// so callers judge the write by reading the file.
void write(const QString &path, const QStringList &titles, const QList<QStringList> &rows)
{
    ZylXlsxCsvXls writer(path);
    writer.setHeaders(titles);
    writer.writeRows(rows);
}

} // namespace

class TestTableFileWriters : public QObject
{
    Q_OBJECT
private:
    // Removed with its contents when the test object goes, which is after cleanupTestCase has
    // moved the process out of it.
    QTemporaryDir m_dir;
    QString m_oldCurrent;

private slots:
    void initTestCase()
    {
        // A failure here makes Qt skip the test functions, so none of them writes into the former
        // current directory.
        QVERIFY(m_dir.isValid());
        m_oldCurrent = QDir::currentPath();
        // The rows of suffixChoosesTheFormat use relative names, and the empty path has no folder
        // at all. Both must resolve inside the temporary directory.
        QDir::setCurrent(m_dir.path());
    }
    void cleanupTestCase() { QDir::setCurrent(m_oldCurrent); }

    void suffixChoosesTheFormat_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("kind");
        // The columns are the path given, the name the writer reports, and the kind found in the
        // bytes. The first two differ just where the writer has to complete the name.
        QTest::newRow("xlsx") << "report.xlsx" << "report.xlsx" << "xlsx";
        QTest::newRow("last suffix decides") << "a.b.xlsx" << "a.b.xlsx" << "xlsx";
        QTest::newRow("csv") << "report.csv" << "report.csv" << "csv";
        QTest::newRow("xls") << "report.xls" << "report.xls" << "xls";
        // Capitals choose the format as small letters do, and the name keeps the case it was
        // given.
        QTest::newRow("capital xlsx") << "report.XLSX" << "report.XLSX" << "xlsx";
        QTest::newRow("capital xls") << "report.XLS" << "report.XLS" << "xls";
        QTest::newRow("mixed case csv") << "report.Csv" << "report.Csv" << "csv";
        QTest::newRow("no suffix") << "report" << "report.csv" << "csv";
        // An unknown suffix is kept and the csv one added behind it: report.txt becomes
        // report.txt.csv, not report.csv.
        QTest::newRow("other suffix") << "report.txt" << "report.txt.csv" << "csv";
        QTest::newRow("empty path") << "" << "default.csv" << "csv";
    }
    void suffixChoosesTheFormat()
    {
        QFETCH(QString, path);
        QFETCH(QString, written);
        QFETCH(QString, kind);
        {
            // The inner block ends the writer's life before the file is examined, so the checks
            // below see what remains once it is gone.
            ZylXlsxCsvXls writer(path);
            writer.setHeaders({"A"});
            writer.writeRows({{"1"}, {"2"}});
            QVERIFY(writer.lastWriteSucceeded());
            // The reported name stays relative, as it was given; it is not turned into an absolute
            // path.
            QCOMPARE(writer.fileName(), written);
        }
        QCOMPARE(kindOf(m_dir.filePath(written)), kind);
        // Put in place from a temporary file, yet readable as any new file.
        QVERIFY(QFileInfo(m_dir.filePath(written)).permissions() & QFileDevice::ReadOther);
        // Two rows, "csv" and "no suffix", both write report.csv. A file left by the first would
        // let the second pass its kind check without having written anything.
        QFile::remove(m_dir.filePath(written));
    }

    // A name typed in a save dialog without extension takes the filter's.
    void exportNameTakesTheFilterExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pdf") << "/tmp/chart" << ".pdf (*.pdf)" << "/tmp/chart.pdf";
        // The name is handled as text: a file URL keeps its scheme and gains the extension like a
        // plain path.
        QTest::newRow("file url") << "file:///tmp/chart" << ".pdf (*.pdf)" << "file:///tmp/chart.pdf";
        QTest::newRow("no blank") << "chart" << ".tiff(*.tiff)" << "chart.tiff";
        QTest::newRow("csv") << "table" << ".csv ';'(*.csv)" << "table.csv";
        // With several patterns in the filter, the first one gives the extension.
        QTest::newRow("first of several") << "shot" << "Images (*.png *.jpg *.svg)" << "shot.png";
        // An extension already typed wins over the filter, whatever its case and even when it is
        // another format's, as in the next row.
        QTest::newRow("extension kept") << "chart.PDF" << ".pdf (*.pdf)" << "chart.PDF";
        QTest::newRow("other extension kept") << "chart.png" << ".pdf (*.pdf)" << "chart.png";
        // A dot in a folder name does not count as an extension: only the part after the last
        // slash is looked at, so v1.2/chart still gains .pdf.
        QTest::newRow("dotted folder") << "/tmp/v1.2/chart" << ".pdf (*.pdf)" << "/tmp/v1.2/chart.pdf";
        // The dot already typed is used, so the result is chart.pdf and not chart..pdf.
        QTest::newRow("trailing dot") << "chart." << ".pdf (*.pdf)" << "chart.pdf";
        // An empty name means the dialog was cancelled and has to stay empty; ".pdf" alone would
        // look like a chosen file.
        QTest::newRow("cancelled") << "" << ".pdf (*.pdf)" << "";
        QTest::newRow("filter without extension") << "chart" << "All (*)" << "chart";
    }
    void exportNameTakesTheFilterExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(ZylFileSuffix::withFilterSuffix(name, filter), expected);
    }

    // The expected bytes fix the layout: a semicolon follows each field, the last one included,
    // lines end in a bare line feed, and the number of titles sets the width of the rows.
    void csvBytes_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QByteArray>("bytes");
        // Two titles make two fields per row, so the lone "3" is followed by an empty field: "3;"
        // and then ";".
        QTest::newRow("short row padded") << QStringList{"A", "B"}
                                          << QList<QStringList>{{"1", "2"}, {"3"}}
                                          << QByteArray("A;B;\n1;2;\n3;;\n");
        QTest::newRow("long row cut") << QStringList{"A", "B"} << QList<QStringList>{{"1", "2", "3"}}
                                      << QByteArray("A;B;\n1;2;\n");
        QTest::newRow("separator quoted") << QStringList{"T"} << QList<QStringList>{{"x;y"}}
                                          << QByteArray("T;\n\"x;y\";\n");
        // A quote inside a field is doubled and the field is quoted as a whole: a"b becomes
        // "a""b".
        QTest::newRow("quote doubled") << QStringList{"T"} << QList<QStringList>{{"a\"b"}}
                                       << QByteArray("T;\n\"a\"\"b\";\n");
        QTest::newRow("line break quoted") << QStringList{"T"} << QList<QStringList>{{"l1\nl2"}}
                                           << QByteArray("T;\n\"l1\nl2\";\n");
        // The separator is the semicolon, so a comma or a tab inside a field needs no quotes.
        QTest::newRow("comma and tab kept") << QStringList{"T"} << QList<QStringList>{{"a,b\tc"}}
                                            << QByteArray("T;\na,b\tc;\n");
        // Titles are quoted by the same rule as cells. The accented letter comes out as its two
        // UTF-8 bytes, with no byte order mark at the start of the file.
        QTest::newRow("title quoted") << QStringList{"a;b", "é"} << QList<QStringList>{}
                                      << QByteArray("\"a;b\";\xc3\xa9;\n");
        // No titles means a width of zero, so the cells are dropped. The title line and the two
        // rows each leave a bare line feed, three in total.
        QTest::newRow("no titles") << QStringList{} << QList<QStringList>{{"1", "2"}, {"3"}}
                                   << QByteArray("\n\n\n");
        QTest::newRow("no rows") << QStringList{"A", "B"} << QList<QStringList>{}
                                 << QByteArray("A;B;\n");
        // A text starting with =, +, - or @ gets an apostrophe so that a spreadsheet shows it and
        // does not compute it. The apostrophe is added before quoting and so stands inside the
        // quotes. In "a=b" the sign is not at the start, and the text stays as it is.
        QTest::newRow("formulas kept as text")
            << QStringList{"=A1"}
            << QList<QStringList>{{"=HYPERLINK(\"http://x\";\"y\")"}, {"+1+2"}, {"-A1"}, {"@SUM(A1)"}, {"a=b"}}
            << QByteArray("'=A1;\n\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\";\n'+1+2;\n'-A1;\n'@SUM(A1);\na=b;\n");
        // Tabs and carriage returns are skipped to find the character that decides, yet they stay
        // in the output behind the apostrophe. A carriage return also forces quotes while a tab
        // does not. After the skip, "\t-12" is still a number and "\tx=1" starts with a letter, so
        // neither is marked.
        QTest::newRow("formulas after tabs and carriage returns")
            << QStringList{"\t=A1"}
            << QList<QStringList>{{"\r=1+2"}, {"\t\r@SUM(A1)"}, {"\t\t-A1"}, {"\t-12"}, {"\tx=1"}}
            << QByteArray("'\t=A1;\n\"'\r=1+2\";\n\"'\t\r@SUM(A1)\";\n'\t\t-A1;\n\t-12;\n\tx=1;\n");
        // A leading sign alone does not make a formula: when the whole text reads as a number it
        // is left bare. A decimal point, a decimal comma, an exponent and a missing leading zero
        // are accepted, whereas +1+2 and -A1 above are not numbers.
        QTest::newRow("signed numbers stay numbers")
            << QStringList{"N"} << QList<QStringList>{{"-12"}, {"+4"}, {"-3.5"}, {"-0,25"}, {"-1e-3"}, {"-.5"}}
            << QByteArray("N;\n-12;\n+4;\n-3.5;\n-0,25;\n-1e-3;\n-.5;\n");
    }
    void csvBytes()
    {
        QFETCH(QStringList, titles);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QByteArray, bytes);
        // The rows share this one name, so from the second row on the write also replaces an
        // existing file.
        const QString path = m_dir.filePath("bytes.csv");
        write(path, titles, rows);
        QCOMPARE(readAll(path), bytes);
    }

    // The second table is shorter than the first. Had the file been overwritten in place without
    // being cut, the end of the first table would follow "x;".
    void csvReplacesLongerContents()
    {
        const QString path = m_dir.filePath("again.csv");
        write(path, {"A"}, {{"a long line of text"}, {"and another one"}});
        write(path, {"B"}, {{"x"}});
        QCOMPARE(readAll(path), QByteArray("B;\nx;\n"));
    }

    void reportsWhetherTheFileWasWritten_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("csv") << "csv";
        QTest::newRow("xlsx") << "xlsx";
        QTest::newRow("xls") << "xls";
    }
    void reportsWhetherTheFileWasWritten()
    {
        QFETCH(QString, suffix);
        ZylXlsxCsvXls good(m_dir.filePath("ok." + suffix));
        good.setHeaders({"A"});
        good.writeRows({{"1"}});
        QVERIFY(good.lastWriteSucceeded());

        ZylXlsxCsvXls bad(m_dir.filePath("missing-folder/ko." + suffix));
        // The folder does not exist, so nothing can be written. The writer must not claim success
        // after the titles alone, nor after the rows.
        bad.setHeaders({"A"});
        QVERIFY(!bad.lastWriteSucceeded());
        bad.writeRows({{"1"}});
        QVERIFY(!bad.lastWriteSucceeded());
    }

    // The old file stays whole when the disk fills up during the write. A
    // one-row workbook waits in the file's buffer until it is flushed before
    // the commit, where the disk turns out to be full.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("count");
        QTest::newRow("csv") << "csv" << 5000;
        QTest::newRow("xlsx") << "xlsx" << 5000;
        QTest::newRow("xls") << "xls" << 5000;
        QTest::newRow("xls, one row") << "xls" << 1;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QString, suffix);
        QFETCH(int, count);
        // A new file system for each row, so what one row leaves behind cannot change the free
        // space or the listing of the next.
        ZylFullDisk disk;
        if (!disk.isMounted())
            QSKIP("a small file system of its own needs root");
        const QString path = disk.filePath("table." + suffix);
        // The old file has to be written while there is still room. The check that it is not empty
        // matters because readAll also gives an empty array on failure, and two empty arrays would
        // compare equal at the end.
        write(path, {"A"}, {{"old"}});
        const QByteArray old = readAll(path);
        QVERIFY(!old.isEmpty());
        QVERIFY(disk.fill());

        QList<QStringList> rows;
        // In csv a row takes at least 31 bytes ("0;", 17 for the second field, 11 for the third,
        // and the line feed), so 5000 rows exceed 150,000 bytes and the disk is met during the
        // write itself.
        for (int r = 0; r < count; ++r)
            rows << QStringList{QString::number(r), QStringLiteral("Chute de hauteur"), QStringLiteral("Sécurité")};
        ZylXlsxCsvXls writer(path);
        writer.setHeaders({"N", "Danger", "Cible"});
        writer.writeRows(rows);
        QVERIFY(!writer.lastWriteSucceeded());
        QCOMPARE(readAll(path), old);
        // The listing must hold the filler and the old table and nothing more, which shows that a
        // temporary file is not left behind by the failed write.
        QCOMPARE(disk.entries(), (QStringList{"filler", "table." + suffix}));
    }

    // What the format cannot hold is refused before the file is touched.
    void workbookThatCannotHoldTheTableKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<QStringList>>("rows");
        // One cell of 40000 characters, above the 32767 that a cell can hold in either workbook
        // format.
        const QList<QStringList> longText{{QString(40000, QLatin1Char('x'))}};
        QStringList wide;
        // An xls sheet has 256 columns and 65536 rows, so 300 columns and 70000 rows each break
        // one limit. Both would fit in an xlsx sheet, which is why xlsx has the long text as its
        // single row here.
        for (int c = 0; c < 300; ++c)
            wide << QString::number(c);
        QList<QStringList> tall;
        for (int r = 0; r < 70000; ++r)
            tall << QStringList{QString::number(r)};
        QTest::newRow("xlsx text over 32767") << "xlsx" << QStringList{"A"} << longText;
        QTest::newRow("xls text over 32767") << "xls" << QStringList{"A"} << longText;
        QTest::newRow("xls 300 columns") << "xls" << wide << QList<QStringList>{wide};
        QTest::newRow("xls 70000 rows") << "xls" << QStringList{"A"} << tall;
    }
    void workbookThatCannotHoldTheTableKeepsTheOldFile()
    {
        QFETCH(QString, suffix);
        QFETCH(QStringList, titles);
        QFETCH(QList<QStringList>, rows);
        // A directory of its own for each row, so that the exact listing at the end is not
        // disturbed by files of other tests.
        QTemporaryDir dir;
        const QString path = dir.filePath("limits." + suffix);
        write(path, {"A"}, {{"old"}});
        const QByteArray old = readAll(path);
        ZylXlsxCsvXls writer(path);
        writer.setHeaders(titles);
        writer.writeRows(rows);
        QVERIFY(!writer.lastWriteSucceeded());
        QCOMPARE(readAll(path), old);
        // Hidden files are listed as well, since a temporary file may have a name that starts with
        // a dot.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"limits." + suffix});
    }

    // Workbooks hold texts as texts: no apostrophe there.
    void workbooksKeepFormulaTextsAsTheyAre_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("xlsx") << "xlsx";
        QTest::newRow("xls") << "xls";
    }
    void workbooksKeepFormulaTextsAsTheyAre()
    {
        QFETCH(QString, suffix);
        // The tools that read workbooks back may be absent. That fails the test instead of
        // skipping it, so the check cannot drop out unnoticed.
        const QString missing = TableFileDump::missingTools();
        if (!missing.isEmpty())
            QFAIL(qPrintable(missing));
        const QString path = m_dir.filePath("formulas." + suffix);
        write(path, {"=A1"}, {{"=1+2", "-3", "@x"}});
        const QList<QStringList> texts = TableFileDump::texts(TableFileDump::firstSheet(path));
        QCOMPARE(texts.size(), 2);
        // The title row has one text while the data row has three cells, so the sheet may be read
        // back with empty cells behind the title. Just the first cell is compared.
        QCOMPARE(texts.at(0).first(), QString("=A1"));
        QCOMPARE(texts.at(1), (QStringList{"=1+2", "-3", "@x"}));
    }

    void xlsxReadsBackWithHeaderFormat()
    {
        const QString missing = TableFileDump::missingTools();
        if (!missing.isEmpty())
            QFAIL(qPrintable(missing));
        const QString path = m_dir.filePath("styled.xlsx");
        // The first data row is wider than the titles and the second is shorter. A workbook keeps
        // the third cell, unlike csv, where the titles set the width.
        write(path, {"Période", "Gravité"}, {{"1", "2", "3"}, {"ä"}});
        const QJsonObject sheet = TableFileDump::firstSheet(path);
        const QList<QStringList> texts = TableFileDump::texts(sheet);
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts.at(0).mid(0, 2), (QStringList{"Période", "Gravité"}));
        QCOMPARE(texts.at(1), (QStringList{"1", "2", "3"}));
        QCOMPARE(texts.at(2).first(), QString("ä"));
        // The header format is checked for the two columns that have a title.
        for (int c = 0; c < 2; ++c) {
            const QJsonObject f = TableFileDump::format(sheet, 0, c);
            QCOMPARE(f.value("halign").toString(), QString("center"));
            QCOMPARE(f.value("valign").toString(), QString("center"));
            QCOMPARE(f.value("borders").toArray(), (QJsonArray{"medium", "medium", "medium", "medium"}));
            QCOMPARE(f.value("fillType").toString(), QString("solid"));
            QCOMPARE(f.value("fillRgb").toString(), QString("FF468BB7"));
        }
        // The cell just below a title must have neither fill nor border, so that the header format
        // is known to stop at row 0.
        const QJsonObject data = TableFileDump::format(sheet, 1, 0);
        QVERIFY(data.value("fillType").isNull());
        QVERIFY(data.value("borders").toArray().first().isNull());
    }

    void xlsReadsBackWithHeaderFormat()
    {
        const QString missing = TableFileDump::missingTools();
        if (!missing.isEmpty())
            QFAIL(qPrintable(missing));
        const QString path = m_dir.filePath("styled.xls");
        write(path, {"Période", "Gravité"}, {{"1", "2", "3"}, {"ä"}});
        const QJsonObject sheet = TableFileDump::firstSheet(path);
        QCOMPARE(sheet.value("name").toString(), QString("S1"));
        const QList<QStringList> texts = TableFileDump::texts(sheet);
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts.at(0).mid(0, 2), (QStringList{"Période", "Gravité"}));
        QCOMPARE(texts.at(1), (QStringList{"1", "2", "3"}));
        QCOMPARE(texts.at(2).first(), QString("ä"));
        // The xls dump gives numeric codes where the xlsx dump gives names, so the same traits are
        // compared as integers here.
        for (int c = 0; c < 2; ++c) {
            const QJsonObject f = TableFileDump::format(sheet, 0, c);
            QCOMPARE(f.value("halign").toInt(), 2);
            QCOMPARE(f.value("borders").toArray(), (QJsonArray{2, 2, 2, 2}));
            QCOMPARE(f.value("borderColours").toArray(), (QJsonArray{8, 8, 8, 8}));
            QCOMPARE(f.value("fillPattern").toInt(), 18);
            QCOMPARE(f.value("fillColour").toInt(), 49);
            QCOMPARE(f.value("fillRgb").toString(), QString("33CCCC"));
            QCOMPARE(f.value("patternColour").toInt(), 64);
            QCOMPARE(f.value("fontName").toString(), QString("Arial"));
        }
        // This cell lies in the third column, which has no title. Data cells share the horizontal
        // alignment code of the header but have neither borders nor fill.
        const QJsonObject data = TableFileDump::format(sheet, 1, 2);
        QCOMPARE(data.value("halign").toInt(), 2);
        QCOMPARE(data.value("borders").toArray(), (QJsonArray{0, 0, 0, 0}));
        QCOMPARE(data.value("fillPattern").toInt(), 0);
        // Widths are keyed by column number. Exactly one column has a stored width, though the
        // table has two titles and three columns of data.
        QCOMPARE(sheet.value("widths").toObject().value("1").toInt(), 6300);
        QCOMPARE(sheet.value("widths").toObject().size(), 1);
    }

    void workbooksWithoutTitles_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("xlsx") << "xlsx";
        QTest::newRow("xls") << "xls";
    }
    void workbooksWithoutTitles()
    {
        QFETCH(QString, suffix);
        const QString missing = TableFileDump::missingTools();
        if (!missing.isEmpty())
            QFAIL(qPrintable(missing));
        const QString path = m_dir.filePath("untitled." + suffix);
        // Row 0 stays reserved for titles even when there are none, so the data start at row 1.
        // The cells are kept, whereas csv without titles drops them.
        write(path, {}, {{"a", "b"}});
        const QJsonObject sheet = TableFileDump::firstSheet(path);
        const QList<QStringList> texts = TableFileDump::texts(sheet);
        QCOMPARE(texts.size(), 2);
        // Joining the cells makes the check independent of how many empty cells the first row is
        // read back with.
        QVERIFY(texts.at(0).join(QString()).isEmpty());
        QCOMPARE(texts.at(1), (QStringList{"a", "b"}));
        if (suffix == "xls")
            QVERIFY(sheet.value("widths").toObject().isEmpty());
    }
};

// No widget or window is used, so a core application is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(TestTableFileWriters)
#include "tst_ZylXlsxCsvXls.moc"
