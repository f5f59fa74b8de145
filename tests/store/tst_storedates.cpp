// The analyses list shows stored date-times by hand for speed; whatever the
// stored form, it must show what QDateTime shows. Run in a zone with summer
// time so that the days whose offset changes are covered.
#include "ZylBddDateDisplay.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QtTest>
#include <ctime>

class TestStoreDates : public QObject
{
    Q_OBJECT

private slots:
    void showsWhatQDateTimeShows_data();
    void showsWhatQDateTimeShows();
    void oneObjectServesManyDays();
};

void TestStoreDates::showsWhatQDateTimeShows_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown"); // what QDateTime shows, spelled out where it is plain

    QTest::newRow("SQLite text with milliseconds") << QVariant("2026-12-14T23:53:02.123") << "14/12/2026 23:53:02";
    QTest::newRow("without milliseconds") << QVariant("2026-01-05T07:08:09") << "05/01/2026 07:08:09";
    QTest::newRow("one fraction digit") << QVariant("2026-01-05T07:08:09.9") << "05/01/2026 07:08:09";
    QTest::newRow("four fraction digits") << QVariant("2026-01-05T07:08:09.9999") << QString();
    QTest::newRow("UTC") << QVariant("2026-07-01T12:00:00.000Z") << "01/07/2026 12:00:00";
    QTest::newRow("UTC offset") << QVariant("2026-07-01T12:00:00+05:30") << QString();
    QTest::newRow("blank between date and time") << QVariant("2026-07-01 12:00:00") << QString();
    QTest::newRow("small t") << QVariant("2026-07-01t12:00:00") << QString();
    QTest::newRow("end of day as 24:00") << QVariant("2026-12-31T24:00:00") << QString();
    QTest::newRow("29 February of a leap year") << QVariant("2024-02-29T10:00:00") << "29/02/2024 10:00:00";
    QTest::newRow("29 February of another year") << QVariant("2025-02-29T10:00:00") << "";
    QTest::newRow("second 60") << QVariant("2026-06-30T23:59:60") << "";
    QTest::newRow("hour 25") << QVariant("2026-06-30T25:00:00") << "";
    QTest::newRow("year before 1000") << QVariant("0999-03-04T05:06:07") << QString();
    QTest::newRow("year 0") << QVariant("0000-03-04T05:06:07") << "";
    QTest::newRow("date alone") << QVariant("2026-03-04") << QString();
    QTest::newRow("slashes") << QVariant("2026/03/04T05:06:07") << QString();
    QTest::newRow("time without seconds") << QVariant("2026-03-04T05:06") << QString();
    QTest::newRow("trailing text") << QVariant("2026-03-04T05:06:07abc") << QString();
    QTest::newRow("not a date") << QVariant("Analyse du 4 mars") << "";
    QTest::newRow("letters beyond ASCII") << QVariant("2026-03-04T05:06:0é") << "";
    QTest::newRow("empty text") << QVariant(QString()) << "";
    QTest::newRow("null") << QVariant() << "";
    // Local times that do not exist or exist twice in Paris.
    QTest::newRow("spring gap") << QVariant("2026-03-29T02:30:00.000") << QString();
    QTest::newRow("autumn overlap") << QVariant("2026-10-25T02:30:00.000") << QString();
    QTest::newRow("morning of the spring change") << QVariant("2026-03-29T00:10:00.000") << QString();
    QTest::newRow("day after the spring change") << QVariant("2026-03-30T02:30:00.000") << "30/03/2026 02:30:00";
    // Server drivers hand over date-times.
    QTest::newRow("date-time from a server")
        << QVariant(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9))) << "06/05/2026 07:08:09";
    QTest::newRow("invalid date-time") << QVariant(QDateTime()) << "";
}

void TestStoreDates::showsWhatQDateTimeShows()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    const QString expected = stored.toDateTime().toString(ZylBddDateDisplay::format());
    if (!shown.isNull())
        QCOMPARE(expected, shown);
    ZylBddDateDisplay dates;
    QCOMPARE(dates.text(stored), expected);
    // The same text as SQLite holds it.
    if (stored.type() == QVariant::String) {
        const QByteArray utf8 = stored.toString().toUtf8();
        QCOMPARE(dates.text(utf8.constData(), utf8.size()), expected);
    }
}

// The offsets of days are remembered: a steady day read first must not make a
// later changing day steady, nor the reverse.
void TestStoreDates::oneObjectServesManyDays()
{
    const QStringList stored{"2026-03-28T02:30:00", "2026-03-29T02:30:00", "2026-03-29T12:00:00",
                             "2026-03-28T02:45:00", "2026-03-29T02:45:00"};
    ZylBddDateDisplay dates;
    for (const QString &text : stored)
        QCOMPARE(dates.text(text), QVariant(text).toDateTime().toString(ZylBddDateDisplay::format()));
}

int main(int argc, char **argv)
{
    qputenv("TZ", "Europe/Paris");
    tzset();
    QCoreApplication app(argc, argv);
    TestStoreDates test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storedates.moc"
