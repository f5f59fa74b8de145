/*
 * Runs the CSV, XLSX and XLS table backends through the same tests by way of their common
 * interface, ZylxInterface. Rows go out through writeRows or writeModel and come back through
 * readRows or loadIntoModel. The XLS backend answers from the object that wrote, while the other
 * two are read by a new object from the file, so the helpers treat it apart. The CSV line reader
 * and the XLSX loader are also tested directly, with hand-made input.
 */
#include <QBuffer>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <zip.h>

#include "ZylCSVLineReader.h"
#include "ZylXlsxDocument.h"
#include "ZylconcreteXXls.h"
#include "ZylconcreteXcsv.h"
#include "ZylconcreteXxlsx.h"

namespace {

// Any kind other than csv and xlsx gives the XLS backend. The model is not owned by the pointer
// returned here, so the tests keep it alive longer than the backend.
std::unique_ptr<ZylxInterface> backend(const QString &kind, QStandardItemModel *model, const QString &path)
{
    if (kind == "csv")
        return std::make_unique<ZylconcreteXcsv>(model, path);
    if (kind == "xlsx")
        return std::make_unique<ZylconcreteXxlsx>(model, path);
    return std::make_unique<ZylconcreteXXls>(model, path);
}

// A position without an item gives an empty text, so each row has as many fields as the model has
// columns.
QList<QStringList> modelRows(const QStandardItemModel &model)
{
    QList<QStringList> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model.columnCount(); ++c)
            row << (model.item(r, c) ? model.item(r, c)->text() : QString());
        rows << row;
    }
    return rows;
}

// A workbook holding only a first worksheet of these rows: enough for the reader.
bool writeSheet(const QString &path, const QByteArray &rows)
{
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet><sheetData>" + rows + "</sheetData></worksheet>";
    int error = 0;
    // ZIP_TRUNCATE drops an archive already there, so the data rows of a test can use the same
    // path in turn.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    // The last argument, 0, leaves the buffer with the caller and libzip does not copy it; xml
    // must live until zip_close has read it.
    zip_source_t *source = zip_source_buffer(archive, xml.constData(), zip_uint64_t(xml.size()), 0);
    if (!source || zip_file_add(archive, "xl/worksheets/sheet1.xml", source, ZIP_FL_OVERWRITE) < 0) {
        // The archive takes over the source only when zip_file_add succeeds, so on failure it is
        // freed here.
        zip_source_free(source);
        zip_discard(archive);
        return false;
    }
    // The file is written only at this point, so an error on disk shows in this result.
    return zip_close(archive) == 0;
}

// An empty reference leaves out the r attribute, and the reader then has to place the cell by its
// position in the row.
QByteArray cell(const QByteArray &reference, const QByteArray &text)
{
    const QByteArray at = reference.isEmpty() ? QByteArray() : " r=\"" + reference + "\"";
    return "<c" + at + " t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

} // namespace

class TestTableBackends : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // The XLS backend reads its workbook in memory, the others their file.
    QList<QStringList> writeThenRead(const QString &kind, const QList<QStringList> &rows)
    {
        const QString path = m_dir.filePath("table." + kind);
        QStandardItemModel model;
        auto writer = backend(kind, &model, path);
        writer->setHeaders({"A", "B"});
        writer->writeRows(rows);
        if (kind == "xls")
            return writer->readRows();
        // A new model and a new backend make sure that the rows come from the file and not from
        // the writer's memory.
        QStandardItemModel other;
        return backend(kind, &other, path)->readRows();
    }

