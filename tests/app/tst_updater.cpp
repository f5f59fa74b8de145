/*
 * Runs ZylUpdater against a small HTTP server on the loopback address and checks which signal each
 * feed leads to. A test builds a feed as XML text, hands it to the server, points the updater at
 * the server's address and starts a check; the outcome arrives as a signal, caught by a spy that
 * has to exist before the check starts. Server and updater share one thread, so both make progress
 * only while the event loop runs inside a wait. Other tests call the version comparison and feed
 * parsing directly, without a network. The last test goes through the win_sparkle functions, which
 * act on one shared updater and must end with the cleanup call.
 */
#include "ZylUpdater.h"
#include "ZylWinSparkle.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Answers every request on 127.0.0.1 with one fixed HTTP response.
class FeedServer : public QTcpServer
{
public:
    FeedServer(int status, const QByteArray &body) : status(status), body(body)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so the queue is
            // drained until it returns null.
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    // A request may arrive in pieces. The bytes are collected until the blank line
                    // that ends the HTTP headers, and nothing is answered before that; a GET has
                    // no body to wait for.
                    request += socket->readAll();
                    if (!request.contains("\r\n\r\n"))
                        return;
                    ++requests;
                    // The members are reached through this-> because plain status and body would
                    // name the constructor's parameters, which this lambda does not capture.
                    // Content-Length is the body's size in bytes, 7 for "missing".
                    socket->write("HTTP/1.1 " + QByteArray::number(this->status) + " X\r\n"
                                  "Content-Type: application/rss+xml\r\nConnection: close\r\n"
                                  "Content-Length: " + QByteArray::number(this->body.size()) + "\r\n\r\n"
                                  + this->body);
                    // Closes only after the queued response has been written, so the client gets
                    // the whole body.
                    socket->disconnectFromHost();
                });
            }
        });
        // No port is given, so the system picks a free one and url() reads it back. The address is
        // therefore only usable after this call has succeeded.
        listen(QHostAddress::LocalHost);
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/appcast.xml").arg(serverPort())); }

    int status;
    QByteArray body;
    QByteArray request;
    // Counts answered requests, which lets a test prove that a second check was not sent.
    int requests = 0;
};

// Builds a feed with one item per (version, download address) pair, in the order given, so a test
// decides where the newest item stands. The texts go into the XML as they are and must not contain
// markup characters or quotes.
QByteArray appcast(const QList<QPair<QString, QString>> &items)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<rss version=\"2.0\" "
                     "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel>"
                     "<title>Quorvane VNX</title>";
    for (const auto &item : items)
        xml += "<item><title>Version " + item.first.toUtf8() + "</title><enclosure url=\"" + item.second.toUtf8()
               + "\" sparkle:version=\"" + item.first.toUtf8() + "\" length=\"1\" type=\"application/octet-stream\"/>"
               "</item>";
    return xml + "</channel></rss>";
}

} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

private slots:
    void versionOrder_data();
    void versionOrder();
    void newestItemWins();
    void elementVersionAndPlainLink();
    void unsafeLinksAreNoRelease();
    void newerVersionIsAnnounced();
    void sameVersionIsNoUpdate();
    void serverErrorAndBadFeedFail_data();
    void serverErrorAndBadFeedFail();
    void windowCallsConfigureTheUpdater();
};

void TestUpdater::versionOrder_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("newer");
    QTest::newRow("minor above") << "2.092" << "2.091" << true;
    QTest::newRow("same") << "2.091" << "2.091" << false;
    QTest::newRow("major above") << "3.0" << "2.091" << true;
    QTest::newRow("older") << "2.05" << "2.091" << false;
    // With equal leading parts, a further part makes the version newer.
    QTest::newRow("extra part") << "2.091.1" << "2.091" << true;
    // Compared as plain text "beta" would sort above "2.091"; a candidate that is no version must
    // not count as newer.
    QTest::newRow("not a version") << "beta" << "2.091" << false;
}

void TestUpdater::versionOrder()
{
    QFETCH(QString, candidate);
    QFETCH(QString, current);
    QFETCH(bool, newer);
    QCOMPARE(ZylUpdater::isNewer(candidate, current), newer);
}

void TestUpdater::newestItemWins()
{
    // The newest item stands in the middle, so taking simply the first or the last one would fail.
    const auto release = ZylUpdater::newestRelease(appcast({{"2.1", "https://e.org/a.exe"},
                                                            {"2.300", "https://e.org/c.exe"},
                                                            {"2.20", "https://e.org/b.exe"}}));
    QCOMPARE(release.version, QStringLiteral("2.300"));
    QCOMPARE(release.downloadUrl, QUrl(QStringLiteral("https://e.org/c.exe")));
}

void TestUpdater::elementVersionAndPlainLink()
{
    // Here the version is an element rather than an enclosure attribute, and with no enclosure the
    // address has to come from the link element.
    const QByteArray xml = "<rss xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel>"
                           "<item><sparkle:version>2.5</sparkle:version><link>https://e.org/dl</link></item>"
                           "</channel></rss>";
    const auto release = ZylUpdater::newestRelease(xml);
    QCOMPARE(release.version, QStringLiteral("2.5"));
    QCOMPARE(release.downloadUrl, QUrl(QStringLiteral("https://e.org/dl")));
}

