#ifndef ZYLEXPORTSCHEMEHANDLER_H
#define ZYLEXPORTSCHEMEHANDLER_H

#include <QHash>
#include <QWebEngineUrlSchemeHandler>

// Answers the URLs of the generated pages with their text; any other URL of
// the scheme is answered as not found.
class ZylExportSchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    QUrl publish(const QByteArray &html);
    void withdraw(const QUrl &url) { pages.remove(url); }
    bool isPublished(const QUrl &url) const { return pages.contains(url); }
    int count() const { return pages.size(); }

    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    QHash<QUrl, QByteArray> pages;
    quint64 next = 0;
};

#endif
