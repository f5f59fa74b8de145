// Long reads step SQLite's statements themselves instead of going through
// QSqlQuery: every value must read as QSqlQuery reads it, whatever SQLite
// holds in the column.
#include "ZylBddRowReader.h"
#include "ZylBddSql.h"
#include "ZylStoreTestDatabase.h"
#include "../support/ZylCutRead.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QtTest>

// Each read is run twice in this class, once by ZylBddSql::select and once by ZylBddRowReader, and
// the two are walked in step. The other tests cover how a reader reports a statement that never
// ran and one that stopped midway.
class TestRowReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsAsQSqlQuery_data();
    void readsAsQSqlQuery();
    void refusedStatement();
    void readCutShortIsNotValid_data();
    void readCutShortIsNotValid();

private:
    // One database serves the whole class. initTestCase fills it and the other slots only read it,
    // so the row counts expected below hold for each of them.
    ZylStoreTestDatabase db;
};

void TestRowReader::initTestCase()
{
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    // Declared types give SQLite's affinities; "free" has none and keeps
    // whatever it is given.
    QVERIFY(db.exec(QStringLiteral("CREATE TABLE probe (id INTEGER PRIMARY KEY, k INTEGER, n INTEGER, r REAL, "
                                   "t TEXT, d DATETIME, b BLOB, free)")));
    // Each list follows the column order of probe: id, k, n, r, t, d, b, free. The values sit at
    // the edges of conversion: 2147483647 is the largest int, 9007199254740993 (2^53 + 1) has no
    // exact double, and row 3 sets nulls beside an empty text.
    const QVariantList rows[] = {
        {1, 7, 2147483647, 1.5, QStringLiteral("Ligne <3> & \"co\""), QStringLiteral("2026-12-14T23:53:02.123"),
         QByteArray("\x00\x01\xff", 3), 12},
        {2, 7, -5, 1e20, QStringLiteral("été € 😀"), QStringLiteral("2026-03-29T02:30:00"), QByteArray(),
         QStringLiteral("mot")},
        {3, 8, QVariant(), QVariant(), QString(""), QVariant(), QVariant(), 2.25},
        // Texts in number columns stay texts unless they read as numbers.
        {4, 8, QStringLiteral("abc"), QStringLiteral("12"), QStringLiteral("42"), 1234, QStringLiteral("x"),
         QVariant()},
        {5, 9, 9007199254740993LL, -0.0, QStringLiteral(" 3 "), 12.5, QByteArray("texte"), QStringLiteral("")},
    };
    for (const QVariantList &values : rows)
        QVERIFY(db.exec(QStringLiteral("INSERT INTO probe VALUES (?, ?, ?, ?, ?, ?, ?, ?)"), values));
}

void TestRowReader::readsAsQSqlQuery_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<int>("rows");

    QTest::newRow("every row") << QString() << QVariantList() << 5;
    QTest::newRow("integer bound") << QStringLiteral("WHERE k = ?") << QVariantList{7} << 2;
    // The comparison in brackets yields 0 or 1, so binding true keeps the rows whose k is 8, ids 3
    // and 4.
    QTest::newRow("boolean bound") << QStringLiteral("WHERE (k = 8) = ?") << QVariantList{true} << 2;
    QTest::newRow("text bound") << QStringLiteral("WHERE t = ?") << QVariantList{QStringLiteral("été € 😀")} << 1;
    // IS is needed here: with "=", a null mark matches no row. Only id 3 holds a null n.
    QTest::newRow("null bound") << QStringLiteral("WHERE n IS ?") << QVariantList{QVariant()} << 1;
    // Id 5 matches by k = 9 and id 4 by its text "42", so swapped values would not give two rows.
    QTest::newRow("several bound") << QStringLiteral("WHERE k = ? OR t = ?") << QVariantList{9, QStringLiteral("42")}
                                   << 2;
    // A value the direct road does not bind: the read goes through QSqlQuery.
    QTest::newRow("double bound") << QStringLiteral("WHERE r > ?") << QVariantList{1.0} << 3;
    QTest::newRow("nothing found") << QStringLiteral("WHERE k = ?") << QVariantList{99} << 0;
}

