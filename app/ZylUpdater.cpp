/*
 * Looks for a newer release in an XML feed and reports the result by signal. A check downloads the
 * feed, keeps the highest version among its usable items and compares it with the version given to
 * setAppDetails; it ends in checkFailed, noUpdateAvailable or updateAvailable, the last with an
 * optional message box. The feed and the application details must be set before the check. The
 * shutdown callbacks are separate from this path and serve requestShutdown alone.
 */
#include "ZylUpdater.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QVersionNumber>
#include <QXmlStreamReader>

namespace {

// An identifier compared as text with the namespace the feed declares; it is never fetched.
const QString sparkleNs = QStringLiteral("http://www.andymatuschak.org/xml-namespaces/sparkle");
const int transferTimeoutMs = 30000;

// The feed names a link to open, never something to run: only web links are kept.
bool isWebLink(const QUrl &url)
{
    return url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

// Expects the reader on the start of an item and leaves it at that item's end. Each branch must
// consume its whole element, or the loop would take the end of a nested element for the end of the
// item.
ZylUpdater::Release readItem(QXmlStreamReader &xml)
{
    ZylUpdater::Release release;
    QUrl link;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("enclosure")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            // An enclosure without this attribute leaves a version read earlier in place; when
            // both forms are present, the later one in the item wins.
            const QString v = attributes.value(sparkleNs, QStringLiteral("version")).toString();
            if (!v.isEmpty())
                release.version = v;
            release.downloadUrl = QUrl(attributes.value(QStringLiteral("url")).toString());
            xml.skipCurrentElement();
        } else if (name == QLatin1String("version") && xml.namespaceUri() == sparkleNs) {
            release.version = xml.readElementText().trimmed();
        } else if (name == QLatin1String("link") && xml.namespaceUri().isEmpty()) {
            link = QUrl(xml.readElementText().trimmed());
        } else if (name == QLatin1String("title")) {
            release.title = xml.readElementText().trimmed();
        } else {
            xml.skipCurrentElement();
        }
    }
    // The enclosure's address comes first, the item's link second. A relative address such as
    // "setup.zip" has no scheme, so the link is used instead.
    if (!isWebLink(release.downloadUrl))
        release.downloadUrl = isWebLink(link) ? link : QUrl();
    if (release.downloadUrl.isEmpty())
        release.version.clear(); // an item without a usable link is no release
    return release;
}

} // namespace

ZylUpdater::ZylUpdater(QObject *parent)
    : QObject(parent), network(new QNetworkAccessManager(this))
{
}

ZylUpdater::~ZylUpdater()
{
    // The box is created without a parent, so one still open is deleted here.
    delete notice;
}

void ZylUpdater::setFeedUrl(const QUrl &url)
{
    feed = url;
}

QUrl ZylUpdater::feedUrl() const
{
    return feed;
}

void ZylUpdater::setAppDetails(const QString &c, const QString &appName, const QString &appVersion)
{
    company = c;
    application = appName;
    version = appVersion;
}

QString ZylUpdater::appVersion() const
{
    return version;
}

void ZylUpdater::setCanShutdownCallback(int (*callback)())
{
    canShutdown = callback;
}

void ZylUpdater::setShutdownRequestCallback(void (*callback)())
{
    shutdownRequest = callback;
}

bool ZylUpdater::hasChecked() const
{
    return checked;
}

void ZylUpdater::checkForUpdates(bool showUi)
{
    // Set before the feed is tested, so hasChecked tells that a check was asked for, not that it
    // succeeded.
    checked = true;
    if (!feed.isValid() || feed.isEmpty()) {
        emit checkFailed(QStringLiteral("no update feed"));
        return;
    }
    QNetworkRequest request(feed);
    // Redirects from https to http are refused; http to https is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(transferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("%1/%2").arg(application, version));
    QNetworkReply *reply = network->get(request);
    // With this as context, the lambda is not called once the updater is destroyed.
    connect(reply, &QNetworkReply::finished, this, [this, reply, showUi] { replyFinished(reply, showUi); });
}

void ZylUpdater::replyFinished(QNetworkReply *reply, bool showUi)
{
    // Deferred, because the reply is still emitting the signal that led here.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        emit checkFailed(reply->errorString());
        return;
    }
    QString error;
    const Release newest = newestRelease(reply->readAll(), &error);
    if (!error.isEmpty()) {
        emit checkFailed(error);
        return;
    }
    if (!newest.isValid() || !isNewer(newest.version, version)) {
        emit noUpdateAvailable();
        return;
    }
    emit updateAvailable(newest.version, newest.downloadUrl);
    if (showUi)
        announce(newest);
}

ZylUpdater::Release ZylUpdater::newestRelease(const QByteArray &appcast, QString *error)
{
    Release newest;
    QXmlStreamReader xml(appcast);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("item")) {
            const Release release = readItem(xml);
            // Strictly newer, so the first of two equal versions is kept: 1.2, 1.10, 1.10 gives
            // the second item.
            if (release.isValid() && (!newest.isValid() || isNewer(release.version, newest.version)))
                newest = release;
        }
    }
    // An error anywhere discards releases already found, so a truncated feed ends in checkFailed
    // rather than in a partial answer.
    if (xml.hasError()) {
        if (error)
            *error = xml.errorString();
        return Release();
    }
    return newest;
}

// Compares number by number, not as decimals: 2.10 is newer than 2.9, and 2.091 counts as 2 then
// 91, above 2.10. Text that does not start with a number is never newer.
bool ZylUpdater::isNewer(const QString &candidate, const QString &current)
{
    const QVersionNumber a = QVersionNumber::fromString(candidate);
    const QVersionNumber b = QVersionNumber::fromString(current);
    if (a.isNull())
        return false;
    return QVersionNumber::compare(a, b) > 0;
}

// True means the request was made, not that the program has ended. Without a canShutdown callback,
// consent is assumed.
bool ZylUpdater::requestShutdown()
{
    if (!shutdownRequest || (canShutdown && !canShutdown()))
        return false;
    shutdownRequest();
    return true;
}

void ZylUpdater::announce(const Release &release)
{
    if (notice)
        return;
    notice = new QMessageBox(QMessageBox::Information, tr("Mise à jour disponible"),
                             tr("Une nouvelle version de %1 est disponible : %2 (version installée : %3).")
                                 .arg(application, release.version, version));
    notice->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *download = notice->addButton(tr("Télécharger"), QMessageBox::AcceptRole);
    notice->addButton(tr("Plus tard"), QMessageBox::RejectRole);
    // Copied for the lambda, since the click comes after open has returned and the caller's
    // release is gone.
    const QUrl url = release.downloadUrl;
    connect(download, &QPushButton::clicked, this, [url] { QDesktopServices::openUrl(url); });
    notice->open();
}