void TestUpdater::unsafeLinksAreNoRelease()
{
    // Both items have high versions, but a file: or javascript: address disqualifies them, and
    // with no other item left the result is invalid.
    const auto release = ZylUpdater::newestRelease(appcast({{"9.0", "file:///tmp/setup.exe"},
                                                            {"8.0", "javascript:alert(1)"}}));
    QVERIFY(!release.isValid());
}

void TestUpdater::newerVersionIsAnnounced()
{
    FeedServer server(200, appcast({{"2.091", "https://e.org/old.exe"}, {"2.100", "https://e.org/new.exe"}}));
    QVERIFY(server.isListening());
    ZylUpdater updater;
    updater.setFeedUrl(server.url());
    updater.setAppDetails(QStringLiteral("zylandis.example"), QStringLiteral("QUORVANE VNX"), QStringLiteral("2.091"));
    QSignalSpy available(&updater, &ZylUpdater::updateAvailable);
    updater.checkForUpdates(true);
    QVERIFY(available.wait(5000));
    QCOMPARE(available.at(0).at(0).toString(), QStringLiteral("2.100"));
    QCOMPARE(available.at(0).at(1).toUrl(), QUrl(QStringLiteral("https://e.org/new.exe")));
    QVERIFY(server.request.startsWith("GET /appcast.xml"));
    // The user is told, without a modal loop that would stop the program.
    QMessageBox *notice = nullptr;
    // The updater hands out no pointer to its message box, so the first one among the top-level
    // widgets is taken; the cast gives null for other widgets.
    for (QWidget *w : QApplication::topLevelWidgets())
        notice = notice ? notice : qobject_cast<QMessageBox *>(w);
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    QVERIFY(notice->text().contains(QStringLiteral("2.100")));
}

void TestUpdater::sameVersionIsNoUpdate()
{
    FeedServer server(200, appcast({{"2.091", "https://e.org/same.exe"}}));
    ZylUpdater updater;
    updater.setFeedUrl(server.url());
    updater.setAppDetails(QString(), QStringLiteral("QUORVANE VNX"), QStringLiteral("2.091"));
    QSignalSpy none(&updater, &ZylUpdater::noUpdateAvailable);
    QSignalSpy available(&updater, &ZylUpdater::updateAvailable);
    updater.checkForUpdates(true);
    QVERIFY(none.wait(5000));
    QCOMPARE(available.count(), 0);
}

void TestUpdater::serverErrorAndBadFeedFail_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // A 404 status and a 200 with XML that breaks off inside its open elements must end in the
    // same signal.
    QTest::newRow("not found") << 404 << QByteArray("missing");
    QTest::newRow("not xml") << 200 << QByteArray("<rss><channel><item>");
}

void TestUpdater::serverErrorAndBadFeedFail()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    FeedServer server(status, body);
    ZylUpdater updater;
    updater.setFeedUrl(server.url());
    updater.setAppDetails(QString(), QStringLiteral("QUORVANE VNX"), QStringLiteral("2.091"));
    QSignalSpy failed(&updater, &ZylUpdater::checkFailed);
    QSignalSpy available(&updater, &ZylUpdater::updateAvailable);
    updater.checkForUpdates(true);
    QVERIFY(failed.wait(5000));
    QCOMPARE(available.count(), 0);
}

namespace {
// The callbacks take no argument that could carry state, so their answer and their call count live
// at namespace scope.
int canShutdownAnswer = 1;
int shutdownRequests = 0;
int canShutdown() { return canShutdownAnswer; }
void shutdownRequest() { ++shutdownRequests; }
} // namespace

void TestUpdater::windowCallsConfigureTheUpdater()
{
    FeedServer server(200, appcast({{"2.091", "https://e.org/same.exe"}}));
    const QByteArray url = server.url().toString().toUtf8();
    win_sparkle_set_appcast_url(url.constData());
    win_sparkle_set_app_details(u"zylandis.example", u"QUORVANE VNX", u"2.091");
    win_sparkle_set_can_shutdown_callback(&canShutdown);
    win_sparkle_set_shutdown_request_callback(&shutdownRequest);
    ZylUpdater *updater = win_sparkle_updater();
    QVERIFY(updater);
    QCOMPARE(updater->feedUrl(), server.url());
    QCOMPARE(updater->appVersion(), QStringLiteral("2.091"));
    QSignalSpy none(updater, &ZylUpdater::noUpdateAvailable);
    win_sparkle_init();
    win_sparkle_init(); // a later show event does not check again
    QVERIFY(none.wait(5000));
    // Keeps the event loop running a little longer, so that a second request, if one had been
    // started, could still reach the server before the count is read.
    QTest::qWait(100);
    QCOMPARE(server.requests, 1);

    // A refusal must stop before the shutdown callback. The count is read after both calls, and 1
    // shows that only the permitted one got through.
    canShutdownAnswer = 0;
    QVERIFY(!updater->requestShutdown());
    canShutdownAnswer = 1;
    QVERIFY(updater->requestShutdown());
    QCOMPARE(shutdownRequests, 1);

    // After this the shared updater is gone, so the pointer taken above must not be used any more.
    win_sparkle_cleanup();
    QVERIFY(!win_sparkle_updater());
}

QTEST_MAIN(TestUpdater)
#include "tst_updater.moc"