void TestRowReader::readsAsQSqlQuery()
{
    QFETCH(QString, where);
    QFETCH(QVariantList, values);
    QFETCH(int, rows);
    // The order by id makes both reads meet the rows in the same sequence, without which comparing
    // them pairwise would mean nothing.
    const QString sql = QStringLiteral("SELECT id, k, n, r, t, d, b, free FROM probe %1 ORDER BY id").arg(where);
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, values, &ok);
    QVERIFY(ok);
    ZylBddRowReader reader(sql, values);
    QVERIFY(reader.isValid());
    int read = 0;
    while (query.next()) {
        QVERIFY(reader.next());
        ++read;
        for (int c = 0; c < 8; ++c) {
            const QByteArray at = QStringLiteral("row %1 column %2").arg(query.value(0).toInt()).arg(c).toUtf8();
            const QVariant expected = query.value(c);
            // The type is compared before the value because QVariant's == converts between types:
            // 42 and "42" would pass as equal.
            QVERIFY2(reader.value(c).type() == expected.type(), at.constData());
            QVERIFY2(reader.value(c) == expected, at.constData());
            QVERIFY2(reader.isNull(c) == query.isNull(c), at.constData());
            QVERIFY2(reader.text(c) == expected.toString(), at.constData());
            QVERIFY2(reader.integer(c) == expected.toInt(), at.constData());
            const char *data = nullptr;
            int size = 0;
            // utf8 may give no bytes for a column, and then only the checks above apply. The size
            // matters, as the blob of row 1 starts with a zero byte.
            if (reader.utf8(c, &data, &size))
                QVERIFY2(QString::fromUtf8(data, size) == expected.toString(), at.constData());
        }
    }
    // Checks the number of rows against the table of cases, so two reads that both found nothing
    // cannot pass.
    QCOMPARE(read, rows);
    QVERIFY(!reader.next());
    // Reaching the end is not a failure: the reader stays valid, unlike after a read cut short.
    QVERIFY(reader.isValid());
}

void TestRowReader::refusedStatement()
{
    // The integer takes the direct road and the date goes through QSqlQuery, so a refusal is
    // checked on both.
    for (const QVariantList &values : {QVariantList{1}, QVariantList{QDateTime::currentDateTime()}}) {
        ZylBddRowReader reader(QStringLiteral("SELECT nothing FROM nowhere WHERE id = ?"), values);
        QVERIFY(!reader.isValid());
        QVERIFY(!reader.next());
    }
    // A value bound to no mark.
    ZylBddRowReader extra(QStringLiteral("SELECT id FROM probe"), {1});
    QVERIFY(!extra.isValid());
    QVERIFY(!extra.next());
}

void TestRowReader::readCutShortIsNotValid_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::newRow("stepped directly") << QVariantList{1};
    QTest::newRow("through QSqlQuery") << QVariantList{QDateTime::currentDateTime()};
}

// A read that fails after its first row, as a server that fails while it
// sends them: the rows read so far are not taken for all of them.
void TestRowReader::readCutShortIsNotValid()
{
    QFETCH(QVariantList, values);
    // The cut has to be in place before the reader is built and stays until the test returns. It
    // lets one row through.
    const ZylCutRead cut(1);
    QVERIFY(cut.isCutting());
    // The condition holds for whatever non-null value is bound, so all five rows would come if
    // nothing cut the read.
    ZylBddRowReader reader(QStringLiteral("SELECT id FROM probe WHERE ? IS NOT NULL ORDER BY id"), values);
    QVERIFY(reader.isValid());
    int read = 0;
    while (reader.next())
        ++read;
    QVERIFY(cut.hasCut());
    QCOMPARE(read, 1);
    // next() returns false both at the end and on a failure. Only isValid(), asked after the loop,
    // tells them apart.
    QVERIFY(!reader.isValid());
}

// The class carrying Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_GUILESS_MAIN(TestRowReader)
#include "tst_rowreader.moc"
