#include <QtTest>

#include "ZylPasswordDigest.h"

namespace {

QString digest(int iterations, const QByteArray &salt, const QByteArray &hexKey)
{
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(QByteArray::fromHex(hexKey).toBase64()));
}

} // namespace

// The store derives its keys itself; published PBKDF2-HMAC-SHA256 vectors pin
// the bytes, so digests stored by earlier releases keep matching.
class TestPasswordDigest : public QObject
{
    Q_OBJECT

private slots:
    void knownVectors_data();
    void knownVectors();
    void madeDigestChecks();
    void digestsPastTheBoundAreRefusedAtOnce();
};

void TestPasswordDigest::knownVectors_data()
{
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("1") << 1 << QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    QTest::newRow("2") << 2 << QByteArray("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    QTest::newRow("4096") << 4096 << QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
}

void TestPasswordDigest::knownVectors()
{
    QFETCH(int, iterations);
    QFETCH(QByteArray, key);
    const QString stored = digest(iterations, "salt", key);
    QVERIFY(ZylPasswordDigest::isDigest(stored));
    bool plain = true;
    QVERIFY(ZylPasswordDigest::check(stored, QStringLiteral("password"), &plain));
    QVERIFY(!plain);
    QVERIFY(!ZylPasswordDigest::check(stored, QStringLiteral("Password")));
}

void TestPasswordDigest::madeDigestChecks()
{
    const QString stored = ZylPasswordDigest::make(QStringLiteral("é-secret"));
    QVERIFY(ZylPasswordDigest::isDigest(stored));
    // The program's own count, which only test stores lower.
    QVERIFY(ZylPasswordDigest::Iterations >= 100000);
    QCOMPARE(ZylPasswordDigest::iterationsOf(stored), int(ZylPasswordDigest::Iterations));
    QCOMPARE(ZylPasswordDigest::iterationsOf(QStringLiteral("plain text")), 0);
    QVERIFY(ZylPasswordDigest::check(stored, QStringLiteral("é-secret")));

    // The rest needs digests only, not the program's count: each key at
    // that count takes seconds in the sanitizer build.
    ZylPasswordDigest::setIterationsForTests(1000);
    const QString light = ZylPasswordDigest::make(QStringLiteral("é-secret"));
    const QString again = ZylPasswordDigest::make(QStringLiteral("é-secret"));
    ZylPasswordDigest::setIterationsForTests(ZylPasswordDigest::Iterations);
    QVERIFY(ZylPasswordDigest::check(light, QStringLiteral("é-secret")));
    QVERIFY(!ZylPasswordDigest::check(light, QStringLiteral("e-secret")));
    QVERIFY(light != again); // salted
    QVERIFY(ZylPasswordDigest::check(again, QStringLiteral("é-secret")));
}

// Anyone may write a user row or a project file, and a digest names its own
// count: one past the bound is refused before any key is derived, so even
// the right password does not open it.
void TestPasswordDigest::digestsPastTheBoundAreRefusedAtOnce()
{
    QVERIFY(ZylPasswordDigest::withinBound(digest(ZylPasswordDigest::MaxIterations, "salt", "00")));
    QVERIFY(ZylPasswordDigest::withinBound(QStringLiteral("plain text")));
    const QString tenMillion = digest(10000000, "salt", "00");
    QVERIFY(!ZylPasswordDigest::withinBound(tenMillion));
    QVERIFY(!ZylPasswordDigest::check(tenMillion, QStringLiteral("password")));

    ZylPasswordDigest::setIterationsForTests(ZylPasswordDigest::MaxIterations + 1);
    const QString pastTheBound = ZylPasswordDigest::make(QStringLiteral("é-secret"));
    ZylPasswordDigest::setIterationsForTests(ZylPasswordDigest::Iterations);
    QVERIFY(!ZylPasswordDigest::withinBound(pastTheBound));
    QVERIFY(!ZylPasswordDigest::check(pastTheBound, QStringLiteral("é-secret")));
}

QTEST_GUILESS_MAIN(TestPasswordDigest)
#include "tst_passworddigest.moc"
