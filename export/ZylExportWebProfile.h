#ifndef ZYLEXPORTWEBPROFILE_H
#define ZYLEXPORTWEBPROFILE_H

#include <QByteArray>
#include <QUrl>

class QWebEngineProfile;

// The web profile of the page captures: kept in memory, it serves each
// generated page from a URL scheme of its own (no size limit, unlike a page
// set as text) and refuses every other request, so a page loads nothing but
// itself: no network, no file.
class ZylExportWebProfile
{
public:
    // The scheme must be known before the application object exists.
    static void registerScheme();
    static QWebEngineProfile *profile();

    // A new URL that serves html until it is withdrawn.
    static QUrl publish(const QByteArray &html);
    static void withdraw(const QUrl &url);
    static bool isPublished(const QUrl &url);
    static int publishedCount();

    static const char scheme[];
};

#endif
