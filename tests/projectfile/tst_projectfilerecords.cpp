/*
 * Checks the byte format of the project-file records in memory, with no store or window. The tests
 * write a record through a QDataStream set to ZylSerialiserStream::Version, then compare the bytes
 * or read them back under the same version. Reading goes either through the stream operator, where
 * the test looks at the stream status itself, or through ZylAnalyseSerialiser::readFrom, which
 * reports a refusal and leaves the record empty. The last test passes kept files from disk through
 * that second reader.
 */
#include <QtTest>

#include "ZylAnalyseSerialiser.h"
#include "ZylCellSerialiser.h"
#include "ZylSerialiserStream.h"
#include "ZylSerialiserTypes.h"

// The project-file records on their own: defaults, widths, registration.
class TestProjectFileRecords : public QObject
{
    Q_OBJECT

private slots:
    void registeredUnderTheirNamesWithStreamOperators();
    void floatsAreWrittenWidened_data();
    void floatsAreWrittenWidened();
    void emptyAnalyseIsTwentySixZeroCounts();
    void everyRecordReadsBackWhatItWrote();
    void datesOnlyAsTheStoreKeepsThem_data();
    void datesOnlyAsTheStoreKeepsThem();
    void keptFuzzInputsAreReadOrRefused_data();
    void keptFuzzInputsAreReadOrRefused();
};

// A QVariant holding a custom type is streamed with the type's name and found again by it, so
// these names are part of the format: renaming one would make existing data unreadable.
void TestProjectFileRecords::registeredUnderTheirNamesWithStreamOperators()
{
    zylRegisterSerialiserTypes();
    zylRegisterSerialiserTypes(); // a second call changes nothing
    for (const char *name : {"ZylCellSerialiser", "ZylScenarioSerialiser", "ZylRisqueScenarioAssoSerialiser",
                             "ZylAnalyseSerialiser", "ZylBddConnectParamSerialiser"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    ZylCellSerialiser cell;
    // Row and column differ so that a swap would show: 7 then 3, two bytes each, come out as 0007
    // 0003.
    cell.row = 3;
    cell.column = 7;
    cell.value = QStringLiteral("x");
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(ZylSerialiserStream::Version);
        out << QVariant::fromValue(cell);
    }
    QDataStream in(bytes);
    in.setVersion(ZylSerialiserStream::Version);
    QVariant back;
    in >> back;
    QVERIFY(back.value<ZylCellSerialiser>() == cell);
    // Column before row on the stream.
    QVERIFY(bytes.contains(QByteArray::fromHex("00070003")));
}

// A float has 23 fraction bits and a double 52, so a widened float ends in 29 zero bits. 1e-7 has
// no exact float and shows this rounding; 0.5 is exact in both and shows width and byte order
// alone.
void TestProjectFileRecords::floatsAreWrittenWidened_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("1e-7") << 1e-7 << QByteArray::fromHex("3E7AD7F2A0000000");
    QTest::newRow("0.5") << 0.5 << QByteArray::fromHex("3FE0000000000000");
}

void TestProjectFileRecords::floatsAreWrittenWidened()
{
    QFETCH(double, value);
    QFETCH(QByteArray, bytes);
    ZylAnalyseSerialiser record;
    record.g5P0 = float(value);
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    out.setVersion(ZylSerialiserStream::Version);
    out << record;
    // g5P0 is the last field on the stream, so its eight bytes close the record.
    QCOMPARE(written.right(8), bytes);
}

void TestProjectFileRecords::emptyAnalyseIsTwentySixZeroCounts()
{
    ZylAnalyseSerialiser record;
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    out.setVersion(ZylSerialiserStream::Version);
    out << record;
    // An empty list is written as a four-byte count of zero, so the 26 lists fill the first 104
    // bytes.
    QCOMPARE(written.left(26 * 4), QByteArray(26 * 4, '\0'));
    // The null password of the backup, then the null description.
    QCOMPARE(written.mid(26 * 4, 8), QByteArray::fromHex("FFFFFFFFFFFFFFFF"));
    // Defaults of a new record that are neither empty nor zero.
    QCOMPARE(record.fontColorCarto, QStringLiteral("black"));
    QCOMPARE(record.perteIncertitudeGlobaleDanger, qint16(-1));
}

