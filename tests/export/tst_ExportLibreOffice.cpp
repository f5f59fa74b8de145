/*
 * Writes the same small table as an .xls and an .xlsx workbook, has LibreOffice convert both in
 * one run and compares the resulting text byte for byte. An independent program does the reading,
 * so an error shared by the project's own writer and reader would still show.
 */
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "ZylXlsxCsvXls.h"

// LibreOffice opens both workbook formats: one headless conversion of each
// file to UTF-8 comma-separated text.
class TestExportLibreOffice : public QObject
{
    Q_OBJECT
private slots:
    void libreOfficeOpensBothWorkbooks()
    {
        // An empty result means the program is not on the PATH; the test then fails instead of
        // being skipped.
        const QString office = QStandardPaths::findExecutable("soffice");
        if (office.isEmpty())
            QFAIL("soffice is missing (Debian package libreoffice-calc-nogui)");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList titles{"Danger", "Gravité"};
        const QList<QStringList> rows{{"Incendie", "4"}, {"Fuite", "€ 2"}};
        for (const QString &name : {QString("book-a.xls"), QString("book-b.xlsx")}) {
            ZylXlsxCsvXls writer(dir.filePath(name));
            writer.setHeaders(titles);
            writer.writeRows(rows);
            QVERIFY(writer.lastWriteSucceeded());
        }

        QProcess office_;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LibreOffice keeps its profile under HOME, so a fresh one keeps the user's settings and a
        // running instance out of the conversion.
        env.insert("HOME", dir.filePath("home"));
        office_.setProcessEnvironment(env);
        office_.setWorkingDirectory(dir.path());
        // In the filter options 44 and 34 are the character codes of the comma and the double
        // quote, and 76 selects UTF-8.
        office_.start(office, {"--headless", "--norestore",
                               "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76",
                               "--outdir", dir.filePath("out"),
                               dir.filePath("book-a.xls"), dir.filePath("book-b.xlsx")});
        // The first start has to build a profile, hence more than the default 30 seconds.
        QVERIFY(office_.waitForFinished(240000));
        QCOMPARE(office_.exitCode(), 0);

        const QByteArray expected = "Danger,Gravité\nIncendie,4\nFuite,€ 2\n";
        for (const QString &name : {QString("out/book-a.csv"), QString("out/book-b.csv")}) {
            QFile csv(dir.filePath(name));
            QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(name));
            QCOMPARE(csv.readAll().replace("\r\n", "\n"), expected);
        }
    }
};

QTEST_GUILESS_MAIN(TestExportLibreOffice)
#include "tst_ExportLibreOffice.moc"