private slots:
    void csvFields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        // The separator ends a field instead of standing between two, so "1;2;" has two fields and
        // "3;;" has a second, empty one. A last field without a separator still counts.
        QTest::newRow("terminated") << "1;2;" << QStringList{"1", "2"};
        QTest::newRow("empty last field") << "3;;" << QStringList{"3", ""};
        QTest::newRow("unterminated") << "a;b" << QStringList{"a", "b"};
        QTest::newRow("empty line") << "" << QStringList{""};
        QTest::newRow("quoted separator") << "\"a;b\";c;" << QStringList{"a;b", "c"};
        QTest::newRow("doubled quote") << "\"a\"\"b\";" << QStringList{"a\"b"};
        QTest::newRow("quoted empty") << "\"\";x;" << QStringList{"", "x"};
        QTest::newRow("leading empty") << ";x;" << QStringList{"", "x"};
    }
    void csvFields()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(ZylCSVLineReader::splitFields(line), fields);
    }

    void csvLinesKeepQuotedLineBreaks()
    {
        // The second record holds a line break inside quotes and so spans two lines of the file.
        QByteArray text("T;\n\"l1\nl2\";x;\nlast;\n");
        QBuffer buffer(&text);
        ZylCSVLineReader unopened(&buffer);
        // A closed device gives a null line but does not spoil the reader, which works once the
        // buffer is open.
        QCOMPARE(unopened.readLine(), QString()); // not readable yet: tried again later
        buffer.open(QIODevice::ReadOnly);
        QCOMPARE(unopened.readLine(), QString("T;"));
        QCOMPARE(unopened.readFields(), (QStringList{"l1\nl2", "x"}));
        QCOMPARE(unopened.readLine(), QString("last;"));
        QVERIFY(unopened.atEnd());
        QCOMPARE(unopened.readLine(), QString());
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("csv") << "csv";
        QTest::newRow("xlsx") << "xlsx";
        QTest::newRow("xls") << "xls";
    }
    void roundTrip()
    {
        QFETCH(QString, kind);
        // The values hold what each format must escape: the separator, a quote, a line break, a
        // character outside Latin-1 and an empty first field.
        const QList<QStringList> rows{{"x;y", "a\"b"}, {"l1\nl2", "Gravité €"}, {"", "3"}};
        QCOMPARE(writeThenRead(kind, rows), rows);
    }

    void tooFewRowsReadNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("rowsWritten");
        QTest::addColumn<int>("rowsRead");
        QTest::newRow("csv header only") << "csv" << 0 << 0;
        QTest::newRow("csv one row") << "csv" << 1 << 1;
        // Both workbook backends give no rows when only one was written under the headers, and all
        // of them from two on; CSV has no such limit.
        QTest::newRow("xlsx one row") << "xlsx" << 1 << 0;
        QTest::newRow("xlsx two rows") << "xlsx" << 2 << 2;
        QTest::newRow("xls one row") << "xls" << 1 << 0;
        QTest::newRow("xls two rows") << "xls" << 2 << 2;
    }
    void tooFewRowsReadNothing()
    {
        QFETCH(QString, kind);
        QFETCH(int, rowsWritten);
        QFETCH(int, rowsRead);
        QList<QStringList> rows;
        for (int i = 0; i < rowsWritten; ++i)
            rows << QStringList{"r", QString::number(i)};
        QCOMPARE(writeThenRead(kind, rows).size(), rowsRead);
    }

    void xlsShortRowReadsNull()
    {
        // The cell missing from the short second row comes back as the word null, not as an empty
        // text.
        const QList<QStringList> read = writeThenRead("xls", {{"1", "2"}, {"3"}});
        QCOMPARE(read, (QList<QStringList>{{"1", "2"}, {"3", "null"}}));
    }

    // References past the format's limits are not cells; cells spanning more
    // than a table holds make the sheet unreadable rather than allocate it.
    void xlsxReferencesAreBounded_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<int>("lastColumn");
        QTest::addColumn<QString>("firstCell"); // (1, 1)
        // Unreadable references fall back on the cell's place in its row.
        QTest::newRow("column of thirteen letters")
            << "<row r=\"1\">" + cell("AAAAAAAAAAAAA1", "x") + "</row>" << 1 << 1 << "x";
        // XFD is column 24 * 676 + 6 * 26 + 4 = 16384, the last one, so XFE is 16385.
        QTest::newRow("column one past XFD") << "<row r=\"1\">" + cell("XFE1", "x") + "</row>" << 1 << 1 << "x";
        QTest::newRow("row reference at the largest int")
            << "<row r=\"1\">" + cell("A2147483647", "x") + "</row>" << 1 << 1 << "x";
        // The second row has no number and would follow the largest int, so counting on would
        // overflow. A last row and column of 0 mean that nothing was loaded.
        QTest::newRow("rows at the largest int and after it")
            << "<row r=\"2147483647\">" + cell({}, "x") + "</row><row>" + cell({}, "y") + "</row>" << 0 << 0
            << "";
        // Both references are valid, but a table spanning them would need 1048576 * 16384 places,
        // over 17 thousand million, for two cells.
        QTest::newRow("two cells a sheet apart")
            << "<row r=\"1\">" + cell("A1", "x") + "</row><row r=\"1048576\">" + cell("XFD1048576", "y") + "</row>"
            << 0 << 0 << "";
        QTest::newRow("two cells within bounds")
            << "<row r=\"1\">" + cell("A1", "x") + "</row><row r=\"2000\">" + cell("B2000", "y") + "</row>" << 2000
            << 2 << "x";
    }
    void xlsxReferencesAreBounded()
    {
        QFETCH(QByteArray, rows);
        QFETCH(int, lastRow);
        QFETCH(int, lastColumn);
        QFETCH(QString, firstCell);
        const QString path = m_dir.filePath("references.xlsx");
        QVERIFY(writeSheet(path, rows));
        const ZylXlsxDocument doc = ZylXlsxDocument::load(path);
        QCOMPARE(doc.lastRow(), lastRow);
        QCOMPARE(doc.lastColumn(), lastColumn);
        QCOMPARE(doc.cellText(1, 1), firstCell);
    }

    void unreadableCsvGivesNothing()
    {
        QStandardItemModel model;
        // This row is there to be removed: loading from a file that cannot be read still empties
        // the model.
        model.appendRow(new QStandardItem("kept?"));
        ZylconcreteXcsv csv(&model, m_dir.filePath("no-folder/none.csv"));
        QVERIFY(csv.readRows().isEmpty());
        csv.loadIntoModel();
        QCOMPARE(model.rowCount(), 0);
        // The base class itself can be created and reads no rows.
        QVERIFY(ZylxInterface(&model, QString()).readRows().isEmpty());
    }

    void modelTransfer_data() { roundTrip_data(); }
    void modelTransfer()
    {
        QFETCH(QString, kind);
        const QString path = m_dir.filePath("model." + kind);
        QStandardItemModel model;
        auto file = backend(kind, &model, path);
        file->setHeaders({"A", "B"});
        QList<QStringList> rows{{"1", "2"}, {"3", "4"}, {"5", "6"}};
        file->writeRows(rows);

        // Loading: CSV from its file, the workbooks from what they hold in memory.
        if (kind == "csv") {
            QStandardItemModel loaded;
            backend(kind, &loaded, path)->loadIntoModel();
            QCOMPARE(modelRows(loaded), rows);
        } else {
            // Clearing first shows that the rows below come from loadIntoModel.
            model.clear();
            file->loadIntoModel();
        }
        // For CSV the test has not touched this model since writeRows, so the check shows that
        // writing rows also fills the model.
        QCOMPARE(modelRows(model), rows);

        // The change is made only in the model, so finding it in the rows read below proves that
        // writeModel takes its data from there.
        model.item(0, 0)->setText("changed");
        rows[0][0] = "changed";
        file->writeModel();
        QStandardItemModel other;
        const QList<QStringList> read = kind == "xls" ? file->readRows() : backend(kind, &other, path)->readRows();
        QCOMPARE(read, rows);
    }
};

QTEST_GUILESS_MAIN(TestTableBackends)
#include "tst_ZylTableBackends.moc"