// Fills the fields with values that a narrower type or a lost nesting level would change, then
// compares the record read with the one written.
void TestProjectFileRecords::everyRecordReadsBackWhatItWrote()
{
    ZylAnalyseSerialiser record;
    ZylScenarioSerialiser scenario;
    scenario.gi = -25536;
    scenario.uuid = QStringLiteral("{u}");
    // Does not fit in 16 bits: cut to them, it would read back as 4464.
    scenario.sourceId = 70000;
    record.scenarios << scenario;
    ZylGestionReducRisqueSerialiser gestion;
    gestion.remarques = QStringLiteral("r");
    gestion.poids = -1;
    record.gestionsReducRisque << gestion;
    // A link carries whole copies of its scenario and its sheet, not references to them.
    ZylRisqueScenarioAssoSerialiser link;
    link.scenario = scenario;
    link.fiche = gestion;
    record.risqueScenarioAssos << link;
    ZylCartoCellSerialiser cell;
    cell.borderWidth = 0.5;
    cell.borderTop = true;
    // One map row of two cells, as the map is a list of rows that are lists themselves.
    record.cartoCells << (QVector<ZylCartoCellSerialiser>() << cell << cell);
    ZylPerteEffortGraviteSerialiser perte;
    // Beyond the range of 32 bits, so the field must travel as 64.
    perte.indexEffort3 = -5000000000LL;
    record.perteEffortGravite << perte;
    record.description = QStringLiteral("Zone 2.b");
    record.ratioScenarRisques = 4464;

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(ZylSerialiserStream::Version);
        out << record;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(ZylSerialiserStream::Version);
    ZylAnalyseSerialiser back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    // With the status Ok, this shows that the reader took exactly the bytes written, no fewer and
    // no more.
    QVERIFY(buffer.atEnd());
    QVERIFY(back.scenarios == record.scenarios);
    QVERIFY(back.risqueScenarioAssos.first().fiche == gestion);
    QVERIFY(back.cartoCells == record.cartoCells);
    QVERIFY(back.perteEffortGravite == record.perteEffortGravite);
    QCOMPARE(back.description, record.description);
    QCOMPARE(back.dateCreated, record.dateCreated);
}

// The store keeps a date as ISO text, years 1 to 9999: an export never
// writes another, and the import of one would store a date that reads back
// as none.
void TestProjectFileRecords::datesOnlyAsTheStoreKeepsThem_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<bool>("read");
    // A null date is accepted: it means that there is none.
    QTest::newRow("none") << QDateTime() << true;
    QTest::newRow("first day of year 1") << QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC) << true;
    // In UTC this moment is already 00:59:59.999 on 1 January 10000. It is accepted, so the year
    // is judged on the date as written, with its own offset.
    QTest::newRow("last moment of 9999")
        << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::OffsetFromUTC, -3600) << true;
    QTest::newRow("year 10000") << QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC) << false;
    // QDate has no year 0, so this is the day just before the first one accepted.
    QTest::newRow("a year before Christ") << QDateTime(QDate(-1, 12, 31), QTime(0, 0), Qt::UTC) << false;
    // Neither null nor valid, since it has a time but no date; it must not pass for "none".
    QTest::newRow("a time without its date") << QDateTime(QDate(), QTime(10, 0)) << false;
}

void TestProjectFileRecords::datesOnlyAsTheStoreKeepsThem()
{
    QFETCH(QDateTime, date);
    QFETCH(bool, read);
    // Each of the two dates is tried alone, the other keeping its default, so a check missing on
    // either one shows.
    for (bool modified : {true, false}) {
        ZylAnalyseSerialiser record;
        // Serves as a marker: it is null after reading only if the record was refused and nothing
        // of it kept.
        record.description = QStringLiteral("d");
        (modified ? record.dateLastModified : record.dateCreated) = date;
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(ZylSerialiserStream::Version);
            out << record;
        }
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        ZylAnalyseSerialiser back;
        QCOMPARE(ZylAnalyseSerialiser::readFrom(buffer, back), read);
        QCOMPARE(back.description.isNull(), !read);
        if (read)
            QCOMPARE(modified ? back.dateLastModified : back.dateCreated, date);
    }
}

// The fuzzer's seeds and every input that once made it fail, through the
// reader again: seeds are whole files, the rest read whole or are refused
// with nothing kept.
void TestProjectFileRecords::keptFuzzInputsAreReadOrRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("whole");
    // PROJECTFILE_DATA must be defined by the build as a quoted string, as it is joined to the
    // literal after it.
    const QString root = QStringLiteral(PROJECTFILE_DATA "/fuzz/");
    for (const char *folder : {"seeds", "crashes"}) {
        QDirIterator files(root + QLatin1String(folder), QDir::Files);
        while (files.hasNext()) {
            const QString path = files.next();
            // The row is named after folder and file, so a failure tells which input caused it.
            const QByteArray name = QByteArray(folder) + '/' + QFileInfo(path).fileName().toUtf8();
            QTest::newRow(name.constData()) << path << (qstrcmp(folder, "seeds") == 0);
        }
    }
}

void TestProjectFileRecords::keptFuzzInputsAreReadOrRefused()
{
    QFETCH(QString, path);
    QFETCH(bool, whole);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    ZylAnalyseSerialiser record;
    const bool read = ZylAnalyseSerialiser::readFrom(file, record);
    // A file from "crashes" may be read or refused; what counts is that the reader returns and
    // that a refusal leaves the record empty.
    if (whole)
        QVERIFY(read);
    if (!read) {
        QVERIFY(record.scenarios.isEmpty());
        QVERIFY(record.cartoCells.isEmpty());
        QVERIFY(record.description.isNull());
    }
}

// Runs under a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestProjectFileRecords)
#include "tst_projectfilerecords.moc"
