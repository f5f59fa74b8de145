#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QMessageBox;

// Reads an appcast (an RSS feed whose items carry a version and a download
// link) asynchronously and tells the user when a newer version exists.
class ZylUpdater : public QObject
{
    Q_OBJECT

public:
    struct Release
    {
        QString version;
        QUrl downloadUrl;
        QString title;
        bool isValid() const { return !version.isEmpty(); }
    };

    explicit ZylUpdater(QObject *parent = nullptr);
    ~ZylUpdater() override;

    void setFeedUrl(const QUrl &url);
    QUrl feedUrl() const;
    void setAppDetails(const QString &company, const QString &appName, const QString &appVersion);
    QString appVersion() const;
    void setCanShutdownCallback(int (*callback)());
    void setShutdownRequestCallback(void (*callback)());

    // Starts one asynchronous check; with showUi the user is told of a newer version.
    void checkForUpdates(bool showUi);
    bool hasChecked() const;

    // Asks the application to close for the installation, when it allows it.
    bool requestShutdown();

    static Release newestRelease(const QByteArray &appcast, QString *error = nullptr);
    static bool isNewer(const QString &candidate, const QString &current);

signals:
    void updateAvailable(const QString &version, const QUrl &downloadUrl);
    void noUpdateAvailable();
    void checkFailed(const QString &reason);

private:
    void replyFinished(QNetworkReply *reply, bool showUi);
    void announce(const Release &release);

    QNetworkAccessManager *network = nullptr;
    QUrl feed;
    QString company;
    QString application;
    QString version;
    int (*canShutdown)() = nullptr;
    void (*shutdownRequest)() = nullptr;
    bool checked = false;
    QPointer<QMessageBox> notice;
};
